// The screens as users see them: every form of the frame shown on a real X server (xvfb-run,
// xcb), driven with keys and the mouse through real event loops and real message boxes; no
// caption cut at the forms' font, pictures of each form kept as PNG files, the multi-select
// dialog's colours and check boxes read back from its pixels.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Biblioteca.h"
#include "CaptionCheck.h"
#include "DataModule_Library.h"
#include "HostSession.h"
#include "JanelasModais.h"
#include "RotinasGlobais.h"
#include "Fotos.h"
#include "TelasForms.h"
#include "TestDb.h"
#include "U_Bordero.h"
#include "U_Bordero_Detalhe.h"
#include "U_Erro.h"
#include "U_FiltroGlobal.h"
#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal2.h"
#include "U_PesquisaGlobal5.h"
#include "U_PesquisaGlobal5Report.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "db/Database.h"
#include "db/Query.h"
#include "lang/SiLang.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Fonts.h"
#include "ui/Forms.h"
#include "ui/DBCtrls.h"

using namespace korva;
using korva::ui::TComponent;
using korva::testui::Ativa;
using korva::testui::Espera;
using korva::testui::QuandoAbrir;

namespace {

// ---- driving the real event loop ------------------------------------------------------------

// Ends a modal loop that runs too long, so a hang shows as a failure and not as a stuck run.
class TVigia {
public:
    explicit TVigia(int ms) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            disparou_ = true;
            for (int i = 0; i < 5; ++i)
                if (QWidget* w = QApplication::activeModalWidget()) w->hide();
        });
        timer_.start(ms);
    }
    bool Disparou() const { return disparou_; }

private:
    QTimer timer_;
    bool disparou_ = false;
};

// Where the pictures are kept for a look: $KORVA_TELAS_DIR (the build's png folder), one folder
// per test inside it.
std::string PastaDasTelas() {
    const char* dir = std::getenv("KORVA_TELAS_DIR");
    return dir && *dir ? dir : testing::TempDir() + "telas";
}

// A picture of the window as it is on the screen; a window that shows nothing fails the test.
QImage Foto(QWidget* w, const std::string& nome) {
    QTest::qWait(50);
    const QImage img = w->grab().toImage();
    testfoto::Guarda(img, nome, PastaDasTelas());
    EXPECT_TRUE(testfoto::MostraAlgo(img)) << nome << ": the picture is one colour all over";
    return img;
}

void SemLegendasCortadas(QWidget* janela, const std::string& tela) {
    const std::vector<std::string> cortadas = testui::CutCaptions(janela);
    for (const std::string& c : cortadas) ADD_FAILURE() << tela << ": " << c;
}

// The message box on the screen now, its buttons' texts in order, and a click on one.
QMessageBox* Caixa() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }
// In the order the library added them (the box lays them out as the platform does).
std::vector<std::string> TextosDosBotoes(QMessageBox* box) {
    std::vector<std::string> out;
    for (QAbstractButton* b : box->buttons()) out.push_back(b->text().toStdString());
    std::vector<std::pair<QString, std::string>> byName;
    for (QAbstractButton* b : box->buttons()) byName.emplace_back(b->objectName(), b->text().toStdString());
    std::sort(byName.begin(), byName.end());  // "button6" Yes, "button7" No, "button2" Cancel...
    std::vector<std::string> ordered;
    for (int result : {6, 7, 1, 2}) {
        for (const auto& [name, text] : byName)
            if (name == QString("button%1").arg(result)) ordered.push_back(text);
    }
    return ordered.size() == out.size() ? ordered : out;
}
void ClicaBotao(QMessageBox* box, const std::string& texto) {
    for (QAbstractButton* b : box->buttons())
        if (b->text().toStdString() == texto) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button " << texto;
    box->reject();
}

QRect Celula(ui::TControl* grid, int row, int column) {
    auto* view = static_cast<QTableView*>(grid->Widget());
    return view->visualRect(view->model()->index(row, column));
}

// Counts the pixels of a rectangle close to a colour.
int Pixels(const QImage& img, const QRect& r, QColor cor, int tolerancia = 40) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.red() - cor.red()) + std::abs(c.green() - cor.green()) + std::abs(c.blue() - cor.blue()) <=
                tolerancia)
                ++n;
        }
    return n;
}

// ---- the library attached to a host session, as the ERP runs it ------------------------------

class TelasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fresh = std::make_unique<testdb::TFreshDatabase>("telastest");
        admin = fresh->OpenDatabase("Admin");
        admin->Execute(telas::kCriaTabela);
        admin->Execute(telas::kLinhas);
        frame::InicializaBiblioteca();
        host = fresh->OpenDatabase("HostDatabase");
        // The host makes the demo company the session's own before it attaches the library.
        host::SetSessionCompany(*host, "1");
        frame::DBSync(host->Handle());
    }
    static void TearDownTestSuite() {
        frame::LibExit();
        host.reset();
        admin.reset();
        fresh.reset();
    }
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run on an X server: tests/telas/run-xvfb.sh";
        ASSERT_TRUE(ui::MetricCompatibleTahoma())
            << "the metric-compatible Tahoma (package fonts-wine) is missing: run scripts/install-deps.sh";
        Idioma(1);
        admin->Execute("delete from korva_fin.titulo_tela");
        admin->Execute(telas::kLinhas);
    }
    static void Idioma(int n) { DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(n); }
    static std::string Valor(const std::string& sql) {
        db::TQuery q;
        q.SetDatabaseName("Admin");
        q.SQL().Add(sql);
        q.Open();
        return q.Fields(0).AsString();
    }

    static std::unique_ptr<testdb::TFreshDatabase> fresh;
    static std::unique_ptr<db::TDatabase> admin;
    static std::unique_ptr<db::TDatabase> host;
};

