/*
 * Builds the XML namespace URIs of the bindings from configurable hosts and a customer segment.
 * The first read through NamespaceSettings loads the shared settings from the environment, and
 * SetNamespaceSettings can replace them before or after that. Each URI is put together anew on
 * request, so it follows the settings in force at that moment.
 */
#include "Namespaces.h"

#include <cstdlib>
#include <optional>
#include <set>
#include <utility>

namespace korva::soap {

namespace {

struct TRoleEntry {
    std::string_view Variable;
    std::string_view Default;
};

// Rows are found by the numeric value of TNamespaceRole, so their order must follow that
// enumeration. CustomerSegment and Fixed have no row, so NamespaceVariable must not be asked for
// them.
constexpr std::array<TRoleEntry, kNamespaceRoleCount> kRoles{{
    {"KORVA_SOAP_NS_DATA_CONTRACT", "http://datacontract.example.org"},
    {"KORVA_SOAP_NS_DEFAULT_SERVICE", "http://service.example.org"},
    {"KORVA_SOAP_NS_SERIALIZATION_ARRAYS", "http://arrays.example.org"},
    {"KORVA_SOAP_NS_MESSAGE", "http://message.example.org"},
    {"KORVA_SOAP_NS_ROUTE_MONITORING", "http://routes.example.org"},
    {"KORVA_SOAP_NS_PAYMENT_CARD", "http://paymentcard.example.org"},
    {"KORVA_SOAP_NS_TRACEABILITY", "http://traceability.example.org"},
}};

// A placeholder like the example.org hosts: the cargo platform fixes the real segment.
constexpr std::string_view kDefaultCustomerSegment = "ClienteExemplo";

// The URI functions append paths that begin with a slash: without this step a host ending in "/"
// would give "//Message". Text made only of slashes becomes empty.
std::string WithoutTrailingSlashes(std::string value) {
    while (!value.empty() && value.back() == '/') value.pop_back();
    return value;
}

// This library's settings; empty until first use.
std::optional<TNamespaceSettings> gSettings;

std::string Host(TNamespaceRole role) { return NamespaceSettings()[role]; }

}  // namespace

TNamespaceSettings TNamespaceSettings::Defaults() {
    TNamespaceSettings settings;
    for (std::size_t i = 0; i < kNamespaceRoleCount; ++i)
        settings.SchemeAndHost[i] = std::string(kRoles[i].Default);
    settings.CustomerSegment = std::string(kDefaultCustomerSegment);
    return settings;
}

// A variable that is unset or empty keeps its default. Trailing slashes stay in the result until
// SetNamespaceSettings removes them.
TNamespaceSettings TNamespaceSettings::FromEnvironment() {
    TNamespaceSettings settings = Defaults();
    for (std::size_t i = 0; i < kNamespaceRoleCount; ++i) {
        const char* value = std::getenv(std::string(kRoles[i].Variable).c_str());
        if (value != nullptr && *value != '\0') settings.SchemeAndHost[i] = value;
    }
    const char* segment = std::getenv(std::string(kCustomerSegmentVariable).c_str());
    if (segment != nullptr && *segment != '\0') settings.CustomerSegment = segment;
    return settings;
}

std::string_view NamespaceVariable(TNamespaceRole role) {
    return kRoles[static_cast<std::size_t>(role)].Variable;
}

// The reference is to the shared object, so its contents change with a later SetNamespaceSettings.
const TNamespaceSettings& NamespaceSettings() {
    if (!gSettings) SetNamespaceSettings(TNamespaceSettings::FromEnvironment());
    return *gSettings;
}

void SetNamespaceSettings(TNamespaceSettings settings) {
    for (std::string& value : settings.SchemeAndHost)
        value = WithoutTrailingSlashes(std::move(value));
    gSettings = std::move(settings);
}

std::string DataContractRoot() { return Host(TNamespaceRole::DataContract) + "/2004/07/"; }
std::string DataContractNamespace(std::string_view path) {
    return DataContractRoot() + std::string(path);
}
std::string DefaultServiceNamespace() { return Host(TNamespaceRole::DefaultService) + "/"; }
std::string SerializationArraysNamespace() {
    return Host(TNamespaceRole::SerializationArrays) + "/2003/10/Serialization/Arrays";
}
std::string MessageNamespace() { return Host(TNamespaceRole::Message) + "/Message"; }
std::string RouteMonitoringNamespace() {
    return Host(TNamespaceRole::RouteMonitoring) + "/sivirafull/Service.asmx";
}
std::string PaymentCardNamespace() { return Host(TNamespaceRole::PaymentCard); }
std::string TraceabilityNamespace() { return Host(TNamespaceRole::Traceability) + "/"; }

// The view points into the current settings; do not keep it across SetNamespaceSettings.
// CustomerSegmentFollowedBy returns text that lasts.
std::string_view CustomerSegment() { return NamespaceSettings().CustomerSegment; }

std::string_view CustomerSegmentFollowedBy(std::string_view suffix) {
    // Every text handed out stays: names read earlier remain valid after a new setting.
    static std::set<std::string, std::less<>> texts;
    std::string text = std::string(CustomerSegment()) + std::string(suffix);
    // Set elements do not move when others are added, and inserting an equal text returns the
    // stored one, so repeated calls take no further space.
    return *texts.insert(std::move(text)).first;
}

std::string NamespaceUri(const TNamespace& ns) {
    switch (ns.Role) {
        case TNamespaceRole::DataContract: return DataContractNamespace(ns.Path);
        case TNamespaceRole::DefaultService: return DefaultServiceNamespace();
        case TNamespaceRole::SerializationArrays: return SerializationArraysNamespace();
        case TNamespaceRole::Message: return MessageNamespace();
        case TNamespaceRole::RouteMonitoring: return RouteMonitoringNamespace();
        case TNamespaceRole::PaymentCard: return PaymentCardNamespace();
        case TNamespaceRole::Traceability: return TraceabilityNamespace();
        case TNamespaceRole::CustomerSegment:
            return DataContractNamespace(ns.Path) + std::string(CustomerSegment());
        case TNamespaceRole::Fixed: return std::string(ns.Path);
    }
    // Reached only by a role value outside the cases above; the path is then used as it stands, as
    // for Fixed.
    return std::string(ns.Path);
}

}  // namespace korva::soap
