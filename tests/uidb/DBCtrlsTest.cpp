// Data-aware controls over a real query of the stand-in.
#include "ui/DBCtrls.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "Fotos.h"
#include "TestDb.h"
#include "core/DateTime.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

using namespace korva;
using namespace korva::ui;

namespace {

class DBCtrlsTest : public testdb::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        CreateApplication();
        Application()->CreateForm(form);
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select codigo_empresa, razao_social, nome_fantasia from korva_fis.empresa order by 1");
        q.SetCachedUpdates(true);
        q.Open();
        source = new TDataSource(form, "DS");
        source->SetDataSet(&q);
    }
    void TearDown() override {
        DestroyApplication();
        q.Close();
        DatabaseTest::TearDown();
    }
    db::TQuery q;
    TForm* form = nullptr;
    TDataSource* source = nullptr;
};

TEST_F(DBCtrlsTest, EditFollowsTheRecordAndWritesWhenTheFocusLeaves) {
    auto* edit = new TDBEdit(form, "E_Nome");
    edit->SetParent(form);
    edit->SetDataSource(source);
    edit->SetDataField("NOME_FANTASIA");
    auto* other = new TEdit(form, "Other");
    other->SetParent(form);
    EXPECT_EQ(edit->Text(), "Korva Demo");
    q.Next();
    EXPECT_EQ(edit->Text(), "São João");

    std::string seenAtExit;
    edit->OnExit = [&](TComponent*) { seenAtExit = q.FieldByName("NOME_FANTASIA").AsString(); };
    form->Show();
    form->FocusControl(edit);
    QTest::keyClicks(edit->Widget(), " Ltda");  // typing puts the dataset into edit mode
    EXPECT_EQ(q.State(), db::dsEdit);
    EXPECT_EQ(q.FieldByName("NOME_FANTASIA").AsString(), "São João");  // not yet written
    form->FocusControl(other);
    EXPECT_EQ(q.FieldByName("NOME_FANTASIA").AsString(), "São João Ltda");
    EXPECT_EQ(seenAtExit, "São João Ltda");  // written before the exit handler ran
    q.Cancel();
    EXPECT_EQ(edit->Text(), "São João");
    form->Hide();
}

// Masked date input: the mask shows while the field is empty, typed digits fill it, a partial or
// impossible date is refused with a message naming the field and the focus stays; an emptied
// edit clears the field. Every date edit of the platform behaves alike.
TEST_F(DBCtrlsTest, DateEditsAreMaskedAndRefuseWhatIsNoDate) {
    TScriptedMessageService mensagens;
    SetMessageService(&mensagens);
    db::TQuery datas;
    datas.SetDatabaseName("Data_Base");
    datas.SQL().Add("select sequencial_bordero, data, data_liberacao_movimento from korva_fin.bordero "
                    "where sequencial_bordero = 100");
    datas.SetCachedUpdates(true);
    datas.Open();
    datas.FieldByName("DATA_LIBERACAO_MOVIMENTO").DisplayLabel = "Data Liberação";
    auto* fonte = new TDataSource(form, "DS_Datas");
    fonte->SetDataSet(&datas);
    auto* outro = new TEdit(form, "Outro");
    outro->SetParent(form);
    form->Show();
    struct TCaso {
        const char* Nome;
        const char* Digitado;
        std::string Campo;   // the field afterwards ("nulo": empty)
        std::string Mensagem;  // "" when accepted
    } casos[] = {
        {"whole date", "14032025", "14/03/2025", ""},
        {"partial date", "1403", "nulo",
         "A data \"14/03/____\" do campo \"Data Liberação\" não é válida. Informe dia, mês e ano (dd/mm/aaaa)."},
        {"impossible date", "31022025", "nulo",
         "A data \"31/02/2025\" do campo \"Data Liberação\" não é válida. Informe dia, mês e ano (dd/mm/aaaa)."},
        {"letters are not taken", "ab01012024", "01/01/2024", ""},
    };
    for (const char* classe : {"TDBDateEdit", "TcxDBDateEdit"}) {
        TDBEdit* edit = std::string(classe) == "TDBDateEdit" ? static_cast<TDBEdit*>(new TDBDateEdit(form, "D1"))
                                                              : new TcxDBDateEdit(form, "D2");
        edit->SetParent(form);
        edit->SetDataSource(fonte);
        edit->SetDataField("DATA_LIBERACAO_MOVIMENTO");
        auto* e = static_cast<QLineEdit*>(edit->Widget());
        for (const TCaso& c : casos) {
            SCOPED_TRACE(std::string(classe) + ": " + c.Nome);
            if (datas.State() != db::dsBrowse) datas.Cancel();
            datas.CancelUpdates();
            mensagens.Clear();
            EXPECT_EQ(e->displayText().toStdString(), "__/__/____");  // empty: the mask shows
            EXPECT_EQ(edit->Text(), "");
            form->FocusControl(edit);
            QTest::keyClicks(e, c.Digitado);
            const bool saiu = form->FocusControl(outro);
            const db::TField& f = datas.FieldByName("DATA_LIBERACAO_MOVIMENTO");
            EXPECT_EQ(f.IsNull() ? "nulo" : DateToStr(f.AsDateTime(), db::FormatSettings()), c.Campo);
            if (c.Mensagem.empty()) {
                EXPECT_TRUE(saiu);
                EXPECT_TRUE(mensagens.Shown().empty());
                EXPECT_EQ(e->displayText().toStdString(), c.Campo);
                // Emptied again, the edit clears the field.
                form->FocusControl(edit);
                e->selectAll();
                QTest::keyClick(e, Qt::Key_Delete);
                EXPECT_TRUE(form->FocusControl(outro));
                EXPECT_TRUE(f.IsNull());
            } else {
                EXPECT_FALSE(saiu);
                EXPECT_EQ(form->ActiveControl(), edit);
                ASSERT_EQ(mensagens.Shown().size(), 1u);
                EXPECT_EQ(mensagens.Shown()[0].Text, c.Mensagem);
                EXPECT_EQ(mensagens.Shown()[0].Type, TMsgDlgType::mtError);
                // The typed text stays to be mended: completed, it is taken.
                QTest::keyClick(e, Qt::Key_End);
                e->selectAll();
                QTest::keyClicks(e, "01042025");
                EXPECT_TRUE(form->FocusControl(outro));
                EXPECT_EQ(DateToStr(f.AsDateTime(), db::FormatSettings()), "01/04/2025");
            }
        }
        Free(edit);
    }
    // A date with a time shows its date only.
    auto* data = new TcxDBDateEdit(form, "D3");
    data->SetParent(form);
    data->SetDataSource(fonte);
    data->SetDataField("DATA");
    EXPECT_EQ(data->Text(), "10/03/2025");
    // The pack's amount edit is no date edit: no mask.
    auto* valor = new TcxDBCalcEdit(form, "C1");
    valor->SetParent(form);
    EXPECT_TRUE(static_cast<QLineEdit*>(valor->Widget())->inputMask().isEmpty());
    form->Hide();
    SetMessageService(nullptr);
}

