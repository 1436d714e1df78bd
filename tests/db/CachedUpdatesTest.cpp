// Cached updates applied through update statements with :FIELD and :OLD_FIELD, cancelled, and a
// failed apply that leaves both the cache and the table as they were.
#include <gtest/gtest.h>

#include "TestDb.h"
#include "db/DBError.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"

using namespace korva;
using namespace korva::db;

namespace {

// Edits records in a query whose changes are held in a cache, writes them through an update
// object, and compares what the query shows with what the table holds. Each test starts from the
// same three rows with the query open on the first. ApplyUpdates runs one statement per change but
// keeps the cache; CommitUpdates then forgets the changes, and CancelUpdates takes them back. The
// order matters, because the old values that find a row on the server move forward only with
// CommitUpdates.
class CachedUpdatesTest : public testdb::DatabaseTest {
protected:
    // Hides the base's static function of the same name, so it has to call that one itself. The
    // table is made once for the suite; SetUp refills it.
    static void SetUpTestSuite() {
        DatabaseTest::SetUpTestSuite();
        Sql("create table korva.t_conta (codigo numeric(6) primary key, nome varchar2(40) not null, saldo numeric(12,2));");
    }
    void SetUp() override {
        DatabaseTest::SetUp();
        Sql("delete from korva.t_conta; insert into korva.t_conta values (1, 'Caixa', 100), (2, 'Banco', 200), (3, 'Cofre', 300);");
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select codigo, nome, saldo from korva.t_conta order by codigo");
        q.SetCachedUpdates(true);
        // The update object supplies the statements; the query itself only selects.
        q.SetUpdateObject(&upd);
        upd.InsertSQL().Add("insert into korva.t_conta (codigo, nome, saldo) values (:CODIGO, :NOME, :SALDO)");
        // The old key and the old name must both match: a row changed meanwhile is not overwritten.
        upd.ModifySQL().Add("update korva.t_conta set codigo = :CODIGO, nome = :NOME, saldo = :SALDO");
        // Continues the UPDATE begun on the line before. The key itself can be edited, so the row
        // has to be looked up by its old value.
        upd.ModifySQL().Add(" where codigo = :OLD_CODIGO and nome = :OLD_NOME");
        // Written in the Oracle form without FROM, which the adapter fills in.
        upd.DeleteSQL().Add("delete korva.t_conta where codigo = :OLD_CODIGO");
        q.Open();
    }
    // Reads the server, not the cache. Balances show two decimals because the column is
    // numeric(12,2), and rows are sorted by key, so a changed key moves its row.
    std::string Table() { return SqlValue("select string_agg(codigo || ':' || nome || ':' || saldo, ' ' order by codigo) from korva.t_conta"); }
    // Lists the query's own records in their current order, cached changes included. Moving
    // through them posts a pending edit, so it is called after Post.
    std::string Shown() {
        std::string s;
        const TBookmark b = q.GetBookmark();
        for (q.First(); !q.Eof(); q.Next())
            s += (s.empty() ? "" : " ") + q.FieldByName("CODIGO").AsString() + ":" + q.FieldByName("NOME").AsString();
        // Puts the cursor back where the caller had it, provided that the record still exists.
        if (q.BookmarkValid(b)) q.GotoBookmark(b);
        return s;
    }
    // Makes one change of each kind: record 1 modified, record 2 deleted, record 4 added. It
    // relies on the cursor standing on the first record and leaves it on the new one.
    void ChangeThree() {
        q.Edit();  // record 1: key and name change, so only :OLD_ finds the row
        q.FieldByName("CODIGO").SetAsInteger(10);
        q.FieldByName("NOME").SetAsString("Caixa geral");
        q.Post();
        q.Next();
        q.Delete();  // record 2
        q.Append();
        q.FieldByName("CODIGO").SetAsInteger(4);
        q.FieldByName("NOME").SetAsString("Aplicação");
        q.FieldByName("SALDO").SetAsFloat(12.34);
        q.Post();
    }

