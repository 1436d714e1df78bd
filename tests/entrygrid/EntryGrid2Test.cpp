// The list base form with a record form over a real table of the stand-in.
#include "C_EntryGrid2.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTableView>
#include <QTest>

#include "C_DetailGrid2.h"
#include "Biblioteca.h"
#include "CursoresObservados.h"
#include "RotinasGlobais.h"
#include "DataModule_Library.h"
#include "Fotos.h"
#include "TestDb.h"
#include "U_Erro.h"
#include "U_FiltroGlobal.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "report/QuickRep.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::ui;

namespace {

// A record form of the test table: one edit for the name.
class TF_ClienteDetalhe : public TF_DetailGrid2 {
public:
    // The edit gets its field name here but no data source. The list's constructor attaches that
    // later, once both forms and the query exist.
    explicit TF_ClienteDetalhe(TComponent* owner) : TF_DetailGrid2(owner, "F_ClienteDetalhe") {
        DS = new TDataSource(this, "DS_Detalhe");
        E_Nome = new TDBEdit(this, "E_Nome");
        E_Nome->SetParent(this);
        E_Nome->SetBounds(10, 50, 200, 21);
        E_Nome->SetDataField("NOME");
    }
    // The base handler runs first, then the key is written into MainTable's current record and the
    // counter moves on. The first new record of a form instance gets 10, the second 11.
    void Novo() override {
        TF_DetailGrid2::Novo();
        MainTable->FieldByName("CODIGO").SetAsFloat(ProximoCodigo++);
    }
    TDataSource* DS;
    TDBEdit* E_Nome;
    // Starts above the three seeded codes, 1 to 3. SetUp deletes codes from 10 upward, so each
    // test's fresh form can hand out 10 again without a duplicate key.
    int ProximoCodigo = 10;
};

// A list screen of the test table, as a bordereau list is built on the base form.
class TF_Cliente : public TF_EntryGrid2 {
public:
    // Wires the query, the grid and the record form together. The database name is the one the
    // library serves, so SetUp has to synchronise the library with its connection before a form
    // can open the query.
    explicit TF_Cliente(TComponent* owner) : TF_EntryGrid2(owner, "F_Cliente") {
        SetCaption("Clientes");
        SetClientSize(600, 300);
        Q.SetDatabaseName("Data_Base");
        Q.SQL().Add("select codigo, nome, valor from korva_fin.cliente_teste order by codigo");
        // With cached updates a posted change stays in the query until ApplyUpdates sends it
        // through the statements below.
        Q.SetCachedUpdates(true);
        Upd.InsertSQL().Add("insert into korva_fin.cliente_teste (codigo, nome, valor) values (:CODIGO, :NOME, :VALOR)");
        // The row is found by the key's old value, so the statement still hits the right row when
        // CODIGO itself was edited.
        Upd.ModifySQL().Add("update korva_fin.cliente_teste set nome = :NOME, valor = :VALOR where codigo = :OLD_CODIGO");
        Upd.DeleteSQL().Add("delete from korva_fin.cliente_teste where codigo = :OLD_CODIGO");
        Q.SetUpdateObject(&Upd);
        // The base form works on the list through MainTable and Grid, so both must be set before
        // the form is shown.
        MainTable = &Q;
        DS = new TDataSource(this, "DS_MainTable");
        DS->SetDataSet(&Q);
        DBGrid1 = new TDBGrid(this, "DBGrid1");
        DBGrid1->SetParent(this);
        DBGrid1->SetAlign(TAlign::alClient);
        DBGrid1->SetDataSource(DS);
        DBGrid1->OnTitleClick = [this](TDBGrid& g, const TColumn& c) { OnCliqueTitulo(g, c); };
        Grid = DBGrid1;
        B_Print->SetEnabled(true);
        Detalhe = new TF_ClienteDetalhe(this);
        Detalhe->AfterConstruction();
        // The record form edits the same query as the grid, not a copy. A field set there is a
        // field of the list's current row, which the tests use to type values through Q.
        Detalhe->DS->SetDataSet(&Q);
        Detalhe->E_Nome->SetDataSource(Detalhe->DS);
        B_Novo->OnClick = [this](TComponent*) { Detalhe->NovoRegistro(Q); };
    }
    // Q is a member and dies right after this body, before the base class is destroyed. The data
    // sources were made with new under an owner, so they are detached here and hold no pointer to
    // a dead query.
    ~TF_Cliente() override {
        DS->SetDataSet(nullptr);
        Detalhe->DS->SetDataSet(nullptr);
    }
    void B_AlteraClick(TComponent* s) override {
        TF_EntryGrid2::B_AlteraClick(s);
        Detalhe->AlteraRegistro(Q);
    }
    // If the base handler throws, ExcluiRegistro is never reached and the row stays.
    void B_ExcluiClick(TComponent* s) override {
        TF_EntryGrid2::B_ExcluiClick(s);
        Detalhe->ExcluiRegistro(Q);
    }
    db::TQuery Q;
    db::TUpdateSQL Upd;
    TDataSource* DS;
    TDBGrid* DBGrid1;
    TF_ClienteDetalhe* Detalhe;
};

// The database and its tables live for the whole suite, while the connection, the library and the
// form are new for each test. A test that changes the seeded rows or a database function must
// therefore put them back itself.
class EntryGrid2Test : public ::testing::Test {
protected:
    // The database comes first, then the Admin connection opened from it, because Sql needs that
    // connection for the tables.
    static void SetUpTestSuite() {
        fresh = std::make_unique<testdb::TFreshDatabase>("entrygrid2test");
        admin = fresh->OpenDatabase("Admin");
        Sql("create table korva_fin.cliente_teste (codigo numeric primary key, nome varchar2(40), valor numeric)");
        // Names and values rise together with the codes, so ascending order by any of the three
        // columns gives Ana, Bruno, Carla.
        Sql("insert into korva_fin.cliente_teste values (1, 'Ana', 10), (2, 'Bruno', 20), (3, 'Carla', 30)");
        Sql("create table korva_fin.cliente_longo (codigo numeric primary key, nome varchar2(40), valor numeric)");
        // 20000 rows are far more than the 500 that the first fetch brings in, which leaves rows
        // to fetch after the session is lost.
        Sql("insert into korva_fin.cliente_longo select g, 'Cliente ' || g, g from generate_series(1, 20000) g");
    }
    static void TearDownTestSuite() {
        // The connection goes before the database it was opened from.
        admin.reset();
        fresh.reset();
    }
    static void Sql(const std::string& sql) { admin->Execute(sql); }
    // Reads under the Admin name and not through the form's query, so it checks what reached the
    // table and not what is still cached in the list.
    static std::string SqlValue(const std::string& sql) {
        return korva::testdb::PrimeiroValor("Admin", sql);
    }
    // The order matters: leftover rows go first, then the library starts and receives the host
    // connection, then the scripted services replace real dialogs, and the form is created last,
    // when all it uses is in place.
    void SetUp() override {
        Sql("delete from korva_fin.cliente_teste where codigo >= 10");
        frame::InicializaBiblioteca();
        host = fresh->OpenDatabase("HostDatabase");
        frame::DBSync(host->Handle());
        SetMessageService(&messages);
        SetModalRunner(&runner);
        previewed = 0;
        // Counts the previews and keeps the pages, so a test can read a report's texts without a
        // preview window. The hook captures this fixture, so TearDown has to remove it.
        report::SetDefaultPreviewHook([this](report::TQuickRep&, const report::TPageModel& pages) {
            ++previewed;
            lastPreview = pages;
        });
        Application()->CreateForm(form);
    }
    // Runs against the order of SetUp: the form goes while the library and connection still exist,
    // the hooks that point into the fixture are cleared, and the host connection closes last.
    void TearDown() override {
        Free(form);
        report::SetDefaultPreviewHook(nullptr);
        SetMessageService(nullptr);
        SetModalRunner(nullptr);
        frame::LibExit();
        frame::FinalizaBiblioteca();
        host.reset();
    }
    static inline std::unique_ptr<testdb::TFreshDatabase> fresh;
    static inline std::unique_ptr<db::TDatabase> admin;
    // The flags deny: 1 takes a right away, 0 leaves it. Rights(1, 0, 1) allows changing only. The
    // old row is deleted first so that one row per user remains. Call it before showing the form,
    // which reads the rights at that moment.
    void Rights(int noInsert, int noUpdate, int noDelete) {
        Sql("delete from korva.usuario_permissao where usuario = 'TESTE'");
        Sql("insert into korva.usuario_permissao (usuario, programa, no_insert, no_update, no_delete) values "
            "('TESTE', 'CLIENTE', " + std::to_string(noInsert) + ", " + std::to_string(noUpdate) + ", " +
            std::to_string(noDelete) + ")");
        // The user and program are set on the host connection, the one handed to the library, and
        // not on Admin.
        host->Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO('TESTE'); KORVA.PKG_KORVA.SET_PROGRAMA('CLIENTE'); END;");
    }
    // Column 1 is NOME, since columns count from 0 in the order of the select. The names come in
    // grid order, so the result shows both filtering and sorting.
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (int r = 0; r < form->DBGrid1->RowCount(); ++r) out.push_back(form->DBGrid1->CellText(r, 1));
        return out;
    }
    std::unique_ptr<db::TDatabase> host;
    TScriptedMessageService messages;
    TScriptedModalRunner runner;
    TF_Cliente* form = nullptr;
    int previewed = 0;
    report::TPageModel lastPreview;
};

