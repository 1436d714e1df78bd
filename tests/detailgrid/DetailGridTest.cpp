// The record base form over a real query of the stand-in (the chart of accounts), driven through
// the modal runner and the message service, with the library attached to a host session.
#include "C_DetailGrid2.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "Biblioteca.h"
#include "DataModule_Library.h"
#include "Fotos.h"
#include "TestDb.h"
#include "U_Erro.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"
#include "lang/SiLang.h"
#include "ui/Application.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Menus.h"

using namespace korva;
using korva::ui::TComponent;

namespace {

// Runs a record screen through its new, change, delete and show operations and checks what reaches
// the database, the message boxes and the controls. A test that opens the dialog first queues
// steps on the runner, which play the user while it is open, and answers on the message service,
// then calls the operation. Errors that reach the application object collect in erros, and stored
// rows are read through a second session, so that only committed data counts. The library works on
// the host's session, so a transaction of one is a transaction of the other.
const char* const kPergunta = "Dados alterados. Deseja gravar o registro?";
const char* const kSemInclusao = "Usuário sem permissão para incluir registros nesta tela.";
const char* const kSemAlteracao = "Usuário sem permissão para alterar registros nesta tela.";
const char* const kSemExclusao = "Usuário sem permissão para excluir registros nesta tela.";

// A record screen of the chart of accounts, built on the base form as a screen of the system is.
class TF_ContaDetalhe : public TF_DetailGrid2 {
public:
    // Builds the screen in code over the caller's query, with one data source feeding the edits
    // and the grid. The query is not owned here and must outlive the form. The memo gets no data
    // source, so the lock test also covers an edit that is not bound to data.
    TF_ContaDetalhe(TComponent* owner, db::TQuery* conta) : TF_DetailGrid2(owner, "F_ContaDetalhe") {
        SetCaption("Conta Contábil");
        SetClientSize(460, 300);
        DS_Conta = new ui::TDataSource(this, "DS_Conta");
        DS_Conta->SetDataSet(conta);
        auto rotulo = [this](const char* nome, const char* texto, int top) {
            auto* l = new ui::TLabel(this, nome);
            l->SetParent(this);
            l->SetCaption(texto);
            l->SetBounds(10, top + 3, 90, 20);
        };
        auto edit = [this](const char* nome, const char* campo, int top, int width) {
            auto* e = new ui::TDBEdit(this, nome);
            e->SetParent(this);
            e->SetBounds(105, top, width, 22);
            e->SetDataSource(DS_Conta);
            e->SetDataField(campo);
            return e;
        };
        rotulo("Label1", "Conta", 50);
        edtChave = edit("edtChave", "CODIGO_CONTA_CONTABIL", 50, 80);
        rotulo("Label2", "Classificação", 76);
        edtClassificacao = edit("edtClassificacao", "CLASSIFICACAO", 76, 120);
        rotulo("Label3", "Descrição", 102);
        edtDescricao = edit("edtDescricao", "DESCRICAO", 102, 340);
        mmoObs = new ui::TMemo(this, "mmoObs");
        mmoObs->SetParent(this);
        mmoObs->SetBounds(105, 128, 340, 40);
        DBGrid1 = new ui::TDBGrid(this, "DBGrid1");
        DBGrid1->SetParent(this);
        DBGrid1->SetBounds(10, 176, 440, 115);
        DBGrid1->SetDataSource(DS_Conta);
        DBGrid1->SetTabStop(true);
        // The screen's own buttons: one it keeps disabled, one it leaves enabled.
        B_Extra = new ui::TSpeedButton(this, "B_Extra");
        B_Extra->SetParent(ToolBar1);
        // Slots on the toolbar are 67 wide and the base form's three buttons take the first three,
        // so this one starts at 201 and B_Outro at 268.
        B_Extra->SetBounds(3 * 67, 2, 67, 26);
        B_Extra->SetCaption("E&xtra");
        // Disabled before any lock, so that a test can tell giving back the earlier state from
        // simply enabling everything.
        B_Extra->SetEnabled(false);
        B_Outro = new ui::TSpeedButton(this, "B_Outro");
        B_Outro->SetParent(ToolBar1);
        B_Outro->SetBounds(4 * 67, 2, 67, 26);
        B_Outro->SetCaption("&Outro");
        // Counts how often the edit's exit handler runs; a save with the focus in this edit must
        // run it once, not twice.
        edtClassificacao->OnExit = [this](TComponent*) { ++saidas; };
        // The control that gets the focus when the dialog is shown. It is deliberately not
        // edtChave, the first edit created, so the focus checks can tell the two apart.
        FirstTabField = edtClassificacao;
    }
    // The runner records this name for each dialog it runs; tests compare it with runner.Ran().
    std::string ClassName() const override { return "TF_ContaDetalhe"; }

    ui::TDataSource* DS_Conta = nullptr;
    ui::TDBEdit* edtChave = nullptr;
    ui::TDBEdit* edtClassificacao = nullptr;
    ui::TDBEdit* edtDescricao = nullptr;
    ui::TMemo* mmoObs = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    ui::TSpeedButton* B_Extra = nullptr;
    ui::TSpeedButton* B_Outro = nullptr;
    int saidas = 0;
};

// A user's click: nothing happens on a disabled button.
void Clica(ui::TControl* botao) { static_cast<QAbstractButton*>(botao->Widget())->click(); }

// The Enter key pressed in a control, as the window system delivers it (each key its own time).
void Enter(ui::TControl* controle) {
    // Static, so the stamps go on rising from one call to the next: the first press carries 1001,
    // the second 1002.
    static unsigned long instante = 1000;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    press.setTimestamp(++instante);
    // sendEvent delivers at once and takes no ownership, so the event can live on the stack and
    // the caller can check the effect on the next line.
    QApplication::sendEvent(controle->Widget(), &press);
}

// The values Preenche writes into the current record. The parent account is not among them and
// stays null in a new row.
struct Linha {
    int Chave;
    int Empresa;
    std::string Classificacao;
    std::string Descricao;
};

class DetailGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts from the stand-in's seed rows.
        fresh = std::make_unique<testdb::TFreshDatabase>("detailgridtest");
        frame::InicializaBiblioteca();
        host = fresh->OpenDatabase("HostDatabase");
        // A session of its own, apart from the one the library shares with the host. It cannot see
        // what that one has not committed, and it survives when that one is terminated.
        conferencia = fresh->OpenDatabase("Conferencia");
        ui::SetMessageService(&messages);
        ui::SetModalRunner(&runner);
        // Needs the host already open, since its handle is what the library attaches to. Library()
        // is used only after this, which is why the user is set further down.
        frame::DBSync(host->Handle());
        // Errors that reach the application object are recorded here, not shown.
        ui::Application()->OnException = [this](TComponent*, const std::exception& e) { erros.push_back(e.what()); };
        Usuario("KORVA");

