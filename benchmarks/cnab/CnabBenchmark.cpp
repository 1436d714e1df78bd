// Writing a CNAB 400 remittance of 100,000 titles and reading a CNAB 400 return of 100,000
// titles, each through the collection-file driver, file on disk included. Beside each, the
// limit measured in the same run: a copy of the same bytes on disk (the file read whole, then
// written by the same file writer, synced and renamed). The counter x_copia is the operation's
// time over the copy's (target: at most 250 ms an operation).
//
// Run by hand:  taskset -c 4 build/benchmarks/cnab/bench_cnab

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "bankslip/qvCobCodePage.h"
#include "bankslip/qvCobranca.h"
#include "bankslip/qvCobrancaBancos.h"
#include "benchmarks/TempoDeCpu.h"
#include "core/DateTime.h"
#include "core/GravaArquivo.h"

namespace korva::bankslip {
namespace {

constexpr int kTitulos = 100'000;

std::string Pasta() {
    std::string modelo = (std::filesystem::temp_directory_path() / "korva-bench-cnab-XXXXXX").string();
    if (!mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp");
    return modelo;
}

using TRelogio = std::chrono::steady_clock;

double Segundos(TRelogio::duration d) { return std::chrono::duration<double>(d).count(); }

// Wall and CPU seconds of a run of operations.
struct TTempo {
    double Parede = 0, Cpu = 0;
};

// Adds the time of `operacao` to `tempo`.
template <class F>
void Medir(TTempo& tempo, F&& operacao) {
    const auto inicio = TRelogio::now();
    const double cpu = bench::SegundosDeCpu();
    operacao();
    tempo.Parede += Segundos(TRelogio::now() - inicio);
    tempo.Cpu += bench::SegundosDeCpu() - cpu;
}

// The limit of an operation on the file `origem`: its bytes read and written again as another
// file by the file writer. The best of five copies, in wall and in CPU time.
TTempo CopiaEmDisco(const std::string& origem) {
    const std::string destino = origem + ".copia";
    TTempo melhor{1e9, 1e9};
    for (int k = 0; k < 5; ++k) {
        TTempo t;
        Medir(t, [&] {
            std::string bytes(std::filesystem::file_size(origem), '\0');
            std::ifstream(origem, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            GravaArquivo(destino, bytes, TAcessoArquivo::Comum);
        });
        melhor.Parede = std::min(melhor.Parede, t.Parede);
        melhor.Cpu = std::min(melhor.Cpu, t.Cpu);
    }
    std::filesystem::remove(destino);
    return melhor;
}

// The operation's mean time beside the copy's: x_copia over wall times, x_copia_cpu over CPU
// times (on a busy machine the wall time of both waits for the processor too).
void Razao(benchmark::State& state, const TTempo& total, const TTempo& copia) {
    const double n = static_cast<double>(state.iterations());
    state.counters["ms"] = total.Parede / n * 1e3;
    state.counters["cpu_ms"] = total.Cpu / n * 1e3;
    state.counters["copia_ms"] = copia.Parede * 1e3;
    state.counters["copia_cpu_ms"] = copia.Cpu * 1e3;
    state.counters["x_copia"] = total.Parede / n / copia.Parede;
    state.counters["x_copia_cpu"] = total.Cpu / n / copia.Cpu;
}

void Titulo(TqvTitulo& t, int i) {
    TqvContaBancaria& conta = t.Cedente.ContaBancaria;
    conta.Banco.SetCodigo("341");
    conta.CodigoAgencia = "1234";
    conta.NumeroConta = "12345";
    conta.DigitoConta = "6";
    t.Cedente.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = "12.345.678/0001-95";
    t.Cedente.Nome = "Empresa Exemplo Ltda";
    t.SeuNumero = "DOC-" + std::to_string(i);
    t.NossoNumero = std::to_string(10'000'000 + i);
    t.Carteira = "109";
    t.NumeroDocumento = "NF-" + std::to_string(i);
    t.DataVencimento = EncodeDate(2026, 4, 30) + (i % 60);
    t.ValorDocumento = Currency::FromCents(10'000 + i);
    t.EspecieDocumento = TEspecieDocumento::edDuplicataMercantil;
    t.DataDocumento = EncodeDate(2026, 3, 15);
    t.ValorMoraJuros = Currency::FromCents(41);
    t.Sacado.NumeroCPFCGC = "123.456.789-09";
    t.Sacado.Nome = "José da Silva Ção " + std::to_string(i);
    t.Sacado.Endereco.Rua = "Rua das Flores";
    t.Sacado.Endereco.Numero = std::to_string(i % 1000);
    t.Sacado.Endereco.Bairro = "Centro";
    t.Sacado.Endereco.CEP = "01310100";
    t.Sacado.Endereco.Cidade = "São Paulo";
    t.Sacado.Endereco.Estado = "SP";
}

void EscreverRemessa(benchmark::State& state) {
    RegisterBankRuleClasses();
    const std::string pasta = Pasta();
    TqvCobranca cobranca;
    cobranca.NomeArquivo = pasta + "/remessa.rem";
    cobranca.DataArquivo = EncodeDate(2026, 3, 15);
    for (int i = 0; i < kTitulos; ++i) {
        TqvTitulo t;
        Titulo(t, i);
        cobranca.Titulos.Add(t);
    }
    TTempo total;
    for (auto _ : state) Medir(total, [&] { benchmark::DoNotOptimize(cobranca.GerarRemessa()); });
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(cobranca.NomeArquivo));
    Razao(state, total, CopiaEmDisco(cobranca.NomeArquivo));
    std::filesystem::remove_all(pasta);
}

void LerRetorno(benchmark::State& state) {
    RegisterBankRuleClasses();
    const std::string pasta = Pasta();
    // A return of the bank: header, 100,000 details and the trailer.
    const auto registro = [](std::initializer_list<std::pair<int, std::string>> campos) {
        std::string r(400, ' ');
        for (const auto& [coluna, texto] : campos) {
            size_t caracteres = 0;  // the text's characters, each one column of the record
            for (char c : texto) caracteres += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            r.replace(static_cast<size_t>(coluna) - 1, caracteres, texto);
        }
        return r;
    };
    TStringList linhas;
    linhas.push_back(registro({{1, "02RETORNO01COBRANCA"}, {47, "EMPRESA EXEMPLO LTDA"}, {77, "341"},
                               {95, "150326"}, {109, "00042"}, {395, "000001"}}));
    for (int i = 0; i < kTitulos; ++i) {
        const std::string n = std::to_string(10'000'000 + i);
        std::string seq = std::to_string(i + 2);
        seq.insert(0, 6 - seq.size(), '0');
        linhas.push_back(registro({{1, "1"}, {2, "02"}, {4, "12345678000195"}, {18, "1234"}, {24, "12345"},
                                   {29, "6"}, {38, "DOC-" + n}, {63, n}, {83, "109"}, {109, "06"},
                                   {153, "0000000123456"}, {174, "01"}, {176, "0000000000250"},
                                   {215, "0000000000010"}, {228, "0000000000000"}, {241, "0000000000100"},
                                   {267, "0000000000033"}, {280, "0000000000000"}, {296, "160326"},
                                   {395, seq}, {325, "JOSÉ DA SILVA"}}));
    }
    linhas.push_back(registro({{1, "9"}, {395, "100002"}}));
    TqvCobranca cobranca;
    cobranca.NomeArquivo = pasta + "/retorno.ret";
    SalvarArquivoTexto(cobranca.NomeArquivo, linhas);
    TTempo total;
    for (auto _ : state) {
        Medir(total, [&] { benchmark::DoNotOptimize(cobranca.LerRetorno()); });
        if (cobranca.Titulos.Count() != kTitulos) state.SkipWithError("títulos lidos a menos");
    }
    Razao(state, total, CopiaEmDisco(cobranca.NomeArquivo));
    std::filesystem::remove_all(pasta);
}

BENCHMARK(EscreverRemessa)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(LerRetorno)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
}  // namespace korva::bankslip
