// The run command as a user types it (bash scripts/run.sh [PLUGIN] [korva-host options]), without
// a display and with one that cannot be reached: the exit status and what it says. The script
// runs as it stands from a checkout of its own whose build, package and database steps are
// stand-ins (the build is this one's, the database a fresh copy of the test template), so only
// what the script itself decides is under test, with the real korva-host and plug-in.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>

#include <QImage>
#include <QString>

#include "Fotos.h"
#include "Processo.h"
#include "RecursosQuebrados.h"
#include "TestDb.h"

namespace fs = std::filesystem;

namespace {

using korva::testproc::Quote;

std::string PastaDasFontes() {
    const char* s = std::getenv("KORVA_SOURCE_DIR");
    return s ? s : ".";
}

void Escreve(const fs::path& p, const std::string& texto, bool executavel = false) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << texto;
    if (executavel) chmod(p.c_str(), 0755);
}

class RunScriptTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fresh = std::make_unique<korva::testdb::TFreshDatabase>("runscript"); }
    static void TearDownTestSuite() { fresh.reset(); }

    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "korva_run.XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        checkout = root / "checkout";
        fs::create_directories(checkout / "scripts");
        for (const char* script : {"scripts/run.sh", "scripts/configure.sh"})
            fs::copy_file(fs::path(PastaDasFontes()) / script, checkout / script);
        // The stand-ins: packages there, the build done, the test's database in place of the
        // demo one.
        Escreve(checkout / "scripts/install-deps.sh", "exit 0\n");
        const auto var = [](const char* nome) { return std::string(std::getenv(nome) ? std::getenv(nome) : ""); };
        Escreve(checkout / "scripts/db.sh",
                "case \"$1\" in\n"
                "  start) echo 'db.sh: server already running' ;;\n"
                "  env) echo \"export KORVA_PGHOST=" + Quote(var("KORVA_PGHOST")) + "\"\n"
                "       echo \"export KORVA_PGPORT=" + Quote(var("KORVA_PGPORT")) + "\"\n"
                "       echo \"export KORVA_PGUSER=" + Quote(var("KORVA_PGUSER")) + "\"\n"
                "       echo \"export KORVA_PGDATABASE=" + Quote(fresh->Name()) + "\" ;;\n"
                "esac\n");
        Escreve(root / "bin/cmake", "#!/bin/sh\nexit 0\n", true);
        build = root / "build";
        fs::create_directories(build / "erp/host");
        fs::create_directories(build / "libs/bordalis");
        fs::create_symlink(KORVA_HOST, build / "erp/host/korva-host");
        fs::create_symlink(KORVA_BORDALIS, build / "libs/bordalis/libBordalis.so");
        usuario = root / "usuario";
        fs::create_directories(usuario);
    }
    void TearDown() override { fs::remove_all(root); }

    // What the user types in their own folder, after `env` settings (its options first); bounded, so a run that
    // waits for a user fails with the status of timeout (124) instead of hanging the suite.
    std::pair<int, std::string> Run(const std::string& ambiente, const std::string& argumentos) {
        return korva::testproc::Executa("cd " + Quote(usuario.string()) + " && env -u KORVA_RUN_PICTURE " + ambiente +
                                        " PATH=" + Quote((root / "bin").string()) + ":\"$PATH\" KORVA_BUILD_DIR=" +
                                        Quote(build.string()) + " timeout 120 bash " +
                                        Quote((checkout / "scripts/run.sh").string()) + " " + argumentos);
    }

    static inline std::unique_ptr<korva::testdb::TFreshDatabase> fresh;
    fs::path root, checkout, build, usuario;
};

constexpr const char* kSemTela = "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";

// The list's picture: the window of the bordereau list, wide, with its rows.
void ConfereFotoDaLista(const fs::path& arquivo) {
    const QImage foto(QString::fromStdString(arquivo.string()));
    ASSERT_FALSE(foto.isNull()) << arquivo;
    EXPECT_EQ(foto.width(), 760);
    EXPECT_TRUE(korva::testfoto::MostraLinhasDaLista(foto));
}