        upd = std::make_unique<db::TUpdateSQL>();
        upd->InsertSQL().Add(
            "insert into korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, classificacao, descricao, "
            "codigo_conta_contabil_pai) values (:CODIGO_CONTA_CONTABIL, :CODIGO_EMPRESA, :CLASSIFICACAO, :DESCRICAO, :CODIGO_CONTA_CONTABIL_PAI)");
        // The row is found by the key it had before the edit, and the key is not in the set list:
        // changing the key field of an existing row would not be stored. The parent account is not
        // written either.
        upd->ModifySQL().Add(
            "update korva_fis.conta_contabil set codigo_empresa = :CODIGO_EMPRESA, classificacao = :CLASSIFICACAO, "
            "descricao = :DESCRICAO where codigo_conta_contabil = :OLD_CODIGO_CONTA_CONTABIL");
        upd->DeleteSQL().Add("delete korva_fis.conta_contabil where codigo_conta_contabil = :OLD_CODIGO_CONTA_CONTABIL");
        q = std::make_unique<db::TQuery>("Q_Conta");
        q->SetDatabaseName("Data_Base");
        q->SQL().Add("select codigo_conta_contabil, codigo_empresa, classificacao, descricao, codigo_conta_contabil_pai");
        q->SQL().Add("  from korva_fis.conta_contabil order by codigo_conta_contabil");
        // Edits stay in the query's cache until the form applies them. The tests rely on it: a
        // failed save can leave the row as typed, and UpdatesPending tells whether anything is
        // still waiting.
        q->SetCachedUpdates(true);
        q->SetUpdateObject(upd.get());
        // The screen's default for a new account.
        q->AfterInsert = [](db::TDataSet& d) { d.FieldByName("CODIGO_EMPRESA").SetAsInteger(1); };
        q->Open();
        ui::Application()->CreateForm(form, q.get());
    }

    // Undone from the user side inwards: the form goes before the query its data source points to,
    // the query before the update object it refers to. The service and the runner are members of
    // the fixture, so the application must let go of them before they die. The library is finished
    // before the host's session closes, and the database goes last, when no session of the fixture
    // uses it.
    void TearDown() override {
        ui::Free(form);
        q.reset();
        ui::SetMessageService(nullptr);
        ui::SetModalRunner(nullptr);
        if (DataModule_Library) frame::LibExit();
        frame::FinalizaBiblioteca();
        conferencia.reset();
        host.reset();
        fresh.reset();
    }

    // The session's user for the rights; the screen is always the chart of accounts.
    void Usuario(const std::string& usuario) {
        db::TParams p;
        p.CreateParam(db::ftString, "u").SetAsString(usuario);
        p.CreateParam(db::ftString, "p").SetAsString("CONTA_CONTABIL");
        Library().Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO(:u); KORVA.PKG_KORVA.SET_PROGRAMA(:p); END;", &p);
    }

    db::TDatabase& Library() { return *DataModule_Library->Database1; }

    // What another session sees: only committed rows.
    std::string Conferido(const std::string& sql) {
        db::TQuery c;
        c.SetDatabaseName("Conferencia");
        c.SQL().Add(sql);
        c.Open();
        return c.IsEmpty() ? std::string("<nenhuma>") : c.Fields(0).AsString();
    }
    std::string Descricao(int chave) {
        return Conferido("select descricao from korva_fis.conta_contabil where codigo_conta_contabil = " + std::to_string(chave));
    }

    // Writes straight into the fields, past the edits, so no exit handler runs here. The query
    // must already be in insert or edit state, as it is inside a step of NovoRegistro or
    // AlteraRegistro.
    void Preenche(const Linha& l) {
        q->FieldByName("CODIGO_CONTA_CONTABIL").SetAsInteger(l.Chave);
        q->FieldByName("CODIGO_EMPRESA").SetAsInteger(l.Empresa);
        q->FieldByName("CLASSIFICACAO").SetAsString(l.Classificacao);
        q->FieldByName("DESCRICAO").SetAsString(l.Descricao);
    }
    // A failed assertion leaves only this helper: the test is marked as failed but goes on, on
    // whatever row the query stands.
    void VaiPara(int chave) { ASSERT_TRUE(q->Locate("CODIGO_CONTA_CONTABIL", {db::TValue(int64_t{chave})})); }

    std::vector<std::string> Caixas() const {
        std::vector<std::string> t;
        for (const auto& m : messages.Shown()) t.push_back(m.Text);
        return t;
    }
    // A hidden window or a modal result already set both count as closed, so a step can ask right
    // after a click, while the modal run has not returned yet.
    static bool Aberto(ui::TForm& f) { return f.Visible() && f.ModalResult() == ui::mrNone; }

    std::unique_ptr<testdb::TFreshDatabase> fresh;
    std::unique_ptr<db::TDatabase> host, conferencia;
    std::unique_ptr<db::TUpdateSQL> upd;
    std::unique_ptr<db::TQuery> q;
    TF_ContaDetalhe* form = nullptr;
    ui::TScriptedMessageService messages;
    ui::TScriptedModalRunner runner;
    std::vector<std::string> erros;
};