TEST_F(EntryGrid2Test, RightsSetTheButtonsAndMenus) {
    // The change button stays enabled in all three cases. Without the update right only its
    // caption turns to "&Visualiza", so the record can still be opened for reading.
    struct Case {
        int i, u, d;
        bool novo, exclui;
        const char* altera;
    } cases[] = {{0, 0, 0, true, true, "&Altera"}, {1, 0, 1, false, false, "&Altera"}, {1, 1, 1, false, false, "&Visualiza"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.i) + std::to_string(c.u) + std::to_string(c.d));
        Rights(c.i, c.u, c.d);
        // The same form is shown again for each case, so the rights are read anew on every show
        // and not just on the first.
        form->DoShow();
        EXPECT_EQ(form->B_Novo->Enabled(), c.novo);
        EXPECT_EQ(form->Novo1->Enabled(), c.novo);
        EXPECT_EQ(form->B_Exclui->Enabled(), c.exclui);
        EXPECT_EQ(form->Exclui1->Enabled(), c.exclui);
        EXPECT_TRUE(form->B_Altera->Enabled());
        EXPECT_EQ(form->B_Altera->Caption(), c.altera);
        EXPECT_TRUE(form->Q.Active());
        EXPECT_EQ(form->GetSQLPrincipal(), form->Q.SQL().Text());
    }
}

