// The return file of the bank, read into the host's return record form.
#include "U_RetornoCustodiaCheque.h"

#include <gtest/gtest.h>

#include "ArquivoCustodia.h"
#include "CustodiaTestUtil.h"
#include "TF_RetornoCustodiaCheque.h"
#include "TF_RetornoCustodiaChequeDetalhe.h"
#include "TestDb.h"
#include "db/Database.h"
#include "db/Query.h"
#include "ui/Dialogs.h"

using namespace korva;
using namespace custodia_test;

namespace {

// Runs LeRetornoCustodia directly on the host's forms and checks the stored rows, the message
// boxes and the state a failed import leaves behind. The database is shared by the suite: SetUp
// empties the stored return items and resets their sequence, while tests that alter an account or
// add a clashing cheque undo that themselves. Form() points return 1 at a file and opens the forms
// on it, and Stored() reads the result over another connection, so it sees committed rows only.
// Content refusals show one box and raise EAbort; server and file errors come out as their own
// exceptions without a box.
const std::string kPrefixo = "Não foi possível importar os dados do arquivo selecionado! ";

class RetornoTest : public testdb::DatabaseTest {
protected:
    static void SetUpTestSuite() {
        DatabaseTest::SetUpTestSuite();
        // Return 1 is the one the tests import into. Return 2 owns the items that some tests store
        // beforehand, as if from an earlier import.
        Sql("insert into korva_fin.custodia_cheque_retorno (id_custodia_cheque_retorno, codigo_empresa, codigo_conta) "
            "values (1, 1, 9001), (2, 1, 9001)");
        // A cheque of another batch, whose stored return item (5001) is in the way of the
        // sequence in the apply test.
        Sql("insert into korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_barra, valor) "
            "values (9050, 1, '237123450180005010000012345671', 1)");
        Sql("insert into korva_fin.custodia_cheque (id_custodia_cheque, codigo_empresa, codigo_conta, situacao) "
            "values (50, 1, 9001, 1)");
        Sql("insert into korva_fin.custodia_cheque_item (id_custodia_cheque_item, id_custodia_cheque, "
            "sequencial_cheque_pre) values (50, 50, 9050)");
    }

    void SetUp() override {
        DatabaseTest::SetUp();
        Sql("delete from korva_fin.custodia_cheque_retorno_item");
        // With false as the third argument the next key is 1000 itself and not 1001, so three
        // imported items get 1000, 1001 and 1002.
        Sql("select setval('korva_fin.sq_custodia_retorno_item', 1000, false)");
        ui::SetMessageService(&messages);
    }
    void TearDown() override {
        // The detail form is freed before the list form whose dataset it points to, and both
        // before the base class ends the test. The message service is cleared because it points to
        // a member of this object.
        detalhe.reset();
        lista.reset();
        ui::SetMessageService(nullptr);
        DatabaseTest::TearDown();
    }

    /// The host's return record on return 1, whose file is `file`, with its items open.
    TF_RetornoCustodiaChequeDetalhe& Form(const std::string& file) {
        db::TParams p;
        p.CreateParam(db::ftString, "ARQUIVO").SetAsString(file);
        // Runs before the list form opens its dataset, so that the row loaded there already
        // carries the new file name.
        Db().Execute("update korva_fin.custodia_cheque_retorno set nome_arquivo = :ARQUIVO "
                     "where id_custodia_cheque_retorno = 1", &p);
        lista = CreateHostForm<TF_RetornoCustodiaCheque>("Data_Base");
        lista->Q_MainTable->Open();
        detalhe = CreateHostForm<TF_RetornoCustodiaChequeDetalhe>("Data_Base");
        detalhe->MainTable = lista->Q_MainTable;
        detalhe->AbreItens();
        return *detalhe;
    }

    /// The custody items of the stored return items, in order.
    std::string Stored() {
        // Ordered by the item's own key, which follows the order in which the sequence gave the
        // keys out. With no rows string_agg yields null, which the tests see as an empty text.
        return SqlValue("select string_agg(id_custodia_cheque_item::text, ',' order by id_custodia_retorno_item) "
                        "from korva_fin.custodia_cheque_retorno_item");
    }