TEST_F(RunScriptTest, WithoutADisplayTheUsersBoundAndPictureWin) {
    // The default bound would keep the screen open for 300 seconds: the user's second ends it.
    auto [rc, out] = Run(std::string(kSemTela) + " KORVA_RUN_SECONDS=300", "--close-after 1 --picture tela.png");
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("korva-host: time is up: closing the windows"), std::string::npos) << out;
    EXPECT_NE(out.find("run.sh: no display: the screen ran on a private X server; picture of its window: tela.png"),
              std::string::npos)
        << out;
    // Named relative to the user's folder, it is there; the default picture is not made.
    ConfereFotoDaLista(usuario / "tela.png");
    EXPECT_FALSE(fs::exists(build / "run")) << out;
}

TEST_F(RunScriptTest, WithoutADisplayTheDefaultsApplyWhenTheUserGivesNone) {
    auto [rc, out] = Run(std::string(kSemTela) + " KORVA_RUN_SECONDS=1", "");
    EXPECT_EQ(rc, 0) << out;
    const fs::path padrao = build / "run/ex_bordero.png";
    EXPECT_NE(out.find("picture of its window: " + padrao.string()), std::string::npos) << out;
    ConfereFotoDaLista(padrao);
}

TEST_F(RunScriptTest, APictureThatCannotBeWrittenIsToldOnceAndFails) {
    const std::string foto = (root / "nao-existe/tela.png").string();
    auto [rc, out] = Run(std::string(kSemTela) + " KORVA_RUN_SECONDS=300", "--close-after 1 --picture " + Quote(foto));
    EXPECT_EQ(rc, 1) << out;
    const std::string dito = "korva-host: no picture saved to " + foto + " (the file could not be written)";
    const size_t primeira = out.find(dito);
    EXPECT_NE(primeira, std::string::npos) << out;
    EXPECT_EQ(out.find(dito, primeira + 1), std::string::npos) << out;
    EXPECT_EQ(out.find("no picture was taken"), std::string::npos) << out;  // the windows were closed by the bound
    // The host has said why; the script says only that the run failed.
    EXPECT_NE(out.find("run.sh: the screen failed: korva-host ended with status 1"), std::string::npos) << out;
    EXPECT_EQ(out.find("picture of its window"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(root / "nao-existe")) << "the script made the user's folder";
}

TEST_F(RunScriptTest, AScreenThatCannotBeMadeIsAFailureOfTheRun) {
    // The build's host runs with a record screen resource that does not fit: the list cannot be
    // made, the host names the resource and its line, and the script says the screen failed.
    fs::remove(build / "erp/host/korva-host");
    Escreve(build / "erp/host/korva-host",
            "#!/bin/sh\nexec env " + korva::testrecurso::AmbienteDoHost() + " " + Quote(KORVA_HOST) + " \"$@\"\n", true);
    auto [rc, out] = Run(std::string(kSemTela) + " KORVA_RUN_SECONDS=300", "--close-after 1");
    EXPECT_EQ(rc, 1) << out;
    EXPECT_NE(out.find("korva-host: F_Bordero_Detalhe.frm(4): unknown property 'Boundz'"), std::string::npos) << out;
    EXPECT_NE(out.find("run.sh: the screen failed: korva-host ended with status 1"), std::string::npos) << out;
    EXPECT_EQ(out.find("picture of its window"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(build / "run/ex_bordero.png")) << out;
}

TEST_F(RunScriptTest, ADisplayThatCannotBeReachedIsNamed) {
    auto [rc, out] = Run("-u QT_QPA_PLATFORM DISPLAY=:999", "");
    EXPECT_EQ(rc, 2) << out;
    EXPECT_NE(out.find("korva-host: cannot reach the display :999"), std::string::npos) << out;
    EXPECT_EQ(out.find("Reinstalling"), std::string::npos) << out;  // not the toolkit's abort
    EXPECT_EQ(out.find("connected"), std::string::npos) << out;
}

TEST_F(RunScriptTest, AnUnknownOptionOrPlugInIsNamed) {
    auto [rc, out] = Run(kSemTela, "--bogus");
    EXPECT_EQ(rc, 2) << out;
    EXPECT_NE(out.find("korva-host: unknown option --bogus"), std::string::npos) << out;
    EXPECT_NE(out.find("usage: korva-host"), std::string::npos) << out;
    std::tie(rc, out) = Run(kSemTela, "contabil");
    EXPECT_EQ(rc, 2) << out;
    EXPECT_NE(out.find("run.sh: unknown plug-in 'contabil' (known: bordalis, paramira)"), std::string::npos) << out;
}

}  // namespace
