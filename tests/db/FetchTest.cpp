// A select's rows read as they are needed: the first batch at the open, the rest as a walk, a
// search or a count needs them; the session's transactions and autocommit as before; a list
// that keeps its rows when the transaction it was opened in, or a later one, ends.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TestDb.h"
#include "db/DBError.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "db/UpdateSQL.h"

using namespace korva;
using namespace korva::db;

namespace {

constexpr int kRows = 3000;

class FetchTest : public testdb::DatabaseTest {
protected:
    static void SetUpTestSuite() {
        DatabaseTest::SetUpTestSuite();
        Sql("create table korva.t_lote (id numeric(8) primary key, nome varchar2(30))");
        Sql("insert into korva.t_lote select g, 'Linha ' || g from generate_series(1, " + std::to_string(kRows) + ") g");
        Sql("create table korva.t_rastro (n numeric(8))");
        Sql("create function korva.t_anota(n numeric) returns numeric language sql volatile as "
            "$$ insert into korva.t_rastro values (n) returning n $$");
    }
    void SetUp() override {
        DatabaseTest::SetUp();
        Sql("delete from korva.t_rastro");
        Sql("delete from korva.t_lote where id > " + std::to_string(kRows));
    }
    // The list of every row, by key.
    void List(TQuery& q, const std::string& where = {}) {
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select id, nome from korva.t_lote" + where + " order by id");
    }
    // The keys from the current record on to the end.
    static std::vector<int64_t> KeysToEnd(TQuery& q) {
        std::vector<int64_t> out;
        while (!q.Eof()) {
            out.push_back(q.FieldByName("ID").AsInteger());
            q.Next();
        }
        return out;
    }
    static std::vector<int64_t> Range(int64_t from, int64_t to) {
        std::vector<int64_t> out;
        for (int64_t k = from; k <= to; ++k) out.push_back(k);
        return out;
    }
    // Transactions in progress on the server that no one is using: a list left its own open
    // (once the session has had the answers to what it sent).
    int IdleInTransaction() {
        Db().InTransaction();
        return std::stoi(SqlValue("select count(*) from pg_stat_activity where datname = current_database() "
                                  "and state like 'idle in transaction%'"));
    }
    int Cursors() {
        TQuery c;
        c.SetDatabaseName("Data_Base");
        c.FetchAllOnOpen = true;
        c.SQL().Add("select count(*) n from pg_cursors where name like 'korva%'");
        c.Open();
        return static_cast<int>(c.FieldByName("N").AsInteger());
    }
};

TEST_F(FetchTest, OpenReadsTheFirstBatchAndTheRestAsItIsNeeded) {
    TQuery q;
    List(q);
    q.Open();
    EXPECT_EQ(q.FetchedCount(), 500);
    EXPECT_FALSE(q.AllFetched());
    EXPECT_FALSE(q.Eof());
    // Nothing of the session shows: no transaction of the program's.
    EXPECT_FALSE(Db().InTransaction());
    q.SetRecNo(700);  // past the first batch
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 700);
    EXPECT_LT(q.FetchedCount(), kRows);
    EXPECT_EQ(q.ValueAt(1200, 1).AsString(), "Linha 1200");
    EXPECT_EQ(KeysToEnd(q), Range(700, kRows));
    EXPECT_TRUE(q.Eof());
    EXPECT_TRUE(q.AllFetched());
    EXPECT_EQ(q.RecordCount(), kRows);
    EXPECT_EQ(IdleInTransaction(), 0);  // the last batch ended the cursor and its transaction

    // Each promise that needs the whole result reads on to the end.
    const struct {
        const char* what;
        std::function<void(TQuery&)> step;
        int64_t key;
    } cases[] = {
        {"RecordCount", [](TQuery& l) { EXPECT_EQ(l.RecordCount(), kRows); }, 1},
        {"Last", [](TQuery& l) { l.Last(); }, kRows},
        {"Locate", [](TQuery& l) { EXPECT_TRUE(l.Locate("NOME", {TValue("Linha 2999")})); }, 2999},
        {"Locate absent", [](TQuery& l) { EXPECT_FALSE(l.Locate("ID", {TValue(int64_t{kRows + 5})})); }, 1},
        {"MoveBy", [](TQuery& l) { EXPECT_EQ(l.MoveBy(2500), 2500); }, 2501},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TQuery l;
        List(l);
        l.Open();
        c.step(l);
        EXPECT_EQ(l.FieldByName("ID").AsInteger(), c.key);
        if (std::string(c.what) != "MoveBy") {
            EXPECT_TRUE(l.AllFetched());
        }
    }
}

