/*
 * Produces the slip data of bank 224 from a title. The check digit and the free field are left to
 * shared rules, and what is particular to the bank is the printed form. The two file operations do
 * nothing and return false.
 */
#include "qvCob224.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "224";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco224>();

}  // namespace

const TClass TqvBanco224::Class{"TqvBanco224", &TPersistent::Class, &CreateInstance<TqvBanco224>, kMetodos};

std::string TqvBanco224::GetNomeBanco() const { return "BANCO FIBRA"; }

std::string TqvBanco224::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return DigitoAgenciaCarteiraNossoNumero(t);
}

std::string TqvBanco224::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    return CampoLivreAgenciaCarteiraConvenio(t, kBanco);
}

void TqvBanco224::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    // The cedente code takes 9 positions and its digit is joined directly to it, with no dash.
    agenciaCodigoCedente = ParteAgencia(t, 4) + "/" + ParteCedente(t, 9) + t.Cedente.DigitoCodigoCedente;
    // The agency is printed without its own digit; the title's check digit closes the text after a
    // dash.
    nossoNumero = ParteAgencia(t, 4) + "/" + Carteira(t, 3) + "/" + ParteNossoNumero(t, 10) + "-" + dv;
    carteira = Carteira(t, 3);
    especieDocumento = "DM";
    // Copied as it stands, so surrounding spaces are kept and a blank setting overwrites the
    // caller's text.
    usoBanco = conta.UsoBanco;
}

// The bank exchanges no files through this component: nothing is read or written, and false
// tells the driver not to write a remittance file.
bool TqvBanco224::LerRetorno(TqvCobranca&, const TStringList&) const { return false; }

bool TqvBanco224::GerarRemessa(TqvCobranca&, TStringList&) const { return false; }

}  // namespace korva::bankslip
