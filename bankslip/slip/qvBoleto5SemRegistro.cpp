/*
 * Builds the unregistered bank 399 slip by loading its own form resource.
 */
#include "bankslip/slip/qvBoleto5SemRegistro.h"

namespace korva::bankslip {

TBoletoSemRegistro::TBoletoSemRegistro() : report::TQuickRep("TBoletoSemRegistro") { CarregarFormularioBoleto(*this, "TBoletoSemRegistro.rpt"); }

}  // namespace korva::bankslip
