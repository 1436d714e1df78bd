/*
 * Keeps one database copy for the whole test program and sets the library up over it anew for each
 * test. Fresh makes and prepares the copy on first use; Sql and SqlValue reach it through
 * connections of their own, while ErroDoBanco goes through the library's. The fixture loads the
 * library, attaches it to a host connection and puts in the scripted services, then undoes this in
 * TearDown with the host connection last. Tables and clipboard are shared between tests, so SetUp
 * resets them.
 */
#include "ErroTestUtil.h"

#include <cstdlib>

#include "Fotos.h"
#include "U_Erro.h"

namespace korva::erro_test {

namespace {

// Null until the first call of Fresh, so a run whose tests never ask for the database makes no
// copy.
std::unique_ptr<testdb::TFreshDatabase> g_fresh;

// The copy is dropped when the program ends its tests.
class FreshEnvironment final : public ::testing::Environment {
public:
    void TearDown() override { g_fresh.reset(); }
};
// The initialiser registers the environment before main runs. GoogleTest takes ownership of the
// object, so it is not deleted here.
[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new FreshEnvironment);

void PrepareCopy() {
    // The server's clock, so that the report's period is known.
    Sql("create or replace function oracle.sysdate() returns oracle.date language sql as "
        "$$ select '2026-12-15 12:00:00'::oracle.date $$");
    // The inconsistency routines keep working as the ERP's and record each call.
    Sql("create table public.teste_chamada (n serial primary key, rotina text)");
    // The rename comes first because it frees the name: a plain "create function" fails while a
    // function with the same name and arguments exists. Callers keep using the old name and reach
    // the recording wrapper, which performs the original.
    Sql("alter function korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia() rename to "
        "teste_grava_original");
    Sql("alter function korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia() rename to "
        "teste_zera_original");
    Sql("create function korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia() returns void "
        "language plpgsql as $$ begin insert into public.teste_chamada (rotina) values ('grava'); "
        "perform korva_fis.teste_grava_original(); end $$");
    Sql("create function korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia() returns void "
        "language plpgsql as $$ begin insert into public.teste_chamada (rotina) values ('zera'); "
        "perform korva_fis.teste_zera_original(); end $$");
}

}  // namespace

testdb::TFreshDatabase& Fresh() {
    if (!g_fresh) {
        // Assigned before PrepareCopy, which calls Sql and through it Fresh again. The inner call
        // finds the copy and returns it; the other way round it would recurse without end.
        g_fresh = std::make_unique<testdb::TFreshDatabase>("errotest");
        PrepareCopy();
    }
    return *g_fresh;
}

void Sql(const std::string& sql) {
    auto d = Fresh().OpenDatabase("ErroTestSetUp");
    d->Execute(sql);
}

std::string SqlValue(const std::string& sql) {
    auto d = Fresh().OpenDatabase("ErroTestCheck");
    // Finds its connection by the name given to OpenDatabase, so the two names must match.
    // Declared after the connection, it is destroyed before it.
    db::TQuery q;
    q.SetDatabaseName("ErroTestCheck");
    q.SQL().Add(sql);
    q.Open();
    const std::string value = q.IsEmpty() ? std::string() : q.Fields(0).AsString();
    q.Close();
    return value;
}

std::exception_ptr Raised(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        return std::current_exception();
    }
    // A failure that does not stop the test: the caller gets a null pointer and goes on.
    ADD_FAILURE() << "nothing was raised";
    return nullptr;
}

std::exception_ptr ErroDoBanco(const std::string& sql) {
    return Raised([&] {
        // The query lives inside the action, so it is already destroyed when the caller looks at
        // the exception.
        db::TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add(sql);
        q.ExecSQL();
    });
}

std::string Texto(const std::exception_ptr& e) {
    try {
        // Rethrowing is the way to get at the object behind an exception_ptr. The pointer must not
        // be null.
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
        return {};
    }
}

std::filesystem::path ScreenshotDir() { return testfoto::PastaDoTeste(); }

void LibraryFixture::SetUp() {
    frame::InicializaBiblioteca();
    host = Fresh().OpenDatabase("HostDatabase");
    frame::DBSync(host->Handle());
    ui::SetMessageService(&messages);
    ui::SetModalRunner(&runner);
    // The copy outlives the test, so rows left by an earlier one would show up in this one's
    // counts.
    Sql("delete from public.teste_chamada");
    Sql("delete from korva_fis.inconsistencia_pendente");
    Sql("delete from korva_fis.inconsistencia_contabilizacao");
    // A known text lets a test tell an untouched clipboard from one that the code wrote to.
    QGuiApplication::clipboard()->setText("(antes)");
}

void LibraryFixture::TearDown() {
    QApplication::processEvents();  // pending releases
    // The services are members of the fixture, so the pointers to them are taken back before it is
    // destroyed.
    ui::SetMessageService(nullptr);
    ui::SetModalRunner(nullptr);
    // Skipped when the data module is already gone, for instance after a test that ended the
    // library itself.
    if (DataModule_Library) frame::LibExit();
    frame::FinalizaBiblioteca();
    host.reset();
}

std::string LibraryFixture::Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

void LibraryFixture::Activate(ui::TForm& form) {
    QWidget* w = reinterpret_cast<QWidget*>(form.Window());
    if (!w->isVisible()) w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    // The window system activates a window in its own time, so this waits for up to two seconds.
    EXPECT_TRUE(QTest::qWaitForWindowActive(w, 2000));
}

}  // namespace korva::erro_test
