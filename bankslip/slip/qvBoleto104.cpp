/*
 * Builds the bank 104 slip by loading its form resource.
 */
#include "bankslip/slip/qvBoleto104.h"

namespace korva::bankslip {

TBoleto104::TBoleto104() : report::TQuickRep("TBoleto104") { CarregarFormularioBoleto(*this, "TBoleto104.rpt"); }

}  // namespace korva::bankslip
