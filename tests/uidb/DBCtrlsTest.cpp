// Data-aware controls over a real query of the stand-in.
#include "ui/DBCtrls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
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
