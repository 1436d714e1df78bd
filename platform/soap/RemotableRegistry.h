#pragma once
// The registry of remotable types: message classes, arrays, enumerations and named scalar
// types with their namespaces and XML names. It keeps every registration call, with its
// arguments, in the order the calls were made.
//
// One registry per library: `RemClassRegistry()` returns this library's instance.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "soap/InvokeRegistry.h"
#include "soap/TypeInfo.h"

namespace korva::soap {

enum TObjMultiOptions { ocDefault, ocMultiRef, ocNoMultiRef };

struct TXSClassRegistration {
    std::uint64_t Sequence = 0;
    const TTypeInfo* Class = nullptr;
    std::string URI, Name, ExtName;
    bool IsScalar = false;
    TObjMultiOptions MultiRefOpt = ocDefault;
};
struct TXSInfoRegistration {
    std::uint64_t Sequence = 0;
    const TTypeInfo* Type = nullptr;
    std::string URI, Name, ExtName;
};
struct TExternalPropNameRegistration {
    std::uint64_t Sequence = 0;
    const TTypeInfo* Class = nullptr;
    std::string InternalName, ExternalName;
};

using TRemRegistration =
    std::variant<TXSClassRegistration, TXSInfoRegistration, TExternalPropNameRegistration>;

class TRemotableClassRegistry {
public:
    /// Raises ESOAPRegistryError when `cls` is not a message class.
    void RegisterXSClass(const TTypeInfo& cls, std::string_view URI, std::string_view Name,
                         std::string_view ExtName, bool IsScalar, TObjMultiOptions MultiRefOpt);
    /// For arrays, enumerations and named scalar types; raises ESOAPRegistryError for a class
    /// or an interface.
    void RegisterXSInfo(const TTypeInfo& type, std::string_view URI, std::string_view Name,
                        std::string_view ExtName);
    /// Raises ESOAPRegistryError when the class has no member `InternalName`.
    void RegisterExternalPropName(const TTypeInfo& cls, std::string_view InternalName,
                                  std::string_view ExternalName);

    const std::vector<TRemRegistration>& Registrations() const { return registrations_; }
    void Clear() { registrations_.clear(); }

private:
    std::vector<TRemRegistration> registrations_;
};

/// This library's registry of remotable types.
TRemotableClassRegistry& RemClassRegistry();

}  // namespace korva::soap
