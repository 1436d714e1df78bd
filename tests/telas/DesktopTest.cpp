// The screens on a desktop as a user has it: a private X server with a window manager (openbox,
// tests/telas/run-xvfb.sh --wm), real windows, real event loops. An open screen that nobody
// touches uses next to no processor; every message box and search dialog, captured from the
// screen as the X server shows it, paints its text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Biblioteca.h"
#include "C_FiltroGlobal2.h"
#include "CaptionCheck.h"
#include "DataModule_Library.h"
#include "FechamentoFreteComissao.h"
#include "Fotos.h"
#include "HostSession.h"
#include "JanelasModais.h"
#include "RecursosQuebrados.h"
#include "SubListasParametro.h"
#include "TestDb.h"
#include "U_Bordero.h"
#include "U_Bordero_Detalhe.h"
#include "U_Erro.h"
#include "U_FiltroGlobal.h"
#include "U_ParametroDuplicataFactoring.h"
#include "U_ParametroFechamentoFreteComissao.h"
#include "U_ParametroFinanceiro.h"
#include "U_ParametroFinanceiroDetalhe.h"
#include "U_ParametroFinanceiroDetalheEmpenho.h"
#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal2.h"
#include "U_PesquisaGlobal5.h"
#include "U_PesquisaGlobal5Report.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "core/DateTime.h"
#include "db/Database.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/DBEditors.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Menus.h"

#include <xcb/xcb.h>

// The program's own registration of the libraries' form resources, taken back and made again
// (at global scope, where the resources' initializers are declared) for the broken ones of the
// tests to come first.
static void RetiraRecursosBordalis() { Q_CLEANUP_RESOURCE(formularios_bordalis); }
static void RepoeRecursosBordalis() { Q_INIT_RESOURCE(formularios_bordalis); }
static void RetiraRecursosParamira() { Q_CLEANUP_RESOURCE(formularios_paramira); }
static void RepoeRecursosParamira() { Q_INIT_RESOURCE(formularios_paramira); }

using namespace korva;
using korva::testui::Ativa;
using korva::testui::Espera;
using korva::testui::QuandoAbrir;

namespace {

std::string PastaDasTelas() {
    const char* dir = std::getenv("KORVA_TELAS_DIR");
    return dir && *dir ? dir : testing::TempDir() + "telas";
}

double TempoDeProcessador() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The share of one core the process uses while the event loop runs `ms` milliseconds and
// nobody touches anything (a real loop: a busy layout would run flat out in it).
double UsoParado(int ms) {
    QEventLoop acomoda;
    QTimer::singleShot(300, &acomoda, &QEventLoop::quit);  // what opening left to paint
    acomoda.exec();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QElapsedTimer relogio;
    const double antes = TempoDeProcessador();
    relogio.start();
    loop.exec();
    return (TempoDeProcessador() - antes) / (static_cast<double>(relogio.elapsed()) / 1000.0);
}

// The window as the screen shows it: the X server's own pixels of its client area, once the
// window is mapped and exposed. (Its frame is the window manager's: Qt's account of it lags
// while a window shown again is reframed, so the capture stays inside the window.)
QImage DaTela(QWidget* janela) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(janela, 5000)) << "the window never came on the screen";
    QTest::qWait(150);
    const QPoint topo = janela->mapToGlobal(QPoint(0, 0));
    QImage foto = janela->screen()->grabWindow(0, topo.x(), topo.y(), janela->width(), janela->height()).toImage();
    EXPECT_EQ(foto.size(), janela->size()) << "captured " << foto.width() << "x" << foto.height() << " at " << topo.x()
                                           << "," << topo.y();
    return foto;
}

// An area of a capture of `janela` for a widget inside it.
QRect AreaNaCaptura(QWidget* janela, QWidget* w) { return QRect(w->mapTo(janela, QPoint(0, 0)), w->size()); }

// The share of the window's pixels, as the window paints itself, that the screen shows
// otherwise: 0 when the screen shows what the window painted.
double DiferencaDaTela(QWidget* janela, const QImage& tela) {
    const QImage propria = janela->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int diferentes = 0, total = 0;
    for (int y = 0; y < propria.height(); ++y)
        for (int x = 0; x < propria.width(); ++x) {
            if (!tela.rect().contains(x, y)) continue;
            const QColor a = propria.pixelColor(x, y), b = tela.pixelColor(x, y);
            ++total;
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60)
                ++diferentes;
        }
    return total ? static_cast<double>(diferentes) / total : 1.0;
}

// Answers the message box on the screen now with the button of that text.
void Responde(const char* texto) {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QString::fromUtf8(texto)) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
}

class DesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fresh = std::make_unique<testdb::TFreshDatabase>("desktoptest");
        // Both libraries' screens in one program: their form resources came with the build.
        frame::InicializaBiblioteca();
        host = fresh->OpenDatabase("HostDatabase");
        host::SetSessionCompany(*host, "1");
        frame::DBSync(host->Handle());
    }
    static void TearDownTestSuite() {
        frame::LibExit();
        host.reset();
        fresh.reset();
    }
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run on an X server: tests/telas/run-xvfb.sh --wm";
        // The window manager frames the windows it manages: a window without a frame means none runs.
        QWidget sonda;
        sonda.resize(120, 60);
        sonda.show();
        const bool emoldurada = Espera(
            [&] { return sonda.frameGeometry().contains(sonda.geometry()) && sonda.frameGeometry() != sonda.geometry(); },
            5000);
        ASSERT_TRUE(emoldurada) << "no window manager on the X server: run through tests/telas/run-xvfb.sh --wm "
                                   "(package openbox, scripts/install-deps.sh)";
    }

    static inline std::unique_ptr<testdb::TFreshDatabase> fresh;
    static inline std::unique_ptr<db::TDatabase> host;
};

constexpr int kParado = 3000;
constexpr double kUsoMaximo = 0.05;  // 5% of one core

// ---- idle screens ------------------------------------------------------------------------------

TEST_F(DesktopTest, ScreensLeftAloneUseNextToNoProcessor) {
    struct TMedida {
        std::string Tela;
        double Uso;
    };
    std::vector<TMedida> medidas;

    // The bordereau list, and the record of bordereau 100 opened from it.
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    Ativa(F_Bordero->Window());
    medidas.push_back({"bordereau list", UsoParado(kParado)});
    ASSERT_TRUE(F_Bordero->Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{100})}));
    TF_Bordero_Detalhe& registro = *F_Bordero->F_Bordero_Detalhe;
    QuandoAbrir([&] {
        Ativa(registro.Window());
        medidas.push_back({"bordereau record", UsoParado(kParado)});
        // Leave without storing what opening computed.
        QuandoAbrir([] { Responde("&Não"); });
        QTest::mouseClick(registro.B_Sair->Widget(), Qt::LeftButton);
    });
    QTest::mouseClick(F_Bordero->B_Altera->Widget(), Qt::LeftButton);
    EXPECT_FALSE(registro.Visible());
    ui::Free(F_Bordero);

    // The financial-parameter list, and the editor of company 1 opened from it.
    ui::Application()->CreateForm(F_ParametroFinanceiro);
    F_ParametroFinanceiro->Show();
    Ativa(F_ParametroFinanceiro->Window());
    medidas.push_back({"financial-parameter list", UsoParado(kParado)});
    ASSERT_TRUE(F_ParametroFinanceiro->MainTable->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    bool editor = false;
    QuandoAbrir([&] {
        TF_ParametroFinanceiroDetalhe& d = *F_ParametroFinanceiroDetalhe;
        editor = true;
        Ativa(d.Window());
        medidas.push_back({"parameter editor", UsoParado(kParado)});
        QuandoAbrir([] { Responde("&Não"); });
        QTest::mouseClick(d.B_Sair->Widget(), Qt::LeftButton);
    });
    QTest::mouseClick(F_ParametroFinanceiro->B_Altera->Widget(), Qt::LeftButton);
    EXPECT_TRUE(editor);
    ui::Free(F_ParametroFinanceiro);

    ASSERT_EQ(medidas.size(), 4u);
    for (const TMedida& m : medidas) {
        std::printf("idle %s: %.1f%% of a core over %d ms\n", m.Tela.c_str(), 100 * m.Uso, kParado);
        EXPECT_LT(m.Uso, kUsoMaximo) << m.Tela << " busy while idle: " << 100 * m.Uso << "% of a core";
    }
}

// ---- message boxes and search dialogs, as the screen shows them ------------------------------------

// What a capture must show: the window's own painting (not black, not stale) and, where the
// text stands, dark ink.
void ConfereCaptura(QWidget* janela, QWidget* texto, const std::string& nome) {
    const QImage tela = DaTela(janela);
    testfoto::Guarda(tela, nome, PastaDasTelas());
    const QRect r(QPoint(0, 0), tela.size());
    EXPECT_LT(testfoto::Conta(tela, r, QColor(0, 0, 0), 16), r.width() * r.height() / 4)
        << nome << ": the screen shows the window black";
    EXPECT_LT(DiferencaDaTela(janela, tela), 0.02) << nome << ": the screen does not show what the window paints";
    if (texto) {
        const QRect area = AreaNaCaptura(janela, texto);
        EXPECT_GT(testfoto::Conta(tela, area, QColor(0, 0, 0), 110), 20) << nome << ": no text where the text stands";
        EXPECT_GT(testfoto::FracaoDiferente(tela, area, QColor(0, 0, 0), 40), 0.5) << nome << ": its text area is black";
    }
}

// Where a label's text would break its lines at any width from 100 pixels to the label's own, as
// the toolkit lays it out: every break that does not follow a space, shown as "…before|after…".
std::vector<std::string> QuebrasForaDosEspacos(const QLabel* rotulo) {
    const QString texto = rotulo->text();
    std::set<std::string> quebras;
    for (int largura = 100; largura <= rotulo->contentsRect().width(); largura += 3) {
        QTextLayout layout(texto, rotulo->font());
        QTextOption opcao;
        opcao.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(opcao);
        layout.beginLayout();
        for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
            linha.setLineWidth(largura);
            const int fim = linha.textStart() + linha.textLength();
            if (fim < texto.size() && !texto[fim - 1].isSpace())
                quebras.insert(texto.mid(std::max(0, fim - 8), 8).remove(QChar(0x2060)).toStdString() + "|" +
                               texto.mid(fim, 8).remove(QChar(0x2060)).toStdString());
        }
        layout.endLayout();
    }
    return {quebras.begin(), quebras.end()};
}

