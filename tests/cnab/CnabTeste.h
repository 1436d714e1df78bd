#pragma once
// Helpers of the collection-file tests: records laid out by column, files read back as bytes,
// and the titles the layouts are tested with (the scratch folder is the bank-slip tests' own).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "bankslip/qvCobranca.h"
#include "bankslip/qvCobrancaBancos.h"
#include "core/DateTime.h"
#include "tests/bankslip/ApoioTeste.h"

namespace korva::bankslip::teste {

/// A record of `tamanho` blanks with each text placed from its (1-based) column.
inline std::string Colunas(size_t tamanho, std::initializer_list<std::pair<int, std::string>> campos) {
    std::string r(tamanho, ' ');
    for (const auto& [coluna, texto] : campos) {
        EXPECT_LE(static_cast<size_t>(coluna) - 1 + texto.size(), tamanho) << "coluna " << coluna;
        r.replace(static_cast<size_t>(coluna) - 1, texto.size(), texto);
    }
    return r;
}

inline std::string LerBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string bytes(static_cast<size_t>(std::filesystem::file_size(p)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

inline void GravarBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

/// The lines of a file whose every line ends with CR LF (a line without its CR LF fails).
inline std::vector<std::string> LinhasCrLf(const std::string& bytes) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (inicio < bytes.size()) {
        const size_t fim = bytes.find("\r\n", inicio);
        if (fim == std::string::npos) {
            ADD_FAILURE() << "última linha sem CR LF";
            break;
        }
        linhas.push_back(bytes.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    return linhas;
}

inline std::filesystem::path Fixture(const std::string& nome) {
    // CTest names the checkout; a run by hand finds the fixtures beside this file.
    const char* raiz = std::getenv("KORVA_SOURCE_DIR");
    if (raiz) return std::filesystem::path(raiz) / "tests" / "cnab" / "fixtures" / nome;
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / nome;
}

/// A title of `banco` with every field a remittance writes.
inline std::unique_ptr<TqvTitulo> TituloCompleto(const char* banco) {
    auto p = std::make_unique<TqvTitulo>();
    TqvTitulo& t = *p;
    TqvContaBancaria& conta = t.Cedente.ContaBancaria;
    conta.Banco.SetCodigo(banco);
    conta.CodigoAgencia = "1234";
    conta.DigitoAgencia = "5";
    conta.NumeroConta = "12345";
    conta.DigitoConta = "6";
    t.Cedente.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = "12.345.678/0001-95";
    t.Cedente.Nome = "Empresa Exemplo Ltda";
    t.Cedente.CodigoCedente = "123456";
    t.SeuNumero = "SEU-0001";
    t.NossoNumero = "1234";
    t.Carteira = "109";
    t.NumeroDocumento = "NF-1";
    t.DataVencimento = EncodeDate(2026, 4, 30);
    t.ValorDocumento = Currency::FromCents(123456);
    t.EspecieDocumento = TEspecieDocumento::edDuplicataMercantil;
    t.AceiteDocumento = TAceiteDocumento::adSim;
    t.DataDocumento = EncodeDate(2026, 3, 15);
    t.ValorMoraJuros = Currency::FromCents(41);
    t.DataDesconto = EncodeDate(2026, 4, 20);
    t.ValorDesconto = Currency::FromCents(1000);
    t.Sacado.TipoInscricao = TTipoInscricao::tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = "123.456.789-09";
    t.Sacado.Nome = "José da Silva";
    t.Sacado.Endereco.Rua = "Rua das Flores";
    t.Sacado.Endereco.Numero = "100";
    t.Sacado.Endereco.Complemento = "Apto 2";
    t.Sacado.Endereco.Bairro = "Centro";
    t.Sacado.Endereco.CEP = "01310-100";
    t.Sacado.Endereco.Cidade = "São Paulo";
    t.Sacado.Endereco.Estado = "SP";
    return p;
}

/// Registers the bank classes, fixes today at 2026-03-15 and gives each test its own folder.
class Cnab : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterBankRuleClasses(); }
    Cnab() : relogio_(EncodeDate(2026, 3, 15)), escopo_(relogio_) {
        cobranca_.NomeArquivo = (pasta_ / "arquivo.txt").string();
        cobranca_.DataArquivo = EncodeDate(2026, 3, 15) + 0.4375;  // 10:30:00
        cobranca_.NumeroArquivo = 42;
    }

    /// Writes the remittance and returns its lines (checking CR LF on each).
    std::vector<std::string> Remessa() {
        EXPECT_TRUE(cobranca_.GerarRemessa());
        return LinhasCrLf(LerBytes(cobranca_.NomeArquivo));
    }

    /// The message of what `f` raises ("" when it raises nothing).
    template <class F>
    static std::string Erro(F&& f) {
        try {
            f();
        } catch (const Exception& e) {
            return e.Message();
        }
        return "";
    }

    TFixedClock relogio_;
    TRelogioTemporario escopo_;
    PastaTemporaria pasta_;
    TqvCobranca cobranca_;
};

}  // namespace korva::bankslip::teste
