// The two plug-in libraries as the host sees them: loaded with RTLD_LOCAL, attached to the host's
// session, shut down and unloaded.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include <memory>
#include <set>
#include <string>

#include <QApplication>
#include <QWidget>

#include "HostSession.h"
#include "PluginLibrary.h"
#include "Processo.h"
#include "TestDb.h"
#include "db/Database.h"
#include "db/Query.h"

using namespace korva;

namespace {

class PluginsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fresh = std::make_unique<testdb::TFreshDatabase>("pluginstest"); }
    static void TearDownTestSuite() { fresh.reset(); }
    void SetUp() override { host = fresh->OpenDatabase("HostDatabase"); }
    void TearDown() override { host.reset(); }

    int SessionRows() {
        db::TQuery q;
        q.SetDatabaseName("HostDatabase");
        q.SQL().Add("select count(*) n from korva.korva_session");
        q.Open();
        return static_cast<int>(q.FieldByName("N").AsInteger());
    }

    static inline std::unique_ptr<testdb::TFreshDatabase> fresh;
    std::unique_ptr<db::TDatabase> host;
};

TEST_F(PluginsTest, EachLibraryExportsOnlyItsTable) {
    for (const char* path : {KORVA_BORDALIS, KORVA_PARAMIRA}) {
        SCOPED_TRACE(path);
        host::TPluginLibrary plugin;
        plugin.Load(path);
        EXPECT_NE(plugin.Find("DBSync"), nullptr);
        EXPECT_NE(plugin.Find("LibExit"), nullptr);
        // Nothing of the frame or the platform is visible from outside.
        for (const char* hidden : {"InicializaBiblioteca", "_ZN5korva5frame6DBSyncEPv", "DataModule_Library",
                                   "_ZN5korva2ui11ApplicationEv"})
            EXPECT_EQ(plugin.Find(hidden), nullptr) << hidden;
        EXPECT_THROW(plugin.CallScreen("ex_nao_existe", true), host::EPluginError);
        plugin.LibExit();
    }
}

TEST_F(PluginsTest, EachScreenIsTheExportOfItsLibrary) {
    host::TPluginLibrary bordalis, paramira;
    bordalis.Load(KORVA_BORDALIS);
    paramira.Load(KORVA_PARAMIRA);
    EXPECT_NE(bordalis.Find("ex_bordero"), nullptr);
    EXPECT_EQ(paramira.Find("ex_bordero"), nullptr);
    EXPECT_NE(paramira.Find("Ex_ParametroFinanceiro"), nullptr);
    EXPECT_EQ(bordalis.Find("Ex_ParametroFinanceiro"), nullptr);
    bordalis.LibExit();
    paramira.LibExit();
}

// The probe export of the test copies: the library's application object, language and
// connection parameters.
std::string Estado(host::TPluginLibrary& plugin) {
    using TSonda = void (*)(char*, size_t);
    char out[2048] = {};
    reinterpret_cast<TSonda>(plugin.Require("korva_sonda_estado"))(out, sizeof out);
    return out;
}

// One part of the probe's text ("idioma=3", "app=0x...").
std::string Parte(const std::string& estado, const std::string& nome) {
    const size_t i = estado.find(nome + "=");
    if (i == std::string::npos) return {};
    const size_t fim = estado.find(' ', i);
    return estado.substr(i + nome.size() + 1, fim == std::string::npos ? std::string::npos : fim - i - nome.size() - 1);
}

