// PDF files of slips: form loaded from its resource, filled, laid out and written, one file per
// slip, for titles of several banks. Reports slips per second.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bankslip/qvCobranca.h"
#include "bankslip/qvCobrancaBancos.h"
#include "bankslip/slip/qvBoletoSaida.h"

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

void BM_PdfDe1000Boletos(benchmark::State& state) {
    RegisterBankRuleClasses();
    const auto pasta = std::filesystem::temp_directory_path() / ("korva_bench_boleto_" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    ::setenv("XDG_RUNTIME_DIR", pasta.c_str(), 1);
    std::vector<std::unique_ptr<TqvTitulo>> titulos;
    for (int i = 0; i < 1000; ++i) titulos.push_back(Titulo(i));
    TStringList mensagens;
    for (auto _ : state) {
        // Distinct document numbers give distinct files.
        for (auto& t : titulos) benchmark::DoNotOptimize(GerarPDF(*t, "", "A", mensagens));
    }
    state.counters["slips_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1000, benchmark::Counter::kIsRate);
    std::filesystem::remove_all(pasta);
}
BENCHMARK(BM_PdfDe1000Boletos)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
