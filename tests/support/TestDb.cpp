/*
 * Provides PostgreSQL databases for tests, driving the cluster through a shell script and libpq.
 * Server() finds and starts the cluster once per process, EnsureTemplate() loads the numbered SQL
 * files into a template database, and TFreshDatabase clones that template and drops the clone at
 * the end. DatabaseTest keeps one clone for the running suite and opens it anew for each test.
 * Administrative work goes through short-lived connections to the "postgres" database, and a
 * failed statement surfaces as std::runtime_error.
 */
#include "TestDb.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Processo.h"
#include "db/Query.h"

namespace korva::testdb {

namespace {

std::string SourceDir() {
    if (const char* s = std::getenv("KORVA_SOURCE_DIR"); s && *s) return s;
    return KORVA_TESTDB_SOURCE_DIR;
}

// Captures standard output only, so a caller wanting error text adds 2>&1 to the command. The
// status is pclose's raw wait status: compare it with zero, don't read it as an exit code.
std::string Run(const std::string& cmd, int* status = nullptr) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) throw std::runtime_error("cannot run: " + cmd);
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) out += buf.data();
    const int rc = pclose(p);
    if (status) *status = rc;
    return out;
}

// Quoting for libpq connection strings, not for a shell: o'x becomes 'o\'x'. Shell arguments go
// through testproc::Quote instead.
std::string Quote(const std::string& v) {
    std::string q = "'";
    for (char c : v) {
        if (c == '\'' || c == '\\') q += '\\';
        q += c;
    }
    return q + "'";
}

struct Conn {
    PGconn* c = nullptr;
    explicit Conn(const std::string& info) : c(PQconnectdb(info.c_str())) {
        // Without this, libpq prints notices to stderr, such as the one "drop database if exists"
        // raises when there is nothing to drop.
        PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    }
    ~Conn() { PQfinish(c); }
    bool Ok() const { return c && PQstatus(c) == CONNECTION_OK; }
    // Gives the first column of the first row; no row, a null and an empty text all come back as
    // an empty string.
    std::string Exec(const std::string& sql) const {
        PGresult* r = PQexec(c, sql.c_str());
        const auto st = PQresultStatus(r);
        std::string value;
        if (st == PGRES_TUPLES_OK && PQntuples(r) > 0 && PQnfields(r) > 0) value = PQgetvalue(r, 0, 0);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            // The message belongs to the result, so it is copied before PQclear frees it.
            const std::string msg = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error("test database: " + msg);
        }
        PQclear(r);
        return value;
    }
};

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

std::string TServer::ConnInfo(std::string_view dbname) const {
    return "host=" + Quote(Host) + " port=" + Quote(Port) + " user=" + Quote(User) + " dbname=" + Quote(std::string(dbname));
}

namespace {
bool g_started = false;
}

bool StartedServer() { return g_started; }

// The static's initializer runs once per process; if it throws, the next call tries again.
const TServer& Server() {
    static TServer server = [] {
        const std::string script = SourceDir() + "/scripts/db.sh";
        TServer s;
        std::istringstream env(Run("bash '" + script + "' env"));
        for (std::string line; std::getline(env, line);) {
            const auto eq = line.find('=');
            if (eq == std::string::npos) continue;
            // Takes the name between the first space and the equals sign: in "export
            // KORVA_PGPORT=5433" the space is at 6 and the equals sign at 19, giving 12 characters
            // from 7. With no space, npos + 1 wraps to 0 and the name starts the line.
            const std::string key = line.substr(line.find(' ') + 1, eq - line.find(' ') - 1);
            std::string value = line.substr(eq + 1);
            if (value.size() >= 2 && value.front() == '\'') value = value.substr(1, value.size() - 2);
            if (key == "KORVA_PGHOST") s.Host = value;
            if (key == "KORVA_PGPORT") s.Port = value;
            if (key == "KORVA_PGUSER") s.User = value;
        }
        if (s.Host.empty()) throw std::runtime_error("db.sh env gave no socket folder");
        // Started when it is not running; a running one takes this run's time zone (its SYSDATE
        // is then the tests' local clock, as an ERP server's is its desktops').
        const bool running = Conn(s.ConnInfo("postgres")).Ok();
        int rc = 0;
        const std::string out = Run("bash '" + script + "' start 2>&1", &rc);
        if (rc != 0) throw std::runtime_error("the test database server did not start:\n" + out);
        g_started = !running;
        setenv("KORVA_PGHOST", s.Host.c_str(), 1);
        setenv("KORVA_PGPORT", s.Port.c_str(), 1);
        setenv("KORVA_PGUSER", s.User.c_str(), 1);
        return s;
    }();
    return server;
}