    /// A copy of a fixture with some of its lines changed.
    std::string PatchedFixture(const std::string& name, size_t line, size_t col, const std::string& text) {
        // Line and column count from 1, and at() throws if the fixture has fewer lines. Patch
        // overwrites, so a text that fits keeps the line's length. The counter in the name, as in
        // 1_retorno_normal.txt, stops the cases of one table from overwriting each other's files.
        auto lines = Lines(ReadBytes(Fixture(name)));
        lines.at(line - 1) = Patch(lines.at(line - 1), col, text);
        const std::string path = dir / (std::to_string(++patched) + "_" + name);
        WriteBytes(path, JoinCrLf(lines));
        return path;
    }

    // `stored` lists the items that were there before the import, which must be unchanged. A
    // record count of 0 also requires that rows already added to the dataset were taken out again,
    // not just left unsaved.
    void ExpectNothingPending(TF_RetornoCustodiaChequeDetalhe& form, const std::string& stored = "") {
        EXPECT_FALSE(form.Q_RetornoCustodia->UpdatesPending());
        EXPECT_EQ(form.Q_RetornoCustodia->RecordCount(), 0);
        EXPECT_EQ(Stored(), stored);
    }

    /// Runs the import that must fail on a line: the error box with the message, nothing kept.
    void ExpectLineFailure(const std::string& file, const std::string& message, const std::string& stored = "") {
        auto& form = Form(file);
        EXPECT_THROW(LeRetornoCustodia(form), EAbort);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].Text, kPrefixo + message);
        EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtError);
        EXPECT_EQ(messages.Shown()[0].Buttons, ui::mbOK);
        // After a refusal with a box the return's row is still in edit. The tests with a server
        // error or a missing file expect browse instead.
        EXPECT_EQ(form.MainTable->State(), db::dsEdit);
        ExpectNothingPending(form, stored);
    }

    ui::TScriptedMessageService messages;
    TTempDir dir;
    int patched = 0;
    TOwned<TF_RetornoCustodiaCheque> lista;
    TOwned<TF_RetornoCustodiaChequeDetalhe> detalhe;
};

TEST_F(RetornoTest, NormalFileStoresOneItemPerCheque) {
    // Line 2 by its item number, line 3 by its CMC7, line 4 blank, line 5 with an item number of
    // zeros (so by its CMC7), line 6 the trailer.
    auto& form = Form(Fixture("retorno_normal.txt"));
    LeRetornoCustodia(form);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(Stored(), "1,2,3");
    // Each pair is item key/return: the keys start at the value set in SetUp, and all three rows
    // belong to return 1.
    EXPECT_EQ(SqlValue("select string_agg(id_custodia_retorno_item || '/' || id_custodia_cheque_retorno, ',' "
                       "order by id_custodia_retorno_item) from korva_fin.custodia_cheque_retorno_item"),
              "1000/1,1001/1,1002/1");
    EXPECT_EQ(form.Q_RetornoCustodia->RecordCount(), 3);
    EXPECT_EQ(form.MainTable->State(), db::dsBrowse);
}

TEST_F(RetornoTest, AFileWithOnlyAHeaderAddsNothing) {
    // Takes the first line of the normal file and puts back the line end that Lines() removed. A
    // file without cheques counts as a successful import, with no box.
    WriteBytes(dir / "so_cabecalho.txt", Lines(ReadBytes(Fixture("retorno_normal.txt")))[0] + "\r\n");
    auto& form = Form(dir / "so_cabecalho.txt");
    LeRetornoCustodia(form);
    EXPECT_TRUE(messages.Shown().empty());
    ExpectNothingPending(form);
}

TEST_F(RetornoTest, TheSameChequeTwiceInOneFileIsStoredOnce) {
    // Cheque 1 by its item number on line 2 and by its CMC7 on line 3; cheque 2 on line 4.
    auto& form = Form(Fixture("retorno_duplicado.txt"));
    LeRetornoCustodia(form);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(Stored(), "1,2");
}

