/*
 * Produces the slip data of bank 033 from a title. Longo decides between a nosso número of 12 and
 * one of 7 positions, and the check digit, the free field and the printed text all follow it.
 * Return and remittance files are refused.
 */
#include "qvCob033.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "033";

// A nosso número of more than seven characters takes the 12-digit form.
bool Longo(const TqvTitulo& t) { return Caracteres(t.NossoNumero) > 7; }

TCampo Digito(const TqvTitulo& t) { return TCampo(TqvBanco033().CalcularDigitoNossoNumero(t)); }

constexpr auto kMetodos = MetodosDoBanco<TqvBanco033>();

}  // namespace

const TClass TqvBanco033::Class{"TqvBanco033", &TPersistent::Class, &CreateInstance<TqvBanco033>, kMetodos};

std::string TqvBanco033::GetNomeBanco() const { return "Santander"; }

std::string TqvBanco033::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return Modulo11(ParteNossoNumero(t, Longo(t) ? 12 : 7), 9);
}

std::string TqvBanco033::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    // The long form fills 1 + 7 + 12 + 1 + 1 + 3 = 25 positions. In the short form five zeros
    // precede the 7 digits, so the digit and the carteira keep their places.
    if (Longo(t))
        return "9" + Cedente(t, 7, kBanco) + NossoNumero(t, 12, kBanco) + Digito(t) + "0" + Carteira(t, 3);
    return "9" + Cedente(t, 7, kBanco) + "00000" + NossoNumero(t, 7, kBanco) + Digito(t) + "0" + Carteira(t, 3);
}

void TqvBanco033::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    // This test is separate from Longo and affects the print alone: a code of 8 characters is
    // printed with width 9, while the bar code keeps width 7.
    const bool cedenteLongo = Caracteres(t.Cedente.CodigoCedente) > 7;
    agenciaCodigoCedente = ParteAgencia(t, 4) + "/" + ParteCedente(t, cedenteLongo ? 9 : 7);
    nossoNumero = ParteNossoNumero(t, Longo(t) ? 12 : 7) + "-" + dv;
    carteira = Carteira(t, 3);
    especieDocumento = "DM";
    usoBanco = Trim(conta.UsoBanco);
}

bool TqvBanco033::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco033::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
