/*
 * Builds the bank 021 slip by loading its form resource.
 */
#include "bankslip/slip/qvBoleto021.h"

namespace korva::bankslip {

TBoleto021::TBoleto021() : report::TQuickRep("TBoleto021") { CarregarFormularioBoleto(*this, "TBoleto021.rpt"); }

}  // namespace korva::bankslip
