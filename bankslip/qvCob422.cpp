/*
 * Contains the slip rules of bank 422. The check digit is an alternative Modulo11 over an
 * eight-wide nosso número, and the bar code and the printed text use that same width. Requests to
 * read or write collection files are refused.
 */
#include "qvCob422.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "422";

// Calls this class's own rule through a temporary object, where FormatarBoleto asks the title for
// the digit.
std::string Digito(const TqvTitulo& t) { return TqvBanco422().CalcularDigitoNossoNumero(t); }

constexpr auto kMetodos = MetodosDoBanco<TqvBanco422>();

}  // namespace

const TClass TqvBanco422::Class{"TqvBanco422", &TPersistent::Class, &CreateInstance<TqvBanco422>, kMetodos};

std::string TqvBanco422::GetNomeBanco() const { return "Banco Safra"; }

std::string TqvBanco422::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return Modulo11Alternativo(ParteNossoNumero(t, 8), 9);
}

std::string TqvBanco422::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    // The character after the account is the assignor's digit, not the account's DigitoConta.
    // Between the fixed "7" and "2" stand 5 + 8 + 1 + 8 + 1 = 23 characters, 25 in all.
    return "7" + Agencia(t, 5, kBanco) + Conta(t, 8, kBanco) + Z(t.Cedente.DigitoCodigoCedente, 1) +
           NossoNumero(t, 8, kBanco) + Z(Digito(t), 1) + "2";
}

void TqvBanco422::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    agenciaCodigoCedente = ParteAgencia(t, 5) + "/" + ParteCedente(t, 8) + "-" + Z(t.Cedente.DigitoCodigoCedente, 1);
    nossoNumero = ParteNossoNumero(t, 8) + "-" + dv;
    carteira = Carteira(t, 2);
    especieDocumento = "DM";
    usoBanco = Trim(conta.UsoBanco);
}

bool TqvBanco422::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco422::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
