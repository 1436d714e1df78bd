// A list whose reading fails after its first rows (the session ended from the server's side, a
// row the statement cannot compute, a reading cancelled): the rows read stay as they were, and
// every call that needs the rows past them raises the same failure again, never a short answer;
// the grid over the list never takes them for the whole list. Close is immediate, and the next
// open on a healthy session reads afresh.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GradeNaTela.h"
#include "TestDb.h"
#include "db/DBError.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "ui/Application.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

using namespace korva;
using namespace korva::ui;

// Its own names: the units of the program are compiled together.
namespace lista_interrompida {

constexpr int kLinhas = 20000;

// Ends the test program when a step does not end in time: a call that waits on a server that is
// gone is a fault, and the failure names the step rather than running into the test's timeout.
class TLimite {
public:
    explicit TLimite(std::chrono::seconds prazo) : prazo_(prazo), vigia_([this] { Vigia(); }) {}
    ~TLimite() {
        {
            std::lock_guard<std::mutex> trava(m_);
            fim_ = true;
        }
        cv_.notify_all();
        vigia_.join();
    }
    TLimite(const TLimite&) = delete;
    TLimite& operator=(const TLimite&) = delete;
    void Passo(std::string nome) {
        std::lock_guard<std::mutex> trava(m_);
        passo_ = std::move(nome);
        desde_ = std::chrono::steady_clock::now();
        cv_.notify_all();
    }

private:
    void Vigia() {
        std::unique_lock<std::mutex> trava(m_);
        while (!fim_) {
            const auto desde = desde_;
            if (cv_.wait_until(trava, desde + prazo_, [&] { return fim_ || desde_ != desde; })) continue;
            std::fprintf(stderr, "The step \"%s\" did not end within %lld s\n", passo_.c_str(),
                         static_cast<long long>(prazo_.count()));
            std::fflush(stderr);
            std::_Exit(124);
        }
    }