TEST_F(RetornoTest, LinesThatCannotBeImportedStopTheWholeFile) {
    struct Case {
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        // Cheque 1 was read on line 2; line 3 names a cheque that doesn't exist.
        {Fixture("retorno_cmc7_inexistente.txt"),
         "Cheque não encontrado: 0182371234500000123456709999991" + std::string(19, ' ') + "0. Linha: 3"},
        // Two cheques read, then a blank line and a trailer (still counted), then an unknown item.
        {Fixture("retorno_falha_meio.txt"), "Item da custódia não encontrado: 999. Linha: 6"},
        // An item number that isn't a number names no item.
        {PatchedFixture("retorno_normal.txt", 3, 132, "000000000012A"), "Item da custódia não encontrado: 12A. Linha: 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // ExpectLineFailure demands exactly one box, so those of the previous case are dropped
        // first.
        messages.Clear();
        ExpectLineFailure(c.file, c.message);
    }
}

TEST_F(RetornoTest, AChequeReturnedBeforeIsRefused) {
    Sql("insert into korva_fin.custodia_cheque_retorno_item values (4000, 2, 2)");
    ExpectLineFailure(Fixture("retorno_normal.txt"), "Existem registros que já foram importados anteriormente. Linha: 3",
                      "2");
}

TEST_F(RetornoTest, HeaderThatDoesNotMatchTheReturn) {
    struct Case {
        std::string file;
        std::string message;
    };
    WriteBytes(dir / "vazio.txt", "");
    // Apart from the empty file, each case spoils one header field and leaves the others right:
    // the layout mark at column 78, the agency at 48, the account at 56. That way each message can
    // be tied to its own check.
    const Case cases[] = {
        {PatchedFixture("retorno_normal.txt", 1, 78, "CNAB "),
         "O Arquivo que está sendo importado não satisfaz o layout de retorno. Por favor verifique!"},
        {dir / "vazio.txt", "O Arquivo que está sendo importado não satisfaz o layout de retorno. Por favor verifique!"},
        {PatchedFixture("retorno_normal.txt", 1, 48, "4321"),
         "O Arquivo que está sendo importado pertence a outra Agência. Por favor verifique!"},
        {PatchedFixture("retorno_normal.txt", 1, 56, "0000098766"),
         "O Arquivo que está sendo importado não pertence a Conta Corrente informada. Por favor verifique a Conta!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        messages.Clear();
        auto& form = Form(c.file);
        EXPECT_THROW(LeRetornoCustodia(form), EAbort);
        ASSERT_EQ(messages.Shown().size(), 1u);
        // Header mismatches are warnings whose text stands alone. Failures on a line are errors
        // that begin with kPrefixo.
        EXPECT_EQ(messages.Shown()[0].Text, c.message);
        EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtWarning);
        EXPECT_EQ(form.MainTable->State(), db::dsEdit);
        ExpectNothingPending(form);
    }
}

TEST_F(RetornoTest, AnAgencyOfFiveDigitsNeverMatches) {
    // 12345 has one digit more than the four characters which the header test overwrites as the
    // agency, so the file is taken for another agency's.
    Sql("update korva_fin.agencia set codigo_agencia = 12345 where sequencial_agencia = 9001");
    auto& form = Form(Fixture("retorno_normal.txt"));
    EXPECT_THROW(LeRetornoCustodia(form), EAbort);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].Text, "O Arquivo que está sendo importado pertence a outra Agência. Por favor verifique!");
    // The next tests use the same account row, so the code goes back to the one the fixtures
    // carry.
    Sql("update korva_fin.agencia set codigo_agencia = 1234 where sequencial_agencia = 9001");
}

