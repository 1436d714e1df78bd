// What a condition a user typed calls, read after the adapter's rewriting, and what the server's
// catalogue says of each call: a typed criterion may select rows, never change anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDb.h"
#include "core/SysUtils.h"
#include "db/SqlAdapter.h"
#include "db/TypedSql.h"

using namespace korva;
using namespace korva::db;

namespace {

bool KnownPackage(std::string_view schema, std::string_view package) {
    return (SameTextAscii(schema, "KORVA") && SameTextAscii(package, "PKG_KORVA")) ||
           (SameTextAscii(schema, "KORVA_FIN") && SameTextAscii(package, "PKG_BORDERO"));
}

// Each call as "schema|name|written", a trailing " (attribute)" for one written after a dot.
std::vector<std::string> Calls(const std::string& condition) {
    const TAdaptedSql a = AdaptSql("SELECT * FROM DUAL WHERE (" + condition + ")", KnownPackage, true);
    std::vector<std::string> out;
    for (const TTypedCall& c : CallsOf(a.Statements.at(0).Sql, a.Statements.at(0).Names))
        out.push_back(c.Schema + "|" + c.Name + "|" + c.Written + (c.Attribute ? " (attribute)" : ""));
    return out;
}

TEST(TypedSqlText, CallsAreReadAsTheServerWillRunThem) {
    const struct {
        const char* name;
        const char* condition;
        std::vector<std::string> calls;
    } cases[] = {
        {"plain call", "UPPER(\"NOME\") LIKE 'A%'", {"|upper|UPPER"}},
        {"keywords with parentheses are no calls",
         "\"CODIGO\" IN (1, 2) AND EXISTS (SELECT 1 FROM DUAL) OR CAST(\"VALOR\" AS NUMBER) > COALESCE(NULL, 1)"
         " AND \"CODIGO\" = ANY (SELECT 1 FROM DUAL) AND NOT (\"CODIGO\" BETWEEN (1) AND (2))",
         {}},
        {"a column of the list", "X.NOME = 'A'", {"|nome|NOME (attribute)"}},
        {"a call in attribute form", "('korva_fin.sq_bordero').nextval > 0", {"|nextval|nextval (attribute)"}},
        // The adapter's rewritings are the calls they become, named as written.
        {"a sequence's NEXTVAL", "korva_fin.sq_bordero.NEXTVAL > 0", {"|nextval|korva_fin.sq_bordero.NEXTVAL"}},
        {"a package routine", "KORVA.PKG_KORVA.SET_USUARIO('X') IS NULL",
         {"korva|pkg_korva__set_usuario|KORVA.PKG_KORVA.SET_USUARIO"}},
        {"a package function without arguments", "KORVA.PKG_KORVA.GET_USUARIO = 'X'",
         {"korva|pkg_korva__get_usuario|KORVA.PKG_KORVA.GET_USUARIO"}},
        {"SYSDATE", "\"DATA\" > SYSDATE - 30", {"oracle|sysdate|SYSDATE"}},
        // Names as the server folds them.
        {"upper case", "NEXTVAL('s') > 0", {"|nextval|NEXTVAL"}},
        {"quoted", "\"nextval\"('s') > 0", {"|nextval|\"nextval\""}},
        {"quoted in upper case", "\"NEXTVAL\"('s') > 0", {"|nextval|\"NEXTVAL\""}},
        {"quoted with its own letters", "\"NextVal\"('s') > 0", {"|NextVal|\"NextVal\""}},
        {"schema-qualified", "PG_CATALOG.SET_CONFIG('a', 'b', false) > ''",
         {"pg_catalog|set_config|PG_CATALOG.SET_CONFIG"}},
        // The adapter reads any name before NEXTVAL as a sequence's.
        {"schema-qualified NEXTVAL", "PG_CATALOG.NEXTVAL('s') > 0", {"|nextval|PG_CATALOG.NEXTVAL"}},
        // Every name after a dot may be a call in attribute form: ('f').pg_read_file.length is
        // length(pg_read_file('f')).
        {"database-qualified", "korva.pg_catalog.set_config('a', 'b', false) > ''",
         {"|pg_catalog|pg_catalog (attribute)", "pg_catalog|set_config|korva.pg_catalog.set_config"}},
        {"attribute forms in a row", "('f').pg_read_file.length > 0",
         {"|pg_read_file|pg_read_file (attribute)", "|length|length (attribute)"}},
        {"in a sub-select", "EXISTS (SELECT 1 FROM DUAL WHERE korva_fin.pkg_bordero__gera_movimento_bancario(1) > 0)",
         {"korva_fin|pkg_bordero__gera_movimento_bancario|korva_fin.pkg_bordero__gera_movimento_bancario"}},
        {"each once, in order", "nvl(a, 1) + nvl(b, 2) > trunc(SYSDATE)",
         {"|nvl|nvl", "|trunc|trunc", "oracle|sysdate|SYSDATE"}},
        // Words inside literals call nothing.
        {"inside a literal", "\"NOME\" = 'set_config(x)'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Calls(c.condition), c.calls);
    }
}

class TypedSqlTest : public testdb::DatabaseTest {
protected:
    static void SetUpTestSuite() {
        DatabaseTest::SetUpTestSuite();
        // A name with a reading overload and a writing one.
        Sql("create table korva.t_escrita (n numeric)");
        Sql("create function korva.t_dupla(n numeric) returns numeric language sql stable as $$ select n $$");
        Sql("create function korva.t_dupla(t text) returns numeric language sql volatile as "
            "$$ insert into korva.t_escrita values (1) returning 1 $$");
    }
    std::string Check(const std::string& condition) { return CheckTypedCalls(Db(), condition); }
};

TEST_F(TypedSqlTest, TheCatalogueSaysWhichCallsMayRun) {
    const std::string refused = "O critério não pode chamar a função ";
    const struct {
        const char* condition;
        std::string refusal;  // empty: may run
    } cases[] = {
        // The dialect's functions and the ERP's reading routines are immutable or stable.
        {"NVL(X.VALOR, 0) > DECODE(X.CODIGO, 1, 10, 20) AND TRUNC(SYSDATE) > TO_DATE('01/01/2020', 'DD/MM/YYYY')", ""},
        {"SUBSTR(UPPER(X.NOME), 1, 2) = 'AB' AND TO_CHAR(X.VALOR, '999G990D00') <> ' '", ""},
        {"KORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1, SYSDATE) > 0 AND KORVA_FIN.DESCRICAO_TITULO_RECEBER(1) <> ' '", ""},
        {"KORVA.PKG_KORVA.GET_USUARIO = 'CONSULTA'", ""},
        // A name the catalogue does not know is the server's to refuse.
        {"nao_existe(1) > 0", ""},
        {"X.NOME.nao_existe > 0", ""},
        // A column named like a function that takes no argument answers as a column.
        {"X.RANDOM > 0", ""},
        // Volatile, any overload of the name.
        {"korva.t_dupla(1) > 0", refused + "korva.t_dupla."},
        {"KORVA.PKG_KORVA.SET_EMPRESA(2) IS NULL", refused + "KORVA.PKG_KORVA.SET_EMPRESA."},
        {"('postgresql.conf').pg_read_file IS NOT NULL", refused + "pg_read_file."},
        {"X.NOME.lo_import > 0", refused + "lo_import."},
        // Stable, but running SQL of its own.
        {"table_to_xml('korva.usuario', true, false, '') IS NOT NULL", refused + "table_to_xml."},
        // A schema outside the search path is looked up where it is written.
        {"dbms_random.value() > 0", refused + "dbms_random.value."},
        // The first refused call, as written.
        {"upper('a') = 'A' AND pg_sleep(30) IS NULL AND nextval('x') > 0", refused + "pg_sleep."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        EXPECT_EQ(Check(c.condition), c.refusal);
    }
    EXPECT_EQ(SqlValue("select count(*) from korva.t_escrita"), "0");
}

}  // namespace