std::string TemplateName() { return std::string("korva_tpl_") + KORVA_TESTDB_TAG; }

// The database is filled under a "_building" name and renamed last, so one bearing the template's
// name has had every file loaded. An interrupted build leaves only the "_building" one, which the
// next build drops. Advisory locks are per database, so builders must all take theirs while
// connected to "postgres".
void EnsureTemplate(bool rebuild) {
    const TServer& s = Server();
    Conn admin(s.ConnInfo("postgres"));
    if (!admin.Ok()) throw std::runtime_error(std::string("test database: ") + PQerrorMessage(admin.c));
    const std::string tpl = TemplateName(), building = tpl + "_building";
    // One builder at a time across processes.
    admin.Exec("select pg_advisory_lock(hashtext('" + tpl + "'))");
    try {
        if (rebuild) admin.Exec("drop database if exists " + tpl + " with (force)");
        if (admin.Exec("select count(*) from pg_database where datname = '" + tpl + "'") == "0") {
            admin.Exec("drop database if exists " + building + " with (force)");
            admin.Exec("create database " + building);
            {
                // This connection has to close before the rename below: PostgreSQL refuses to
                // rename a database that has sessions.
                Conn b(s.ConnInfo(building));
                if (!b.Ok()) throw std::runtime_error(std::string("test database: ") + PQerrorMessage(b.c));
                std::vector<std::filesystem::path> files;
                for (const auto& e : std::filesystem::directory_iterator(SourceDir() + "/erp/sql"))
                    if (e.path().extension() == ".sql" && std::isdigit(static_cast<unsigned char>(e.path().filename().string()[0])))
                        files.push_back(e.path());
                // Directory order is unspecified, and the files load in name order. The sort
                // compares text, so "10_a.sql" would come before "2_b.sql".
                std::sort(files.begin(), files.end());
                for (const auto& f : files) {
                    try {
                        // Each file is one transaction, so an error leaves none of it behind. The
                        // newline before ";commit;" keeps a trailing "--" comment in the file from
                        // swallowing it.
                        b.Exec("begin;\n" + ReadFile(f) + "\n;commit;");
                    } catch (const std::exception& ex) {
                        throw std::runtime_error(f.filename().string() + ": " + ex.what());
                    }
                }
            }
            admin.Exec("alter database " + building + " rename to " + tpl);
        }
    } catch (...) {
        admin.Exec("select pg_advisory_unlock(hashtext('" + tpl + "'))");
        throw;
    }
    admin.Exec("select pg_advisory_unlock(hashtext('" + tpl + "'))");
}

void StopIfIdle() {
    const TServer& s = Server();
    {
        Conn admin(s.ConnInfo("postgres"));
        if (!admin.Ok()) return;
        // Other clients (a running host, another build's tests) keep it running.
        if (admin.Exec("select count(*) from pg_stat_activity where backend_type = 'client backend' "
                       "and pid <> pg_backend_pid()") != "0")
            return;
        // The patterns carry no build tag, so another build's databases also keep the cluster up.
        // The escaped underscores match literally instead of as LIKE wildcards.
        if (admin.Exec("select count(*) from pg_database where datname like 'korva\\_t\\_%' "
                       "or datname like 'korva\\_tpl\\_%'") != "0")
            return;
    }
    Run("bash '" + SourceDir() + "/scripts/db.sh' stop >/dev/null 2>&1");
}

void DropAll() {
    const TServer& s = Server();
    Conn admin(s.ConnInfo("postgres"));
    if (!admin.Ok()) return;
    // Uses PQexec directly because Conn::Exec returns a single value and every name is needed. The
    // second pattern also catches a leftover "_building" database.
    PGresult* r = PQexec(admin.c, ("select datname from pg_database where datname like 'korva\\_t\\_" +
                                   std::string(KORVA_TESTDB_TAG) + "\\_%' or datname like '" + TemplateName() + "%'")
                                      .c_str());
    std::vector<std::string> names;
    for (int i = 0; PQresultStatus(r) == PGRES_TUPLES_OK && i < PQntuples(r); ++i) names.emplace_back(PQgetvalue(r, i, 0));
    PQclear(r);
    for (const auto& n : names) admin.Exec("drop database if exists " + n + " with (force)");
}

