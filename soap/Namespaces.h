#pragma once
// The namespaces of the service bindings, told by role. The scheme and host at the front of
// each role's namespaces is a setting of this library; the paths behind it are fixed.
//
// A role's setting is read from its environment variable (see NamespaceVariable) the first
// time a namespace is asked for, that is when the bindings register at load; an unset or empty
// variable leaves the role's default. Give the value as scheme and host, for example
// "http://example.org"; trailing slashes are dropped.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace korva::soap {

enum class TNamespaceRole {
    DataContract,         ///< root of the data-contract type namespaces
    DefaultService,       ///< the services' default namespace
    SerializationArrays,  ///< arrays of simple values of the cargo services
    Message,              ///< message contracts of the cargo services
    RouteMonitoring,      ///< the route-monitoring service
    PaymentCard,          ///< the payment-card service
    Traceability,         ///< the traceability service
};
inline constexpr std::size_t kNamespaceRoleCount = 7;

/// Scheme and host of each role.
struct TNamespaceSettings {
    std::array<std::string, kNamespaceRoleCount> SchemeAndHost;

    const std::string& operator[](TNamespaceRole role) const {
        return SchemeAndHost[static_cast<std::size_t>(role)];
    }
    std::string& operator[](TNamespaceRole role) {
        return SchemeAndHost[static_cast<std::size_t>(role)];
    }

    /// The built-in defaults (placeholders under example.org).
    static TNamespaceSettings Defaults();
    /// The defaults, overridden by every role variable that is set and not empty.
    static TNamespaceSettings FromEnvironment();
};

/// Name of the environment variable of a role, e.g. "KORVA_SOAP_NS_DATA_CONTRACT".
std::string_view NamespaceVariable(TNamespaceRole role);

/// This library's settings: read from the environment on first use unless set before.
const TNamespaceSettings& NamespaceSettings();
/// Replaces this library's settings (trailing slashes dropped); takes effect for namespaces
/// asked for afterwards.
void SetNamespaceSettings(TNamespaceSettings settings);

/// Root of the data-contract namespaces: scheme and host, then "/2004/07/".
std::string DataContractRoot();
/// A data-contract type namespace: the root followed by a dotted path such as
/// "Dominio.ObjetosDeValor.WebService.Carga".
std::string DataContractNamespace(std::string_view path);
/// Scheme and host followed by "/".
std::string DefaultServiceNamespace();
/// Scheme and host followed by "/2003/10/Serialization/Arrays".
std::string SerializationArraysNamespace();
/// Scheme and host followed by "/Message".
std::string MessageNamespace();
/// Scheme and host followed by "/sivirafull/Service.asmx".
std::string RouteMonitoringNamespace();
/// Scheme and host alone: no path, no trailing "/".
std::string PaymentCardNamespace();
/// Scheme and host followed by "/".
std::string TraceabilityNamespace();

}  // namespace korva::soap