    const std::chrono::seconds prazo_;
    std::mutex m_;
    std::condition_variable cv_;
    bool fim_ = false;
    std::string passo_ = "start";
    std::chrono::steady_clock::time_point desde_ = std::chrono::steady_clock::now();
    std::thread vigia_;  // last: starts once the rest is made
};

const char kLista[] = "select id, nome from korva.t_longa order by id";

// The host's session, the library's database attached to it, the list and the grid over it.
struct TSessao {
    std::unique_ptr<db::TDatabase> Host, Biblioteca;
    std::string Pid;
    db::TQuery Lista;
};

struct TCaso {
    const char* Nome;
    const char* Sql = kLista;
    /// The session is ended from the server's side (else the statement fails by itself).
    bool Encerra = true;
    /// The list is opened inside a transaction of the host's.
    bool NaTransacao = false;
    /// Run on the session before the list opens.
    const char* Preparo = nullptr;
    /// Between the open and the failure.
    std::function<void(TSessao&)> Antes{};
    /// A text of the failure (checked when the statement fails by itself).
    const char* Erro = "";
    /// The rows the list holds at most once its reading failed.
    int LidasAte = kLinhas - 1;
};

void PrintTo(const TCaso& c, std::ostream* os) { *os << c.Nome; }

const TCaso kCasos[] = {
    {.Nome = "AfterTheFirstBatch"},
    // Past the second batch: the third one is asked for ahead as the walk goes.
    {.Nome = "WithABatchOnItsWay", .Antes = [](TSessao& s) { s.Lista.SetRecNo(600); }},
    {.Nome = "AfterACommittedSave",
     .Antes =
         [](TSessao& s) {
             db::TTransaction gravacao(*s.Biblioteca);
             s.Biblioteca->Execute("insert into korva.t_gravado values (1)");
             gravacao.Commit();
         }},
    {.Nome = "AfterAFailedSave",
     .Antes =
         [](TSessao& s) {
             s.Biblioteca->Execute("insert into korva.t_gravado values (2)");
             db::TTransaction gravacao(*s.Biblioteca);
             EXPECT_THROW(s.Biblioteca->Execute("insert into korva.t_gravado values (2)"), db::EDatabaseError);
         }},
    {.Nome = "InsideAHostTransaction", .NaTransacao = true, .Antes = [](TSessao& s) { s.Lista.SetRecNo(300); }},
    {.Nome = "AStatementFailingInRow3000",
     .Sql = "select id, nome, 1 / (id - 3000) conta from korva.t_longa order by id",
     .Encerra = false,
     .Erro = "division by zero",
     .LidasAte = 2999},
    {.Nome = "AReadingCancelled",
     .Sql = "select id, nome, korva.t_lenta(id) conta from korva.t_longa order by id",
     .Encerra = false,
     .Preparo = "set statement_timeout = 300",
     .Erro = "canceling statement due to statement timeout",
     .LidasAte = 2999},
};

class ListaInterrompidaTest : public testdb::DatabaseTest, public ::testing::WithParamInterface<TCaso> {
protected:
    static void SetUpTestSuite() {
        DatabaseTest::SetUpTestSuite();
        Sql("create table korva.t_longa (id numeric(8) primary key, nome varchar2(30))");
        Sql("insert into korva.t_longa select g, 'Linha ' || g from generate_series(1, " + std::to_string(kLinhas) +
            ") g");
        Sql("analyze korva.t_longa");
        Sql("create table korva.t_gravado (id numeric(8) primary key)");
        // A row that takes long to compute: its reading is cancelled by the statement timeout.
        Sql("create function korva.t_lenta(n numeric) returns numeric language plpgsql as "
            "$$ begin if n = 3000 then perform pg_sleep(2); end if; return n; end $$");
    }
    void SetUp() override {
        DatabaseTest::SetUp();
        db_.reset();  // the host's session is this suite's own
        Sql("delete from korva.t_gravado");
        CreateApplication();
        Application()->OnException = [this](TComponent*, const std::exception& e) { erros.push_back(e.what()); };
        SetMessageService(&mensagens);
        Application()->CreateForm(form);
    }
    void TearDown() override {
        if (fonte) fonte->SetDataSet(nullptr);
        DestroyApplication();
        SetMessageService(nullptr);
        DatabaseTest::TearDown();
    }
    // The host opens its session and the library attaches to it.
    void Conecta(TSessao& s) {
        s.Host = Fresh().OpenDatabase("Hospedeiro");
        s.Biblioteca = std::make_unique<db::TDatabase>("Data_Base");
        s.Biblioteca->SetHandle(s.Host->Handle());
        s.Pid = testdb::PrimeiroValor("Data_Base", "select pg_backend_pid() from dual");
    }
    // The grid of a form over the list, on screen.
    void MostraGrade(db::TQuery& lista) {
        const uidb_test::TGradeNaTela g = uidb_test::MostraGrade(*form, lista);
        fonte = g.Fonte;
        grade = g.Grade;
    }
    // The lists the session holds on the server.
    static int Cursores() {
        db::TQuery c;
        c.SetDatabaseName("Data_Base");
        c.FetchAllOnOpen = true;
        c.SQL().Add("select count(*) n from pg_cursors where name like 'korva%'");
        c.Open();
        return static_cast<int>(c.FieldByName("N").AsInteger());
    }
    // Lets the event loop run as it does while the user looks at the screen.
    static void Espera() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    std::vector<std::string> erros;
    TScriptedMessageService mensagens;
    TForm* form = nullptr;
    TDataSource* fonte = nullptr;
    TDBGrid* grade = nullptr;
};

TEST_P(ListaInterrompidaTest, TheRowsReadNeverPassForTheWholeList) {
    const TCaso& c = GetParam();
    TLimite limite(std::chrono::seconds(30));
    TSessao s;
    Conecta(s);
    limite.Passo("open");
    if (c.Preparo) s.Biblioteca->Execute(c.Preparo);
    if (c.NaTransacao) s.Host->StartTransaction();
    db::TQuery& q = s.Lista;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add(c.Sql);
    q.Open();
    ASSERT_EQ(q.FetchedCount(), 500);
    MostraGrade(q);
    if (c.Antes) c.Antes(s);
    if (c.Encerra) {
        limite.Passo("end the session");
        Sql("select pg_terminate_backend(" + s.Pid + ", 5000)");
    }

    // The walk goes on to the rows that cannot be read and stops there, saying why.
    limite.Passo("walk");
    std::string erro;
    try {
        while (!q.Eof()) q.Next();
        FAIL() << "the walk ended as if every row was read, at " << q.RecNo();
    } catch (const db::EDatabaseError& e) {
        erro = e.what();
        EXPECT_EQ(e.ConnectionLost(), c.Encerra) << erro;
    }
    EXPECT_NE(erro.find(c.Erro), std::string::npos) << erro;
    const int lidas = q.FetchedCount();
    EXPECT_GE(lidas, 500);
    EXPECT_LE(lidas, c.LidasAte);
    EXPECT_EQ(q.RecNo(), lidas);
    EXPECT_FALSE(q.Eof());

    // Every call that needs the rows past those read raises the same failure, every time.
    const struct {
        const char* chamada;
        std::function<void()> passo;
    } chamadas[] = {
        {"Next", [&] { q.Next(); }},
        {"MoveBy", [&] { q.MoveBy(kLinhas); }},
        {"Last", [&] { q.Last(); }},
        {"RecordCount", [&] { q.RecordCount(); }},
        {"Locate of a row not read", [&] { q.Locate("ID", {db::TValue(int64_t{kLinhas})}); }},
        {"Locate of no row", [&] { q.Locate("NOME", {db::TValue("Nenhuma")}); }},
        {"AllFetched", [&] { q.AllFetched(); }},
        {"FetchMore", [&] { q.FetchMore(); }},
        {"ValueAt past the rows read", [&] { q.ValueAt(lidas + 1, 0); }},
        {"the grid's RowCount", [&] { grade->RowCount(); }},
    };
    for (int vez = 1; vez <= 2; ++vez) {
        for (const auto& k : chamadas) {
            SCOPED_TRACE(k.chamada);
            limite.Passo(k.chamada);
            q.SetRecNo(lidas);
            try {
                k.passo();
                ADD_FAILURE() << "answered without the rows past " << lidas;
            } catch (const db::EDatabaseError& e) {
                EXPECT_EQ(e.what(), erro);
            }
            EXPECT_EQ(q.RecNo(), lidas) << "the record did not move";
            EXPECT_EQ(q.FetchedCount(), lidas);
        }
    }

    // The rows read are intact and found where they are.
    limite.Passo("rows read");
    q.First();
    int diferentes = 0;
    for (int r = 1; r <= lidas; ++r) {
        if (q.FieldByName("ID").AsInteger() != r || q.FieldByName("NOME").AsString() != "Linha " + std::to_string(r))
            ++diferentes;
        if (r < lidas) q.Next();
    }
    EXPECT_EQ(diferentes, 0);
    EXPECT_TRUE(q.Locate("ID", {db::TValue(int64_t{lidas})}));
    EXPECT_EQ(q.RecNo(), lidas);
    EXPECT_EQ(q.ValueAt(lidas / 2, 1).AsString(), "Linha " + std::to_string(lidas / 2));

    // The grid shows the rows read and says it has more to come. While it followed the walks
    // above it said nothing (they said why themselves); each time the user goes to its end, the
    // failure reaches the user once, however often the view asks meanwhile.
    limite.Passo("grid");
    Espera();
    EXPECT_TRUE(erros.empty()) << erros.front();
    auto* vista = static_cast<QTableView*>(grade->Widget());
    QAbstractItemModel* modelo = vista->model();
    EXPECT_EQ(modelo->rowCount(), lidas);
    EXPECT_TRUE(modelo->canFetchMore({}));
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        QTest::keyClick(vista, Qt::Key_Home, Qt::ControlModifier);
        Espera();
        EXPECT_EQ(q.RecNo(), 1);
        QTest::keyClick(vista, Qt::Key_End, Qt::ControlModifier);
        Espera();
        EXPECT_EQ(q.RecNo(), lidas);
        EXPECT_EQ(erros, std::vector<std::string>(static_cast<size_t>(vez), erro));
        // The view asking again by itself says nothing more.
        vista->scrollToTop();
        Espera();
        vista->scrollToBottom();
        Espera();
        EXPECT_EQ(erros.size(), static_cast<size_t>(vez));
    }
    EXPECT_EQ(modelo->rowCount(), lidas);
    EXPECT_TRUE(modelo->canFetchMore({}));
    EXPECT_TRUE(mensagens.Shown().empty());