// ---- what an edit takes, typed or pasted ------------------------------------------------------------

// A row of the stand-in with a column of each kind a screen types into.
class CamposTipados {
public:
    explicit CamposTipados(TForm* form) {
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select 3::integer inteiro, 12::numeric(4) dias, 2.5::numeric(9,4) percentual, "
                    "1500.75::numeric(15,2) agrupado, date '2025-03-14' data, 'abc'::varchar(20) texto from dual");
        q.SetCachedUpdates(true);
        q.Open();
        q.FieldByName("AGRUPADO").EditFormat = "#,##0.00";
        fonte = new TDataSource(form, "DS_Tipados");
        fonte->SetDataSet(&q);
    }
    ~CamposTipados() { q.Close(); }
    db::TQuery q;
    TDataSource* fonte = nullptr;
};

// Every kind of field an edit is bound to: keys that do not fit are refused one by one, a pasted
// text that does not fit is refused whole, one that fits is taken; a text field takes anything.
// Currency and BCD fields (which the stand-in's server never reports) take what a plain edit
// restricted by their type takes.
TEST_F(DBCtrlsTest, EditsTakeWhatTheirFieldCanHoldTypedOrPasted) {
    CamposTipados campos(form);
    auto* outro = new TEdit(form, "Outro");
    outro->SetParent(form);
    auto ligado = [&](TDBEdit* edit, const char* campo) {
        edit->SetParent(form);
        edit->SetDataSource(campos.fonte);
        edit->SetDataField(campo);
        return edit;
    };
    auto solto = [&](const char* nome, db::TFieldType tipo) {
        auto* edit = new TEdit(form, nome);
        edit->SetParent(form);
        RestrictInput(static_cast<QLineEdit*>(edit->Widget()), FieldInputOf(tipo));
        return static_cast<TControl*>(edit);
    };
    struct TPasso {
        bool Cola;           // pasted (Ctrl+V) over the whole text, else typed over it
        const char* Texto;
        const char* Mostra;  // the edit's text afterwards
    };
    struct TCaso {
        const char* Tipo;
        TControl* Edit;
        std::vector<TPasso> Passos;
        const char* Gravado;  // the field's text once the edit is left ("" for an edit without one)
    };
    const TCaso casos[] = {
        {"integer", ligado(new TDBEdit(form, "E_Inteiro"), "INTEIRO"),
         {{false, "-12a,3+", "-123"}, {true, "45", "45"}, {true, "4-5", "45"}, {true, "4,5", "45"}, {false, "+7", "+7"}},
         "7"},
        {"number without decimals", ligado(new TDBEdit(form, "E_Dias"), "DIAS"),
         {{false, "12,5x", "125"}, {true, "77", "77"}, {true, "7,5", "77"}},
         "77"},
        {"float", ligado(new TDBEdit(form, "E_Percentual"), "PERCENTUAL"),
         {{false, "-1,5,2x", "-1,52"}, {true, "0,0425", "0,0425"}, {true, "0,0x3", "0,0425"}, {true, "1.5", "0,0425"},
          {true, "1e5", "0,0425"}},
         "0,0425"},
        {"float with thousands shown", ligado(new TDBEdit(form, "E_Agrupado"), "AGRUPADO"),
         {{false, "1.500,75a", "1.500,75"}, {true, "2.000,5", "2.000,5"}, {true, "2,000.5", "2.000,5"}},
         "2000,5"},
        {"currency", solto("E_Moeda", db::ftCurrency),
         {{false, "-1,5,2x", "-1,52"}, {true, "1500,75", "1500,75"}, {true, "1.500,75", "1500,75"}, {true, "R$ 3", "1500,75"}},
         ""},
        {"BCD", solto("E_Bcd", db::ftBCD),
         {{false, "+3,25e", "+3,25"}, {true, "-0,5", "-0,5"}, {true, "0,5%", "-0,5"}},
         ""},
        {"date", ligado(new TDBDateEdit(form, "E_Data"), "DATA"),
         {{false, "ab14032025", "14/03/2025"}, {true, "01/02/2024", "01/02/2024"}, {true, "1x2", "01/02/2024"},
          {true, "02032024", "02/03/2024"}},
         "02/03/2024"},
        {"text", ligado(new TDBEdit(form, "E_Texto"), "TEXTO"),
         {{false, "ab-1,2.x", "ab-1,2.x"}, {true, "12x!", "12x!"}},
         "12x!"},
    };
    form->Show();
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Tipo);
        auto* e = static_cast<QLineEdit*>(c.Edit->Widget());
        form->FocusControl(c.Edit);
        for (const TPasso& p : c.Passos) {
            SCOPED_TRACE(std::string(p.Cola ? "pasted " : "typed ") + p.Texto);
            e->selectAll();
            if (p.Cola) {
                QGuiApplication::clipboard()->setText(QString::fromUtf8(p.Texto));
                QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(e, p.Texto);
            }
            EXPECT_EQ(e->displayText().toStdString(), p.Mostra);
        }
        EXPECT_TRUE(form->FocusControl(outro));
        if (auto* edit = dynamic_cast<TDBEdit*>(c.Edit)) {
            const db::TField& f = *edit->Field();
            EXPECT_EQ(f.DataType() == db::ftDateTime ? DateToStr(f.AsDateTime(), db::FormatSettings()) : f.AsString(),
                      c.Gravado);
        }
    }
    form->Hide();
}

