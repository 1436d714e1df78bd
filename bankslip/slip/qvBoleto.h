#pragma once
// The general slip form `TBoleto` and what the four slip forms share. A slip form is a report
// whose bands, components, positions, fonts and logos come from its compiled-in form resource;
// the fillers reach the components by name (`Get<TQRLabel>("txtNomeBanco")`).
//
// Bands of every slip form, top to bottom: `QRBandComprovanteEntrega` (title band, delivery
// receipt, suffix "Entrega"), `QRSubDetail1` (payer's receipt, no suffix), `QRFichaRegistro`
// (registration copy, suffix "2") and `bandDetalhe` (summary band, clearing form, suffix "3").
// A disabled band takes no room. Positions are form pixels (1/96 inch).

#include <string>

#include "report/QuickRep.h"

namespace korva::bankslip {

/// Reads the compiled-in form resource `resourceName` ("TBoleto.rpt", ...) into `form`, with
/// the compiled-in logos as its pictures. Raises report::EReportError when the resource is
/// missing or malformed (a build fault).
void CarregarFormularioBoleto(report::TQuickRep& form, const std::string& resourceName);

/// The clearing form's before-print handler: the band always prints.
void BandaFichaCompensacaoAntesDeImprimir(report::TQRBand& sender, bool& printBand);

/// The general slip: every bank but 021, 104 and unregistered 399.
class TBoleto : public report::TQuickRep {
public:
    TBoleto();
};

}  // namespace korva::bankslip
