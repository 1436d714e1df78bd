/*
 * Provides the slip rules of bank 409. The nosso número carries two chained Modulo11 digits: the
 * first covers the number, the second covers a leading "1", the number and the first digit. Bar
 * code and slip both show the pair, and the files are refused.
 */
#include "qvCob409.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "409";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco409>();

}  // namespace

const TClass TqvBanco409::Class{"TqvBanco409", &TPersistent::Class, &CreateInstance<TqvBanco409>, kMetodos};

std::string TqvBanco409::GetNomeBanco() const { return "UNIBANCO"; }

std::string TqvBanco409::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    return Modulo11(ParteNossoNumero(t, 10), 9);
}

std::string TqvBanco409::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    const TCampo nn = NossoNumero(t, 10, kBanco);
    const TCampo d(Modulo11(nn, 9));
    // Built as 2 + 6 + 4 + 1 + 10 + 1 + 1 = 25 characters. A due date of 5 March 2024 enters as
    // 240305. The "1" belongs to the input of the last digit and is not written into the field.
    return "04" + TCampo(FormatDateTime("yymmdd", t.DataVencimento, TFormatSettings{})) + Agencia(t, 4, kBanco) +
           Z(ContaDe(t).DigitoAgencia, 1) + nn + d + Modulo11("1" + nn + d, 9);
}

void TqvBanco409::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& carteira, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    const std::string dv = t.CalcularDigitoNossoNumero();
    agenciaCodigoCedente = ZBranco(conta.CodigoAgencia, 4) + "-" + Z(conta.DigitoAgencia, 1) + "/" + ParteCedente(t, 6) +
                           "-" + Z(t.Cedente.DigitoCodigoCedente, 1);
    // The first digit is joined on before the second is computed, because the second covers it.
    const std::string nn = ParteNossoNumero(t, 10) + dv;
    // Here the leading "1" is printed as well, set off by a slash.
    nossoNumero = "1/" + nn + "/" + Modulo11("1" + nn, 9);
    carteira = PreencherCampo(t.Carteira, 3, true, ' ');
    especieDocumento = "DM";
    usoBanco = Trim(conta.UsoBanco);
}

bool TqvBanco409::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco409::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

}  // namespace korva::bankslip
