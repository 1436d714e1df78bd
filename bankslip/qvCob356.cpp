/*
 * Works out the slip rules of bank 356. Two different digits are in play: the one over the nosso
 * número, and a Modulo10 over number, agency and account that appears in the bar code and after
 * the printed account. Both file operations refuse.
 */
#include "qvCob356.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "356";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco356>();

}  // namespace

const TClass TqvBanco356::Class{"TqvBanco356", &TPersistent::Class, &CreateInstance<TqvBanco356>, kMetodos};

std::string TqvBanco356::GetNomeBanco() const { return "Banco Real ABN AMRO"; }

std::string TqvBanco356::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    // The number is taken 15 wide here, against 13 in the bar code and 7 on the slip.
    return Modulo10(ParteNossoNumero(t, 15) + ParteAgencia(t, 4) + ParteConta(t, 7));
}

std::string TqvBanco356::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    const TCampo agenciaConta = Agencia(t, 4, kBanco) + Conta(t, 7, kBanco);
    const TCampo nn = NossoNumero(t, 13, kBanco);
    // The number leads in the digit's input but ends the field, so the two orders must not be
    // merged. 4 + 7 + 1 + 13 gives the 25 characters.
    return agenciaConta + TCampo(Modulo10(nn + agenciaConta)) + nn;
}

void TqvBanco356::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string agencia = ParteAgencia(t, 4);
    const std::string numeroConta = ParteConta(t, 7);
    const std::string nn = ParteNossoNumero(t, 7);
    // What follows the dash is this computed digit, not the account's stored DigitoConta.
    agenciaCodigoCedente = agencia + "/" + numeroConta + "-" + Modulo10(nn + agencia + numeroConta);
    // Printed without a check digit.
    nossoNumero = nn;
    carteira = Carteira(t, 2);
    especieDocumento = "DM";
    usoBanco = Trim(conta.UsoBanco);
}

bool TqvBanco356::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco356::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
