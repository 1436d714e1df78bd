/*
 * Produces the slip data of bank 212 from a title. The check digit and the free field come
 * straight from shared rules built on agency, carteira and nosso número or agreement, so a change
 * in those helpers changes this bank too. Return and remittance files are refused.
 */
#include "qvCob212.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "212";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco212>();

}  // namespace

const TClass TqvBanco212::Class{"TqvBanco212", &TPersistent::Class, &CreateInstance<TqvBanco212>, kMetodos};

std::string TqvBanco212::GetNomeBanco() const { return " Banco Original S/A"; }

std::string TqvBanco212::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return DigitoAgenciaCarteiraNossoNumero(t);
}

std::string TqvBanco212::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    return CampoLivreAgenciaCarteiraConvenio(t, kBanco);
}

void TqvBanco212::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    // The agency takes 5 positions here but 4 plus its digit in the nosso número below. The digit
    // of the cedente code follows it without a dash.
    agenciaCodigoCedente = ParteAgencia(t, 5) + "/" + ParteCedente(t, 8) + t.Cedente.DigitoCodigoCedente;
    nossoNumero = ParteAgencia(t, 4) + Z(conta.DigitoAgencia, 1) + "/" + Carteira(t, 3) + "/" +
                  ParteNossoNumero(t, 10) + "-" + dv;
    carteira = Carteira(t, 3);
    especieDocumento = "DM";
    usoBanco = Trim(conta.UsoBanco);
}

// The refusal must not come back, since no value is returned after it.
bool TqvBanco212::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco212::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
