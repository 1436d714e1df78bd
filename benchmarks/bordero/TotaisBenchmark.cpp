// `Atualiza_Total` of the bordereau record screen over a bordereau of 1,000 open titles, each
// title's interest computed anew (the titles reopened before each run): with the workbook's trace
// file off (target: under one second) and on (the file written once per run; target: within 1.5
// times the figure with it off). Run by hand: <build>/benchmarks/bordero/bench_bordero (the
// private cluster is started when it is not running).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "Biblioteca.h"
#include "DataModule_Library.h"
#include "TestDb.h"
#include "U_Bordero.h"
#include "U_Bordero_Detalhe.h"
#include "db/Database.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Component.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"

using namespace korva;

namespace {

struct TFixture {
    testdb::TFreshDatabase fresh{"bench_bordero"};
    std::unique_ptr<db::TDatabase> host;
    ui::TScriptedMessageService messages;

    TFixture() {
        frame::InicializaBiblioteca();
        host = fresh.OpenDatabase("HostDatabase");
        host->Execute(
            "insert into korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
            "numero_titulo, codigo_especie, valor, juros, desconto, data_emissao, data_vencimento, situacao_aprovacao, "
            "sequencial_bordero, retornado_carteira_cobranca) "
            "select 20000 + g, 1, 1, 'B' || g, 'DM', 100 + g, 0, 0, date '2025-03-01', date '2025-04-01' + g % 60, 'A', "
            "100, 0 from generate_series(1, 1000) g");
        ui::SetMessageService(&messages);
        frame::DBSync(host->Handle());
        ui::Application()->CreateForm(F_Bordero);
        F_Bordero->Q_Bordero->ParamByName("EMPRESA").SetAsFloat(1);
        F_Bordero->Q_Bordero->Open();
        F_Bordero->Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{100})});
        TF_Bordero_Detalhe& d = *F_Bordero->F_Bordero_Detalhe;
        d.MainTable = F_Bordero->Q_Bordero;
        d.MainTable->Edit();
        d.NumEditProdutoFinanceiroExit(d.NumEditProdutoFinanceiro);  // the product query open
        d.ArquivoPlanilha = TF_Bordero_Detalhe::ArquivoPlanilhaDoUsuario();  // as the show names it
    }
    void ReabreTitulos() {
        db::TQuery& t = *F_Bordero->Q_Titulo_Receber;
        t.Close();
        t.ParamByName("BORDERO").SetAsFloat(100);
        t.Open();
    }
};

TFixture& Shared() {
    static TFixture f;
    return f;
}

void Roda(benchmark::State& state, bool arquivo) {
    TFixture& f = Shared();
    if (arquivo) ::unsetenv("KORVA_PLANILHA_JUROS");
    else ::setenv("KORVA_PLANILHA_JUROS", "0", 1);
    TF_Bordero_Detalhe& d = *F_Bordero->F_Bordero_Detalhe;
    for (auto _ : state) {
        state.PauseTiming();
        f.ReabreTitulos();
        state.ResumeTiming();
        d.Atualiza_Total();
    }
    state.counters["titles"] = F_Bordero->Q_Titulo_Receber->RecordCount();
    state.counters["juros"] = d.MainTable->FieldByName("VALOR_JUROS").AsFloat();
}

void BM_AtualizaTotal1000SemArquivo(benchmark::State& state) { Roda(state, false); }
BENCHMARK(BM_AtualizaTotal1000SemArquivo)->Unit(benchmark::kMillisecond);

void BM_AtualizaTotal1000ComArquivo(benchmark::State& state) { Roda(state, true); }
BENCHMARK(BM_AtualizaTotal1000ComArquivo)->Unit(benchmark::kMillisecond);

}  // namespace