TEST_F(FetchTest, StatementsThatHoldNoCursorAreReadWhole) {
    const struct {
        const char* sql;
        bool fetchAll;
    } cases[] = {
        {"select id, nome from korva.t_lote order by id", true},   // asked for
        {"select id, nome from korva.t_lote order by id for update", false},  // rows locked at once
        {"with x as (update korva.t_lote set nome = nome where id > 0 returning id, nome) select * from x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        TQuery q;
        q.SetDatabaseName("Data_Base");
        q.FetchAllOnOpen = c.fetchAll;
        q.SQL().Add(c.sql);
        q.Open();
        EXPECT_TRUE(q.AllFetched());
        EXPECT_EQ(q.FetchedCount(), kRows);
        EXPECT_EQ(IdleInTransaction(), 0);
    }
}

TEST_F(FetchTest, ParametersAndErrorsAsWhenReadWhole) {
    TQuery q;
    List(q, " where id > :de and nome <> :nome");
    q.ParamByName("de").SetAsInteger(100);
    q.ParamByName("nome").SetAsString("Linha 101");
    q.Open();
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 102);
    q.Close();
    // A parameter the context gives no type is sent as text.
    TQuery t;
    t.SetDatabaseName("Data_Base");
    t.SQL().Add("select :p texto from dual");
    t.ParamByName("p").SetAsString("abc");
    t.Open();
    EXPECT_EQ(t.FieldByName("TEXTO").AsString(), "abc");
    // A statement that fails at once fails at the open, as it always did.
    TQuery bad;
    bad.SetDatabaseName("Data_Base");
    bad.SQL().Add("select sem_coluna from korva.t_lote");
    EXPECT_THROW(bad.Open(), EDatabaseError);
    EXPECT_FALSE(bad.Active());
    EXPECT_EQ(IdleInTransaction(), 0);

    // One that fails in a later row fails where that row is read; the session goes on, and so
    // does a transaction of the program's that the list was read in.
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "alone");
        if (inTransaction) Db().StartTransaction();
        TQuery late;
        late.SetDatabaseName("Data_Base");
        late.SQL().Add("select id, 1 / (id - 1500) x from korva.t_lote order by id");
        late.Open();
        EXPECT_THROW(KeysToEnd(late), EDatabaseError);
        EXPECT_EQ(Db().Execute("insert into korva.t_rastro values (1)"), 1);
        if (inTransaction) {
            EXPECT_TRUE(Db().InTransaction());
            Db().Commit();
        }
        EXPECT_EQ(SqlValue("select count(*) from korva.t_rastro"), "1");
        Sql("delete from korva.t_rastro");
    }
    EXPECT_EQ(IdleInTransaction(), 0);
}

TEST_F(FetchTest, TheSessionBehavesAsWithoutAList) {
    TQuery q;
    List(q);
    q.Open();
    // Autocommit: a write after the open is in the database at once, for every session.
    EXPECT_EQ(Db().Execute("insert into korva.t_lote values (9001, 'Nova')"), 1);
    EXPECT_EQ(SqlValue("select count(*) from korva.t_lote where id = 9001"), "1");
    EXPECT_FALSE(Db().InTransaction());
    EXPECT_THROW(Db().Commit(), EDatabaseError);
    EXPECT_THROW(Db().Rollback(), EDatabaseError);
    // A transaction of the program's as ever: its work goes only with its commit.
    TQuery second;
    List(second);
    second.Open();
    Db().StartTransaction();
    EXPECT_THROW(Db().StartTransaction(), EDatabaseError);
    EXPECT_EQ(Db().Execute("insert into korva.t_lote values (9002, 'Desfeita')"), 1);
    EXPECT_EQ(SqlValue("select count(*) from korva.t_lote where id = 9002"), "0");
    Db().Rollback();
    EXPECT_EQ(SqlValue("select count(*) from korva.t_lote where id = 9002"), "0");
    EXPECT_FALSE(Db().InTransaction());
    // Both lists read on with the rows of their open: the one added after them is not there.
    EXPECT_EQ(KeysToEnd(q), Range(1, kRows));
    EXPECT_EQ(KeysToEnd(second).size(), static_cast<size_t>(kRows + 1));
    EXPECT_EQ(IdleInTransaction(), 0);

    // A select whose routine writes: its writes are in the database once the open returns.
    TQuery writes;
    writes.SetDatabaseName("Data_Base");
    writes.SQL().Add("select korva.t_anota(id) n from korva.t_lote order by id");
    writes.Open();
    EXPECT_EQ(SqlValue("select count(*) from korva.t_rastro"), std::to_string(kRows + 1));
    EXPECT_EQ(IdleInTransaction(), 0);
}

