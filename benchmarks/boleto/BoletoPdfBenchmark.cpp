// PDF files of slips: form loaded from its resource, filled, laid out and written, one file per
// slip, for titles of several banks. Reports slips per second; beside it, measured in the same
// run, the files of an empty page written by the same export (the writer, the sync and the
// rename that every file costs): x_vazio is a slip's time over an empty page's, meta_200 is
// slips_per_s over the target of 200 a second.
//
// Run by hand:  taskset -c 4 build/benchmarks/boleto/bench_boleto

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bankslip/qvCobranca.h"
#include "bankslip/qvCobrancaBancos.h"
#include "bankslip/slip/qvBoletoSaida.h"
#include "benchmarks/TempoDeCpu.h"

namespace {

using namespace korva;
using namespace korva::bankslip;

std::unique_ptr<TqvTitulo> Titulo(int i) {
    static const char* const bancos[] = {"237", "341", "001", "104", "021", "748"};
    auto t = std::make_unique<TqvTitulo>();
    TqvContaBancaria& conta = t->Cedente.ContaBancaria;
    conta.Banco.SetCodigo(bancos[i % 6]);
    conta.CodigoAgencia = "1234";
    conta.DigitoAgencia = "5";
    conta.NumeroConta = "12345";
    conta.DigitoConta = "6";
    t->Cedente.CodigoConvenio = "1234567";
    t->Cedente.CodigoCedente = "12345";
    t->Cedente.DigitoCodigoCedente = "7";
    t->Cedente.Nome = "Comércio de Peças Ltda";
    t->Sacado.Nome = "Cliente " + std::to_string(i);
    t->Sacado.NumeroCPFCGC = "12345678909";
    t->NossoNumero = std::to_string(1000 + i);
    t->NumeroDocumento = "NF" + std::to_string(i);
    t->Carteira = "09";
    t->DataVencimento = EncodeDate(2026, 4, 30);
    t->ValorDocumento = Currency::FromCents(123456 + i);
    t->Instrucoes = {"Não receber após 30 dias do vencimento"};
    return t;
}

using TRelogio = std::chrono::steady_clock;

double Segundos(TRelogio::duration d) { return std::chrono::duration<double>(d).count(); }

// Seconds of one PDF file of an empty page through the slips' export (the best of three
// passes of 100 files).
double PaginaVazia(const std::filesystem::path& pasta) {
    report::TQuickRep vazio("Vazio");
    double melhor = 1e9;
    for (int k = 0; k < 3; ++k) {
        const auto inicio = TRelogio::now();
        for (int i = 0; i < 100; ++i) ExportarRelatorioPDF(vazio, (pasta / ("vazio" + std::to_string(i) + ".pdf")).string(), "A");
        melhor = std::min(melhor, Segundos(TRelogio::now() - inicio) / 100);
    }
    return melhor;
}

void BM_PdfDe1000Boletos(benchmark::State& state) {
    RegisterBankRuleClasses();
    const auto pasta = std::filesystem::temp_directory_path() / ("korva_bench_boleto_" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    ::setenv("XDG_RUNTIME_DIR", pasta.c_str(), 1);
    std::vector<std::unique_ptr<TqvTitulo>> titulos;
    for (int i = 0; i < 1000; ++i) titulos.push_back(Titulo(i));
    TStringList mensagens;
    const double vazio = PaginaVazia(pasta);
    double segundos = 0, cpu = 0;
    for (auto _ : state) {
        const auto inicio = TRelogio::now();
        const double cpuInicio = bench::SegundosDeCpu();
        // Distinct document numbers give distinct files.
        for (auto& t : titulos) benchmark::DoNotOptimize(GerarPDF(*t, "", "A", mensagens));
        segundos += Segundos(TRelogio::now() - inicio);
        cpu += bench::SegundosDeCpu() - cpuInicio;
    }
    const double boletos = static_cast<double>(state.iterations()) * 1000;
    const double porBoleto = segundos / boletos;
    state.counters["slips_per_s"] = 1 / porBoleto;
    state.counters["slips_per_cpu_s"] = boletos / cpu;
    state.counters["vazio_per_s"] = 1 / vazio;
    state.counters["x_vazio"] = porBoleto / vazio;
    state.counters["meta_200"] = 1 / porBoleto / 200;
    std::filesystem::remove_all(pasta);
}
BENCHMARK(BM_PdfDe1000Boletos)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