TEST_F(DetailGridTest, ANewRowIsSavedInOneTransactionAndTheCacheForgetsIt) {
    std::vector<int> commits;
    bool emTransacao = false;
    // Notes the transaction state inside the handler, because after the operation returns it is
    // too late: by then the transaction has ended. Together the two checks show that the handler
    // runs before the commit.
    form->OnCommit = [&](std::uint8_t k) {
        commits.push_back(k);
        emTransacao = Library().InTransaction();
    };
    runner.Then([&](ui::TForm& f) {
        EXPECT_EQ(q->State(), db::dsInsert);
        EXPECT_EQ(f.ActiveControl(), form->edtClassificacao);  // the first field has the focus
        q->FieldByName("CODIGO_CONTA_CONTABIL").SetAsInteger(100);
        q->FieldByName("DESCRICAO").SetAsString("Aplicações");
        // Typed, still in the edit when Save is clicked: the save writes it and runs the exit
        // handler once.
        QTest::keyClicks(form->edtClassificacao->Widget(), "1.1.03");
        EXPECT_TRUE(q->FieldByName("CLASSIFICACAO").IsNull());
        Clica(form->B_Grava);
    });
    form->NovoRegistro(*q);

    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty vector.
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(runner.Ran(), std::vector<std::string>{"TF_ContaDetalhe"});
    // One call, with code 0 for a save; the delete test expects 1.
    EXPECT_EQ(commits, std::vector<int>{0});
    EXPECT_TRUE(emTransacao);
    EXPECT_FALSE(Library().InTransaction());
    EXPECT_EQ(Conferido("select classificacao || ' ' || descricao from korva_fis.conta_contabil where codigo_conta_contabil = 100"),
              "1.1.03 Aplicações");
    EXPECT_EQ(q->State(), db::dsBrowse);
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(q->FieldByName("CODIGO_CONTA_CONTABIL").AsInteger(), 100);
    EXPECT_EQ(form->saidas, 1);
    EXPECT_TRUE(static_cast<bool>(form->edtClassificacao->OnExit));  // given back
    EXPECT_TRUE(messages.Shown().empty());  // nothing left to ask about on closing
}

// The foreign key on the company refuses 99, so the error comes from the server during the apply,
// after the row has gone into the cache. That is why the state is dsEdit and no longer dsInsert,
// while UpdateStatus still says usInserted: the next save must insert the row, not update it.
TEST_F(DetailGridTest, AFailingApplyRollsBackShowsTheErrorAndKeepsTheRowAsTyped) {
    runner.Then([&](ui::TForm& f) {
        Preenche({101, 99, "9", "Empresa inexistente"});  // the company does not exist
        Clica(form->B_Grava);
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_NE(erros[0].find("foreign key"), std::string::npos) << erros[0];
        EXPECT_FALSE(Library().InTransaction());
        EXPECT_EQ(Descricao(101), "<nenhuma>");
        EXPECT_EQ(q->State(), db::dsEdit);
        EXPECT_EQ(q->UpdateStatus(), db::usInserted);
        EXPECT_EQ(q->FieldByName("CODIGO_EMPRESA").AsInteger(), 99);
        EXPECT_EQ(q->FieldByName("DESCRICAO").AsString(), "Empresa inexistente");
        EXPECT_TRUE(Aberto(f));
        // Corrected, the same row is saved.
        q->FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
        Clica(form->B_Grava);
    });
    form->NovoRegistro(*q);
    EXPECT_EQ(erros.size(), 1u);
    EXPECT_EQ(Conferido("select codigo_empresa from korva_fis.conta_contabil where codigo_conta_contabil = 101"), "2");
    EXPECT_FALSE(q->UpdatesPending());
}

// The session is the host's: inside a transaction it has open, a save is a savepoint of that
// transaction. A failed save takes back only its own work; the host commits or rolls back.
TEST_F(DetailGridTest, InsideTheHostsOpenTransactionASaveIsASavepointOfIt) {
    struct Caso {
        const char* Nome;
        int Empresa;
        const char* LinhaDoPlugin;  // after the host's commit
    };
    // Both cases run the same steps; only the company differs. With 1 the plug-in's row is
    // committed along with the host's, with 99 it vanishes while the host's row 200 stays.
    for (const Caso& c : {Caso{"save succeeds", 1, "Do plug-in"}, Caso{"save fails", 99, "<nenhuma>"}}) {
        SCOPED_TRACE(c.Nome);
        erros.clear();
        messages.Clear();
        host->StartTransaction();
        host->Execute("insert into korva_fis.conta_contabil values (200, 1, '8', 'Do host', null)");
        runner.Then([&](ui::TForm&) {
            Preenche({201, c.Empresa, "8.1", "Do plug-in"});
            Clica(form->B_Grava);
            // After a failed save the dialog is still open with the row pending, so this step has
            // to drop the row and close. After a good save the dialog has closed by itself and no
            // answer may be left in the queue.
            if (!erros.empty()) {
                messages.Answer(ui::mrNo);  // give the row up
                Clica(form->B_Sair);
            }
        });
        form->NovoRegistro(*q);
        EXPECT_EQ(erros.size(), c.Empresa == 1 ? 0u : 1u);
        EXPECT_FALSE(q->UpdatesPending());
        // Nothing is committed until the host says so, and the host's transaction still works.
        ASSERT_TRUE(host->InTransaction());
        EXPECT_EQ(Descricao(200), "<nenhuma>");
        EXPECT_EQ(Descricao(201), "<nenhuma>");
        host->Commit();
        EXPECT_EQ(Descricao(200), "Do host");
        EXPECT_EQ(Descricao(201), c.LinhaDoPlugin);
        // Clears the way for the next case, which inserts 200 and 201 again. Reopening the query
        // drops row 201 from its result as well.
        host->Execute("delete korva_fis.conta_contabil where codigo_conta_contabil >= 200");
        q->Close();
        q->Open();
    }
}