// A list whose statement carries SQL a user typed reads where the server refuses any change, in
// every state of the session: its first rows, the rows it reads later and those that a
// transaction beginning takes ahead; the program's transaction stays as it was, free to write.
TEST_F(FetchTest, AListOfTypedSqlChangesNothingInAnyStateOfTheSession) {
    enum class TState { Alone, Transaction, Scope };  // none; the program's; a scope in the host's
    const int none = kRows + 1;
    const struct {
        const char* what;
        TState state;
        int writesFrom;   // the first row whose reading would write (`none`: no row)
        bool whole;       // read at once
        bool beginAfter;  // a transaction of the program's begins after the open
    } cases[] = {
        {"alone, the first rows", TState::Alone, 1, false, false},
        {"alone, a later batch", TState::Alone, 1200, false, false},
        {"alone, rows a transaction takes ahead", TState::Alone, 1200, false, true},
        {"alone, read at once", TState::Alone, 1200, true, false},
        {"alone, rows that only read", TState::Alone, none, false, false},
        {"in a transaction, the first rows", TState::Transaction, 1, false, false},
        {"in a transaction, a later batch", TState::Transaction, 1200, false, false},
        {"in a transaction, read at once", TState::Transaction, 1200, true, false},
        {"in a transaction, rows that only read", TState::Transaction, none, false, false},
        {"in a scope of the host's transaction, a later batch", TState::Scope, 1200, false, false},
        {"in a scope of the host's transaction, rows that only read", TState::Scope, none, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.state != TState::Alone) Db().StartTransaction();
        std::optional<TTransaction> scope;
        if (c.state == TState::Scope) scope.emplace(Db());
        TQuery q;
        q.SetDatabaseName("Data_Base");
        q.RefuseWrites = true;
        q.FetchAllOnOpen = c.whole;
        q.SQL().Add("select id, case when id >= " + std::to_string(c.writesFrom) +
                    " then korva.t_anota(id) else 0 end marca from korva.t_lote order by id");
        bool refused = false;
        try {
            q.Open();
            if (c.beginAfter) {
                TTransaction t(Db());
                EXPECT_EQ(Db().Execute("insert into korva.t_rastro values (-2)"), 1);
                t.Commit();
            }
            q.Last();
            EXPECT_EQ(q.RecordCount(), kRows);
            EXPECT_EQ(q.FieldByName("ID").AsInteger(), kRows);
        } catch (const EDatabaseError& e) {
            refused = true;
            // The server's refusal (a transaction that began took the rows ahead, and the list
            // says its reading failed).
            if (!c.beginAfter) {
                EXPECT_EQ(e.SqlState(), "25006") << e.what();
            }
        }
        EXPECT_EQ(refused, c.writesFrom != none);
        EXPECT_EQ(SqlValue("select count(*) from korva.t_rastro where n > 0"), "0");
        // The session is free to write again, inside the transaction it was in.
        EXPECT_EQ(Db().Execute("insert into korva.t_rastro values (-1)"), 1);
        if (scope) scope->Commit();
        if (c.state != TState::Alone) {
            EXPECT_TRUE(Db().InTransaction());
            Db().Commit();
        }
        EXPECT_EQ(SqlValue("select count(*) from korva.t_rastro where n < 0"), c.beginAfter ? "2" : "1");
        Sql("delete from korva.t_rastro");
    }
    EXPECT_EQ(IdleInTransaction(), 0);
    // Unmarked, the same statement writes, as a screen's own statement may.
    TQuery plain;
    plain.SetDatabaseName("Data_Base");
    plain.SQL().Add("select id, case when id >= 2901 then korva.t_anota(id) else 0 end marca from korva.t_lote order by id");
    plain.Open();
    plain.Last();
    EXPECT_EQ(SqlValue("select count(*) from korva.t_rastro"), "100");
}

