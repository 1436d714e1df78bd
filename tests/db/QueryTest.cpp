// Queries against the server: parameters, typed fields, names, Oracle behaviour kept by the
// stand-in, navigation, and errors.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>

#include "TestDb.h"
#include "db/DBError.h"
#include "db/Query.h"

using namespace korva;
using namespace korva::db;

namespace {

// Fixture for the tests of `TQuery`, which share one small table of three known rows. Tests build
// a query with `Query()` or read a single value with `One()`, both in the program's own session,
// and check results through `SqlValue`, which reads from another session and so sees only what is
// committed. Tests that add rows delete them again, because others count on exactly the rows 1 to
// 3.
class QueryTest : public testdb::DatabaseTest {
protected:
    // googletest calls this once for each suite, so the two parameterised suites derived from this
    // class run it as well; `create table` then needs a schema that holds no `t_nota` yet.
    static void SetUpTestSuite() {
        DatabaseTest::SetUpTestSuite();
        // Row 1 carries the values the type tests expect, row 2 has a date at midnight, and row 3
        // has only its key, so that every other column reads as null.
        Sql("create table korva.t_nota (id numeric(6) primary key, descricao varchar2(40), valor numeric(12,2), "
            "emissao oracle.date);"
            "insert into korva.t_nota values (1, 'Primeira', 1500.75, '2024-01-10 08:30:00'), "
            "(2, 'Segunda', 20, '2024-01-01 00:00:00'), (3, null, null, null);");
    }
    // The query comes back closed: the caller sets its parameters first, then calls `Open` or
    // `ExecSQL`.
    std::unique_ptr<TQuery> Query(const std::string& sql) {
        auto q = std::make_unique<TQuery>("Q_Test");
        q->SetDatabaseName("data_base");  // names are matched without regard to case
        q->SQL().SetText(sql);
        return q;
    }
    // Gives the first column of the first row as the client formats it, so a decimal comes with a
    // comma. It runs in the session under test, which matters where a test asks for that session's
    // process id or changes one of its settings.
    std::string One(const std::string& sql) {
        auto q = Query(sql);
        q->Open();
        return q->Fields(0).AsString();
    }
};

// ---- parameters ----

TEST_F(QueryTest, NamedParametersAreListedOnceInOrder) {
    // Three markers make two parameters: `:ID` is the same name as `:id`, and the list keeps the
    // spelling and the order of the first appearance.
    auto q = Query("select * from korva.t_nota where id = :id or valor > :valor or id = :ID");
    ASSERT_EQ(q->ParamCount(), 2);
    EXPECT_EQ(q->Params()[0].Name(), "id");
    EXPECT_EQ(q->Params()[1].Name(), "valor");
}

TEST_F(QueryTest, RepeatedParameterTakesOneValueEverywhere) {
    // With `:k` as 1 the condition becomes id = 1 or id = 2, hence two rows. Were the second
    // marker left without the value, the count would differ or the open would fail.
    auto q = Query("select count(*) n from korva.t_nota where id = :k or id = :k + 1");
    q->ParamByName("K").SetAsInteger(1);
    q->Open();
    EXPECT_EQ(q->FieldByName("N").AsInteger(), 2);
}

// One parameter to bind and the text the server must make of it. `name` becomes part of the test's
// name, so it has to be unique and made of letters, digits or underscores.
struct ParamCase {
    const char* name;
    TFieldType type;
    TValue value;
    const char* expected;  // "select :p v" as text through to_char/nvl on the server
};

// Deriving from the fixture gives the cases its table and helpers, while googletest treats them as
// a suite of their own.
class QueryParamTypes : public QueryTest, public ::testing::WithParamInterface<ParamCase> {};

TEST_P(QueryParamTypes, BindAsTheirType) {
    // The server turns the value into text itself, so the check shows what arrived and not what
    // the client holds. `<null>` tells a null from an empty text; the type in `t` serves only the
    // failure message.
    auto q = Query("select pg_typeof(:p)::text t, coalesce(:p::text, '<null>') v from dual");
    TParam& p = q->ParamByName("p");
    p.SetDataType(GetParam().type);
    p.SetValue(GetParam().value);
    q->Open();
    EXPECT_EQ(q->FieldByName("V").AsString(), GetParam().expected) << q->FieldByName("T").AsString();
}

// The two date cases share one value: 0.75 of a day is 18:00, which `ftDateTime` keeps and
// `ftDate` cuts to midnight. An empty text arrives as null, as Oracle has it.
INSTANTIATE_TEST_SUITE_P(
    Cases, QueryParamTypes,
    ::testing::Values(
        ParamCase{"FloatFromTextWithComma", ftFloat, TValue("2,5"), "2.5"},
        ParamCase{"Float", ftFloat, TValue(1500.75), "1500.75"},
        ParamCase{"Integer", ftInteger, TValue(7), "7"},
        ParamCase{"DateTime", ftDateTime, TValue(TDateTime(EncodeDate(2024, 2, 29).Value() + 0.75)),
                  "2024-02-29 18:00:00"},
        ParamCase{"DateDropsTheTime", ftDate, TValue(TDateTime(EncodeDate(2024, 2, 29).Value() + 0.75)),
                  "2024-02-29 00:00:00"},
        ParamCase{"Text", ftString, TValue("O'Brien"), "O'Brien"},
        ParamCase{"EmptyTextIsNull", ftString, TValue(""), "<null>"},
        ParamCase{"Null", ftFloat, TValue(), "<null>"}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

TEST_F(QueryTest, TextKeyComparesWithNumberColumn) {
    // The company-name lookup binds its key as text and lets the server convert it.
    auto q = Query("select descricao from korva.t_nota where id = :1");
    // A marker made of a digit is a named parameter like the others, looked up by the text "1".
    q->ParamByName("1").SetAsString("2");
    q->Open();
    EXPECT_EQ(q->FieldByName("DESCRICAO").AsString(), "Segunda");
}

TEST_F(QueryTest, UnknownParameterIsAClearError) {
    // Two different failures: asking for a name the statement lacks throws at the lookup, while a
    // parameter never given a value is noticed only at the open, which must leave the query
    // closed.
    auto q = Query("select 1 from dual where 1 = :a");
    try {
        q->ParamByName("b");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Parameter 'b' not found");
    }
    EXPECT_THROW(q->Open(), EDatabaseError);  // 'a' has no value
    EXPECT_FALSE(q->Active());
}

TEST_F(QueryTest, ParameterValuesSurviveAnSqlChangeWhenTheNameStays) {
    // Changing the text rebuilds the parameters, but `a` is in both statements and keeps its 5, so
    // the new one gives 5 + 1 = 6.
    auto q = Query("select :a v from dual");
    q->ParamByName("a").SetAsInteger(5);
    q->SQL().SetText("select :a + 1 v from dual");
    q->Open();
    EXPECT_EQ(q->FieldByName("v").AsInteger(), 6);
}

// ---- field types and names ----

struct TypeCase {
    // `expr` is selected from row 1; `text` is what `AsString` must give, which is the client's
    // format: decimal comma, day first, and no time when it is midnight.
    const char* name;
    const char* expr;
    TFieldType type;
    const char* text;
};

class QueryFieldTypes : public QueryTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(QueryFieldTypes, FollowTheServerTypes) {
    auto q = Query(std::string("select ") + GetParam().expr + " x from korva.t_nota where id = 1");
    q->Open();
    // Comparing the names of the types instead of the enum values makes a failure readable.
    EXPECT_EQ(FieldTypeName(q->FieldByName("X").DataType()), std::string(FieldTypeName(GetParam().type)));
    EXPECT_EQ(q->FieldByName("X").AsString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QueryFieldTypes,
    ::testing::Values(TypeCase{"NumberColumn", "valor", ftFloat, "1500,75"},
                      TypeCase{"NumberExpression", "valor * 2", ftFloat, "3001,5"},
                      TypeCase{"DateColumn", "emissao", ftDateTime, "10/01/2024 08:30:00"},
                      TypeCase{"DateExpression", "trunc(emissao)", ftDateTime, "10/01/2024"},
                      TypeCase{"TextColumn", "descricao", ftString, "Primeira"},
                      TypeCase{"TextExpression", "descricao || '!'", ftString, "Primeira!"},
                      TypeCase{"DateMinusDateInDays", "round(emissao - to_date('01/01/2024', 'DD/MM/YYYY'), 4)",
                               ftFloat, "9,3542"},
                      TypeCase{"ToCharWithBrazilianSeparators", "to_char(valor, 'FM999G999D00')", ftString, "1.500,75"},
                      TypeCase{"Blob", "decode('6162', 'hex')", ftBlob, "ab"}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

TEST_F(QueryTest, DateMinusDateIsWholeDaysForDates) {
    EXPECT_EQ(One("select to_date('10/01/2024', 'DD/MM/YYYY') - to_date('01/01/2024', 'DD/MM/YYYY') from dual"), "9");
}

TEST_F(QueryTest, NamesComeBackUpperCaseUnlessQuoted) {
    // Unquoted names and aliases come back in capitals and quoted aliases as written. The quoted
    // "DESCRICAO" must still find the column created without quotes, as in Oracle, which stores
    // such names in capitals.
    auto q = Query("select id, descricao as nome, 1 total, valor \"Valor Título\", emissao \"Data\", \"DESCRICAO\" "
                   "from korva.t_nota where id = 1");
    q->Open();
    std::vector<std::string> names;
    for (int i = 0; i < q->FieldCount(); ++i) names.push_back(q->Fields(i).FieldName());
    EXPECT_EQ(names, (std::vector<std::string>{"ID", "NOME", "TOTAL", "Valor Título", "Data", "DESCRICAO"}));
    // Lookup by name ignores case even for quoted aliases.
    EXPECT_EQ(q->FieldByName("valor título").AsString(), "1500,75");
    EXPECT_EQ(q->FieldByName("data").AsDateTime(), TDateTime(EncodeDate(2024, 1, 10).Value() + 8.5 / 24));
}

TEST_F(QueryTest, TwoColumnsOfOneNameStayReachable) {
    auto q = Query("select a.descricao, b.descricao from korva.t_nota a, korva.t_nota b where a.id = 1 and b.id = 2");
    q->Open();
    ASSERT_EQ(q->FieldCount(), 2);
    // By name the first of the two columns wins; the second can be reached only by its index, and
    // its name is not altered to make it unique.
    EXPECT_EQ(q->FieldByName("DESCRICAO").AsString(), "Primeira");
    EXPECT_EQ(q->Fields(1).FieldName(), "DESCRICAO");
    EXPECT_EQ(q->Fields(1).AsString(), "Segunda");
}

TEST_F(QueryTest, EmptyTextIsStoredAsNull) {
    auto q = Query("insert into korva.t_nota (id, descricao) values (:id, :d)");
    q->ParamByName("id").SetAsInteger(50);
    q->ParamByName("d").SetAsString("");
    q->ExecSQL();
    EXPECT_EQ(q->RowsAffected(), 1);
    EXPECT_EQ(SqlValue("select count(*) from korva.t_nota where id = 50 and descricao is null"), "1");
    // The insert was committed on its own, so the row must go, or the tests that expect three rows
    // would fail.
    Sql("delete from korva.t_nota where id = 50");
}

TEST_F(QueryTest, NullFields) {
    auto q = Query("select descricao, valor, emissao from korva.t_nota where id = 3");
    q->Open();
    for (int i = 0; i < 3; ++i) {
        // Only `IsNull` tells a null from an empty text or a zero: `AsString` gives "" and
        // `AsFloat` gives 0 without an error.
        EXPECT_TRUE(q->Fields(i).IsNull());
        EXPECT_EQ(q->Fields(i).AsString(), "");
    }
    EXPECT_EQ(q->FieldByName("VALOR").AsFloat(), 0.0);
}

// ---- navigation ----

TEST_F(QueryTest, NavigatesAndCounts) {
    auto q = Query("select id from korva.t_nota order by id");
    q->Open();
    EXPECT_EQ(q->RecordCount(), 3);
    EXPECT_TRUE(q->Bof());
    std::vector<int64_t> ids;
    while (!q->Eof()) {
        ids.push_back(q->FieldByName("ID").AsInteger());
        q->Next();
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{1, 2, 3}));
    // The `Next` that meets the end sets `Eof` but stays on the last record, so the number is 3
    // and not 4, and the `Prior` below goes to record 2 and clears `Eof`.
    EXPECT_EQ(q->RecNo(), 3);
    q->Prior();
    EXPECT_FALSE(q->Eof());
    EXPECT_EQ(q->FieldByName("ID").AsInteger(), 2);
    q->Last();
    // `Last` sets `Eof` at once, unlike a walk, which needs one more `Next` after reaching the
    // last record.
    EXPECT_TRUE(q->Eof());
    q->First();
    EXPECT_EQ(q->RecNo(), 1);
    // `MoveBy` returns the steps really taken: from record 1 of 3, five are asked for and two are
    // made.
    EXPECT_EQ(q->MoveBy(5), 2);
}

TEST_F(QueryTest, BookmarksAndLocate) {
    auto q = Query("select id, descricao from korva.t_nota order by id");
    q->Open();
    q->Next();
    const TBookmark b = q->GetBookmark();
    // The current record is the second and the match is the first, so the search has to cover the
    // whole result and not just what follows.
    EXPECT_TRUE(q->Locate("DESCRICAO", {TValue("primeira")}, loCaseInsensitive));
    EXPECT_EQ(q->FieldByName("ID").AsInteger(), 1);
    EXPECT_TRUE(q->Locate("id", {TValue(3)}));
    EXPECT_EQ(q->RecNo(), 3);
    EXPECT_FALSE(q->Locate("descricao", {TValue("Nada")}));
    EXPECT_EQ(q->RecNo(), 3);  // a failed search does not move
    // "Seg" matches "Segunda" only because a partial key is allowed. It lands on record 2, the
    // bookmarked one, so `First` moves away before the bookmark is tried.
    EXPECT_TRUE(q->Locate("descricao", {TValue("Seg")}, loPartialKey));
    q->First();
    q->GotoBookmark(b);
    EXPECT_EQ(q->FieldByName("ID").AsInteger(), 2);
}

TEST_F(QueryTest, EmptyResult) {
    auto q = Query("select id from korva.t_nota where id < 0");
    q->Open();
    // With no rows both ends are true together and the record number is 0; the fields still exist
    // by name and read as null.
    EXPECT_TRUE(q->IsEmpty());
    EXPECT_TRUE(q->Eof());
    EXPECT_TRUE(q->Bof());
    EXPECT_EQ(q->RecNo(), 0);
    EXPECT_TRUE(q->FieldByName("ID").IsNull());
}

// ---- errors ----

TEST_F(QueryTest, BadStatementGivesTheServersTextAndState) {
    auto q = Query("select * from korva.no_such_table");
    try {
        q->Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        // The text is the server's own, with no prefix added; 42P01 is PostgreSQL's state for an
        // undefined table.
        EXPECT_STREQ(e.what(), "relation \"korva.no_such_table\" does not exist");
        EXPECT_EQ(e.SqlState(), "42P01");
    }
    EXPECT_FALSE(q->Active());
    EXPECT_EQ(One("select 1 from dual"), "1");  // the session goes on
}

TEST_F(QueryTest, MalformedSqlChangesNothing) {
    // In plain PostgreSQL an error aborts the whole transaction and its commit then rolls back.
    // Row 60, inserted before the failure, must be there after the commit, which shows that the
    // failed statement was undone alone.
    Db().StartTransaction();
    auto ins = Query("insert into korva.t_nota (id) values (60)");
    ins->ExecSQL();
    auto bad = Query("update korva.t_nota set valor = where id = 1");
    try {
        bad->ExecSQL();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.SqlState(), "42601");
    }
    // As on the ERP's server the transaction survives the failed statement.
    EXPECT_TRUE(Db().InTransaction());
    Db().Commit();
    EXPECT_EQ(SqlValue("select count(*) from korva.t_nota where id = 60"), "1");
    EXPECT_EQ(SqlValue("select valor from korva.t_nota where id = 1"), "1500.75");
    Sql("delete from korva.t_nota where id = 60");
}

TEST_F(QueryTest, ErrorsNeverShowThePasswordOrTheSocket) {
    TDatabase other("Other_DB");
    other.Params().SetValues("SERVER NAME", "no_such_database");
    other.Params().SetValues("PASSWORD", "Sup3rSecretPw");
    try {
        other.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        const std::string m = e.what();
        // The message must name the database that was asked for, so that it is of use, and yet
        // hold neither the password nor the server's host.
        EXPECT_NE(m.find("no_such_database"), std::string::npos) << m;
        EXPECT_EQ(m.find("Sup3rSecretPw"), std::string::npos) << m;
        EXPECT_EQ(m.find(testdb::Server().Host), std::string::npos) << m;
    }
    EXPECT_FALSE(other.Connected());
}

TEST_F(QueryTest, LostConnectionIsAClearError) {
    const std::string pid = One("select pg_backend_pid() from dual");
    // The id was read in the program's session and the termination is sent from another one, so
    // the program learns of the loss only when it next uses the connection.
    Sql("select pg_terminate_backend(" + pid + ")");
    auto q = Query("select 1 from dual");
    EXPECT_THROW(q->Open(), EDatabaseError);
    EXPECT_FALSE(q->Active());
}

// ---- typed text and numbers reach the server whole ----

TEST_F(QueryTest, ATextWithANulByteIsRefusedNotCut) {
    auto q = Query("select :t v from dual");
    // The length is given because a string built from the bare literal would end at the NUL: 3 + 1
    // + 3 = 7 bytes.
    q->ParamByName("t").SetAsString(std::string("abc\0def", 7));
    try {
        q->Open();
        FAIL() << "a text with a NUL byte was sent";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("NUL"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(q->Active());
    // Nor does a statement with the byte run up to it.
    auto cut = Query(std::string("delete from korva.t_nota where id = 1\0 and 1 = 0", 48));
    // The first 37 characters alone would delete row 1, while the whole 48 would match nothing.
    // Row 1 still being there shows that the shortened statement did not run.
    EXPECT_THROW(cut->ExecSQL(), EDatabaseError);
    EXPECT_EQ(SqlValue("select count(*) from korva.t_nota where id = 1"), "1");
}

TEST_F(QueryTest, NumbersGoAsTheirDigits) {
    // Each value is bound as `ftFloat` yet must not pass through a double: 19 digits stay whole,
    // 12.50 keeps its last zero, and 9007199254740993 would otherwise become 9007199254740992.
    struct Case {
        TValue value;
        const char* expected;
    } cases[] = {
        {TValue("1234567890123456789"), "1234567890123456789"},
        {TValue("-0"), "0"},
        {TValue("0012,50"), "12.50"},
        {TValue(int64_t{9007199254740993}), "9007199254740993"},  // 2^53 + 1: no double holds it
        {TValue(2.5), "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        auto q = Query("select (:n)::text v from dual");
        q->ParamByName("n").SetDataType(ftFloat);
        q->ParamByName("n").SetValue(c.value);
        q->Open();
        EXPECT_EQ(q->FieldByName("V").AsString(), c.expected);
    }
}

TEST_F(QueryTest, NumbersReadAsTheirTextReadsWithTheStandardLibrary) {
    // Each number as std::from_chars reads the server's text of it, bit for bit, from the row as
    // fetched (AsFloat) and through the value (Value): short decimals, the most digits a double
    // holds exactly and one more, signed zeros, tiny and huge floats, and what is no number.
    const auto readsAsItsText = [this](const std::string& numbers, int count) {
        // Number and text come from the same row, so both describe the same value.
        auto q = Query("select n, n::text t from (" + numbers + ") x");
        q->Open();
        int rows = 0;
        for (; !q->Eof(); q->Next(), ++rows) {
            const std::string t = q->FieldByName("T").AsString();
            SCOPED_TRACE(t);
            // `from_chars` leaves this untouched when it can read no number, so a null, whose text
            // is empty, is expected to read as 0.
            double expected = 0.0;
            std::from_chars(t.data(), t.data() + t.size(), expected);
            for (const double got : {q->FieldByName("N").AsFloat(), q->FieldByName("N").Value().AsFloat()}) {
                // NaN has many bit patterns and equals nothing, so it is only tested for being
                // one. Other values are compared by their bytes, because `==` would take -0.0 and
                // 0.0 as equal.
                if (std::isnan(expected))
                    EXPECT_TRUE(std::isnan(got));
                else
                    EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << got << " != " << expected;
            }
        }
        // Without the count, an empty result would pass with nothing compared.
        EXPECT_EQ(rows, count);
    };
    // After the 19 written values come 400 generated ones with up to 16 digits and varied scales:
    // for g = 2, 5308871522 % 100 = 22, divided by 100 is 0.22. A numeric has no negative zero, so
    // the sign of zero is really tested only by the float8 list below.
    readsAsItsText("select v::numeric n from unnest(array['0', '-0', '-0.00', '1.25', '-3.50', '0.1', '0.3', '.5', "
                   "'123456789012345', '1234567890123456', '-999999999999999', '0.000000000000001', "
                   "'0.0000000000000001', '9007199254740993', '3.14159265358979323846', '1500.75', '0007.10', "
                   "'NaN', null]) v "
                   "union all select trim_scale((g * 2654435761::numeric % 10::numeric ^ (g % 17)) / "
                   "10::numeric ^ (g % 16)) from generate_series(1, 400) g",
                   19 + 400);
    readsAsItsText("select v::float8 n from unnest(array['1e+300', '-1.5e-10', '2.2250738585072014e-308', '-0', "
                   "'0.1', 'Infinity', '-Infinity', 'NaN']) v",
                   8);
}

TEST_F(QueryTest, ABackslashStaysAnOrdinaryCharacterInLiterals) {
    // A statement may turn the server's standard strings off; the layer turns them on again
    // before anything else is read, so 'C:\' stays a literal that ends at its second quote.
    One("select set_config('standard_conforming_strings', 'off', false) from dual");
    EXPECT_EQ(One("select 'C:\\' || 'x' v from dual"), "C:\\x");
}

TEST_F(QueryTest, UnknownDatabaseName) {
    TQuery q;
    // Any name is accepted here; it is looked up at the open, which is why only that call stands
    // inside the `try`.
    q.SetDatabaseName("Nowhere");
    q.SQL().Add("select 1 from dual");
    try {
        q.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Unknown database: Nowhere");
    }
}

}  // namespace
