// The Oracle adapter: each construct it turns into the stand-in's SQL, first as text, then run
// on the server to show that the adapted statement means what the Oracle one means.
#include <gtest/gtest.h>

#include "TestDb.h"
#include "db/DBError.h"
#include "db/Query.h"
#include "db/SqlAdapter.h"
#include "db/Transaction.h"

using namespace korva::db;

namespace {

// Compares the adapter's output with expected text, then runs the same kinds of statement through
// a query and reads the results back. The text tests hand AdaptSql a statement and a rule saying
// which schema and package pairs are packages; here that is one pair, compared without regard to
// case, so other three-part names stay as written. The server tests use TQuery and Db() on tables
// that several of them share, so those that count rows insert or clear their own. The last two
// tests share one block with logic, first as adapted text, then run with values.
bool KnownPackage(std::string_view schema, std::string_view package) {
    return korva::SameTextAscii(schema, "KORVA") && korva::SameTextAscii(package, "PKG_KORVA");
}

// Puts a bar between the adapted statements, so an expected text containing " | " means that one
// Oracle block became several statements in that order. Parameter names and flags do not show in
// this text; the tests that call AdaptSql directly check those.
std::string Adapted(const std::string& sql) {
    const TAdaptedSql a = AdaptSql(sql, KnownPackage);
    std::string out;
    for (const auto& s : a.Statements) out += (out.empty() ? "" : " | ") + s.Sql;
    return out;
}

// The name becomes part of the generated test name, so it must be unique in its list and made of
// letters, digits and underscores.
struct AdapterCase {
    const char* name;
    const char* oracle;
    const char* expected;
};

class AdapterText : public ::testing::TestWithParam<AdapterCase> {};

// The comparison is exact, so spacing, line breaks and letter case that no rule touches must
// survive. Package calls come out in lower case, while a plain call such as
// KORVA.SET_NLS_PARAMETERS keeps its spelling and only gains parentheses.
TEST_P(AdapterText, Rewrites) { EXPECT_EQ(Adapted(GetParam().oracle), GetParam().expected); }

// Rewritten constructs stand beside look-alikes that must come through unchanged, such as a column
// called sysdate after a dot, so a looser match breaks a row. In RepeatedParameterBindsOnce :a
// takes $1, :b takes $2, and :A finds the first name again without regard to case and reuses $1.
// One statement can meet several rules: DeleteWithoutFrom gains both FROM and ESCAPE ''. The
// ESCAPE '' must follow the whole pattern, so it comes after a concatenation or a function's
// closing parenthesis, but before an AND, an ORDER BY or an enclosing parenthesis.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdapterText,
    ::testing::Values(
        AdapterCase{"PackageFunctionWithoutArguments", "select KORVA.PKG_KORVA.GET_EMPRESA from dual",
                    "select korva.pkg_korva__get_empresa() from dual"},
        AdapterCase{"PackageFunctionInsideNvl", "SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT from DUAL",
                    "SELECT NVL(korva.pkg_korva__get_no_insert(),0) NO_INSERT from DUAL"},
        AdapterCase{"PackageRoutineWithArguments", "select KORVA.PKG_KORVA.SET_EMPRESA(:e) from dual",
                    "select korva.pkg_korva__set_empresa($1) from dual"},
        // Three-part names that are not packages are schema.table.column and stay.
        AdapterCase{"UnknownPackageStays", "select korva_fis.empresa.codigo_empresa from korva_fis.empresa",
                    "select korva_fis.empresa.codigo_empresa from korva_fis.empresa"},
        AdapterCase{"SequenceNextval", "SELECT korva.seq_geral.NEXTVAL SEQUENCIAL FROM DUAL",
                    "SELECT nextval('korva.seq_geral') SEQUENCIAL FROM DUAL"},
        AdapterCase{"SequenceWithoutSchema", "select SEQ_X.nextval from dual", "select nextval('SEQ_X') from dual"},
        AdapterCase{"Sysdate", "SELECT SYSDATE \"Data\" FROM DUAL", "SELECT oracle.sysdate() \"Data\" FROM DUAL"},
        AdapterCase{"ColumnNamedLikeSysdateAfterDot", "select t.sysdate from t", "select t.sysdate from t"},
        AdapterCase{"BlockOfCalls", "BEGIN KORVA.SET_NLS_PARAMETERS; END;", "select KORVA.SET_NLS_PARAMETERS()"},
        AdapterCase{"BlockWithPackageCallAndParameter", "BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;",
                    "select korva.pkg_korva__set_empresa($1)"},
        AdapterCase{"BlockOfCallAndDelete",
                    "BEGIN  KORVA.PKG_KORVA.SET_EMPRESA(1);  DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;",
                    "select korva.pkg_korva__set_empresa(1) | DELETE FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"},
        AdapterCase{"DeleteWithoutFrom", "delete korva.korva_session where name like '*BDE*%'",
                    "delete FROM korva.korva_session where name like '*BDE*%' ESCAPE ''"},
        AdapterCase{"DeleteWithCommentBeforeTable", "DELETE /*PRG# 3470*/ t WHERE a = 1",
                    "DELETE FROM /*PRG# 3470*/ t WHERE a = 1"},
        AdapterCase{"DeleteWithFromStays", "DELETE FROM t WHERE a = 1", "DELETE FROM t WHERE a = 1"},
        AdapterCase{"SetRoleDropsPassword", "SET ROLE KORVA_USER IDENTIFIED BY S3CRET99", "SET ROLE KORVA_USER"},
        AdapterCase{"QuotedUpperCaseName", "select \"NOME\", \"A_1$#\" from t", "select \"nome\", \"a_1$#\" from t"},
        AdapterCase{"QuotedMixedCaseStays", "select x \"Valor Título\", y \"Data\" from t",
                    "select x \"Valor Título\", y \"Data\" from t"},
        AdapterCase{"NothingInsideLiteralsOrComments",
                    "select 'SYSDATE :x a.b.NEXTVAL' -- SYSDATE :y\n/* :z DELETE */ from dual",
                    "select 'SYSDATE :x a.b.NEXTVAL' -- SYSDATE :y\n/* :z DELETE */ from dual"},
        AdapterCase{"RepeatedParameterBindsOnce", "select :a + :b + :A from dual", "select $1 + $2 + $1 from dual"},
        AdapterCase{"CastsAndAssignmentsAreNoParameters", "select 1::numeric, x:=1 from dual",
                    "select 1::numeric, x:=1 from dual"},
        AdapterCase{"TrailingSemicolonDropped", "select 1 from dual;", "select 1 from dual"},
        // LIKE: the ERP's server has no escape character in a pattern.
        AdapterCase{"LikeTakesNoEscapeCharacter", "select 1 from t where a like 'C:\\TEMP%' and b = 1",
                    "select 1 from t where a like 'C:\\TEMP%' ESCAPE '' and b = 1"},
        AdapterCase{"LikeOfAConcatenatedPattern", "where Upper(\"NOME\") LIKE '%' || :p || '%' order by a",
                    "where Upper(\"nome\") LIKE '%' || $1 || '%' ESCAPE '' order by a"},
        AdapterCase{"NotLikeInParentheses", "where (a not like :x) or b ILIKE t.c",
                    "where (a not like $1 ESCAPE '') or b ILIKE t.c ESCAPE ''"},
        AdapterCase{"LikeBeforeACommentLine", "WHERE a LIKE :WordSearch\n/* Clausula ORDER BY */\nORDER BY x",
                    "WHERE a LIKE $1 ESCAPE ''\n/* Clausula ORDER BY */\nORDER BY x"},
        AdapterCase{"LikeWithItsOwnEscapeStays", "where a like 'x!%' escape '!'", "where a like 'x!%' escape '!'"},
        AdapterCase{"LikeOfAFunctionResult", "where a like substr(b, 1, 2) = true",
                    "where a like substr(b, 1, 2) ESCAPE '' = true"},
        // The server's escape literal is one literal: no parameter inside it.
        AdapterCase{"EscapeLiteralIsOneLiteral", "select E'\\' :p' v from dual", "select E'\\' :p' v from dual"}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

// This block holds an IF and has no DECLARE part, and it is refused with an exception. The block
// with logic further down, which does have a DECLARE part, is accepted with its IF.
TEST(AdapterErrors, BlockWithUnsupportedStatement) {
    EXPECT_THROW(AdaptSql("BEGIN IF x THEN y; END IF; END;", KnownPackage), EDatabaseError);
}

// Text made only of spaces and a comment counts as empty and raises an error instead of giving an
// empty list of statements.
TEST(AdapterErrors, EmptyStatement) {
    EXPECT_THROW(AdaptSql("  -- nothing\n", KnownPackage), EDatabaseError);
}

// Each name is listed once, in the spelling of its first use: :B adds nothing after :b. The colons
// inside the string literal and the quoted name start no parameter, while a name made of digits,
// as in :1, does count.
TEST(AdapterParams, NamesInOrderOfFirstUse) {
    EXPECT_EQ(ParseParamNames("select :b, :a, :B, ':c', \"d:e\" from t where x = :1"),
              (std::vector<std::string>{"b", "a", "1"}));
}

// The same constructs, run: each row's statement must give the expected text in column V.
struct RunCase {
    // Used as the test's name, under the same limits as in AdapterCase.
    const char* name;
    const char* sql;
    // Compared with the field's AsString, so numbers are given here in their text form.
    const char* expected;
};

// The parameter interface is added to the database fixture, so both kinds of test can use this
// class. The TEST_F tests below have no parameter and must not call GetParam.
class AdapterOnServer : public korva::testdb::DatabaseTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(AdapterOnServer, Runs) {
    // Chooses company 2 before each row, because the PackageFunction row expects GET_EMPRESA to
    // give 2 back. The call is itself an Oracle block that passes through the adapter.
    Db().Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(2); END;");
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(GetParam().sql);
    q.Open();
    // An assertion that ends the test, since column V can only be judged when there is exactly one
    // record to read it from.
    ASSERT_EQ(q.RecordCount(), 1);
    // The rows alias their column as a small v or have it named by the query, and the lookup by V
    // finds it in either case.
    EXPECT_EQ(q.FieldByName("V").AsString(), GetParam().expected);
}

// A CASE without ELSE yields null when its condition is false, so such a row fails by not reading
// ok. In NvlDecodeSubstr the expected text is the trade name Korva Demo, then -um because the
// company code is 1, then 11, the first two characters of cnpj. NullSafeConcatenation expects a
// null operand to add nothing instead of making the whole result null. In the backslash rows each
// pair in the C++ literal is one backslash in the SQL; 'ab' must not match 'a\b', as it would if
// the backslash were an escape character.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdapterOnServer,
    ::testing::Values(
        RunCase{"PackageFunction", "select KORVA.PKG_KORVA.GET_EMPRESA v from dual", "2"},
        RunCase{"PackageFunctionOtherSchema",
                "select KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(2) v from dual", "2"},
        RunCase{"Nextval", "select case when korva.seq_geral.NEXTVAL > 0 then 'ok' end v from dual", "ok"},
        RunCase{"SysdateIsTheServersLocalTime",
                "select case when abs(extract(epoch from SYSDATE::timestamp - localtimestamp)) < 2 then 'ok' end v from dual",
                "ok"},
        RunCase{"SysdateIsADateOfToday", "select case when SYSDATE - trunc(SYSDATE) < 1 then 'ok' end v from dual", "ok"},
        RunCase{"QuotedUpperCaseColumn", "select \"RAZAO_SOCIAL\" v from korva_fis.empresa where \"CODIGO_EMPRESA\" = 1",
                "Korva Demonstração Ltda"},
        RunCase{"NvlDecodeSubstr", "select NVL(nome_fantasia, 'x') || DECODE(codigo_empresa, 1, '-um', '-outro') || "
                                    "SUBSTR(cnpj, 1, 2) v from korva_fis.empresa where codigo_empresa = 1",
                "Korva Demo-um11"},
        RunCase{"NullSafeConcatenation", "select razao_social || logotipo_texto v from "
                                          "(select razao_social, null::varchar2 logotipo_texto from korva_fis.empresa "
                                          "where codigo_empresa = 2) x",
                "Comércio São João S.A."},
        RunCase{"DualRowCanBeUpdated", "select dummy v from dual", "X"},
        // A backslash in a pattern matches itself, wherever it stands.
        RunCase{"BackslashInLikeMatchesItself",
                "select case when 'C:\\TEMP\\x' like '%\\TEMP%' and 'a\\b' like 'a\\b' and 'fim\\' like '%\\' "
                "and not 'ab' like 'a\\b' then 'ok' end v from dual",
                "ok"},
        RunCase{"BackslashInLikeOfANumberColumn",
                "select case when not 12.5 like '12\\%' and 12.5 like '12%' then 'ok' end v from dual", "ok"}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

// The password can be arbitrary text because the adapter drops everything from IDENTIFIED on.
// Reading current_user afterwards shows that the role really changed.
TEST_F(AdapterOnServer, SetRoleIdentifiedByEnablesTheRole) {
    Db().Execute("SET ROLE KORVA_USER IDENTIFIED BY ANYTHING1");
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("select current_user v from dual");
    q.Open();
    EXPECT_EQ(q.FieldByName("V").AsString(), "korva_user");
    // The role can still do the screens' work, the record refresh's no-op update included.
    EXPECT_EQ(Db().Execute("UPDATE DUAL SET DUMMY = DUMMY"), 1);
}

// The first block turns the pending row into one recorded row. The second calls a procedure and
// then deletes, so it covers a call and a DELETE sharing one block.
TEST_F(AdapterOnServer, BlockOfCallsAndDeleteRunsInOrder) {
    Sql("insert into korva_fis.inconsistencia_pendente (chave) values ('k1')");
    Db().Execute("BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    EXPECT_EQ(SqlValue("select count(*) from korva_fis.inconsistencia_contabilizacao"), "1");
    Db().Execute("BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
                 "DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    EXPECT_EQ(SqlValue("select count(*) from korva_fis.inconsistencia_contabilizacao"), "0");
}

TEST_F(AdapterOnServer, FailingBlockLeavesNothingBehind) {
    // The delete runs first, then the call fails: the delete must not stay.
    Sql("insert into korva_fis.inconsistencia_contabilizacao (chave) values ('k2')");
    // The adapter splits such a block into separate statements, so undoing the delete depends on
    // Execute treating them as one unit. Company 999 is what makes the second statement fail.
    EXPECT_THROW(Db().Execute("BEGIN DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO; KORVA.PKG_KORVA.SET_EMPRESA(999); END;"),
                 EDatabaseError);
    EXPECT_EQ(SqlValue("select count(*) from korva_fis.inconsistencia_contabilizacao"), "1");
    // The row was inserted outside the failing block, so it has to be removed here or it would
    // upset later counts on this table.
    Sql("delete from korva_fis.inconsistencia_contabilizacao");
}

}  // namespace

// An anonymous block with logic runs as one server block; its values are written in by the
// layer, its assignment operator is no parameter, its application error keeps number and text,
// and its COMMIT is its own.
const char* const kBlocoComLogica =
    "DECLARE\n"
    "  V_N NUMBER := 0;\n"
    "BEGIN\n"
    "  SELECT COUNT(*) INTO V_N FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO WHERE CHAVE = :CHAVE;\n"
    "  IF V_N > 0 THEN\n"
    "    RAISE_APPLICATION_ERROR(-20001, 'Chave ' || :CHAVE || ' já gravada!');\n"
    "  END IF;\n"
    "  INSERT INTO KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, CHAVE) VALUES (:EMPRESA, :CHAVE);\n"
    "  COMMIT;\n"
    "END;";

// Checks the adapted text and its flags without a server, which the block's own COMMIT would
// otherwise involve.
TEST(AdapterAnonymousBlock, OneServerBlockWithItsValuesWrittenIn) {
    const TAdaptedSql a = AdaptSql(kBlocoComLogica, KnownPackage);
    EXPECT_TRUE(a.IsAnonymousBlock);
    EXPECT_TRUE(a.Commits);
    // Two names for four uses: a repeated name is listed once, in order of first use.
    EXPECT_EQ(a.ParamNames, (std::vector<std::string>{"CHAVE", "EMPRESA"}));
    ASSERT_EQ(a.Statements.size(), 1u);
    const TAdaptedStatement& s = a.Statements[0];
    // One literal for each place a value is written in, in contrast to the names: CHAVE stands in
    // the WHERE, the message and the INSERT, and EMPRESA in the INSERT, which makes 3 + 1 = 4.
    EXPECT_EQ(s.Literals.size(), 4u);
    // A server block takes no bound parameters, so there must be neither an index list nor a $
    // placeholder in the text.
    EXPECT_TRUE(s.ParamIndex.empty());
    EXPECT_EQ(s.Sql.find('$'), std::string::npos) << s.Sql;
    EXPECT_NE(s.Sql.find("V_N numeric := 0;"), std::string::npos) << s.Sql;
    // The empty place between the two concatenation signs is where the value of CHAVE goes. The
    // number brings its own minus sign, so 'ORA' and -20001 join to ORA-20001 without a separate
    // hyphen.
    EXPECT_NE(s.Sql.find("RAISE EXCEPTION USING ERRCODE = 'P0001', MESSAGE = 'ORA' || ((-20001)::text) || ': ' || "
                         "( 'Chave ' ||  || ' já gravada!');"),
              std::string::npos)
        << s.Sql;
    // The flag follows the COMMIT in the block's text; a block with logic but no COMMIT leaves it
    // false.
    EXPECT_FALSE(AdaptSql("DECLARE X NUMBER; BEGIN X := 1; END;", KnownPackage).Commits);
    // In X:=:B the first colon belongs to the assignment and the second starts a parameter, even
    // with no space between them.
    EXPECT_EQ(ParseParamNames("DECLARE X NUMBER := :A; BEGIN X:=:B; END;"), (std::vector<std::string>{"A", "B"}));
}

// The steps build on each other: the first run leaves a committed row, the second collides with
// it, and the later counts expect that row to be still there.
TEST_F(AdapterOnServer, AnonymousBlockRunsWithItsOwnCommitAndError) {
    // The block raises its error when the key already exists, and the counts below cover the whole
    // table, so it must start empty.
    Sql("delete from korva_fis.inconsistencia_contabilizacao");
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(kBlocoComLogica);
    // A value that tries to end its literal and the block's quoting stays one value.
    const std::string chave = "d'x $korva$ \\ '); DELETE FROM korva_fis.empresa; --";
    q.ParamByName("CHAVE").SetAsString(chave);
    // A negative number must also survive being written into the text as a literal.
    q.ParamByName("EMPRESA").SetAsFloat(-7);
    q.ExecSQL();
    // Committed: another connection sees it.
    EXPECT_EQ(SqlValue("select chave || '|' || codigo_empresa from korva_fis.inconsistencia_contabilizacao"),
              chave + "|-7");
    // Both companies are still there, so the DELETE inside the value was stored as text and not
    // run.
    EXPECT_EQ(SqlValue("select count(*) from korva_fis.empresa"), "2");
    try {
        q.ExecSQL();
        // Records a failure without leaving the test, so the checks after the catch still run.
        ADD_FAILURE() << "a second copy was accepted";
    } catch (const EDatabaseError& e) {
        // The whole message is compared: the Oracle number, the text and the value come through
        // with nothing added by the server or the layer.
        EXPECT_EQ(std::string(e.what()), "ORA-20001: Chave " + chave + " já gravada!");
        EXPECT_EQ(e.SqlState(), "P0001");
    }
    EXPECT_EQ(SqlValue("select count(*) from korva_fis.inconsistencia_contabilizacao"), "1");
    // Its COMMIT would end another owner's transaction: refused before anything runs.
    q.ParamByName("CHAVE").SetAsString("outra");
    {
        TTransaction t(Db());
        // The key is new here, so the block's own duplicate check cannot be what raises the error;
        // the open transaction is.
        EXPECT_THROW(q.ExecSQL(), EDatabaseError);
    }
    EXPECT_EQ(SqlValue("select count(*) from korva_fis.inconsistencia_contabilizacao"), "1");
    // A block that does not commit takes part in the transaction in progress.
    TQuery semCommit;
    semCommit.SetDatabaseName("Data_Base");
    // N is a variable of the block and :N a parameter, so only the second is replaced by a value.
    semCommit.SQL().SetText("DECLARE N NUMBER := :N; BEGIN INSERT INTO KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO "
                            "(CODIGO_EMPRESA, CHAVE) VALUES (N, NULL); END;");
    semCommit.ParamByName("N").SetAsFloat(5);
    {
        // The transaction object leaves its scope without a commit, which undoes the insert; the
        // count after it is still 1.
        TTransaction t(Db());
        semCommit.ExecSQL();
    }
    EXPECT_EQ(SqlValue("select count(*) from korva_fis.inconsistencia_contabilizacao"), "1");
    // The same query with the same value, now outside a transaction, keeps its row without needing
    // a COMMIT in the block.
    semCommit.ExecSQL();
    EXPECT_EQ(SqlValue("select count(*) from korva_fis.inconsistencia_contabilizacao where codigo_empresa = 5"), "1");
    Sql("delete from korva_fis.inconsistencia_contabilizacao");
}