std::unique_ptr<testdb::TFreshDatabase> TelasTest::fresh;
std::unique_ptr<db::TDatabase> TelasTest::admin;
std::unique_ptr<db::TDatabase> TelasTest::host;

const char* const kMultipla =
    "select 0 sel, codigo, descricao, valor, ativo from korva_fin.titulo_tela order by codigo";

// ---- the multi-select dialog --------------------------------------------------------------------

TEST_F(TelasTest, MultiSelectDialogReturnsAtOnceWhenItsOpeningSearchLeavesOneRow) {
    struct TCaso {
        const char* Nome;
        const char* Sql;
        std::string Esperado;
    } casos[] = {
        {"one-row statement", "select codigo, descricao from korva_fin.titulo_tela where codigo = 2", "2"},
        // Only one active row among inactive ones: the opening search (active rows) leaves one.
        {"one active row", "select codigo, descricao, ativo from korva_fin.titulo_tela where codigo in (1, 3, 5)", "1"},
    };
    for (const TCaso& c : casos) {
        F_PesquisaGlobal5Report->parametrosPesquisa.Sql = c.Sql;
        TVigia vigia(8000);
        const auto lista = F_PesquisaGlobal5Report->Open();
        EXPECT_FALSE(vigia.Disparou()) << c.Nome << ": Open did not return by itself";
        ASSERT_TRUE(lista.has_value()) << c.Nome;
        EXPECT_EQ(*lista, std::vector<std::string>{c.Esperado}) << c.Nome;
        EXPECT_FALSE(F_PesquisaGlobal5Report->Visible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.Nome << ": left modal, blocking other windows";
    }
}

TEST_F(TelasTest, MultiSelectDialogPaintsInactiveRowsRedAndTicksAsCheckBoxes) {
    auto& p = F_PesquisaGlobal5Report->parametrosPesquisa;
    p.Sql = kMultipla;
    p.utilizaMultiplasSelecao = true;
    p.ResultField = 1;  // CODIGO, the first column after SEL
    TF_PesquisaGlobal5Report& f = *F_PesquisaGlobal5Report;
    QImage foto;
    std::map<std::pair<int, int>, QRect> celulas;  // (row, column) -> cell in the grid's picture
    QuandoAbrir([&] {
        Ativa(f.Window());
        // Show the inactive rows too, with a real click on the box.
        QTest::mouseClick(f.chkInativos->Widget(), Qt::LeftButton, {}, QPoint(6, f.chkInativos->Height() / 2));
        Espera([&] { return f.cxGrid1->RowCount() == 5; });
        // Tick the first and the fourth row in the check-box column.
        auto* view = static_cast<QTableView*>(f.cxGrid1->Widget());
        for (int row : {0, 3}) QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Celula(f.cxGrid1, row, 0).center());
        // Move the current row to the second one (no tick), then look.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Celula(f.cxGrid1, 1, 2).center());
        QTest::qWait(100);
        SemLegendasCortadas(f.Window(), "TF_PesquisaGlobal5Report");
        Foto(f.Window(), "pesquisa5report");
        foto = f.cxGrid1->Widget()->grab().toImage();
        const QPoint off = view->viewport()->mapTo(view, QPoint(0, 0));
        for (int row = 0; row < 5; ++row)
            for (int column : {0, 2})
                celulas[{row, column}] = Celula(f.cxGrid1, row, column).translated(off).adjusted(1, 1, -1, -1);
        QTest::mouseClick(f.B_OK->Widget(), Qt::LeftButton);
    });
    TVigia vigia(15000);
    const auto lista = f.Open();
    ASSERT_FALSE(vigia.Disparou());
    ASSERT_TRUE(lista.has_value());
    EXPECT_EQ(*lista, (std::vector<std::string>{"1", "4"}));
    ASSERT_FALSE(foto.isNull());

    auto celula = [&](int row, int column) { return celulas[{row, column}]; };
    const QColor vermelho(255, 0, 0), preto(0, 0, 0), branco(255, 255, 255), selecao(10, 36, 106);
    // Rows 3 and 5 (index 2 and 4) are inactive: their text is red, the active rows' is not.
    for (int row : {2, 4}) EXPECT_GT(Pixels(foto, celula(row, 2), vermelho, 60), 10) << "row " << row;
    for (int row : {0, 3}) {
        EXPECT_EQ(Pixels(foto, celula(row, 2), vermelho, 60), 0) << "row " << row;
        EXPECT_GT(Pixels(foto, celula(row, 2), preto, 90), 10) << "row " << row;
    }
    // The current row (index 1) is painted in the selection colour with white text.
    EXPECT_GT(Pixels(foto, celula(1, 2), selecao, 20), celula(1, 2).width() * celula(1, 2).height() / 2);
    EXPECT_GT(Pixels(foto, celula(1, 2), branco, 60), 5);
    // Check boxes, not "0"/"1": a ticked box has its black mark inside a white square; an
    // empty one is white inside.
    auto caixa = [&](int row) {
        const QRect c = celula(row, 0);
        return QRect(c.center().x() - 4, c.center().y() - 4, 9, 9);
    };
    for (int row : {0, 3}) EXPECT_GT(Pixels(foto, caixa(row), preto, 120), 6) << "ticked row " << row;
    for (int row : {2, 4}) {
        EXPECT_EQ(Pixels(foto, caixa(row), preto, 120), 0) << "empty box row " << row;
        EXPECT_GT(Pixels(foto, caixa(row), branco, 10), 60) << "empty box row " << row;
    }
}