TEST_F(EntryGrid2Test, TitleClicksAlternateAndKeepOneOrderLine) {
    Rights(0, 0, 0);
    form->DoShow();
    const std::string inicial = form->Q.SQL().Text();
    const TColumn nome{"NOME", "", 64, true};
    form->DBGrid1->ClickTitle(1);
    // The first click wraps the original statement as a subquery and appends the marked order
    // line. Later clicks must replace that line and not wrap again.
    EXPECT_EQ(form->Q.SQL().Text(), "SELECT * FROM (" + inicial + ") X\n/* Clausula ORDER BY */\nORDER BY \"NOME\" ASC /* ORDER ASC */\n");
    EXPECT_EQ(form->ULTIMO_ORDER_BY_Filtro, "\"NOME\"");
    form->DBGrid1->ClickTitle(1);
    // The second click on the same column turns the order to descending, and the third turns it
    // back.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Carla", "Bruno", "Ana"}));
    form->DBGrid1->ClickTitle(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ana", "Bruno", "Carla"}));
    const std::string texto = form->Q.SQL().Text();
    // The first and the last occurrence share a position only when there is no second one.
    EXPECT_EQ(texto.find("SELECT * FROM ("), texto.rfind("SELECT * FROM ("));  // wrapped once
    EXPECT_EQ(texto.find("ORDER BY \""), texto.rfind("ORDER BY \""));        // one order line
    // The next filter dialog starts with that column as its sort list.
    Application()->CreateForm(F_FiltroGlobal);
    // The kept order is the quoted name "NOME", while the dialog's list shows it without quotes.
    F_FiltroGlobal->SetOrdemSelecionada(form->ULTIMO_ORDER_BY_Filtro);
    EXPECT_EQ(F_FiltroGlobal->ListFieldOrderSelect->Items(), std::vector<std::string>{"NOME"});
    FreeAndNil(F_FiltroGlobal);
}

TEST_F(EntryGrid2Test, AFailingOrderingRestoresTheCursor) {
    Rights(0, 0, 0);
    form->DoShow();
    // Created after the form is shown, so cursor changes made by the show are not in the record.
    testes::TCursoresObservados cursores;
    const std::string antes = form->Q.SQL().Text();
    // The handler is called directly, so the database error comes straight to this check.
    EXPECT_THROW(form->OnCliqueTitulo(*form->DBGrid1, TColumn{"NAO_EXISTE", "", 64, true}), db::EDatabaseError);
    EXPECT_EQ(Screen().Cursor(), crDefault);
    ASSERT_FALSE(cursores.Mudancas().empty());
    EXPECT_EQ(cursores.Mudancas().front(), crHourGlass);
    EXPECT_EQ(cursores.Mudancas().back(), crDefault);
    // The list is not left closed: its statement and rows are back.
    EXPECT_EQ(form->Q.SQL().Text(), antes);
    EXPECT_TRUE(form->Q.Active());
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ana", "Bruno", "Carla"}));
}

TEST_F(EntryGrid2Test, AFailingRightsQueryReachesTheCodeThatShowedTheList) {
    Rights(0, 0, 0);
    // PostgreSQL returns the function as a complete CREATE OR REPLACE statement, so running this
    // text later restores it.
    const std::string original = SqlValue("select pg_get_functiondef('korva.pkg_korva__get_no_insert'::regproc)");
    // CREATE OR REPLACE cannot change a function's return type, so the failing version has to
    // declare the same one.
    const std::string tipo = SqlValue("select pg_get_function_result('korva.pkg_korva__get_no_insert'::regproc)");
    Sql("create or replace function korva.pkg_korva__get_no_insert() returns " + tipo +
        " language plpgsql as $$ begin raise exception 'pacote de direitos fora do ar'; end $$");
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal);
        try {
            if (modal) form->ShowModal();
            else form->Show();
            ADD_FAILURE() << "the show did not fail";
        } catch (const db::EDatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find("pacote de direitos fora do ar"), std::string::npos) << e.what();
        }
        // Not left open over a closed table; the buttons as the form was made.
        EXPECT_FALSE(form->Visible());
        EXPECT_FALSE(form->Q.Active());
        EXPECT_TRUE(form->B_Novo->Enabled());
        EXPECT_EQ(form->B_Altera->Caption(), "&Altera");
    }
    EXPECT_TRUE(runner.Ran().empty());  // the modal display never ran
    // The function belongs to the database shared by the suite, so later tests need it back. The
    // show that follows also proves that the same form recovers after two failures.
    Sql(original);
    form->Show();
    EXPECT_TRUE(form->Q.Active());
    form->Hide();
}