TEST_F(FetchTest, AListKeepsItsRowsWhenATransactionEnds) {
    const struct {
        const char* what;
        bool openInside;  // the list is opened inside the program's transaction
        bool commit;
    } cases[] = {{"opened before, rolled back", false, false},
                 {"opened inside, committed", true, true},
                 {"opened inside, rolled back", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TQuery q;
        List(q);
        if (!c.openInside) q.Open();
        Db().StartTransaction();
        Db().Execute("delete from korva.t_lote where id <= 10");
        if (c.openInside) q.Open();
        const int64_t first = c.openInside ? 11 : 1;
        EXPECT_EQ(q.FieldByName("ID").AsInteger(), first);
        if (c.commit) Db().Commit();
        else Db().Rollback();
        EXPECT_EQ(KeysToEnd(q), Range(first, kRows));
        EXPECT_EQ(Cursors(), 0);
        if (c.commit) Sql("insert into korva.t_lote select g, 'Linha ' || g from generate_series(1, 10) g");
    }
    // A scope inside a transaction (a record saved from a list) that rolls back.
    Db().StartTransaction();
    TQuery q;
    List(q);
    {
        TTransaction scope(Db());
        EXPECT_TRUE(scope.IsSavepoint());
        Db().Execute("insert into korva.t_lote values (9003, 'No escopo')");
        q.Open();
        q.SetRecNo(10);
    }
    EXPECT_TRUE(Db().InTransaction());
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 10);
    q.Last();
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 9003);
    EXPECT_EQ(q.RecordCount(), kRows + 1);
    Db().Commit();
    EXPECT_EQ(SqlValue("select count(*) from korva.t_lote where id = 9003"), "0");
}

TEST_F(FetchTest, CloseEndsTheCursorAtOnce) {
    TQuery a, b;
    List(a);
    List(b);
    a.Open();
    b.Open();
    EXPECT_EQ(Cursors(), 2);
    a.Close();
    b.Close();
    EXPECT_EQ(Cursors(), 0);
    EXPECT_EQ(IdleInTransaction(), 0);
    // The session closed under an open list: the list keeps every row.
    auto own = Fresh().OpenDatabase("Proprio");
    TQuery c;
    c.SetDatabaseName("Proprio");
    c.SQL().Add("select id from korva.t_lote order by id");
    c.Open();
    TDatabase attached("Anexo");
    attached.SetHandle(own->Handle());
    TQuery d;
    d.SetDatabaseName("Anexo");
    d.SQL().Add("select id from korva.t_lote order by id");
    d.Open();
    own->Close();
    EXPECT_FALSE(c.Active());  // closed with its database
    EXPECT_TRUE(d.Active());
    EXPECT_EQ(KeysToEnd(d), Range(1, kRows));
}

