// The parameter editor's dialogs as users see them: on a real X server (xvfb-run, xcb), opened
// from the editor through real modal loops, typed into with keys, kept as PNG pictures and
// checked by their pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QTest>

#include <functional>
#include <memory>

#include "Biblioteca.h"
#include "Fotos.h"
#include "JanelasModais.h"
#include "SubListasParametro.h"
#include "TestDb.h"
#include "U_ParametroFinanceiro.h"
#include "U_ParametroFinanceiroDetalhe.h"
#include "U_ParametroFinanceiroDetalheEmpenho.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/Menus.h"

using namespace korva;
using korva::testui::Ativa;
using korva::testui::QuandoAbrir;

namespace {

// Waits 50 ms in the event loop so pending paints finish before the grab. The blank-picture check
// is a non-fatal EXPECT, so the image is returned and the caller's later checks still run.
QImage Foto(QWidget* w, const std::string& nome) {
    QTest::qWait(50);
    const QImage img = w->grab().toImage();
    const char* dir = std::getenv("KORVA_TELAS_DIR");
    // An unset KORVA_TELAS_DIR and an empty one both send the picture to the telas folder under
    // the test's temporary directory.
    testfoto::Guarda(img, nome, dir && *dir ? dir : testing::TempDir() + "telas");
    EXPECT_TRUE(testfoto::MostraAlgo(img)) << nome;
    return img;
}

// Gives the control's rectangle in the window's own coordinates, which match the pixels of Foto's
// picture at a device pixel ratio of 1. mapTo needs janela to be an ancestor of the control's
// widget.
QRect Area(ui::TControl* c, QWidget* janela) {
    return QRect(c->Widget()->mapTo(janela, QPoint(0, 0)), c->Widget()->size());
}

class TelasParametroTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run on an X server: tests/telas/run-xvfb.sh";
        fresh = std::make_unique<testdb::TFreshDatabase>("telasparametrotest");
        admin = fresh->OpenDatabase("Admin");
        frame::InicializaBiblioteca();
        host = fresh->OpenDatabase("HostDatabase");
        frame::DBSync(host->Handle());
        // The service is held by pointer to a fixture member, so TearDown clears it before the
        // fixture is destroyed.
        ui::SetMessageService(&messages);
        ui::Application()->CreateForm(F_ParametroFinanceiro);
        F_ParametroFinanceiro->DoShow();
    }
    void TearDown() override {
        // Takes things down roughly in reverse of SetUp: the form goes first, while both databases
        // are still open, and the fresh database that opened them goes last.
        FreeAndNil(F_ParametroFinanceiro);
        ui::SetMessageService(nullptr);
        frame::LibExit();
        frame::FinalizaBiblioteca();
        host.reset();
        admin.reset();
        fresh.reset();
    }
    // Returns the first column of the first row as text. No rows and a NULL both give an empty
    // string, so a caller cannot tell them apart. The query finds its connection by the name
    // Admin, which SetUp opened.
    std::string Valor(const std::string& sql) {
        db::TQuery q;
        q.SetDatabaseName("Admin");
        q.SQL().Add(sql);
        q.Open();
        return q.IsEmpty() || q.Fields(0).IsNull() ? std::string() : q.Fields(0).AsString();
    }
    std::unique_ptr<testdb::TFreshDatabase> fresh;
    std::unique_ptr<db::TDatabase> admin, host;
    ui::TScriptedMessageService messages;
};