// The literals hold the same comment that the sorting code writes before its order line. A click
// must find its own marker and not the one in the criterion. No name equals the literal, so all
// three rows stay and only their order changes.
TEST_F(EntryGrid2Test, TitleClicksAfterAFilterWhoseLiteralHoldsTheCommentText) {
    struct Case {
        const char* name;
        const char* criterio;
        const char* ordem;  // the filter's sort list
    } cases[] = {
        {"in the line", "\"NOME\" <> '/* Clausula ORDER BY */'", ""},
        {"a line of its own in the literal", "\"NOME\" <> '\n/* Clausula ORDER BY */\n'", ""},
        {"with the filter's own order", "\"NOME\" <> '/* Clausula ORDER BY */'", "VALOR"},
    };
    Rights(0, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The form keeps the last criterion and order, so they are cleared to stop one case from
        // leaking into the next.
        form->ULTIMO_CRITERIO_Filtro.clear();
        form->ULTIMO_ORDER_BY_Filtro.clear();
        form->DoShow();
        // The step is queued before the click, because the click runs the dialog modally and
        // returns only after the step has pressed OK.
        runner.Then([&](TForm& f) {
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            d.MemoWhere->SetText(c.criterio);
            d.SetOrdemSelecionada(c.ordem);
            d.B_OK->Click();
        });
        form->B_Filtro->Click();
        ASSERT_TRUE(form->Q.Active());
        for (const char* esperado : {"Ana,Bruno,Carla", "Carla,Bruno,Ana", "Ana,Bruno,Carla"}) {
            form->DBGrid1->ClickTitle(1);
            ASSERT_TRUE(form->Q.Active());
            EXPECT_EQ(CommaText(Names()), esperado);
        }
        const std::string texto = form->Q.SQL().Text();
        EXPECT_EQ(texto.find("ORDER BY \"NOME\""), texto.rfind("ORDER BY \"NOME\""));  // one order line
        // The filtered and sorted statement is put back to the main one, so the next case starts
        // from the plain list.
        form->Q.Close();
        form->Q.SQL().SetText(form->GetSQLPrincipal());
    }
}

