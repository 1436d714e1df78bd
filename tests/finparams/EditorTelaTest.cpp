// The parameter editor as a user sees it: a real window on an X server (xvfb-run, xcb), opened
// from the list's change button and shown modally through the real event loop; every visible
// tab, and every tab of the inner page controls, chosen by a mouse click on its tab bar and kept
// as a PNG picture; closed with its exit button, answering the closing question when it comes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QCheckBox>
#include <QRadioButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QHeaderView>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Biblioteca.h"
#include "CaptionCheck.h"
#include "DataModule_Library.h"
#include "Fotos.h"
#include "JanelasModais.h"
#include "TestDb.h"
#include "U_ParametroFinanceiro.h"
#include "SubListasParametro.h"
#include "U_ParametroFinanceiroDetalhe.h"
#include "db/Database.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

using namespace korva;
using namespace korva::ui;

namespace {

using testui::Ativa;
using testui::Espera;
using testui::QuandoAbrir;

// Where the pictures stay for a look: $KORVA_TELAS_DIR, one folder per test inside it.
std::string PastaDasTelas() {
    const char* dir = std::getenv("KORVA_TELAS_DIR");
    return dir && *dir ? dir : testing::TempDir() + "telas";
}

// A file name part from a tab's caption: letters and digits, the rest as '-'.
std::string NomeDaAba(const QString& texto) {
    std::string out;
    for (QChar c : texto) {
        if (c == QLatin1Char('&')) continue;
        const QChar b = c.decompositionTag() == QChar::Canonical ? c.decomposition().at(0) : c;
        out += b.isLetterOrNumber() && b.unicode() < 128 ? static_cast<char>(b.toLatin1()) : '-';
    }
    return out;
}

class EditorTelaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fresh = std::make_unique<testdb::TFreshDatabase>("finparamstela");
        admin = fresh->OpenDatabase("Admin");
        frame::InicializaBiblioteca();
        host = fresh->OpenDatabase("HostDatabase");
        admin->Execute("delete from korva.usuario_permissao where usuario = 'TESTE'");
        admin->Execute("insert into korva.usuario_permissao (usuario, programa, no_insert, no_update, no_delete) "
                       "values ('TESTE', 'FP', 0, 0, 0)");
        host->Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO('TESTE'); KORVA.PKG_KORVA.SET_PROGRAMA('FP'); END;");
        frame::DBSync(host->Handle());
    }
    static void TearDownTestSuite() {
        frame::LibExit();
        frame::FinalizaBiblioteca();
        host.reset();
        admin.reset();
        fresh.reset();
    }
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run on an X server: tests/telas/run-xvfb.sh";
    }

    static inline std::unique_ptr<testdb::TFreshDatabase> fresh;
    static inline std::unique_ptr<db::TDatabase> admin;
    static inline std::unique_ptr<db::TDatabase> host;
};

// Clicks tab `i` of a tab widget with the mouse, as a user does, and waits until it shows.
bool ClicaAba(QTabWidget* abas, int i) {
    QTabBar* barra = abas->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
    return Espera([&] { return abas->currentIndex() == i && abas->currentWidget()->isVisible(); }, 2000);
}

// Clicks every visible tab of the editor and of its inner page controls, in order, running
// `naAba` on each once it shows (with the tab widget, the tab's index and the main tab's index).
void VisitaAbas(QTabWidget* principal, const std::function<void(QTabWidget*, int, int)>& naAba) {
    for (int i = 0; i < principal->count(); ++i) {
        if (!principal->isTabVisible(i)) continue;
        if (!ClicaAba(principal, i)) {
            ADD_FAILURE() << "tab " << principal->tabText(i).toStdString() << " did not come up";
            continue;
        }
        naAba(principal, i, i);
        // The page controls inside this tab, each tab of theirs in turn.
        for (QTabWidget* dentro : principal->currentWidget()->findChildren<QTabWidget*>()) {
            if (!dentro->isVisible()) continue;
            for (int j = 0; j < dentro->count(); ++j) {
                if (!dentro->isTabVisible(j)) continue;
                if (!ClicaAba(dentro, j)) {
                    ADD_FAILURE() << "inner tab " << dentro->tabText(j).toStdString() << " did not come up";
                    continue;
                }
                naAba(dentro, j, i);
            }
        }
    }
}

