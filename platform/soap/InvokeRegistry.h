#pragma once
// The registry of invokable interfaces. It keeps every registration call, with its arguments,
// in the order the calls were made.
//
// One registry per library: `InvRegistry()` returns this library's instance.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/SysUtils.h"
#include "soap/TypeInfo.h"

namespace korva::soap {

/// A registration that names a subject of the wrong kind, or a method or member that the
/// subject does not have.
class ESOAPRegistryError : public korva::Exception {
public:
    using korva::Exception::Exception;
    const char* ClassName() const noexcept override { return "ESOAPRegistryError"; }
};

enum TIntfInvokeOption {
    ioDefault,
    ioDocument,
    ioLiteral,
    ioHasDefaultSOAPAction,
    ioHasReturnParamNames,
    ioHasNamespace,
    ioIsAppServerSOAP,
    ioHasUDDIInfo,
    ioHasAllSOAPActions,
    ioSOAP12,
};

/// Arguments of one registration call. `Sequence` counts the calls of both registries of the
/// library together, so their interleaving can be read back.
struct TInterfaceRegistration {
    std::uint64_t Sequence = 0;
    const TTypeInfo* Interface = nullptr;
    std::string Namespace, WSDLEncoding, Doc, ExtName;
};
struct TDefaultSOAPActionRegistration {
    std::uint64_t Sequence = 0;
    const TTypeInfo* Interface = nullptr;
    std::string DefSOAPAction;
};
struct TInvokeOptionsRegistration {
    std::uint64_t Sequence = 0;
    const TTypeInfo* Interface = nullptr;
    TIntfInvokeOption InvokeOption = ioDefault;
};
struct TMethodInfoRegistration {
    std::uint64_t Sequence = 0;
    const TTypeInfo* Interface = nullptr;
    std::string InternalName, ExternalName, ReturnName;
    int XMLOptions = 0;
};
struct TParamInfoRegistration {
    std::uint64_t Sequence = 0;
    const TTypeInfo* Interface = nullptr;
    std::string MethodName, InternalParamName, ExternalParamName, Namespace;
    int XMLOptions = 0;
};

using TInvRegistration = std::variant<TInterfaceRegistration, TDefaultSOAPActionRegistration,
                                      TInvokeOptionsRegistration, TMethodInfoRegistration,
                                      TParamInfoRegistration>;

class TInvokableClassRegistry {
public:
    /// Raises ESOAPRegistryError when `intf` is not an interface.
    void RegisterInterface(const TTypeInfo& intf, std::string_view Namespace,
                           std::string_view WSDLEncoding, std::string_view Doc,
                           std::string_view ExtName);
    void RegisterDefaultSOAPAction(const TTypeInfo& intf, std::string_view DefSOAPAction);
    void RegisterInvokeOptions(const TTypeInfo& intf, TIntfInvokeOption InvokeOption);
    /// Raises ESOAPRegistryError when the interface has no operation `InternalName`.
    void RegisterMethodInfo(const TTypeInfo& intf, std::string_view InternalName,
                            std::string_view ExternalName, std::string_view ReturnName,
                            int XMLOptions);
    /// Raises ESOAPRegistryError when the interface has no operation `MethodName`, or when
    /// `InternalParamName` is neither a parameter of it nor the return name that its method
    /// information registered (`[ReturnName="..."]`).
    void RegisterParamInfo(const TTypeInfo& intf, std::string_view MethodName,
                           std::string_view InternalParamName,
                           std::string_view ExternalParamName, std::string_view Namespace,
                           int XMLOptions);

    /// Every registration so far, in call order.
    const std::vector<TInvRegistration>& Registrations() const { return registrations_; }
    /// Forgets every registration (a fresh registry, as after a new load).
    void Clear() {
        registrations_.clear();
        returnNames_.clear();
    }

private:
    struct TReturnName {
        const TTypeInfo* Interface;
        std::string Method, Name;
    };
    std::vector<TInvRegistration> registrations_;
    std::vector<TReturnName> returnNames_;
};

/// This library's registry of invokable interfaces.
TInvokableClassRegistry& InvRegistry();

namespace detail {
/// Next number of the library-wide registration count.
std::uint64_t NextRegistrationSequence();
}

}  // namespace korva::soap