TFreshDatabase::TFreshDatabase(std::string_view suite) {
    EnsureTemplate();
    std::string clean;
    // The name is used unquoted in SQL, which folds it to lower case, but exactly as written when
    // connecting, so it must be lower case already: "Desk/0" becomes "desk_0".
    for (char c : suite) clean += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '_';
    const std::string prefix = std::string("korva_t_") + KORVA_TESTDB_TAG + "_";
    const std::string pid = "_" + std::to_string(getpid());
    // PostgreSQL cuts identifiers at 63 bytes, so only the suite part is shortened and the process
    // id, which keeps parallel runs apart, survives. A 12-character prefix and "_12345" leave 45.
    clean = clean.substr(0, 63 - prefix.size() - pid.size());
    name_ = prefix + clean + pid;
    Conn admin(Server().ConnInfo("postgres"));
    // A copy may remain from an earlier process that had the same id.
    admin.Exec("drop database if exists " + name_ + " with (force)");
    // A copy of the files: the server's default strategy writes the whole template through its
    // log, which took about twice the time, and the suites make a copy per test or suite.
    admin.Exec("create database " + name_ + " template " + TemplateName() + " strategy file_copy");
}

// An exception leaving a destructor would end the program, so failures are swallowed here.
TFreshDatabase::~TFreshDatabase() {
    try {
        Conn admin(Server().ConnInfo("postgres"));
        if (admin.Ok()) admin.Exec("drop database if exists " + name_ + " with (force)");
    } catch (...) {
        // Left for the fixture's clean-up.
    }
}

std::unique_ptr<db::TDatabase> TFreshDatabase::OpenDatabase(std::string databaseName) const {
    auto d = std::make_unique<db::TDatabase>(std::move(databaseName));
    // SERVER NAME carries the database's name; host and port reach the layer through the
    // environment that Server() sets.
    d->Params().SetValues("SERVER NAME", name_);
    d->Params().SetValues("USER NAME", Server().User);
    d->Open();
    return d;
}

std::string TFreshDatabase::Rows() const {
    const TServer& s = Server();
    int status = 0;
    const std::string out = Run("pg_dump --data-only -h " + testproc::Quote(s.Host) + " -p " + testproc::Quote(s.Port) +
                                    " -U " + testproc::Quote(s.User) + " " + testproc::Quote(name_) + " 2>/dev/null",
                                &status);
    if (status != 0) throw std::runtime_error("pg_dump failed on " + name_);
    std::string rows;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("\\restrict", 0) != 0 && line.rfind("\\unrestrict", 0) != 0) rows += line + "\n";
    return rows;
}

namespace {
// One slot is enough because GoogleTest runs suites one after another. It is filled in
// SetUpTestSuite and emptied in TearDownTestSuite, so Fresh() may be called only between the two.
std::unique_ptr<TFreshDatabase>& SuiteCopy() {
    static std::unique_ptr<TFreshDatabase> copy;
    return copy;
}
}  // namespace

void DatabaseTest::SetUpTestSuite() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_suite();
    SuiteCopy() = std::make_unique<TFreshDatabase>(info ? info->name() : "suite");
}

void DatabaseTest::TearDownTestSuite() { SuiteCopy().reset(); }

TFreshDatabase& DatabaseTest::Fresh() { return *SuiteCopy(); }

void DatabaseTest::SetUp() { db_ = Fresh().OpenDatabase(); }

void DatabaseTest::TearDown() { db_.reset(); }

void DatabaseTest::Sql(const std::string& sql) {
    Conn c(Fresh().ConnInfo());
    // PostgreSQL searches pg_catalog first unless the path lists it; naming it last lets
    // definitions in public and oracle win over built-ins of the same name.
    c.Exec("set search_path = public, oracle, pg_catalog");
    c.Exec(sql);
}

// Runs on the named database object, whereas SqlValue opens a connection of its own and so doesn't
// see that session's settings or uncommitted rows.
std::string PrimeiroValor(const std::string& databaseName, const std::string& sql) {
    db::TQuery q;
    q.SetDatabaseName(databaseName);
    q.SQL().Add(sql);
    q.Open();
    return q.IsEmpty() || q.Fields(0).IsNull() ? std::string() : q.Fields(0).AsString();
}

std::string DatabaseTest::SqlValue(const std::string& sql) {
    Conn c(Fresh().ConnInfo());
    c.Exec("set search_path = public, oracle, pg_catalog");
    return c.Exec(sql);
}

}  // namespace korva::testdb