// The server goes away in the middle of the save: the error form says so in Portuguese, nothing
// is stored and the row stays as typed.
TEST_F(DetailGridTest, ALostConnectionMidSaveIsNamedAndKeepsTheRowAsTyped) {
    // The trigger ends the backend that runs the insert, which is the session shared by host and
    // library. It is created through the checking session, which stays alive and can still look
    // for row 300 at the end.
    conferencia->Execute(
        "create function korva_fis.cai_conexao() returns trigger language plpgsql as $$\n"
        "begin perform pg_terminate_backend(pg_backend_pid()); return new; end $$");
    conferencia->Execute("create trigger cai_conexao before insert on korva_fis.conta_contabil "
                         "for each row execute function korva_fis.cai_conexao()");
    // Replaces the recorder of the fixture, so errors open the real error form here and erros
    // stays empty.
    ui::Application()->OnException = [](TComponent* sender, const std::exception& e) { F_Erro->Translate(sender, e); };
    // Filled inside the steps and compared afterwards: the answer "no" gives the row up, so its
    // state and text must be copied before that.
    std::string mostrada, tecnica;
    db::TDataSetState estado = db::dsInactive;
    std::string descricao;
    runner.Then([&](ui::TForm&) {
        Preenche({300, 1, "9.9", "Digitada antes da queda"});
        Clica(form->B_Grava);
        estado = q->State();
        descricao = q->FieldByName("DESCRICAO").AsString();
        messages.Answer(ui::mrNo);
        Clica(form->B_Sair);
    });
    // Queued before the operation starts because the error form opens while the first step is
    // still inside its click on Save. The runner hands out steps in order, so the second one goes
    // to TF_Erro.
    runner.Then([&](ui::TForm& f) {
        auto& erro = static_cast<TF_Erro&>(f);
        mostrada = erro.Memo1->Caption();
        tecnica = erro.sMensagemTecnica;
        erro.SpeedButton1->Click();
    });
    form->NovoRegistro(*q);
    EXPECT_EQ(runner.Ran(), (std::vector<std::string>{"TF_ContaDetalhe", "TF_Erro"}));
    EXPECT_EQ(mostrada, std::string("A conexão com o banco de dados foi perdida") + "\n" + tecnica);  // named, the server's text below
    EXPECT_NE(tecnica.find("terminat"), std::string::npos) << tecnica;  // the server's own words, kept
    EXPECT_EQ(estado, db::dsEdit);
    EXPECT_EQ(descricao, "Digitada antes da queda");
    EXPECT_EQ(Descricao(300), "<nenhuma>");
}

// Two rounds on account 3. The first stores a new description; the second clears it, is refused,
// and the user gives up. The query must then show "Caixa geral", the text of the first round, and
// not the empty field or the original "Caixa".
TEST_F(DetailGridTest, ChangingARowSavesItAndAFailedChangeCanBeGivenUp) {
    VaiPara(3);
    runner.Then([&](ui::TForm&) {
        EXPECT_EQ(q->State(), db::dsEdit);
        q->FieldByName("DESCRICAO").SetAsString("Caixa geral");
        Clica(form->B_Grava);
    });
    form->AlteraRegistro(*q);
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(Descricao(3), "Caixa geral");
    EXPECT_FALSE(q->UpdatesPending());

    runner.Then([&](ui::TForm& f) {
        q->FieldByName("DESCRICAO").Clear();  // required
        Clica(form->B_Grava);
        EXPECT_EQ(erros.size(), 1u);
        EXPECT_EQ(q->State(), db::dsEdit);
        EXPECT_TRUE(q->FieldByName("DESCRICAO").IsNull());
        EXPECT_TRUE(Aberto(f));
        messages.Answer(ui::mrNo);
        Clica(form->B_Sair);
    });
    form->AlteraRegistro(*q);
    EXPECT_EQ(Caixas(), std::vector<std::string>{kPergunta});
    EXPECT_EQ(Descricao(3), "Caixa geral");
    EXPECT_EQ(q->State(), db::dsBrowse);
    EXPECT_EQ(q->FieldByName("DESCRICAO").AsString(), "Caixa geral");
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_FALSE(Library().InTransaction());
}

TEST_F(DetailGridTest, DeletingAsksFirstAndRunsInOneTransaction) {
    int antesDeExcluir = 0;
    // Stays 0 after the answer "no", which shows that the question comes before the query's own
    // delete starts.
    q->BeforeDelete = [&](db::TDataSet&) { ++antesDeExcluir; };
    std::vector<int> commits;
    form->OnCommit = [&](std::uint8_t k) { commits.push_back(k); };

    VaiPara(5);
    messages.Answer(ui::mrNo);
    form->ExcluiRegistro(*q);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].Text, "Deseja excluir registro?");
    EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtConfirmation);
    EXPECT_EQ(messages.Shown()[0].Buttons, ui::mbYes | ui::mbNo);
    EXPECT_EQ(antesDeExcluir, 0);
    EXPECT_TRUE(commits.empty());
    EXPECT_EQ(Descricao(5), "Passivo");

    Usuario("SEM_ALTERACAO");  // its delete right is null: allowed
    messages.Answer(ui::mrYes);
    form->ExcluiRegistro(*q);
    EXPECT_EQ(Descricao(5), "<nenhuma>");
    EXPECT_EQ(commits, std::vector<int>{1});
    // The row has left the query's result without a reopen.
    EXPECT_FALSE(q->Locate("CODIGO_CONTA_CONTABIL", {db::TValue(int64_t{5})}));
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_FALSE(Library().InTransaction());
    EXPECT_TRUE(runner.Ran().empty());  // deleting never shows the dialog

    // An account with children cannot go: rolled back, the row comes back in the query.
    VaiPara(2);
    messages.Answer(ui::mrYes);
    // RunHandler passes an exception to the application object, as for a handler called by the
    // user's click. Called directly, ExcluiRegistro would throw into the test and erros would stay
    // empty.
    ui::RunHandler(form, [&] { form->ExcluiRegistro(*q); });
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_NE(erros[0].find("foreign key"), std::string::npos) << erros[0];
    EXPECT_FALSE(Library().InTransaction());
    EXPECT_EQ(Descricao(2), "Ativo circulante");
    // The delete had already taken the row out of the query; when the server refuses, it must be
    // put back and no pending delete may remain, or the next apply would try it again.
    EXPECT_TRUE(q->Locate("CODIGO_CONTA_CONTABIL", {db::TValue(int64_t{2})}));
    EXPECT_FALSE(q->UpdatesPending());
}

