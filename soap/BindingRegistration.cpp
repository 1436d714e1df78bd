#include "BindingRegistration.h"

namespace korva::soap {

namespace {
std::string Quoted(std::string_view key, std::string_view value) {
    return std::string(key) + "=\"" + std::string(value) + "\"";
}
}  // namespace

std::string ReturnNameAttribute(std::string_view returnName) {
    return "[" + Quoted("ReturnName", returnName) + "]";
}
std::string ArrayItemNameAttribute(std::string_view itemName) {
    return "[" + Quoted("ArrayItemName", itemName) + "]";
}
std::string NamespaceAttribute(std::string_view uri) {
    return "[" + Quoted("Namespace", uri) + "]";
}
std::string NamespaceAttribute(std::string_view uri, std::string_view itemName) {
    return "[" + Quoted("Namespace", uri) + ", " + Quoted("ArrayItemName", itemName) + "]";
}

void RegisterMessageClass(const TTypeInfo& cls, std::string_view uri, std::string_view extName) {
    RemClassRegistry().RegisterXSClass(cls, uri, cls.Name, extName, false, ocDefault);
}
void RegisterTypeInfo(const TTypeInfo& type, std::string_view uri, std::string_view extName) {
    RemClassRegistry().RegisterXSInfo(type, uri, type.Name, extName);
}
void RegisterArrayItemName(const TTypeInfo& cls, std::string_view member,
                           std::string_view itemName) {
    RemClassRegistry().RegisterExternalPropName(cls, member, ArrayItemNameAttribute(itemName));
}

}  // namespace korva::soap