// A text an edit's field cannot take (here set on the edit as typed, on a page not shown: the keys
// that reach the edit could not make it) is said once each time the edit is left, naming the
// field by its display label: the pages holding the edit, inner ones too, become the active ones
// and the edit keeps the focus with its text selected. The field keeps its value until the text
// is mended or put back.
TEST_F(DBCtrlsTest, ATextItsFieldCannotTakeIsSaidOncePerExitWhereTheEditStands) {
    TScriptedMessageService mensagens;
    SetMessageService(&mensagens);
    CamposTipados campos(form);
    campos.q.FieldByName("INTEIRO").DisplayLabel = "Quantidade";
    auto* pc1 = new TPageControl(form, "PC1");
    pc1->SetParent(form);
    pc1->SetBounds(0, 0, 300, 200);
    auto* a = new TTabSheet(form, "A", pc1);
    auto* b = new TTabSheet(form, "B", pc1);
    auto* pc2 = new TPageControl(form, "PC2");
    pc2->SetParent(b);
    pc2->SetBounds(0, 0, 280, 160);
    auto* b1 = new TTabSheet(form, "B1", pc2);
    auto* b2 = new TTabSheet(form, "B2", pc2);
    (void)b1;
    auto* outro = new TEdit(form, "Outro");
    outro->SetParent(a);
    auto* edit = new TDBEdit(form, "E_Quantidade");
    edit->SetParent(b2);
    edit->SetDataSource(campos.fonte);
    edit->SetDataField("INTEIRO");
    form->Show();
    pc1->SetActivePage(a);
    pc2->SetActivePage(b1);
    form->FocusControl(edit);
    auto* e = static_cast<QLineEdit*>(edit->Widget());
    e->setText("12x");
    Q_EMIT e->textEdited(e->text());
    EXPECT_FALSE(edit->PendingTextFits());
    const std::string mensagem = "Valor inválido no campo \"Quantidade\": '12x' is not a valid integer value";
    for (size_t tentativa = 1; tentativa <= 2; ++tentativa) {
        SCOPED_TRACE(tentativa);
        EXPECT_FALSE(form->FocusControl(outro));
        ASSERT_EQ(mensagens.Shown().size(), tentativa);
        EXPECT_EQ(mensagens.Shown().back().Text, mensagem);
        EXPECT_EQ(mensagens.Shown().back().Type, TMsgDlgType::mtError);
        EXPECT_EQ(pc1->ActivePage(), b);
        EXPECT_EQ(pc2->ActivePage(), b2);
        EXPECT_EQ(form->ActiveControl(), edit);
        EXPECT_EQ(form->Window()->focusWidget(), e);
        EXPECT_EQ(e->selectedText().toStdString(), "12x");
        EXPECT_EQ(campos.q.FieldByName("INTEIRO").AsInteger(), 3);
        pc1->SetActivePage(a);
    }
    // Put back, the field's value leaves as it came.
    edit->Reset();
    EXPECT_EQ(edit->Text(), "3");
    EXPECT_TRUE(edit->PendingTextFits());
    EXPECT_TRUE(form->FocusControl(outro));
    EXPECT_EQ(mensagens.Shown().size(), 2u);
    form->Hide();
    SetMessageService(nullptr);
}

