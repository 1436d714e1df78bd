#include "bankslip/slip/qvBoleto.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <QFile>
#include <QImage>

#include "core/SysUtils.h"
#include "report/QRPrintables.h"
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

// A form resource read once per library: its text without the picture lines, read, and which
// image component takes which logo. Every form shares the decoded logos (images are shared on
// copy), so a new form costs no picture decoding and no reading of its text.
struct TRecursoBoleto {
    std::unique_ptr<report::TReportResource> Definicao;
    std::vector<std::pair<std::string, QImage>> Figuras;
};

const TRecursoBoleto& Recurso(const std::string& resourceName) {
    static std::map<std::string, TRecursoBoleto> recursos;
    static std::map<std::string, QImage> logos;
    if (auto it = recursos.find(resourceName); it != recursos.end()) return it->second;
    RegistrarRecursosBoleto();
    QFile file(QString::fromLatin1(kPastaRecursos) + "/" + QString::fromStdString(resourceName));
    if (!file.open(QIODevice::ReadOnly)) throw report::EReportError("Slip form resource '" + resourceName + "' is missing");
    TRecursoBoleto r;
    std::string texto, componente;
    for (const QByteArray& bruta : file.readAll().split('\n')) {
        const std::string linha = Trim(bruta.toStdString());
        if (linha.rfind("TQRImage ", 0) == 0) componente = Trim(linha.substr(9));
        if (linha.rfind("Picture", 0) == 0 && linha.find('=') != std::string::npos) {
            const size_t a = linha.find('"'), b = linha.rfind('"');
            if (a == std::string::npos || b <= a) throw report::EReportError(resourceName + ": bad picture line");
            const std::string arquivo = linha.substr(a + 1, b - a - 1);
            QImage& logo = logos[arquivo];
            if (logo.isNull() && !logo.load(QString::fromLatin1(kPastaRecursos) + "/logos/" + QString::fromStdString(arquivo)))
                throw report::EReportError(resourceName + ": cannot read picture '" + arquivo + "'");
            r.Figuras.emplace_back(componente, logo);
            texto += '\n';  // keeps the line numbers of messages
            continue;
        }
        texto += bruta.toStdString();
        texto += '\n';
    }
    r.Definicao = std::make_unique<report::TReportResource>(texto, resourceName, std::string(kPastaRecursos) + "/logos");
    return recursos.emplace(resourceName, std::move(r)).first->second;
}

}  // namespace

void CarregarFormularioBoleto(report::TQuickRep& form, const std::string& resourceName) {
    const TRecursoBoleto& r = Recurso(resourceName);
    r.Definicao->LoadInto(form);
    for (const auto& [componente, figura] : r.Figuras) form.Get<report::TQRImage>(componente).Picture = figura;
    form.BindBeforePrint("bandDetalheBeforePrint", &BandaFichaCompensacaoAntesDeImprimir);
}

void BandaFichaCompensacaoAntesDeImprimir(report::TQRBand&, bool&) {
    // The bar-code picture is laid out from its current content when the band prints; there is
    // nothing to refresh and the band always prints.
}

TBoleto::TBoleto() : report::TQuickRep("TBoleto") { CarregarFormularioBoleto(*this, "TBoleto.rpt"); }

}  // namespace korva::bankslip