// A picture of the editor's window on a tab, with what the tab must not show: a caption cut, a
// control over another or cut by its group, a description or grid cell cut, a grid that scrolls
// sideways. Each picture is kept under a running number.
struct TFotografo {
    TFotografo(QWidget* janela, QTabWidget* principal, std::string pasta)
        : Janela(janela), Principal(principal), Pasta(std::move(pasta)) {}
    QWidget* Janela;
    QTabWidget* Principal;
    std::string Pasta;
    int N = 0;
    struct TFoto {
        std::string Nome;
        bool MostraAlgo;
        double Conteudo;  // share of the page's pixels that are not its background
        QImage Imagem;
    };
    std::vector<TFoto> Fotos;

    const TFoto& Tira(QTabWidget* abas, int i, const std::string& prefixo) {
        QTest::qWait(50);
        const std::string aba = NomeDaAba(Principal->tabText(Principal->currentIndex())) + "/" + NomeDaAba(abas->tabText(i));
        for (const std::string& c : testui::CutCaptions(Janela)) ADD_FAILURE() << aba << ": " << c;
        for (const std::string& c : testui::OverlappingControls(Janela)) ADD_FAILURE() << aba << ": " << c;
        for (const std::string& c : testui::CutTexts(Janela)) ADD_FAILURE() << aba << ": " << c;
        const QImage img = Janela->grab().toImage();
        ++N;
        const std::string nome = (N < 10 ? "0" : "") + std::to_string(N) + "-" + prefixo + NomeDaAba(abas->tabText(i));
        testfoto::Guarda(img, nome, Pasta);
        const QWidget* pagina = abas->currentWidget();
        const QRect area(pagina->mapTo(Janela, QPoint(0, 0)), pagina->size());
        Fotos.push_back({nome, testfoto::MostraAlgo(img),
                         testfoto::FracaoDiferente(img, area, img.pixelColor(area.topLeft() + QPoint(2, 2))), img});
        return Fotos.back();
    }
    // Every tab and inner tab the user can reach, each pictured.
    void TodasAsAbas(const std::function<void(QTabWidget*, int, const TFoto&)>& tambem = {}) {
        VisitaAbas(Principal, [&](QTabWidget* abas, int i, int deCima) {
            const TFoto& f = Tira(abas, i, abas == Principal ? std::string() : NomeDaAba(Principal->tabText(deCima)) + "_");
            if (tambem) tambem(abas, i, f);
        });
    }
    void ConfereFotos() const {
        for (const TFoto& f : Fotos) {
            EXPECT_TRUE(f.MostraAlgo) << f.Nome;
            EXPECT_GT(f.Conteudo, 0.002) << f.Nome << ": the page shows nothing";
        }
    }
};

// Closes the editor with its exit button, answering "Não" when it asks to save.
bool FechaEditor(TF_ParametroFinanceiroDetalhe& d) {
    QuandoAbrir([&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa) return;
        for (QAbstractButton* b : caixa->buttons())
            if (b->text() == QStringLiteral("&Não")) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button &Não";
        caixa->reject();
    });
    QTest::mouseClick(d.B_Sair->Widget(), Qt::LeftButton);
    const bool fechou = Espera([&] { return !d.Window()->isVisible(); }, 10000);
    if (!fechou) d.Window()->hide();
    return fechou;
}

