// The library's lifecycle in one process: main block, attach, form runner and shutdown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Biblioteca.h"
#include "DataModule_Library.h"
#include "HostSession.h"
#include "RotinasGlobais.h"
#include "TestDb.h"
#include "U_Erro.h"
#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal2.h"
#include "U_PesquisaGlobal5.h"
#include "U_PesquisaGlobal5Report.h"
#include "db/Database.h"
#include "db/Query.h"
#include "lang/SiLang.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Pack.h"

using namespace korva;
using korva::frame::DBSync;
using korva::frame::ExecutaFormulario;
using korva::frame::InicializaBiblioteca;
using korva::frame::LibExit;

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Takes the library through load, attach, an own connection, the form runner and shutdown against
// one fresh database per suite. The fixture loads the library first and then opens the host's
// connection; a test writes session rows over that connection and passes its handle to DBSync,
// which turns them into the library's parameters and language. Scripted message and modal services
// stand in for the user. FormRunnerTest adds a pinned server clock and an adjustable local one, so
// the form runner's limit can be tested to the second.
class LibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fresh = std::make_unique<testdb::TFreshDatabase>("librarytest"); }
    static void TearDownTestSuite() { fresh.reset(); }
    static testdb::TFreshDatabase& Fresh() { return *fresh; }
    // Opens a short-lived connection of its own, because it runs at suite level, before a fixture
    // object and its host connection exist.
    static void Sql(const std::string& sql) {
        auto d = fresh->OpenDatabase("SuiteSetUp");
        d->Execute(sql);
    }
    void SetUp() override {
        InicializaBiblioteca();
        host = Fresh().OpenDatabase("HostDatabase");
        ui::SetMessageService(&messages);
        ui::SetModalRunner(&runner);
    }
    // The services go first: the message service, the modal runner and FormRunnerTest's clock are
    // members of the fixture and die with it, so the library must not keep pointers to them.
    void TearDown() override {
        ui::SetMessageService(nullptr);
        ui::SetModalRunner(nullptr);
        frame::SetRelogioLocal(nullptr);
        // LibExit clears DataModule_Library, so the pointer tells whether the library still has to
        // be shut down.
        if (DataModule_Library) LibExit();
        frame::FinalizaBiblioteca();
        // Closed last, since an attached library works on this connection's handle without owning
        // it.
        host.reset();
    }
    static inline std::unique_ptr<testdb::TFreshDatabase> fresh;
    void WriteRows(const Rows& rows) { host::WriteSessionRows(*host, rows); }
    // Stores the name exactly as given, prefix included or not, and lets the test choose the order
    // value; WriteRows takes names without the prefix.
    void InsertRaw(const std::string& name, const std::string& value, int order) {
        db::TParams p;
        p.CreateParam(db::ftString, "n").SetAsString(name);
        p.CreateParam(db::ftString, "v").SetAsString(value);
        p.CreateParam(db::ftFloat, "o").SetAsFloat(order);
        host->Execute("insert into korva.korva_session (name, c_value, n_value) values (:n, :v, :o)", &p);
    }
    // Counts over the host's own connection, so it also sees deletes that the host's transaction
    // has not committed yet.
    int HostRows() {
        db::TQuery q;
        q.SetDatabaseName("HostDatabase");
        q.SQL().Add("select count(*) n from korva.korva_session");
        q.Open();
        return static_cast<int>(q.FieldByName("N").AsInteger());
    }
    // Valid only while DataModule_Library is set, that is, between InicializaBiblioteca and
    // LibExit; the same holds for Language().
    db::TDatabase& Library() { return *DataModule_Library->Database1; }
    int Language() { return DataModule_Library->siLangDispatcher_Main->ActiveLanguage(); }

    std::unique_ptr<db::TDatabase> host;
    ui::TScriptedMessageService messages;
    ui::TScriptedModalRunner runner;
};

TEST_F(LibraryTest, LoadCreatesTheGlobalObjectsOwnedByTheApplication) {
    ASSERT_NE(ui::Application(), nullptr);
    for (ui::TComponent* c : std::vector<ui::TComponent*>{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
                                                          F_PesquisaGlobal5Report, F_Erro, DataModule_Library}) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Owner(), ui::Application());
    }
    // Loading opens no connection; that is left to an attach or to the first query.
    EXPECT_FALSE(Library().Connected());
    EXPECT_EQ(db::FormatSettings().ShortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(Language(), 1);
    EXPECT_TRUE(ui::dxInitialized());
}

