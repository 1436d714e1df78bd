// What the component writes for a fixed set of titles, against the files it wrote for the same
// set before: the bar code, typeable line, nosso-número digit and slip texts of 512 titles of
// every bank (or the message a title is refused with), the remittance files of banks 341, 653
// and 104 (CNAB 400 and CNAB 240), and the titles read back from the return fixtures. Any change
// of a byte fails and names the first line that differs.
//
// After a change that is meant to change the output, the fixtures are written again with
//   KORVA_GRAVAR_SAIDA_FIXA=1 build/tests/cnab/test_cnab --gtest_filter='SaidaFixa*'
// and the difference is reviewed in the commit.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "CnabTeste.h"
#include "Localidade.h"
#include "bankslip/qvCobCodePage.h"
#include "tests/bankslip/ModelosDeTitulo.h"

namespace korva::bankslip::teste {
namespace {

bool Gravar() { return std::getenv("KORVA_GRAVAR_SAIDA_FIXA") != nullptr; }

// Compares `obtido` with the fixture `nome` (or writes it when asked to).
void CompararComFixture(const std::string& nome, const std::string& obtido) {
    const std::filesystem::path p = Fixture("saida_fixa") / nome;
    if (Gravar()) {
        std::filesystem::create_directories(p.parent_path());
        GravarBytes(p, obtido);
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(p)) << p;
    const std::string esperado = LerBytes(p);
    if (esperado == obtido) return;
    size_t i = 0;
    while (i < esperado.size() && i < obtido.size() && esperado[i] == obtido[i]) ++i;
    const size_t linha = static_cast<size_t>(std::count(esperado.begin(), esperado.begin() + static_cast<long>(i), '\n')) + 1;
    const size_t inicio = esperado.rfind('\n', i == 0 ? 0 : i - 1);
    const size_t de = inicio == std::string::npos ? 0 : inicio + 1;
    ADD_FAILURE() << nome << ": difere a partir da linha " << linha << " (byte " << i + 1 << ")\n  esperado: "
                  << esperado.substr(de, esperado.find('\n', de) - de) << "\n  obtido:   "
                  << obtido.substr(de, obtido.find('\n', de) - de);
}

// The benchmark's titles of every bank, with more of their fields varied.
std::unique_ptr<TqvTitulo> TituloVariado(int i) {
    auto t = TituloDoModelo(i);
    TqvContaBancaria& c = t->Cedente.ContaBancaria;
    c.CodigoAgencia = std::to_string(1000 + (i * 37) % 9000).substr(1);
    c.DigitoAgencia = std::to_string(i % 10);
    c.NumeroConta = std::to_string(10000 + (i * 7919) % 90000);
    c.DigitoConta = std::to_string((i / 3) % 10);
    c.ImprimirDigitoBoleto = i % 2;
    c.NossoNumeroRegraPadrao = (i / 2) % 2;
    c.UsoBanco = i % 5 == 0 ? " uso " : "";
    t->Cedente.DigitoCodigoCedente = std::to_string((i / 7) % 10);
    t->Cedente.Cedente7posicoes = i % 3 == 0;
    // Six or seven digits; every ninth title a nosso número with blanks and leading zeros.
    t->NossoNumero = std::to_string(100000 + i * 104729 % 9'000'000);
    if (i % 9 == 4) t->NossoNumero = " 000" + t->NossoNumero.substr(2) + " ";
    t->Parcela = std::to_string(1 + i % 12);
    t->EspecieDocumento = static_cast<TEspecieDocumento>(i % 31);
    t->DataVencimento = EncodeDate(2026, 4, 1) + (i * 13) % 4000;
    t->ValorDocumento = Currency::FromCents(1 + (i * 7919LL * 7919LL) % 10'000'000'000);
    return t;
}

template <class F>
std::string OuErro(F&& f) {
    try {
        return f();
    } catch (const Exception& e) {
        return "erro: " + e.Message();
    }
}

class SaidaFixa : public Cnab {};

TEST_F(SaidaFixa, CodigoDeBarrasLinhaDigitoETextosDoBoleto) {
    std::ostringstream out;
    for (int i = 0; i < 512; ++i) {
        const auto t = TituloVariado(i);
        out << i << ' ' << t->Cedente.ContaBancaria.Banco.Codigo() << '\n';
        out << "  código: " << OuErro([&] {
            const TqvCobCodBar cb = t->CodigoBarra();
            return cb.Codigo + " | " + cb.LinhaDigitavel() + " | " + t->ChaveASBACE;
        }) << '\n';
        out << "  dígito: " << OuErro([&] { return t->DigitoNossoNumero(); }) << '\n';
        out << "  boleto: " << OuErro([&] {
            std::string agencia = "a", nosso = "n", carteira = "c", especie = "e", uso = "u";
            ChamarFormatarBoleto(*t, agencia, nosso, carteira, especie, uso);
            return agencia + " | " + nosso + " | " + carteira + " | " + especie + " | " + uso;
        }) << '\n';
    }
    CompararComFixture("codigos.txt", out.str());
}

// A title of `banco` for the remittances, varied by `i`: names with accents and of every
// length, both kinds of inscription, several occurrences, dates and amounts.
std::unique_ptr<TqvTitulo> TituloDeRemessa(const char* banco, int i) {
    static const char* const kNomes[] = {"José da Silva", "MARIA APARECIDA DOS SANTOS OLIVEIRA DE SOUZA",
                                         "Ação & Companhia Ltda.", "  Ünïcödé Çãõ ñ  ", "a",
                                         "Comércio de Peças Automotivas São João Batista"};
    static const TTipoOcorrencia kOcorrencias[] = {TTipoOcorrencia::toRemessaRegistrar, TTipoOcorrencia::toRemessaBaixar,
                                                   TTipoOcorrencia::toRemessaAlterarVencimento,
                                                   TTipoOcorrencia::toRemessaProtestar};
    auto t = TituloCompleto(banco);
    const std::string n = std::to_string(i);
    t->SeuNumero = "SEU-" + n + (i % 4 == 0 ? "-COM-UM-TEXTO-MUITO-LONGO-DEMAIS" : "");
    t->NossoNumero = std::to_string(1000 + i * 37);
    t->NumeroDocumento = "NF-" + n;
    t->TipoOcorrencia = kOcorrencias[static_cast<size_t>(i) % 4];
    t->EspecieDocumento = static_cast<TEspecieDocumento>(i % 31);
    t->AceiteDocumento = i % 2 ? TAceiteDocumento::adSim : TAceiteDocumento::adNao;
    t->DataVencimento = EncodeDate(2026, 4, 30) + i % 90;
    t->DataDocumento = EncodeDate(2026, 3, 15) - i % 10;
    t->DataDesconto = i % 3 ? EncodeDate(2026, 4, 20) : TDateTime();
    t->DataMoraJuros = EncodeDate(2026, 5, 1) + i % 5;
    t->DataProtesto = i % 2 ? t->DataVencimento + 20 : TDateTime();
    t->ValorDocumento = Currency::FromCents(100 + i * 123457LL % 1'000'000'000);
    t->ValorMoraJuros = Currency::FromCents(i % 7 * 13);
    t->ValorDesconto = Currency::FromCents(i % 5 * 100);
    t->ValorAbatimento = Currency::FromCents(i % 3 * 50);
    t->ValorIOF = Currency::FromCents(i % 2);
    t->Sacado.TipoInscricao = i % 2 ? TTipoInscricao::tiPessoaJuridica : TTipoInscricao::tiPessoaFisica;
    t->Sacado.NumeroCPFCGC = i % 2 ? "12.345.678/0001-95" : "123.456.789-09";
    t->Sacado.Nome = kNomes[static_cast<size_t>(i) % std::size(kNomes)];
    t->Sacado.Endereco.Rua = i % 3 ? "Avenida Presidente Juscelino Kubitschek de Oliveira" : "Rua Á";
    t->Sacado.Endereco.Numero = std::to_string(i % 1000);
    t->Sacado.Endereco.Complemento = i % 4 ? "" : "Sala 1203, Bloco B";
    t->Sacado.Endereco.Bairro = i % 2 ? "Jardim Paulistano da Serra" : "Sé";
    t->Sacado.Endereco.CEP = i % 2 ? "01310-100" : "1310100";
    t->Sacado.Endereco.Cidade = i % 2 ? "São José dos Campos" : "Itu";
    t->Sacado.Endereco.Estado = i % 2 ? "SP" : "mg";
    return t;
}

// Written under the C locale and under a Brazilian desktop's, byte for byte the same.
TEST_F(SaidaFixa, ArquivosRemessa) {
    struct TCaso {
        const char* Banco;
        TLayoutArquivo Layout;
        const char* Arquivo;
    };
    static const TCaso kCasos[] = {TCaso{"341", TLayoutArquivo::laCNAB400, "remessa_341.rem"},
                                   TCaso{"653", TLayoutArquivo::laCNAB400, "remessa_653.rem"},
                                   TCaso{"104", TLayoutArquivo::laCNAB400, "remessa_104_400.rem"},
                                   TCaso{"104", TLayoutArquivo::laCNAB240, "remessa_104_240.rem"}};
    const auto remessas = [&] {
        std::vector<std::string> arquivos;
        for (const TCaso& caso : kCasos) {
            TqvCobranca cobranca;
            cobranca.NomeArquivo = (pasta_ / caso.Arquivo).string();
            cobranca.DataArquivo = EncodeDate(2026, 3, 15) + 0.4375;
            cobranca.NumeroArquivo = 42;
            cobranca.LayoutArquivo = caso.Layout;
            for (int i = 0; i < 60; ++i) {
                auto t = TituloDeRemessa(caso.Banco, i);
                // The CNAB 400 of bank 104 only registers titles.
                if (std::string_view(caso.Banco) == "104" && caso.Layout == TLayoutArquivo::laCNAB400)
                    t->TipoOcorrencia = TTipoOcorrencia::toRemessaRegistrar;
                cobranca.Titulos.Add(*t);
            }
            EXPECT_TRUE(cobranca.GerarRemessa()) << caso.Arquivo;
            arquivos.push_back(LerBytes(cobranca.NomeArquivo));
        }
        return arquivos;
    };
    const auto [c, brasil] = testlocale::NoCENoBrasil(remessas);
    ASSERT_EQ(c.size(), std::size(kCasos));
    ASSERT_EQ(brasil.size(), c.size());
    for (size_t i = 0; i < c.size(); ++i) {
        CompararComFixture(kCasos[i].Arquivo, c[i]);
        EXPECT_TRUE(brasil[i] == c[i]) << kCasos[i].Arquivo << ": written otherwise under " << testlocale::kBrasil;
    }
}

TEST_F(SaidaFixa, TitulosLidosDosRetornos) {
    for (const char* nome : {"retorno_341.ret", "retorno_104_400.ret", "retorno_104_240.ret"}) {
        cobranca_.NomeArquivo = Fixture(nome).string();
        ASSERT_TRUE(cobranca_.LerRetorno()) << nome;
        cobranca_.NomeArquivo = nome;  // the report names the file: not the checkout's folder
        std::string texto;
        for (const std::string& linha : cobranca_.Relatorio()) texto += linha + '\n';
        CompararComFixture(std::string(nome) + ".txt", texto);
    }
}

}  // namespace
}  // namespace korva::bankslip::teste
