#pragma once
// The unregistered slip of bank 399: instalment boxes (`txtParcela`, ...), the beneficiary's
// address on the payer's receipt, no CIP box and no beneficiary-address label; the clearing form
// has no before-print handler.

#include "bankslip/slip/qvBoleto.h"

namespace korva::bankslip {

class TBoletoSemRegistro : public report::TQuickRep {
public:
    TBoletoSemRegistro();
};

}  // namespace korva::bankslip