// ---- list and record forms ----------------------------------------------------------------------

TEST_F(TelasTest, ListShowsMoneyWithItsDisplayFormatRightAlignedInFittedColumns) {
    auto* lista = new telas::TF_Titulo(ui::Application());
    lista->AfterConstruction();
    lista->Show();
    Ativa(lista->Window());
    ui::TDBGrid& grid = *lista->DBGrid1;
    const std::vector<std::string> valores = {"1.500,75", "320,00", "99,99", "1.234.567,50", "0,00"};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(grid.CellText(r, 2), valores[static_cast<size_t>(r)]);
    EXPECT_EQ(grid.CellText(2, 4), "");       // "#,###" writes zero as nothing
    EXPECT_EQ(grid.CellText(0, 3), "10/03/2025");
    EXPECT_EQ(grid.CellDraw(0, 2).Alignment, ui::TAlignment::taRightJustify);
    EXPECT_EQ(grid.CellDraw(0, 1).Alignment, ui::TAlignment::taLeftJustify);
    auto* view = static_cast<QTableView*>(grid.Widget());
    const QFontMetrics fm(view->font());
    // One line per row, and columns as wide as their titles and contents.
    EXPECT_LE(view->rowHeight(0), fm.height() + 6);
    EXPECT_GE(view->columnWidth(1), fm.horizontalAdvance("Nota promissória Daniel Ferreira de Albuquerque e Vasconcelos"));
    EXPECT_GE(view->columnWidth(2), fm.horizontalAdvance("1.234.567,50"));
    SemLegendasCortadas(lista->Window(), "TF_Titulo");
    const QImage foto = Foto(lista->Window(), "lista");
    // Right-aligned: the money cell's ink lies in its right half.
    const QRect cel = Celula(&grid, 1, 2).translated(view->viewport()->mapTo(lista->Window(), QPoint(0, 0)));
    const QRect esquerda(cel.left(), cel.top() + 2, cel.width() / 2, cel.height() - 4);
    const QRect direita(cel.left() + cel.width() / 2, cel.top() + 2, cel.width() / 2 - 1, cel.height() - 4);
    EXPECT_EQ(Pixels(foto, esquerda, QColor(0, 0, 0), 200), 0);
    EXPECT_GT(Pixels(foto, direita, QColor(0, 0, 0), 200), 10);
    ui::Free(lista);
}

TEST_F(TelasTest, RecordFormOpenedEditedWithKeysSavedAndClosed) {
    auto* lista = new telas::TF_Titulo(ui::Application());
    lista->AfterConstruction();
    lista->Show();
    Ativa(lista->Window());
    lista->Q_Titulo.SetRecNo(1);
    telas::TF_TituloDetalhe& d = *lista->Detalhe;
    std::string valorMostrado, valorEditando;
    bool memoSaiu = false;
    QuandoAbrir([&] {
        Ativa(d.Window());
        valorMostrado = d.edtValor->Text();  // the display format while another control is focused
        SemLegendasCortadas(d.Window(), "TF_TituloDetalhe");
        Foto(d.Window(), "registro");
        // Description: select all and type over it, then Enter moves on to the value.
        d.edtDescricao->SetFocus();
        QTest::keyClick(d.edtDescricao->Widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.edtDescricao->Widget(), "Duplicata Ana Souza Pereira");
        QTest::keyClick(d.edtDescricao->Widget(), Qt::Key_Return);
        EXPECT_TRUE(Espera([&] { return d.ActiveControl() == d.edtValor; }, 2000))
            << (d.ActiveControl() ? d.ActiveControl()->Name() : std::string("none"));
        valorEditando = d.edtValor->Text();  // the plain number while typing
        QTest::keyClick(d.edtValor->Widget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d.edtValor->Widget(), "2500,5");
        // The keypad's Enter moves on as the main one does.
        QTest::keyClick(d.edtValor->Widget(), Qt::Key_Enter, Qt::KeypadModifier);
        Espera([&] { return d.ActiveControl() == d.edtVencimento; }, 2000);
        // Tab leaves the memo instead of writing a tab into it.
        d.mmoObservacao->SetFocus();
        QTest::keyClicks(d.mmoObservacao->Widget(), "Cliente antigo");
        QTest::keyClick(d.mmoObservacao->Widget(), Qt::Key_Tab);
        memoSaiu = !d.mmoObservacao->Widget()->hasFocus();
        Foto(d.Window(), "registro-editado");
        QTest::mouseClick(d.B_Grava->Widget(), Qt::LeftButton);
    });
    TVigia vigia(15000);
    QTest::mouseClick(lista->B_Altera->Widget(), Qt::LeftButton);
    ASSERT_FALSE(vigia.Disparou());
    EXPECT_FALSE(d.Visible());
    EXPECT_EQ(valorMostrado, "1.500,75");
    EXPECT_EQ(valorEditando, "1500,75");
    EXPECT_TRUE(memoSaiu);
    EXPECT_EQ(Valor("select descricao || '|' || to_char(valor, 'FM9999990.00') || '|' || observacao from "
                    "korva_fin.titulo_tela where codigo = 1"),
              "Duplicata Ana Souza Pereira|2500.50|Cliente antigo");
    EXPECT_EQ(lista->DBGrid1->CellText(0, 2), "2.500,50");
    ui::Free(lista);
}

