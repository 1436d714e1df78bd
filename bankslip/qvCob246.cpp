/*
 * Supplies the slip rules of bank 246 and describes the class under its name, with a creator and a
 * method table. The check digit and the bar code's free field come straight from shared helpers,
 * so a change there reaches this bank too. FormatarBoleto overwrites its five output strings, and
 * both file operations refuse.
 */
#include "qvCob246.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "246";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco246>();

}  // namespace

const TClass TqvBanco246::Class{"TqvBanco246", &TPersistent::Class, &CreateInstance<TqvBanco246>, kMetodos};

std::string TqvBanco246::GetNomeBanco() const { return "ABC do Brasil"; }

std::string TqvBanco246::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return DigitoAgenciaCarteiraNossoNumero(t);
}

std::string TqvBanco246::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    return CampoLivreAgenciaCarteiraConvenio(t, kBanco);
}

void TqvBanco246::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    // The agency is five wide here but four wide in the nosso número below, where the agency's own
    // digit follows it as a separate character.
    agenciaCodigoCedente = ParteAgencia(t, 5) + "/" + ParteCedente(t, 8) + t.Cedente.DigitoCodigoCedente;
    nossoNumero = ParteAgencia(t, 4) + Z(conta.DigitoAgencia, 1) + "/" + Carteira(t, 3) + "/" +
                  ParteNossoNumero(t, 10) + "-" + dv;
    carteira = Carteira(t, 3);
    especieDocumento = "DM";
    usoBanco = Trim(conta.UsoBanco);
}

// RecusarRetorno must not come back, since no return statement follows it in this bool function.
bool TqvBanco246::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco246::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
