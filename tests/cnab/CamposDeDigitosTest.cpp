// Fields of digits in the remittances: CPF, CNPJ and CEP lose their punctuation before they
// are fitted to the field, and a value with more digits than the field holds is refused.

#include <filesystem>

#include "CnabTeste.h"

namespace korva::bankslip::teste {
namespace {

enum class TCampo { Cep, CpfPagador, CnpjBeneficiario };

struct TCasoDigitos {
    const char* Caso;
    TCampo Campo;
    const char* Valor;
    // What the field holds in the CNAB 400 of bank 341 and in the CNAB 240 of bank 104, or the
    // whole message when the value is refused.
    const char* Cnab400;
    const char* Cnab240;
};

constexpr const char* kTitulo = "título 1 (Nosso número: 1234 / Seu número: SEU-0001)";

std::string Recusa(const std::string& campo, const std::string& contexto, const std::string& valor, const char* oque,
                   int n) {
    return "Remessa: o campo " + campo + " do " + contexto + " (\"" + valor + "\") tem " + oque +
           "; o campo comporta " + std::to_string(n);
}

const TCasoDigitos kCasos[] = {
    // Stripped first, then fitted: the eight digits of the postcode, not "01310-93" stripped.
    {"CepComHifen", TCampo::Cep, "01310-935", "01310935", "01310935"},
    {"CepSemHifen", TCampo::Cep, "01310935", "01310935", "01310935"},
    {"CepComPontoEBrancos", TCampo::Cep, " 01.310-935 ", "01310935", "01310935"},
    {"CepCurtoCompletaADireita", TCampo::Cep, "12345", "12345000", "12345000"},
    {"CepComNoveDigitos", TCampo::Cep, "01310-9350", "!", "!"},
    {"CepComZeroAMaisNaFrente", TCampo::Cep, "001310-935", "!", "!"},  // on the right every digit counts
    {"CpfComPontuacao", TCampo::CpfPagador, "123.456.789-09", "00012345678909", "000012345678909"},
    {"CpfSemPontuacao", TCampo::CpfPagador, "12345678909", "00012345678909", "000012345678909"},
    {"CnpjComPontuacao", TCampo::CnpjBeneficiario, "12.345.678/0001-95", "12345678000195", "12345678000195"},
    {"CnpjSemPontuacao", TCampo::CnpjBeneficiario, "12345678000195", "12345678000195", "12345678000195"},
    // Zeros on the left are no digits of the number: they may be dropped.
    {"CnpjComZerosAMaisNaFrente", TCampo::CnpjBeneficiario, "0012.345.678/0001-95", "12345678000195",
     "12345678000195"},
    // 15 digits: more than the CNAB 400 field holds; the payer's field of the CNAB 240 holds 15,
    // the beneficiary's of its file header 14.
    {"CpfComQuinzeDigitos", TCampo::CpfPagador, "112.345.678/0001-95", "!", "112345678000195"},
    {"CnpjComQuinzeDigitos", TCampo::CnpjBeneficiario, "112.345.678/0001-95", "!", "!"},
};

std::string MensagemEsperada(const TCasoDigitos& c, bool cnab240) {
    const std::string valor = c.Valor;
    switch (c.Campo) {
        case TCampo::Cep: {
            std::string digitos;
            for (char ch : valor)
                if (ch >= '0' && ch <= '9') digitos += ch;
            return Recusa("Sacado.Endereco.CEP", kTitulo, valor, (std::to_string(digitos.size()) + " dígitos").c_str(),
                          8);
        }
        case TCampo::CpfPagador:
            return Recusa("Sacado.NumeroCPFCGC", kTitulo, valor, "15 dígitos significativos", 14);
        case TCampo::CnpjBeneficiario:
            return cnab240 ? Recusa("Cedente.NumeroCPFCGC", "cabeçalho do arquivo", valor, "15 dígitos significativos", 14)
                           : Recusa("Cedente.NumeroCPFCGC", kTitulo, valor, "15 dígitos significativos", 14);
    }
    return {};
}

class CamposDeDigitos : public Cnab, public ::testing::WithParamInterface<TCasoDigitos> {
protected:
    void Usar(TqvTitulo& t) const {
        const TCasoDigitos& c = GetParam();
        switch (c.Campo) {
            case TCampo::Cep: t.Sacado.Endereco.CEP = c.Valor; break;
            case TCampo::CpfPagador: t.Sacado.NumeroCPFCGC = c.Valor; break;
            case TCampo::CnpjBeneficiario: t.Cedente.NumeroCPFCGC = c.Valor; break;
        }
    }
    /// The field as the record that holds it writes it.
    static std::string Campo(const std::vector<std::string>& linhas, bool cnab240, TCampo campo) {
        switch (campo) {
            case TCampo::Cep: return cnab240 ? linhas[3].substr(128, 8) : linhas[1].substr(326, 8);
            case TCampo::CpfPagador: return cnab240 ? linhas[3].substr(18, 15) : linhas[1].substr(220, 14);
            case TCampo::CnpjBeneficiario: return cnab240 ? linhas[0].substr(18, 14) : linhas[1].substr(3, 14);
        }
        return {};
    }
    void Verificar(bool cnab240, const char* esperado) {
        const TCasoDigitos& c = GetParam();
        auto t = TituloCompleto(cnab240 ? "104" : "341");
        Usar(*t);
        cobranca_.LayoutArquivo = cnab240 ? TLayoutArquivo::laCNAB240 : TLayoutArquivo::laCNAB400;
        cobranca_.Titulos.Add(*t);
        if (std::string(esperado) == "!") {
            EXPECT_EQ(Erro([&] { cobranca_.GerarRemessa(); }), MensagemEsperada(c, cnab240));
            EXPECT_FALSE(std::filesystem::exists(cobranca_.NomeArquivo));
        } else {
            EXPECT_EQ(Campo(Remessa(), cnab240, c.Campo), esperado);
        }
    }
};

TEST_P(CamposDeDigitos, Cnab400Do341) { Verificar(false, GetParam().Cnab400); }

TEST_P(CamposDeDigitos, Cnab240Do104) { Verificar(true, GetParam().Cnab240); }

INSTANTIATE_TEST_SUITE_P(Remessas, CamposDeDigitos, ::testing::ValuesIn(kCasos),
                         [](const auto& caso) { return std::string(caso.param.Caso); });

TEST_F(Cnab, DigitoDaContaComDoisCaracteresNoCnab240EhRecusado) {
    auto t = TituloCompleto("104");
    t->Cedente.ContaBancaria.DigitoConta = "12";
    cobranca_.LayoutArquivo = TLayoutArquivo::laCNAB240;
    cobranca_.Titulos.Add(*t);
    EXPECT_EQ(Erro([&] { cobranca_.GerarRemessa(); }),
              "Remessa: o campo DigitoConta do cabeçalho do arquivo (\"12\") tem 2 caracteres; o campo comporta 1");
    EXPECT_FALSE(std::filesystem::exists(cobranca_.NomeArquivo));
}

}  // namespace
}  // namespace korva::bankslip::teste