TEST_F(FetchTest, CachedUpdatesOverRowsReadSoFar) {
    TQuery q;
    List(q);
    TUpdateSQL upd;
    upd.SQL(ukModify).Add("update korva.t_lote set nome = :nome where id = :old_id");
    upd.SQL(ukDelete).Add("delete from korva.t_lote where id = :old_id");
    upd.SQL(ukInsert).Add("insert into korva.t_lote (id, nome) values (:id, :nome)");
    q.SetUpdateObject(&upd);
    q.SetCachedUpdates(true);
    q.Open();
    q.SetRecNo(3);
    q.Edit();
    q.FieldByName("NOME").SetAsString("Mudada");
    q.Post();
    const TBookmark mark = q.GetBookmark();
    q.Next();
    q.Delete();  // the fourth goes; the fifth is current
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 5);
    q.Append();  // after every row: read to the end first
    q.FieldByName("ID").SetAsInteger(9004);
    q.FieldByName("NOME").SetAsString("Anexada");
    q.Post();
    EXPECT_EQ(q.RecNo(), kRows);
    EXPECT_EQ(q.RecordCount(), kRows);
    q.GotoBookmark(mark);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Mudada");
    Db().ApplyUpdates({&q});
    EXPECT_EQ(SqlValue("select nome from korva.t_lote where id = 3"), "Mudada");
    EXPECT_EQ(SqlValue("select count(*) from korva.t_lote where id in (4, 9004)"), "1");
    Sql("update korva.t_lote set nome = 'Linha 3' where id = 3");
    Sql("insert into korva.t_lote values (4, 'Linha 4')");
}

TEST_F(FetchTest, RowsKeepTheirNullsEmptyTextsAndLongValuesThroughEveryBatch) {
    // Nulls, empty texts (not null) and long texts side by side in the rows of several batches,
    // read as the walk goes and again from the first batch once the last one is read.
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("select g, case g % 4 when 0 then null when 1 then ''::text when 2 then 'x' || g "
                "else repeat('y', g % 97 * 40) end a, case g % 3 when 0 then null else g * 0.5 end n, "
                "case g % 5 when 0 then ''::text when 1 then null else 'z' end b "
                "from generate_series(1, 4000) g order by g");
    q.Open();
    const auto expectRow = [](int g, const std::vector<TValue>& row) {
        SCOPED_TRACE(g);
        ASSERT_EQ(row.size(), 4u);
        EXPECT_EQ(row[0].AsInteger(), g);
        const std::string a = g % 4 < 2 ? "" : g % 4 == 2 ? "x" + std::to_string(g) : std::string(g % 97 * 40, 'y');
        EXPECT_EQ(row[1].IsNull(), g % 4 == 0);
        EXPECT_EQ(row[1].AsString(), a);
        EXPECT_EQ(row[2].IsNull(), g % 3 == 0);
        EXPECT_EQ(row[2].AsFloat(), g % 3 == 0 ? 0.0 : g * 0.5);
        EXPECT_EQ(row[3].IsNull(), g % 5 == 1);
        EXPECT_EQ(row[3].AsString(), g % 5 >= 2 ? "z" : "");
    };
    int g = 0;
    for (; !q.Eof(); q.Next()) {
        ++g;
        std::vector<TValue> row;
        for (int f = 0; f < q.FieldCount(); ++f) {
            TField& field = q.Fields(f);
            EXPECT_EQ(field.IsNull(), field.Value().IsNull()) << g << " " << f;
            EXPECT_EQ(field.AsString(), field.Value().AsString()) << g << " " << f;
            row.push_back(field.Value());
        }
        EXPECT_EQ(q.FieldByName("N").AsFloat(), row[2].AsFloat());
        expectRow(g, row);
    }
    EXPECT_EQ(g, 4000);
    for (int r : {1, 2, 3, 4, 5, 499, 500, 501, 1777, 3999, 4000})
        expectRow(r, {q.ValueAt(r, 0), q.ValueAt(r, 1), q.ValueAt(r, 2), q.ValueAt(r, 3)});
}