TEST_F(DesktopTest, MessageBoxesPaintTheirTextOnTheScreen) {
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    Ativa(F_Bordero->Window());
    struct TCaixa {
        const char* Nome;
        std::function<void()> Mostra;
        const char* Botao;
    } caixas[] = {
        {"caixa-aviso",
         [] { ui::MessageDlg("Atenção! É Necessário Informar a Carteira!", ui::TMsgDlgType::mtWarning, ui::mbOK); },
         "OK"},
        {"caixa-erro",
         [] { ui::MessageDlg("O Valor Liquído tem que ser maior que zero!", ui::TMsgDlgType::mtError, ui::mbOK); }, "OK"},
        {"caixa-informacao",
         [] { ui::MessageDlg("Registro gravado.", ui::TMsgDlgType::mtInformation, ui::mbOK); }, "OK"},
        {"caixa-confirmacao",
         [] {
             ui::MessageDlg("Deseja efetuar a Liberação do Crédito do Borderô?", ui::TMsgDlgType::mtConfirmation,
                            ui::mbYes | ui::mbNo);
         },
         "&Não"},
        {"caixa-pergunta-tres-botoes",
         [] {
             ui::MessageDlg("Dados alterados. Deseja gravar o registro?", ui::TMsgDlgType::mtConfirmation,
                            ui::mbYes | ui::mbNo | ui::mbCancel);
         },
         "Cancelar"},
        // The remittance box of the list, several lines long.
        {"caixa-remessa", [] { EXPECT_FALSE(F_Bordero->verificaRemessa(0, 100)); }, "OK"},
        // Longer than a line: broken at a space, never inside "(dd/mm/aaaa)".
        {"caixa-data-invalida",
         [] {
             ui::MessageDlg("A data \"19/03/____\" do campo \"Data Liberação\" não é válida. Informe dia, mês e ano "
                            "(dd/mm/aaaa).",
                            ui::TMsgDlgType::mtError, ui::mbOK);
         },
         "OK"},
    };
    for (const TCaixa& c : caixas) {
        SCOPED_TRACE(c.Nome);
        bool vista = false;
        QuandoAbrir([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            vista = true;
            Ativa(box);
            auto* texto = box->findChild<QLabel*>("qt_msgbox_label");
            ConfereCaptura(box, texto, c.Nome);
            // Its lines break at spaces only, at its width and at any narrower one.
            EXPECT_EQ(QuebrasForaDosEspacos(texto), std::vector<std::string>{}) << c.Nome;
            Responde(c.Botao);
        });
        c.Mostra();
        EXPECT_TRUE(vista);
    }
    ui::Free(F_Bordero);
}

TEST_F(DesktopTest, SearchDialogsPaintTheirRowsOnTheScreen) {
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    Ativa(F_Bordero->Window());
    const char* const bancos = "SELECT Nome \"Nome\", Codigo_Banco \"Código\" FROM KORVA_FIN.Banco";
    auto olha = [](ui::TForm* f, ui::TControl* grade, ui::TControl* cancela, const std::string& nome) {
        QuandoAbrir([=] {
            Ativa(f->Window());
            ConfereCaptura(f->Window(), grade->Widget(), nome);
            QTest::mouseClick(cancela->Widget(), Qt::LeftButton);
        });
    };
    {
        SCOPED_TRACE("TF_PesquisaGlobal");
        F_PesquisaGlobal->Query().Close();
        F_PesquisaGlobal->Query().SQL().SetText(std::string(bancos) + " WHERE nome like :wordsearch");
        F_PesquisaGlobal->ResultField = 2;
        F_PesquisaGlobal->WordSearch = true;
        olha(F_PesquisaGlobal, F_PesquisaGlobal->DBGrid1, F_PesquisaGlobal->B_Cancela,
             "pesquisa");
        EXPECT_TRUE(F_PesquisaGlobal->Open().IsNull());
    }
    {
        SCOPED_TRACE("TF_PesquisaGlobal2");
        olha(F_PesquisaGlobal2, F_PesquisaGlobal2->DBGrid1, F_PesquisaGlobal2->B_Cancela,
             "pesquisa2");
        EXPECT_TRUE(F_PesquisaGlobal2->Open(bancos, 2, 1, 1, pgWordSearch).IsNull());
    }
    {
        SCOPED_TRACE("TF_PesquisaGlobal5");
        olha(F_PesquisaGlobal5, F_PesquisaGlobal5->DBGrid1, F_PesquisaGlobal5->B_Cancela,
             "pesquisa5");
        EXPECT_TRUE(F_PesquisaGlobal5->Open(bancos, 2, 1, 1, pgWordSearch, "").IsNull());
    }
    {
        SCOPED_TRACE("TF_PesquisaGlobal5Report");
        auto& p = F_PesquisaGlobal5Report->parametrosPesquisa;
        p.Sql = "SELECT 0 SEL, Codigo_Banco \"Código\", Nome \"Nome\" FROM KORVA_FIN.Banco";
        p.utilizaMultiplasSelecao = true;
        p.ResultField = 1;
        olha(F_PesquisaGlobal5Report, F_PesquisaGlobal5Report->cxGrid1, F_PesquisaGlobal5Report->B_Cancela,
             "pesquisa5report");
        EXPECT_FALSE(F_PesquisaGlobal5Report->Open().has_value());
    }
    ui::Free(F_Bordero);
}

// ---- the bordereau record: its tabs, and its read-only showing ---------------------------------------

// Clicks the tab of a page with the mouse and waits until the page shows.
bool ClicaAba(ui::TPageControl* pc, ui::TTabSheet* aba) {
    auto* abas = static_cast<QTabWidget*>(pc->Widget());
    const int i = abas->indexOf(aba->Widget());
    QTest::mouseClick(abas->tabBar(), Qt::LeftButton, {}, abas->tabBar()->tabRect(i).center());
    return Espera([&] { return pc->ActivePage() == aba && aba->Widget()->isVisible(); }, 2000);
}

// Each tab of the open record: clicked, looked at (nothing cut or overlapping), captured from the
// screen; `olha` then checks what the tab shows.
void FotosDasAbas(TF_Bordero_Detalhe& d, const std::string& prefixo,
                  const std::function<void(ui::TTabSheet*, const QImage&)>& olha) {
    for (ui::TTabSheet* aba : {d.tbsNegociacoes, d.tbsTitulos, d.tbsLiberacaoCredito}) {
        if (!aba->TabVisible()) continue;
        EXPECT_TRUE(ClicaAba(d.PageControl1, aba)) << aba->Name();
        QTest::qWait(100);
        for (const std::string& c : testui::CutCaptions(d.Window())) ADD_FAILURE() << aba->Name() << ": " << c;
        for (const std::string& c : testui::OverlappingControls(d.Window())) ADD_FAILURE() << aba->Name() << ": " << c;
        const QImage tela = DaTela(d.Window());
        testfoto::Guarda(tela, prefixo + "-" + aba->Name(), PastaDasTelas());
        EXPECT_TRUE(testfoto::MostraAlgo(tela)) << aba->Name();
        olha(aba, tela);
    }
}

TEST_F(DesktopTest, BordereauRecordTabs) {
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    Ativa(F_Bordero->Window());
    ASSERT_TRUE(F_Bordero->Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{100})}));
    TF_Bordero_Detalhe& d = *F_Bordero->F_Bordero_Detalhe;
    int abas = 0;
    QuandoAbrir([&] {
        Ativa(d.Window());
        FotosDasAbas(d, "bordero-100", [&](ui::TTabSheet* aba, const QImage& tela) {
            ++abas;
            if (aba != d.tbsLiberacaoCredito) return;
            // The group's caption stands in its frame's top line: the line runs left and right of
            // the caption, through its middle, and the first caption inside sits under it.
            auto* grupo = d.Find<ui::TGroupBox>("grbMovimento");
            ASSERT_NE(grupo, nullptr);
            const QRect g = AreaNaCaptura(d.Window(), grupo->Widget());
            const int linha = g.top() + QFontMetrics(grupo->Widget()->font()).height() / 2;
            const QColor fundo = tela.pixelColor(g.left() + 20, g.top() + 30);
            int tracos = 0;
            for (int y = linha - 1; y <= linha + 1; ++y)
                tracos += testfoto::FracaoDiferente(tela, QRect(g.right() - 60, y, 40, 1), fundo, 12) > 0.9 ? 1 : 0;
            EXPECT_GE(tracos, 1) << "no frame line through the caption's middle";
            EXPECT_GT(testfoto::Conta(tela, QRect(g.left() + 8, g.top(), 100, linha - g.top() + 6), QColor(0, 0, 0), 110),
                      10)
                << "no caption in the frame's top line";
            for (ui::TControl* c : {static_cast<ui::TControl*>(grupo->Controls(0))})
                EXPECT_GT(c->Top(), QFontMetrics(grupo->Widget()->font()).height() / 2 + 2) << c->Name();
            // The charges stand right-aligned, as the amounts around them.
            const QRect taxas = AreaNaCaptura(d.Window(), d.txtTaxasMovimento->Widget()).adjusted(2, 3, -2, -3);
            const QRect esquerda(taxas.left(), taxas.top(), taxas.width() / 2, taxas.height());
            const QRect direita(taxas.center().x(), taxas.top(), taxas.width() / 2, taxas.height());
            EXPECT_EQ(testfoto::Conta(tela, esquerda, QColor(0, 0, 0), 200), 0) << d.txtTaxasMovimento->Text();
            EXPECT_GT(testfoto::Conta(tela, direita, QColor(0, 0, 0), 200), 10) << d.txtTaxasMovimento->Text();
        });
        QuandoAbrir([] { Responde("&Não"); });
        QTest::mouseClick(d.B_Sair->Widget(), Qt::LeftButton);
    });
    QTest::mouseClick(F_Bordero->B_Altera->Widget(), Qt::LeftButton);
    EXPECT_EQ(abas, 3);
    ui::Free(F_Bordero);
}