// The user turning the pages (a click on another tab, Ctrl+Tab) leaves the edit focused on the
// page shown first, once: a text its field cannot take is said once each time and keeps the page,
// the edit focused; a text it takes is written and the other page comes, the page control
// holding the focus.
TEST_F(DBCtrlsTest, TurningThePagesLeavesTheFocusedEditFirstAndOnce) {
    TScriptedMessageService mensagens;
    SetMessageService(&mensagens);
    CamposTipados campos(form);
    campos.q.FieldByName("INTEIRO").DisplayLabel = "Quantidade";
    auto* pc = new TPageControl(form, "PC");
    pc->SetParent(form);
    pc->SetBounds(0, 0, 300, 200);
    auto* a = new TTabSheet(form, "A", pc);
    auto* b = new TTabSheet(form, "B", pc);
    a->SetCaption("A");
    b->SetCaption("B");
    auto* edit = new TDBEdit(form, "E_Quantidade");
    edit->SetParent(a);
    edit->SetDataSource(campos.fonte);
    edit->SetDataField("INTEIRO");
    int saidas = 0;
    edit->OnExit = [&](TComponent*) { ++saidas; };
    auto* outro = new TEdit(form, "Outro");
    outro->SetParent(b);
    form->Show();
    pc->SetActivePage(a);
    form->FocusControl(edit);
    auto* e = static_cast<QLineEdit*>(edit->Widget());
    auto* abas = static_cast<QTabWidget*>(pc->Widget());
    const QPoint abaB = abas->tabBar()->tabRect(1).center();
    e->setText("12x");
    Q_EMIT e->textEdited(e->text());
    const std::string mensagem = "Valor inválido no campo \"Quantidade\": '12x' is not a valid integer value";
    QTest::mouseClick(abas->tabBar(), Qt::LeftButton, {}, abaB);
    ASSERT_EQ(mensagens.Shown().size(), 1u);
    EXPECT_EQ(mensagens.Shown().back().Text, mensagem);
    EXPECT_EQ(pc->ActivePage(), a);
    EXPECT_EQ(form->ActiveControl(), edit);
    EXPECT_EQ(form->Window()->focusWidget(), e);
    QTest::keyClick(e, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(mensagens.Shown().size(), 2u);
    EXPECT_EQ(pc->ActivePage(), a);
    EXPECT_EQ(form->ActiveControl(), edit);
    EXPECT_EQ(saidas, 0);
    // Mended: written on the way, the other page comes.
    e->setText("7");
    Q_EMIT e->textEdited(e->text());
    QTest::mouseClick(abas->tabBar(), Qt::LeftButton, {}, abaB);
    EXPECT_EQ(mensagens.Shown().size(), 2u);
    EXPECT_EQ(pc->ActivePage(), b);
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(form->ActiveControl(), pc);
    EXPECT_EQ(campos.q.FieldByName("INTEIRO").AsInteger(), 7);
    form->Hide();
    SetMessageService(nullptr);
}

// Escape in an edit whose text differs from its field's value puts the value back, selected, and
// keeps the focus; neither the form's key preview nor its Escape sees the key. Escape in an edit
// that shows its field's value (also after typing back to it) is the form's.
TEST_F(DBCtrlsTest, EscapePutsTheFieldsValueBackWhileTheEditsTextDiffers) {
    CamposTipados campos(form);
    auto* edit = new TDBEdit(form, "E_Texto");
    edit->SetParent(form);
    edit->SetDataSource(campos.fonte);
    edit->SetDataField("TEXTO");
    std::vector<int> daForma;
    form->KeyPreview = true;
    form->OnKeyPress = [&](TComponent*, char& key) { daForma.push_back(key); };
    form->Show();
    form->FocusControl(edit);
    auto* e = static_cast<QLineEdit*>(edit->Widget());
    e->end(false);
    QTest::keyClicks(e, "de");
    EXPECT_EQ(edit->Text(), "abcde");
    daForma.clear();
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(edit->Text(), "abc");
    EXPECT_EQ(e->selectedText().toStdString(), "abc");
    EXPECT_FALSE(edit->HasPendingText());
    EXPECT_EQ(form->ActiveControl(), edit);
    EXPECT_EQ(daForma, std::vector<int>{});
    EXPECT_EQ(campos.q.FieldByName("TEXTO").AsString(), "abc");
    // Nothing typed now: the key goes on to the form.
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(daForma, std::vector<int>{27});
    // Typed back to the field's value: the form's too.
    e->end(false);
    QTest::keyClick(e, Qt::Key_X);
    QTest::keyClick(e, Qt::Key_Backspace);
    daForma.clear();
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(daForma, std::vector<int>{27});
    EXPECT_EQ(edit->Text(), "abc");
    form->Hide();
}

TEST_F(DBCtrlsTest, GridShowsTheRowsWithoutMovingTheRecordAndFollowsIt) {
    auto* grid = new TDBGrid(form, "DBGrid1");
    grid->SetParent(form);
    grid->SetDataSource(source);
    ASSERT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->ShownColumns().size(), 3u);
    EXPECT_EQ(grid->CellText(1, 2), "São João");
    EXPECT_EQ(q.RecNo(), 1);
    int scrolls = 0;
    q.AfterScroll = [&](db::TDataSet&) { ++scrolls; };
    grid->Reload();
    EXPECT_EQ(scrolls, 0);  // reading the rows never scrolls
    std::string clicked;
    grid->OnTitleClick = [&](TDBGrid&, const TColumn& c) { clicked = c.FieldName; };
    grid->ClickTitle(1);
    EXPECT_EQ(clicked, "RAZAO_SOCIAL");
    q.Edit();
    q.FieldByName("NOME_FANTASIA").SetAsString("Editada");
    EXPECT_EQ(grid->CellText(0, 2), "Editada");  // the edit buffer of the current row
    q.Cancel();
}

