// One session shared by the host's database object and a library's own: attach without
// owning, no after-connect on attach, commit and rollback seen by both.
#include <gtest/gtest.h>

#include "TestDb.h"
#include "db/DBError.h"
#include "db/Query.h"
#include "db/Transaction.h"

using namespace korva;
using namespace korva::db;

namespace {

class TransactionTest : public testdb::DatabaseTest {
protected:
    static void SetUpTestSuite() {
        DatabaseTest::SetUpTestSuite();
        Sql("create table korva.t_mov (id numeric(6) primary key)");
    }
    void SetUp() override {
        DatabaseTest::SetUp();
        Sql("delete from korva.t_mov");
        db_.reset();  // this suite builds its own pair
        host = Fresh().OpenDatabase("HostDB");
        plugin = std::make_unique<TDatabase>("Data_Base");
        plugin->AfterConnect = [this](TDatabase&) { ++afterConnects; };
        plugin->SetHandle(host->Handle());
    }
    int Count() { return std::stoi(SqlValue("select count(*) from korva.t_mov")); }
    void Insert(int id) {
        TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("insert into korva.t_mov (id) values (:id)");
        q.ParamByName("id").SetAsInteger(id);
        q.ExecSQL();
    }

    std::unique_ptr<TDatabase> host, plugin;
    int afterConnects = 0;
};

TEST_F(TransactionTest, AttachSharesTheSessionWithoutAfterConnect) {
    EXPECT_TRUE(plugin->Connected());
    EXPECT_FALSE(plugin->OwnsHandle());
    EXPECT_TRUE(host->OwnsHandle());
    EXPECT_EQ(plugin->Handle(), host->Handle());
    EXPECT_EQ(afterConnects, 0);
    TQuery a, b;
    a.SetDatabaseName("HostDB");
    b.SetDatabaseName("Data_Base");
    a.SQL().Add("select pg_backend_pid() p from dual");
    b.SQL().Add("select pg_backend_pid() p from dual");
    a.Open();
    b.Open();
    EXPECT_EQ(a.FieldByName("P").AsInteger(), b.FieldByName("P").AsInteger());
}

TEST_F(TransactionTest, CommitByTheLibraryIsSeenByTheHost) {
    plugin->StartTransaction();
    EXPECT_TRUE(host->InTransaction());
    Insert(1);
    EXPECT_EQ(Count(), 0);  // not yet committed
    host->Commit();         // the host ends the library's transaction: it is the same one
    EXPECT_FALSE(plugin->InTransaction());
    EXPECT_EQ(Count(), 1);
}

TEST_F(TransactionTest, RollbackUndoesWhatBothDid) {
    host->StartTransaction();
    Insert(1);
    host->Execute("insert into korva.t_mov (id) values (2)");
    EXPECT_TRUE(plugin->InTransaction());
    plugin->Rollback();
    EXPECT_EQ(Count(), 0);
}

TEST_F(TransactionTest, TransactionRulesAreChecked) {
    EXPECT_THROW(plugin->Commit(), EDatabaseError);
    EXPECT_THROW(plugin->Rollback(), EDatabaseError);
    plugin->StartTransaction();
    EXPECT_THROW(host->StartTransaction(), EDatabaseError);
    plugin->Rollback();
}

TEST_F(TransactionTest, FailedStatementKeepsTheTransactionUsable) {
    plugin->StartTransaction();
    Insert(1);
    EXPECT_THROW(Insert(1), EDatabaseError);  // duplicate key
    Insert(2);
    plugin->Commit();
    EXPECT_EQ(Count(), 2);
}

TEST_F(TransactionTest, DetachClosesTheLibrarysDatasetsButNotTheSession) {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("select 1 x from dual");
    q.Open();
    EXPECT_EQ(plugin->DataSetCount(), 1);
    plugin->SetHandle(nullptr);
    EXPECT_FALSE(q.Active());
    EXPECT_FALSE(plugin->Connected());
    EXPECT_TRUE(host->Connected());
    host->Execute("insert into korva.t_mov (id) values (7)");
    EXPECT_EQ(Count(), 1);
}

TEST_F(TransactionTest, AClosedSessionIsRefused) {
    // A handle of a session its owner has closed since: the record is still the layer's, and
    // says closed.
    auto other = Fresh().OpenDatabase("OtherDB");
    const TDBHandle stale = other->Handle();
    other->Close();
    EXPECT_THROW(plugin->SetHandle(stale), EDatabaseError);
    EXPECT_TRUE(plugin->Connected());  // still on the host's session
}

TEST_F(TransactionTest, TheHostsNewSessionIsAttachedEvenInTheRecordOfItsOldOne) {
    // The host connects again (its session lost, say): the record of the closed session holds
    // the new one, and the library attaches to it as to any other.
    const TDBHandle before = host->Handle();
    host->Close();
    EXPECT_FALSE(plugin->Connected());
    host->Open();
    plugin->SetHandle(host->Handle());
    EXPECT_EQ(plugin->Handle(), before) << "the record was not used again; the case is not made";
    EXPECT_TRUE(plugin->Connected());
    EXPECT_FALSE(plugin->OwnsHandle());
    Insert(3);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(afterConnects, 0);
}

// ---- the transaction object ----

TEST_F(TransactionTest, ATransactionCommitsOnlyWhenTold) {
    {
        TTransaction t(*plugin);
        EXPECT_FALSE(t.IsSavepoint());
        Insert(1);
    }  // ends uncommitted: rolled back
    EXPECT_FALSE(host->InTransaction());
    EXPECT_EQ(Count(), 0);
    {
        TTransaction t(*plugin);
        Insert(2);
        t.Commit();
        EXPECT_FALSE(t.Active());
        EXPECT_THROW(t.Commit(), EDatabaseError);
    }
    EXPECT_EQ(Count(), 1);
}

TEST_F(TransactionTest, InsideTheHostsTransactionItIsASavepoint) {
    host->StartTransaction();
    Insert(1);
    {
        TTransaction t(*plugin);
        EXPECT_TRUE(t.IsSavepoint());
        Insert(2);
    }  // back to the savepoint: the host's own work stays
    {
        TTransaction t(*plugin);
        Insert(3);
        t.Commit();  // released into the host's transaction, not committed
    }
    EXPECT_TRUE(host->InTransaction());
    EXPECT_EQ(Count(), 0);
    host->Commit();
    EXPECT_EQ(SqlValue("select string_agg(id::text, ',' order by id) from korva.t_mov"), "1,3");
}

TEST_F(TransactionTest, ALostConnectionRollsBackWithoutAnotherError) {
    TQuery who;
    who.SetDatabaseName("Data_Base");
    who.SQL().Add("select pg_backend_pid() p from dual");
    who.Open();
    const std::string pid = who.FieldByName("P").AsString();
    who.Close();
    {
        TTransaction t(*plugin);
        Insert(1);
        Sql("select pg_terminate_backend(" + pid + ")");
        try {
            Insert(2);
            FAIL() << "the statement ran on a terminated session";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.ConnectionLost()) << e.what();
        }
        EXPECT_THROW(t.Commit(), EDatabaseError);
    }  // the destructor says nothing either
    EXPECT_NO_THROW(plugin->Rollback());
    EXPECT_EQ(Count(), 0);
}