// Unlike the lock for a missing right, this state ends with the dialog: the checks after
// ConsultaRegistro expect the buttons and menu items enabled again without another operation in
// between.
TEST_F(DetailGridTest, ShowingOnlyDisablesSaveAndNewWhileTheDialogIsOpen) {
    VaiPara(4);
    runner.Then([&](ui::TForm&) {
        for (ui::TControl* b : {static_cast<ui::TControl*>(form->B_Grava), static_cast<ui::TControl*>(form->B_Novo)})
            EXPECT_FALSE(b->Enabled()) << b->Name();
        EXPECT_FALSE(form->Grava1->Enabled());
        EXPECT_FALSE(form->Novo1->Enabled());
        EXPECT_TRUE(form->B_Sair->Enabled());
        EXPECT_EQ(q->State(), db::dsBrowse);
        Clica(form->B_Grava);  // a user's click does nothing
        Clica(form->B_Sair);
    });
    form->ConsultaRegistro(*q);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_TRUE(erros.empty());
    EXPECT_TRUE(form->B_Grava->Enabled());
    EXPECT_TRUE(form->B_Novo->Enabled());
    EXPECT_TRUE(form->Grava1->Enabled());
    EXPECT_TRUE(form->Novo1->Enabled());
}

// Each right is checked where the data is written: a refusal shows its warning, writes nothing and
// leaves the record as it was.
TEST_F(DetailGridTest, EachDeniedRightRefusesItsWriteAndChangesNothing) {
    // Insert denied: the save of a new row is refused; the row stays in the dialog as typed.
    Usuario("SEM_INCLUSAO");
    // The missing right does not keep the dialog from opening; it is the save that is refused. The
    // state is still dsInsert, not dsEdit as after a server error, because the refusal comes
    // before the row is posted.
    runner.Then([&](ui::TForm& f) {
        Preenche({300, 1, "3", "Sem inclusão"});
        Clica(form->B_Grava);
        EXPECT_EQ(Caixas(), std::vector<std::string>{kSemInclusao});
        EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtWarning);
        EXPECT_EQ(messages.Shown()[0].Buttons, ui::mbOK);
        EXPECT_EQ(q->State(), db::dsInsert);
        EXPECT_EQ(q->FieldByName("DESCRICAO").AsString(), "Sem inclusão");
        EXPECT_FALSE(Library().InTransaction());
        EXPECT_TRUE(Aberto(f));
        messages.Answer(ui::mrNo);
        Clica(form->B_Sair);
    });
    form->NovoRegistro(*q);
    EXPECT_EQ(Descricao(300), "<nenhuma>");
    EXPECT_TRUE(erros.empty());  // the refusal ends silently after its warning
    // The form keeps the rights it read as flags; only the insert is denied to this user.
    EXPECT_TRUE(form->NO_Insert);
    EXPECT_FALSE(form->NO_Update);

    // Update denied: even a save by code (the button is locked) is refused.
    messages.Clear();
    Usuario("SEM_ALTERACAO");
    VaiPara(3);
    runner.Then([&](ui::TForm& f) {
        q->FieldByName("DESCRICAO").SetAsString("Sem alteração");
        // Click() runs the handler even though the button is disabled, which Clica would not do.
        // So this reaches the check inside the save itself, the last barrier when the lock of the
        // controls is passed by.
        ui::RunHandler(&f, [&] { form->B_Grava->Click(); });
        EXPECT_EQ(Caixas(), std::vector<std::string>{kSemAlteracao});
        EXPECT_EQ(q->State(), db::dsEdit);
        EXPECT_FALSE(Library().InTransaction());
        EXPECT_TRUE(Aberto(f));
        Clica(form->B_Sair);  // closing a locked row asks nothing
    });
    form->AlteraRegistro(*q);
    // Still a single box: the changed description was dropped without a question, as the checks
    // below confirm with the stored "Caixa".
    EXPECT_EQ(Caixas(), std::vector<std::string>{kSemAlteracao});
    EXPECT_EQ(Descricao(3), "Caixa");
    EXPECT_EQ(q->State(), db::dsBrowse);
    EXPECT_EQ(q->FieldByName("DESCRICAO").AsString(), "Caixa");

    // Delete denied: no question, nothing deleted.
    messages.Clear();
    Usuario("SEM_EXCLUSAO");
    VaiPara(5);
    ui::RunHandler(form, [&] { form->ExcluiRegistro(*q); });
    // The warning is the only box shown, so the question was never asked; no answer is queued for
    // it either.
    EXPECT_EQ(Caixas(), std::vector<std::string>{kSemExclusao});
    EXPECT_EQ(Descricao(5), "Passivo");
    EXPECT_TRUE(q->Locate("CODIGO_CONTA_CONTABIL", {db::TValue(int64_t{5})}));
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_TRUE(erros.empty());
}

TEST_F(DetailGridTest, AFailingRightsQueryEndsTheOperationBeforeTheDialog) {
    // Without this function the rights cannot be read. All three operations must fail, even the
    // new record and the delete, which do not depend on the update right. The calls go without
    // RunHandler, so the exception arrives here.
    host->Execute("drop function korva.pkg_korva__get_no_update()");
    VaiPara(3);
    EXPECT_THROW(form->NovoRegistro(*q), db::EDatabaseError);
    EXPECT_THROW(form->AlteraRegistro(*q), db::EDatabaseError);
    EXPECT_THROW(form->ExcluiRegistro(*q), db::EDatabaseError);
    EXPECT_TRUE(runner.Ran().empty());
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(q->State(), db::dsBrowse);
    EXPECT_EQ(Descricao(3), "Caixa");
}