TEST_F(EntryGrid2Test, FilterThroughTheDialogAndHidden) {
    Rights(0, 0, 0);
    form->DoShow();
    runner.Then([](TForm& f) {
        auto& d = static_cast<TF_FiltroGlobal&>(f);
        d.MemoWhere->SetText("\"VALOR\" >= 20");
        d.B_OK->Click();
    });
    form->B_Filtro->Click();
    // The values are 10, 20 and 30, so "VALOR" >= 20 drops Ana alone.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Bruno", "Carla"}));
    EXPECT_EQ(form->GetCriterioFiltro(), "\"VALOR\" >= 20");
    const std::string filtrado = form->Q.SQL().Text();

    runner.Then([](TForm& f) { static_cast<TF_FiltroGlobal&>(f).B_Cancela->Click(); });
    form->B_Filtro->Click();  // cancelled: nothing changes
    EXPECT_EQ(form->Q.SQL().Text(), filtrado);

    // Both conditions apply: the kept criterion leaves codes 2 and 3, and the extra one removes 3,
    // so Bruno remains. No dialog step is queued for this call.
    form->AplicaFiltro("CODIGO <> 3");  // the kept criterion with a new extra condition, not shown
    EXPECT_EQ(Names(), std::vector<std::string>{"Bruno"});
    EXPECT_EQ(form->ULTIMA_CONDICAO_EXTRA, "CODIGO <> 3");
    EXPECT_EQ(F_FiltroGlobal, nullptr);  // freed after use
}

