#include "WSMDFe.h"

#include "BindingRegistration.h"

namespace korva::soap::WSMDFe {

namespace {
TInitCounter gInitCounter;
}

void Initialization() {
    if (!gInitCounter.Enter()) return;
}

void Finalization() { gInitCounter.Leave(); }
std::int32_t InitCount() { return gInitCounter.Value(); }

}  // namespace korva::soap::WSMDFe
