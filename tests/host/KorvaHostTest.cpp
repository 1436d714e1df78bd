// korva-host as the ERP runs it, in a process of its own: headless runs that never wait for a
// user, and a server that goes away before and during the attach and in the middle of the
// custody files. The host always ends with the original error and a plain exit status, and
// nothing is stored.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include <QImage>

#include "Fotos.h"
#include "Processo.h"
#include "RecursosQuebrados.h"
#include "TestDb.h"
#include "db/Database.h"
#include "db/Query.h"

using namespace korva;

namespace {

using testproc::Quote;
using testproc::TProcesso;

class KorvaHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        fresh = std::make_unique<testdb::TFreshDatabase>(::testing::UnitTest::GetInstance()->current_test_info()->name());
        check = fresh->OpenDatabase("Check");
        dir = std::filesystem::temp_directory_path() / ("korva_host_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        check.reset();
        fresh.reset();
        std::filesystem::remove_all(dir);
    }
    std::string Value(const std::string& sql) {
        db::TQuery q;
        q.SetDatabaseName("Check");
        q.SQL().Add(sql);
        q.Open();
        return q.IsEmpty() ? std::string() : q.Fields(0).AsString();
    }
    // korva-host on this test's database, bounded in time: a run that waits for a user fails
    // with the status of timeout (124) instead of hanging the suite.
    std::string Command(const std::string& args) const {
        return "KORVA_PGDATABASE=" + Quote(fresh->Name()) + " timeout 120 " + Quote(KORVA_HOST) + " " + args;
    }
    std::pair<int, std::string> Host(const std::string& args) { return TProcesso(Command(args)).Espera(); }
    // korva-host in real windows: a private X server (xvfb-run, Qt's xcb platform instead of the
    // test's offscreen one), the host bounded by timeout (SIGTERM after `seconds`).
    // `ambiente`: settings of the host's own process (env NAME=VALUE...).
    std::pair<int, std::string> HostOnX(const std::string& args, int seconds = 60, const std::string& ambiente = "") {
        return TProcesso("KORVA_PGDATABASE=" + Quote(fresh->Name()) + " " + Quote(KORVA_RUN_XVFB) + " timeout " +
                         std::to_string(seconds) + " env " + ambiente + " " + Quote(KORVA_HOST) + " " + args)
            .Espera();
    }

    // A list export on X closed by the bound `limite` (seconds): the run as a user's session
    // would end it (the screen set, the bound closing the windows, the export returning, the
    // plug-in shut down, nothing answered for the user), and the picture of the list taken as its
    // windows closed (null when there is none).
    QImage ListaFechadaPeloLimite(const char* limite, const char* plugin, const std::string& exportacao,
                                  const std::string& programa) {
        const auto picture = testfoto::PastaDoTeste() / (exportacao + "_" + limite + ".png");
        auto [rc, out] = HostOnX(std::string("--close-after ") + limite + " --picture " + Quote(picture.string()) +
                                 " screen " + Quote(plugin) + " " + exportacao);
        EXPECT_EQ(rc, 0) << out;
        EXPECT_NE(out.find("korva-host: screen " + programa), std::string::npos) << out;
        EXPECT_NE(out.find("korva-host: time is up: closing the windows"), std::string::npos) << out;
        EXPECT_NE(out.find("korva-host: " + exportacao + " returned"), std::string::npos) << out;
        EXPECT_NE(out.find("korva-host: LibExit done"), std::string::npos) << out;
        EXPECT_NE(out.find("korva-host: unloaded"), std::string::npos) << out;
        EXPECT_EQ(out.find("sem tela"), std::string::npos) << out;  // nothing answered for the user
        QImage lista(QString::fromStdString(picture.string()));
        EXPECT_FALSE(lista.isNull()) << out;
        return lista;
    }