TEST_F(DBCtrlsTest, LookupComboStoresTheChosenKey) {
    db::TQuery list;
    list.SetDatabaseName("Data_Base");
    list.SQL().Add("select codigo_empresa, nome_fantasia from korva_fis.empresa order by 1");
    list.Open();
    auto* listSource = new TDataSource(form, "DS_Lista");
    listSource->SetDataSet(&list);

    db::TQuery target;
    target.SetDatabaseName("Data_Base");
    target.SQL().Add("select id, empresa_padrao from korva.config_korva");
    target.SetCachedUpdates(true);
    target.Open();
    auto* targetSource = new TDataSource(form, "DS_Config");
    targetSource->SetDataSet(&target);

    auto* combo = new TDBLookupComboBox(form, "CB_Empresa");
    combo->ListSource = listSource;
    combo->KeyField = "CODIGO_EMPRESA";
    combo->ListField = "NOME_FANTASIA";
    combo->SetDataSource(targetSource);
    combo->SetDataField("EMPRESA_PADRAO");
    EXPECT_EQ(combo->Caption(), "Korva Demo");
    combo->SelectKey(db::TValue(int64_t{2}));
    EXPECT_EQ(target.State(), db::dsEdit);
    EXPECT_EQ(target.FieldByName("EMPRESA_PADRAO").AsInteger(), 2);
    EXPECT_EQ(combo->Caption(), "São João");
    target.Cancel();
    targetSource->SetDataSet(nullptr);
}

// A combo with no bound field keeps the chosen key itself; a choice runs its click handler, a
// key set by code does not.
TEST_F(DBCtrlsTest, LookupComboWithoutFieldKeepsItsKeyAndClicks) {
    auto* combo = new TDBLookupComboBox(form, "DBLookupComboBox1");
    combo->SetParent(form);
    combo->ListSource = source;
    combo->KeyField = "CODIGO_EMPRESA";
    combo->ListField = "NOME_FANTASIA";
    std::vector<std::string> clicks;
    combo->OnClick = [&](TComponent*) { clicks.push_back(combo->KeyValue().AsString()); };
    EXPECT_TRUE(combo->KeyValue().IsNull());
    combo->SetKeyValue(db::TValue(int64_t{2}));
    EXPECT_EQ(combo->Caption(), "São João");
    EXPECT_EQ(combo->KeyValue().AsInteger(), 2);
    EXPECT_TRUE(clicks.empty());
    combo->SelectKey(db::TValue(int64_t{1}));
    EXPECT_EQ(combo->Caption(), "Korva Demo");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], "1");
    EXPECT_EQ(q.State(), db::dsBrowse);  // the list is only read
    // The user's choice in the box on screen.
    auto* box = static_cast<QComboBox*>(combo->Widget());
    box->setCurrentIndex(1);
    emit box->activated(1);
    EXPECT_EQ(combo->KeyValue().AsInteger(), 2);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[1], "2");
    // A key the list lacks shows no entry and is kept.
    combo->SetKeyValue(db::TValue(int64_t{9}));
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(combo->KeyValue().AsInteger(), 9);
}