// Escape while the typed text is still in the edit only puts the field's value back and leaves the
// form open; Sair with typed text asks, and Yes saves what was typed.
TEST_F(TelasTest, EscapeWithTypedTextPutsTheValueBackAndSairAsksAndSavesWhatWasTyped) {
    auto* lista = new telas::TF_Titulo(ui::Application());
    lista->AfterConstruction();
    lista->Show();
    Ativa(lista->Window());
    lista->Q_Titulo.SetRecNo(2);
    telas::TF_TituloDetalhe& d = *lista->Detalhe;
    std::string pergunta, depoisDoEscape;
    std::vector<std::string> botoes;
    bool abertoDepoisDoEscape = false, focoDepoisDoEscape = false;
    QuandoAbrir([&] {
        Ativa(d.Window());
        d.edtDescricao->SetFocus();
        QTest::keyClick(d.edtDescricao->Widget(), Qt::Key_End);
        QTest::keyClicks(d.edtDescricao->Widget(), " Neto");
        QTest::keyClick(d.edtDescricao->Widget(), Qt::Key_Escape);
        QTest::qWait(100);
        depoisDoEscape = d.edtDescricao->Text();
        abertoDepoisDoEscape = d.Visible() && !Caixa();
        focoDepoisDoEscape = d.ActiveControl() == d.edtDescricao;
        QTest::keyClick(d.edtDescricao->Widget(), Qt::Key_End);
        QTest::keyClicks(d.edtDescricao->Widget(), " Neto");
        QuandoAbrir([&] {
            QMessageBox* box = Caixa();
            if (!box) return;
            pergunta = box->text().toStdString();
            botoes = TextosDosBotoes(box);
            Foto(box, "pergunta-dados-alterados");
            ClicaBotao(box, "&Sim");
        });
        QTest::mouseClick(d.B_Sair->Widget(), Qt::LeftButton);
    });
    TVigia vigia(15000);
    QTest::mouseClick(lista->B_Altera->Widget(), Qt::LeftButton);
    ASSERT_FALSE(vigia.Disparou());
    EXPECT_EQ(depoisDoEscape, "Duplicata Bruno Lima");
    EXPECT_TRUE(abertoDepoisDoEscape);
    EXPECT_TRUE(focoDepoisDoEscape);
    EXPECT_EQ(pergunta, "Dados alterados. Deseja gravar o registro?");
    EXPECT_EQ(botoes, (std::vector<std::string>{"&Sim", "&Não", "Cancelar"}));
    EXPECT_EQ(Valor("select descricao from korva_fin.titulo_tela where codigo = 2"), "Duplicata Bruno Lima Neto");
    ui::Free(lista);
}