// The lock of a user who may not change records, twice in a row, and the next new record.
TEST_F(DetailGridTest, LockedTwiceThenANewRecordGetsEveryStateBack) {
    // The checks of a locked dialog, used for both rounds so that the second lock is held to the
    // same rules as the first. Only the exit button and its menu item stay enabled.
    auto bloqueado = [&](ui::TForm& f) {
        for (ui::TSpeedButton* b : {form->B_Novo, form->B_Grava, form->B_Extra, form->B_Outro})
            EXPECT_FALSE(b->Enabled()) << b->Name();
        EXPECT_TRUE(form->B_Sair->Enabled());
        for (ui::TMenuItem* m : {form->Novo1, form->Grava1, form->Adiciona1, form->Modifica1, form->Exclui1})
            EXPECT_FALSE(m->Enabled()) << m->Name();
        EXPECT_TRUE(form->Sair1->Enabled());
        EXPECT_TRUE(form->DBGrid1->ReadOnly);
        for (ui::TDBEdit* e : {form->edtChave, form->edtClassificacao, form->edtDescricao})
            EXPECT_TRUE(e->ReadOnly()) << e->Name();
        EXPECT_TRUE(form->mmoObs->ReadOnly());  // not data-aware, an edit all the same
        // Leaving a locked edit runs nothing: its exit handler is kept aside.
        EXPECT_FALSE(static_cast<bool>(form->edtClassificacao->OnExit));
        Clica(form->B_Grava);  // locked for the user
        EXPECT_TRUE(messages.Shown().empty());
        Clica(form->B_Sair);
        (void)f;
    };
    Usuario("SEM_ALTERACAO");
    VaiPara(4);
    runner.Then(bloqueado);
    form->AlteraRegistro(*q);
    // Showing the row in between enables Save and New again; the next lock takes them again.
    runner.Then([&](ui::TForm&) { Clica(form->B_Sair); });
    form->ConsultaRegistro(*q);
    EXPECT_TRUE(form->B_Grava->Enabled());
    runner.Then(bloqueado);
    form->AlteraRegistro(*q);
    EXPECT_TRUE(messages.Shown().empty());  // closing a locked row asked nothing
    // The dialog is closed, yet the handler is still away: the saved states are kept until the
    // next operation that needs an unlocked form, here NovoRegistro.
    EXPECT_FALSE(static_cast<bool>(form->OnShow));  // taken away by the lock

    Usuario("KORVA");
    // Moves the focus off the first field beforehand. Only then does finding it on
    // edtClassificacao in the step prove that the show handler is back and has run.
    form->FocusControl(form->edtChave);
    runner.Then([&](ui::TForm& f) {
        for (ui::TSpeedButton* b : {form->B_Novo, form->B_Grava, form->B_Outro, form->B_Sair})
            EXPECT_TRUE(b->Enabled()) << b->Name();
        EXPECT_FALSE(form->B_Extra->Enabled());  // the screen's own state from before the lock
        for (ui::TMenuItem* m : {form->Novo1, form->Grava1, form->Sair1, form->Adiciona1, form->Exclui1})
            EXPECT_TRUE(m->Enabled()) << m->Name();
        EXPECT_FALSE(form->DBGrid1->ReadOnly);
        for (ui::TDBEdit* e : {form->edtChave, form->edtClassificacao, form->edtDescricao})
            EXPECT_FALSE(e->ReadOnly()) << e->Name();
        EXPECT_FALSE(form->mmoObs->ReadOnly());
        EXPECT_TRUE(static_cast<bool>(form->edtClassificacao->OnExit));
        EXPECT_EQ(f.ActiveControl(), form->edtClassificacao);  // the show handler is back
        // Zero once everything has been given back; a leftover entry could bring an old state back
        // at a later restore.
        EXPECT_EQ(form->SavedObjectsCount, 0);
        Preenche({102, 1, "2.1", "Fornecedores"});
        Clica(form->B_Grava);
    });
    form->NovoRegistro(*q);
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(Descricao(102), "Fornecedores");
    EXPECT_TRUE(static_cast<bool>(form->OnShow));
}

TEST_F(DetailGridTest, TheSavedStateTableGrowsPastFiveHundredTwelveControls) {
    std::vector<ui::TSpeedButton*> botoes;
    for (int i = 0; i < 600; ++i) {
        auto* b = new ui::TSpeedButton(form, "B_Mais" + std::to_string(i));
        b->SetParent(form->ToolBar1);
        // Hidden buttons must be locked and given back too.
        b->SetVisible(false);
        botoes.push_back(b);
    }
    Usuario("SEM_ALTERACAO");
    VaiPara(4);
    runner.Then([&](ui::TForm& f) {
        for (ui::TSpeedButton* b : botoes) ASSERT_FALSE(b->Enabled()) << b->Name();
        // More than 600, because the form's own controls are saved along with the added buttons;
        // the table's size must match the count exactly.
        EXPECT_GT(form->SavedObjectsCount, 600);
        EXPECT_EQ(form->SavedObjects.size(), static_cast<size_t>(form->SavedObjectsCount));
        f.Close();
    });
    form->AlteraRegistro(*q);
    Usuario("KORVA");
    runner.Then([&](ui::TForm& f) {
        for (ui::TSpeedButton* b : botoes) ASSERT_TRUE(b->Enabled()) << b->Name();
        // This row is new and holds the default company, so closing asks and needs an answer. The
        // locked dialog above closes without one.
        messages.Answer(ui::mrNo);
        f.Close();
    });
    form->NovoRegistro(*q);
    EXPECT_TRUE(erros.empty());
}