// The fixed-day grid after every tab was visited, as a user meets it: "Adiciona" clicked with the
// mouse, a day typed, the row left; the days already there stay in sight while the new one is
// typed, and the day is stored. Run a few times over, since the fault came and went.
TEST_F(EditorTelaTest, AFixedDayAddedAfterEveryTabWasVisited) {
    std::vector<std::string> erros;
    auto anterior = Application()->OnException;
    Application()->OnException = [&](TComponent*, const std::exception& e) { erros.push_back(e.what()); };
    TScriptedMessageService caixas;
    SetMessageService(&caixas);
    for (int vez = 0; vez < 3; ++vez) {
        SCOPED_TRACE("run " + std::to_string(vez));
        admin->Execute("delete from korva_fin.parametros_dias_fixos_vecto where codigo_empresa = 1 and dia_vecto = 31");
        caixas.Clear();
        Application()->CreateForm(F_ParametroFinanceiro);
        F_ParametroFinanceiro->Show();
        Ativa(F_ParametroFinanceiro->Window());
        ASSERT_TRUE(F_ParametroFinanceiro->MainTable->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
        std::vector<std::string> antes, depois;
        int linhasNaTela = -1;
        bool digitadoAVista = false;
        std::string ocorrencia;
        bool fechou = false;
        QuandoAbrir([&] {
            TF_ParametroFinanceiroDetalhe& d = *F_ParametroFinanceiroDetalhe;
            QWidget* janela = d.Window();
            Ativa(janela);
            auto* principal = static_cast<QTabWidget*>(d.PageControl1->Widget());
            VisitaAbas(principal, [](QTabWidget*, int, int) { QTest::qWait(20); });
            EXPECT_TRUE(ClicaAba(principal, principal->indexOf(d.TabVencimentos->Widget())));
            TDBGrid* grade = d.SubListas->gridDiasVectoFixo;
            auto* vista = static_cast<QTableView*>(grade->Widget());
            auto linhas = [grade] {
                std::vector<std::string> v;
                for (int r = 0; r < grade->RowCount(); ++r) v.push_back(grade->CellText(r, 0));
                return v;
            };
            antes = linhas();
            // The last day is the current one, as after a click on it.
            QTest::mouseClick(vista->viewport(), Qt::LeftButton, {},
                              vista->visualRect(vista->model()->index(grade->RowCount() - 1, 0)).center());
            QTest::mouseClick(d.SubListas->btnAdicionaDia->Widget(), Qt::LeftButton);
            Espera([&] { return d.SubListas->Q_DiaVectoFixo.State() == db::dsInsert; }, 2000);
            // Typed as a user types: each key to the widget that has the keyboard then.
            for (char c : std::string("31")) QTest::keyClick(QApplication::focusWidget(), c);
            QTest::qWait(50);
            // What the grid shows while the day is typed: every row, the two days among them.
            linhasNaTela = vista->verticalHeader()->count();
            if (vez == 0) testfoto::Guarda(janela->grab().toImage(), "dia-sendo-digitado", PastaDasTelas());
            digitadoAVista = true;
            for (int r = 0; r < linhasNaTela; ++r)
                if (vista->isRowHidden(r)) digitadoAVista = false;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            Espera([&] { return d.SubListas->Q_DiaVectoFixo.State() == db::dsBrowse; }, 2000);
            depois = linhas();
            std::sort(depois.begin(), depois.end());
            ocorrencia = d.Controle("OCORRENCIA_PAGAR_DIAS_FIXOS")->Text();
            d.MainTable->Cancel();
            QTest::mouseClick(d.B_Sair->Widget(), Qt::LeftButton);
            fechou = Espera([&] { return !janela->isVisible(); }, 10000);
            if (!fechou) janela->hide();
        });
        QTest::mouseClick(F_ParametroFinanceiro->B_Altera->Widget(), Qt::LeftButton);
        EXPECT_TRUE(fechou);
        EXPECT_EQ(antes, (std::vector<std::string>{"10", "20"}));
        EXPECT_EQ(linhasNaTela, 3) << "the new row beside the two days";
        EXPECT_TRUE(digitadoAVista);
        EXPECT_EQ(depois, (std::vector<std::string>{"10", "20", "31"}));
        EXPECT_EQ(ocorrencia, "1");
        EXPECT_EQ(testdb::PrimeiroValor("Admin", "select count(*) from korva_fin.parametros_dias_fixos_vecto "
                                                 "where codigo_empresa = 1 and dia_vecto = 31"),
                  "1");
        for (const TMessageRequest& m : caixas.Shown()) ADD_FAILURE() << "box: " << m.Text;
        FreeAndNil(F_ParametroFinanceiro);
    }
    admin->Execute("delete from korva_fin.parametros_dias_fixos_vecto where codigo_empresa = 1 and dia_vecto = 31");
    SetMessageService(nullptr);
    Application()->OnException = anterior;
    for (const std::string& e : erros) ADD_FAILURE() << "error window: " << e;
}

TEST_F(EditorTelaTest, EveryTabInARealWindow) {
    Application()->CreateForm(F_ParametroFinanceiro);
    F_ParametroFinanceiro->Show();
    QWidget* lista = F_ParametroFinanceiro->Window();
    Ativa(lista);
    ASSERT_TRUE(F_ParametroFinanceiro->MainTable->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));

    std::vector<std::string> abasDeCima;
    bool ativa = false, fechou = false;
    std::string primeiroFoco;
    std::unique_ptr<TFotografo> fotografo;
    QuandoAbrir([&] {
        TF_ParametroFinanceiroDetalhe& d = *F_ParametroFinanceiroDetalhe;
        QWidget* janela = d.Window();
        Ativa(janela);
        ativa = janela->isActiveWindow();
        // The first focus: the first control that takes typing, never the company's name.
        if (TControl* c = TControl::FromWidget(QApplication::focusWidget())) primeiroFoco = c->Name();
        auto* principal = static_cast<QTabWidget*>(d.PageControl1->Widget());
        fotografo = std::make_unique<TFotografo>(janela, principal, PastaDasTelas());
        fotografo->TodasAsAbas([&](QTabWidget* abas, int i, const TFotografo::TFoto&) {
            if (abas != principal) return;
            abasDeCima.push_back(principal->tabText(i).toStdString());
            EXPECT_EQ(d.PageControl1->ActivePageIndex(), i);
        });
        // The tab the user never sees, shown for its look alone.
        d.TabCobranca->SetTabVisible(true);
        const int cobranca = principal->indexOf(d.TabCobranca->Widget());
        if (ClicaAba(principal, cobranca)) fotografo->Tira(principal, cobranca, "nunca-mostrada_");
        else ADD_FAILURE() << "tab Cobrança did not come up";
        d.TabCobranca->SetTabVisible(false);
        // Closing: showing an existing row can change it, so the editor may ask to save.
        fechou = FechaEditor(d);
    });
    QTest::mouseClick(F_ParametroFinanceiro->B_Altera->Widget(), Qt::LeftButton);

    EXPECT_TRUE(ativa);
    EXPECT_TRUE(fechou);
    EXPECT_EQ(primeiroFoco, "DBMemo_FILTRO_ESPECIE_TITULO");
    // The tabs a user sees: every tab but "Cobrança", which activation hides.
    EXPECT_EQ(abasDeCima.size(), 6u);
    for (const std::string& a : abasDeCima) EXPECT_EQ(a.find("Cobran"), std::string::npos) << a;
    ASSERT_TRUE(fotografo);
    EXPECT_GT(fotografo->Fotos.size(), abasDeCima.size() + 1) << "the inner tabs too";
    fotografo->ConfereFotos();
    FreeAndNil(F_ParametroFinanceiro);
}