TEST_F(TelasTest, QuestionsOfferTheirButtonsInTheLibrarysLanguage) {
    struct TCaso {
        int Idioma;
        std::vector<std::string> SimNaoCancela;
        std::string Ok;
        std::string Titulo;
    } casos[] = {
        {1, {"&Sim", "&Não", "Cancelar"}, "OK", "Confirmação"},
        {2, {"&Sí", "&No", "Cancelar"}, "Aceptar", "Confirmación"},
        {3, {"&Yes", "&No", "Cancel"}, "OK", "Confirm"},
    };
    for (const TCaso& c : casos) {
        Idioma(c.Idioma);
        std::vector<std::string> botoes, ok;
        std::string titulo;
        QuandoAbrir([&] {
            if (QMessageBox* box = Caixa()) {
                botoes = TextosDosBotoes(box);
                titulo = box->windowTitle().toStdString();
                Foto(box, "pergunta-idioma-" + std::to_string(c.Idioma));
                ClicaBotao(box, c.SimNaoCancela[1]);
            }
        });
        TVigia vigia(8000);
        const ui::TModalResult r = ui::MessageDlg("Deseja excluir registro?", ui::TMsgDlgType::mtConfirmation,
                                                  ui::mbYes | ui::mbNo | ui::mbCancel);
        EXPECT_EQ(r, ui::mrNo) << c.Idioma;
        EXPECT_EQ(botoes, c.SimNaoCancela) << c.Idioma;
        EXPECT_EQ(titulo, c.Titulo) << c.Idioma;
        QuandoAbrir([&] {
            if (QMessageBox* box = Caixa()) {
                ok = TextosDosBotoes(box);
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        EXPECT_EQ(ui::MessageDlg("Registro gravado.", ui::TMsgDlgType::mtInformation, ui::mbOK), ui::mrOk);
        EXPECT_EQ(ok, std::vector<std::string>{c.Ok}) << c.Idioma;
        EXPECT_FALSE(vigia.Disparou());
    }
    Idioma(1);
}

// ---- every other form of the frame, looked at -----------------------------------------------------

TEST_F(TelasTest, ErrorFormShowsWholeAndTheKeypadEnterClosesIt) {
    bool visto = false;
    QuandoAbrir([&] {
        QWidget* w = F_Erro->Window();
        if (!w->isVisible()) return;
        visto = true;
        Ativa(w);
        SemLegendasCortadas(w, "TF_Erro");
        Foto(w, "erro");
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Enter, Qt::KeypadModifier);
    });
    TVigia vigia(8000);
    ui::Application()->HandleException(nullptr, std::make_exception_ptr(Exception("ORA-00001: unique constraint violated")));
    EXPECT_TRUE(visto);
    EXPECT_FALSE(vigia.Disparou()) << "the keypad Enter did not close the error form";
    EXPECT_FALSE(F_Erro->Window()->isVisible());
}

TEST_F(TelasTest, InconsistencyListShowsWhole) {
    admin->Execute(
        "insert into korva_fis.inconsistencia_contabilizacao values "
        "(1, to_date('10/03/2025', 'DD/MM/YYYY'), '1234', 'Duplicata a receber', 'NF 1234', "
        "'Conta contábil de receita não informada para a natureza de operação 5102'), "
        "(1, to_date('11/03/2025', 'DD/MM/YYYY'), '1235', 'Cheque', 'CH 88', 'Centro de custo inativo'), "
        "(1, to_date('12/03/2025', 'DD/MM/YYYY'), '1236', 'Duplicata a pagar', 'NF 77', "
        "'Lançamento contábil não gerado: a conta de contrapartida do histórico padrão 12 está inativa para a "
        "empresa 1 desde 01/01/2025, o centro de custo 3.1.04 não aceita lançamentos diretos e o período contábil "
        "de março de 2025 já foi encerrado pelo departamento de contabilidade')");
    auto* f = new TF_ProcessarContabilizacaoInconsistencia(ui::Application());
    f->AfterConstruction();
    f->Show();
    Ativa(f->Window());
    QTest::qWait(100);
    SemLegendasCortadas(f->Window(), "TF_ProcessarContabilizacaoInconsistencia");
    // Every description whole in the grid, the long one on lines of its own (its first 250 characters).
    for (const std::string& c : testui::CutTexts(f->Window())) ADD_FAILURE() << c;
    auto* grade = static_cast<QTableView*>(f->cxGrid1->Widget());
    ASSERT_EQ(grade->model()->rowCount(), 3);
    EXPECT_EQ(grade->model()->index(2, 5).data().toString().size(), 250);
    EXPECT_GT(grade->rowHeight(2), 2 * grade->rowHeight(1));
    // Painted so: ink on the long description's every line, its last one included.
    const QImage foto = grade->viewport()->grab().toImage();
    const QRect celula = grade->visualRect(grade->model()->index(2, 5));
    for (const QRect& faixa : {QRect(celula.left(), celula.top(), celula.width(), celula.height() / 4),
                               QRect(celula.left(), celula.bottom() - celula.height() / 4, celula.width(), celula.height() / 4)})
        EXPECT_GT(testfoto::Conta(foto, faixa, QColor(0, 0, 0), 110), 20) << "no text in a band of the long description";
    Foto(f->Window(), "inconsistencias");
    ui::Free(f);
    admin->Execute("delete from korva_fis.inconsistencia_contabilizacao");
}

TEST_F(TelasTest, FilterDialogShowsBothPagesWhole) {
    auto* lista = new telas::TF_Titulo(ui::Application());
    lista->AfterConstruction();
    lista->Show();
    bool visto = false;
    QuandoAbrir([&] {
        auto* filtro = dynamic_cast<TF_FiltroGlobal*>(ui::Application()->FindComponent("F_FiltroGlobal"));
        if (!filtro) return;
        visto = true;
        Ativa(filtro->Window());
        filtro->ListFieldWhere->SetItemIndex(1);
        SemLegendasCortadas(filtro->Window(), "TF_FiltroGlobal, Critério de Seleção");
        Foto(filtro->Window(), "filtro-criterio");
        filtro->PageControl1->SetActivePage(filtro->TabSheet2);
        QTest::qWait(50);
        SemLegendasCortadas(filtro->Window(), "TF_FiltroGlobal, Classificação");
        Foto(filtro->Window(), "filtro-classificacao");
        QTest::mouseClick(filtro->B_Cancela->Widget(), Qt::LeftButton);
    });
    TVigia vigia(10000);
    QTest::mouseClick(lista->B_Filtro->Widget(), Qt::LeftButton);
    EXPECT_TRUE(visto);
    EXPECT_FALSE(vigia.Disparou());
    ui::Free(lista);
}

TEST_F(TelasTest, SearchDialogsShowWhole) {
    const char* sql = "select codigo, descricao, valor from korva_fin.titulo_tela";
    {
        SCOPED_TRACE("TF_PesquisaGlobal");
        F_PesquisaGlobal->Query().SQL().Clear();
        F_PesquisaGlobal->Query().SQL().Add(
            "select codigo, descricao, valor from korva_fin.titulo_tela where upper(descricao) like :WordSearch");
        F_PesquisaGlobal->ResultField = 1;
        F_PesquisaGlobal->WordSearch = true;
        QuandoAbrir([&] {
            QWidget* w = F_PesquisaGlobal->Window();
            Ativa(w);
            SemLegendasCortadas(w, "TF_PesquisaGlobal");
            Foto(w, "pesquisa");
            QTest::mouseClick(F_PesquisaGlobal->B_Cancela->Widget(), Qt::LeftButton);
        });
        TVigia vigia(8000);
        EXPECT_TRUE(F_PesquisaGlobal->Open().IsNull());
        EXPECT_FALSE(vigia.Disparou());
    }
    // Looks at a search dialog while it is open, then cancels it.
    auto olha = [](ui::TForm* f, ui::TControl* cancela, const std::string& nome, const std::function<db::TValue()>& open) {
        SCOPED_TRACE(nome);
        QuandoAbrir([=] {
            Ativa(f->Window());
            SemLegendasCortadas(f->Window(), nome);
            Foto(f->Window(), nome);
            QTest::mouseClick(cancela->Widget(), Qt::LeftButton);
        });
        TVigia vigia(8000);
        EXPECT_TRUE(open().IsNull());
        EXPECT_FALSE(vigia.Disparou());
    };
    olha(F_PesquisaGlobal5, F_PesquisaGlobal5->B_Cancela, "pesquisa5",
         [&] { return F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, ""); });
    olha(F_PesquisaGlobal2, F_PesquisaGlobal2->B_Cancela, "pesquisa2",
         [&] { return F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch); });
    {
        SCOPED_TRACE("TF_PesquisaGlobal5, list only");
        QuandoAbrir([&] {
            QWidget* w = F_PesquisaGlobal5->Window();
            // The hidden search button leaves no divider behind it.
            auto* divisor = F_PesquisaGlobal5->Find<ui::TToolButton>("ToolButton1");
            EXPECT_TRUE(divisor && !divisor->Shown());
            Foto(w, "pesquisa5-lista");
            QTest::mouseClick(F_PesquisaGlobal5->B_Cancela->Widget(), Qt::LeftButton);
        });
        TVigia vigia(8000);
        EXPECT_TRUE(F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgSingle, "").IsNull());
        EXPECT_FALSE(vigia.Disparou());
    }
}