// The names of a form's enabled buttons and menu items, sorted.
std::vector<std::string> Habilitados(ui::TComponent& form) {
    std::vector<std::string> out;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        ui::TComponent* c = form.Components(i);
        if (auto* b = dynamic_cast<ui::TSpeedButton*>(c); b && b->Enabled()) out.push_back(b->Name());
        if (auto* b = dynamic_cast<ui::TButton*>(c); b && b->Enabled()) out.push_back(b->Name());
        if (auto* m = dynamic_cast<ui::TMenuItem*>(c); m && m->Enabled() && !m->IsLine()) out.push_back(m->Name());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A user without the update right opens a record: every speed button but "Sair" and every menu
// item but "Sair" disabled, the titles grid read-only; the screen's own rules that enable
// controls keep the lock.
TEST_F(DesktopTest, BordereauRecordReadOnlyShowing) {
    host->Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO('CONSULTA'); KORVA.PKG_KORVA.SET_PROGRAMA('BORDERO'); END;");
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    Ativa(F_Bordero->Window());
    EXPECT_EQ(F_Bordero->B_Altera->Caption(), "&Visualiza");
    ASSERT_TRUE(F_Bordero->Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{100})}));
    TF_Bordero_Detalhe& d = *F_Bordero->F_Bordero_Detalhe;
    auto habilitados = [&] { return Habilitados(d); };
    const std::vector<std::string> soSair{"B_Sair", "Sair1"};
    std::vector<std::string> aoAbrir, depoisDasRegras, depoisDaLiberacao;
    std::string selecao = "?";
    bool perguntou = false;
    QuandoAbrir([&] {
        Ativa(d.Window());
        QTest::qWait(200);
        aoAbrir = habilitados();
        FotosDasAbas(d, "bordero-100-consulta", [&](ui::TTabSheet* aba, const QImage& tela) {
            if (aba == d.tbsLiberacaoCredito) {
                // The disabled tool-bar buttons look disabled: their captions grey, not navy.
                for (ui::TSpeedButton* b : {d.B_Novo, d.B_Grava, d.B_Liberacao}) {
                    const QRect r = AreaNaCaptura(d.Window(), b->Widget());
                    EXPECT_EQ(testfoto::Conta(tela, r, QColor(0, 0, 128), 60), 0) << b->Name() << " looks enabled";
                }
                const QRect sair = AreaNaCaptura(d.Window(), d.B_Sair->Widget());
                EXPECT_GT(testfoto::Conta(tela, sair, QColor(0, 0, 128), 60), 10) << "B_Sair looks disabled";
            }
            if (aba == d.tbsTitulos) {
                // A click on a selection tick changes nothing.
                auto* view = static_cast<QTableView*>(d.grdTitulos->Widget());
                const QRect celula = view->visualRect(view->model()->index(0, 0));
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, celula.center());
                QTest::qWait(50);
                selecao = F_Bordero->Q_Titulo_Receber->FieldByName("SELECAO").AsString();
                // Typing into the option's edit, and Ins there, add nothing.
                d.edtRemessa->SetFocus();
                QTest::keyClicks(d.edtRemessa->Widget(), "1");
                QTest::keyClick(d.edtRemessa->Widget(), Qt::Key_Insert);
                QTest::qWait(50);
            }
            if (aba == d.tbsLiberacaoCredito) depoisDaLiberacao = habilitados();
        });
        // The screen's own rule that enables controls runs again.
        d.AtualizaControles();
        depoisDasRegras = habilitados();
        // Closing asks nothing; a question, if one came, is answered No.
        QTimer pergunta;
        pergunta.setSingleShot(true);
        QObject::connect(&pergunta, &QTimer::timeout, [&] {
            if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                perguntou = true;
                Responde("&Não");
            }
        });
        pergunta.start(500);
        QTest::mouseClick(d.B_Sair->Widget(), Qt::LeftButton);
        QTest::qWait(600);
    });
    QTest::mouseClick(F_Bordero->B_Altera->Widget(), Qt::LeftButton);
    EXPECT_EQ(aoAbrir, soSair);
    EXPECT_EQ(depoisDaLiberacao, soSair);
    EXPECT_EQ(depoisDasRegras, soSair);
    EXPECT_EQ(selecao, "0");
    EXPECT_FALSE(perguntou);
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(F_Bordero->Q_Titulo_Receber->Active() ? F_Bordero->Q_Titulo_Receber->RecordCount() : -1, 3);
    ui::Free(F_Bordero);
    host->Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO(''); END;");
}

// Answers every message box that comes up while it lives, keeping their texts: "Não" where it is
// offered (nothing typed here is stored), else the box's first button; or the buttons asked for
// with `Responde`, one box each, in turn. `AoAbrir` looks at the screen while each box shows.
class TCaixasRespondidas {
public:
    TCaixasRespondidas() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box && modal && modal->isVisible() && modal->windowTitle() == QString::fromUtf8("Mensagem")) {
                // The error form: an exception no handler expected. The test fails with its text
                // instead of waiting for an answer nobody gives.
                std::string texto;
                for (auto* memo : modal->findChildren<QPlainTextEdit*>()) texto += memo->toPlainText().toStdString();
                for (auto* memo : modal->findChildren<QTextEdit*>()) texto += memo->toPlainText().toStdString();
                ADD_FAILURE() << "error form shown: " << texto;
                modal->close();
                return;
            }
            if (!box || !box->isVisible() || box->buttons().isEmpty()) return;
            // As the user reads it: the joiners that keep its words whole on a line show as nothing.
            textos_.push_back(box->text().remove(QChar(0x2060)).toStdString());
            if (aoAbrir_) aoAbrir_(box);
            QAbstractButton* resposta = box->buttons().front();
            const QString pedida = QString::fromUtf8(respostas_.empty() ? "&Não" : respostas_.front().c_str());
            if (!respostas_.empty()) respostas_.erase(respostas_.begin());
            for (QAbstractButton* b : box->buttons())
                if (b->text() == pedida) resposta = b;
            QTest::mouseClick(resposta, Qt::LeftButton);
        });
        timer_.start(100);
    }
    const std::vector<std::string>& Textos() const { return textos_; }
    void Limpa() { textos_.clear(); }
    void Responde(const std::string& botao) { respostas_.push_back(botao); }
    void AoAbrir(std::function<void(QMessageBox*)> olha) { aoAbrir_ = std::move(olha); }

private:
    QTimer timer_;
    std::vector<std::string> textos_;
    std::vector<std::string> respostas_;
    std::function<void(QMessageBox*)> aoAbrir_;
};

// ---- forms centred on the screen -------------------------------------------------------------------------

// The window as the user sees it on the X server: the window manager's frame around it (the
// outermost window under the root that holds it), in screen pixels, read from the X server
// itself; Qt's own account of a frame lags while a window is reframed.
QRect QuadroNoServidor(QWidget* janela) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    QRect quadro;
    if (xcb_connection_has_error(c) == 0) {
        auto w = static_cast<xcb_window_t>(janela->winId());
        for (;;) {
            xcb_query_tree_reply_t* arvore = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
            if (!arvore) break;
            const xcb_window_t pai = arvore->parent, raiz = arvore->root;
            std::free(arvore);
            if (pai == raiz || pai == XCB_NONE) break;
            w = pai;
        }
        if (xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr)) {
            quadro = QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
            std::free(g);
        }
    }
    xcb_disconnect(c);
    return quadro;
}

// Where the window stands once it is on the screen and the window manager has done with it.
QRect QuadroAssentado(QWidget* janela) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(janela, 5000)) << "the window never came on the screen";
    QRect antes = QuadroNoServidor(janela), agora;
    for (int i = 0; i < 40; ++i) {
        QTest::qWait(50);
        agora = QuadroNoServidor(janela);
        if (agora == antes && i >= 3) break;
        antes = agora;
    }
    return agora;
}

// A form whose window opens centred on the screen: the centre of its frame on the centre of the
// screen's free area (a pixel off for an odd size). A picture of the whole screen is kept.
void ConfereCentrada(QWidget* janela, const std::string& nome, const std::string& quando = "") {
    const QRect quadro = QuadroAssentado(janela);
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    testfoto::Guarda(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "centrada-" + nome + quando,
                     PastaDasTelas());
    const QPoint fora = quadro.center() - tela.center();
    EXPECT_LE(std::abs(fora.x()), 1) << nome << quando << ": frame " << quadro.x() << "," << quadro.y() << " "
                                     << quadro.width() << "x" << quadro.height() << " on a screen of "
                                     << tela.width() << "x" << tela.height();
    EXPECT_LE(std::abs(fora.y()), 1) << nome << quando << ": frame " << quadro.x() << "," << quadro.y() << " "
                                     << quadro.width() << "x" << quadro.height();
    EXPECT_GT(quadro.height(), janela->height() - 1) << nome;
}

