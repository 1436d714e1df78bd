// Bar code plus typeable line over one million titles of mixed banks (every bank rule class in
// turn, with varying nosso números, values and due dates), on one core. Each title's read goes
// the whole way: class lookup by name, fresh rule instance, method lookup by name, free field,
// general digit, then the typeable line with its three field digits.
//
// Run by hand:  build/benchmarks/bankslip/bench_bankslip
// The counter titles_per_second is the figure to read (target: one million per second).

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bankslip/qvCobranca.h"
#include "bankslip/qvCobrancaBancos.h"
#include "core/DateTime.h"

namespace korva::bankslip {
namespace {

constexpr int kTitulos = 1'000'000;

// One template per bank: fields that fit the bank's widths.
struct TModelo {
    const char* Banco;
    const char* Convenio;
    const char* Cedente;
    const char* Carteira;
    const char* Correspondente;
    int Registrada;
};

constexpr TModelo kModelos[] = {
    {"001", "1234567", "", "18", "", 1},   {"001", "123456", "87654321", "17", "", 1},
    {"004", "", "", "21", "", 1},          {"021", "", "", "", "", 1},
    {"033", "", "1234567", "101", "", 1},  {"094", "", "123456789012", "09", "", 1},
    {"104", "", "123456", "", "", 1},      {"212", "1234567", "", "110", "", 1},
    {"224", "7654321", "", "121", "", 1},  {"229", "", "7654321", "09", "707", 1},
    {"237", "", "", "09", "", 1},          {"237", "", "", "09", "422", 1},
    {"246", "1111111", "", "333", "", 1},  {"275", "", "", "", "", 1},
    {"329", "", "", "01", "", 1},          {"341", "", "", "109", "", 1},
    {"347", "", "7654321", "20", "", 1},   {"356", "", "", "", "", 1},
    {"399", "", "", "", "", 1},            {"399", "", "1234567", "", "", 0},
    {"409", "", "", "", "", 1},            {"422", "", "", "", "", 1},
    {"453", "", "", "", "", 1},            {"457", "", "", "12", "", 1},
    {"479", "", "123456789", "", "", 1},   {"604", "1234567", "", "100", "", 1},
    {"643", "1234567", "", "200", "", 1},  {"653", "", "", "", "", 1},
    {"707", "7070707", "", "101", "", 1},  {"745", "123456789", "", "112", "", 1},
    {"748", "", "12345", "1", "", 1},      {"756", "", "123456", "1", "", 1},
};

std::vector<std::unique_ptr<TqvTitulo>> Titulos(int quantos) {
    std::vector<std::unique_ptr<TqvTitulo>> out;
    out.reserve(static_cast<size_t>(quantos));
    const TDateTime vencimento = EncodeDate(2026, 4, 1);
    for (int i = 0; i < quantos; ++i) {
        const TModelo& m = kModelos[static_cast<size_t>(i) % std::size(kModelos)];
        auto t = std::make_unique<TqvTitulo>();
        TqvContaBancaria& c = t->Cedente.ContaBancaria;
        c.Banco.SetCodigo(m.Banco);
        c.CodigoAgencia = std::to_string(1000 + i % 9000).substr(1);  // three digits: fits every bank
        c.DigitoAgencia = "5";
        c.PostoAgencia = "07";
        c.NumeroConta = std::to_string(10000 + i % 90000);
        c.DigitoConta = "6";
        c.BancoCorrespondente = m.Correspondente;
        c.TipoContrato = "01";
        c.NumeroContrato = "1234567";
        c.DigitoContrato = "8";
        t->Cedente.CodigoConvenio = m.Convenio;
        t->Cedente.CodigoCedente = m.Cedente;
        t->Cedente.DigitoCodigoCedente = "7";
        t->Cedente.CodigoEmpresaBanco = "87654321";
        t->NossoNumero = std::to_string(100000 + i);  // six or seven digits
        t->Carteira = m.Carteira;
        t->CobrancaRegistrada = m.Registrada;
        t->DataJuliana = "0915";
        t->Parcela = "1";
        t->DataVencimento = vencimento + (i % 400);
        t->ValorDocumento = Currency::FromCents(100 + (i * 7919LL) % 10'000'000);
        out.push_back(std::move(t));
    }
    return out;
}

// state.range(0) distinct titles, read round-robin until one million reads per iteration: with
// one million the titles are all different (about 3.5 KB each, far beyond the caches); with
// 1024 they stay in the caches, which shows the cost of the computation alone.
void BM_CodigoBarraELinhaDigitavel(benchmark::State& state) {
    RegisterBankRuleClasses();
    TFixedClock relogio(EncodeDate(2026, 3, 15));
    TRelogioTemporario escopo(relogio);
    const auto titulos = Titulos(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int i = 0; i < kTitulos;) {
            for (const auto& t : titulos) {
                TqvCobCodBar cb = t->CodigoBarra();
                std::string linha = cb.LinhaDigitavel();
                benchmark::DoNotOptimize(cb.Codigo.data());
                benchmark::DoNotOptimize(linha.data());
                if (++i == kTitulos) break;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
    state.counters["titles_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTitulos, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CodigoBarraELinhaDigitavel)
    ->Arg(kTitulos)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

}  // namespace
}  // namespace korva::bankslip
