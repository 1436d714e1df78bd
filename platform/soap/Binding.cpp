/*
 * Compares each alias a binding recorded with the identity its target type carries, and returns
 * the mismatches as texts instead of throwing. The target's namespace is first respelled as an
 * identifier, so both sides compare as plain strings.
 */
#include "soap/Binding.h"

namespace korva::soap {

namespace {
// The closing "." belongs to the prefix; without it the remainder would start with "_".
constexpr std::string_view kCommonPrefix = "Dominio.ObjetosDeValor.";

std::string_view RoleName(TNamespaceRole role) {
    switch (role) {
        case TNamespaceRole::DataContract: return "DataContract";
        case TNamespaceRole::DefaultService: return "DefaultService";
        case TNamespaceRole::SerializationArrays: return "SerializationArrays";
        case TNamespaceRole::Message: return "Message";
        case TNamespaceRole::RouteMonitoring: return "RouteMonitoring";
        case TNamespaceRole::PaymentCard: return "PaymentCard";
        case TNamespaceRole::Traceability: return "Traceability";
        case TNamespaceRole::CustomerSegment: return "CustomerSegment";
        case TNamespaceRole::Fixed: return "Fixed";
    }
    return "?";
}

// "Dominio.ObjetosDeValor.Embarcador.Frota" loses the prefix and becomes "Embarcador_Frota";
// "VUR.WebService" has no prefix to lose and becomes "VUR_WebService".
std::string Underscored(std::string_view path) {
    if (path.starts_with(kCommonPrefix)) path.remove_prefix(kCommonPrefix.size());
    std::string text(path);
    for (char& c : text)
        if (c == '.') c = '_';
    return text;
}
}  // namespace

std::string AliasPath(const TNamespace& ns) {
    switch (ns.Role) {
        case TNamespaceRole::DataContract: return Underscored(ns.Path);
        // The path ends with the "." before the segment; the segment is spelled "Segment".
        case TNamespaceRole::CustomerSegment: return Underscored(ns.Path) + "Segment";
        // Path is ignored here, so namespaces of one such role share a spelling even when their
        // paths differ.
        default: return std::string(RoleName(ns.Role));
    }
}

std::vector<std::string> CheckAliases(const TAliasList& aliases) {
    std::vector<std::string> problems;
    for (const TAliasRecord& alias : aliases) {
        // The getter runs now, not when the alias was recorded.
        const TTypeInfo& target = alias.Target();
        const std::string name = "xs::" + std::string(alias.NSPath) + "::" +
                                 std::string(alias.XmlName) + ": " + std::string(target.Name);
        const std::string path = AliasPath(target.Namespace);
        // The two tests are independent: an alias wrong in both namespace and name adds two texts.
        if (path != alias.NSPath) problems.push_back(name + " is in " + path);
        if (target.XmlName != alias.XmlName)
            problems.push_back(name + " is named " + std::string(target.XmlName));
    }
    return problems;
}

}  // namespace korva::soap
