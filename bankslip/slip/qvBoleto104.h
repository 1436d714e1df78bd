#pragma once
// The Caixa slip (bank 104): the typeable line always on the payer's receipt
// (`txtLinhaDigitavel4`), the customer-service notice `QRMemo1` under it, no CIP box.

#include "bankslip/slip/qvBoleto.h"

namespace korva::bankslip {

class TBoleto104 : public report::TQuickRep {
public:
    TBoleto104();
};

}  // namespace korva::bankslip
