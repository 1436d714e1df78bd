// A small shared library that carries its own copy of the SOAP runtime and bindings, as each
// plug-in does: the test loads two of them and reads their registries apart.
#include <string>

#include "Bindings.h"
#include "RegistrationLog.h"
#include "soap/InvokeRegistry.h"
#include "soap/RemotableRegistry.h"

extern "C" __attribute__((visibility("default"))) void KorvaSoapLibInitialize() {
    korva::soap::InitializeBindings();
}

extern "C" __attribute__((visibility("default"))) void KorvaSoapLibFinalize() {
    korva::soap::FinalizeBindings();
}

extern "C" __attribute__((visibility("default"))) int KorvaSoapLibInterfaces() {
    return static_cast<int>(korva::soap::InvRegistry().Registrations().size());
}

extern "C" __attribute__((visibility("default"))) int KorvaSoapLibTypes() {
    return static_cast<int>(korva::soap::RemClassRegistry().Registrations().size());
}

/// Both registries of this library rendered as lines (RegistrationLog.h), one per call, each
/// ended by a newline. The text stays valid until the next call.
extern "C" __attribute__((visibility("default"))) const char* KorvaSoapLibLog() {
    static std::string text;
    text.clear();
    for (const std::string& line : korva::soap::testing::RegistrationLog()) text += line + "\n";
    return text.c_str();
}

/// The initialization counters of the thirteen bindings, in load order, separated by spaces.
extern "C" __attribute__((visibility("default"))) const char* KorvaSoapLibCounters() {
    static std::string text;
    text.clear();
    for (const korva::soap::TBindingUnit& unit : korva::soap::BindingUnits())
        text += (text.empty() ? "" : " ") + std::to_string(unit.InitCount());
    return text.c_str();
}