    limite.Passo("close");
    q.Close();
    EXPECT_EQ(modelo->rowCount(), 0);
    if (c.Encerra) {
        // The host connects again: the list reads afresh, to its end.
        limite.Passo("reconnect");
        s.Host->Close();
        s.Host->Open();
        s.Biblioteca->SetHandle(s.Host->Handle());
    } else {
        EXPECT_EQ(Cursores(), 0);
    }
    limite.Passo("open again");
    q.Open();
    EXPECT_EQ(q.FetchedCount(), 500);
    EXPECT_FALSE(q.AllFetched());
    if (c.Encerra) {
        EXPECT_EQ(q.RecordCount(), kLinhas);
        EXPECT_TRUE(q.AllFetched());
        q.Last();
        EXPECT_EQ(q.FieldByName("ID").AsInteger(), kLinhas);
    } else {
        // The same statement fails in the same row again.
        EXPECT_THROW(q.Last(), db::EDatabaseError);
        EXPECT_EQ(q.FetchedCount(), lidas);
        s.Biblioteca->Execute("set statement_timeout = 0");
    }
    q.Close();
    if (c.NaTransacao && s.Host->InTransaction()) s.Host->Rollback();
    limite.Passo("end");
    const std::string gravados = SqlValue("select count(*) from korva.t_gravado");
    EXPECT_EQ(gravados, std::string(c.Nome) == "AfterACommittedSave" || std::string(c.Nome) == "AfterAFailedSave" ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(Lista, ListaInterrompidaTest, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<TCaso>& i) { return std::string(i.param.Nome); });

// A record deleted as the last row read, with the rows after it unreadable: the record goes, the
// one before it becomes current, and the failure is said.
TEST_F(ListaInterrompidaTest, DeletingTheLastRowReadLeavesAListToGoOnWith) {
    TLimite limite(std::chrono::seconds(30));
    TSessao s;
    Conecta(s);
    db::TQuery& q = s.Lista;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add(kLista);
    q.SetCachedUpdates(true);
    q.Open();
    Sql("select pg_terminate_backend(" + s.Pid + ", 5000)");
    limite.Passo("delete");
    q.SetRecNo(500);
    EXPECT_THROW(q.Delete(), db::EDatabaseError);
    EXPECT_EQ(q.RecNo(), 499);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 499);
    EXPECT_EQ(q.FetchedCount(), 499);
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_THROW(q.Delete(), db::EDatabaseError);  // again the last one read
    EXPECT_EQ(q.RecNo(), 498);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 498);
    q.CancelUpdates();
    EXPECT_EQ(q.FetchedCount(), 500);
    EXPECT_THROW(q.RecordCount(), db::EDatabaseError);
    limite.Passo("close");
    q.Close();
}

}  // namespace lista_interrompida