TEST_F(PluginsTest, BothLibrariesInOneProcessKeepTheirOwnState) {
    host::TPluginLibrary bordalis, paramira;
    bordalis.Load(KORVA_BORDALIS_SONDA);
    paramira.Load(KORVA_PARAMIRA_SONDA);
    const std::string appB = Parte(Estado(bordalis), "app"), appP = Parte(Estado(paramira), "app");
    EXPECT_NE(appB, appP);  // an application object each
    EXPECT_EQ(Parte(Estado(bordalis), "janela"), "0");

    host::WriteSessionRows(*host, {{"LANGUAGE", "3"}, {"ORIGEM", "bordalis"}});
    bordalis.DBSync(host->Handle());
    EXPECT_EQ(SessionRows(), 0);
    const std::string b1 = Estado(bordalis);
    EXPECT_EQ(Parte(b1, "idioma"), "3");
    EXPECT_EQ(Parte(b1, "parametros"), "LANGUAGE=3;ORIGEM=bordalis;");
    EXPECT_EQ(Parte(b1, "janela"), "1");
    // The other one has not attached: its own parameters and language, no window yet.
    const std::string p0 = Estado(paramira);
    EXPECT_EQ(Parte(p0, "idioma"), "1");
    EXPECT_EQ(Parte(p0, "conectado"), "0");
    EXPECT_EQ(p0.find("ORIGEM"), std::string::npos) << p0;
    EXPECT_EQ(Parte(p0, "janela"), "0");

    host::WriteSessionRows(*host, {{"LANGUAGE", "2"}, {"ORIGEM", "paramira"}});
    paramira.DBSync(host->Handle());
    EXPECT_EQ(SessionRows(), 0);
    EXPECT_EQ(Parte(Estado(paramira), "idioma"), "2");
    EXPECT_EQ(Parte(Estado(paramira), "parametros"), "LANGUAGE=2;ORIGEM=paramira;");
    EXPECT_EQ(Estado(bordalis), b1);  // the other's attach changed nothing here

    // Shutting one down frees its data module and dialogs only.
    bordalis.LibExit();
    EXPECT_NE(Estado(bordalis).find("sem modulo"), std::string::npos);
    EXPECT_EQ(Parte(Estado(bordalis), "app"), appB);  // the application object goes at unload
    const std::string p1 = Estado(paramira);
    EXPECT_EQ(Parte(p1, "idioma"), "2");
    EXPECT_EQ(Parte(p1, "conectado"), "1");
    host::WriteSessionRows(*host, {{"LANGUAGE", "1"}, {"ORIGEM", "paramira de novo"}});
    EXPECT_NO_THROW(paramira.DBSync(host->Handle()));
    EXPECT_EQ(SessionRows(), 0);
    const std::string p2 = Estado(paramira);

    // Unloading one leaves the other as it was.
    bordalis.Unload();
    EXPECT_EQ(Estado(paramira), p2);
    EXPECT_EQ(Parte(p2, "app"), appP);
    EXPECT_EQ(Parte(p2, "idioma"), "1");
    paramira.LibExit();
    paramira.Unload();
    // The host's session survives both: the libraries only attached to it.
    EXPECT_TRUE(host->Connected());
    EXPECT_EQ(SessionRows(), 0);
}

// The built libraries side by side in one process, both lists shown modeless: each window is its
// own library's, each library keeps its session and language, and unloading one takes its window
// only.
TEST_F(PluginsTest, BothScreensModelessInOneProcessEachKeepingItsOwnState) {
    host::TPluginLibrary bordalis, paramira;
    bordalis.Load(KORVA_BORDALIS_SONDA);
    paramira.Load(KORVA_PARAMIRA_SONDA);
    host::WriteSessionRows(*host, {{"LANGUAGE", "3"}});
    bordalis.DBSync(host->Handle());
    host::WriteSessionRows(*host, {{"LANGUAGE", "1"}});
    paramira.DBSync(host->Handle());
    bordalis.CallScreen("ex_bordero", false);
    paramira.CallScreen("Ex_ParametroFinanceiro", false);
    auto janelas = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::multiset<std::string> t;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) t.insert(w->windowTitle().toStdString());
        return t;
    };
    EXPECT_EQ(janelas().count("Parâmetros Financeiro"), 1u);
    EXPECT_EQ(janelas().size(), 2u);
    EXPECT_EQ(Parte(Estado(bordalis), "idioma"), "3");
    EXPECT_EQ(Parte(Estado(paramira), "idioma"), "1");
    EXPECT_NE(Parte(Estado(bordalis), "app"), Parte(Estado(paramira), "app"));
    // Its windows go with its application object at unload; the other's stay.
    bordalis.LibExit();
    bordalis.Unload();
    EXPECT_EQ(janelas(), (std::multiset<std::string>{"Parâmetros Financeiro"}));
    EXPECT_EQ(Parte(Estado(paramira), "conectado"), "1");
    EXPECT_EQ(Parte(Estado(paramira), "idioma"), "1");
    paramira.LibExit();
    paramira.Unload();
    EXPECT_TRUE(janelas().empty());
    EXPECT_TRUE(host->Connected());
}