TEST_F(DesktopTest, FormsWhosePartsSayCentredOpenCentredOnTheScreen) {
    std::vector<std::string> vistas;
    // The error form (no border), twice: moved by its user in between, it opens centred again.
    for (const char* vez : {"", "-outra-vez"}) {
        QuandoAbrir([&] {
            QWidget* w = F_Erro->Window();
            if (!w->isVisible()) return;
            vistas.push_back(std::string("TF_Erro") + vez);
            ConfereCentrada(w, "TF_Erro", vez);
            w->move(w->pos() + QPoint(200, 120));
            QTest::qWait(100);
            F_Erro->SpeedButton1->Click();
        });
        ui::Application()->HandleException(nullptr, std::make_exception_ptr(Exception("ORA-00001: unique constraint violated")));
    }

    // The bordereau list and, from it, its record screen, its filter and the word search.
    TCaixasRespondidas caixas;  // a question on closing is answered No
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    vistas.push_back("TF_Bordero");
    ConfereCentrada(F_Bordero->Window(), "TF_Bordero");
    ASSERT_TRUE(F_Bordero->Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{100})}));
    TF_Bordero_Detalhe& d = *F_Bordero->F_Bordero_Detalhe;
    QuandoAbrir([&] {
        vistas.push_back("TF_Bordero_Detalhe");
        ConfereCentrada(d.Window(), "TF_Bordero_Detalhe");
        d.Close();
    });
    QTest::mouseClick(F_Bordero->B_Altera->Widget(), Qt::LeftButton);
    QuandoAbrir([&] {
        auto* filtro = dynamic_cast<TF_FiltroGlobal*>(ui::Application()->FindComponent("F_FiltroGlobal"));
        if (!filtro) return;
        vistas.push_back("TF_FiltroGlobal");
        ConfereCentrada(filtro->Window(), "TF_FiltroGlobal");
        filtro->Close();
    });
    QTest::mouseClick(F_Bordero->B_Filtro->Widget(), Qt::LeftButton);
    F_PesquisaGlobal->Query().Close();
    F_PesquisaGlobal->Query().SQL().SetText("SELECT Nome \"Nome\", Codigo_Banco \"Código\" FROM KORVA_FIN.Banco "
                                            "WHERE nome like :wordsearch");
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    QuandoAbrir([&] {
        vistas.push_back("TF_PesquisaGlobal");
        ConfereCentrada(F_PesquisaGlobal->Window(), "TF_PesquisaGlobal");
        F_PesquisaGlobal->Close();
    });
    EXPECT_TRUE(F_PesquisaGlobal->Open().IsNull());
    ui::Free(F_Bordero);

    // The financial-parameter list, its editor and its criteria filter.
    ui::Application()->CreateForm(F_ParametroFinanceiro);
    F_ParametroFinanceiro->Show();
    vistas.push_back("TF_ParametroFinanceiro");
    ConfereCentrada(F_ParametroFinanceiro->Window(), "TF_ParametroFinanceiro");
    ASSERT_TRUE(F_ParametroFinanceiro->MainTable->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    QuandoAbrir([&] {
        vistas.push_back("TF_ParametroFinanceiroDetalhe");
        ConfereCentrada(F_ParametroFinanceiroDetalhe->Window(), "TF_ParametroFinanceiroDetalhe");
        F_ParametroFinanceiroDetalhe->Close();
    });
    QTest::mouseClick(F_ParametroFinanceiro->B_Altera->Widget(), Qt::LeftButton);
    QuandoAbrir([&] {
        if (!F_ParametroFinanceiro->F_FiltroGlobal2) return;
        vistas.push_back("TF_FiltroGlobal2");
        ConfereCentrada(F_ParametroFinanceiro->F_FiltroGlobal2->Window(), "TF_FiltroGlobal2");
        F_ParametroFinanceiro->F_FiltroGlobal2->Close();
    });
    QTest::mouseClick(F_ParametroFinanceiro->B_Filtro->Widget(), Qt::LeftButton);
    ui::Free(F_ParametroFinanceiro);

    // A plain form of the frame: the accounting-inconsistency list.
    auto* lista = new TF_ProcessarContabilizacaoInconsistencia(ui::Application());
    lista->AfterConstruction();
    lista->Show();
    vistas.push_back("TF_ProcessarContabilizacaoInconsistencia");
    ConfereCentrada(lista->Window(), "TF_ProcessarContabilizacaoInconsistencia");
    ui::Free(lista);

    EXPECT_EQ(vistas, (std::vector<std::string>{"TF_Erro", "TF_Erro-outra-vez", "TF_Bordero", "TF_Bordero_Detalhe",
                                                 "TF_FiltroGlobal", "TF_PesquisaGlobal", "TF_ParametroFinanceiro",
                                                 "TF_ParametroFinanceiroDetalhe", "TF_FiltroGlobal2",
                                                 "TF_ProcessarContabilizacaoInconsistencia"}));
}

// ---- masked date input, typed as digits ---------------------------------------------------------------

// Shows the pages a control stands on, outermost first, by clicking their tabs; false when one of
// them is a hidden tab.
bool MostraPaginas(ui::TControl* c) {
    std::vector<ui::TTabSheet*> paginas;  // innermost first
    for (ui::TWinControl* p = c->Parent(); p; p = p->Parent())
        if (auto* aba = dynamic_cast<ui::TTabSheet*>(p)) paginas.push_back(aba);
    for (auto aba = paginas.rbegin(); aba != paginas.rend(); ++aba)
        if (!(*aba)->TabVisible() || !ClicaAba((*aba)->PageControl(), *aba)) return false;
    return true;
}

// Types a date as digits into a masked edit: a click into it, Home (the digits then take the
// mask's places from the first on, over a date already there), the digits, Tab.
void DigitaData(ui::TControl* edit, const char* digitos) {
    QWidget* w = edit->Widget();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 6, w->height() / 2));
    Espera([&] { return w->hasFocus(); }, 10000);
    ASSERT_TRUE(w->hasFocus()) << edit->Name() << " took no focus from the click";
    QTest::keyClick(w, Qt::Key_Home);
    QTest::keyClicks(w, digitos);
    QTest::keyClick(w, Qt::Key_Tab);
    QTest::qWait(50);
}

TEST_F(DesktopTest, DatesTypedAsDigitsIntoEveryMaskedEdit) {
    // The bordereau record: its date and its release date.
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    Ativa(F_Bordero->Window());
    ASSERT_TRUE(F_Bordero->Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{100})}));
    TF_Bordero_Detalhe& d = *F_Bordero->F_Bordero_Detalhe;
    std::string data, liberacao, mascaraVazia, recusa, depoisDaRecusa;
    TCaixasRespondidas caixas;  // for the whole test: no box is left unanswered
    QuandoAbrir([&] {
        Ativa(d.Window());
        DigitaData(d.DBDateEdit1, "18032025");
        data = d.MainTable->FieldByName("DATA").AsString();
        ClicaAba(d.PageControl1, d.tbsLiberacaoCredito);
        mascaraVazia = static_cast<QLineEdit*>(d.edtDataLiberacao->Widget())->displayText().toStdString();
        testfoto::Guarda(DaTela(d.Window()), "liberacao-data-vazia", PastaDasTelas());
        caixas.Limpa();
        DigitaData(d.edtDataLiberacao, "1903");  // partial: refused, the focus stays
        Espera([&] { return !caixas.Textos().empty(); }, 2000);
        recusa = caixas.Textos().empty() ? "" : caixas.Textos().front();
        depoisDaRecusa = d.ActiveControl() ? d.ActiveControl()->Name() : "";
        QTest::keyClick(d.edtDataLiberacao->Widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.edtDataLiberacao->Widget(), "19032025");
        QTest::keyClick(d.edtDataLiberacao->Widget(), Qt::Key_Tab);
        QTest::qWait(50);
        liberacao = d.MainTable->FieldByName("DATA_LIBERACAO_MOVIMENTO").AsString();
        testfoto::Guarda(DaTela(d.Window()), "liberacao-data-digitada", PastaDasTelas());
        // Leave without storing: the question is answered No.
        QTest::mouseClick(d.B_Sair->Widget(), Qt::LeftButton);
    });
    QTest::mouseClick(F_Bordero->B_Altera->Widget(), Qt::LeftButton);
    EXPECT_EQ(data, "18/03/2025");
    EXPECT_EQ(mascaraVazia, "__/__/____");
    EXPECT_EQ(recusa,
              "A data \"19/03/____\" do campo \"Data Liberação\" não é válida. Informe dia, mês e ano (dd/mm/aaaa).");
    EXPECT_EQ(depoisDaRecusa, "edtDataLiberacao");
    EXPECT_EQ(liberacao, "19/03/2025");
    ui::Free(F_Bordero);

    // The parameter editor: every date edit it shows.
    ui::Application()->CreateForm(F_ParametroFinanceiro);
    F_ParametroFinanceiro->Show();
    Ativa(F_ParametroFinanceiro->Window());
    ASSERT_TRUE(F_ParametroFinanceiro->MainTable->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    std::vector<std::string> digitadas, erradas;
    QuandoAbrir([&] {
        TF_ParametroFinanceiroDetalhe& e = *F_ParametroFinanceiroDetalhe;
        Ativa(e.Window());
        for (int i = 0; i < e.ComponentCount(); ++i) {
            auto* edit = dynamic_cast<ui::TDBDateEdit*>(e.Components(i));
            if (!edit || !MostraPaginas(edit) || !edit->CanFocus() || edit->ReadOnly() || !edit->Field()) continue;
            EXPECT_EQ(static_cast<QLineEdit*>(edit->Widget())->inputMask().toStdString(), "00/00/0000;_")
                << edit->Name();
            DigitaData(edit, "01022025");
            const std::string valor = edit->Field()->IsNull() ? "" : DateToStr(edit->Field()->AsDateTime(), db::FormatSettings());
            (valor == "01/02/2025" ? digitadas : erradas).push_back(edit->Name() + "=" + valor);
        }
        QTest::mouseClick(e.B_Sair->Widget(), Qt::LeftButton);
    });
    QTest::mouseClick(F_ParametroFinanceiro->B_Altera->Widget(), Qt::LeftButton);
    EXPECT_FALSE(digitadas.empty()) << "no date edit in the parameter editor";
    EXPECT_TRUE(erradas.empty()) << erradas.front();
    for (const std::string& s : digitadas) std::printf("typed %s\n", s.c_str());
    ui::Free(F_ParametroFinanceiro);
}

// ---- the spin edit's arrows ------------------------------------------------------------------------------