// Closing the dialog on a new row that was not saved.
TEST_F(DetailGridTest, ClosingWithUnsavedChangesAsksAndDoesWhatTheAnswerSays) {
    struct Caso {
        const char* Nome;
        const char* Usuario;
        bool Preenchida;  // else only the screen's default company is set
        int Empresa;
        ui::TModalResult Resposta;
        bool Gravada;
        size_t Erros;
    };
    // Each case runs on the same form and query, so each must leave the query in browse state with
    // nothing pending, whatever the answer was.
    const Caso casos[] = {
        {"yes saves and closes", "KORVA", true, 1, ui::mrYes, true, 0},
        {"no drops the row", "KORVA", true, 1, ui::mrNo, false, 0},
        {"cancel keeps the dialog open", "KORVA", true, 1, ui::mrCancel, false, 0},
        {"only the default set still asks", "KORVA", false, 1, ui::mrNo, false, 0},
        {"without the update right it still asks", "SEM_ALTERACAO", true, 1, ui::mrNo, false, 0},
        {"yes with a failing save keeps it open", "KORVA", true, 99, ui::mrYes, false, 1},
    };
    // Each case gets a key of its own, from 111 to 116, so the row saved by the first case cannot
    // collide with the later ones.
    int chave = 110;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        messages.Clear();
        erros.clear();
        Usuario(c.Usuario);
        ++chave;
        runner.Then([&](ui::TForm& f) {
            if (c.Preenchida) Preenche({chave, c.Empresa, "7", "Fechada"});
            messages.Answer(c.Resposta);
            Clica(form->B_Sair);
            // Two cases keep the dialog open. After "cancel" nothing has been posted and the state
            // is dsInsert; after the failing save the row is in the cache and the state is dsEdit.
            // Both then need a second question, answered "no", to leave.
            if (c.Resposta == ui::mrCancel || c.Erros > 0) {
                EXPECT_TRUE(Aberto(f));
                EXPECT_EQ(q->State(), c.Erros > 0 ? db::dsEdit : db::dsInsert);
                EXPECT_EQ(q->FieldByName("DESCRICAO").AsString(), c.Preenchida ? "Fechada" : "");
                messages.Answer(ui::mrNo);
                Clica(form->B_Sair);
            }
            EXPECT_FALSE(Aberto(f));
        });
        form->NovoRegistro(*q);
        // Stops the test before index 0 is read from an empty list. Where the dialog stayed open a
        // second box follows; only the first is compared.
        ASSERT_FALSE(messages.Shown().empty());
        EXPECT_EQ(messages.Shown()[0].Text, kPergunta);
        EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtConfirmation);
        EXPECT_EQ(messages.Shown()[0].Buttons, ui::mbYes | ui::mbNo | ui::mbCancel);
        EXPECT_EQ(erros.size(), c.Erros);
        EXPECT_EQ(Descricao(chave), c.Gravada ? "Fechada" : "<nenhuma>");
        EXPECT_EQ(q->State(), db::dsBrowse);
        EXPECT_FALSE(q->UpdatesPending());
        EXPECT_FALSE(Library().InTransaction());
    }
}

TEST_F(DetailGridTest, AnExitHandlerThatRefusesStopsTheSaveAndKeepsItsBinding) {
    int chamadas = 0;
    // Takes the place of the screen's counting handler. Abort ends the save with an exception that
    // shows no message of its own, so erros stays empty and the warning is the only box.
    form->edtClassificacao->OnExit = [&](TComponent*) {
        ++chamadas;
        if (q->FieldByName("CLASSIFICACAO").AsString().empty()) {
            ui::MessageDlg("Informe a classificação.", ui::TMsgDlgType::mtWarning, ui::mbOK);
            Abort();
        }
    };
    runner.Then([&](ui::TForm& f) {
        Preenche({103, 1, "", "Sem classificação"});
        Clica(form->B_Grava);
        EXPECT_EQ(chamadas, 1);
        EXPECT_EQ(Caixas(), std::vector<std::string>{"Informe a classificação."});
        EXPECT_TRUE(Aberto(f));
        EXPECT_EQ(f.ActiveControl(), form->edtClassificacao);
        EXPECT_TRUE(static_cast<bool>(form->edtClassificacao->OnExit));
        EXPECT_FALSE(Library().InTransaction());
        // The second save must write the typed "4" into the field before it calls the handler;
        // otherwise the handler would find the field empty and refuse again. It must also have its
        // binding back, or chamadas would stay at 1.
        QTest::keyClicks(form->edtClassificacao->Widget(), "4");
        Clica(form->B_Grava);
    });
    form->NovoRegistro(*q);
    EXPECT_EQ(chamadas, 2);
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(Conferido("select classificacao from korva_fis.conta_contabil where codigo_conta_contabil = 103"), "4");
}

TEST_F(DetailGridTest, SaveAndNewSavesThenStartsTheNextRow) {
    runner.Then([&](ui::TForm& f) {
        Preenche({104, 1, "5.1", "Primeira"});
        // Puts the focus away from the first field, so that finding it there after the click shows
        // the form went through its show handler again.
        form->FocusControl(form->edtDescricao);
        Clica(form->B_Novo);
        // Read from the other session while the dialog is still open: the first row is committed
        // before the next one starts, and is not held until the dialog closes.
        EXPECT_EQ(Descricao(104), "Primeira");
        EXPECT_EQ(q->State(), db::dsInsert);
        EXPECT_EQ(q->FieldByName("CODIGO_EMPRESA").AsInteger(), 1);  // the new row's default
        EXPECT_EQ(f.ActiveControl(), form->edtClassificacao);     // shown again: first field
        Preenche({105, 1, "5.2", "Segunda"});
        Clica(form->B_Grava);
    });
    form->NovoRegistro(*q);
    EXPECT_TRUE(erros.empty());
    EXPECT_EQ(Descricao(105), "Segunda");
}

