// How long the two largest screens take to be created and freed: the bordereau list with the
// record screen it makes when it is created (`ex_bordero` creates the list, whose creation makes
// `TF_Bordero_Detalhe`), the record screen alone beside a live list, and the parameter editor
// `TF_ParametroFinanceiroDetalhe` with its row dialogs, as the financial-parameter list creates it
// for each operation. No database is needed: creating a screen opens none of its queries. Run by
// hand: <build>/benchmarks/formularios/bench_formularios.
//
// Measured on this project's machine (8 CPUs, others building; the program pinned to one CPU with
// `taskset -c 7`, median of `--benchmark_repetitions=10`), the screens built in code (main at
// 176c190), wall time per creation and free (the CPU time is the same within 1 %):
//   BM_ListaDeBorderosComRegistro   5.6 ms
//   BM_RegistroDeBordero            4.0 ms
//   BM_EditorDeParametros          21.8 ms
// Built from their form resources they must stay within 1.2 times these figures. The machine's
// load moves the figures by up to twice as much: compare with a build of the earlier revision run
// alternately with this one on the same CPU. So measured, once the platform had its form
// resources (the search dialog built from its resource, the three screens still in code), the
// earlier revision / this one: 9.9 / 9.5 ms, 7.8 / 7.9 ms, 42.2 / 41.4 ms, and the search dialog
// 2.11 ms built in code / 2.18 ms from its resource. With every form built from its resource,
// against the revision whose screens were still built in code (a0a05a5), both run at once on two
// CPUs and then with the CPUs swapped, three times (two other CPUs busy with a build), the mean of
// the six medians, built in code / from the resource: 8.57 / 7.41 ms, 7.00 / 5.76 ms,
// 35.2 / 34.0 ms, the search dialog 1.49 / 1.65 ms; each pair of runs moved by up to 1.8 times
// with the load, so take the mean of several pairs.
#include <benchmark/benchmark.h>

#include "Biblioteca.h"
#include "U_Bordero.h"
#include "U_Bordero_Detalhe.h"
#include "U_ParametroFinanceiro.h"
#include "U_ParametroFinanceiroDetalhe.h"
#include "U_PesquisaGlobal5.h"
#include "benchmarks/TempoDeCpu.h"
#include "ui/Application.h"
#include "ui/Component.h"

using namespace korva;

namespace {

void Biblioteca() {
    static const bool pronta = [] {
        // Both libraries' screens in one program: their form resources came with the build.
        frame::InicializaBiblioteca();
        return true;
    }();
    (void)pronta;
}

// The CPU time of each creation beside the wall time the benchmark measures.
class TCpu {
public:
    explicit TCpu(benchmark::State& state) : state_(state), inicio_(bench::SegundosDeCpu()) {}
    ~TCpu() {
        const double n = static_cast<double>(state_.iterations());
        state_.counters["cpu_ms"] = n > 0 ? (bench::SegundosDeCpu() - inicio_) * 1000.0 / n : 0.0;
    }

private:
    benchmark::State& state_;
    double inicio_;
};

void BM_ListaDeBorderosComRegistro(benchmark::State& state) {
    Biblioteca();
    TCpu cpu(state);
    for (auto _ : state) {
        ui::Application()->CreateForm(F_Bordero);
        benchmark::DoNotOptimize(F_Bordero->F_Bordero_Detalhe);
        ui::FreeAndNil(F_Bordero);
    }
}
BENCHMARK(BM_ListaDeBorderosComRegistro)->Unit(benchmark::kMillisecond);

void BM_RegistroDeBordero(benchmark::State& state) {
    Biblioteca();
    ui::Application()->CreateForm(F_Bordero);
    ui::FreeAndNil(F_Bordero->F_Bordero_Detalhe);  // the one the list made: each run makes its own
    {
        TCpu cpu(state);
        for (auto _ : state) {
            auto* registro = new TF_Bordero_Detalhe(F_Bordero, F_Bordero);
            registro->AfterConstruction();
            benchmark::DoNotOptimize(registro);
            ui::Free(registro);
        }
    }
    ui::FreeAndNil(F_Bordero);
}
BENCHMARK(BM_RegistroDeBordero)->Unit(benchmark::kMillisecond);

void BM_EditorDeParametros(benchmark::State& state) {
    Biblioteca();
    ui::Application()->CreateForm(F_ParametroFinanceiro);
    {
        TCpu cpu(state);
        for (auto _ : state) {
            F_ParametroFinanceiroDetalhe = new TF_ParametroFinanceiroDetalhe(F_ParametroFinanceiro);
            F_ParametroFinanceiroDetalhe->AfterConstruction();
            benchmark::DoNotOptimize(F_ParametroFinanceiroDetalhe);
            ui::FreeAndNil(F_ParametroFinanceiroDetalhe);
        }
    }
    ui::FreeAndNil(F_ParametroFinanceiro);
}
BENCHMARK(BM_EditorDeParametros)->Unit(benchmark::kMillisecond);

// A search dialog, as the library's start makes each: the first screens built from their resources.
void BM_DialogoDePesquisa(benchmark::State& state) {
    Biblioteca();
    TCpu cpu(state);
    for (auto _ : state) {
        auto* dialogo = new TF_PesquisaGlobal5(nullptr);  // the library's own one keeps its name
        dialogo->AfterConstruction();
        benchmark::DoNotOptimize(dialogo);
        ui::Free(dialogo);
    }
}
BENCHMARK(BM_DialogoDePesquisa)->Unit(benchmark::kMillisecond);

}  // namespace
