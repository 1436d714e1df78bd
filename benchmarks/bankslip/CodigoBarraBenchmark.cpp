// Bar code plus typeable line over one million titles of mixed banks (every bank rule class in
// turn, with varying nosso números, values and due dates), on one core. Each title's read goes
// the whole way: class lookup by name, fresh rule instance, method lookup by name, free field,
// general digit, then the typeable line with its three field digits.
//
// Beside it, measured in the same run: the same reads handing out results computed beforehand
// (a copy of the 44 digits and of the line per title, over as many titles laid out alike), the
// floor of what a read returns. x_base is a read's time over that floor's; meta_2M is
// titles_per_second over the target of two million a second. On a busy machine the wall time
// waits for the processor too: titles_per_cpu_second and meta_2M_cpu count the CPU time.
//
// Run by hand:  taskset -c 4 build/benchmarks/bankslip/bench_bankslip

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>


#include <benchmark/benchmark.h>

#include "bankslip/qvCobranca.h"
#include "bankslip/qvCobrancaBancos.h"
#include "benchmarks/TempoDeCpu.h"
#include "core/DateTime.h"
#include "tests/bankslip/ModelosDeTitulo.h"

namespace korva::bankslip {
namespace {

constexpr int kTitulos = 1'000'000;

std::vector<std::unique_ptr<TqvTitulo>> Titulos(int quantos) {
    std::vector<std::unique_ptr<TqvTitulo>> out;
    out.reserve(static_cast<size_t>(quantos));
    for (int i = 0; i < quantos; ++i) out.push_back(TituloDoModelo(i));
    return out;
}

// Seconds of one million reads of results computed beforehand, one result per title (the best
// of three passes).
double LeiturasProntas(const std::vector<std::unique_ptr<TqvTitulo>>& titulos) {
    std::vector<std::unique_ptr<std::pair<std::string, std::string>>> prontos;
    prontos.reserve(titulos.size());
    for (const auto& t : titulos) {
        TqvCobCodBar cb = t->CodigoBarra();
        prontos.push_back(std::make_unique<std::pair<std::string, std::string>>(cb.Codigo, cb.LinhaDigitavel()));
    }
    double melhor = 1e9;
    for (int k = 0; k < 3; ++k) {
        const auto inicio = std::chrono::steady_clock::now();
        for (int i = 0; i < kTitulos;) {
            for (const auto& p : prontos) {
                std::string codigo = p->first;
                std::string linha = p->second;
                benchmark::DoNotOptimize(codigo.data());
                benchmark::DoNotOptimize(linha.data());
                if (++i == kTitulos) break;
            }
        }
        melhor = std::min(melhor, std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
    return melhor;
}

// state.range(0) distinct titles, read round-robin until one million reads per iteration: with
// one million the titles are all different (about 3.5 KB each, far beyond the caches); with
// 1024 they stay in the caches, which shows the cost of the computation alone.
void BM_CodigoBarraELinhaDigitavel(benchmark::State& state) {
    RegisterBankRuleClasses();
    TFixedClock relogio(EncodeDate(2026, 3, 15));
    TRelogioTemporario escopo(relogio);
    const auto titulos = Titulos(static_cast<int>(state.range(0)));
    const double base = LeiturasProntas(titulos);
    double segundos = 0, cpu = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        const double cpuInicio = bench::SegundosDeCpu();
        for (int i = 0; i < kTitulos;) {
            for (const auto& t : titulos) {
                TqvCobCodBar cb = t->CodigoBarra();
                std::string linha = cb.LinhaDigitavel();
                benchmark::DoNotOptimize(cb.Codigo.data());
                benchmark::DoNotOptimize(linha.data());
                if (++i == kTitulos) break;
            }
        }
        segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        cpu += bench::SegundosDeCpu() - cpuInicio;
    }
    const double porSegundo = static_cast<double>(state.iterations()) * kTitulos / segundos;
    state.SetItemsProcessed(state.iterations() * kTitulos);
    state.counters["titles_per_second"] = porSegundo;
    state.counters["base_per_second"] = kTitulos / base;
    state.counters["x_base"] = segundos / static_cast<double>(state.iterations()) / base;
    state.counters["meta_2M"] = porSegundo / 2e6;
    state.counters["titles_per_cpu_second"] = static_cast<double>(state.iterations()) * kTitulos / cpu;
    state.counters["meta_2M_cpu"] = static_cast<double>(state.iterations()) * kTitulos / cpu / 2e6;
}
BENCHMARK(BM_CodigoBarraELinhaDigitavel)
    ->Arg(kTitulos)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

}  // namespace
}  // namespace korva::bankslip