// What the library's load wrote on stderr, where a failed step of its unit table reports itself.
std::string StderrOf(const std::function<void()>& run) {
    std::fflush(stderr);
    char path[] = "/tmp/korva-plugins-stderr-XXXXXX";
    const int file = mkstemp(path);
    const int saved = dup(2);
    dup2(file, 2);
    run();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string text;
    char buffer[512];
    lseek(file, 0, SEEK_SET);
    for (ssize_t n; (n = read(file, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(file);
    unlink(path);
    return text;
}

TEST_F(PluginsTest, BothLibrariesRunTheirSoapStepAtLoadInOneProcess) {
    // The unit table runs every step in order and stops at the first that fails, saying so on
    // stderr; a library whose steps did not all run refuses DBSync. So a silent load and a
    // working DBSync mean the SOAP step (all thirteen bindings) ran without a failure.
    host::TPluginLibrary bordalis, paramira;
    EXPECT_EQ(StderrOf([&] {
                  bordalis.Load(KORVA_BORDALIS);
                  paramira.Load(KORVA_PARAMIRA);
              }),
              "");
    host::WriteSessionRows(*host, {{"LANGUAGE", "1"}});
    EXPECT_NO_THROW(bordalis.DBSync(host->Handle()));
    host::WriteSessionRows(*host, {{"LANGUAGE", "1"}});
    EXPECT_NO_THROW(paramira.DBSync(host->Handle()));
    EXPECT_EQ(StderrOf([&] {
                  bordalis.LibExit();
                  paramira.LibExit();
                  bordalis.Unload();
                  paramira.Unload();
              }),
              "");
}

TEST_F(PluginsTest, ALibraryCanBeLoadedAgainAfterUnload) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        host::TPluginLibrary plugin;
        plugin.Load(KORVA_BORDALIS_SONDA);
        // Each load starts from the library's own beginning: nothing of the round before.
        EXPECT_EQ(Parte(Estado(plugin), "idioma"), "1");
        EXPECT_EQ(Parte(Estado(plugin), "janela"), "0");
        host::WriteSessionRows(*host, {{"LANGUAGE", std::to_string(round + 2)}});
        plugin.DBSync(host->Handle());
        EXPECT_EQ(SessionRows(), 0);
        EXPECT_EQ(Parte(Estado(plugin), "idioma"), std::to_string(round + 2));
        plugin.LibExit();
        plugin.Unload();
        EXPECT_FALSE(plugin.Loaded());
    }
}

TEST_F(PluginsTest, ALibraryUnloadedAfterChangingTheCaseOfATextLeavesNothingBehind) {
    // The case mapping keeps a locale of its own once it is first used; a host that loads and
    // unloads a library many times must get it back at each unload. The sanitized build's leak
    // check at the end of this program fails when an unload leaves it behind.
    using TMaiusculas = void (*)(const char*, char*, size_t);
    for (const char* biblioteca : {KORVA_BORDALIS_SONDA, KORVA_PARAMIRA_SONDA}) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(std::string(biblioteca) + " round " + std::to_string(round));
            host::TPluginLibrary plugin;
            plugin.Load(biblioteca);
            char out[64] = {};
            reinterpret_cast<TMaiusculas>(plugin.Require("korva_sonda_maiusculas"))("ação são", out, sizeof out);
            EXPECT_STREQ(out, "AÇÃO SÃO");
            plugin.LibExit();
            plugin.Unload();
            EXPECT_FALSE(plugin.Loaded());
        }
    }
}

TEST_F(PluginsTest, ALibraryThatCouldNotStartSaysSoInEveryExport) {
    // A host that made no application object with windows before loading the library.
    const auto [rc, out] = testproc::Executa(testproc::Quote(KORVA_SEM_APLICACAO) + " " + testproc::Quote(KORVA_BORDALIS));
    ASSERT_EQ(rc, 0) << out;
    const std::string motivo =
        "A biblioteca Bordalis não foi iniciada: InicializaBiblioteca: o programa que carregou a biblioteca não "
        "criou a aplicação de janelas (QApplication)";
    EXPECT_NE(out.find("DBSync: " + motivo), std::string::npos) << out;
    EXPECT_NE(out.find("ex_retorno_custodia_cheque_bradesco: " + motivo), std::string::npos) << out;
    EXPECT_NE(out.find("LibExit: ran"), std::string::npos) << out;  // nothing to free, nothing reached
}

TEST_F(PluginsTest, AMissingLibrarySaysWhy) {
    host::TPluginLibrary plugin;
    try {
        plugin.Load("/nao/existe/libX.so");
        FAIL();
    } catch (const host::EPluginError& e) {
        EXPECT_NE(std::string(e.what()).find("/nao/existe/libX.so"), std::string::npos);
    }
}

}  // namespace
