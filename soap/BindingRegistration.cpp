/*
 * Feeds type descriptions into the SOAP registries, so that names, namespaces and per-parameter
 * options are known there. RegisterTypeInfo branches on the kind: classes and plain types go to
 * the remotable class registry, interfaces to the invokable one. The attribute builders turn names
 * and namespaces into the bracketed text that accompanies those registrations.
 */
#include "BindingRegistration.h"

#include "Namespaces.h"

namespace korva::soap {

namespace {
std::string Quoted(std::string_view key, std::string_view value) {
    return std::string(key) + "=\"" + std::string(value) + "\"";
}

void RegisterClass(const TTypeInfo& cls) {
    TRemotableClassRegistry& rem = RemClassRegistry();
    // An XML name equal to the native name is passed as empty, so an external name is given only
    // when the two differ.
    const std::string_view extName = cls.XmlName == cls.Name ? std::string_view{} : cls.XmlName;
    rem.RegisterXSClass(cls, NamespaceUri(cls.Namespace), cls.Name, extName, false, ocDefault);
    for (const TMemberInfo& member : cls.Members)
        if (!member.ItemName.empty())
            rem.RegisterExternalPropName(cls, member.Name, ArrayItemNameAttribute(member.ItemName));
}

void RegisterInterface(const TTypeInfo& intf) {
    TInvokableClassRegistry& inv = InvRegistry();
    const std::string uri = NamespaceUri(intf.Namespace);
    inv.RegisterInterface(intf, uri, intf.WSDLEncoding, "", "");
    // The suffix is appended to the namespace with no separator, so it must carry its own. With no
    // suffix, the default action is registered as an empty string.
    inv.RegisterDefaultSOAPAction(
        intf, intf.SOAPActionSuffix.empty() ? std::string() : uri + std::string(intf.SOAPActionSuffix));
    if (intf.Document) inv.RegisterInvokeOptions(intf, ioDocument);
    for (const TOperationInfo& op : intf.Operations) {
        // Skipping here also drops the operation's parameter registrations, even those marked
        // Registered.
        if (!op.Return.HasMethodInfo) continue;
        inv.RegisterMethodInfo(intf, op.Name, "", ReturnNameAttribute(op.Return.ReturnName),
                               op.Return.MethodFlags);
        for (const TParamInfo& param : op.Params)
            if (param.Registration.Registered)
                inv.RegisterParamInfo(intf, op.Name, param.Name, "",
                                      ParamAttribute(param.Registration),
                                      param.Registration.Flags);
        // The result is registered like a parameter, under its return name, and without testing
        // Registered as the loop above does.
        inv.RegisterParamInfo(intf, op.Name, op.Return.ReturnName, "",
                              ParamAttribute(op.Return.Registration),
                              op.Return.Registration.Flags);
    }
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

// Yields one of four forms. With namespace "urn:x" and item name "item" it gives
// [Namespace="urn:x", ArrayItemName="item"]; with neither, an empty string rather than empty
// brackets.
std::string ParamAttribute(const TParamRegistration& registration) {
    if (!registration.HasNamespace)
        return registration.ItemName.empty() ? std::string()
                                             : ArrayItemNameAttribute(registration.ItemName);
    const std::string uri = NamespaceUri(registration.Namespace);
    return registration.ItemName.empty() ? NamespaceAttribute(uri)
                                         : NamespaceAttribute(uri, registration.ItemName);
}

void RegisterTypeInfo(const TTypeInfo& type) {
    switch (type.Kind) {
        case TTypeKind::Class: RegisterClass(type); return;
        case TTypeKind::Interface: RegisterInterface(type); return;
        // Any other kind needs just its name mapping, as no members or operations are walked.
        default: {
            const std::string_view extName =
                type.XmlName == type.Name ? std::string_view{} : type.XmlName;
            RemClassRegistry().RegisterXSInfo(type, NamespaceUri(type.Namespace), type.Name,
                                              extName);
        }
    }
}

}  // namespace korva::soap
