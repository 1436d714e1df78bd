#pragma once
// What every binding's load-time registration uses: its initialization counter, the attribute
// texts of method, parameter and member registrations, and the registration of a declared type
// from its identity (RegisterType), so that a binding's order is one token per type:
//
//     void Initialization() {
//         if (!gInitCounter.Enter()) return;
//         RegisterTypes<WSTransacional, responseTO, requestTO, fieldTO>();
//     }
//
// Each binding also keeps one list of the types it declares (DeclaredTypes, built with
// DeclaredTypeList), which the census of the registrations walks: a type can be registered on
// its own before the binding's order is complete.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "soap/Binding.h"
#include "soap/InvokeRegistry.h"
#include "soap/RemotableRegistry.h"
#include "soap/TypeInfo.h"

namespace korva::soap {

/// A binding's initialization counter: 0 before load, -1 once registered, back to 0 after
/// finalization. Only the first initialization registers.
class TInitCounter {
public:
    /// Decrements the counter; true when it was 0 before (the run that registers).
    bool Enter() { return count_-- == 0; }
    /// The finalization: increments the counter again, unregisters nothing.
    void Leave() { ++count_; }
    std::int32_t Value() const { return count_; }

private:
    std::int32_t count_ = 0;
};

/// [ReturnName="name"]
std::string ReturnNameAttribute(std::string_view returnName);
/// [ArrayItemName="item"]
std::string ArrayItemNameAttribute(std::string_view itemName);
/// [Namespace="uri"]
std::string NamespaceAttribute(std::string_view uri);
/// [Namespace="uri", ArrayItemName="item"]
std::string NamespaceAttribute(std::string_view uri, std::string_view itemName);
/// The attribute text of a parameter or return element's registration: empty, a namespace, an
/// item name, or both.
std::string ParamAttribute(const TParamRegistration& registration);

/// Registers one declared type, every argument taken from its type information, namespaces
/// built from this library's settings as it runs:
/// - a message class (complex-type or element class): RegisterXSClass with the namespace, the
///   class name, the XML name as external name exactly when it differs (else empty), false and
///   ocDefault; then RegisterExternalPropName of each of its own members that has an item name,
///   in member order (`[ArrayItemName="item"]`); inherited members are registered with their
///   own class;
/// - an array, enumeration or named text type: RegisterXSInfo with the namespace, the type's
///   name and the XML name as external name exactly when it differs;
/// - an interface: RegisterInterface (namespace, WSDL encoding, empty documentation and
///   external name), RegisterDefaultSOAPAction (the namespace followed by the action's text, or
///   empty), RegisterInvokeOptions for document style; then for each operation with method
///   information in slot order RegisterMethodInfo (empty external name, `[ReturnName="..."]`,
///   the method's flags), RegisterParamInfo of each registered parameter in parameter order and
///   RegisterParamInfo of the return element.
/// Errors of the registries propagate (ESOAPRegistryError).
void RegisterTypeInfo(const TTypeInfo& type);

template <class T>
void RegisterType() {
    RegisterTypeInfo(DeclaredTypeInfo<T>());
}

/// RegisterType of each type in the order given.
template <class... Ts>
void RegisterTypes() {
    (RegisterType<Ts>(), ...);
}

/// One declared type of a binding: its type information and its registration alone.
struct TDeclaredType {
    TTypeInfoGetter Type = nullptr;
    void (*Register)() = nullptr;
};

/// The entry of one declared type, for a binding's constant list of them.
template <class T>
constexpr TDeclaredType DeclaredTypeEntry() {
    return TDeclaredType{&DeclaredTypeInfo<T>, &RegisterType<T>};
}

/// The list of a binding's declared types (interfaces, classes, arrays, enumerations, named
/// text types), as constant data of the library.
template <class... Ts>
std::span<const TDeclaredType> DeclaredTypeList() {
    static constexpr TDeclaredType types[] = {
        DeclaredTypeEntry<Ts>()..., TDeclaredType{}};
    return std::span<const TDeclaredType>(types, sizeof...(Ts));
}

}  // namespace korva::soap
