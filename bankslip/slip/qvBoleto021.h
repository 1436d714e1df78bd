#pragma once
// The Banestes slip (bank 021): one fixed logo per copy, no bank-name labels, and the ASBACE key
// line under the instructions of the three full copies (`txtChaveASBACE1` to `txtChaveASBACE3`).

#include "bankslip/slip/qvBoleto.h"

namespace korva::bankslip {

class TBoleto021 : public report::TQuickRep {
public:
    TBoleto021();
};

}  // namespace korva::bankslip
