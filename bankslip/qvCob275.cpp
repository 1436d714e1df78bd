/*
 * Builds the slip texts, check digit and free field of bank 275 from the title and its bank
 * account. The check digit and the slip use the Parte helpers, while the bar code uses the
 * variants that also take the bank code. Return and remittance files are refused.
 */
#include "qvCob275.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "275";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco275>();

}  // namespace

const TClass TqvBanco275::Class{"TqvBanco275", &TPersistent::Class, &CreateInstance<TqvBanco275>, kMetodos};

std::string TqvBanco275::GetNomeBanco() const { return "Banco Real S.A."; }

std::string TqvBanco275::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    // The digit covers 15 + 4 + 7 = 26 characters in this order: number, agency, account.
    return Modulo10(ParteNossoNumero(t, 15) + ParteAgencia(t, 4) + ParteConta(t, 7));
}

std::string TqvBanco275::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    // The widths 4 + 7 + 1 + 13 fill the 25 characters. The nosso número is 13 wide here but 15
    // wide on the slip and in its check digit.
    return Agencia(t, 4, kBanco) + Conta(t, 7, kBanco) + Z(ContaDe(t).DigitoConta, 1) +
           NossoNumero(t, 13, kBanco);
}

void TqvBanco275::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    agenciaCodigoCedente = ParteAgencia(t, 4) + "/" + ParteConta(t, 7) + "-" + conta.DigitoConta;
    nossoNumero = ParteNossoNumero(t, 15) + "-" + dv;
    // Made a std::string first: assigned as a view, the one-character field makes GCC 12 warn of
    // an overlap that cannot happen.
    carteira = std::string(Carteira(t, 1));
    // Cleared so that text the caller passed in does not stay on the slip.
    especieDocumento.clear();
    usoBanco = Trim(conta.UsoBanco);
}

bool TqvBanco275::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco275::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