TEST_F(TransactionTest, OpeningByItselfRunsAfterConnectAndClosingClosesDatasets) {
    TDatabase own("Own_DB");
    own.Params().SetValues("SERVER NAME", Fresh().Name());
    int runs = 0;
    own.AfterConnect = [&](TDatabase& d) {
        ++runs;
        d.Execute("BEGIN KORVA.SET_NLS_PARAMETERS; END;");
    };
    TQuery q;
    q.SetDatabaseName("own_db");
    q.SQL().Add("select to_char(1234.5, 'FM9G999D00') v from dual");
    q.Open();  // opens the database by itself
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(q.FieldByName("V").AsString(), "1.234,50");
    own.Close();
    EXPECT_FALSE(q.Active());
}

TEST_F(TransactionTest, FailingAfterConnectLeavesTheDatabaseClosed) {
    TDatabase own("Own_DB2");
    own.Params().SetValues("SERVER NAME", Fresh().Name());
    own.AfterConnect = [](TDatabase& d) { d.Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(999); END;"); };
    EXPECT_THROW(own.Open(), EDatabaseError);
    EXPECT_FALSE(own.Connected());
}

TEST_F(TransactionTest, DuplicateDatabaseNameIsRefused) {
    EXPECT_THROW(TDatabase("data_base"), EDatabaseError);
}

}  // namespace

namespace {

TEST_F(TransactionTest, OwnerClosingTheSessionLeavesTheAttachedObjectClosed) {
    host->Close();
    EXPECT_FALSE(plugin->Connected());
    EXPECT_EQ(plugin->Handle(), nullptr);
    // A new session of the owner, even in the same record, is not the one that was attached.
    host->Open();
    EXPECT_FALSE(plugin->Connected());
    EXPECT_THROW(plugin->StartTransaction(), EDatabaseError);
}

TEST_F(TransactionTest, SessionRowsSurviveTheRoleThatAfterConnectSets) {
    host->Execute("SET ROLE KORVA_USER IDENTIFIED BY X1");
    plugin->Execute("insert into korva.korva_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1)");
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("select * from korva.korva_session where name like '*BDE*%' order by n_value");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("C_VALUE").AsString(), "2");
    EXPECT_EQ(plugin->Execute("delete korva.korva_session where name like '*BDE*%'"), 1);
}

}  // namespace