// The commitment dialog opened from the editor's commitment list: typed, its description in
// bold navy beside the code, saved with the mouse.
TEST_F(TelasParametroTest, CommitmentDialogTypedAndSaved) {
    ASSERT_TRUE(F_ParametroFinanceiro->MainTable->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    QImage foto;
    QRect texto, rotulo;
    std::string legenda, descricao;
    bool abriu = false;
    // Has to be registered before the click on B_Altera below, because that click stays in the
    // dialog's modal loop until the window is hidden. The lambda may capture locals by reference
    // since it runs while the test is still inside that click.
    QuandoAbrir([&] {
        TF_ParametroFinanceiroDetalhe* d = F_ParametroFinanceiroDetalhe;
        ASSERT_NE(d, nullptr);
        Ativa(d->Window());
        d->PageControl1->SetActivePage(d->TabVencimentos);
        // The returned image is dropped: this picture is kept and only checked for not being
        // blank.
        Foto(d->Window(), "editor-vencimentos");
        // The same pattern one level deeper: this callback runs inside Adiciona1->Click(), and
        // only when it has closed the commitment dialog does the outer callback go on to cancel
        // and hide.
        QuandoAbrir([&] {
            TF_ParametroFinanceiroDetalheEmpenho* e = F_ParametroFinanceiroDetalheEmpenho;
            QWidget* w = e->Window();
            abriu = QApplication::activeModalWidget() == w;
            Ativa(w);
            QTest::keyClicks(e->DBEdit3->Widget(), "3101");
            e->FocusControl(e->DBEdit1);  // leaving the code names the commitment
            QTest::keyClicks(e->DBEdit1->Widget(), "4");
            // Lets the events caused by the typing and the focus change run before the caption and
            // the picture are taken.
            QTest::qWait(50);
            legenda = w->windowTitle().toStdString();
            descricao = e->DBText1->Caption();
            texto = Area(e->DBText1, w);
            rotulo = Area(e->Label2, w);
            foto = Foto(w, "dialogo-empenho");
            // Everything checked later has been copied into locals by now, so no expectation has
            // to touch the dialog after this click saves it.
            QTest::mouseClick(e->B_Grava->Widget(), Qt::LeftButton);
        });
        d->Adiciona1->Click();
        d->MainTable->Cancel();
        d->Window()->hide();
    });
    F_ParametroFinanceiro->B_Altera->Click();
    EXPECT_TRUE(abriu);
    EXPECT_EQ(legenda, "Detalhes Empenho");
    EXPECT_EQ(descricao, "Juros recebidos");
    EXPECT_GT(testfoto::Conta(foto, texto, QColor(0, 0, 128), 60), 10);  // the navy description
    // The label's top-left pixel stands for its background; more than 2% of the area differing
    // from it shows that text was drawn.
    EXPECT_GT(testfoto::FracaoDiferente(foto, rotulo, foto.pixelColor(rotulo.topLeft())), 0.02);  // "Empenho"
    // Joins both typed fields so one comparison covers them: code 3101 and minimum days 4 give
    // 3101/4.
    EXPECT_EQ(Valor("select codigo_empenho || '/' || dias_minimo_vencimento from korva_fin.parametros_empenho "
                    "where id_parametros_empenho >= 100"),
              "3101/4");
    EXPECT_TRUE(messages.Shown().empty());
}


// The grids' keys: Ins adds a day in the day grid (the record form's own Ins, "Novo", does not
// take it) and opens the commitment dialog from the commitment grid; Ctrl+Del asks to delete.
TEST_F(TelasParametroTest, TheGridsKeys) {
    // The row count at the end filters on company 1, so the editor must be opened on that same
    // record.
    ASSERT_TRUE(F_ParametroFinanceiro->MainTable->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    // The starting values let a callback that never ran show up: zero questions and an empty title
    // both fail the expectations below.
    int estado = -1;
    size_t perguntas = 0;
    std::string dialogo;
    QuandoAbrir([&] {
        TF_ParametroFinanceiroDetalhe* d = F_ParametroFinanceiroDetalhe;
        Ativa(d->Window());
        d->PageControl1->SetActivePage(d->TabVencimentos);
        QTest::qWait(50);
        d->FocusControl(d->SubListas->gridDiasVectoFixo);
        // The key goes to whichever widget holds the focus, so FocusControl has to come first for
        // the grid to receive it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        // The state is read before Cancel, which abandons the new row and leaves insert mode.
        estado = d->SubListas->Q_DiaVectoFixo.State();
        d->SubListas->Q_DiaVectoFixo.Cancel();
        // The answer is queued before the key press because the question is asked and answered
        // while the key is being handled.
        messages.Answer(ui::mrNo);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
        perguntas = messages.Shown().size();
        d->FocusControl(d->SubListas->DBGrid1);
        // Registered before the Insert key below, since that key press does not return until this
        // callback hides the dialog.
        QuandoAbrir([&] {
            dialogo = QApplication::activeModalWidget()->windowTitle().toStdString();
            F_ParametroFinanceiroDetalheEmpenho->MainTable->Cancel();
            QApplication::activeModalWidget()->hide();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        d->MainTable->Cancel();
        d->Window()->hide();
    });
    F_ParametroFinanceiro->B_Altera->Click();
    EXPECT_EQ(estado, db::dsInsert);
    EXPECT_EQ(perguntas, 1u);
    EXPECT_EQ(dialogo, "Detalhes Empenho");
    // Two rows must remain: keeping the cancelled insert would give three, and carrying out the
    // refused delete would give one.
    EXPECT_EQ(Valor("select count(*) from korva_fin.parametros_dias_fixos_vecto where codigo_empresa = 1"), "2");
}

}  // namespace