// "Quantidade Aprovação" of the parameter editor: its arrows drawn on its right, and clicked with
// the mouse, stepping the count by one between 1 and 3.
TEST_F(DesktopTest, TheApprovalCountStepsWithItsArrows) {
    ui::Application()->CreateForm(F_ParametroFinanceiro);
    F_ParametroFinanceiro->Show();
    Ativa(F_ParametroFinanceiro->Window());
    ASSERT_TRUE(F_ParametroFinanceiro->MainTable->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    const std::string guardado = testdb::PrimeiroValor(
        "HostDatabase", "select qtde_aprovacao_financeira from korva_fin.parametros where codigo_empresa = 1");
    std::vector<std::string> vistos;
    TCaixasRespondidas caixas;
    QuandoAbrir([&] {
        TF_ParametroFinanceiroDetalhe& e = *F_ParametroFinanceiroDetalhe;
        Ativa(e.Window());
        auto* spin = dynamic_cast<ui::TDBSpinEdit*>(e.Controle("QTDE_APROVACAO_FINANCEIRA"));
        if (!spin || !MostraPaginas(spin)) {
            ADD_FAILURE() << "no spin edit for QTDE_APROVACAO_FINANCEIRA on a tab that shows";
        } else {
            const QImage tela = DaTela(e.Window());
            testfoto::Guarda(tela, "quantidade-aprovacao", PastaDasTelas());
            const QRect edit = AreaNaCaptura(e.Window(), spin->Widget());
            for (const int delta : {1, -1}) {
                QWidget* seta = spin->Arrow(delta);
                const QRect r = AreaNaCaptura(e.Window(), seta);
                EXPECT_TRUE(seta->isVisible()) << delta;
                EXPECT_TRUE(edit.contains(r)) << delta << ": the arrow outside its edit";
                EXPECT_GE(r.left(), edit.right() - 20) << delta << ": the arrow not on the edit's right";
                EXPECT_GT(testfoto::Conta(tela, r, QColor(0, 0, 0), 110), 4) << delta << ": no arrow drawn";
            }
            EXPECT_LT(AreaNaCaptura(e.Window(), spin->Arrow(1)).top(), AreaNaCaptura(e.Window(), spin->Arrow(-1)).top());
            for (const int delta : {-1, -1, -1, 1, 1, 1, -1}) {
                QTest::mouseClick(spin->Arrow(delta), Qt::LeftButton);
                QTest::qWait(20);
                vistos.push_back(spin->Text() + "=" + spin->Field()->AsString());
            }
        }
        e.MainTable->Cancel();
        QTest::mouseClick(e.B_Sair->Widget(), Qt::LeftButton);
    });
    QTest::mouseClick(F_ParametroFinanceiro->B_Altera->Widget(), Qt::LeftButton);
    EXPECT_EQ(vistos, (std::vector<std::string>{"1=1", "1=1", "1=1", "2=2", "3=3", "3=3", "2=2"}));
    EXPECT_EQ(testdb::PrimeiroValor("HostDatabase", "select qtde_aprovacao_financeira from korva_fin.parametros "
                                                    "where codigo_empresa = 1"),
              guardado);  // not saved: nothing stored
    ui::Free(F_ParametroFinanceiro);
}

// ---- a read-only showing takes nothing ------------------------------------------------------------------

// What the user could change on a form, as its controls show it now, by name: each edit's and
// combo's text, each box's and radio button's tick.
std::map<std::string, std::string> Estado(ui::TForm& f) {
    std::map<std::string, std::string> estado;
    for (QWidget* w : f.Window()->findChildren<QWidget*>()) {
        ui::TControl* c = ui::TControl::FromWidget(w);
        const std::string nome = (c ? c->Name() : std::string("?")) + "/" + w->objectName().toStdString();
        if (auto* e = qobject_cast<QLineEdit*>(w)) estado[nome] = e->text().toStdString();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) estado[nome] = m->toPlainText().toStdString();
        else if (auto* t = qobject_cast<QTextEdit*>(w)) estado[nome] = t->toPlainText().toStdString();
        else if (auto* cb = qobject_cast<QComboBox*>(w)) estado[nome] = cb->currentText().toStdString();
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            estado[nome] = b->isChecked() ? "ticked" : "unticked";
    }
    return estado;
}

// A user trying to change everything on a form, on every tab and inner tab it shows: a click into
// each edit and combo and a digit typed there (which leaves the one before), a click on each check
// box and radio button and on each spin arrow, and at last Tab. Whatever changed on the screen,
// named with what did it.
std::vector<std::string> TentaMudarTudo(ui::TForm& f, int& tentativas) {
    std::map<std::string, std::string> antes = Estado(f);
    std::vector<std::string> mudou;
    auto confere = [&](const std::string& acao) {
        QTest::qWait(5);
        const std::map<std::string, std::string> agora = Estado(f);
        for (const auto& [nome, valor] : agora)
            if (antes[nome] != valor) mudou.push_back(acao + ": " + nome + " '" + antes[nome] + "' became '" + valor + "'");
        antes = agora;
    };
    auto clica = [&](QWidget* w, QPoint onde, const std::string& acao) {
        ++tentativas;
        QTest::mouseClick(w, Qt::LeftButton, {}, onde);
        confere(acao);
    };
    for (int i = 0; i < f.ComponentCount(); ++i) {
        auto* c = dynamic_cast<ui::TControl*>(f.Components(i));
        if (!c || !c->Widget() || !MostraPaginas(c) || !c->Widget()->isVisible()) continue;
        // What a tab shows when it comes up is the screen's own doing, not the user's.
        QTest::qWait(5);
        antes = Estado(f);
        QWidget* w = c->Widget();
        if (dynamic_cast<ui::TCustomEdit*>(c) || dynamic_cast<ui::TComboBox*>(c)) {
            clica(w, QPoint(std::min(8, w->width() / 2), w->height() / 2), "a click into " + c->Name());
            ++tentativas;
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_7);
            if (qobject_cast<QComboBox*>(w)) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            confere("a digit typed into " + c->Name());
            if (auto* spin = dynamic_cast<ui::TDBSpinEdit*>(c))
                for (const int delta : {1, -1}) clica(spin->Arrow(delta), spin->Arrow(delta)->rect().center(), c->Name() + "'s arrow");
        } else if (dynamic_cast<ui::TCheckBox*>(c) || dynamic_cast<ui::TRadioButton*>(c)) {
            clica(w, QPoint(7, w->height() / 2), "a click on " + c->Name());
        } else if (dynamic_cast<ui::TCustomRadioGroup*>(c)) {
            for (QRadioButton* r : w->findChildren<QRadioButton*>())
                if (r->isVisible()) clica(r, QPoint(7, r->height() / 2), "a click on " + c->Name() + "'s " + r->text().toStdString());
        }
    }
    if (QWidget* foco = QApplication::focusWidget()) {
        QTest::keyClick(foco, Qt::Key_Tab);
        confere("Tab");
    }
    return mudou;
}

// The current row of a dataset as its fields hold it, and whether it has updates to apply.
std::vector<std::string> Linha(db::TDataSet& d) {
    std::vector<std::string> linha{d.UpdatesPending() ? "updates pending" : "no updates"};
    for (int i = 0; i < d.FieldCount(); ++i)
        linha.push_back(d.Fields(i).FieldName() + "=" + (d.Fields(i).IsNull() ? "null" : d.Fields(i).AsString()));
    return linha;
}

// The rows of every table of the ERP's schemas, as text: what a screen stored.
std::map<std::string, std::string> Banco() {
    std::map<std::string, std::string> tabelas;
    const std::string nomes = testdb::PrimeiroValor(
        "HostDatabase", "select string_agg(table_schema || '.' || table_name, ',' order by 1) from information_schema.tables "
                        "where table_schema in ('korva', 'korva_fin', 'korva_fis') and table_type = 'BASE TABLE'");
    for (size_t de = 0; de < nomes.size();) {
        const size_t ate = std::min(nomes.find(',', de), nomes.size());
        const std::string t = nomes.substr(de, ate - de);
        tabelas[t] = testdb::PrimeiroValor(
            "HostDatabase", "select coalesce(md5(string_agg(cast(t as text), '|' order by cast(t as text))), '-') from " + t + " t");
        de = ate + 1;
    }
    return tabelas;
}

std::vector<std::string> Diferencas(const std::map<std::string, std::string>& antes,
                                    const std::map<std::string, std::string>& depois) {
    std::vector<std::string> out;
    for (const auto& [tabela, linhas] : depois)
        if (auto it = antes.find(tabela); it == antes.end() || it->second != linhas) out.push_back(tabela);
    return out;
}

// As a user who may only look (CONSULTA): on the bordereau's record screen, typing into every edit
// and ticking every box of its three tabs changes nothing on the screen, asks nothing and stores
// nothing.
TEST_F(DesktopTest, AReadOnlyBordereauTakesNothingOnAnyTab) {
    host->Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO('CONSULTA'); KORVA.PKG_KORVA.SET_PROGRAMA('BORDERO'); END;");
    const auto bancoAntes = Banco();
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    Ativa(F_Bordero->Window());
    ASSERT_TRUE(F_Bordero->Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{100})}));
    TF_Bordero_Detalhe& d = *F_Bordero->F_Bordero_Detalhe;
    TCaixasRespondidas caixas;
    std::vector<std::string> mudou;
    int tentativas = 0;
    std::vector<std::string> registroAntes, registroDepois, titulosAntes, titulosDepois;
    QuandoAbrir([&] {
        Ativa(d.Window());
        // Each tab shown once first: entering the release tab shows the bordereau's own account
        // as the release account, the screen's own rule.
        for (ui::TTabSheet* aba : {d.tbsNegociacoes, d.tbsTitulos, d.tbsLiberacaoCredito}) EXPECT_TRUE(ClicaAba(d.PageControl1, aba));
        registroAntes = Linha(*d.MainTable);
        titulosAntes = Linha(*F_Bordero->Q_Titulo_Receber);
        mudou = TentaMudarTudo(d, tentativas);
        for (ui::TTabSheet* aba : {d.tbsNegociacoes, d.tbsTitulos, d.tbsLiberacaoCredito}) {
            EXPECT_TRUE(aba->TabVisible()) << aba->Name();
            if (ClicaAba(d.PageControl1, aba)) testfoto::Guarda(DaTela(d.Window()), "consulta-digitada-" + aba->Name(), PastaDasTelas());
        }
        registroDepois = Linha(*d.MainTable);
        titulosDepois = Linha(*F_Bordero->Q_Titulo_Receber);
        QTest::mouseClick(d.B_Sair->Widget(), Qt::LeftButton);
    });
    QTest::mouseClick(F_Bordero->B_Altera->Widget(), Qt::LeftButton);
    EXPECT_GT(tentativas, 40);
    for (const std::string& m : mudou) ADD_FAILURE() << m;
    EXPECT_EQ(caixas.Textos(), std::vector<std::string>{});
    EXPECT_EQ(registroDepois, registroAntes);
    EXPECT_EQ(titulosDepois, titulosAntes);
    EXPECT_FALSE(d.Visible());
    ui::Free(F_Bordero);
    EXPECT_EQ(Diferencas(bancoAntes, Banco()), std::vector<std::string>{});
    host->Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO(''); END;");
}

