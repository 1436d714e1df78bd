// Two checkouts, one copied from the other with its running cluster (cp -a): each starts,
// stops and destroys only its own server.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Processo.h"

namespace fs = std::filesystem;

namespace {

std::string SourceDir() {
    const char* s = std::getenv("KORVA_SOURCE_DIR");
    return s ? s : ".";
}

using korva::testproc::Quote;

std::pair<int, std::string> Shell(const std::string& command) {
    return korva::testproc::Executa("env -u KORVA_DB_DIR " + command);
}

class CheckoutCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "korva_copia.XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        // The server's own user must reach the checkouts (root runs it as postgres).
        chmod(root.c_str(), 0755);
        original = root / "original";
        copia = root / "copia";
        fs::create_directories(original);
        for (const char* part : {"scripts", "erp"}) fs::copy(fs::path(SourceDir()) / part, original / part, fs::copy_options::recursive);
    }
    void TearDown() override {
        for (const fs::path& checkout : {copia, original})
            if (fs::exists(checkout / "scripts")) Shell("bash " + Quote((checkout / "scripts/db.sh").string()) + " destroy");
        fs::remove_all(root);
    }
    std::pair<int, std::string> Db(const fs::path& checkout, const std::string& what) {
        return Shell("bash " + Quote((checkout / "scripts/db.sh").string()) + " " + what);
    }
    fs::path root, original, copia;
};

TEST_F(CheckoutCopyTest, EachCheckoutStartsAndStopsOnlyItsOwnServer) {
    auto [rc, out] = Db(original, "start");
    ASSERT_EQ(rc, 0) << out;
    ASSERT_EQ(Db(original, "status").first, 0);
    ASSERT_TRUE(fs::exists(original / ".work/db/data/postmaster.pid")) << "the cluster is not in the checkout";
    // A quiet cluster: what the copy takes is whole.
    ASSERT_EQ(Db(original, "psql -c checkpoint").first, 0);
    ASSERT_EQ(Shell("cp -a " + Quote(original.string()) + " " + Quote(copia.string())).first, 0);

    // The copy's stop, status and destroy see no server of theirs and leave the original alone.
    std::tie(rc, out) = Db(copia, "status");
    EXPECT_EQ(rc, 3) << out;
    std::tie(rc, out) = Db(copia, "stop");
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("server not running"), std::string::npos) << out;
    EXPECT_EQ(Db(original, "status").first, 0) << "the copy stopped the original's server";

    // The copy starts its own server, on its own socket; both run.
    std::tie(rc, out) = Db(copia, "start");
    ASSERT_EQ(rc, 0) << out;
    std::tie(rc, out) = Db(copia, "status");
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find((copia / ".work/db/run").string()), std::string::npos) << out;
    EXPECT_EQ(Db(original, "status").first, 0);
    std::tie(rc, out) = Db(copia, "psql -Atc 'select 1'");
    EXPECT_EQ(rc, 0) << out;

    // Destroying the copy stops its server only.
    std::tie(rc, out) = Db(copia, "destroy");
    EXPECT_EQ(rc, 0) << out;
    EXPECT_FALSE(fs::exists(copia / ".work/db"));
    EXPECT_EQ(Db(original, "status").first, 0);

    std::tie(rc, out) = Db(original, "stop");
    EXPECT_EQ(rc, 0) << out;
    EXPECT_EQ(Db(original, "status").first, 3);
}

// The demo database follows erp/sql/: built again at start when the files changed since it was
// built, or when it was built before the checksum was kept (an older cluster); a file that fails
// leaves the database it had.
TEST_F(CheckoutCopyTest, StartBuildsTheDemoDatabaseAgainWhenErpSqlChanged) {
    const fs::path marca = original / "erp/sql/99_marca_teste.sql";
    auto marcado = [&] { return Db(original, "psql -Atc 'select count(*) from korva.marca_teste'"); };
    auto [rc, out] = Db(original, "start");
    ASSERT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("building the demo database"), std::string::npos) << out;
    std::tie(rc, out) = Db(original, "start");
    ASSERT_EQ(rc, 0) << out;
    EXPECT_EQ(out.find("building"), std::string::npos) << out;  // unchanged: kept

    { std::ofstream(marca) << "create table korva.marca_teste (x integer);\n"; }
    std::tie(rc, out) = Db(original, "start");
    ASSERT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("erp/sql/ changed since the demo database 'korva' was built"), std::string::npos) << out;
    EXPECT_EQ(marcado(), std::make_pair(0, std::string("0\n")));

    // An older cluster: no checksum kept with it.
    ASSERT_EQ(Db(original, "psql -c 'insert into korva.marca_teste values (1)'").first, 0);
    fs::remove(original / ".work/db/demo-sql.sha256");
    std::tie(rc, out) = Db(original, "start");
    ASSERT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("building it again"), std::string::npos) << out;
    EXPECT_EQ(marcado(), std::make_pair(0, std::string("0\n")));

    // A file that fails: start fails, naming it; the database built before stays.
    ASSERT_EQ(Db(original, "psql -c 'insert into korva.marca_teste values (2)'").first, 0);
    { std::ofstream(marca, std::ios::app) << "insert into korva.tabela_que_nao_existe values (1);\n"; }
    std::tie(rc, out) = Db(original, "start");
    EXPECT_NE(rc, 0) << out;
    EXPECT_NE(out.find("applying 99_marca_teste.sql failed"), std::string::npos) << out;
    EXPECT_EQ(marcado(), std::make_pair(0, std::string("1\n")));
    EXPECT_EQ(Db(original, "stop").first, 0);
}

// The server keeps the time zone of whoever starts it, as an ERP server shares its desktops' zone:
// SYSDATE is the local clock of the one who started it, and a start in another zone moves a
// running server there. A TZ that names no zone file leaves the system's zone.
TEST_F(CheckoutCopyTest, TheServerTakesTheTimeZoneOfWhoStartsIt) {
    // The half hours SYSDATE stands from UTC, and the server's zone.
    auto zona = [&](const std::string& tz) {
        auto [rc, out] = Shell("TZ=" + Quote(tz) + " bash " + Quote((original / "scripts/db.sh").string()) + " start");
        EXPECT_EQ(rc, 0) << out;
        return Db(original, "psql -Atc \"select round(extract(epoch from (oracle.sysdate()::timestamp - "
                            "(now() at time zone 'UTC'))) / 1800)::integer || ' ' || current_setting('TimeZone')\"").second;
    };
    EXPECT_EQ(zona("America/Sao_Paulo"), "-6 America/Sao_Paulo\n");
    EXPECT_EQ(zona(":Asia/Kolkata"), "11 Asia/Kolkata\n");  // the server was running
    EXPECT_EQ(zona("/usr/share/zoneinfo/Asia/Tokyo"), "18 Asia/Tokyo\n");
    const std::string sistema = zona("Nowhere/Atlantis");
    EXPECT_EQ(sistema.find("Nowhere"), std::string::npos) << sistema;
    EXPECT_EQ(Db(original, "stop").first, 0);
}

}  // namespace