TEST_F(RetornoTest, ACmc7OfTwoChequesIsTheServersErrorAndLeavesNothing) {
    // Gives a second cheque the CMC7 of an existing one, so the lookup by CMC7 finds two rows
    // where the server accepts one.
    Sql("insert into korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_barra, valor) "
        "values (9060, 1, '001987660180000221000009876543', 1)");
    auto& form = Form(Fixture("retorno_normal.txt"));
    try {
        LeRetornoCustodia(form);
        ADD_FAILURE() << "no error";
    } catch (const db::EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("more than one row returned by a subquery"), std::string::npos) << e.what();
    }
    // The server's error reaches the caller as it is: no box is shown, the return's row is back in
    // browse and no row stays pending.
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(form.MainTable->State(), db::dsBrowse);
    ExpectNothingPending(form);
    Sql("delete from korva_fin.cheque_pre where sequencial_cheque_pre = 9060");
}

TEST_F(RetornoTest, AFailedApplyLeavesNoneOfTheRows) {
    // The second row gets key 5001, which a stored item already has: the first row went in,
    // the second fails, and the whole apply is undone.
    Sql("insert into korva_fin.custodia_cheque_retorno_item values (5001, 2, 50)");
    // The first row takes 5000 and the second 5001, the key stored just above. The clash therefore
    // comes after one insert has succeeded, which is what makes the undo visible.
    Sql("select setval('korva_fin.sq_custodia_retorno_item', 5000, false)");
    auto& form = Form(Fixture("retorno_duplicado.txt"));
    EXPECT_THROW(LeRetornoCustodia(form), db::EDatabaseError);
    EXPECT_FALSE(form.Q_RetornoCustodia->UpdatesPending());
    EXPECT_EQ(Stored(), "50");
}

TEST_F(RetornoTest, InsideTheHostsTransactionAFailureKeepsTheHostsOwnWork) {
    Sql("insert into korva_fin.custodia_cheque_retorno_item values (5001, 2, 50)");
    Sql("select setval('korva_fin.sq_custodia_retorno_item', 5000, false)");
    auto& form = Form(Fixture("retorno_duplicado.txt"));
    // Started after Form(), whose update is thus already committed. Only return 3 and the import
    // belong to this transaction.
    Db().StartTransaction();
    Db().Execute("insert into korva_fin.custodia_cheque_retorno (id_custodia_cheque_retorno, codigo_empresa, "
                 "codigo_conta) values (3, 1, 9001)");
    EXPECT_THROW(LeRetornoCustodia(form), db::EDatabaseError);
    // PostgreSQL refuses further work in a transaction after an error until it is rolled back,
    // fully or to a savepoint. That the commit below keeps return 3 shows that only the import's
    // part was undone.
    ASSERT_TRUE(Db().InTransaction());
    Db().Commit();
    EXPECT_EQ(SqlValue("select count(*) from korva_fin.custodia_cheque_retorno where id_custodia_cheque_retorno = 3"),
              "1");
    EXPECT_EQ(Stored(), "50");

    // And a successful import inside the host's transaction is the host's to commit.
    Sql("delete from korva_fin.custodia_cheque_retorno_item");
    messages.Clear();
    auto& again = Form(Fixture("retorno_normal.txt"));
    Db().StartTransaction();
    // The import may not commit by itself here. The empty result on the next line, and the three
    // items after Commit, tell the two cases apart.
    LeRetornoCustodia(again);
    EXPECT_EQ(Stored(), "");  // not committed yet: the other connection sees nothing
    Db().Commit();
    EXPECT_EQ(Stored(), "1,2,3");
}