TEST_F(LibraryTest, AttachTakesTheSessionRowsInOrderAndConsumesThem) {
    // Inserted out of order on purpose: the parameters must follow the order value, so LANGUAGE
    // (1) comes before USER NAME (2). In the third name both prefixes are cut out, which joins
    // SCHEMA and CACHE.
    InsertRaw("*BDE*USER NAME", "KORVA", 2);
    InsertRaw("*BDE*LANGUAGE", "3", 1);
    InsertRaw("*BDE*SCHEMA*BDE*CACHE", "8", 3);   // the prefix goes wherever it stands
    InsertRaw("OTHER ROW", "kept", 4);             // not for the plug-in
    int afterConnect = 0;
    auto original = Library().AfterConnect;
    // Wraps the handler instead of replacing it, so a call would be counted and still do its usual
    // work.
    Library().AfterConnect = [&](db::TDatabase& d) { ++afterConnect; original(d); };

    DBSync(host->Handle());

    EXPECT_EQ(Library().Params().Lines(),
              (std::vector<std::string>{"LANGUAGE=3", "USER NAME=KORVA", "SCHEMACACHE=8"}));
    EXPECT_EQ(Language(), 3);
    EXPECT_EQ(Library().Handle(), host->Handle());
    EXPECT_FALSE(Library().OwnsHandle());
    EXPECT_EQ(afterConnect, 0);   // attaching never runs the after-connect handler
    EXPECT_EQ(HostRows(), 1);     // only the row without the prefix is left
    EXPECT_TRUE(static_cast<bool>(ui::Application()->OnException));
    EXPECT_TRUE(ui::Application()->HandleAllocated());
}

TEST_F(LibraryTest, TheDeleteBelongsToTheHostsOpenTransaction) {
    // Written before the transaction starts, so the rollback undoes the delete but not this
    // insert.
    WriteRows({{"LANGUAGE", "2"}});
    host->StartTransaction();
    DBSync(host->Handle());
    EXPECT_EQ(Language(), 2);
    EXPECT_EQ(HostRows(), 0);
    host->Rollback();  // the plug-in issued no commit: the host's rollback brings them back
    EXPECT_EQ(HostRows(), 1);
}

TEST_F(LibraryTest, NoRowsGiveEmptyParametersAndPortuguese) {
    // Starts from 3 so that the 1 expected below must come from the attach and not from the value
    // set at load.
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(3);
    DBSync(host->Handle());
    EXPECT_EQ(Library().Params().Count(), 0);
    EXPECT_EQ(Language(), 1);
}

TEST_F(LibraryTest, ANonIntegerLanguageIsPortugueseAndASecondAttachFindsNoRows) {
    WriteRows({{"LANGUAGE", "x"}, {"SERVER NAME", "korva"}});
    DBSync(host->Handle());
    EXPECT_EQ(Language(), 1);
    EXPECT_EQ(Library().Params().Values("SERVER NAME"), "korva");
    // New rows replace the old parameters. The third attach then finds nothing and falls back to
    // no parameters and language 1 instead of keeping 3.
    WriteRows({{"LANGUAGE", "3"}});
    DBSync(host->Handle());
    EXPECT_EQ(Language(), 3);
    DBSync(host->Handle());
    EXPECT_EQ(Library().Params().Count(), 0);
    EXPECT_EQ(Language(), 1);
}

TEST_F(LibraryTest, OpeningByItselfRunsAfterConnectAndSetsTheDefaultCompany) {
    setenv("KORVA_DB_USER", testdb::Server().User.c_str(), 1);
    setenv("KORVA_DB_PASSWORD", "not-used-on-the-socket", 1);
    setenv("KORVA_ROLE_PASSWORD", "role-password", 1);
    Library().Params().SetValues("SERVER NAME", Fresh().Name());
    Library().Params().SetValues("DEFAULT COMPANY", "2");
    EXPECT_EQ(EmpresaAtual().AsInteger(), 2);  // the first query opens the connection
    EXPECT_TRUE(Library().OwnsHandle());
    // The default company is applied when a connection opens, so the library is closed to make the
    // next query connect again with the changed parameter.
    Library().Close();
    Library().Params().SetValues("DEFAULT COMPANY", "");
    EXPECT_EQ(EmpresaAtual().AsInteger(), 1);  // missing: company 1
    Library().Close();
    // The role password is needed at every opening, not just the first: with it gone, the third
    // opening must fail with a message that names the variable but does not show the user's
    // password.
    unsetenv("KORVA_ROLE_PASSWORD");
    try {
        EmpresaAtual();
        FAIL() << "opened without the role password";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find("KORVA_ROLE_PASSWORD"), std::string::npos) << e.Message();
        EXPECT_EQ(e.Message().find("not-used-on-the-socket"), std::string::npos);
    }
    unsetenv("KORVA_DB_USER");
    unsetenv("KORVA_DB_PASSWORD");
}

