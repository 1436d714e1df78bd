#pragma once
// What every binding's load-time registration uses: its initialization counter, the attribute
// texts of method, parameter and member registrations, and the type registrations with the
// arguments every binding passes alike.

#include <cstdint>
#include <string>
#include <string_view>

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

/// RegisterXSClass of a message class under its class name, `extName` being the XML name
/// where it differs (else empty); not scalar, default multi-reference option.
void RegisterMessageClass(const TTypeInfo& cls, std::string_view uri,
                          std::string_view extName = {});
/// RegisterXSInfo of an array, enumeration or named text type under its own name.
void RegisterTypeInfo(const TTypeInfo& type, std::string_view uri, std::string_view extName = {});
/// RegisterExternalPropName of an array member with its item name.
void RegisterArrayItemName(const TTypeInfo& cls, std::string_view member,
                           std::string_view itemName);

}  // namespace korva::soap
