/*
 * Gives the slip rules of bank 756: a check digit over agency, beneficiary and number, the free
 * field of the barcode, and the printed texts. The free field takes its digit from this class's
 * own rule, while the printed slip asks the title for it.
 */
#include "qvCob756.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "756";

// A temporary object applies this bank's rule whatever bank the title itself points to.
std::string Digito(const TqvTitulo& t) { return TqvBanco756().CalcularDigitoNossoNumero(t); }

constexpr auto kMetodos = MetodosDoBanco<TqvBanco756>();

}  // namespace

const TClass TqvBanco756::Class{"TqvBanco756", &TPersistent::Class, &CreateInstance<TqvBanco756>, kMetodos};

std::string TqvBanco756::GetNomeBanco() const { return "SICOOB"; }

// The beneficiary goes in as ten characters, nine of code and one of digit, between four of agency
// and seven of number.
std::string TqvBanco756::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return CalcularDigitoSicoob(ParteAgencia(t, 4),
                                ParteCedente(t, 9) + Z(t.Cedente.DigitoCodigoCedente, 1),
                                ParteNossoNumero(t, 7));
}

std::string TqvBanco756::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    // Leading zeros go before the check, so a code stored as 000123456 counts as six characters.
    const TCampo codigo = CampoVerificado(SemZerosAEsquerda(t.Cedente.CodigoCedente), 6, "CodigoCedente", kBanco);
    // The widths 1 + 4 + 2 + 6 + 1 + 7 + 1 + 3 fill the 25 positions of the free field; the
    // portfolio enters twice, at widths 1 and 2.
    return Carteira(t, 1) + Agencia(t, 4, kBanco) + Carteira(t, 2) + codigo + Z(t.Cedente.DigitoCodigoCedente, 1) +
           NossoNumero(t, 7, kBanco) + Z(Digito(t), 1) + ZDireita(t.Parcela, 3);
}

void TqvBanco756::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    agenciaCodigoCedente = ParteAgencia(t, 4) + "/" + Z(SemZerosAEsquerda(t.Cedente.CodigoCedente), 6) +
                           t.Cedente.DigitoCodigoCedente;
    nossoNumero = ParteNossoNumero(t, 7);
    // The digit is printed only when the account asks for it.
    if (conta.ImprimirDigitoBoleto == 1) nossoNumero += "-" + dv;
    carteira = Carteira(t, 1);
    especieDocumento = "DM";
    usoBanco = Trim(conta.UsoBanco);
}

// The bank exchanges no files through this component: nothing is read or written, and false
// tells the driver not to write a remittance file.
bool TqvBanco756::LerRetorno(TqvCobranca&, const TStringList&) const { return false; }

bool TqvBanco756::GerarRemessa(TqvCobranca&, TStringList&) const { return false; }

}  // namespace korva::bankslip