TEST_F(RetornoTest, ACtrlZEndsTheFileOnlyWhenNothingButLineEndsFollowIt) {
    const auto normal = Lines(ReadBytes(Fixture("retorno_normal.txt")));
    // Header, cheques 1 and 2, blank lines up to line 9, cheque 3 on line 10 with a Ctrl+Z in
    // the middle of the line, the trailer on line 11.
    std::vector<std::string> dez = {normal[0], normal[1], normal[2]};
    while (dez.size() < 9) dez.push_back("");
    dez.push_back(Patch(normal[4], 200, "\x1A"));
    dez.push_back(normal[5]);
    WriteBytes(dir / "ctrlz_linha10.txt", JoinCrLf(dez));
    messages.Clear();
    ExpectLineFailure(dir / "ctrlz_linha10.txt", "Caractere de fim de arquivo (Ctrl+Z) antes do fim do arquivo. Linha: 10");

    // In the header too.
    messages.Clear();
    // Although the character is in the header, the expected box is the prefixed error of a line
    // failure and not the warning used for header mismatches.
    ExpectLineFailure(PatchedFixture("retorno_normal.txt", 1, 200, "\x1A"),
                      "Caractere de fim de arquivo (Ctrl+Z) antes do fim do arquivo. Linha: 1");

    // After the last line, followed by line ends only, it is the end of the file.
    WriteBytes(dir / "ctrlz_fim.txt", JoinCrLf(normal) + "\x1A\r\n");
    // The header case left a box behind, and this import must show none.
    messages.Clear();
    auto& form = Form(dir / "ctrlz_fim.txt");
    LeRetornoCustodia(form);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(Stored(), "1,2,3");
}

TEST_F(RetornoTest, AnAccountValueNoIntegerHoldsIsRefusedByName) {
    struct Case {
        const char* update;
        const char* message;
    } cases[] = {
        {"update korva_fin.agencia set codigo_agencia = 'NaN' where sequencial_agencia = 9001",
         "A agência da conta corrente (CODIGO_AGENCIA = "},
        {"update korva_fin.conta_corrente set numero_conta = 'NaN' where sequencial_conta_corrente = 9001",
         "O número da conta corrente (NUMERO_CONTA = "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.update);
        // Both values are read before the update, so that the end of the loop can restore both
        // without knowing which one the case changed. The columns accept NaN, a value that no
        // integer can equal.
        const std::string agencia = SqlValue("select codigo_agencia::text from korva_fin.agencia where sequencial_agencia = 9001");
        const std::string conta = SqlValue("select numero_conta::text from korva_fin.conta_corrente where sequencial_conta_corrente = 9001");
        Sql(c.update);
        messages.Clear();
        auto& form = Form(Fixture("retorno_normal.txt"));
        EXPECT_THROW(LeRetornoCustodia(form), EAbort);
        ASSERT_EQ(messages.Shown().size(), 1u);
        // rfind from position 0 succeeds only if the text begins with the message. How the value
        // after the equals sign is written is left open.
        EXPECT_EQ(messages.Shown()[0].Text.rfind(c.message, 0), 0u) << messages.Shown()[0].Text;
        EXPECT_EQ(messages.Shown()[0].Type, ui::TMsgDlgType::mtWarning);
        EXPECT_EQ(form.MainTable->State(), db::dsEdit);
        ExpectNothingPending(form);
        Sql("update korva_fin.agencia set codigo_agencia = " + agencia + " where sequencial_agencia = 9001");
        Sql("update korva_fin.conta_corrente set numero_conta = " + conta + " where sequencial_conta_corrente = 9001");
    }
}

TEST_F(RetornoTest, AMissingFileIsAnInputOutputError) {
    // Nothing creates this file. Failing to read it is not a refusal of its content, so the
    // exception is the file one and the return's row does not stay in edit.
    auto& form = Form(dir / "nao_existe.txt");
    EXPECT_THROW(LeRetornoCustodia(form), receivables::EArquivoCustodia);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(form.MainTable->State(), db::dsBrowse);
}

TEST(RemoveZerosEsquerdaTest, Table) {
    EXPECT_EQ(RemoveZerosEsquerda("0000000000012"), "12");
    EXPECT_EQ(RemoveZerosEsquerda("120"), "120");
    EXPECT_EQ(RemoveZerosEsquerda("0000"), "");
    EXPECT_EQ(RemoveZerosEsquerda(""), "");
    // Removal stops at the first character that is not a zero, even a letter, so a malformed
    // number stays recognisable in the message.
    EXPECT_EQ(RemoveZerosEsquerda("0A1"), "A1");
}

}  // namespace
