// The ERP routines the frame relies on, and the session rows that the host leaves for a
// library: written, read back in order and consumed, per session.
#include <gtest/gtest.h>

#include "TestDb.h"
#include "db/DBError.h"
#include "db/Query.h"

using namespace korva;
using namespace korva::db;

namespace {

// Runs Oracle-style SQL through the database layer against a test server and checks what comes
// back for session rows, company, rights and lookups. The fixture's helpers build a query on a
// named session, read a single value as text and insert session rows. Session state lasts from one
// statement to the next, so the tests set the company or user first and query afterwards, and
// those that write session rows delete them at the end. A second session is opened by name where
// isolation is at stake.
class SessionTest : public testdb::DatabaseTest {
protected:
    std::unique_ptr<TQuery> Query(const std::string& sql, const std::string& db = "Data_Base") {
        auto q = std::make_unique<TQuery>();
        q->SetDatabaseName(db);
        q->SQL().SetText(sql);
        return q;
    }
    // Reads only the first column of the row the query stands on after Open, as text, so counts
    // are compared with "1" and not 1.
    std::string One(const std::string& sql) {
        auto q = Query(sql);
        q->Open();
        return q->Fields(0).AsString();
    }
    void WriteRow(const std::string& name, const std::string& value, int order) {
        auto q = Query("insert into korva.korva_session (name, c_value, n_value) values (:n, :v, :o)");
        q->ParamByName("n").SetAsString(name);
        q->ParamByName("v").SetAsString(value);
        q->ParamByName("o").SetAsInteger(order);
        q->ExecSQL();
    }
};

// The rows go in with orders 2, 1, 3, so the expected list proves that n_value decides the
// sequence and not the order of insertion. The row named OTHER lacks the prefix and must survive
// both the read and the delete.
TEST_F(SessionTest, RowsAreReadInOrderAndConsumed) {
    WriteRow("*BDE*USER NAME", "korva", 2);
    WriteRow("*BDE*LANGUAGE", "3", 1);
    WriteRow("*BDE*ODD*BDE*NAME", "", 3);
    WriteRow("OTHER", "kept", 4);
    auto q = Query("select * from korva.korva_session where name like '*BDE*%' order by n_value");
    q->Open();
    std::vector<std::string> lines;
    // Every marker in the name is removed, not just the leading one: "*BDE*ODD*BDE*NAME" becomes
    // "ODDNAME". Its empty value must read back as empty text, which gives "ODDNAME=".
    for (; !q->Eof(); q->Next())
        lines.push_back(ReplaceAll(q->FieldByName("NAME").AsString(), "*BDE*", "") + "=" + q->FieldByName("C_VALUE").AsString());
    EXPECT_EQ(lines, (std::vector<std::string>{"LANGUAGE=3", "USER NAME=korva", "ODDNAME="}));
    // DELETE without FROM is Oracle's short form, and the layer has to accept it and still report
    // the affected rows.
    auto del = Query("delete korva.korva_session where name like '*BDE*%'");
    del->ExecSQL();
    EXPECT_EQ(del->RowsAffected(), 3);
    EXPECT_EQ(One("select count(*) from korva.korva_session"), "1");
    EXPECT_EQ(One("select c_value from korva.korva_session"), "kept");
    // Removes the surviving row, which would otherwise upset a later count made in the same
    // session.
    Query("delete korva.korva_session")->ExecSQL();
}

TEST_F(SessionTest, EachSessionSeesOnlyItsOwnRows) {
    WriteRow("*BDE*LANGUAGE", "2", 1);
    auto other = Fresh().OpenDatabase("Other_Session");
    auto q = Query("select count(*) n from korva.korva_session", "Other_Session");
    q->Open();
    EXPECT_EQ(q->FieldByName("N").AsInteger(), 0);
    EXPECT_EQ(One("select count(*) from korva.korva_session"), "1");
    Query("delete korva.korva_session")->ExecSQL();
}

TEST_F(SessionTest, CurrentCompanyIsPerSession) {
    Db().Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(2); END;");
    EXPECT_EQ(One("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual"), "2");
    auto other = Fresh().OpenDatabase("Other_Session");
    // Opening the second session must not disturb the company already set in the first.
    EXPECT_EQ(One("select KORVA.PKG_KORVA.Get_Empresa from dual"), "2");
    auto q = Query("select KORVA.PKG_KORVA.Get_Empresa e from dual", "Other_Session");
    q->Open();
    // No company was set in this session, so the getter gives null, not the 2 of the other
    // session.
    EXPECT_TRUE(q->FieldByName("E").IsNull());
}

TEST_F(SessionTest, SetEmpresaRefusesAnUnknownCompany) {
    try {
        // With no parameter list, the layer cannot bind :e and raises its own error, naming the
        // parameter. FAIL() ends the test if nothing is thrown.
        Db().Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:e); END;", nullptr);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Parameter 'e' not found");
    }
    TParams p;
    p.CreateParam(ftFloat, "empresa").SetAsFloat(999);
    try {
        Db().Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;", &p);
        FAIL();
    } catch (const EDatabaseError& e) {
        // The whole text is compared: the routine's message must arrive without server prefixes,
        // and the float 999 must show without decimals.
        EXPECT_STREQ(e.what(), "Empresa 999 não cadastrada");
    }
}

