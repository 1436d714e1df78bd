/*
 * Carries the slip rules of bank 457. The check digit covers wallet and number, the free field
 * joins fixed-width parts that end in a zero, and the slip prints the wallet in front of the
 * number. No collection files are handled, and the file operations report that with false.
 */
#include "qvCob457.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "457";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco457>();

}  // namespace

const TClass TqvBanco457::Class{"TqvBanco457", &TPersistent::Class, &CreateInstance<TqvBanco457>, kMetodos};

std::string TqvBanco457::GetNomeBanco() const { return "UY3"; }

std::string TqvBanco457::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return DigitoLetraP(Carteira(t, 2) + ParteNossoNumero(t, 11));
}

std::string TqvBanco457::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    // Agency, wallet, number and account take 4 + 2 + 11 + 7 = 24 characters, and the zero is the
    // 25th.
    return Agencia(t, 4, kBanco) + Carteira(t, 2) + NossoNumero(t, 11, kBanco) + Conta(t, 7, kBanco) + "0";
}

void TqvBanco457::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    const size_t k = Caracteres(t.Cedente.CodigoCedente);
    // Codes of up to 7 characters get a width of 7, and longer ones keep their own length, so 10
    // characters stay 10.
    const int n = k < 8 ? 7 : static_cast<int>(k);
    agenciaCodigoCedente = ParteAgencia(t, 4) + "-" + conta.DigitoAgencia + "/" + TextoCedente(t, n) + "-" +
                           t.Cedente.DigitoCodigoCedente;
    nossoNumero = Carteira(t, 2) + "/" + ParteNossoNumero(t, 11) + "-" + dv;
    carteira = Carteira(t, 2);
    especieDocumento = "DM";
    // Copied as stored, with any surrounding spaces.
    usoBanco = conta.UsoBanco;
}

// The bank exchanges no files through this component: nothing is read or written, and false
// tells the driver not to write a remittance file.
bool TqvBanco457::LerRetorno(TqvCobranca&, const TStringList&) const { return false; }

bool TqvBanco457::GerarRemessa(TqvCobranca&, TStringList&) const { return false; }

}  // namespace korva::bankslip
