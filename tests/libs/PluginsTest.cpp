// The two plug-in libraries as the host sees them: loaded with RTLD_LOCAL, attached to the host's
// session, shut down and unloaded.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <string>

#include "HostSession.h"
#include "PluginLibrary.h"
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

TEST_F(PluginsTest, BothLibrariesInOneProcessKeepTheirOwnState) {
    host::TPluginLibrary bordalis, paramira;
    bordalis.Load(KORVA_BORDALIS);
    paramira.Load(KORVA_PARAMIRA);

    host::WriteSessionRows(*host, {{"LANGUAGE", "3"}});
    bordalis.DBSync(host->Handle());
    EXPECT_EQ(SessionRows(), 0);
    host::WriteSessionRows(*host, {{"LANGUAGE", "2"}});
    paramira.DBSync(host->Handle());
    EXPECT_EQ(SessionRows(), 0);

    // Shutting one down frees its data module and dialogs only: the other still attaches.
    bordalis.LibExit();
    host::WriteSessionRows(*host, {{"LANGUAGE", "1"}});
    EXPECT_NO_THROW(paramira.DBSync(host->Handle()));
    EXPECT_EQ(SessionRows(), 0);
    paramira.LibExit();

    bordalis.Unload();
    paramira.Unload();
    // The host's session survives both: the libraries only attached to it.
    EXPECT_TRUE(host->Connected());
    EXPECT_EQ(SessionRows(), 0);
}

TEST_F(PluginsTest, ALibraryCanBeLoadedAgainAfterUnload) {
    for (int round = 0; round < 2; ++round) {
        host::TPluginLibrary plugin;
        plugin.Load(KORVA_BORDALIS);
        host::WriteSessionRows(*host, {{"LANGUAGE", "1"}});
        plugin.DBSync(host->Handle());
        plugin.LibExit();
        plugin.Unload();
    }
    SUCCEED();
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