TEST_F(SessionTest, RightsPerScreenAndUser) {
    const std::string rights =
        "SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL";
    auto q = Query(rights);
    q->Open();
    EXPECT_EQ(q->FieldByName("NO_INSERT").AsInteger(), 0);  // no right row: allowed
    q->Close();
    // The rights depend on the user and the screen held by the session, so both are set before the
    // query is opened again. The Close above matters too: reopening runs the statement anew, and
    // the flags go from 0 to 1.
    Db().Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO('consulta'); KORVA.PKG_KORVA.SET_PROGRAMA('BORDERO'); END;");
    q->Open();
    EXPECT_EQ(q->FieldByName("NO_INSERT").AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("NO_UPDATE").AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("NO_DELETE").AsInteger(), 1);
    EXPECT_EQ(One("select KORVA.PERMISSAO_EMPRESA(1) from dual"), "1");
    EXPECT_EQ(One("select KORVA.PERMISSAO_EMPRESA(2) from dual"), "0");
}

TEST_F(SessionTest, FrameLookups) {
    EXPECT_EQ(One("select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=1"), "Korva Demonstração Ltda");
    // The logo query filters by the session's current company, so this has to run before it is
    // opened.
    Db().Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;");
    auto logo = Query("SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA");
    logo->Open();
    const TBytes bmp = logo->FieldByName("LOGOTIPO").AsBytes();
    // An assertion that stops the test, since the two reads below would run past the end of a
    // shorter value. B and M are the opening bytes of a BMP image.
    ASSERT_GE(bmp.size(), 2u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(One("select korva.pkg_erro.mensagem_erro('duplicate key value violates unique constraint \"x\"') "
                  "mensagem from dual"),
              "Registro já cadastrado.");
    // A text with no known translation comes back unchanged.
    EXPECT_EQ(One("select korva.pkg_erro.mensagem_erro('sem mensagem') from dual"), "sem mensagem");
    EXPECT_EQ(One("SELECT plano_contas_unificado FROM KORVA.CONFIG_KORVA"), "0");
    EXPECT_EQ(One("select user \"USER\" from dual"), testdb::Server().User);
    auto d = Query("SELECT SYSDATE \"Data\" FROM DUAL");
    d->Open();
    // SYSDATE carries a time of day as well, so the field must be a date-time and not a plain
    // date.
    EXPECT_EQ(d->FieldByName("Data").DataType(), ftDateTime);
    EXPECT_GT(d->FieldByName("Data").AsDateTime().Value(), EncodeDate(2020, 1, 1).Value());
}

}  // namespace