// The pack's grid: the current row follows the record, and a row the user makes current moves
// the record, as in the plain data grid.
TEST_F(DBCtrlsTest, PackGridCurrentRowFollowsTheRecordBothWays) {
    auto* view = new TcxGridDBTableView(form, "grdView");
    view->Columns = {{"Empresa", "CODIGO_EMPRESA"}, {"Nome", "NOME_FANTASIA"}};
    view->SetDataSource(source);
    auto* grid = new TcxGrid(form, "grd");
    grid->SetParent(form);
    grid->SetBounds(0, 0, 300, 120);
    grid->SetView(view);
    auto* table = static_cast<QTableView*>(grid->Widget());
    ASSERT_EQ(grid->RowCount(), 2);
    EXPECT_TRUE(grid->CellDraw(0, 0).Selected);
    q.Next();
    EXPECT_EQ(table->currentIndex().row(), 1);
    EXPECT_TRUE(grid->CellDraw(1, 1).Selected);
    EXPECT_FALSE(grid->CellDraw(0, 1).Selected);
    table->setCurrentIndex(table->model()->index(0, 1));  // a click or an arrow key
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_TRUE(grid->CellDraw(0, 0).Selected);
}

// A view's text for no rows stands in grey at the top of its empty data area, and only there.
TEST_F(DBCtrlsTest, PackGridShowsItsTextWhileItHasNoRows) {
    db::TQuery vazia;
    vazia.SetDatabaseName("Data_Base");
    vazia.SQL().Add("select codigo_empresa, razao_social from korva_fis.empresa where codigo_empresa = :c");
    vazia.ParamByName("c").SetAsInteger(1);
    vazia.Open();
    auto* fonte = new TDataSource(form, "DS_Vazia");
    fonte->SetDataSet(&vazia);
    auto* view = new TcxGridDBTableView(form, "vazioView");
    view->Columns = {{"Empresa", "CODIGO_EMPRESA"}, {"Nome", "RAZAO_SOCIAL"}};
    view->OptionsView.NoDataToDisplayInfoText = "<Sem dados para exibição>";
    view->SetDataSource(fonte);
    auto* grid = new TcxGrid(form, "grdVazio");
    grid->SetParent(form);
    grid->SetBounds(0, 0, 320, 120);
    grid->SetView(view);
    form->Show();
    // Grey pixels in the first lines of the data area.
    auto cinza = [&] {
        QTest::qWait(20);
        const QImage foto = grid->Widget()->grab().toImage();
        int n = 0;
        for (int y = 24; y < std::min(54, foto.height()); ++y)
            for (int x = 0; x < foto.width(); ++x) {
                const QColor c = foto.pixelColor(x, y);
                if (std::abs(c.red() - 128) < 40 && std::abs(c.green() - 128) < 40 && std::abs(c.blue() - 128) < 40) ++n;
            }
        return n;
    };
    EXPECT_EQ(grid->EmptyTextShown(), "");
    const int comLinha = cinza();
    vazia.Close();
    vazia.ParamByName("c").SetAsInteger(99);
    vazia.Open();
    EXPECT_EQ(grid->RowCount(), 0);
    EXPECT_EQ(grid->EmptyTextShown(), "<Sem dados para exibição>");
    EXPECT_GT(cinza(), comLinha + 30);
    // Without a text of its own the view shows nothing.
    view->OptionsView.NoDataToDisplayInfoText.clear();
    EXPECT_EQ(grid->EmptyTextShown(), "");
    EXPECT_LT(cinza(), 5);
    view->SetDataSource(nullptr);
}

// A check-box column is the grid's one editable cell: a click or Space writes the other value
// through edit and post; a read-only grid edits nothing.
TEST_F(DBCtrlsTest, CheckBoxColumnTicksByClickAndSpace) {
    db::TQuery marcas;
    marcas.SetDatabaseName("Data_Base");
    marcas.SQL().Add("select codigo_empresa, 0 selecao from korva_fis.empresa order by 1");
    marcas.SetCachedUpdates(true);
    marcas.Open();
    auto* s = new TDataSource(form, "DS_Marcas");
    s->SetDataSet(&marcas);
    auto* grid = new TDBGrid(form, "DBGrid1");
    grid->SetParent(form);
    TColumn caixa{"SELECAO", ""};
    caixa.CheckBox.Active = true;
    caixa.CheckBox.Editable = true;
    grid->Columns = {caixa, TColumn{"CODIGO_EMPRESA", "Empresa"}};
    grid->SetDataSource(s);
    auto* view = static_cast<QTableView*>(grid->Widget());
    emit view->clicked(view->model()->index(1, 0));
    EXPECT_EQ(marcas.RecNo(), 2);
    EXPECT_EQ(marcas.FieldByName("SELECAO").AsInteger(), 1);
    EXPECT_EQ(marcas.State(), db::dsBrowse);
    EXPECT_TRUE(grid->CellDraw(1, 0).Checked);
    view->setCurrentIndex(view->model()->index(1, 0));
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(marcas.FieldByName("SELECAO").AsInteger(), 0);
    emit view->clicked(view->model()->index(1, 1));  // not a check box
    EXPECT_EQ(marcas.FieldByName("SELECAO").AsInteger(), 0);
    grid->ReadOnly = true;
    emit view->clicked(view->model()->index(1, 0));
    EXPECT_EQ(marcas.FieldByName("SELECAO").AsInteger(), 0);
    s->SetDataSet(nullptr);
}

