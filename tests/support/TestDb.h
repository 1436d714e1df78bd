#pragma once
// Test access to the private database cluster (scripts/db.sh): a template database built from
// erp/sql/ once per test run, and a fresh copy of it per test suite.
//
//   class MyDbTest : public korva::testdb::DatabaseTest {};   // one copy per suite
//   TEST_F(MyDbTest, Reads) {
//       korva::db::TQuery q;
//       q.SetDatabaseName("Data_Base");       // Db() is open under this name
//       q.SQL().Add("select 1 x from dual");
//       q.Open();
//   }
//
// Test programs declared with `korva_add_gtest(... FIXTURES korva_db)` get a running server
// and a freshly built template from the CTest fixture; run by hand, the first suite starts the
// server and builds the template when they are missing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "db/Database.h"

namespace korva::testdb {

/// Where the cluster listens (read from `scripts/db.sh env`); `db.sh start` starts it when it does
/// not answer, and gives a running one the time zone of this process.
struct TServer {
    std::string Host, Port, User;
    /// libpq connection string for database `dbname`.
    std::string ConnInfo(std::string_view dbname) const;
};
const TServer& Server();

/// Name of this build's template database.
std::string TemplateName();
/// Builds the template when it is missing (`rebuild`: drops it first). Safe from several
/// processes at once.
void EnsureTemplate(bool rebuild = false);
/// Drops this build's template and every copy left behind.
void DropAll();
/// True when Server() had to start the cluster in this process.
bool StartedServer();
/// Stops the cluster when no client is connected and no test database of any build is left.
void StopIfIdle();

/// A copy of the template for one suite, dropped when destroyed. Also points the layer's
/// environment (KORVA_PGHOST, KORVA_PGPORT, KORVA_PGUSER) at the cluster.
class TFreshDatabase {
public:
    explicit TFreshDatabase(std::string_view suite);
    ~TFreshDatabase();
    TFreshDatabase(const TFreshDatabase&) = delete;
    TFreshDatabase& operator=(const TFreshDatabase&) = delete;

    const std::string& Name() const { return name_; }
    std::string ConnInfo() const { return Server().ConnInfo(name_); }
    /// A database object named `databaseName`, with SERVER NAME set to this copy, opened by
    /// itself (AfterConnect, when given, runs).
    std::unique_ptr<db::TDatabase> OpenDatabase(std::string databaseName = "Data_Base") const;
    /// Every row of the copy, its sequences and large objects included, as the server's dump
    /// program prints them (data only); the program's own notes and the guard lines it makes
    /// anew on each run are left out, so two calls over the same rows give the same text.
    std::string Rows() const;

private:
    std::string name_;
};

/// The first column of the first row of `sql`, read through the layer on the database object
/// named `databaseName`, as text (empty for null or no row).
std::string PrimeiroValor(const std::string& databaseName, const std::string& sql);

/// Base of database test fixtures: one TFreshDatabase per test suite, and per test a
/// TDatabase "Data_Base" opened on it (`Db()`).
class DatabaseTest : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;
    db::TDatabase& Db() { return *db_; }
    static TFreshDatabase& Fresh();
    /// Runs SQL directly on the copy through a second connection (set-up rows, checks).
    static void Sql(const std::string& sql);
    /// The first column of the first row as text (empty for null or no row).
    static std::string SqlValue(const std::string& sql);

    std::unique_ptr<db::TDatabase> db_;
};

}  // namespace korva::testdb