TEST_F(TelasTest, ListingPreviewIsTitledFitsTheScreenAndOffersPrintPdfAndZoom) {
    auto* lista = new telas::TF_Titulo(ui::Application());
    lista->AfterConstruction();
    lista->Show();
    std::string titulo;
    QRect quadro;
    std::vector<std::string> botoes;
    std::string zoomAntes, zoomDepois;
    int alturaPagina = 0, alturaArea = 0;
    QuandoAbrir([&] {
        auto* preview = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!preview || preview->objectName() != "PreviewDialog") return;
        Ativa(preview);
        titulo = preview->windowTitle().toStdString();
        quadro = preview->frameGeometry();
        for (QPushButton* b : preview->findChildren<QPushButton*>()) botoes.push_back(b->objectName().toStdString());
        SemLegendasCortadas(preview, "listing preview");
        Foto(preview, "listagem-preview");
        QWidget* pane = preview->findChild<QWidget*>("PreviewPane");
        QWidget* area = preview->findChild<QWidget*>("PreviewArea");
        zoomAntes = preview->findChild<QLabel*>("ZoomLabel")->text().toStdString();
        QTest::mouseClick(preview->findChild<QPushButton*>("ZoomMais"), Qt::LeftButton);
        QTest::qWait(50);
        zoomDepois = preview->findChild<QLabel*>("ZoomLabel")->text().toStdString();
        alturaPagina = pane->height();
        alturaArea = area->height();
        Foto(preview, "listagem-preview-zoom");
        QTest::mouseClick(preview->findChild<QPushButton*>("Fechar"), Qt::LeftButton);
    });
    TVigia vigia(15000);
    QTest::mouseClick(lista->B_Print->Widget(), Qt::LeftButton);
    EXPECT_FALSE(vigia.Disparou());
    EXPECT_EQ(titulo, "Listagem Títulos a Receber");
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(tela.size(), QSize(1366, 768));
    EXPECT_TRUE(tela.contains(quadro)) << quadro.x() << "," << quadro.y() << " " << quadro.width() << "x" << quadro.height();
    for (const char* b : {"Imprimir", "SalvarPDF", "ZoomMais", "ZoomMenos", "AjustarPagina", "PrimeiraPagina",
                          "PaginaAnterior", "ProximaPagina", "UltimaPagina", "Fechar"})
        EXPECT_NE(std::find(botoes.begin(), botoes.end(), b), botoes.end()) << b;
    EXPECT_EQ(zoomAntes, "Ajustar");
    EXPECT_NE(zoomDepois.find('%'), std::string::npos) << zoomDepois;
    EXPECT_GT(alturaPagina, alturaArea);  // larger than the window: scrolled
    ui::Free(lista);
}

