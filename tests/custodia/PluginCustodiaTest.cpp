// The custody exports as the host calls them: the host builds its forms, Bordalis writes and
// reads the files through its exports; and the whole round trip through korva-host.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CustodiaTestUtil.h"
#include "TF_RemessaCustodiaCheque.h"
#include "TF_RetornoCustodiaCheque.h"
#include "TF_RetornoCustodiaChequeDetalhe.h"
#include "HostSession.h"
#include "PluginLibrary.h"
#include "Processo.h"
#include "RetornoBanco.h"
#include "TestDb.h"
#include "core/DateTime.h"
#include "db/Database.h"
#include "db/Query.h"

using namespace korva;
using namespace custodia_test;

namespace {

// Calls the custody exports of a plug-in loaded into the test process, passing forms built here,
// then runs the same round trip through the korva-host executable as a child process. Each suite
// works on one database made before its first test and dropped after its last, so rows stored by
// one test stay there for the next. In the first suite the connection must be open, and its
// session row written, before DBSync gives the plug-in the handle. The files pass through a folder
// private to each test, and the results are read back with SQL as well as from the forms.
class PluginCustodiaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fresh = std::make_unique<testdb::TFreshDatabase>("custodiaplugin"); }
    static void TearDownTestSuite() { fresh.reset(); }
    void SetUp() override {
        // The name given here is the one by which the forms and Value() find the connection, so it
        // has to be opened before either is used.
        host = fresh->OpenDatabase("HostDatabase");
        plugin.Load(KORVA_BORDALIS);
        host::WriteSessionRows(*host, {{"LANGUAGE", "1"}});
        plugin.DBSync(host->Handle());
    }
    void TearDown() override {
        // The reverse of SetUp: LibExit runs while the library is still loaded and the connection
        // whose handle it received is still open. Only then is the library unloaded and the
        // connection closed.
        plugin.LibExit();
        plugin.Unload();
        host.reset();
    }
    std::string Value(const std::string& sql) {
        db::TQuery q;
        q.SetDatabaseName("HostDatabase");
        q.SQL().Add(sql);
        q.Open();
        return q.Fields(0).AsString();
    }

    static inline std::unique_ptr<testdb::TFreshDatabase> fresh;
    std::unique_ptr<db::TDatabase> host;
    host::TPluginLibrary plugin;
    TTempDir dir;
};

TEST_F(PluginCustodiaTest, OnlyBordalisExportsTheCustodyFiles) {
    EXPECT_NE(plugin.Find("ex_remessa_custodia_cheque_bradesco"), nullptr);
    EXPECT_NE(plugin.Find("ex_retorno_custodia_cheque_bradesco"), nullptr);
    // Loaded beside the fixture's library. The same two names were just found in Bordalis, so a
    // null here means that this library lacks them, not that the lookup is broken.
    host::TPluginLibrary paramira;
    paramira.Load(KORVA_PARAMIRA);
    EXPECT_EQ(paramira.Find("ex_remessa_custodia_cheque_bradesco"), nullptr);
    EXPECT_EQ(paramira.Find("ex_retorno_custodia_cheque_bradesco"), nullptr);
    paramira.LibExit();
}