    TQuery q{"Q_Conta"};
    TUpdateSQL upd;
};

TEST_F(CachedUpdatesTest, ChangesStayInTheCacheUntilApplied) {
    ChangeThree();
    EXPECT_TRUE(q.UpdatesPending());
    // The record whose key became 10 keeps its first place, since the cache is not sorted again;
    // the table would list it last.
    EXPECT_EQ(Shown(), "10:Caixa geral 3:Cofre 4:Aplicação");
    EXPECT_EQ(Table(), "1:Caixa:100.00 2:Banco:200.00 3:Cofre:300.00");
    q.First();
    EXPECT_EQ(q.UpdateStatus(), usModified);
    EXPECT_EQ(q.FieldByName("CODIGO").OldValue().AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("NOME").OldValue().AsString(), "Caixa");
}

TEST_F(CachedUpdatesTest, ApplyWritesEveryChangeWithOldValuesAndCommitForgetsThem) {
    ChangeThree();
    q.ApplyUpdates();
    EXPECT_EQ(Table(), "3:Cofre:300.00 4:Aplicação:12.34 10:Caixa geral:100.00");
    EXPECT_TRUE(q.UpdatesPending());  // until CommitUpdates
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    q.First();
    // CommitUpdates has made the applied values the new old ones. If the old key were still 1, the
    // next UPDATE would find no row.
    EXPECT_EQ(q.FieldByName("CODIGO").OldValue().AsInteger(), 10);
    // The next change of that record uses the committed values as its old ones.
    q.Edit();
    q.FieldByName("SALDO").SetAsFloat(1);
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(SqlValue("select saldo from korva.t_conta where codigo = 10"), "1.00");
}

// The deleted record returns to its place, the added one disappears and the modified one gets its
// values back, all without a new query.
TEST_F(CachedUpdatesTest, CancelRestoresEveryRecord) {
    ChangeThree();
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(Shown(), "1:Caixa 2:Banco 3:Cofre");
    EXPECT_EQ(Table(), "1:Caixa:100.00 2:Banco:200.00 3:Cofre:300.00");
}

TEST_F(CachedUpdatesTest, FailedApplyLeavesTheCacheAndTheTableAsTheyWere) {
    ChangeThree();
    // Another user takes the new key first: the insert, the last change, fails.
    Sql("insert into korva.t_conta values (4, 'Outro', 0)");
    try {
        q.ApplyUpdates();
        FAIL();
    } catch (const EDatabaseError& e) {
        // The standard SQL state for a unique violation, passed through from the server.
        EXPECT_EQ(e.SqlState(), "23505");
    }
    // The modification and the deletion had already been sent when the insert failed, and both
    // were undone.
    EXPECT_EQ(Table(), "1:Caixa:100.00 2:Banco:200.00 3:Cofre:300.00 4:Outro:0.00");
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(Shown(), "10:Caixa geral 3:Cofre 4:Aplicação");
    // Once the conflict is gone the same cache applies.
    Sql("delete from korva.t_conta where codigo = 4");
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(Table(), "3:Cofre:300.00 4:Aplicação:12.34 10:Caixa geral:100.00");
}

TEST_F(CachedUpdatesTest, RowChangedByAnotherUserIsNotOverwritten) {
    q.Edit();
    q.FieldByName("SALDO").SetAsFloat(999);
    q.Post();
    // Changes the name behind the query's back, so the UPDATE's condition on :OLD_NOME matches no
    // row. An update that touches no row counts as a failure, although the server reports none.
    Sql("update korva.t_conta set nome = 'Renomeada' where codigo = 1");
    try {
        q.ApplyUpdates();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("Update failed"), std::string::npos);
    }
    EXPECT_EQ(SqlValue("select saldo from korva.t_conta where codigo = 1"), "100.00");
    EXPECT_TRUE(q.UpdatesPending());
}

