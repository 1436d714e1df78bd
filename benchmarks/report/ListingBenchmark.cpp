// A 10,000-row listing: layout alone, and layout plus the PDF file.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <QGuiApplication>

#include "report/QuickRep.h"
#include "report/ReportPainter.h"

namespace korva::report {
namespace {

// Builds a complete report in memory, so a benchmark pays for the setup once, outside its timed
// loop. Report and the detail fields keep the address of Data, so an instance must stay where it
// was constructed: a copy would still point at the first one's rows. Data is declared before
// Report and is therefore destroyed after it.
struct TBenchListing {
    TListRowSource Data{{"CODIGO", "NOME", "CIDADE", "VENCIMENTO", "VALOR", "SITUACAO"}};
    TQuickRep Report{"Listagem"};

    explicit TBenchListing(int rows) {
        // The texts follow from the row number alone, so every run lays out the same rows. Row 3
        // gives "21,50" and "Liquidado", since 3 divides it; row 1500 wraps from 10500 to
        // "500,50".
        for (int i = 1; i <= rows; ++i)
            Data.AddRow({std::to_string(i), "Cliente número " + std::to_string(i), "Vitória", "15/12/2026",
                         std::to_string(i * 7 % 10000) + ",50", i % 3 ? "Aberto" : "Liquidado"});
        Report.DataSet = &Data;
        Report.ReportTitle = "Listagem de Títulos";
        auto& header = Report.AddBand("QRBand2", TQRBandType::rbPageHeader);
        header.Height = 15;
        auto& title = header.Add<TQRLabel>("QRLabel1");
        title.SetBounds(0, 2, 190, 8);
        title.Font().Size = 14;
        title.Alignment = TAlignment::taRightJustify;
        title.Caption = "Listagem de Títulos";
        auto& columns = Report.AddBand("ColumnHeaderBand1", TQRBandType::rbColumnHeader);
        columns.Height = 6;
        columns.Color = clSilver;
        auto& detail = Report.AddBand("DetailBand1", TQRBandType::rbDetail);
        detail.Height = 4.5;
        const double widths[] = {15, 55, 30, 25, 25, 25};
        const char* fields[] = {"CODIGO", "NOME", "CIDADE", "VENCIMENTO", "VALOR", "SITUACAO"};
        // Each column starts one unit after the previous one ends: the lefts are 1, 17, 73, 104,
        // 130 and 156, and the last column ends at 181, inside the title's width of 190.
        double left = 1;
        for (int c = 0; c < 6; ++c) {
            auto& label = columns.Add<TQRLabel>("Titulo" + std::to_string(c));
            label.SetBounds(left, 1, widths[c], 4);
            label.Caption = fields[c];
            label.Font().Style.Bold = true;
            label.Transparent = true;
            auto& field = detail.Add<TQRDBText>("Campo" + std::to_string(c));
            field.SetBounds(left, 0.5, widths[c], 4);
            field.DataSet = &Data;
            field.DataField = fields[c];
            field.Transparent = true;
            field.Font().Size = 8;
            if (c == 0 || c == 4) field.Alignment = TAlignment::taRightJustify;
            left += widths[c] + 1;
        }
        auto& footer = Report.AddBand("QRBand4", TQRBandType::rbPageFooter);
        footer.Height = 8;
        auto& page = footer.Add<TQRSysData>("QRSysData2");
        page.SetBounds(150, 2, 40, 5);
        page.Text = "Página: ";
        page.Alignment = TAlignment::taRightJustify;
    }
};

void BM_Layout10kRows(benchmark::State& state) {
    TBenchListing listing(10000);
    int pages = 0;
    for (auto _ : state) {
        const TPageModel& model = listing.Report.Prepare();
        pages = model.PageCount();
        benchmark::DoNotOptimize(model);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_Layout10kRows)->Unit(benchmark::kMillisecond);

void BM_LayoutAndPdf10kRows(benchmark::State& state) {
    TBenchListing listing(10000);
    const std::string file = (std::filesystem::temp_directory_path() / "korva_bench_listing.pdf").string();
    for (auto _ : state) {
        WritePdf(listing.Report.Prepare(), file);
    }
    // Read after the loop, so this is the size of the file the last iteration left; file_size
    // throws if there is none.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(BM_LayoutAndPdf10kRows)->Unit(benchmark::kMillisecond);

void BM_RenderPageImage(benchmark::State& state) {
    TBenchListing listing(60);
    // The layout is done once, before timing starts, so the loop measures only the rendering of
    // the first page.
    const TPageModel model = listing.Report.Prepare();
    for (auto _ : state) benchmark::DoNotOptimize(RenderPageImage(model.Pages[0], 96, true));
}
BENCHMARK(BM_RenderPageImage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korva::report

// Text is measured with the real fonts, which needs a QGuiApplication.
int main(int argc, char** argv) {
    // The final 0 keeps a platform already set in the environment. This must come before
    // QGuiApplication is constructed, which is when Qt chooses its platform plugin.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    // Initialize takes the flags it recognises out of argv, so anything left over is reported and
    // ends the program with status 1 before a benchmark runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