TEST_F(EntryGrid2Test, NewChangeAndDeleteThroughTheRecordForm) {
    Rights(0, 0, 0);
    form->DoShow();
    // Runs while the record form is open. The name goes in through the shared query, then the save
    // button writes the record.
    runner.Then([this](TForm&) {
        form->Q.FieldByName("NOME").SetAsString("Daniel");
        form->Detalhe->B_Grava->Click();
    });
    form->B_Novo->Click();
    EXPECT_EQ(SqlValue("select nome from korva_fin.cliente_teste where codigo = 10"), "Daniel");

    // Change and delete act on the current row, so the list is first moved to the new record.
    ASSERT_TRUE(form->Q.Locate("CODIGO", {db::TValue(int64_t{10})}));
    runner.Then([this](TForm&) {
        form->Q.FieldByName("NOME").SetAsString("Daniela");
        form->Detalhe->B_Grava->Click();
    });
    form->B_Altera->Click();
    EXPECT_EQ(SqlValue("select nome from korva_fin.cliente_teste where codigo = 10"), "Daniela");

    // The answer to the confirmation is queued before the click that asks for it.
    messages.Answer(mrYes);
    form->B_Exclui->Click();
    EXPECT_EQ(SqlValue("select count(*) from korva_fin.cliente_teste where codigo = 10"), "0");
}

TEST_F(EntryGrid2Test, DeleteChecksTheRightWhereItDeletes) {
    Rights(0, 0, 1);
    form->DoShow();
    messages.Answer(mrYes);
    RunHandler(form, [&] { form->B_Exclui->Click(); });  // a programmatic click runs even when disabled
    EXPECT_EQ(SqlValue("select count(*) from korva_fin.cliente_teste"), "3");
    ASSERT_FALSE(messages.Shown().empty());
    // The first message is a warning and not the confirmation question, so the queued yes did not
    // lead to a deletion.
    EXPECT_EQ(messages.Shown()[0].Type, TMsgDlgType::mtWarning);
}

TEST_F(EntryGrid2Test, RowRefreshTouchesOnlyTheCurrentRow) {
    Rights(0, 0, 0);
    form->DoShow();
    // A pending change on the first row, then the third row changes in the database.
    form->Q.Edit();
    form->Q.FieldByName("NOME").SetAsString("Ana pendente");
    // With cached updates this post leaves the database untouched, so the first row is pending
    // while the third changes underneath it.
    form->Q.Post();
    Sql("update korva_fin.cliente_teste set nome = 'Carla nova' where codigo = 3");
    ASSERT_TRUE(form->Q.Locate("CODIGO", {db::TValue(int64_t{3})}));
    form->AtualizaValueFields("CODIGO");
    EXPECT_EQ(form->Q.FieldByName("NOME").AsString(), "Carla nova");
    // Values read again from the database do not count as an edit, so the refreshed row has
    // nothing to send.
    EXPECT_EQ(form->Q.UpdateStatus(), db::usUnmodified);
    EXPECT_TRUE(form->Q.UpdatesPending());  // the first row's change is still waiting
    // Applying sends the waiting change to the table, and committing then clears it from the
    // cache.
    form->Q.ApplyUpdates();
    form->Q.CommitUpdates();
    EXPECT_EQ(SqlValue("select nome from korva_fin.cliente_teste where codigo = 1"), "Ana pendente");
    // SetUp removes only codes from 10 upward, so the two seeded names are restored here for the
    // other tests.
    Sql("update korva_fin.cliente_teste set nome = 'Ana' where codigo = 1");
    Sql("update korva_fin.cliente_teste set nome = 'Carla' where codigo = 3");
}

TEST_F(EntryGrid2Test, PrintReachesTheListingOfTheGrid) {
    Rights(0, 0, 0);
    form->DoShow();
    form->Imprime1->Click();
    ASSERT_EQ(previewed, 1);
    std::vector<std::string> texts;
    for (const auto& item : lastPreview.Pages.at(0).Items) texts.push_back(item.Text);
    auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    // The title is "Listagem" followed by the form's caption. The other two texts are a cell and a
    // column heading.
    EXPECT_TRUE(has("Listagem Clientes"));
    EXPECT_TRUE(has("Bruno"));
    EXPECT_TRUE(has("NOME"));
}