// Inside a transaction that the caller opened, ApplyUpdates does not commit, so the caller's
// Rollback takes its statements back as well.
TEST_F(CachedUpdatesTest, ApplyInsideATransactionIsUndoneByRollback) {
    Db().StartTransaction();
    ChangeThree();
    q.ApplyUpdates();
    Db().Rollback();
    EXPECT_EQ(Table(), "1:Caixa:100.00 2:Banco:200.00 3:Cofre:300.00");
    EXPECT_TRUE(q.UpdatesPending());  // the save can be tried again
}

TEST_F(CachedUpdatesTest, RecordRefreshWithANoOpModifyStatement) {
    // The list screens' refresh: copy fresh values into the row, apply a modify statement that
    // changes nothing, commit the cache.
    Sql("update korva.t_conta set saldo = 150 where codigo = 1");
    // DUAL's single row counts as one updated row, which satisfies the check that fails when an
    // update matches nothing.
    upd.ModifySQL().SetText("UPDATE DUAL SET DUMMY = DUMMY");
    q.Edit();
    q.FieldByName("SALDO").SetAsFloat(150);
    // No Post comes first: ApplyUpdates posts the open edit itself.
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(q.FieldByName("SALDO").AsFloat(), 150.0);
    EXPECT_EQ(q.FieldByName("SALDO").OldValue().AsFloat(), 150.0);
}

// Only the part after OLD_ is a field name, and there is no field CHAVE. The message gives the
// parameter as written and the dataset's name.
TEST_F(CachedUpdatesTest, UpdateStatementNamingNoFieldIsAClearError) {
    upd.ModifySQL().SetText("update korva.t_conta set nome = :NOME where codigo = :OLD_CHAVE");
    q.Edit();
    q.FieldByName("NOME").SetAsString("x");
    q.Post();
    try {
        q.ApplyUpdates();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Update statement parameter 'OLD_CHAVE' names no field of Q_Conta");
    }
    EXPECT_EQ(Table(), "1:Caixa:100.00 2:Banco:200.00 3:Cofre:300.00");
}

// Assigning the value the field already has makes no change, so nothing is left to apply.
TEST_F(CachedUpdatesTest, PostWithoutChangesLeavesNothingPending) {
    q.Edit();
    q.FieldByName("NOME").SetAsString("Caixa");
    q.Post();
    EXPECT_FALSE(q.UpdatesPending());
}

}  // namespace

namespace {

// Both queries read the same table, each with its own cache and update object, and the order in
// the list is the order of applying.
TEST_F(CachedUpdatesTest, DatabaseAppliesSeveralDatasetsAsOneTransaction) {
    TQuery other("Q_Outra");
    TUpdateSQL otherUpd;
    other.SetDatabaseName("Data_Base");
    other.SQL().Add("select codigo, nome, saldo from korva.t_conta where codigo = 3");
    other.SetCachedUpdates(true);
    other.SetUpdateObject(&otherUpd);
    otherUpd.ModifySQL().Add("update korva.t_conta set nome = :NOME where codigo = :OLD_CODIGO");
    other.Open();
    q.Edit();
    q.FieldByName("NOME").SetAsString("Caixa 2");
    q.Post();
    other.Edit();
    other.FieldByName("NOME").Clear();  // not null: fails
    other.Post();
    // The first query's update succeeds and the second's breaks the not null rule, so both are
    // undone and both caches stay pending.
    EXPECT_THROW(Db().ApplyUpdates({&q, &other}), EDatabaseError);
    EXPECT_FALSE(Db().InTransaction());
    EXPECT_EQ(Table(), "1:Caixa:100.00 2:Banco:200.00 3:Cofre:300.00");
    EXPECT_TRUE(q.UpdatesPending());
    other.Edit();
    other.FieldByName("NOME").SetAsString("Cofre 2");
    other.Post();
    Db().ApplyUpdates({&q, &other});
    // Unlike the query's own ApplyUpdates, the database's version also forgets the changes once
    // all the datasets have been applied.
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_FALSE(other.UpdatesPending());
    EXPECT_EQ(Table(), "1:Caixa 2:100.00 2:Banco:200.00 3:Cofre 2:300.00");
}

}  // namespace