TEST_F(FetchTest, BookmarksHoldThroughTheFirstChangeAndTheRowsReadAfterIt) {
    TQuery q;
    List(q);
    TUpdateSQL upd;
    upd.SQL(ukModify).Add("update korva.t_lote set nome = :nome where id = :old_id");
    upd.SQL(ukInsert).Add("insert into korva.t_lote (id, nome) values (:id, :nome)");
    q.SetUpdateObject(&upd);
    q.SetCachedUpdates(true);
    q.Open();
    // Nothing changed yet: settling the cache keeps the record, and a walk goes on from it.
    q.SetRecNo(300);
    q.CommitUpdates();
    q.CancelUpdates();
    EXPECT_EQ(q.RecNo(), 300);
    EXPECT_FALSE(q.Eof());
    EXPECT_FALSE(q.Bof());
    const TBookmark early = q.GetBookmark();
    q.SetRecNo(2);
    const TBookmark second = q.GetBookmark();
    EXPECT_NE(early, second);
    q.Edit();  // the first change
    q.FieldByName("NOME").SetAsString("Mudada");
    q.Post();
    q.SetRecNo(1);
    q.Insert();  // before the first record
    q.FieldByName("ID").SetAsInteger(9001);
    q.FieldByName("NOME").SetAsString("Inserida");
    q.Post();
    const TBookmark inserted = q.GetBookmark();
    q.SetRecNo(2500);  // rows read after the change
    const TBookmark late = q.GetBookmark();
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2499);
    for (const TBookmark b : {early, second, inserted, late}) EXPECT_TRUE(q.BookmarkValid(b));
    q.GotoBookmark(early);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 300);
    EXPECT_EQ(q.RecNo(), 301);
    q.GotoBookmark(second);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Mudada");
    q.GotoBookmark(inserted);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Inserida");
    q.GotoBookmark(late);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2499);
    // The records of an earlier open are gone, unchanged ones included.
    q.CancelUpdates();
    q.Close();
    q.Open();
    q.SetRecNo(2500);
    for (const TBookmark b : {early, second, inserted, late}) EXPECT_FALSE(q.BookmarkValid(b));
    EXPECT_THROW(q.GotoBookmark(early), EDatabaseError);
    EXPECT_EQ(q.RecNo(), 2500);
}

}  // namespace

TEST_F(FetchTest, EachReadingSeesTheDatabaseAsAStatementOfItsOwn) {
    // Two readings in a row, each wholly read at its open: the second starts on its own, with
    // its own clock and what other sessions wrote in between.
    const auto now = [] {
        TQuery t;
        t.SetDatabaseName("Data_Base");
        t.SQL().Add("select to_char(now(), 'HH24:MI:SS.US') agora, count(*) n from korva.t_rastro");
        t.Open();
        return std::make_pair(t.FieldByName("AGORA").AsString(), t.FieldByName("N").AsInteger());
    };
    const auto before = now();
    Sql("insert into korva.t_rastro values (7)");
    const auto after = now();
    EXPECT_NE(before.first, after.first);
    EXPECT_EQ(before.second + 1, after.second);
    // And so after a list with rows still to read.
    TQuery q;
    List(q);
    q.Open();
    Sql("insert into korva.t_rastro values (8)");
    EXPECT_EQ(now().second, after.second + 1);
    EXPECT_EQ(KeysToEnd(q), Range(1, kRows));
    EXPECT_EQ(IdleInTransaction(), 0);
    EXPECT_EQ(Cursors(), 0);
}

TEST_F(FetchTest, AWalkThatOtherStatementsInterruptReadsEveryRowOnce) {
    TQuery q;
    List(q);
    q.Open();
    q.SetRecNo(1500);  // past the second batch: the next one is on its way
    EXPECT_EQ(Db().Execute("insert into korva.t_rastro values (1)"), 1);
    TQuery other;
    List(other, " where id <= 3");
    other.Open();
    EXPECT_EQ(KeysToEnd(other), Range(1, 3));
    EXPECT_EQ(SqlValue("select count(*) from korva.t_rastro"), "1");
    std::vector<int64_t> keys = KeysToEnd(q);
    EXPECT_EQ(keys, Range(1500, kRows));
    EXPECT_EQ(IdleInTransaction(), 0);
    // A row that fails on a batch asked for ahead fails where it is read, once.
    TQuery late;
    late.SetDatabaseName("Data_Base");
    late.SQL().Add("select id, 1 / (id - 2800) x from korva.t_lote order by id");
    late.Open();
    late.SetRecNo(1200);
    EXPECT_EQ(Db().Execute("insert into korva.t_rastro values (2)"), 1);
    int read = 1200;
    try {
        while (!late.Eof()) {
            late.Next();
            ++read;
        }
        ADD_FAILURE() << "the row that fails was read";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("division by zero"), std::string::npos) << e.what();
    }
    EXPECT_LT(read, 2800);
    EXPECT_EQ(SqlValue("select count(*) from korva.t_rastro"), "2");
    EXPECT_EQ(IdleInTransaction(), 0);
}
