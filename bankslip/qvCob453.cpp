/*
 * Implements the slip rules of bank 453, in which the account's contract (type, number and digit)
 * takes part in both the check digit and the free field. A change to the contract data therefore
 * alters the bar code in several places. Collection files are refused.
 */
#include "qvCob453.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "453";

std::string Digito(const TqvTitulo& t) { return TqvBanco453().CalcularDigitoNossoNumero(t); }

constexpr auto kMetodos = MetodosDoBanco<TqvBanco453>();

}  // namespace

const TClass TqvBanco453::Class{"TqvBanco453", &TPersistent::Class, &CreateInstance<TqvBanco453>, kMetodos};

std::string TqvBanco453::GetNomeBanco() const { return "BANCO RURAL"; }

std::string TqvBanco453::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    const TqvContaBancaria& c = ContaDe(t);
    // The weighted sum runs over 4 + 2 + 7 + 1 + 7 = 21 characters.
    const std::string x = Modulo10Ponderado(ParteAgencia(t, 4) + Z(c.TipoContrato, 2) + Z(c.NumeroContrato, 7) +
                                            Z(c.DigitoContrato, 1) + ParteNossoNumero(t, 7));
    // The result is turned into its complement to ten: "3" becomes "7". Zero is kept, because 10 -
    // 0 would give two characters. The step reads one character, so it relies on a one-digit
    // result.
    return x == "0" ? x : std::to_string(10 - (x[0] - '0'));
}

std::string TqvBanco453::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    const TqvContaBancaria& c = ContaDe(t);
    // The agency is three wide here but four in the check digit. The sum is 1 + 3 + 2 + 7 + 1 + 7
    // + 1 + 3 = 25.
    return "0" + Agencia(t, 3, kBanco) + Z(c.TipoContrato, 2) + Z(c.NumeroContrato, 7) + Z(c.DigitoContrato, 1) +
           NossoNumero(t, 7, kBanco) + Z(Digito(t), 1) + "000";
}

void TqvBanco453::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    agenciaCodigoCedente = ParteAgencia(t, 4) + " " + Z(conta.TipoConta, 2) + "." + ParteConta(t, 7) + "-" +
                           conta.DigitoConta;
    nossoNumero = ParteNossoNumero(t, 7) + "-" + dv;
    // A fixed text: the title's own wallet is not printed.
    carteira = "CV";
    especieDocumento = "DM";
    usoBanco = Z(conta.UsoBanco, 10);
}

bool TqvBanco453::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco453::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
