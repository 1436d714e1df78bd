/*
 * Holds the slip rules of bank 347. Besides the check digit of the nosso número there is a second
 * digit, a Modulo10 over number, agency and assignor code, which goes into the bar code and into
 * the printed agency text. File exchange is refused.
 */
#include "qvCob347.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "347";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco347>();

}  // namespace

const TClass TqvBanco347::Class{"TqvBanco347", &TPersistent::Class, &CreateInstance<TqvBanco347>, kMetodos};

std::string TqvBanco347::GetNomeBanco() const { return "SUDAMERIS"; }

std::string TqvBanco347::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    // This digit covers wallet and a six-wide number, and neither the free field nor
    // FormatarBoleto below uses it.
    return Modulo11(Carteira(t, 2) + ParteNossoNumero(t, 6), 9);
}

std::string TqvBanco347::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    const TCampo agenciaCedente = Agencia(t, 4, kBanco) + Cedente(t, 7, kBanco);
    const TCampo nn = NossoNumero(t, 13, kBanco);
    // The digit is computed with the number in front, although the number stands last in the
    // field. Swapping the operands would change the weights. Widths: 11 + 1 + 13 = 25.
    return agenciaCedente + TCampo(Modulo10(nn + agenciaCedente)) + nn;
}

void TqvBanco347::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string agencia = ParteAgencia(t, 4);
    const std::string cedente = ParteCedente(t, 7);
    const std::string nn = ParteNossoNumero(t, 13);
    // The same order of operands as in the bar code, so that both digits are taken over number,
    // agency, assignor.
    agenciaCodigoCedente = agencia + "." + cedente + "." + Modulo10(nn + agencia + cedente);
    nossoNumero = nn;
    // The filler is a space, not a zero.
    carteira = PreencherCampo(t.Carteira, 2, true, ' ');
    // A sale or service duplicate and its "indicação" form share one code. Kinds not listed print
    // nothing, and the clear also removes the caller's earlier text.
    switch (t.EspecieDocumento) {
        case TEspecieDocumento::edDuplicataMercantil:
        case TEspecieDocumento::edDuplicataMercantialIndicacao: especieDocumento = "01"; break;
        case TEspecieDocumento::edDuplicataServico:
        case TEspecieDocumento::edDuplicataServicoIndicacao: especieDocumento = "08"; break;
        case TEspecieDocumento::edNotaSeguro: especieDocumento = "03"; break;
        case TEspecieDocumento::edRecibo: especieDocumento = "05"; break;
        default: especieDocumento.clear(); break;
    }
    usoBanco = Trim(conta.UsoBanco);
}

bool TqvBanco347::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco347::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
