// A 10,000-row listing built from a list screen's grid view over a query: building the columns
// and laying the pages out, and the same followed by the PDF file. The layout alone should stay
// under a second. Run by hand: <build>/benchmarks/listagem/bench_listagem (the private cluster
// is started when it is not running).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "C_Listagem5.h"
#include "TestDb.h"
#include "db/Query.h"
#include "report/QuickRep.h"
#include "report/ReportPainter.h"
#include "ui/DBCtrls.h"

using namespace korva;

namespace {

struct TFixture {
    testdb::TFreshDatabase fresh{"bench_listagem"};
    std::unique_ptr<db::TDatabase> db = fresh.OpenDatabase();
    db::TQuery q;
    ui::TDataSource source{nullptr, "DS_MainTable"};
    ui::TcxGridDBTableView view{nullptr, "cxGridTV"};

    TFixture() {
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select g codigo, 'Cliente número ' || g nome, 'Vitória' cidade,");
        q.SQL().Add("       timestamp '2026-12-15 00:00:00' + g * interval '1 day' vencimento,");
        q.SQL().Add("       cast(mod(g * 7, 10000) + 0.5 as numeric(12,2)) valor,");
        q.SQL().Add("       case when mod(g, 3) = 0 then 'Liquidado' else 'Aberto' end situacao");
        q.SQL().Add("  from generate_series(1, 10000) g order by g");
        q.Open();
        source.SetDataSet(&q);
        view.SetDataSource(&source);
        view.Columns = {{"Código", "CODIGO", 50},      {"Nome", "NOME", 200},   {"Cidade", "CIDADE", 110},
                        {"Vencimento", "VENCIMENTO", 130}, {"Valor", "VALOR", 90}, {"Situação", "SITUACAO", 80}};
        // The first layout of a process also loads the fonts; keep that out of the figures.
        TF_Listagem5 warmUp(nullptr);
        warmUp.CriaRelatorio(&view);
        warmUp.QuickRep().Prepare();
    }
};

TFixture& Shared() {
    static TFixture f;
    return f;
}

void BM_Listagem10kLayout(benchmark::State& state) {
    TFixture& f = Shared();
    int pages = 0;
    for (auto _ : state) {
        TF_Listagem5 listagem(nullptr);
        listagem.CriaRelatorio(&f.view);
        listagem.QRLabel1->Caption = "Listagem Títulos";
        pages = listagem.QuickRep().Prepare().PageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_Listagem10kLayout)->Unit(benchmark::kMillisecond);

void BM_Listagem10kLayoutAndPdf(benchmark::State& state) {
    TFixture& f = Shared();
    const std::string file = (std::filesystem::temp_directory_path() / "korva_bench_listagem.pdf").string();
    for (auto _ : state) {
        TF_Listagem5 listagem(nullptr);
        listagem.CriaRelatorio(&f.view);
        listagem.QRLabel1->Caption = "Listagem Títulos";
        report::WritePdf(listagem.QuickRep().Prepare(), file);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_Listagem10kLayoutAndPdf)->Unit(benchmark::kMillisecond);

}  // namespace
