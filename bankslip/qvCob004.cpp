/*
 * Produces the slip data of bank 004 from a title, with a nosso número of 7 positions throughout.
 * The check digit is needed twice: the free field gets it through the local Digito, the printed
 * text through the title. Return and remittance files are refused.
 */
#include "qvCob004.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "004";

// A temporary rule object is enough because the calculation reads nothing but the title.
std::string Digito(const TqvTitulo& t) { return TqvBanco004().CalcularDigitoNossoNumero(t); }

constexpr auto kMetodos = MetodosDoBanco<TqvBanco004>();

}  // namespace

const TClass TqvBanco004::Class{"TqvBanco004", &TPersistent::Class, &CreateInstance<TqvBanco004>, kMetodos};

std::string TqvBanco004::GetNomeBanco() const { return "BANCO DO NORDESTE"; }

std::string TqvBanco004::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return Modulo11(ParteNossoNumero(t, 7), 9);
}

std::string TqvBanco004::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    // The parts add up to the 25 positions of the free field: 4 + 7 + 1 + 7 + 1 + 2 + 3. The digit
    // sits directly after the number it checks.
    return Agencia(t, 4, kBanco) + Conta(t, 7, kBanco) + Z(ContaDe(t).DigitoConta, 1) +
           NossoNumero(t, 7, kBanco) + Z(Digito(t), 1) + Carteira(t, 2) + "000";
}

void TqvBanco004::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    agenciaCodigoCedente = ParteAgencia(t, 4) + "-" + conta.DigitoAgencia + "/" + ParteCedente(t, 7) + "-" +
                           t.Cedente.DigitoCodigoCedente;
    nossoNumero = ParteNossoNumero(t, 7) + "-" + dv;
    carteira = Carteira(t, 2);
    especieDocumento = "DM";
    usoBanco = Trim(conta.UsoBanco);
}

// RecusarRetorno must not come back, as no value is returned after it.
bool TqvBanco004::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco004::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