TEST_F(DetailGridTest, EnterMovesToTheNextControlOrColumnAndIsLeftToMemos) {
    VaiPara(1);
    // Shown without a modal run, so the test itself presses the keys and no step is queued.
    form->Show();
    form->FocusControl(form->edtChave);
    Enter(form->edtChave);
    EXPECT_EQ(form->ActiveControl(), form->edtClassificacao);

    form->FocusControl(form->mmoObs);
    Enter(form->mmoObs);
    EXPECT_EQ(form->ActiveControl(), form->mmoObs);
    EXPECT_EQ(form->mmoObs->Lines().size(), 2u);  // a new line

    form->FocusControl(form->DBGrid1);
    const int colunas = static_cast<int>(form->DBGrid1->ShownColumns().size());
    ASSERT_EQ(colunas, 5);
    // Starts on the last column but one, index 3 of 5. The first Enter goes to 4, the second back
    // to 0, and the focus stays in the grid.
    form->DBGrid1->SetSelectedIndex(colunas - 2);
    Enter(form->DBGrid1);
    EXPECT_EQ(form->DBGrid1->SelectedIndex(), colunas - 1);
    Enter(form->DBGrid1);
    EXPECT_EQ(form->DBGrid1->SelectedIndex(), 0);  // wraps to the first column
    EXPECT_EQ(form->ActiveControl(), form->DBGrid1);
    form->Hide();
}

TEST_F(DetailGridTest, TheFormsTextsFollowTheLibrarysLanguage) {
    EXPECT_EQ(form->siLang_F_DetailGrid2->Dispatcher(), DataModule_Library->siLangDispatcher_Main);
    EXPECT_EQ(form->siLang_F_DetailGrid2->LangNames(), (std::vector<std::string>{"Portuguese", "Spanish", "English"}));
    // Languages count from 1 in the order of LangNames: 3 is English, 2 Spanish, 1 Portuguese.
    // Only the dispatcher is told; the form's texts must follow, and going back to 1 must bring
    // the first texts back.
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(3);
    EXPECT_EQ(form->B_Novo->Caption(), "&New");
    EXPECT_EQ(form->B_Grava->Hint(), "Saves and closes the screen");
    EXPECT_EQ(form->Sair1->Caption(), "&Exit");
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(2);
    EXPECT_EQ(form->B_Grava->Caption(), "&Graba");
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
    EXPECT_EQ(form->B_Novo->Caption(), "&Novo");
    EXPECT_EQ(form->B_Novo->Hint(), "Grava e insere um novo registro");
    EXPECT_EQ(form->Exclui1->Caption(), "&Exclui");
}

TEST_F(DetailGridTest, TheFormCarriesTheComponentsOfItsResource) {
    // The bare base form, without the controls of the test's screen, so the values checked are its
    // own. The fixture frees only its own form, hence the Free at the end.
    TF_DetailGrid2* base = nullptr;
    ui::Application()->CreateForm(base);
    EXPECT_EQ(base->Name(), "F_DetailGrid2");
    EXPECT_EQ(base->Caption(), "F_DetailGrid2");
    EXPECT_TRUE(base->KeyPreview);
    EXPECT_EQ(base->PopupMenu(), base->PopupMenu1);
    struct Item {
        ui::TMenuItem* Menu;
        const char* Caption;
        const char* Atalho;
    };
    // Two items share a key: Novo1 and Adiciona1 both expect Ins.
    for (const Item& i : {Item{base->Novo1, "&Novo", "Ins"}, Item{base->Grava1, "&Grava", "Ctrl+S"},
                          Item{base->Sair1, "&Sair", "Esc"}, Item{base->Adiciona1, "&Adiciona", "Ins"},
                          Item{base->Modifica1, "&Modifica", "Alt+Return"}, Item{base->Exclui1, "&Exclui", "Ctrl+Del"}}) {
        EXPECT_EQ(i.Menu->Caption(), i.Caption);
        EXPECT_EQ(i.Menu->Action()->shortcut().toString().toStdString(), i.Atalho) << i.Caption;
    }
    EXPECT_TRUE(base->N1->IsLine());
    EXPECT_EQ(base->B_Grava->Hint(), "Grava e fecha a tela");
    EXPECT_EQ(base->B_Sair->Hint(), "Fechar a tela");
    EXPECT_EQ(base->B_Novo->Width(), 67);
    EXPECT_EQ(base->B_Novo->Height(), 26);
    EXPECT_EQ(base->Panel_ToolBar->Color(), ui::clWhite);
    // Created by the application object: the creation handler ran.
    EXPECT_TRUE(static_cast<bool>(base->OnCommit));
    EXPECT_TRUE(static_cast<bool>(base->OnCancel));
    EXPECT_EQ(base->SavedObjectsCount, 0);
    EXPECT_EQ(base->FindComponent("siLang_F_DetailGrid2"), base->siLang_F_DetailGrid2);
    ui::Free(base);
}

TEST_F(DetailGridTest, Screenshot) {
    VaiPara(3);
    runner.Then([&](ui::TForm& f) {
        f.Window()->resize(460, 300);
        const QImage imagem = f.Window()->grab().toImage();
        testfoto::Guarda(imagem, "detailgrid");
        // The white strip spans the whole width of a form the screen made wider.
        EXPECT_EQ(form->Panel_ToolBar->Width(), 460);
        // Three pixels in from the right edge and three down, inside the strip; a strip that kept
        // a narrower design width would leave another colour here.
        EXPECT_EQ(imagem.pixelColor(imagem.width() - 3, 3), QColor(Qt::white));
        // The buttons' captions are drawn in the strip, and the fields below it show the row.
        const QRect botoes(form->B_Novo->Left(), 5, 3 * form->B_Novo->Width(), 30);
        EXPECT_GT(testfoto::FracaoDiferente(imagem, botoes, Qt::white), 0.02);
        const QRect campo(form->edtClassificacao->Left(), form->edtClassificacao->Top(), form->edtClassificacao->Width(),
                          form->edtClassificacao->Height());
        // The rectangle is drawn in by 2 pixels on each side, so the edit's frame is not counted
        // as text: 120 by 22 becomes 116 by 18.
        EXPECT_GT(testfoto::Conta(imagem, campo.adjusted(2, 2, -2, -2), Qt::black, 100), 10);
        // Nothing was changed, so closing asks nothing and no answer is queued.
        Clica(form->B_Sair);
    });
    form->AlteraRegistro(*q);
}

}  // namespace