// ---- the bordereau screens -----------------------------------------------------------------------

// The bordereau list with the demo rows, and the record screen of bordereau 101 (released) opened
// from it with the mouse, on its release tab; closed with Escape.
TEST_F(TelasTest, BorderoListaEAbaDeLiberacaoDeUmBorderoLiberado) {
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    TF_Bordero& lista = *F_Bordero;
    Ativa(lista.Window());
    ui::TcxGrid& grid = *lista.grdBordero;
    EXPECT_EQ(grid.CellText(0, 1), "100");
    EXPECT_EQ(grid.CellText(1, 1), "101");
    EXPECT_EQ(grid.CellText(1, 3), "Factoring");
    SemLegendasCortadas(lista.Window(), "TF_Bordero");
    const QImage fotoLista = Foto(lista.Window(), "bordero-lista");
    // The selected first row: the dark selection bar across the grid.
    auto* view = static_cast<QTableView*>(grid.Widget());
    const QRect linha0 = Celula(&grid, 0, 1).translated(view->viewport()->mapTo(lista.Window(), QPoint(0, 0)));
    EXPECT_GT(Pixels(fotoLista, QRect(0, linha0.center().y(), fotoLista.width() - 20, 1), QColor(10, 36, 106)), 400);

    ASSERT_TRUE(lista.Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{101})}));
    TF_Bordero_Detalhe& d = *lista.F_Bordero_Detalhe;
    std::string botao, banco, caixa;
    bool bancoEditavel = true, aba = false;
    QImage foto;
    QuandoAbrir([&] {
        Ativa(d.Window());
        QTabBar* abas = static_cast<QTabWidget*>(d.PageControl1->Widget())->tabBar();
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i).contains(QString::fromUtf8("Libera")))
                QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(i).center());
        aba = Espera([&] { return d.PageControl1->ActivePage() == d.tbsLiberacaoCredito; }, 2000);
        botao = d.B_Liberacao->Caption();
        banco = d.lblBancoMovimento->Caption();
        bancoEditavel = d.edtBancoMovimento->Enabled() && !d.edtBancoMovimento->ReadOnly();
        SemLegendasCortadas(d.Window(), "TF_Bordero_Detalhe liberação");
        foto = Foto(d.Window(), "bordero-liberado-aba-liberacao");
        // Leaving asks whether to store the row the totals went over on opening: No.
        QuandoAbrir([&] {
            if (QMessageBox* box = Caixa()) {
                caixa = box->text().toStdString();
                ClicaBotao(box, "&Não");
            }
        });
        QTest::mouseClick(d.B_Sair->Widget(), Qt::LeftButton);
    });
    TVigia vigia(15000);
    QTest::mouseClick(lista.B_Altera->Widget(), Qt::LeftButton);
    ASSERT_FALSE(vigia.Disparou());
    EXPECT_TRUE(aba);
    EXPECT_EQ(botao, "Desfazer Liberação");
    EXPECT_EQ(banco, "Banco Itaú");
    EXPECT_FALSE(bancoEditavel);  // a released bordereau's release is locked
    EXPECT_EQ(caixa, "Dados alterados. Deseja gravar o registro?");
    EXPECT_FALSE(d.Visible());
    ui::Free(F_Bordero);
}

