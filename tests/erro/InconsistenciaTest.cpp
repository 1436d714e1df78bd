// The accounting-inconsistency list: its query, grid, footer, the company and
// period lines and the printed report on the report engine.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QToolButton>

#include "ErroTestUtil.h"
#include "Fotos.h"
#include "HostSession.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "core/DateTime.h"
#include "db/Query.h"
#include "report/PageModel.h"
#include "report/QuickRep.h"
#include "report/ReportResource.h"
#include "ui/DBCtrls.h"

using namespace korva;
using namespace korva::erro_test;

namespace {

std::vector<std::string> Texts(const report::TReportPage& page, const std::string& name) {
    // Keeps the page's order and gives one entry per text item, so a text wrapped over several
    // lines comes back as several entries. Items of the same name but another kind are left out.
    std::vector<std::string> out;
    for (const report::TPageItem& item : page.Items)
        if (item.Name == name && item.Kind == report::TItemKind::Text) out.push_back(item.Text);
    return out;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    // The space goes in front of every part but the first, which puts back the blank at which a
    // wrapped line was broken.
    for (const auto& p : parts) out += (out.empty() ? "" : " ") + p;
    return out;
}

std::string LongDescription() {
    // The text is pasted between quotes into an SQL statement, so it must not contain an
    // apostrophe. The loop counts UTF-8 bytes: 89 at first and 70 more per round, so 159, 229, 299
    // and 369. That makes 351 characters, well over the grid's 250.
    std::string d = "Conta contábil 1.1.2.01 sem centro de custo para a empresa 1 no lançamento do documento";
    while (d.size() < 300) d += " e verifique a integração contábil da espécie antes de reprocessar";
    return d;
}

class InconsistenciaTest : public LibraryFixture {
protected:
    void SetUp() override {
        // Has to come first: it attaches the library that the next line uses and empties the table
        // that the rows go into.
        LibraryFixture::SetUp();
        DataModule_Library->SetEmpresa(2);
        // The recorded inconsistencies, out of order: the list orders them by date and species.
        Sql("insert into korva_fis.inconsistencia_contabilizacao values "
            "(1, '2026-12-14 10:30:00'::oracle.date, 'CH2', 'NOTA FISCAL', 'NF-77', 'Sem conta de receita'), "
            "(2, '2026-12-13'::oracle.date, 'CH1', 'DUPLICATA', 'DP-1/3', '" + LongDescription() + "'), "
            "(1, '2026-12-14 10:30:00'::oracle.date, 'CH3', 'BORDERO', 'BD-5', 'Sem conta de banco')");
    }
    void TearDown() override {
        // Null when the test made no form or has already released it.
        if (form) ui::Free(form);
        LibraryFixture::TearDown();
    }
    TF_ProcessarContabilizacaoInconsistencia* Create() {
        // The list's query opens while the form is being created, so a test must add its rows and
        // set its company before calling this.
        form = ui::Application()->CreateForm(F_ProcessarContabilizacaoInconsistencia);
        return form;
    }
    TF_ProcessarContabilizacaoInconsistencia* form = nullptr;
};

// SetUp left company 2 on the session. Setting company 1 through the host connection and finding
// its name on the form shows that both work on one session.
TEST_F(InconsistenciaTest, TheHostsSessionCompanyReachesTheAttachedLibrary) {
    // The host enters company 1 on its own session, as the ERP does; the attached library
    // shares the session, so its report names that company.
    host::SetSessionCompany(*host, "1");
    Create();
    EXPECT_EQ(form->sEmpresaContabil, "KORVA DEMONSTRAÇÃO LTDA");
    EXPECT_THROW(host::SetSessionCompany(*host, "9"), std::exception);   // no such company
    EXPECT_THROW(host::SetSessionCompany(*host, "1; x"), korva::Exception);  // no number
}

TEST_F(InconsistenciaTest, ListsTheRecordedRowsWithTheirCount) {
    Create();
    EXPECT_EQ(form->ClassName(), "TF_ProcessarContabilizacaoInconsistencia");
    EXPECT_EQ(form->Owner(), ui::Application());
    EXPECT_EQ(form->Caption(), "Inconsistências Contábeis");
    EXPECT_TRUE(form->KeyPreview);  // a TF_Single_Form5
    EXPECT_EQ(form->Q_Inconsistencia->DatabaseName(), "Data_Base");
    // The select gives two descriptions: the full descricao_erro, which the report prints, and the
    // descricao column cut to 250 for the grid.
    EXPECT_EQ(form->Q_Inconsistencia->SQL().Lines(),
              (std::vector<std::string>{"select i.*,", "       substr(i.descricao_erro, 1, 250) descricao",
                                        "  from korva_fis.inconsistencia_contabilizacao i", "order by i.data,",
                                        "         i.especie"}));
    EXPECT_TRUE(form->Q_Inconsistencia->Active());  // open as soon as the form exists
    EXPECT_EQ(form->DS_Inconsistencia->DataSet(), form->Q_Inconsistencia);

    std::vector<std::pair<std::string, std::string>> columns;
    // Caption and field go together in one pair, so a column under the wrong heading fails as well
    // as a missing or misplaced one.
    for (const auto& c : form->cxGrid1DBTableView1->VisibleColumns()) columns.emplace_back(c.Caption, c.FieldName);
    EXPECT_EQ(columns, (std::vector<std::pair<std::string, std::string>>{{"Empresa", "CODIGO_EMPRESA"},
                                                                          {"Data", "DATA"},
                                                                          {"Chave", "CHAVE"},
                                                                          {"Espécie", "ESPECIE"},
                                                                          {"Documento", "DOCUMENTO"},
                                                                          {"Descrição", "DESCRICAO"}}));
    EXPECT_EQ(form->cxGrid1->View(), form->cxGrid1DBTableView1);
    EXPECT_EQ(form->cxGrid1->Align(), ui::TAlign::alClient);
    ASSERT_EQ(form->cxGrid1->RowCount(), 3);
    // By date, then species: 13/12 DUPLICATA, 14/12 BORDERO, 14/12 NOTA FISCAL.
    EXPECT_EQ(form->cxGrid1->CellText(0, 2), "CH1");
    // The arguments are row and column, both from 0, with the columns in the order checked above:
    // 2 is the key, 3 the species.
    EXPECT_EQ(form->cxGrid1->CellText(1, 3), "BORDERO");
    EXPECT_EQ(form->cxGrid1->CellText(2, 3), "NOTA FISCAL");
    // This row was recorded without a time, at midnight, and shows only the date; the next one has
    // a time and shows it.
    EXPECT_EQ(form->cxGrid1->CellText(0, 1), "13/12/2026");
    EXPECT_EQ(form->cxGrid1->CellText(1, 1), "14/12/2026 10:30:00");
    // The description column shows the first 250 characters.
    const QString whole = QString::fromStdString(LongDescription());
    // If the text were no longer than 250 characters, the comparison below would pass without any
    // cut.
    ASSERT_GT(whole.size(), 250);
    EXPECT_EQ(form->cxGrid1->CellText(0, 5), whole.left(250).toStdString());  // characters, not bytes
    EXPECT_EQ(form->RodapeTotal(), "Total:3");
    EXPECT_EQ(form->cxGrid1FooterEmpresa->Caption(), "Total:3");

    // The creation handler: the session's company and the server's date, twice.
    EXPECT_EQ(form->sEmpresaContabil, "COMÉRCIO SÃO JOÃO S.A.");
    // Both ends are the day of the server clock, which the copy pins at 15/12/2026.
    EXPECT_EQ(form->sPeriodoContabil, "15/12/2026 a 15/12/2026");

    // The tool bar: the close button, then the print button.
    EXPECT_EQ(form->B_Imprime->Parent(), form->ToolBar1);
    EXPECT_EQ(form->B_Imprime->Caption(), "&Imprime");
    form->Show();
    QApplication::processEvents();
    EXPECT_EQ(form->B_Sair->Left(), 1);
    // 71 is the 1-pixel separator plus the 70-pixel close button.
    EXPECT_EQ(form->B_Imprime->Left(), 71);
    EXPECT_EQ(form->cxGrid1->Top(), 37);  // below the tool-bar strip
    const QImage shot = form->Window()->grab().toImage();
    testfoto::Guarda(shot, "inconsistencias");
    // The white strip above, and the three rows drawn in the grid below it.
    EXPECT_EQ(shot.pixelColor(shot.width() - 3, 3), QColor(Qt::white));
    // The area starts 24 pixels below the grid's top, at 37 + 24 = 61, and ends at 115. It needs
    // more than 50 dark pixels, which an empty grid area would not give.
    EXPECT_GT(testfoto::Conta(shot, QRect(0, form->cxGrid1->Top() + 24, shot.width(), 54), Qt::black, 100), 50);
    form->Hide();

    // The count follows the query.
    Sql("delete from korva_fis.inconsistencia_contabilizacao where chave = 'CH3'");
    form->Q_Inconsistencia->Close();
    form->Q_Inconsistencia->Open();
    EXPECT_EQ(form->cxGrid1FooterEmpresa->Caption(), "Total:2");
}

TEST_F(InconsistenciaTest, TheCountHasThousandsSeparators) {
    // 1231 rows on top of the three from SetUp make 1234, just enough to need a separator, which
    // is a point here. Only the company and the key are filled in.
    Sql("insert into korva_fis.inconsistencia_contabilizacao (codigo_empresa, chave) "
        "select 1, 'X' || g from generate_series(1, 1231) g");
    Create();
    EXPECT_EQ(form->RodapeTotal(), "Total:1.234");
}

TEST_F(InconsistenciaTest, ReleasingTheFormClearsItsReference) {
    Create();
    // Release only asks for the deletion; it happens when the pending events are processed. Hence
    // the reference is still set right after this call and null after processEvents.
    form->Release();
    // Cleared so that TearDown does not free a form that is already gone.
    form = nullptr;
    EXPECT_NE(F_ProcessarContabilizacaoInconsistencia, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

TEST_F(InconsistenciaTest, ThePrintButtonPrintsTheReportOnThePrinter) {
    Create();
    // The issue date printed on the page comes from this clock, so the expected text does not
    // depend on the day of the run.
    const TFixedClock clock(EncodeDateTime({2026, 12, 15, 9, 41, 0, 0}));
    form->Relatorio->SetClock(&clock);
    std::vector<report::TPageModel> printed, previewed;
    // Both handlers stand in for the real output and keep a copy of the pages, so the test sees
    // which way each run went and what it held.
    form->Relatorio->OnPrint = [&](report::TQuickRep&, const report::TPageModel& pages) { printed.push_back(pages); };
    form->Relatorio->OnPreview = [&](report::TQuickRep&, const report::TPageModel& pages) { previewed.push_back(pages); };

    // The report's own device is the screen.
    EXPECT_EQ(form->RelatorioDeviceType, "Screen");
    // Called directly, the method leaves the device as it is, so this run goes to the preview.
    form->ImprimeRelatorio();
    EXPECT_EQ(previewed.size(), 1u);
    EXPECT_TRUE(printed.empty());

    // The button differs from the direct call in that it first sets the device to the printer. The
    // setting stays on the form, so the next direct call prints too.
    QTest::mouseClick(form->B_Imprime->Widget(), Qt::LeftButton);
    EXPECT_EQ(form->RelatorioDeviceType, "Printer");
    ASSERT_EQ(printed.size(), 1u);
    form->ImprimeRelatorio();  // once printed it stays on the printer
    EXPECT_EQ(printed.size(), 2u);
    EXPECT_EQ(previewed.size(), 1u);

    // Taken after the last run that adds to the list: a later push_back could move the elements
    // and leave this reference dangling.
    const report::TPageModel& pages = printed[0];
    ASSERT_EQ(pages.PageCount(), 1);
    const report::TReportPage& page = pages.Pages[0];
    EXPECT_EQ(Texts(page, "ppLabelTitulo"), std::vector<std::string>{"Relação Inconsistências Contabilização"});
    EXPECT_EQ(Texts(page, "pplbEmpresa"), std::vector<std::string>{"COMÉRCIO SÃO JOÃO S.A."});
    EXPECT_EQ(Texts(page, "pplbPeriodo"), std::vector<std::string>{"15/12/2026 a 15/12/2026"});
    // CH3 comes before CH2, although it was inserted last: both have the same date, and BORDERO
    // sorts before NOTA FISCAL.
    EXPECT_EQ(Texts(page, "CHAVE"), (std::vector<std::string>{"CH1", "CH3", "CH2"}));
    EXPECT_EQ(Texts(page, "DATA"), (std::vector<std::string>{"13/12/2026", "14/12/2026 10:30:00", "14/12/2026 10:30:00"}));
    EXPECT_EQ(Texts(page, "CODIGO_EMPRESA"), (std::vector<std::string>{"2", "1", "1"}));
    EXPECT_EQ(Texts(page, "ppSystemVariableData"), std::vector<std::string>{"Emissão: 15/12/2026"});
    EXPECT_EQ(Texts(page, "ppSystemVariablePagina"), std::vector<std::string>{"Pag.: 1"});
    EXPECT_EQ(Texts(page, "ppLabelSistema"), std::vector<std::string>{"Korva - Sistemas Corporativos - RB"});

    // The description prints whole (not the grid's 250 characters) and the band grows with it.
    const std::vector<std::string> description = Texts(page, "DESCRICAO_ERRO");
    // The two short descriptions take one entry each, so more than three entries mean that the
    // long one was broken over at least two lines.
    ASSERT_GT(description.size(), 3u);
    // The long description belongs to the first row, so its lines come first. The last two entries
    // are the short texts of the other rows and are left off.
    EXPECT_EQ(Joined(std::vector<std::string>(description.begin(), description.end() - 2)), LongDescription());
    double firstRow = 0, secondRow = 0;
    for (const report::TPageItem& item : page.Items) {
        // Each key is printed once, so its top edge gives the position of its row.
        if (item.Name != "CHAVE") continue;
        if (item.Text == "CH1") firstRow = item.Rect.Top;
        if (item.Text == "CH3") secondRow = item.Rect.Top;
    }
    // 6.35 is the page's top margin, so the first row starts at 44.45 mm.
    EXPECT_NEAR(firstRow, 6.35 + 38.1, 1e-6);  // the detail starts below the 38.1 mm header
    // The band is 3.7 mm high in the layout. A distance over 7.4 mm means that it grew by more
    // than another row's height for the wrapped text.
    EXPECT_GT(secondRow - firstRow, 3.7 * 2);

    // The page as the printer gets it, for a look.
    const auto pdf = ScreenshotDir() / "inconsistencias.pdf";
    form->Relatorio->ExportToPdf(pdf.string());
    EXPECT_TRUE(std::filesystem::exists(pdf));
    const QImage pagina = form->Relatorio->RenderPage(0, 110);
    testfoto::Guarda(pagina, "inconsistencias-relatorio");
    // The title printed at the top of the page, the rows under the header.
    EXPECT_GT(testfoto::FracaoDiferente(pagina, QRect(0, 0, pagina.width(), 80), Qt::white), 0.005);
    // Millimetres to pixels at the 110 dots per inch used for the image: 44.45 / 25.4 = 1.75
    // inches, times 110 is 192.5, cut to 192. A change of the resolution above has to be made here
    // too.
    const int corpo = static_cast<int>((6.35 + 38.1) * 110 / 25.4);
    // The 40 pixels from there are about 9 mm, inside the first, stretched row. More than half a
    // percent of them must not be white.
    EXPECT_GT(testfoto::FracaoDiferente(pagina, QRect(0, corpo, pagina.width(), 40), Qt::white), 0.005);
}

// Needs neither the fixture nor the database: the layout text is loaded into a bare report, so
// this checks the resource and not the form.
TEST(InconsistenciaLayout, TheResourceTextGivesTheLayout) {
    report::TQuickRep report("Relatorio");
    report::LoadReportResourceText(report, TF_ProcessarContabilizacaoInconsistencia::LayoutRelatorio(), "layout", "");
    EXPECT_EQ(report.Page.PaperSize, report::TQRPaperSize::A4);
    EXPECT_EQ(report.Page.Orientation, report::TPrinterOrientation::poPortrait);
    EXPECT_DOUBLE_EQ(report.Page.LeftMargin, 6.35);
    EXPECT_DOUBLE_EQ(report.Page.RightMargin, 6.35);
    EXPECT_DOUBLE_EQ(report.Page.TopMargin, 6.35);
    EXPECT_DOUBLE_EQ(report.Page.BottomMargin, 19.05);
    // The layout holds only the handler's name.
    EXPECT_EQ(report.BeforePrintName, "RelatorioBeforePrint");
    EXPECT_DOUBLE_EQ(report.Font.Size, 8);
    ASSERT_EQ(report.BandCount(), 3);
    // Header, detail and footer heights in millimetres; the print test relies on the first two for
    // its row positions.
    EXPECT_DOUBLE_EQ(report.Band(0).Height, 38.1);
    EXPECT_DOUBLE_EQ(report.Band(1).Height, 3.7);
    EXPECT_DOUBLE_EQ(report.Band(2).Height, 5.0);
    // Left and width in millimetres from the left margin. The last column ends at 108.0 + 85.5 =
    // 193.5, within the 210 - 2 * 6.35 = 197.3 that an A4 page leaves between the margins.
    struct Column {
        const char* name;
        double left, width;
    } detail[] = {{"CODIGO_EMPRESA", 0.5, 11.1}, {"DATA", 13.2, 16.9},      {"CHAVE", 31.0, 17.5},
                  {"ESPECIE", 49.2, 36.0},       {"DOCUMENTO", 86.5, 20.6}, {"DESCRICAO_ERRO", 108.0, 85.5}};
    for (const Column& c : detail) {
        SCOPED_TRACE(c.name);
        auto& text = report.Get<report::TQRDBText>(c.name);
        EXPECT_DOUBLE_EQ(text.Left, c.left);
        EXPECT_DOUBLE_EQ(text.Width, c.width);
        // Each detail text has the name of its field, so one string serves for the lookup and for
        // this check.
        EXPECT_EQ(text.DataField, c.name);
        EXPECT_TRUE(text.ParentFont);  // the report's 8 pt
    }
    // This lets the description wrap and push its band down, as the print test measures.
    EXPECT_TRUE(report.Get<report::TQRDBText>("DESCRICAO_ERRO").AutoStretch);
    // Headings have positions of their own and don't all start where their column does: "Chave"
    // stands at 40.2, over a column that starts at 31.0 and ends at 48.5.
    struct Caption {
        const char* name;
        const char* text;
        double left;
    } captions[] = {{"ppLabelColEmpresa", "Empresa", 0.8},     {"ppLabelColData", "Data", 13.2},
                    {"ppLabelColChave", "Chave", 40.2},        {"ppLabelColEspecie", "Espécie", 49.5},
                    {"ppLabelColDocumento", "Documento", 86.5}, {"ppLabelColDescricao", "Descrição", 108.0}};
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.name);
        auto& label = report.Get<report::TQRLabel>(c.name);
        EXPECT_EQ(label.Caption, c.text);
        EXPECT_DOUBLE_EQ(label.Left, c.left);
        // The same 8 points as the report's font, so headings and rows match in size.
        EXPECT_DOUBLE_EQ(label.Font().Size, 8);
    }
    auto& title = report.Get<report::TQRLabel>("ppLabelTitulo");
    EXPECT_DOUBLE_EQ(title.Left, 99.7);
    EXPECT_DOUBLE_EQ(title.Font().Size, 14);
    EXPECT_TRUE(title.Font().Style.Bold);
    // The two value labels share left edge and font. Their texts are not checked here, as the
    // form's company and period appear in them only when the report is printed.
    for (const char* name : {"pplbEmpresa", "pplbPeriodo"}) {
        auto& value = report.Get<report::TQRLabel>(name);
        EXPECT_DOUBLE_EQ(value.Left, 15.6);
        EXPECT_DOUBLE_EQ(value.Font().Size, 9);
        EXPECT_TRUE(value.Font().Style.Italic);
    }
}

}  // namespace