TEST_F(EntryGrid2Test, AListThatLostItsSessionSaysSoAtEveryActionThatNeedsItsOtherRows) {
    Rights(0, 0, 0);
    // Asked on the host connection, so the number names the server process that serves the list.
    const std::string pid = korva::testdb::PrimeiroValor("HostDatabase", "select pg_backend_pid() from dual");
    // Replaced before the show, so the long table is what gets opened.
    form->Q.SQL().SetText("select codigo, nome, valor from korva_fin.cliente_longo order by codigo");
    form->DoShow();
    form->Show();
    QApplication::processEvents();
    ASSERT_EQ(form->Q.FetchedCount(), 500);
    // The second argument is a wait in milliseconds. The call returns once the process has ended
    // or the time is up, so the next fetch meets a closed connection.
    Sql("select pg_terminate_backend(" + pid + ", 5000)");
    // Each action of the user shows the error form once, naming the lost connection.
    const auto mostrado = [&](const char* acao, const std::function<void()>& faz) {
        SCOPED_TRACE(acao);
        const size_t antes = runner.Ran().size();
        faz();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        ASSERT_EQ(runner.Ran().size(), antes + 1);
        EXPECT_EQ(runner.Ran().back(), "TF_Erro");
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // text begins with the message and a line break.
        EXPECT_EQ(F_Erro->Memo1->Caption().rfind(std::string("A conexão com o banco de dados foi perdida") + "\n", 0), 0u) << F_Erro->Memo1->Caption();
    };
    mostrado("the listing", [&] { QTest::mouseClick(form->B_Print->Widget(), Qt::LeftButton); });
    EXPECT_EQ(previewed, 0) << "a listing of the rows read was shown as the list";
    auto* vista = static_cast<QTableView*>(form->DBGrid1->Widget());
    mostrado("the grid's end", [&] {
        // Going to the first row beforehand makes the second key a real move to the end, which
        // needs the rows not yet fetched.
        QTest::keyClick(vista, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(vista, Qt::Key_End, Qt::ControlModifier);
    });
    EXPECT_EQ(vista->model()->rowCount(), 500);
    // The total is assigned only after the whole loop, so an error inside it leaves -1. Summing
    // just the 500 rows read would give 125250.
    double total = -1;
    mostrado("a total over the grid's rows", [&] {
        RunHandler(form, [&] {
            double soma = 0;
            for (int r = 0; r < form->DBGrid1->RowCount(); ++r) soma += std::stod(form->DBGrid1->CellText(r, 2));
            total = soma;
        });
    });
    EXPECT_EQ(total, -1) << "a total of the rows read was taken for the list's";
    mostrado("the listing from the menu", [&] { RunHandler(form, [&] { form->Imprime1->Click(); }); });
    EXPECT_EQ(previewed, 0);
    EXPECT_EQ(form->Q.FetchedCount(), 500);
    // The failures were reported through the error form alone, with no message box beside it.
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(EntryGrid2Test, Screenshot) {
    Rights(0, 0, 0);
    form->DoShow();
    form->Window()->resize(600, 300);
    // Lays the controls out again for the new window size before the picture is taken.
    form->Realign();
    const QImage shot = form->Window()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    testfoto::Guarda(shot, "entrygrid2");
    // The white strip with its button captions, and the three rows in the grid below it.
    EXPECT_EQ(shot.pixelColor(597, 3), QColor(Qt::white));
    // The area is 469 pixels wide and 30 high. More than 2 percent of it must differ from white,
    // which an empty strip would not reach.
    EXPECT_GT(testfoto::FracaoDiferente(shot, QRect(0, 5, 7 * 67, 30), Qt::white), 0.02);
    // Looks at 60 rows of pixels from height 61 downward and wants more than 50 that are close to
    // black, so a grid without text fails.
    EXPECT_GT(testfoto::Conta(shot, QRect(0, 37 + 24, 600, 60), Qt::black, 100), 50);
}

}  // namespace