// A typed grid: a key on a cell opens its editor, the text goes to the field, the row posts
// when another row becomes current, Escape cancels; a read-only grid takes no typing; a new
// row shows as a row of its own and posts when left.
TEST_F(DBCtrlsTest, TypedCellsPostOnLeavingTheRowAndEscapeCancels) {
    auto* grid = new TDBGrid(form, "DBGrid1");
    grid->SetParent(form);
    grid->SetBounds(0, 0, 300, 120);
    grid->Columns = {TColumn{"NOME_FANTASIA", "Nome"}};
    grid->SetDataSource(source);
    form->Show();
    form->FocusControl(grid);
    auto* view = static_cast<QTableView*>(grid->Widget());
    // The cell's editor while one is open, else the grid.
    auto alvo = [&]() -> QWidget* {
        for (auto* e : view->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return view;
    };
    auto digita = [&](const char* texto) {
        QTest::keyClick(view, texto[0]);  // opens the editor with the key
        QWidget* editor = alvo();
        if (editor != view && texto[1]) QTest::keyClicks(editor, texto + 1);
        return editor;
    };
    auto tecla = [&](Qt::Key k) {
        QTest::keyClick(alvo(), k);
        QApplication::processEvents();  // the editor gives its text to the field after the key
    };
    const std::string antes = q.FieldByName("NOME_FANTASIA").AsString();

    // Not an editing grid: keys change nothing.
    EXPECT_EQ(digita("Zeta"), view);
    EXPECT_EQ(q.State(), db::dsBrowse);

    grid->Editing = true;
    ASSERT_EQ(q.RecNo(), 1);
    EXPECT_NE(digita("Alfa"), view);
    tecla(Qt::Key_Return);
    EXPECT_EQ(q.State(), db::dsEdit);  // in the field, not posted
    EXPECT_EQ(q.FieldByName("NOME_FANTASIA").AsString(), "Alfa");
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(grid->CellText(0, 0), "Alfa");
    tecla(Qt::Key_Down);  // leaving the row posts it
    EXPECT_EQ(q.State(), db::dsBrowse);
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(q.StoredValueAt(1, q.FieldByName("NOME_FANTASIA").Index()).AsString(), "Alfa");

    // Escape in the editor, and Escape after Enter, cancel the row; the form stays open.
    const std::string segundo = q.FieldByName("NOME_FANTASIA").AsString();
    digita("Beta");
    tecla(Qt::Key_Escape);
    EXPECT_EQ(q.State(), db::dsBrowse);
    EXPECT_EQ(q.FieldByName("NOME_FANTASIA").AsString(), segundo);
    digita("Gama");
    tecla(Qt::Key_Return);
    ASSERT_EQ(q.State(), db::dsEdit);
    tecla(Qt::Key_Escape);
    EXPECT_EQ(q.State(), db::dsBrowse);
    EXPECT_EQ(q.FieldByName("NOME_FANTASIA").AsString(), segundo);
    EXPECT_TRUE(form->Window()->isVisible());

    // Read-only: no editor opens.
    grid->ReadOnly = true;
    EXPECT_EQ(digita("Delta"), view);
    EXPECT_EQ(q.State(), db::dsBrowse);
    EXPECT_EQ(q.FieldByName("NOME_FANTASIA").AsString(), segundo);
    grid->ReadOnly = false;

    // A new row: a row of its own, typed, posted when left.
    const int linhas = grid->RowCount();
    const std::string ultima = grid->CellText(linhas - 1, 0);
    q.Insert();
    EXPECT_EQ(grid->RowCount(), linhas + 1);
    // The view itself has the row: the last record stays in sight below it.
    EXPECT_EQ(view->verticalHeader()->count(), linhas + 1);
    EXPECT_EQ(view->model()->index(linhas, 0).data().toString().toStdString(), ultima);
    const int nova = q.RecNo() - 1;
    EXPECT_EQ(grid->CellText(nova, 0), "");
    EXPECT_EQ(grid->CellText(nova + 1, 0), segundo);  // the row it stands before
    digita("Nova");
    tecla(Qt::Key_Return);
    EXPECT_EQ(grid->CellText(nova, 0), "Nova");
    tecla(Qt::Key_Up);
    EXPECT_EQ(q.State(), db::dsBrowse);
    EXPECT_EQ(grid->RowCount(), linhas + 1);
    EXPECT_EQ(q.RecordCount(), linhas + 1);
    EXPECT_EQ(q.RecNo(), nova);  // the row above it
    // An untouched new row goes when left.
    q.Insert();
    tecla(Qt::Key_Down);
    EXPECT_EQ(q.State(), db::dsBrowse);
    EXPECT_EQ(q.RecordCount(), linhas + 1);
    q.CancelUpdates();
    EXPECT_EQ(q.StoredValueAt(1, q.FieldByName("NOME_FANTASIA").Index()).AsString(), antes);
    form->Hide();
}

// A typed cell's editor takes what its column's field can hold, as the field's edit does; Escape
// in it still cancels the row.
TEST_F(DBCtrlsTest, TypedCellsTakeWhatTheirFieldCanHold) {
    CamposTipados campos(form);
    auto* grid = new TDBGrid(form, "DBGrid1");
    grid->SetParent(form);
    grid->SetBounds(0, 0, 300, 120);
    grid->Columns = {TColumn{"DIAS", "Dias"}, TColumn{"TEXTO", "Texto"}};
    grid->SetDataSource(campos.fonte);
    grid->Editing = true;
    form->Show();
    form->FocusControl(grid);
    auto* view = static_cast<QTableView*>(grid->Widget());
    auto editor = [&]() -> QLineEdit* {
        for (auto* e : view->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    };
    for (const auto& [coluna, digitado, mostra] :
         {std::tuple{0, "4a,2-", "42"}, std::tuple{1, "x,-1.", "x,-1."}}) {
        SCOPED_TRACE(digitado);
        view->setCurrentIndex(view->model()->index(0, coluna));
        QTest::keyClick(view, digitado[0]);  // opens the editor with the key
        QLineEdit* e = editor();
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e, digitado + 1);
        EXPECT_EQ(e->text().toStdString(), mostra);
        QTest::keyClick(e, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(campos.q.State(), db::dsBrowse);
    }
    EXPECT_EQ(campos.q.FieldByName("DIAS").AsString(), "12");
    form->Hide();
}

TEST_F(DBCtrlsTest, ADataSetFreedFirstLeavesTheSourceEmpty) {
    auto* s = new TDataSource(form, "DS_Temp");
    {
        db::TQuery temp;
        temp.SetDatabaseName("Data_Base");
        temp.SQL().Add("select 1 x from dual");
        temp.Open();
        s->SetDataSet(&temp);
    }
    EXPECT_EQ(s->DataSet(), nullptr);
}

// A banded view draws its band captions in a header row above the column captions, each over
// the shown columns of its band; a plain view has one header row.
TEST_F(DBCtrlsTest, BandedViewDrawsBandCaptionsOverTheirColumns) {
    auto* plano = new TcxGridDBTableView(form, "Plano");
    plano->Columns = {{"Código", "CODIGO_EMPRESA"}, {"Razão Social", "RAZAO_SOCIAL"}};
    plano->SetDataSource(source);
    auto* simples = new TcxGrid(form, "Simples");
    simples->SetParent(form);
    simples->SetView(plano);
    simples->SetBounds(0, 0, 600, 150);

    auto* bandas = new TcxGridDBBandedTableView(form, "Bandas");
    bandas->Bands = {{"Empresa", 300, true}, {"Nome", 200, true}};
    bandas->Columns = {{"Código", "CODIGO_EMPRESA"}, {"Razão Social", "RAZAO_SOCIAL"},
                       {"", "CODIGO_EMPRESA"}, {"Fantasia", "NOME_FANTASIA"}};
    bandas->Columns[2].Visible = false;
    bandas->Columns[2].BandIndex = bandas->Columns[3].BandIndex = 1;
    bandas->SetDataSource(source);
    auto* grade = new TcxGrid(form, "Grade");
    grade->SetParent(form);
    grade->SetView(bandas);
    grade->SetBounds(0, 160, 600, 150);
    form->SetClientSize(620, 330);
    form->Show();
    QApplication::processEvents();

    EXPECT_TRUE(simples->BandsShown().empty());
    EXPECT_EQ(grade->BandsShown(), (std::vector<TcxGridBandShown>{{"Empresa", 0, 2}, {"Nome", 2, 1}}));
    auto* tabela = static_cast<QTableView*>(grade->Widget());
    QHeaderView* cabecalho = tabela->horizontalHeader();
    const int alturaSimples = static_cast<QTableView*>(simples->Widget())->horizontalHeader()->height();
    EXPECT_EQ(cabecalho->height(), 2 * alturaSimples);
    // The band row shows text over each band's span, the column row the column captions.
    const QImage foto = cabecalho->grab().toImage();
    const QColor fundo = foto.pixelColor(2, 2);
    const int meio = cabecalho->height() / 2;
    const int fimEmpresa = cabecalho->sectionViewportPosition(1) + cabecalho->sectionSize(1);
    const int inicioNome = cabecalho->sectionViewportPosition(2);
    EXPECT_GT(testfoto::FracaoDiferente(foto, QRect(0, 2, fimEmpresa, meio - 4), fundo, 80), 0.005);
    EXPECT_GT(testfoto::FracaoDiferente(foto, QRect(inicioNome, 2, cabecalho->sectionSize(2), meio - 4), fundo, 80), 0.005);
    EXPECT_GT(testfoto::FracaoDiferente(foto, QRect(0, meio + 2, cabecalho->sectionSize(0), meio - 4), fundo, 80), 0.005);
    testfoto::Guarda(grade->Widget()->grab().toImage(), "bandas");
    // A change of the columns lays the bands out again.
    bandas->Columns[1].BandIndex = 1;
    bandas->SetDataSource(source);
    EXPECT_EQ(grade->BandsShown(), (std::vector<TcxGridBandShown>{{"Empresa", 0, 1}, {"Nome", 1, 2}}));
    bandas->SetDataSource(nullptr);
    plano->SetDataSource(nullptr);
}

}  // namespace
