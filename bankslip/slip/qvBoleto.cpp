#include "bankslip/slip/qvBoleto.h"

#include <QFile>

#include "report/ReportResource.h"

// Registers the compiled-in resource (at global scope, where the resource's initializer is
// declared); the call also keeps its object in links that pull the static library in by
// reference only.
static void RegistrarRecursosBoleto() {
    static const bool registrado = [] {
        Q_INIT_RESOURCE(boleto);
        return true;
    }();
    (void)registrado;
}

namespace korva::bankslip {

namespace {
const char* const kPastaRecursos = ":/korva/boleto";
}

void CarregarFormularioBoleto(report::TQuickRep& form, const std::string& resourceName) {
    RegistrarRecursosBoleto();
    const QString path = QString::fromLatin1(kPastaRecursos) + "/" + QString::fromStdString(resourceName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw report::EReportError("Slip form resource '" + resourceName + "' is missing");
    const QByteArray text = file.readAll();
    report::LoadReportResourceText(form, std::string_view(text.constData(), static_cast<size_t>(text.size())),
                                   resourceName, std::string(kPastaRecursos) + "/logos");
    form.BindBeforePrint("bandDetalheBeforePrint", &BandaFichaCompensacaoAntesDeImprimir);
}

void BandaFichaCompensacaoAntesDeImprimir(report::TQRBand&, bool&) {
    // The bar-code picture is laid out from its current content when the band prints; there is
    // nothing to refresh and the band always prints.
}

TBoleto::TBoleto() : report::TQuickRep("TBoleto") { CarregarFormularioBoleto(*this, "TBoleto.rpt"); }

}  // namespace korva::bankslip
