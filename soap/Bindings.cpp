/*
 * Lists the binding units in one constant table, then walks it forwards to initialize and
 * backwards to finalize. Each entry holds plain function pointers into its unit, so both loops
 * treat the units alike. An error raised by one initialization leaves the loop, so the units after
 * it do not run.
 */
#include "Bindings.h"

#include <array>

#include "ApisulLog.h"
#include "InvoiceCareServices1.h"
#include "U_AverbacaoSeguroATM.h"
#include "U_RoterizacaoVisilogWS.h"
#include "WSCTe.h"
#include "WSCargas.h"
#include "WSIntegracaoRavex.h"
#include "WSIntegracaoSafeTrace.h"
#include "WSMDFe.h"
#include "WSNFe.h"
#include "WS_CEP.h"
#include "WS_MDE.h"
#include "WS_PamCard.h"

namespace korva::soap {

namespace {

// Values follow the field order of TBindingUnit. The captureless lambda puts off the call to
// Aliases() until it is asked for, so the table can stay constexpr.
#define KORVA_SOAP_UNIT(unit)                                                             \
    TBindingUnit {                                                                        \
        #unit, &unit::Initialization, &unit::Finalization, &unit::InitCount,              \
            &unit::DeclaredTypes, []() -> const TAliasList& { return unit::Aliases(); }, \
            unit::kOrderComplete                                                          \
    }

// Position is load order: WS_CEP initializes first and finalizes last.
constexpr std::array kUnits{
    KORVA_SOAP_UNIT(WS_CEP),
    KORVA_SOAP_UNIT(WS_PamCard),
    KORVA_SOAP_UNIT(WSIntegracaoRavex),
    KORVA_SOAP_UNIT(WSIntegracaoSafeTrace),
    KORVA_SOAP_UNIT(WSCargas),
    KORVA_SOAP_UNIT(WSNFe),
    KORVA_SOAP_UNIT(WSCTe),
    KORVA_SOAP_UNIT(WSMDFe),
    KORVA_SOAP_UNIT(InvoiceCareServices1),
    KORVA_SOAP_UNIT(WS_MDE),
    KORVA_SOAP_UNIT(U_RoterizacaoVisilogWS),
    KORVA_SOAP_UNIT(ApisulLog),
    KORVA_SOAP_UNIT(U_AverbacaoSeguroATM),
};

#undef KORVA_SOAP_UNIT

}  // namespace

std::span<const TBindingUnit> BindingUnits() { return kUnits; }

void InitializeBindings() {
    for (const TBindingUnit& unit : kUnits) unit.Initialization();
}

void FinalizeBindings() {
    for (auto it = kUnits.rbegin(); it != kUnits.rend(); ++it) it->Finalization();
}

}  // namespace korva::soap
