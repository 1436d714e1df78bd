/*
 * Gives bank 329 its slip rules: a check digit over wallet and number, a free field made of
 * fixed-width parts, and the printed texts. It takes no part in file exchange, and its two file
 * operations answer false instead of raising a refusal.
 */
#include "qvCob329.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "329";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco329>();

}  // namespace

const TClass TqvBanco329::Class{"TqvBanco329", &TPersistent::Class, &CreateInstance<TqvBanco329>, kMetodos};

std::string TqvBanco329::GetNomeBanco() const { return "QI SCD"; }

std::string TqvBanco329::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return DigitoLetraP(Carteira(t, 2) + ParteNossoNumero(t, 11));
}

std::string TqvBanco329::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    // 4 + 2 + 11 + 7 and the closing zero make 25 characters. The wallet is two wide here and in
    // the check digit, but three on the slip.
    return Agencia(t, 4, kBanco) + Carteira(t, 2) + NossoNumero(t, 11, kBanco) + Conta(t, 7, kBanco) + "0";
}

void TqvBanco329::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    const size_t k = Caracteres(t.Cedente.CodigoCedente);
    // Seven is the smallest width: a code of 5 characters is laid out in 7, one of 9 keeps all 9.
    const int n = k < 8 ? 7 : static_cast<int>(k);
    agenciaCodigoCedente = ParteAgencia(t, 4) + "/" + TextoCedente(t, n) + "-" + t.Cedente.DigitoCodigoCedente;
    // A longer number is cut to its first 11 characters before it is brought to the width.
    nossoNumero = Z(PrimeirosCaracteres(t.NossoNumero, 11), 11) + "-" + dv;
    carteira = Carteira(t, 3);
    especieDocumento = "DM";
    // With a blank account field the caller's usoBanco stays as it was.
    if (!Trim(conta.UsoBanco).empty()) usoBanco = Z(conta.UsoBanco, 7);
}

// The bank exchanges no files through this component: nothing is read or written, and false
// tells the driver not to write a remittance file.
bool TqvBanco329::LerRetorno(TqvCobranca&, const TStringList&) const { return false; }

bool TqvBanco329::GerarRemessa(TqvCobranca&, TStringList&) const { return false; }

}  // namespace korva::bankslip