// As a user who may only look (CONSULTA), through the list's filter dialog: each criterion typed
// into its memo that would move a sequence, store rows, change who the session is or read the
// server's files is refused with the function's name, the dialog still open on the text. Nothing
// of the database changed, the session is still the user's, and the record screen opened
// afterwards is still read-only.
TEST_F(DesktopTest, ACriterionThatWouldChangeSomethingIsRefusedInTheFilterDialog) {
    host->Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO('CONSULTA'); KORVA.PKG_KORVA.SET_PROGRAMA('BORDERO'); END;");
    auto valor = [](const std::string& sql) { return testdb::PrimeiroValor("HostDatabase", sql); };
    const std::string sessao = "select current_setting('korva.usuario') || '|' || current_setting('korva.empresa') || "
                               "'|' || current_setting('korva.programa') from dual";
    const std::string sequencia = "select last_value || '|' || is_called from korva_fin.sq_bordero";
    const std::string linhas = fresh->Rows(), sequenciaAntes = valor(sequencia);
    ASSERT_EQ(valor(sessao), "CONSULTA|1|BORDERO");
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    Ativa(F_Bordero->Window());
    const int linhasDaLista = F_Bordero->Q_Bordero->RecordCount();
    const struct {
        const char* Criterio;
        const char* Funcao;
    } casos[] = {
        {"nextval('korva_fin.sq_bordero') > 0", "nextval"},
        {"korva_fin.pkg_bordero__gera_movimento_bancario(101,1,9001,1,1,1,localtimestamp(0),1) > 0",
         "korva_fin.pkg_bordero__gera_movimento_bancario"},
        {"set_config('korva.usuario', 'KORVA', false) is not null", "set_config"},
        {"KORVA.PKG_KORVA.SET_USUARIO('KORVA') is null", "KORVA.PKG_KORVA.SET_USUARIO"},
        {"query_to_xml('select set_config(''korva.usuario'', ''KORVA'', false)', true, false, '') is not null",
         "query_to_xml"},
        {"KORVA.PKG_KORVA.SET_EMPRESA(2) is null", "KORVA.PKG_KORVA.SET_EMPRESA"},
        {"pg_read_file('postgresql.conf') is not null", "pg_read_file"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Criterio);
        const std::string nome = "filtro-recusado-" + std::to_string(++n);
        std::string caixa, memo;
        bool aberto = false;
        QuandoAbrir([&] {
            TF_FiltroGlobal& filtro = *F_FiltroGlobal;
            Ativa(filtro.Window());
            // Typed into the memo as a user types it, over what the dialog kept from the last time.
            auto* edit = static_cast<QPlainTextEdit*>(filtro.MemoWhere->Widget());
            QTest::mouseClick(edit->viewport(), Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, QString::fromUtf8(c.Criterio));
            QuandoAbrir([&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) return;
                Ativa(box);
                caixa = box->text().remove(QChar(0x2060)).toStdString();
                ConfereCaptura(box, box->findChild<QLabel*>("qt_msgbox_label"), nome);
                Responde("OK");
            });
            QTest::mouseClick(filtro.B_OK->Widget(), Qt::LeftButton);
            QTest::qWait(100);
            aberto = filtro.Window()->isVisible();
            memo = filtro.MemoWhere->Text();
            if (n == 1) testfoto::Guarda(DaTela(filtro.Window()), "filtro-recusado-dialogo", PastaDasTelas());
            QTest::mouseClick(filtro.B_Cancela->Widget(), Qt::LeftButton);
        });
        QTest::mouseClick(F_Bordero->B_Filtro->Widget(), Qt::LeftButton);
        EXPECT_EQ(caixa, std::string("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r"
                                     "O critério não pode chamar a função ") +
                             c.Funcao + ".");
        EXPECT_TRUE(aberto);
        EXPECT_EQ(memo, c.Criterio);
        EXPECT_EQ(valor(sequencia), sequenciaAntes);
        EXPECT_EQ(valor(sessao), "CONSULTA|1|BORDERO");
    }
    // The list as it was, unfiltered.
    EXPECT_EQ(F_Bordero->GetCriterioFiltro(), "");
    EXPECT_FALSE(F_Bordero->Q_Bordero->RefuseWrites);
    EXPECT_EQ(F_Bordero->Q_Bordero->RecordCount(), linhasDaLista);
    // The record screen opened afterwards reads the user's own rights: only "Sair" enabled.
    ASSERT_TRUE(F_Bordero->Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{100})}));
    TF_Bordero_Detalhe& d = *F_Bordero->F_Bordero_Detalhe;
    std::vector<std::string> habilitados;
    QuandoAbrir([&] {
        Ativa(d.Window());
        QTest::qWait(200);
        habilitados = Habilitados(d);
        testfoto::Guarda(DaTela(d.Window()), "filtro-recusado-registro", PastaDasTelas());
        QTest::mouseClick(d.B_Sair->Widget(), Qt::LeftButton);
    });
    QTest::mouseClick(F_Bordero->B_Altera->Widget(), Qt::LeftButton);
    EXPECT_EQ(F_Bordero->B_Altera->Caption(), "&Visualiza");
    EXPECT_EQ(habilitados, (std::vector<std::string>{"B_Sair", "Sair1"}));
    ui::Free(F_Bordero);
    EXPECT_TRUE(fresh->Rows() == linhas) << "the database's rows changed";
    EXPECT_EQ(valor(sessao), "CONSULTA|1|BORDERO");
    host->Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO(''); END;");
}

// The same on the parameter editor, every tab and inner tab, and on its row dialogs shown for a
// row to change (the factoring, the cash-flow closing and the commitment).
TEST_F(DesktopTest, AReadOnlyParameterEditorTakesNothingOnAnyTabNorRowDialog) {
    host->Execute(
        "BEGIN KORVA.PKG_KORVA.SET_USUARIO('CONSULTA'); KORVA.PKG_KORVA.SET_PROGRAMA('PARAMETRO_FINANCEIRO'); END;");
    const auto bancoAntes = Banco();
    ui::Application()->CreateForm(F_ParametroFinanceiro);
    F_ParametroFinanceiro->Show();
    Ativa(F_ParametroFinanceiro->Window());
    ASSERT_TRUE(F_ParametroFinanceiro->MainTable->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    TCaixasRespondidas caixas;
    std::map<std::string, std::vector<std::string>> mudou;
    std::map<std::string, int> tentativas;
    std::vector<std::string> registroAntes, registroDepois;
    QuandoAbrir([&] {
        TF_ParametroFinanceiroDetalhe& e = *F_ParametroFinanceiroDetalhe;
        Ativa(e.Window());
        registroAntes = Linha(*e.MainTable);
        mudou["editor"] = TentaMudarTudo(e, tentativas["editor"]);
        // Each row dialog shown for a row of its list, as the editor shows it to change one.
        struct TDialogo {
            const char* Nome;
            TF_DetailGrid5* Dialogo;
            db::TQuery* Lista;
        };
        for (const TDialogo& r : {TDialogo{"factoring", F_ParametroDuplicataFactoring, e.Q_DuplicataFactoring},
                                  TDialogo{"closing", F_ParametroFechamentoFreteComissao, &e.FechamentoFluxo->Q_FechamentoFreteComissao},
                                  TDialogo{"commitment", F_ParametroFinanceiroDetalheEmpenho, &e.SubListas->Q_Parametros_Empenho}}) {
            if (!r.Dialogo || !r.Lista->Active() || r.Lista->IsEmpty()) {
                ADD_FAILURE() << r.Nome << ": no row to show";
                continue;
            }
            QuandoAbrir([&] {
                Ativa(r.Dialogo->Window());
                const std::vector<std::string> antes = Linha(*r.Lista);
                mudou[r.Nome] = TentaMudarTudo(*r.Dialogo, tentativas[r.Nome]);
                testfoto::Guarda(DaTela(r.Dialogo->Window()), std::string("consulta-digitada-") + r.Nome, PastaDasTelas());
                if (Linha(*r.Lista) != antes) mudou[r.Nome].push_back("its row changed");
                QTest::mouseClick(r.Dialogo->B_Sair->Widget(), Qt::LeftButton);
            });
            r.Dialogo->AlteraRegistro(*r.Lista);
        }
        registroDepois = Linha(*e.MainTable);
        QTest::mouseClick(e.B_Sair->Widget(), Qt::LeftButton);
    });
    QTest::mouseClick(F_ParametroFinanceiro->B_Altera->Widget(), Qt::LeftButton);
    EXPECT_GT(tentativas["editor"], 150);
    for (const char* r : {"factoring", "closing", "commitment"}) EXPECT_GT(tentativas[r], 1) << r;
    for (const auto& [onde, mudancas] : mudou)
        for (const std::string& m : mudancas) ADD_FAILURE() << onde << ": " << m;
    EXPECT_EQ(caixas.Textos(), std::vector<std::string>{});
    EXPECT_EQ(registroDepois, registroAntes);
    ui::Free(F_ParametroFinanceiro);
    EXPECT_EQ(Diferencas(bancoAntes, Banco()), std::vector<std::string>{});
    host->Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO(''); END;");
}

// ---- what the edits take, and leaving with what they hold ----------------------------------------

// The control that has the keyboard now.
std::string NomeDoFoco() {
    const ui::TControl* c = ui::TControl::FromWidget(QApplication::focusWidget());
    return c ? c->Name() : "(none)";
}

// What the window manager does on Alt+F4 (or its frame's close button): it asks the window to close
// with a WM_DELETE_WINDOW message of the WM_PROTOCOLS kind.
void PedeParaFechar(QWidget* janela) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(c), 0);
    auto atomo = [c](const char* nome) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nome)), nome), nullptr);
        const xcb_atom_t a = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    xcb_client_message_event_t pedido{};
    pedido.response_type = XCB_CLIENT_MESSAGE;
    pedido.format = 32;
    pedido.window = static_cast<xcb_window_t>(janela->winId());
    pedido.type = atomo("WM_PROTOCOLS");
    pedido.data.data32[0] = atomo("WM_DELETE_WINDOW");
    pedido.data.data32[1] = XCB_CURRENT_TIME;
    // Checked, so the server has taken the request before the connection goes: a server that sees
    // a client hang up may drop what it had not read of it yet (seen on a loaded machine).
    xcb_generic_error_t* erro = xcb_request_check(
        c, xcb_send_event_checked(c, 0, pedido.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&pedido)));
    EXPECT_EQ(erro, nullptr) << "the close request was refused";
    std::free(erro);
    xcb_disconnect(c);
}

