/*
 * Slip rules of bank 643. Check digit and free field are delegated to shared helpers, and
 * FormatarBoleto adds the bank's own print layout, which leaves out the digits of agency and
 * assignor. Collection files are refused in both directions.
 */
#include "qvCob643.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "643";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco643>();

}  // namespace

const TClass TqvBanco643::Class{"TqvBanco643", &TPersistent::Class, &CreateInstance<TqvBanco643>, kMetodos};

std::string TqvBanco643::GetNomeBanco() const { return "Banco Pine S/A"; }

std::string TqvBanco643::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return DigitoAgenciaCarteiraNossoNumero(t);
}

std::string TqvBanco643::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    return CampoLivreAgenciaCarteiraConvenio(t, kBanco);
}

void TqvBanco643::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    // Agency and assignor are printed as 4 and 7 characters.
    agenciaCodigoCedente = ParteAgencia(t, 4) + "/" + ParteCedente(t, 7);
    nossoNumero = ParteAgencia(t, 4) + "/" + Carteira(t, 3) + "/" + ParteNossoNumero(t, 10) + dv;  // no dash
    carteira = Carteira(t, 3);
    especieDocumento = "DM";
    // Taken over untrimmed, so spaces in the account's text reach the slip.
    usoBanco = conta.UsoBanco;
}

bool TqvBanco643::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

// The function has no return value of its own, so it depends on RecusarRemessa not returning.
bool TqvBanco643::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
