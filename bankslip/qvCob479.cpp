/*
 * Defines the slip rules of bank 479. The assignor code and the nosso número make up nearly the
 * whole free field, so agency and account do not enter the bar code. File reading and writing are
 * refused.
 */
#include "qvCob479.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "479";

// Wrapped as a TCampo so that it can be joined to the other parts of the free field.
TCampo Digito(const TqvTitulo& t) { return TCampo(TqvBanco479().CalcularDigitoNossoNumero(t)); }

constexpr auto kMetodos = MetodosDoBanco<TqvBanco479>();

}  // namespace

const TClass TqvBanco479::Class{"TqvBanco479", &TPersistent::Class, &CreateInstance<TqvBanco479>, kMetodos};

std::string TqvBanco479::GetNomeBanco() const { return "Bank Boston"; }

std::string TqvBanco479::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    // The digit is taken over a number eight wide, although the bar code carries it 14 wide.
    return Modulo11(ParteNossoNumero(t, 8), 9);
}

std::string TqvBanco479::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    // 9 + 14 + 1 + 1 = 25 characters.
    return Cedente(t, 9, kBanco) + NossoNumero(t, 14, kBanco) + Digito(t) + "8";
}

void TqvBanco479::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    // Both codes are printed as stored, with no fixed width.
    agenciaCodigoCedente = conta.CodigoAgencia + "/" + t.Cedente.CodigoCedente;
    nossoNumero = ZBranco(t.NossoNumero, 14) + "-" + dv;
    carteira = PreencherCampo(t.Carteira, 3, true, ' ');
    especieDocumento = "DM";
    usoBanco = Trim(conta.UsoBanco);
}

bool TqvBanco479::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco479::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