// Whether every page holding the control, inner ones too, is the one its page control shows, and
// the control shows on the screen.
bool PaginasAtivas(ui::TControl* c) {
    for (ui::TWinControl* p = c->Parent(); p; p = p->Parent())
        if (auto* aba = dynamic_cast<ui::TTabSheet*>(p); aba && aba->PageControl()->ActivePage() != aba) return false;
    return c->Widget()->isVisible();
}

// The bordereau record screen (the list, Alt+A on bordereau 100), "Quantidade Títulos": letters
// typed leave the edit as it was; a digit then Escape shows the stored value again, the screen
// open; a pasted text that is no number is refused whole. A sign alone, which the edit takes as
// the start of a number, is no number its field can store: Sair asks, Cancel leaves all as it was;
// Grava says so once, naming the field; Alt+F4 asks again, and No closes the screen within
// seconds with nothing stored.
TEST_F(DesktopTest, TheBordereauCountTakesOnlyANumberAndItsScreenCanAlwaysBeLeft) {
    const auto bancoAntes = Banco();
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    Ativa(F_Bordero->Window());
    ASSERT_TRUE(F_Bordero->Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{100})}));
    TF_Bordero_Detalhe& d = *F_Bordero->F_Bordero_Detalhe;
    TCaixasRespondidas caixas;
    std::string guardado, depoisDasLetras, depoisDoDigito, depoisDoEscape, focoDepoisDoEscape, depoisDaColagem,
        depoisDoCancelar, focoDepoisDaRecusa, selecaoDepoisDaRecusa;
    std::vector<std::string> aoSair, aoGravar, aoFechar;
    bool abertaDepoisDoEscape = false, abertaDepoisDoCancelar = false, abertaDepoisDaRecusa = false;
    qint64 fechouEm = -1;
    QuandoAbrir([&] {
        Ativa(d.Window());
        auto* e = static_cast<QLineEdit*>(d.edtTotalTitulos->Widget());
        guardado = e->text().toStdString();
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 6, e->height() / 2));
        Espera([&] { return e->hasFocus(); }, 5000);
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClicks(e, "abc");
        depoisDasLetras = e->text().toStdString();
        QTest::keyClicks(e, "7");
        depoisDoDigito = e->text().toStdString();
        testfoto::Guarda(DaTela(d.Window()), "bordero-quantidade-digitada", PastaDasTelas());
        QTest::keyClick(e, Qt::Key_Escape);
        QTest::qWait(100);
        depoisDoEscape = e->text().toStdString();
        focoDepoisDoEscape = NomeDoFoco();
        abertaDepoisDoEscape = d.Visible();
        QGuiApplication::clipboard()->setText("12x");
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        depoisDaColagem = e->text().toStdString();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, "-");
        // Sair: the question, answered Cancel.
        caixas.Responde("Cancelar");
        QTest::mouseClick(d.B_Sair->Widget(), Qt::LeftButton);
        Espera([&] { return !caixas.Textos().empty(); }, 2000);
        QTest::qWait(100);
        aoSair = caixas.Textos();
        depoisDoCancelar = e->text().toStdString();
        abertaDepoisDoCancelar = d.Visible();
        caixas.Limpa();
        // Grava: the refusal, once.
        QTest::mouseClick(d.B_Grava->Widget(), Qt::LeftButton);
        Espera([&] { return !caixas.Textos().empty(); }, 2000);
        QTest::qWait(400);
        aoGravar = caixas.Textos();
        focoDepoisDaRecusa = NomeDoFoco();
        selecaoDepoisDaRecusa = e->selectedText().toStdString();
        abertaDepoisDaRecusa = d.Visible();
        testfoto::Guarda(DaTela(d.Window()), "bordero-quantidade-recusada", PastaDasTelas());
        caixas.Limpa();
        // Alt+F4: the question, answered No.
        QElapsedTimer relogio;
        relogio.start();
        PedeParaFechar(d.Window());
        if (Espera([&] { return !d.Visible(); }, 5000)) fechouEm = relogio.elapsed();
        aoFechar = caixas.Textos();
        if (d.Visible()) d.Close();
    });
    QTest::mouseClick(F_Bordero->B_Altera->Widget(), Qt::LeftButton);
    const std::string pergunta = "Dados alterados. Deseja gravar o registro?";
    EXPECT_FALSE(guardado.empty());
    EXPECT_EQ(depoisDasLetras, guardado);
    EXPECT_EQ(depoisDoDigito, guardado + "7");
    EXPECT_EQ(depoisDoEscape, guardado);
    EXPECT_EQ(focoDepoisDoEscape, "edtTotalTitulos");
    EXPECT_TRUE(abertaDepoisDoEscape);
    EXPECT_EQ(depoisDaColagem, guardado);
    EXPECT_EQ(aoSair, std::vector<std::string>{pergunta});
    EXPECT_EQ(depoisDoCancelar, "-");
    EXPECT_TRUE(abertaDepoisDoCancelar);
    EXPECT_EQ(aoGravar, std::vector<std::string>{
                            "Valor inválido no campo \"Quantidade Títulos\": '-' is not a valid integer value"});
    EXPECT_EQ(focoDepoisDaRecusa, "edtTotalTitulos");
    EXPECT_EQ(selecaoDepoisDaRecusa, "-");
    EXPECT_TRUE(abertaDepoisDaRecusa);
    EXPECT_EQ(aoFechar, std::vector<std::string>{pergunta});
    EXPECT_GE(fechouEm, 0) << "the record screen stayed open";
    EXPECT_LT(fechouEm, 3000);
    EXPECT_FALSE(d.Visible());
    ui::Free(F_Bordero);
    EXPECT_EQ(Diferencas(bancoAntes, Banco()), std::vector<std::string>{});
}

