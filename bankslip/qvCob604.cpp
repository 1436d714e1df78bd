/*
 * Slip rules of bank 604, resting on shared helpers for the check digit and the free field; what
 * is particular to this bank is the printed layout. The title and its account supply the values,
 * and the file operations refuse.
 */
#include "qvCob604.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "604";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco604>();

}  // namespace

const TClass TqvBanco604::Class{"TqvBanco604", &TPersistent::Class, &CreateInstance<TqvBanco604>, kMetodos};

std::string TqvBanco604::GetNomeBanco() const { return "BANCO INDUSTRIAL DO BRASIL"; }

std::string TqvBanco604::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return DigitoAgenciaCarteiraNossoNumero(t);
}

std::string TqvBanco604::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    // The bank code is passed along because the helper serves more than one bank.
    return CampoLivreAgenciaCarteiraConvenio(t, kBanco);
}

void TqvBanco604::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    // The digit is requested from the title, not from the method above.
    const std::string dv = t.CalcularDigitoNossoNumero();
    // Each code is followed directly by its own digit, without a dash: agency 4 + 1, slash,
    // assignor 8 + 1. The same five agency characters open the nosso número.
    agenciaCodigoCedente = ParteAgencia(t, 4) + Z(conta.DigitoAgencia, 1) + "/" + ParteCedente(t, 8) +
                           Z(t.Cedente.DigitoCodigoCedente, 1);
    nossoNumero = ParteAgencia(t, 4) + Z(conta.DigitoAgencia, 1) + "/" + Carteira(t, 3) + "/" +
                  ParteNossoNumero(t, 10) + "-" + dv;
    carteira = Carteira(t, 3);
    especieDocumento = "DM";
    usoBanco = Trim(conta.UsoBanco);
}

bool TqvBanco604::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco604::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