// The editor of a user without the update right: every tab pictured, every edit it shows read-only
// and painted as read-only (the button-face colour, not the white of a field that takes typing),
// the boxes disabled, and the keyboard on the tabs (nothing takes typing, the company's name least).
TEST_F(EditorTelaTest, TheReadOnlyShowingLooksReadOnlyOnEveryTab) {
    admin->Execute("update korva.usuario_permissao set no_update = 1 where usuario = 'TESTE' and programa = 'FP'");
    Application()->CreateForm(F_ParametroFinanceiro);
    F_ParametroFinanceiro->Show();
    Ativa(F_ParametroFinanceiro->Window());
    ASSERT_TRUE(F_ParametroFinanceiro->MainTable->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    bool travada = false, fechou = false, tecladoNasAbas = false;
    std::string primeiroFoco = "-";
    std::unique_ptr<TFotografo> fotografo;
    std::vector<std::string> brancas, editaveis, caixasLigadas;
    int vazias = 0;
    QuandoAbrir([&] {
        TF_ParametroFinanceiroDetalhe& d = *F_ParametroFinanceiroDetalhe;
        QWidget* janela = d.Window();
        Ativa(janela);
        Espera([&] { return d.SavedObjectsCount > 0; }, 2000);
        travada = d.SavedObjectsCount > 0 && !d.B_Grava->Enabled();
        auto* principal = static_cast<QTabWidget*>(d.PageControl1->Widget());
        QWidget* foco = QApplication::focusWidget();
        tecladoNasAbas = foco && principal->isAncestorOf(foco) && qobject_cast<QTabBar*>(foco);
        if (TControl* c = TControl::FromWidget(foco)) primeiroFoco = c->Name();
        fotografo = std::make_unique<TFotografo>(janela, principal, PastaDasTelas());
        fotografo->TodasAsAbas([&](QTabWidget*, int, const TFotografo::TFoto& f) {
            for (QLineEdit* e : janela->findChildren<QLineEdit*>()) {
                if (!e->isVisibleTo(janela)) continue;
                TControl* c = TControl::FromWidget(e);
                const std::string nome = c ? c->Name() : e->objectName().toStdString();
                if (!e->isReadOnly() && e->isEnabled()) editaveis.push_back(f.Nome + ": " + nome);
                // An empty edit shows its background alone: its middle is the read-only colour.
                const QRect r(e->mapTo(janela, QPoint(0, 0)), e->size());
                if (e->text().isEmpty()) {
                    ++vazias;
                    const QColor meio = f.Imagem.pixelColor(r.center());
                    if (meio.red() > 248 && meio.green() > 248 && meio.blue() > 248) brancas.push_back(f.Nome + ": " + nome);
                }
                if (e->palette().color(QPalette::Base) == QColor(Qt::white)) brancas.push_back(f.Nome + ": " + nome + " (palette)");
            }
            for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
                if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->isVisibleTo(janela) && b->isEnabled())
                    caixasLigadas.push_back(f.Nome + ": " + b->objectName().toStdString());
        });
        fechou = FechaEditor(d);
    });
    QTest::mouseClick(F_ParametroFinanceiro->B_Altera->Widget(), Qt::LeftButton);
    admin->Execute("update korva.usuario_permissao set no_update = 0 where usuario = 'TESTE' and programa = 'FP'");

    EXPECT_TRUE(travada);
    EXPECT_TRUE(fechou);
    EXPECT_NE(primeiroFoco, "DBEdit2");
    EXPECT_TRUE(tecladoNasAbas) << primeiroFoco;
    EXPECT_GT(vazias, 5);
    std::sort(brancas.begin(), brancas.end());
    brancas.erase(std::unique(brancas.begin(), brancas.end()), brancas.end());
    for (const std::string& b : brancas) ADD_FAILURE() << "white: " << b;
    for (const std::string& e : editaveis) ADD_FAILURE() << "takes typing: " << e;
    for (const std::string& c : caixasLigadas) ADD_FAILURE() << "box enabled: " << c;
    ASSERT_TRUE(fotografo);
    fotografo->ConfereFotos();
    FreeAndNil(F_ParametroFinanceiro);
}

}  // namespace
