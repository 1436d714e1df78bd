/*
 * Serves bank 399, whose rules split on CobrancaRegistrada: registered and unregistered titles get
 * different check digits and differently built free fields. FormatarBoleto fills the texts for
 * registered titles and leaves most of them to the caller otherwise. DataJuliano is published as
 * an extra operation, while return and remittance files are refused.
 */
#include "qvCob399.h"

#include "qvCobRegras_p.h"

namespace korva::bankslip {

using namespace regras;

namespace {

constexpr std::string_view kBanco = "399";

constexpr auto kMetodos = MetodosDoBanco<TqvBanco399>(std::array{
    Publish<&TqvBanco399::DataJuliano>("DataJuliano"),
});

}  // namespace

const TClass TqvBanco399::Class{"TqvBanco399", &TPersistent::Class, &CreateInstance<TqvBanco399>, kMetodos};

std::string TqvBanco399::GetNomeBanco() const { return "HSBC"; }

std::string TqvBanco399::CalcularDigitoNossoNumero(const TqvTitulo& t) const {
    // The second argument differs too: 7 for registered titles and 9 for the others.
    if (t.CobrancaRegistrada != 0) return Modulo11(ParteNossoNumero(t, 10), 7);
    return Modulo11(t.NossoNumero, 9);  // unregistered: the nosso número as stored
}

std::string TqvBanco399::GetCampoLivreCodigoBarra(const TqvTitulo& t) const {
    if (t.CobrancaRegistrada != 0) {
        const TCampo nn = NossoNumero(t, 10, kBanco);
        const TqvContaBancaria& c = ContaDe(t);
        // Both forms give seven characters, 6 + 1 or 5 + 2, so the field keeps its length: 10 + 1
        // + 4 + 7 + 3 = 25.
        const TCampo conta = c.BancoCorrespondente == "637" && Caracteres(c.DigitoConta) == 1
                                 ? Conta(t, 6, kBanco) + TCampo(c.DigitoConta)
                                 : Conta(t, 5, kBanco) + Z(c.DigitoConta, 2);
        return nn + TCampo(Modulo11(nn, 7)) + Agencia(t, 4, kBanco) + conta + "001";
    }
    // Unregistered: the nosso número without its last three characters, and the Julian date.
    const std::string_view nn = t.NossoNumero;
    const size_t n = Caracteres(nn);
    // The test keeps the unsigned subtraction from wrapping: 12 characters leave the first 9,
    // while 3 or fewer leave an empty text.
    const std::string semFinal = PrimeirosCaracteres(nn, n > 3 ? n - 3 : 0);
    // 7 + 13 + 4 + 1 = 25 characters. The date is read from the title, so it has to be set before
    // the bar code is made.
    return Cedente(t, 7, kBanco) + CampoVerificado(semFinal, 13, "NossoNumero", kBanco) + Z(t.DataJuliana, 4) + "2";
}

void TqvBanco399::FormatarBoleto(const TqvTitulo& t, std::string& agenciaCodigoCedente, std::string& nossoNumero,
                                 std::string& /*carteira: kept*/, std::string& especieDocumento, std::string& usoBanco) const {
    const TqvContaBancaria& conta = ContaDe(t);
    especieDocumento.clear();
    // Unregistered collection: the slip form prints its own texts.
    if (t.CobrancaRegistrada != 1) return;
    if (conta.BancoCorrespondente == "637" && Caracteres(conta.DigitoConta) == 1)
        agenciaCodigoCedente = ParteAgencia(t, 4) + "/" + ParteConta(t, 6) + "-" + conta.DigitoConta;
    else
        agenciaCodigoCedente = ParteAgencia(t, 4) + "/" + ParteConta(t, 5) + "-" + Z(conta.DigitoConta, 2);
    nossoNumero = ParteNossoNumero(t, 10) + "-" + t.CalcularDigitoNossoNumero();
    usoBanco = Trim(conta.UsoBanco);
}

bool TqvBanco399::LerRetorno(TqvCobranca&, const TStringList&) const { RecusarRetorno(kBanco, GetNomeBanco()); }

bool TqvBanco399::GerarRemessa(TqvCobranca&, TStringList&) const { RecusarRemessa(kBanco, GetNomeBanco()); }

int TqvBanco399::DataJuliano(TDateTime dt) const {
    // The date split must not fail the caller: a value outside the calendar gives 0.
    try {
        const TDateParts p = DecodeDateTime(dt);
        // The added 1 makes 1 January day 1 and not day 0.
        const auto diaDoAno = static_cast<int>(DateSerial(dt) - DateSerial(EncodeDate(p.Year, 1, 1))) + 1;
        // The last digit of the year goes behind the day: 15 March 2024 is day 75 and gives 754,
        // 31 December 2023 gives 3653.
        return diaDoAno * 10 + p.Year % 10;
    } catch (const Exception&) {
        return 0;
    }
}

}  // namespace korva::bankslip
