// Stored routines with input and output parameters, package routines included.
#include <gtest/gtest.h>

#include "TestDb.h"
#include "db/DBError.h"
#include "db/StoredProc.h"

using namespace korva;
using namespace korva::db;

namespace {

// Calls stored routines by their Oracle names on a PostgreSQL server and checks the parameters
// that come back. The suite creates two functions for this, and other tests use routines already
// in the schema. Parameters are either read from the catalog or created by hand before the call,
// then read by name after ExecProc.
class StoredProcTest : public testdb::DatabaseTest {
protected:
    static void SetUpTestSuite() {
        // This static method hides the base one, so the base set-up has to be called by name,
        // before the functions are created.
        DatabaseTest::SetUpTestSuite();
        Sql("create function korva.calcula_juros(p_valor numeric, p_taxa numeric, out p_juros numeric, out p_total numeric) "
            "language plpgsql as $$ begin p_juros := round(p_valor * p_taxa / 100, 2); p_total := p_valor + p_juros; end $$;"
            "create function korva.pkg_teste__dobra(p_valor inout numeric) language sql as $$ select p_valor * 2 $$;");
    }
};

// Prepare fills the list in declaration order, with upper-case names, while look-up by name
// ignores case. The interest is 1000 * 2.5 / 100 = 25, and the total is 1025.
TEST_F(StoredProcTest, InputAndOutputParametersFromTheCatalog) {
    TStoredProc p;
    p.DatabaseName = "Data_Base";
    p.StoredProcName = "KORVA.CALCULA_JUROS";
    p.Prepare();
    ASSERT_EQ(p.Params().Count(), 4);
    EXPECT_EQ(p.Params()[0].Name(), "P_VALOR");
    EXPECT_EQ(p.Params()[2].ParamType(), ptOutput);
    p.ParamByName("P_VALOR").SetAsFloat(1000);
    p.ParamByName("P_TAXA").SetAsFloat(2.5);
    p.ExecProc();
    EXPECT_DOUBLE_EQ(p.ParamByName("P_JUROS").AsFloat(), 25.0);
    EXPECT_DOUBLE_EQ(p.ParamByName("p_total").AsFloat(), 1025.0);
}

TEST_F(StoredProcTest, PackageRoutineWithInOutParameter) {
    TStoredProc p;
    p.DatabaseName = "Data_Base";
    p.StoredProcName = "KORVA.PKG_TESTE.DOBRA";
    // One parameter carries the value in and receives the result: 21 goes in and 42 replaces it.
    // The package name is joined to the routine with two underscores on the server, as in
    // pkg_teste__dobra.
    p.Params().CreateParam(ftFloat, "P_VALOR", ptInputOutput).SetAsFloat(21);
    p.ExecProc();
    EXPECT_DOUBLE_EQ(p.ParamByName("P_VALOR").AsFloat(), 42.0);
}

TEST_F(StoredProcTest, FunctionResultGoesToTheResultParameter) {
    TStoredProc p;
    p.DatabaseName = "Data_Base";
    p.StoredProcName = "korva.permissao_empresa";
    p.ExecProc();  // prepares itself: one input, and the result
    ASSERT_EQ(p.Params().Count(), 2);
    EXPECT_EQ(p.Params()[1].ParamType(), ptResult);
    p.Params()[0].SetAsFloat(1);
    // The same object runs again with only its input changed, and Result must be refreshed on each
    // call: 1 for company 1, then 0 for company 77.
    p.ExecProc();
    EXPECT_EQ(p.ParamByName("Result").AsInteger(), 1);
    p.Params()[0].SetAsFloat(77);
    p.ExecProc();
    EXPECT_EQ(p.ParamByName("Result").AsInteger(), 0);
}

TEST_F(StoredProcTest, ProcedureWithoutResultAndItsEffect) {
    TStoredProc p;
    p.DatabaseName = "Data_Base";
    p.StoredProcName = "KORVA.PKG_KORVA.SET_EMPRESA";
    p.Params().CreateParam(ftFloat, "P_CODIGO_EMPRESA").SetAsFloat(2);
    p.ExecProc();
    // A separate object on the same database name reads the company back, which shows that the
    // procedure's effect stays in the session and not in the object that called it.
    TStoredProc get;
    get.DatabaseName = "Data_Base";
    get.StoredProcName = "KORVA.PKG_KORVA.GET_EMPRESA";
    get.ExecProc();
    EXPECT_EQ(get.ParamByName("Result").AsInteger(), 2);
}

TEST_F(StoredProcTest, UnknownRoutine) {
    TStoredProc p;
    p.DatabaseName = "Data_Base";
    p.StoredProcName = "KORVA.NAO_EXISTE";
    try {
        p.ExecProc();
        FAIL();
    } catch (const EDatabaseError& e) {
        // The message repeats the routine name exactly as it was assigned.
        EXPECT_STREQ(e.what(), "Stored procedure not found: KORVA.NAO_EXISTE");
    }
}

}  // namespace