TEST_F(LibraryTest, LibExitFreesInOrderClearingEachReferenceFirst) {
    std::vector<std::string> freed;
    bool packWhileFreeing = true;
    auto watch = [&](ui::TComponent* c, void* const* reference, const char* name) {
        // The address and the name are captured by value because they are parameters of watch,
        // which has returned by the time the notification runs. Reading through the address gives
        // the global's value at the moment of freeing.
        c->FreeNotification([&freed, &packWhileFreeing, reference, name](ui::TComponent*) {
            freed.push_back(std::string(name) + (*reference == nullptr ? " cleared" : " still set"));
            packWhileFreeing = packWhileFreeing && ui::dxInitialized();
        });
    };
    watch(F_PesquisaGlobal, reinterpret_cast<void* const*>(&F_PesquisaGlobal), "F_PesquisaGlobal");
    watch(F_PesquisaGlobal2, reinterpret_cast<void* const*>(&F_PesquisaGlobal2), "F_PesquisaGlobal2");
    watch(F_PesquisaGlobal5, reinterpret_cast<void* const*>(&F_PesquisaGlobal5), "F_PesquisaGlobal5");
    watch(F_Erro, reinterpret_cast<void* const*>(&F_Erro), "F_Erro");
    watch(DataModule_Library, reinterpret_cast<void* const*>(&DataModule_Library), "DataModule_Library");
    bool reportFreed = false;
    // Watched with a flag of its own, because LibExit leaves the report alone and it must not
    // appear in the ordered list.
    F_PesquisaGlobal5Report->FreeNotification([&](ui::TComponent*) { reportFreed = true; });

    LibExit();
    EXPECT_EQ(freed, (std::vector<std::string>{"F_PesquisaGlobal cleared", "F_PesquisaGlobal2 cleared",
                                               "F_PesquisaGlobal5 cleared", "F_Erro cleared",
                                               "DataModule_Library cleared"}));
    EXPECT_TRUE(packWhileFreeing);   // the pack is finalized last
    EXPECT_FALSE(ui::dxInitialized());
    EXPECT_FALSE(reportFreed);       // it goes with the application object
    frame::FinalizaBiblioteca();
    EXPECT_TRUE(reportFreed);
    InicializaBiblioteca();          // for the fixture's tear-down
}

// The server's clock is pinned in this suite's database copy, so the edges are exact.
class FormRunnerTest : public LibraryTest {
protected:
    // Hides the base version, so it has to call it: the database must exist before its sysdate can
    // be replaced.
    static void SetUpTestSuite() {
        LibraryTest::SetUpTestSuite();
        Sql("create or replace function oracle.sysdate() returns oracle.date language sql as "
            "$$ select '2026-12-15 12:00:00'::oracle.date $$");
    }
    void SetUp() override {
        LibraryTest::SetUp();
        DBSync(host->Handle());
        frame::SetRelogioLocal(&local);
    }
    // Runs a new form through ExecutaFormulario and returns whether it was shown. A modal form
    // must be freed by the runner whether shown or refused; a modeless one must survive and is
    // freed here.
    bool RunModal(double offsetDays, bool modal = true) {
        // The offset is added to the server's pinned noon: -0.125 days puts the local clock at
        // 09:00, with the server three hours ahead.
        local.Set(EncodeDateTime({2026, 12, 15, 12, 0, 0, 0}) + offsetDays);
        ui::TForm* form = nullptr;
        ui::Application()->CreateForm(form);
        bool freed = false;
        form->FreeNotification([&](ui::TComponent*) { freed = true; });
        const size_t before = runner.Ran().size();
        ExecutaFormulario(form, modal);
        // The runner's list grows over the whole test, so a modal showing is seen as growth.
        // Visible() is read only for a modeless form, because a modal one is already freed here.
        const bool shown = runner.Ran().size() > before || (!modal && form->Visible());
        if (modal) {
            EXPECT_TRUE(freed);
        } else {
            EXPECT_FALSE(freed);
            ui::Free(form);
        }
        return shown;
    }
    TFixedClock local{TDateTime(0)};
};

TEST_F(FormRunnerTest, ClockEdges) {
    // Times are in days. Noon is half a day and three hours are 0.125, both exact in binary, so
    // the limit itself is hit without rounding: exactly 0.125 passes and one second more is
    // refused.
    const double second = 1.0 / 86400;
    struct Case {
        const char* name;
        double localOffset;  // local clock minus server clock, in days
        bool modal;
        bool shown;
    } cases[] = {
        {"server exactly three hours ahead", -0.125, true, true},
        {"server exactly three hours behind", 0.125, true, true},
        {"server three hours and a second ahead", -0.125 - second, true, false},
        {"server three hours and a second behind", 0.125 + second, true, false},
        {"modeless a day apart", 1.0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The message service lives for the whole test, so a warning from the previous case would
        // otherwise be counted here.
        messages.Clear();
        EXPECT_EQ(RunModal(c.localOffset, c.modal), c.shown);
        if (c.shown) {
            EXPECT_TRUE(messages.Shown().empty());
        } else {
            // Fatal on purpose: the checks below index the first message.
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].Text, "Data/hora do servidor é muito diferente do computador local.");
            EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtWarning);
            EXPECT_EQ(messages.Shown()[0].Buttons, ui::mbOK);
        }
    }
}

}  // namespace