// The parameter editor, on a tab and on an inner tab of an inner tab: an integer field ("Anterior
// à") and two float ones ("Percentual Mora Diária", "Tolerância"). Letters typed are refused. A
// sign alone, typed, is no number: clicking another tab says so once and keeps the tab, the edit
// focused; Escape puts the value back. A text the keys cannot make, set on the edit as typed (the
// route left: code) while its tabs are not shown: Grava says it once, naming the field, with every
// tab holding it active and the edit focused, its text selected; OK returns to the editor. Sair
// asks, No closes the editor with nothing stored.
TEST_F(DesktopTest, TheParameterEditorSaysOnceWhatAFieldCannotTakeWhereItStands) {
    struct TCaso {
        const char* Campo;
        const char* Rotulo;
        const char* Letras;
        const char* Direto;
        const char* Tipo;
    };
    const std::vector<TCaso> casos = {
        {"DIA_INICIO_HISTORICO_CLIENTE", "Anterior à", "abc", "12x", "integer"},
        {"PERCENTUAL_MORA_DIARIA", "Percentual Mora Diária", "x.", "0,0x3", "floating point"},
        {"TOLERANCIA_AC_PAGAR", "Tolerância", "e.", "1.500,5", "floating point"},
    };
    const auto bancoAntes = Banco();
    ui::Application()->CreateForm(F_ParametroFinanceiro);
    F_ParametroFinanceiro->Show();
    Ativa(F_ParametroFinanceiro->Window());
    ASSERT_TRUE(F_ParametroFinanceiro->MainTable->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    TCaixasRespondidas caixas;
    bool paginasNaCaixa = true;
    ui::TControl* olhado = nullptr;
    caixas.AoAbrir([&](QMessageBox* box) {
        if (!olhado) return;
        paginasNaCaixa = paginasNaCaixa && PaginasAtivas(olhado);
        testfoto::Guarda(DaTela(box), "parametro-mensagem-" + olhado->Name(), PastaDasTelas());
    });
    std::vector<std::string> vistos;
    bool fechou = false;
    QuandoAbrir([&] {
        TF_ParametroFinanceiroDetalhe& e = *F_ParametroFinanceiroDetalhe;
        Ativa(e.Window());
        for (const TCaso& caso : casos) {
            const std::string campo = caso.Campo;
            auto* edit = dynamic_cast<ui::TDBEdit*>(e.Controle(campo));
            if (!edit || !MostraPaginas(edit)) {
                ADD_FAILURE() << campo << ": no edit on a tab that shows";
                continue;
            }
            olhado = edit;
            std::vector<ui::TTabSheet*> abas;  // the pages holding it, innermost first
            for (ui::TWinControl* p = edit->Parent(); p; p = p->Parent())
                if (auto* a = dynamic_cast<ui::TTabSheet*>(p)) abas.push_back(a);
            if (abas.empty()) {
                ADD_FAILURE() << campo << ": on no tab";
                continue;
            }
            // Another page of each page control holding the edit.
            auto outra = [](ui::TTabSheet* aba) {
                ui::TPageControl* pc = aba->PageControl();
                return pc->Pages(pc->Pages(0) == aba ? 1 : 0);
            };
            if (campo == "DIA_INICIO_HISTORICO_CLIENTE") {
                auto* anterior = e.Find<ui::TRadioButton>("rbAnterior");
                QTest::mouseClick(anterior->Widget(), Qt::LeftButton, {}, QPoint(7, anterior->Widget()->height() / 2));
                QTest::qWait(50);
            }
            auto* w = static_cast<QLineEdit*>(edit->Widget());
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 6, w->height() / 2));
            Espera([&] { return w->hasFocus(); }, 5000);
            const std::string antes = w->text().toStdString();  // as the focused edit offers it
            QTest::keyClick(w, Qt::Key_End);
            QTest::keyClicks(w, caso.Letras);
            vistos.push_back(campo + " letters: " + (w->text().toStdString() == antes ? "refused" : w->text().toStdString()));
            // A sign alone, then another tab clicked.
            caixas.Limpa();
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w, "-");
            ClicaAba(abas.back()->PageControl(), outra(abas.back()));
            Espera([&] { return !caixas.Textos().empty(); }, 2000);
            QTest::qWait(400);
            for (const std::string& t : caixas.Textos()) vistos.push_back(campo + " tab: " + t);
            vistos.push_back(campo + " tab: " + (PaginasAtivas(edit) ? "its tabs shown" : "another tab shown") +
                             ", focus on " + (w->hasFocus() ? "it" : NomeDoFoco()) + ", '" +
                             w->selectedText().toStdString() + "' selected");
            // Escape puts the value back.
            QTest::keyClick(w, Qt::Key_Escape);
            QTest::qWait(50);
            vistos.push_back(campo + " Escape: " + (w->text().toStdString() == antes ? "its value back" : w->text().toStdString()) +
                             (e.Visible() ? ", editor open" : ", editor closed"));
            // Other pages clicked, inner ones first; the text set on the hidden edit as typed; Grava.
            for (ui::TTabSheet* aba : abas) ClicaAba(aba->PageControl(), outra(aba));
            e.FocusControl(edit);
            w->setText(QString::fromUtf8(caso.Direto));
            Q_EMIT w->textEdited(w->text());
            caixas.Limpa();
            paginasNaCaixa = true;
            QTest::mouseClick(e.B_Grava->Widget(), Qt::LeftButton);
            Espera([&] { return !caixas.Textos().empty(); }, 2000);
            QTest::qWait(400);
            for (const std::string& t : caixas.Textos()) vistos.push_back(campo + " Grava: " + t);
            vistos.push_back(campo + " Grava: " + (paginasNaCaixa ? "its tabs shown with the message" : "another tab shown with the message") +
                             ", then " + (PaginasAtivas(edit) ? "its tabs" : "another tab") + ", focus on " +
                             (w->hasFocus() ? "it" : NomeDoFoco()) + ", '" + w->selectedText().toStdString() + "' selected, " +
                             (e.Visible() ? "editor open" : "editor closed"));
            testfoto::Guarda(DaTela(e.Window()), "parametro-recusado-" + campo, PastaDasTelas());
            // Escape again: the editor goes on.
            QTest::keyClick(w, Qt::Key_Escape);
            QTest::qWait(50);
            vistos.push_back(campo + " Escape: " + (w->text().toStdString() == antes ? "its value back" : w->text().toStdString()) +
                             (e.Visible() ? ", editor open" : ", editor closed"));
            olhado = nullptr;
        }
        // Sair, answered No: the editor closes.
        caixas.Limpa();
        QTest::mouseClick(e.B_Sair->Widget(), Qt::LeftButton);
        fechou = Espera([&] { return !e.Visible(); }, 5000);
        for (const std::string& t : caixas.Textos()) vistos.push_back("Sair: " + t);
        if (!fechou) e.Close();
    });
    QTest::mouseClick(F_ParametroFinanceiro->B_Altera->Widget(), Qt::LeftButton);
    std::vector<std::string> esperados;
    for (const TCaso& caso : casos) {
        const std::string campo = caso.Campo;
        const std::string msg = std::string("Valor inválido no campo \"") + caso.Rotulo + "\": '";
        esperados.push_back(campo + " letters: refused");
        esperados.push_back(campo + " tab: " + msg + "-' is not a valid " + caso.Tipo + " value");
        esperados.push_back(campo + " tab: its tabs shown, focus on it, '-' selected");
        esperados.push_back(campo + " Escape: its value back, editor open");
        esperados.push_back(campo + " Grava: " + msg + caso.Direto + "' is not a valid " + caso.Tipo + " value");
        esperados.push_back(campo + " Grava: its tabs shown with the message, then its tabs, focus on it, '" + caso.Direto +
                            "' selected, editor open");
        esperados.push_back(campo + " Escape: its value back, editor open");
    }
    esperados.push_back("Sair: Dados alterados. Deseja gravar o registro?");
    EXPECT_EQ(vistos, esperados);
    EXPECT_TRUE(fechou);
    ui::Free(F_ParametroFinanceiro);
    EXPECT_EQ(Diferencas(bancoAntes, Banco()), std::vector<std::string>{});
}

// ---- screens that cannot be made ----------------------------------------------------------------

TEST_F(DesktopTest, ShiftTabFromTheBordereauNumberGoesBackToTheExitButton) {
    // The release button comes last in the record screen's tab chain, after every control of its
    // tabs: from the bordereau number Shift+Tab reaches the tool bar's exit button, and from the
    // first button of the tool bar it goes round to the release button.
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    Ativa(F_Bordero->Window());
    ASSERT_TRUE(F_Bordero->Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{100})}));
    TF_Bordero_Detalhe& d = *F_Bordero->F_Bordero_Detalhe;
    std::string doNumero, doNovo;
    bool liberacao = false;
    TCaixasRespondidas caixas;
    QuandoAbrir([&] {
        Ativa(d.Window());
        liberacao = d.B_Liberacao->Widget()->isVisible();
        const std::vector<std::pair<ui::TControl*, std::string*>> partidas = {{d.txtBordero, &doNumero},
                                                                              {d.B_Novo, &doNovo}};
        for (const auto& [de, para] : partidas) {
            QWidget* w = de->Widget();
            w->setFocus(Qt::OtherFocusReason);
            Espera([w] { return w->hasFocus(); }, 2000);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            QTest::qWait(50);
            *para = NomeDoFoco();
        }
        QTest::mouseClick(d.B_Sair->Widget(), Qt::LeftButton);
    });
    QTest::mouseClick(F_Bordero->B_Altera->Widget(), Qt::LeftButton);
    EXPECT_TRUE(liberacao);
    EXPECT_EQ(doNumero, "B_Sair");
    EXPECT_EQ(doNovo, "B_Liberacao");
    ui::Free(F_Bordero);
}

TEST_F(DesktopTest, AListWhoseRecordScreenCannotBeMadeIsNotMade) {
    // The record screen's resource does not fit it: the list, which makes its record screen as it
    // is made, is not made either, and the failure names the resource and its line. No window
    // shows, no half-made form is left.
    testrecurso::TRecursosQuebrados quebrados(&RetiraRecursosBordalis, &RepoeRecursosBordalis);
    TCaixasRespondidas caixas;  // an error form shown instead fails the test
    std::string erro;
    try {
        ui::Application()->CreateForm(F_Bordero);
    } catch (const std::exception& e) {
        erro = e.what();
    }
    EXPECT_EQ(erro, "F_Bordero_Detalhe.frm(4): unknown property 'Boundz'");
    EXPECT_EQ(F_Bordero, nullptr);
    EXPECT_EQ(::F_Bordero_Detalhe, nullptr);
    EXPECT_EQ(ui::Application()->FindComponent("F_Bordero"), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
}

TEST_F(DesktopTest, AnEditorThatCannotBeMadeRefusesEachActionOfTheListWithTheErrorForm) {
    // The editor makes its closing-period dialog as it is made, and that dialog's resource names
    // a class that does not exist: each button of the parameter list that needs the editor (new,
    // change, delete) shows the error form with the resource and its line, and no editor; the list
    // stays, and works on.
    testrecurso::TRecursosQuebrados quebrados(&RetiraRecursosParamira, &RepoeRecursosParamira);
    ui::Application()->CreateForm(F_ParametroFinanceiro);
    F_ParametroFinanceiro->Show();
    Ativa(F_ParametroFinanceiro->Window());
    ASSERT_TRUE(F_ParametroFinanceiro->MainTable->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    QWidget* lista = F_ParametroFinanceiro->Window();
    const std::vector<std::pair<std::string, std::function<void()>>> acoes = {
        {"Novo", [&] { QTest::mouseClick(F_ParametroFinanceiro->B_Novo->Widget(), Qt::LeftButton); }},
        {"Altera", [&] { QTest::mouseClick(F_ParametroFinanceiro->B_Altera->Widget(), Qt::LeftButton); }},
        {"Exclui", [&] { QTest::mouseClick(F_ParametroFinanceiro->B_Exclui->Widget(), Qt::LeftButton); }},
    };
    for (const auto& [acao, faz] : acoes) {
        std::string tecnica, editor = "(none)";
        QuandoAbrir([&] {
            if (F_Erro->Window()->isVisible()) tecnica = F_Erro->sMensagemTecnica;
            if (F_ParametroFinanceiroDetalhe) editor = F_ParametroFinanceiroDetalhe->Name();
            QWidget* aberta = QApplication::activeModalWidget();
            if (F_Erro->Window()->isVisible()) F_Erro->SpeedButton1->Click();
            else if (aberta) aberta->close();
        });
        Ativa(lista);
        faz();
        Espera([&] { return !QApplication::activeModalWidget(); }, 10000);
        EXPECT_NE(tecnica.find("F_ParametroFechamentoFreteComissao.frm(4): unknown class 'TPainel'"), std::string::npos)
            << acao << ": " << tecnica;
        EXPECT_EQ(editor, "(none)") << acao;
        EXPECT_EQ(F_ParametroFinanceiroDetalhe, nullptr) << acao;
        EXPECT_TRUE(lista->isVisible()) << acao;
    }
    // The list's own actions that need no editor go on: a filter of its rows opens.
    bool filtro = false;
    QuandoAbrir([&] {
        filtro = F_ParametroFinanceiro->F_FiltroGlobal2 != nullptr;
        if (QWidget* aberta = QApplication::activeModalWidget()) aberta->close();
    });
    QTest::mouseClick(F_ParametroFinanceiro->B_Filtro->Widget(), Qt::LeftButton);
    EXPECT_TRUE(filtro);
    ui::Free(F_ParametroFinanceiro);
}

}  // namespace