    // The server ends the host's session when a statement reaches `table` (a trigger that ends its
    // own backend, as a fast shutdown of the server does).
    void DropsTheConnectionOn(const std::string& table, const std::string& event) {
        check->Execute(
            "create or replace function korva.encerra_sessao() returns trigger language plpgsql as $$\n"
            "begin perform pg_terminate_backend(pg_backend_pid()); return null; end $$");
        check->Execute("create trigger encerra_sessao before " + event + " on " + table +
                       " for each row execute function korva.encerra_sessao()");
    }
    static void ExpectTheOriginalError(int rc, const std::string& out) {
        EXPECT_EQ(rc, 1) << out;  // a plain failure: no crash, no timeout
        // The client library's words for a session the server ended.
        EXPECT_TRUE(out.find("server closed the connection unexpectedly") != std::string::npos ||
                    out.find("terminating connection due to administrator command") != std::string::npos)
            << out;
        EXPECT_EQ(out.find("No transaction in progress"), std::string::npos) << out;
    }

    std::unique_ptr<testdb::TFreshDatabase> fresh;
    std::unique_ptr<db::TDatabase> check;
    std::filesystem::path dir;
};

TEST_F(KorvaHostTest, HeadlessARemittanceWithALongFileNameEndsWithItsMessage) {
    const std::string arquivo = (dir / "REMESSA_COM_NOME_LONGO_DEMAIS.TXT").string();
    auto [rc, out] = Host("--headless remessa " + Quote(KORVA_BORDALIS) + " 1 " + Quote(arquivo));
    EXPECT_EQ(rc, 1) << out;
    EXPECT_NE(out.find("korva: mensagem (Erro): O nome do arquivo não pode exceder 21 caracteres "
                       "[respondida sem tela: OK]"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("korva-host: 1 caixa ou formulário respondido sem tela"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(arquivo));
    EXPECT_EQ(Value("select situacao from korva_fin.custodia_cheque where id_custodia_cheque = 1"), "0");
}

TEST_F(KorvaHostTest, HeadlessRunsThatShowNoBoxEndWithZero) {
    auto [rc, out] = Host("--headless attach " + Quote(KORVA_BORDALIS));
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("korva-host: unloaded"), std::string::npos) << out;
}

TEST_F(KorvaHostTest, TheParameterListModalAndModeless) {
    auto [rc, out] = Host("--headless screen " + Quote(KORVA_PARAMIRA) + " Ex_ParametroFinanceiro");
    EXPECT_EQ(rc, 3) << out;  // the modal list was closed headless
    EXPECT_NE(out.find("korva: formulário Parâmetros Financeiro (TF_ParametroFinanceiro) [fechado sem tela: Cancelar]"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("korva-host: LibExit done"), std::string::npos) << out;
    auto [rc2, out2] = Host("--headless screen " + Quote(KORVA_PARAMIRA) + " Ex_ParametroFinanceiro --modeless");
    EXPECT_EQ(rc2, 0) << out2;  // shown and kept until LibExit
    EXPECT_NE(out2.find("korva-host: Ex_ParametroFinanceiro returned"), std::string::npos) << out2;
    EXPECT_NE(out2.find("korva-host: unloaded"), std::string::npos) << out2;
}

TEST_F(KorvaHostTest, WithoutADisplayTheHostAsksForHeadless) {
    auto [rc, out] = TProcesso("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + Command("attach " +
                                                                                              Quote(KORVA_BORDALIS)))
                         .Espera();
    EXPECT_EQ(rc, 2) << out;
    EXPECT_NE(out.find("use --headless"), std::string::npos) << out;
}

// Dark pixels (text) in the list's "Novo" button: black when the user may insert, grey when not.
int TextoDoBotaoNovo(const QImage& lista) { return testfoto::Conta(lista, QRect(4, 4, 60, 28), QColor(0, 0, 0), 60); }

// The bound in seconds: one that runs out once the list is up, and one that runs out while it is
// being made (before its show has read the rows), which takes effect once the list is made.
constexpr const char* kLimites[] = {"2", "0.001"};

TEST_F(KorvaHostTest, TheBordereauListInARealWindowClosedByItsBound) {
    for (const char* limite : kLimites) {
        SCOPED_TRACE(std::string("--close-after ") + limite);
        const QImage lista = ListaFechadaPeloLimite(limite, KORVA_BORDALIS, "ex_bordero", "BORDERO");
        if (lista.isNull()) continue;
        EXPECT_EQ(lista.width(), 760);
        // The rows: bordereaux 100 to 105 of company 1, the first one selected (the dark selection
        // bar across the grid under its titles), the others on white with their text.
        EXPECT_GT(testfoto::Conta(lista, QRect(0, 88, lista.width(), 12), QColor(10, 36, 106), 40), 2000);
        EXPECT_GT(testfoto::FracaoDiferente(lista, QRect(0, 103, 740, 60), QColor(255, 255, 255)), 0.03);
        EXPECT_LT(testfoto::FracaoDiferente(lista, QRect(0, 200, 740, 200), QColor(255, 255, 255)), 0.05);
        EXPECT_GT(TextoDoBotaoNovo(lista), 10);
    }
}

TEST_F(KorvaHostTest, AListWhoseRecordScreenCannotBeMadeDoesNotOpenAndTheHostNamesTheResource) {
    // The record screen's resource does not fit it (a property misspelt): the list, which makes
    // its record screen as it is made, is not made either; the export fails and the host ends
    // with the error, the resource and its line, after shutting the plug-in down.
    const auto picture = testfoto::PastaDoTeste() / "lista.png";
    auto [rc, out] = HostOnX("--close-after 2 --picture " + Quote(picture.string()) + " screen " +
                                 Quote(KORVA_BORDALIS) + " ex_bordero",
                             60, testrecurso::AmbienteDoHost());
    EXPECT_EQ(rc, 1) << out;  // a plain failure: no crash, no timeout
    EXPECT_NE(out.find("korva-host: F_Bordero_Detalhe.frm(4): unknown property 'Boundz'\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("ex_bordero returned"), std::string::npos) << out;
    EXPECT_EQ(out.find("picture of"), std::string::npos) << out;  // no window was ever shown
    EXPECT_FALSE(std::filesystem::exists(picture));
    EXPECT_NE(out.find("korva-host: LibExit done"), std::string::npos) << out;
    EXPECT_NE(out.find("korva-host: unloaded"), std::string::npos) << out;
}

TEST_F(KorvaHostTest, TheParameterListInARealWindowWithItsRows) {
    for (const char* limite : kLimites) {
        SCOPED_TRACE(std::string("--close-after ") + limite);
        const QImage lista = ListaFechadaPeloLimite(limite, KORVA_PARAMIRA, "Ex_ParametroFinanceiro",
                                                    "PARAMETRO_FINANCEIRO");
        if (lista.isNull()) continue;
        // The demo row of company 1, selected: the dark selection bar across the grid.
        EXPECT_GT(testfoto::Conta(lista, QRect(0, 60, lista.width(), lista.height() - 60), QColor(10, 36, 106), 40),
                  1000);
        EXPECT_GT(TextoDoBotaoNovo(lista), 10);
    }
}

TEST_F(KorvaHostTest, AScreenRunEndsOnSigtermWithLibExitAndADeniedUsersRights) {
    const auto picture = testfoto::PastaDoTeste() / "consulta.png";
    // No bound of its own: a SIGTERM once the screen is up ends it, the windows closed as a user
    // would; the host then ends as after any screen run.
    auto [rc, out] = TProcesso("KORVA_PGDATABASE=" + Quote(fresh->Name()) + " " + Quote(KORVA_RUN_XVFB) + " " +
                               Quote(KORVA_TERM_WHEN_SHOWN) + " timeout 120 " + Quote(KORVA_HOST) +
                               " --user consulta --picture " + Quote(picture.string()) + " screen " +
                               Quote(KORVA_BORDALIS) + " ex_bordero")
                         .Espera();
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("korva-host: session user consulta"), std::string::npos) << out;
    EXPECT_NE(out.find("korva-host: SIGTERM: closing the windows"), std::string::npos) << out;
    EXPECT_NE(out.find("korva-host: LibExit done"), std::string::npos) << out;
    EXPECT_NE(out.find("korva-host: unloaded"), std::string::npos) << out;
    QImage lista(QString::fromStdString(picture.string()));
    ASSERT_FALSE(lista.isNull()) << out;
    // CONSULTA may not insert on BORDERO: "Novo" is greyed out.
    EXPECT_EQ(TextoDoBotaoNovo(lista), 0);
}

TEST_F(KorvaHostTest, ScreenNeedsADisplayOrHeadless) {
    const std::string screen = "screen " + Quote(KORVA_BORDALIS) + " ex_bordero";
    auto [rc, out] = TProcesso("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + Command(screen)).Espera();
    EXPECT_EQ(rc, 2) << out;
    EXPECT_NE(out.find("DISPLAY is not set"), std::string::npos) << out;
    EXPECT_NE(out.find("xvfb-run"), std::string::npos) << out;
    EXPECT_EQ(out.find("connected"), std::string::npos) << out;
    // The offscreen platform (this test's own) would leave a modal window nobody can close.
    auto [rc2, out2] = TProcesso("QT_QPA_PLATFORM=offscreen " + Command(screen)).Espera();
    EXPECT_EQ(rc2, 2) << out2;
    EXPECT_NE(out2.find("QT_QPA_PLATFORM is offscreen"), std::string::npos) << out2;
    EXPECT_NE(out2.find("xvfb-run"), std::string::npos) << out2;
    // A user the ERP does not know gets no screen.
    auto [rc3, out3] = Host("--headless --user ninguem " + screen);
    EXPECT_EQ(rc3, 1) << out3;
    EXPECT_NE(out3.find("Usuário não cadastrado: ninguem"), std::string::npos) << out3;
    EXPECT_EQ(out3.find("loaded"), std::string::npos) << out3;
}

// A wrong command line is named in the host's words before the usage; nothing is connected.
TEST_F(KorvaHostTest, WhatIsWrongWithTheArgumentsIsNamed) {
    struct TCaso {
        const char* Argumentos;
        const char* Dito;
    } casos[] = {
        {"--bogus attach x.so", "korva-host: unknown option --bogus"},
        {"--headless attach x.so --sem-tela", "korva-host: unknown option --sem-tela"},
        {"contabiliza x.so", "korva-host: unknown command contabiliza"},
        {"screen x.so", "korva-host: screen takes <plugin.so> <export> (1 argument given)"},
        {"retorno-banco a", "korva-host: retorno-banco takes <remessa> <retorno> (1 argument given)"},
        {"--headless", "korva-host: no command given"},
        {"--close-after 2,5 screen x.so ex_bordero", "korva-host: --close-after needs a number of seconds"},
    };
    for (const TCaso& c : casos) {
        auto [rc, out] = Host(c.Argumentos);
        EXPECT_EQ(rc, 2) << c.Argumentos << "\n" << out;
        EXPECT_EQ(out.rfind(c.Dito, 0), 0u) << c.Argumentos << "\n" << out;
        EXPECT_NE(out.find("usage: korva-host"), std::string::npos) << out;
        EXPECT_EQ(out.find("connected"), std::string::npos) << out;
    }
    // Seconds with a point, under any locale.
    auto [rc, out] = Host("--headless --close-after 0.5 screen " + Quote(KORVA_PARAMIRA) + " Ex_ParametroFinanceiro");
    EXPECT_EQ(rc, 3) << out;
}

// A display that does not answer is named, and the host ends with the status of no display
// instead of the toolkit's abort.
TEST_F(KorvaHostTest, ADisplayThatCannotBeReachedIsNamed) {
    for (const std::string& comando : {"attach " + Quote(KORVA_BORDALIS), "screen " + Quote(KORVA_BORDALIS) + " ex_bordero"}) {
        auto [rc, out] = TProcesso("env -u QT_QPA_PLATFORM DISPLAY=:999 " + Command(comando)).Espera();
        EXPECT_EQ(rc, 2) << out;
        EXPECT_NE(out.find("korva-host: cannot reach the display :999 (DISPLAY): no X server answers there"),
                  std::string::npos)
            << out;
        EXPECT_EQ(out.find("Reinstalling"), std::string::npos) << out;
        EXPECT_EQ(out.find("connected"), std::string::npos) << out;
    }
}

// The bank's stand-in opens no window: it needs no display, nor --headless.
TEST_F(KorvaHostTest, TheBanksReturnNeedsNoDisplay) {
    const std::string retorno = (dir / "RET0001.TXT").string();
    auto [rc, out] = TProcesso("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                               Command("retorno-banco " + Quote(std::string(CUSTODIA_FIXTURES) + "/remessa_lote1.txt") +
                                       " " + Quote(retorno)))
                         .Espera();
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("korva-host: retorno do banco gravado em " + retorno), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::exists(retorno));
    std::tie(rc, out) = TProcesso("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                  Command("retorno-banco " + Quote((dir / "nao-ha.txt").string()) + " " + Quote(retorno)))
                            .Espera();
    EXPECT_EQ(rc, 1) << out;
    EXPECT_NE(out.find("korva-host: Não foi possível ler a remessa"), std::string::npos) << out;
}

TEST_F(KorvaHostTest, TheServerGoneBeforeTheAttachReadsAnything) {
    // DBSync's first statement waits on a lock this test holds; the server then ends the host's
    // session before that statement has read anything.
    check->Execute("create function korva.espera_leitura() returns boolean language plpgsql as $$\n"
                   "begin perform pg_advisory_lock_shared(4242); perform pg_advisory_unlock_shared(4242); "
                   "return true; end $$");
    check->Execute("create or replace view korva.korva_session as select r.name, r.c_value, r.n_value "
                   "from korva.korva_session_row r where r.session_key = korva.session_key() and "
                   "korva.espera_leitura()");
    check->Execute("select pg_advisory_lock(4242) from dual");
    TProcesso host(Command("--headless attach " + Quote(KORVA_BORDALIS)));
    std::string pid;
    for (int i = 0; i < 600 && pid.empty(); ++i) {
        pid = Value("select max(pid)::text from pg_stat_activity where datname = current_database() and "
                    "wait_event_type = 'Lock' and wait_event = 'advisory'");
        if (pid.empty()) usleep(100 * 1000);
    }
    ASSERT_FALSE(pid.empty()) << "the host never reached its attach";
    check->Execute("select pg_terminate_backend(" + pid + ") from dual");
    check->Execute("select pg_advisory_unlock(4242) from dual");
    auto [rc, out] = host.Espera();
    ExpectTheOriginalError(rc, out);
    EXPECT_EQ(out.find("DBSync done"), std::string::npos) << out;
}

TEST_F(KorvaHostTest, TheServerGoneDuringTheAttach) {
    // DBSync has read the session rows; the server goes as it deletes them.
    DropsTheConnectionOn("korva.korva_session_row", "delete");
    auto [rc, out] = Host("--headless attach " + Quote(KORVA_BORDALIS));
    ExpectTheOriginalError(rc, out);
    EXPECT_NE(out.find("korva-host: loaded"), std::string::npos) << out;
    EXPECT_EQ(out.find("DBSync done"), std::string::npos) << out;
}

TEST_F(KorvaHostTest, TheServerGoneInTheMiddleOfARemittance) {
    // The file is written; the server goes as the host records the batch as sent.
    DropsTheConnectionOn("korva_fin.custodia_cheque", "update");
    const std::string arquivo = (dir / "REM0001.TXT").string();
    auto [rc, out] = Host("--headless remessa " + Quote(KORVA_BORDALIS) + " 1 " + Quote(arquivo));
    ExpectTheOriginalError(rc, out);
    EXPECT_EQ(Value("select situacao from korva_fin.custodia_cheque where id_custodia_cheque = 1"), "0");
    EXPECT_FALSE(std::filesystem::exists(arquivo));  // a batch not sent leaves no file to send
}

TEST_F(KorvaHostTest, TheServerGoneInTheMiddleOfAReturn) {
    // The return row is in; the server goes as the plug-in stores the first item.
    DropsTheConnectionOn("korva_fin.custodia_cheque_retorno_item", "insert");
    const std::string antes = Value("select count(*) from korva_fin.custodia_cheque_retorno");
    auto [rc, out] = Host("--headless retorno " + Quote(KORVA_BORDALIS) + " 9001 " +
                          Quote(std::string(CUSTODIA_FIXTURES) + "/retorno_normal.txt"));
    ExpectTheOriginalError(rc, out);
    EXPECT_EQ(Value("select count(*) from korva_fin.custodia_cheque_retorno"), antes);
    EXPECT_EQ(Value("select count(*) from korva_fin.custodia_cheque_retorno_item"), "0");
}

}  // namespace