// A released bordereau through the list on the screen: Exclui refuses it with a warning before
// any question, for bordereau 105 (released on the reconciled movement 901) and for bordereau 150
// (released on the movement 950, not reconciled). "Desfazer Liberação" on 150's record screen
// deletes its movement; Exclui then deletes the bordereau.
TEST_F(TelasTest, BorderoLiberadoSoEExcluidoDepoisDeDesfeitaALiberacao) {
    admin->Execute(
        "insert into korva_fin.movimento_bancario (sequencial_movimento_bancario, codigo_empresa, "
        "sequencial_conta_corrente, codigo_historico, codigo_conta_contabil, codigo_objeto_custo, data, valor, "
        "documento, situacao) values (950, 1, 9105, 1, 1003, 1, '2025-03-16', 650, 'Borderô 150', 'N')");
    admin->Execute(
        "insert into korva_fin.bordero (sequencial_bordero, codigo_factoring, codigo_carteira, codigo_empresa, taxa, "
        "data, custo_registro, valor_bruto, valor_juros, valor_tarifa, recompra, outras_taxas, valor_liquido, "
        "codigo_banco_movimento, conta_corrente_movimento, codigo_historico, codigo_conta_contabil, "
        "codigo_objeto_custo, data_liberacao_movimento, sequencial_movimento_bancario, usuario_liberacao, "
        "data_liberacao_usuario) values (150, 1, 2, 1, 30, '2025-03-15', 20, 0, 0, 0, 0, 0, 0, 341, 9105, 1, 1003, "
        "1, '2025-03-16', 950, 'KORVA', '2025-03-16 10:00:00')");
    struct Limpa {
        ~Limpa() {
            admin->Execute("delete from korva_fin.bordero where sequencial_bordero = 150");
            admin->Execute("delete from korva_fin.movimento_bancario where sequencial_movimento_bancario = 950");
        }
    } limpa;
    auto guardados = [](int bordero, int movimento) {
        return Valor("select (select count(*) from korva_fin.bordero where sequencial_bordero = " +
                     std::to_string(bordero) + ") || '|' || (select count(*) from korva_fin.movimento_bancario where " +
                     "sequencial_movimento_bancario = " + std::to_string(movimento) + ")");
    };
    ui::Application()->CreateForm(F_Bordero);
    frame::ExecutaFormulario(F_Bordero, false);
    TF_Bordero& lista = *F_Bordero;
    Ativa(lista.Window());
    TVigia vigia(60000);

    // Exclui with the mouse on a released bordereau: the warning, OK, nothing deleted.
    struct TCaixa {
        std::string Texto;
        QMessageBox::Icon Icone = QMessageBox::NoIcon;
        std::vector<std::string> Botoes;
    };
    auto exclui = [&](int bordero, const char* resposta, const std::string& foto) {
        TCaixa caixa;
        EXPECT_TRUE(lista.Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{bordero})})) << bordero;
        QuandoAbrir([&] {
            QMessageBox* box = Caixa();
            if (!box) return;
            // As the user reads it: the word joiners that keep its words whole show as nothing.
            caixa = {box->text().remove(QChar(0x2060)).toStdString(), box->icon(), TextosDosBotoes(box)};
            Foto(box, foto);
            ClicaBotao(box, resposta);
        });
        QTest::mouseClick(lista.B_Exclui->Widget(), Qt::LeftButton);
        // The answered box was the only one: a second (a question after the refusal, the error
        // form) would be left open, and only the watchdog would close it.
        QTest::qWait(100);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(vigia.Disparou());
        return caixa;
    };
    const std::string liberado = "O Borderô está liberado! Desfaça a Liberação de Crédito antes de excluí-lo.";
    for (const auto& [bordero, movimento] : {std::pair{105, 901}, std::pair{150, 950}}) {
        SCOPED_TRACE(bordero);
        const TCaixa caixa = exclui(bordero, "OK", "exclusao-recusada-" + std::to_string(bordero));
        EXPECT_EQ(caixa.Texto, liberado);
        EXPECT_EQ(caixa.Icone, QMessageBox::Warning);
        EXPECT_EQ(caixa.Botoes, std::vector<std::string>{"OK"});
        EXPECT_EQ(guardados(bordero, movimento), "1|1");
        EXPECT_TRUE(lista.Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{bordero})}));
    }

    // "Desfazer Liberação" on 150's record screen, with the mouse; then Sair.
    ASSERT_TRUE(lista.Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{150})}));
    TF_Bordero_Detalhe& d = *lista.F_Bordero_Detalhe;
    std::string antes, depois, pergunta;
    QuandoAbrir([&] {
        Ativa(d.Window());
        antes = d.B_Liberacao->Caption();
        QuandoAbrir([&] {
            QMessageBox* box = Caixa();
            if (!box) return;
            pergunta = box->text().toStdString();
            ClicaBotao(box, "&Sim");
        });
        QTest::mouseClick(d.B_Liberacao->Widget(), Qt::LeftButton);
        depois = d.B_Liberacao->Caption();
        Foto(d.Window(), "bordero-150-liberacao-desfeita");
        // Leaving may ask about the row the totals went over on opening: No (the undo is stored).
        QTimer talvez;
        talvez.setSingleShot(true);
        QObject::connect(&talvez, &QTimer::timeout, [] {
            if (QMessageBox* box = Caixa()) ClicaBotao(box, "&Não");
        });
        talvez.start(500);
        QTest::mouseClick(d.B_Sair->Widget(), Qt::LeftButton);
    });
    QTest::mouseClick(lista.B_Altera->Widget(), Qt::LeftButton);
    EXPECT_TRUE(Espera([&] { return !d.Visible(); }, 5000));
    EXPECT_EQ(antes, "Desfazer Liberação");
    EXPECT_EQ(pergunta, "Deseja Desfazer a Liberação de Crédito do borderô?");
    EXPECT_EQ(depois, "Liberação Crédito");
    EXPECT_EQ(guardados(150, 950), "1|0");
    EXPECT_EQ(Valor("select coalesce(sequencial_movimento_bancario::text, '') || '|' || coalesce(usuario_liberacao, '') "
                    "|| '|' || coalesce(data_liberacao_usuario::text, '') from korva_fin.bordero where "
                    "sequencial_bordero = 150"),
              "||");

    // Now Exclui asks its question, and Sim deletes the bordereau; no movement of it is left.
    const TCaixa caixa = exclui(150, "&Sim", "exclusao-depois-de-desfeita");
    EXPECT_EQ(caixa.Texto, "Deseja excluir registro?");
    EXPECT_EQ(guardados(150, 950), "0|0");
    EXPECT_EQ(Valor("select count(*) from korva_fin.movimento_bancario where documento = 'Borderô 150'"), "0");
    EXPECT_FALSE(lista.Q_Bordero->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{150})}));
    // Bordereau 105 and its reconciled movement are still there.
    EXPECT_EQ(guardados(105, 901), "1|1");
    Foto(lista.Window(), "bordero-lista-depois-da-exclusao");
    ASSERT_FALSE(vigia.Disparou());
    ui::Free(F_Bordero);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
