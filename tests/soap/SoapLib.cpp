// A small shared library that carries its own copy of the SOAP runtime and bindings, as each
// plug-in does: the test loads two of them and reads their registries apart.
#include "soap/InvokeRegistry.h"
#include "soap/RemotableRegistry.h"
#include "Bindings.h"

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