TEST_F(PluginCustodiaTest, ACallWithoutAFormIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"ex_remessa_custodia_cheque_bradesco", "Formulário de remessa de custódia não informado"},
        {"ex_retorno_custodia_cheque_bradesco", "Formulário de retorno de custódia não informado"},
    };
    for (const auto& [name, message] : cases) {
        try {
            // The refusal has to arrive as an exception that this process can catch as
            // std::exception. Returning normally is the failure recorded on the next line.
            plugin.CallFile(name, nullptr);
            ADD_FAILURE() << name;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST_F(PluginCustodiaTest, ThePluginWritesAndReadsThroughTheHostsForms) {
    // The remittance, from the host's form built in this process.
    {
        auto form = CreateHostForm<TF_RemessaCustodiaCheque>("HostDatabase");
        // The parameter must be set before Open. The ASSERT below then checks that the first row
        // is batch 1, because Edit and the send date act on whichever row is current.
        form->Q_MainTable->ParamByName("SITUACAO").SetAsFloat(0);
        form->Q_MainTable->Open();
        ASSERT_EQ(form->Q_MainTable->FieldByName("ID_CUSTODIA_CHEQUE").AsInteger(), 1);
        form->Q_MainTable->Edit();
        // The same moment that the korva-host test passes as --data-envio, as both files are
        // compared with the one fixture.
        form->Q_MainTable->FieldByName("DATA_ENVIO").SetAsDateTime(EncodeDateTime({2026, 12, 1, 10, 20, 30, 0}));
        form->Q_RemessaChequesCustodia->ParamByName("ID_CUSTODIA_CHEQUE").SetAsFloat(1);
        form->Q_RemessaChequesCustodia->Open();
        form->ArquivoRemessa = dir / "REM0001.TXT";
        plugin.CallFile("ex_remessa_custodia_cheque_bradesco", form.get());
        EXPECT_EQ(ReadBytes(dir / "REM0001.TXT"), ReadBytes(Fixture("remessa_lote1.txt")));
        // The batch has three cheques, and the position is read from the form in this process: the
        // plug-in moved the host's own dataset and left it on the last row.
        EXPECT_EQ(form->Q_RemessaChequesCustodia->RecNo(), 3);
    }
    // The bank's answer, by CMC7 only, read into the host's return record.
    host::MontaRetornoCustodia(dir / "REM0001.TXT", dir / "RET0001.TXT", false);
    // The path is bound as a parameter, so no character in the folder's name can upset the SQL
    // text.
    db::TParams p;
    p.CreateParam(db::ftString, "ARQUIVO").SetAsString(dir / "RET0001.TXT");
    host->Execute("insert into korva_fin.custodia_cheque_retorno (id_custodia_cheque_retorno, codigo_empresa, "
                  "codigo_conta, nome_arquivo) values (7, 1, 9001, :ARQUIVO)", &p);
    {
        auto lista = CreateHostForm<TF_RetornoCustodiaCheque>("HostDatabase");
        lista->Q_MainTable->Open();
        // This form works on the list form's dataset. As locals are destroyed in reverse order,
        // declaring it second makes it go before the dataset it points to.
        auto detalhe = CreateHostForm<TF_RetornoCustodiaChequeDetalhe>("HostDatabase");
        detalhe->MainTable = lista->Q_MainTable;
        detalhe->AbreItens();
        plugin.CallFile("ex_retorno_custodia_cheque_bradesco", detalhe.get());
        EXPECT_EQ(detalhe->Q_RetornoCustodia->RecordCount(), 3);
        // The host's forms go before the library that worked on them.
    }
    // RecordCount above speaks only for the dataset; this query shows that the rows reached the
    // table. Ordering by cheque item makes the text independent of the order of insertion.
    EXPECT_EQ(Value("select string_agg(id_custodia_cheque_item::text, ',' order by id_custodia_cheque_item) "
                    "from korva_fin.custodia_cheque_retorno_item where id_custodia_cheque_retorno = 7"),
              "1,2,3");
}

using testproc::Quote;

class KorvaHostCustodiaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fresh = std::make_unique<testdb::TFreshDatabase>("custodiahost"); }
    static void TearDownTestSuite() { fresh.reset(); }
    std::string Value(const std::string& sql) {
        // A connection for this one call, opened after the child process has ended, so it sees
        // what that process committed. It is declared before the query and therefore outlives it.
        auto d = fresh->OpenDatabase("Check");
        db::TQuery q;
        q.SetDatabaseName("Check");
        q.SQL().Add(sql);
        q.Open();
        return q.Fields(0).AsString();
    }
    // korva-host, on this suite's database, bounded in time so that a stuck box can't hang the run.
    std::pair<int, std::string> Host(const std::string& args) {
        // The variable is set for this command alone. The arguments are appended as they are, so
        // callers quote each path themselves. When the time runs out, timeout exits with 124,
        // which fails the checks for 0.
        return testproc::Executa("KORVA_PGDATABASE=" + Quote(fresh->Name()) + " timeout 120 " + Quote(KORVA_HOST) + " " + args);
    }
    static inline std::unique_ptr<testdb::TFreshDatabase> fresh;
    TTempDir dir;
};

TEST_F(KorvaHostCustodiaTest, RemittanceReturnAndStoredItems) {
    const std::string rem = dir / "REM0001.TXT", ret = dir / "RET0001.TXT";
    auto [rc1, out1] = Host("remessa " + Quote(KORVA_BORDALIS) + " 1 " + Quote(rem) +
                            " --data-envio '2026-12-01 10:20:30'");
    ASSERT_EQ(rc1, 0) << out1;
    EXPECT_NE(out1.find("remessa do lote 1 gravada em " + rem + " (3 cheques)"), std::string::npos) << out1;
    EXPECT_EQ(ReadBytes(rem), ReadBytes(Fixture("remessa_lote1.txt")));
    // The host recorded the batch as sent.
    EXPECT_EQ(Value("select situacao || ' ' || to_char(data_envio, 'YYYY-MM-DD HH24:MI:SS') from "
                    "korva_fin.custodia_cheque where id_custodia_cheque = 1"),
              "1 2026-12-01 10:20:30");
    // A batch already sent is not sent again.
    auto [rc2, out2] = Host("remessa " + Quote(KORVA_BORDALIS) + " 1 " + Quote(rem));
    // A non-zero code alone could also come from the time limit, so the text of the refusal is
    // checked too.
    EXPECT_NE(rc2, 0);
    EXPECT_NE(out2.find("Lote de custódia 1 não encontrado entre os não enviados"), std::string::npos) << out2;

    auto [rc3, out3] = Host("retorno-banco " + Quote(rem) + " " + Quote(ret));
    ASSERT_EQ(rc3, 0) << out3;
    auto [rc4, out4] = Host("retorno " + Quote(KORVA_BORDALIS) + " 9001 " + Quote(ret));
    ASSERT_EQ(rc4, 0) << out4;
    EXPECT_NE(out4.find("gravado com 3 itens"), std::string::npos) << out4;
    // The command line gave an account and a file but no return number, so the items are reached
    // through the file name stored on their return.
    EXPECT_EQ(Value("select string_agg(ri.id_custodia_cheque_item::text, ',' order by ri.id_custodia_cheque_item) "
                    "from korva_fin.custodia_cheque_retorno_item ri join korva_fin.custodia_cheque_retorno r "
                    "on r.id_custodia_cheque_retorno = ri.id_custodia_cheque_retorno where r.nome_arquivo = " +
                    Quote(ret)),
              "1,2,3");
}

}  // namespace
