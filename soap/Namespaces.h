#pragma once
// The namespaces of the service bindings, told by role (TNamespaceRole). The scheme and host
// at the front of each role's namespaces is a setting of this library; the paths behind it are
// fixed. One more setting, the customer segment, ends the customer namespace of the cargo
// platform (`ns::WebService_Rest_Segment`) and is the text of two values of its enumeration
// `TipoIntegracao`.
//
// The settings are read from their environment variables (see NamespaceVariable and
// kCustomerSegmentVariable) the first time a namespace or the segment is asked for, that is
// when the bindings register at load; an unset or empty variable leaves the default. Give a
// role's value as scheme and host, for example "http://example.org"; trailing slashes are
// dropped.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "soap/TypeInfo.h"

namespace korva::soap {

/// The roles with a scheme-and-host setting: the first seven of TNamespaceRole.
inline constexpr std::size_t kNamespaceRoleCount = 7;
/// Environment variable of the customer segment.
inline constexpr std::string_view kCustomerSegmentVariable = "KORVA_SOAP_CUSTOMER_SEGMENT";

/// Scheme and host of each role, and the customer segment.
struct TNamespaceSettings {
    std::array<std::string, kNamespaceRoleCount> SchemeAndHost;
    /// The last segment of the customer namespace (a customer's name that the cargo platform
    /// defines), e.g. "Cliente" gives ".../Dominio.ObjetosDeValor.WebService.Rest.Cliente".
    std::string CustomerSegment;

    const std::string& operator[](TNamespaceRole role) const {
        return SchemeAndHost[static_cast<std::size_t>(role)];
    }
    std::string& operator[](TNamespaceRole role) {
        return SchemeAndHost[static_cast<std::size_t>(role)];
    }

    /// The built-in defaults (placeholders under example.org, and a placeholder segment).
    static TNamespaceSettings Defaults();
    /// The defaults, overridden by every variable that is set and not empty.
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

/// The customer segment of this library's settings. The view is valid until the settings are
/// replaced.
std::string_view CustomerSegment();
/// The customer segment followed by `suffix`, e.g. "ClienteFourKites"; the view stays valid
/// for the library's lifetime.
std::string_view CustomerSegmentFollowedBy(std::string_view suffix);

/// The text of a namespace: the role's scheme and host with the role's fixed path and the
/// namespace's own path (a Fixed namespace as it stands).
std::string NamespaceUri(const TNamespace& ns);

/// The namespaces the bindings name, as constants (see Binding.h). Each data-contract
/// namespace is named after its path by the alias rule of Binding.h; the cargo platform's
/// paths are in CargoNamespaces.h.
namespace ns {
inline constexpr TNamespace DefaultService{TNamespaceRole::DefaultService, {}};
inline constexpr TNamespace SerializationArrays{TNamespaceRole::SerializationArrays, {}};
inline constexpr TNamespace Message{TNamespaceRole::Message, {}};
inline constexpr TNamespace RouteMonitoring{TNamespaceRole::RouteMonitoring, {}};
inline constexpr TNamespace PaymentCard{TNamespaceRole::PaymentCard, {}};
inline constexpr TNamespace Traceability{TNamespaceRole::Traceability, {}};
/// The customer namespace: the data-contract root, this path and the customer segment.
inline constexpr TNamespace WebService_Rest_Segment{TNamespaceRole::CustomerSegment,
                                                    "Dominio.ObjetosDeValor.WebService.Rest."};
// URNs of the rpc-style services, as they stand.
inline constexpr TNamespace ActionWebService{TNamespaceRole::Fixed, "urn:ActionWebService"};
inline constexpr TNamespace U_SDM{TNamespaceRole::Fixed, "urn:U_SDM"};
inline constexpr TNamespace U_SDM_ISDMCep{TNamespaceRole::Fixed, "urn:U_SDM-ISDMCep"};
inline constexpr TNamespace U_SDM_ISDM{TNamespaceRole::Fixed, "urn:U_SDM-ISDM"};
inline constexpr TNamespace ATMWebSvr{TNamespaceRole::Fixed, "urn:ATMWebSvr"};
}  // namespace ns

}  // namespace korva::soap
