// The bordereau screens' statements on the demo rows: the list query, the titles query with its
// computed columns, the remittance guard, and the lookups and checks of the record screen.
#include <gtest/gtest.h>

#include "BorderoSql.h"
#include "RecursoFormulario.h"
#include "StandinTeste.h"
#include "core/DateTime.h"
#include "db/UpdateSQL.h"

using namespace korva;
using namespace korva::standin;

namespace {

// Takes the statement from the form resource instead of repeating it, so these tests run the text
// stored in the form and a change made there is tested without touching this file. It takes one
// parameter, EMPRESA.
const char* const kListaBordero = testrecurso::Texto("receivables/F_Bordero.frm", "Q_Bordero");

// The titles statement of the same form, with BORDERO as its parameter.
// TituloRetiradoPelaChaveAntiga also edits through it.
const char* const kTitulos = testrecurso::Texto("receivables/F_Bordero.frm", "Q_Titulo_Receber");

// verificaRemessa's first row; the title condition is added only for a title other than 0.
std::string VerificaRemessa(bool comTitulo) {
    // The parentheses around the condition are needed, because + binds more tightly than ?:.
    // Without the title line the statement has no :TITULO at all, so the caller may bind that
    // parameter only when it passes true.
    return std::string("SELECT R.SEQUENCIAL_REMESSA, R.CODIGO_BANCO || '-' || B.NOME Banco, R.DATA\n"
                       "  FROM KORVA_FIN.INSTRUCAO_TITULO I, KORVA_FIN.REMESSA R, KORVA_FIN.BANCO B\n"
                       " WHERE I.SEQUENCIAL_REMESSA = R.SEQUENCIAL_REMESSA\n"
                       "   AND R.CODIGO_BANCO = B.CODIGO_BANCO\n"
                       "   AND I.SEQUENCIAL_BORDERO = :BORDERO\n"
                       "   AND I.SEQUENCIAL_REMESSA IS NOT NULL\n") +
           (comTitulo ? "   AND I.SEQUENCIAL_TITULO_RECEBER = :TITULO\n" : "") + " FETCH FIRST 1 ROW ONLY";
}

class BorderoTest : public StandinTest {
protected:
    // Collects one column as integers in the order the rows come. Comparing the resulting vector
    // therefore checks the sort order of the statement as well as which rows it finds.
    std::vector<int64_t> Chaves(db::TQuery& q, const char* coluna) {
        std::vector<int64_t> out;
        // First() puts the cursor at the start whatever was read before. An empty result is at Eof
        // at once and gives an empty vector.
        for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName(coluna).AsInteger());
        return out;
    }
};

// ---------------------------------------------------------------------------------------------
// The list query.

TEST_F(BorderoTest, ListaPorEmpresaETodasComAEmpresaComoNumero) {
    // The query returned by Abre is a temporary that lives until the end of the full expression,
    // long enough for Chaves to copy the keys out of it.
    EXPECT_EQ(Chaves(*Abre(kListaBordero, {{"EMPRESA", 1.0}}), "SEQUENCIAL_BORDERO"),
              (std::vector<int64_t>{100, 101, 103, 104, 105}));
    EXPECT_EQ(Chaves(*Abre(kListaBordero, {{"EMPRESA", 2.0}}), "SEQUENCIAL_BORDERO"), (std::vector<int64_t>{102}));
    // Company 0 stands for all companies: the result is the five bordereaux of company 1 plus 102
    // of company 2, merged in key order.
    EXPECT_EQ(Chaves(*Abre(kListaBordero, {{"EMPRESA", 0.0}}), "SEQUENCIAL_BORDERO"),
              (std::vector<int64_t>{100, 101, 102, 103, 104, 105}));
    // Bound as an integer, as a combo key may come.
    EXPECT_EQ(Chaves(*Abre(kListaBordero, {{"EMPRESA", db::TValue(int64_t{2})}}), "SEQUENCIAL_BORDERO"),
              (std::vector<int64_t>{102}));
}

TEST_F(BorderoTest, ListaSoAsEmpresasPermitidas) {
    // The user belongs to the database session, so it has to be set before the queries are opened.
    // The statement text and its parameters are the same as in the test above.
    Db().Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO('OPERADOR'); END;");  // barred from company 2
    EXPECT_EQ(Chaves(*Abre(kListaBordero, {{"EMPRESA", 0.0}}), "SEQUENCIAL_BORDERO"),
              (std::vector<int64_t>{100, 101, 103, 104, 105}));
    // Asking for the barred company by number finds nothing either, so the restriction does not
    // apply only to the "all companies" case.
    EXPECT_TRUE(Abre(kListaBordero, {{"EMPRESA", 2.0}})->IsEmpty());
}

TEST_F(BorderoTest, ListaTrazAsColunasJuntadas) {
    auto q = Abre(kListaBordero, {{"EMPRESA", 0.0}});
    struct Esperado {
        int bordero;
        const char* coluna;
        const char* valor;
    };
    // Each line names a bordereau, a column and its text. The empty values matter as much as the
    // filled ones: 101 has no product and 100 no movement account, yet both rows must stay in the
    // list. NEGOCIADO is the bank, the factoring company or the affiliated company, according to
    // TIPO_ENTIDADE.
    const Esperado casos[] = {
        {100, "PRODUTO_FINANCEIRO", "1 - Desconto 237 CDI"},
        {100, "FORMULA", "VALOR * ((VALOR_CDI / 100) * (PERCENTUAL_CDI / 100) + SPREAD / 100)\r\n  * ANTECIPACAO_DIAS_UTEIS / 30"},
        {100, "TIPO_ENTIDADE", "Banco"},
        {100, "NEGOCIADO", "Banco 237"},
        {100, "NUMERO_CONTA", "12345"},
        {100, "NOME_CONTA", "Agência: 1234 Conta movimento"},
        {100, "NOME_CONTA_MOVIMENTO", ""},
        {101, "PRODUTO_FINANCEIRO", ""},
        {101, "TIPO_ENTIDADE", "Factoring"},
        {101, "NEGOCIADO", "Fomento Paulista Factoring Ltda"},
        {101, "NUMERO_CONTA_MOVIMENTO", "55555"},
        {101, "NOME_CONTA_MOVIMENTO", "Agência: 789 Conta desconto Itaú"},
        {101, "DESCRICAO_HISTORICO", "Crédito de borderô"},
        {101, "CONTA_CONTABIL_MOVIMENTO", "3101"},
        {101, "DESCRICAO_CONTABIL_MOVIMENTO", "Juros recebidos"},
        {101, "DESC_OBJETO_CUSTO", "Administrativo"},
        {101, "USUARIO_LIBERACAO", "KORVA"},
        {104, "TIPO_ENTIDADE", "Coligada"},
        {104, "NEGOCIADO", "Comércio São João S.A."},
        {103, "PRODUTO_FINANCEIRO", "2 - Desconto 237 tabela 2024"},
    };
    for (const Esperado& e : casos) {
        // Moves the cursor to the row by key, so the cases may stand in any order: 103 comes after
        // 104. A missing row has to end the test, or the comparison would read whichever row is
        // current.
        ASSERT_TRUE(q->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{e.bordero})}));
        EXPECT_EQ(q->FieldByName(e.coluna).AsString(), e.valor) << e.bordero << " " << e.coluna;
    }
    // Read on the row where the loop stopped, bordereau 103. These columns must exist in the
    // result and hold zero as the query delivers them.
    for (const char* zero : {"VALOR_TAXA_BANCO", "QTD_TITULOS", "VALOR_BRUTO_ZERO", "VALOR_LIQUIDO_ZERO",
                             "VALOR_JUROS_ZERO", "VALOR_TARIFA_ZERO"})
        EXPECT_EQ(q->FieldByName(zero).AsFloat(), 0.0) << zero;
}

// The product's TAC and TAXA come behind the bordereau's: both pairs are there, and the name
// finds the bordereau's.
TEST_F(BorderoTest, ListaTemTacETaxaDoBorderoEDoProduto) {
    auto q = Abre(kListaBordero, {{"EMPRESA", 1.0}});
    ASSERT_TRUE(q->Locate("SEQUENCIAL_BORDERO", {db::TValue(int64_t{100})}));
    // TAXA tells the two sources apart, 0 on the bordereau against 5 on the product. TAC could
    // not, because both hold 10.
    EXPECT_EQ(q->FieldByName("TAXA").AsFloat(), 0.0);  // the bordereau's
    EXPECT_EQ(q->FieldByName("TAC").AsFloat(), 10.0);
    std::vector<double> taxas, tacs;
    // Goes by position because a lookup by name stops at the first match and would never reach the
    // product's columns.
    for (int i = 0; i < q->FieldCount(); ++i) {
        if (q->Fields(i).FieldName() == "TAXA") taxas.push_back(q->Fields(i).AsFloat());
        if (q->Fields(i).FieldName() == "TAC") tacs.push_back(q->Fields(i).AsFloat());
    }
    // The order of the values is the point: the bordereau's 0 before the product's 5. If the
    // product's columns moved to the front, FieldByName("TAXA") would silently return 5.
    EXPECT_EQ(taxas, (std::vector<double>{0.0, 5.0}));
    EXPECT_EQ(tacs, (std::vector<double>{10.0, 10.0}));
    EXPECT_EQ(q->FieldByName("SEQUENCIAL_BORDERO").Index(), 0);  // the view's columns first
}

// ---------------------------------------------------------------------------------------------
// The titles query.

TEST_F(BorderoTest, TitulosComAsColunasCalculadas) {
    auto q = Abre(kTitulos, {{"BORDERO", 100.0}});
    // Ends the test on another count, since the loop below advances one row for each expected
    // line.
    ASSERT_EQ(q->RecordCount(), 3);
    struct Linha {
        const char* numero;
        int64_t chave;
        double valor;
        const char* remessa;     // NUMERO_REMESSA
        bool temDataRemessa;     // 2025-03-05, the remittance's 14:30 cut off
        double diasUteis;        // working days + 2 float days
        double diasCorridos;
        double pendente;
    };
    // The float days of the product count only in the working-day column: 27 is 25 working days
    // plus 2, while the 36 calendar days have nothing added. For the second title both counts
    // start from zero, which leaves 2 and 0. The settled title has nothing pending although its
    // value is 800.
    const Linha linhas[] = {
        {"NF1001-1", 1001, 1000, "501", true, 27, 36, 1000},
        {"NF1001-2", 1002, 1500, "", false, 2, 0, 1500},  // no registration: the due date counts
        {"NF1002-1", 1003, 800, "", false, 2, 0, 0},      // settled on 20/03
    };
    q->First();
    // Rows are matched by position and not by key, so this also fixes the order of the statement.
    // The Next() at the end of the body keeps the cursor in step with the array.
    for (const Linha& l : linhas) {
        // The checks below are the same for the three rows, so a failure message needs the title
        // number to show which one it came from.
        SCOPED_TRACE(l.numero);
        EXPECT_EQ(q->FieldByName("NUMERO_TITULO").AsString(), l.numero);
        EXPECT_EQ(q->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger(), l.chave);
        EXPECT_EQ(q->FieldByName("SELECAO").AsInteger(), 0);
        EXPECT_EQ(q->FieldByName("VALOR").AsFloat(), l.valor);
        // A total repeated on each row: it equals the record count of 3 and is not a number
        // belonging to the title.
        EXPECT_EQ(q->FieldByName("QTD_TITULOS").AsInteger(), 3);
        EXPECT_EQ(q->FieldByName("NUMERO_REMESSA").AsString(), l.remessa);
        if (l.temDataRemessa)
            EXPECT_EQ(q->FieldByName("DATA_REMESSA").AsDateTime(), EncodeDate(2025, 3, 5));
        else
            EXPECT_TRUE(q->FieldByName("DATA_REMESSA").IsNull());
        EXPECT_EQ(q->FieldByName("ANTECIPACAO_DIAS_UTEIS").AsFloat(), l.diasUteis);
        EXPECT_EQ(q->FieldByName("ANTECIPACAO_DIAS_CORRIDOS").AsFloat(), l.diasCorridos);
        EXPECT_EQ(q->FieldByName("VALOR_PENDENTE_TITULO").AsFloat(), l.pendente);
        EXPECT_EQ(q->FieldByName("VALOR_JUROS").AsFloat(), 0.0);
        // The product's and the parameters' columns.
        EXPECT_EQ(q->FieldByName("FLOAT").AsFloat(), 2.0);
        // From here on the values are the same for the three rows, because they come from the
        // product, the parameters and the bordereau and not from the title.
        EXPECT_EQ(q->FieldByName("PERCENTUAL_CDI").AsFloat(), 120.0);
        EXPECT_EQ(q->FieldByName("SPREAD").AsFloat(), 1.5);
        EXPECT_EQ(q->FieldByName("TARIFA_TITULO").AsFloat(), 2.5);
        EXPECT_EQ(q->FieldByName("TAC").AsFloat(), 10.0);
        EXPECT_EQ(q->FieldByName("OUTRAS_TAXAS").AsFloat(), 5.0);
        EXPECT_EQ(q->FieldByName("OUTRAS_TARIFAS").AsFloat(), 0.0);
        EXPECT_DOUBLE_EQ(q->FieldByName("VALOR_CDI").AsFloat(), 0.0415);  // the index of the bordereau's date
        EXPECT_EQ(q->FieldByName("DATA_BORDERO").AsDateTime(), EncodeDate(2025, 3, 10));
        // The index date equals the bordereau's date when there is one. The next test covers a
        // bordereau without a date.
        EXPECT_EQ(q->FieldByName("DATA_INDICE").AsDateTime(), EncodeDate(2025, 3, 10));
        EXPECT_EQ(q->FieldByName("ID_ROTINA_CALCULO").AsInteger(), 1);
        EXPECT_FALSE(q->FieldByName("FORMULA").IsNull());
        EXPECT_EQ(q->FieldByName("DESCRICAO_TITULO").AsString(),
                  l.chave == 1003 ? "José da Silva" : "Comércio Três Irmãos Ltda");
        q->Next();
    }
    // The title view's own columns the record screen reads are all there.
    for (const char* c : {"SEQUENCIAL_BORDERO", "CODIGO_ESPECIE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "JUROS",
                          "VALOR_LIQUIDO", "CODIGO_EMPRESA", "DATA_VENCIMENTO", "DATA_BAIXA", "USUARIO_RETORNO_CARTEIRA",
                          "DATA_RETORNO_CARTEIRA", "RETORNADO_CARTEIRA_COBRANCA", "SEQUENCIAL_REMESSA"})
        EXPECT_NE(q->FindField(c), nullptr) << c;
}

TEST_F(BorderoTest, TitulosDeBorderoSemDataUsamOIndiceDeHoje) {
    // Gives the index a value on the day that stands for today on the server. Without this row the
    // fallback would find the date but no value to go with it.
    Sql("insert into korva_fin.movimento_indice (codigo_indice, data, valor) values (1, '2025-03-21', 0.042)");
    Sql("insert into korva_fin.bordero (sequencial_bordero, codigo_banco, codigo_carteira, codigo_empresa, data, "
        "id_produto_financeiro, sequencial_conta_corrente) values (160, 237, 1, 1, null, 1, 9101)");
    // Title 1010 is borrowed for this test, so that the new bordereau has exactly one title to
    // show.
    Sql("update korva_fin.titulo_receber set sequencial_bordero = 160 where sequencial_titulo_receber = 1010");
    auto q = Abre(kTitulos, {{"BORDERO", 160.0}});
    ASSERT_EQ(q->RecordCount(), 1);
    // The bordereau's own date stays null in the result; only DATA_INDICE falls back to the
    // current day. The two columns must not be mixed up when one of them is shown or stored.
    EXPECT_TRUE(q->FieldByName("DATA_BORDERO").IsNull());
    EXPECT_EQ(q->FieldByName("DATA_INDICE").AsDateTime(), EncodeDate(2025, 3, 21));  // the server's pinned day
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR_CDI").AsFloat(), 0.042);
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR_LIQUIDO").AsFloat(), 305.0);  // 300 - 5 discount + 10 interest
    // The title is released first, so that no title refers to bordereau 160 when its row is
    // deleted.
    Sql("update korva_fin.titulo_receber set sequencial_bordero = null where sequencial_titulo_receber = 1010");
    Sql("delete from korva_fin.bordero where sequencial_bordero = 160");
}

TEST_F(BorderoTest, TitulosSemIndiceNoDiaTrazemValorNulo) {
    Sql("update korva_fin.titulo_receber set sequencial_bordero = 103 where sequencial_titulo_receber = 1010");
    auto q = Abre(kTitulos, {{"BORDERO", 103.0}});  // dated 16/12/2024: no index value
    ASSERT_EQ(q->RecordCount(), 1);
    // A day without an index value leaves the column null but keeps the title in the result, so a
    // reader of VALOR_CDI has to reckon with null.
    EXPECT_TRUE(q->FieldByName("VALOR_CDI").IsNull());
    // No working days and one float day give 1. The bordereaux above use product 1 with two float
    // days, so the figure follows the product of the bordereau.
    EXPECT_EQ(q->FieldByName("ANTECIPACAO_DIAS_UTEIS").AsFloat(), 1.0);  // product 2: one float day
    Sql("update korva_fin.titulo_receber set sequencial_bordero = null where sequencial_titulo_receber = 1010");
}

TEST_F(BorderoTest, SemTitulosParaEmpresaSemParametrosOuBorderoNaoGravado) {
    // Proves first that bordereau 102 does have a title. Without that, the empty result below
    // could simply mean that there was nothing to find.
    ASSERT_EQ(SqlValue("select count(*) from korva_fin.titulo_receber where sequencial_bordero = 102"), "1");
    // The opposite of the missing index value: without the company's parameter row the titles
    // themselves disappear from the result.
    EXPECT_TRUE(Abre(kTitulos, {{"BORDERO", 102.0}})->IsEmpty());  // company 2 has no parameter row
    EXPECT_TRUE(Abre(kTitulos, {{"BORDERO", 999.0}})->IsEmpty());  // no such bordereau
}

// ---------------------------------------------------------------------------------------------
// The remittance guard.

struct RemessaCase {
    const char* nome;
    // 0 means that no title is given. The test then leaves out both the condition and its
    // parameter, and the whole bordereau is searched.
    double titulo;
    double bordero;
    int64_t remessa;  // 0: no row
    const char* banco;
    int hora, minuto;
    // Day of the month only; the test supplies March 2025 for the rest of the date.
    int dia;
};

// The rows of the suite below run through this one class, each as a separate test on the common
// fixture, so one failing case does not hide the others.
class VerificaRemessaTest : public StandinTest, public ::testing::WithParamInterface<RemessaCase> {};

TEST_P(VerificaRemessaTest, PrimeiraLinha) {
    const RemessaCase& c = GetParam();
    TParametros p{{"BORDERO", c.bordero}};
    // Must follow the same condition as the statement on the next line: TITULO is bound exactly
    // when the text contains it.
    if (c.titulo != 0) p.push_back({"TITULO", c.titulo});
    auto q = Abre(VerificaRemessa(c.titulo != 0), p);
    // A case without a remittance ends here. Its bank and time are only fillers in the table and
    // are not compared.
    if (c.remessa == 0) {
        EXPECT_TRUE(q->IsEmpty());
        return;
    }
    // The statement stops at its first row, so exactly one row is expected however many
    // instructions of the bordereau were sent.
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("SEQUENCIAL_REMESSA").AsInteger(), c.remessa);
    // Code and name arrive joined by the statement, 237 || '-' || 'Banco 237', so there are no
    // spaces around the hyphen.
    EXPECT_EQ(q->FieldByName("BANCO").AsString(), c.banco);
    // The time is kept here: remittance 1 must read 14:30 on 5 March. The titles query cuts the
    // same moment down to the day.
    EXPECT_EQ(q->FieldByName("DATA").AsDateTime(), EncodeDateTime({2025, 3, c.dia, c.hora, c.minuto, 0, 0}));
}

// The first three cases belong together: bordereau 100 has a remittance, title 1001 is in it and
// title 1002 is not, so the title condition really narrows the search. Bordereau 102 of company 2
// is found because the statement does not filter by company. The names become test names, so they
// must be unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Remessas, VerificaRemessaTest,
    ::testing::Values(RemessaCase{"BorderoComRemessa", 0, 100, 1, "237-Banco 237", 14, 30, 5},
                      RemessaCase{"TituloComRemessa", 1001, 100, 1, "237-Banco 237", 14, 30, 5},
                      RemessaCase{"TituloSemRemessa", 1002, 100, 0, "", 0, 0, 0},
                      RemessaCase{"BorderoSemRemessa", 0, 101, 0, "", 0, 0, 0},
                      RemessaCase{"BorderoDeOutraEmpresa", 0, 102, 3, "237-Banco 237", 10, 0, 6}),
    [](const auto& tpi) { return std::string(tpi.param.nome); });

// ---------------------------------------------------------------------------------------------
// The record screen's lookups and checks: each statement runs and finds the demo rows it should.

const char* const kEmpresas = testrecurso::Texto("receivables/F_Bordero.frm", "Q_Empresa");
// Takes the program's own constant, so there is no second copy here to keep in step. The cases
// below show that the account must match the bank and the company together.
const char* const kContaPertence = receivables::kContaPertence;
// INICIO_VIGENCIA < :DATA is strict, so a product starting on the date itself does not count, as
// the case with product 7 shows. NVL(ATIVO, 1) treats a product without a flag as active, which
// lets product 2 through, while product 5 is refused.
const char* const kValidaDataProduto =
    "SELECT ID_PRODUTO_FINANCEIRO FROM KORVA_FIN.PRODUTO_FINANCEIRO\n"
    " WHERE NVL(ATIVO, 1) = 1 AND OPERACAO = 'DD' AND CODIGO_BANCO = :CODIGO_BANCO\n"
    "   AND SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE AND INICIO_VIGENCIA < :DATA\n"
    "   AND ID_PRODUTO_FINANCEIRO = :ID_PRODUTO_FINANCEIRO";
const char* const kConta = testrecurso::Texto("receivables/F_Bordero_Detalhe.frm", "Q_Conta");
// The bank is not on the account but on its branch, hence the join. As a plain count it returns
// one row even when nothing matches, so the caller has to read QTDE and not test for an empty
// result. A count of 2 means that the number alone does not identify the account.
const char* const kContaPorNumero =
    "SELECT COUNT(*) QTDE FROM KORVA_FIN.CONTA_CORRENTE C, KORVA_FIN.AGENCIA A\n"
    " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND C.NUMERO_CONTA = :NUMERO\n"
    "   AND A.CODIGO_BANCO = :BANCO AND C.CODIGO_EMPRESA = :EMPRESA";
// With product id 0 it picks the newest product for the bank and account, here 7; with an id it
// returns that product, here 2. Before any product is in force it returns no row, as on
// 31/12/2023. FORMULA_VALIDA and FORMULA show an invalid or empty formula to the caller.
const char* const kProduto = testrecurso::Texto("receivables/F_Bordero_Detalhe.frm", "Q_ProdutoFinanceiro");
// POSSUI_FILHOS is returned and not filtered on, so a parent account such as 31 still gives a row,
// with 2, and the caller decides. Company 2 also finds account 3101 of the company it is a branch
// of, while company 1 does not find the branch's 1105.
const char* const kValidaContaContabil = testrecurso::Texto("receivables/F_Bordero_Detalhe.frm", "Q_ValidaConta");
const char* const kParametroFinanceiro = testrecurso::Texto("receivables/F_Bordero_Detalhe.frm", "Q_ParametroFinanceiro");
// Returns one row even for a bordereau without titles: 103 gives a total of 0 instead of an empty
// result.
const char* const kTotal = testrecurso::Texto("receivables/F_Bordero_Detalhe.frm", "Q_Total");
const char* const kCamposFormula = testrecurso::Texto("receivables/F_Bordero_Detalhe.frm", "Q_CamposFormula");
// Offers only titles already sent in a remittance by an instruction of code 1. A title may have
// several such instructions, and the GROUP BY folds them into one line. ORDER BY 3 means the third
// column, the key, so reordering the columns would change the sort. EMPRESA occurs twice in the
// text but is given once.
const char* const kBuscaTituloBanco =
    "SELECT /*PRG# 3470*/ SUBSTR(KORVA_FIN.DESCRICAO_TITULO_RECEBER(TR.SEQUENCIAL_TITULO_RECEBER), 0, 40) \"Cliente\",\n"
    "       TR.NUMERO_TITULO \"Número\", TR.SEQUENCIAL_TITULO_RECEBER \"Chave\", TR.DATA_VENCIMENTO \"Vencimento\",\n"
    "       TO_CHAR(TR.VALOR, 'FM999G999G999D90') \"Valor Título\"\n"
    "  FROM KORVA_FIN.TITULO_RECEBER TR, KORVA_FIN.INSTRUCAO_TITULO I, KORVA_FIN.INSTRUCAO_COBRANCA C,\n"
    "       KORVA_FIN.REMESSA R\n"
    " WHERE I.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA\n"
    "   AND R.SEQUENCIAL_REMESSA = I.SEQUENCIAL_REMESSA\n"
    "   AND R.CODIGO_EMPRESA = :EMPRESA AND I.CODIGO_INSTRUCAO_COBRANCA = 1 AND I.SEQUENCIAL_BORDERO IS NULL\n"
    "   AND NVL(TR.SITUACAO_APROVACAO, 'A') = 'A' AND TR.CODIGO_EMPRESA_LOCAL = :EMPRESA\n"
    "   AND TR.SEQUENCIAL_BORDERO IS NULL AND TR.DATA_BAIXA IS NULL\n"
    " GROUP BY TR.SEQUENCIAL_TITULO_RECEBER, TR.NUMERO_TITULO, TR.DATA_VENCIMENTO, TR.VALOR\n"
    " ORDER BY 3";
// Asks for no instruction or remittance, only for an open, approved title of the company outside
// any bordereau; a missing approval status counts as approved. For company 1 it therefore finds
// four titles where the bank search finds two.
const char* const kBuscaTituloFactoring =
    "SELECT /*PRG# 3470*/ SUBSTR(KORVA_FIN.DESCRICAO_TITULO_RECEBER(SEQUENCIAL_TITULO_RECEBER), 0, 40) \"Cliente\",\n"
    "       NUMERO_TITULO \"Número\", SEQUENCIAL_TITULO_RECEBER \"Chave\", DATA_VENCIMENTO \"Vencimento\",\n"
    "       TO_CHAR(VALOR, 'FM999G999G999D90') \"Valor Título\"\n"
    "  FROM KORVA_FIN.TITULO_RECEBER\n"
    " WHERE CODIGO_EMPRESA_LOCAL = :EMPRESA AND NVL(SITUACAO_APROVACAO, 'A') = 'A'\n"
    "   AND SEQUENCIAL_BORDERO IS NULL AND DATA_BAIXA IS NULL ORDER BY 3";
// One line per remittance that still has a title to add, newest date first. An instruction
// qualifies with code 1 or through a link to bank instruction 1. The inner count looks at the
// whole remittance on its own terms, open titles outside a bordereau, and not at the rows of the
// outer join. BANCO 0 turns the bank filter off.
const char* const kBuscaRemessa =
    "SELECT R.SEQUENCIAL_REMESSA \"Sequencial Remessa\", R.NUMERO_REMESSA \"Número Remessa\", R.DATA \"Data Remessa\",\n"
    "       (SELECT COUNT(*) FROM KORVA_FIN.INSTRUCAO_TITULO I2, KORVA_FIN.TITULO_RECEBER T2\n"
    "         WHERE I2.SEQUENCIAL_REMESSA = R.SEQUENCIAL_REMESSA\n"
    "           AND T2.SEQUENCIAL_TITULO_RECEBER = I2.SEQUENCIAL_TITULO_RECEBER\n"
    "           AND T2.DATA_BAIXA IS NULL AND T2.SEQUENCIAL_BORDERO IS NULL) \"Títulos\"\n"
    "  FROM KORVA_FIN.REMESSA R, KORVA_FIN.INSTRUCAO_TITULO I, KORVA_FIN.INSTRUCAO_COBRANCA C,\n"
    "       KORVA_FIN.TITULO_RECEBER T\n"
    " WHERE I.SEQUENCIAL_REMESSA = R.SEQUENCIAL_REMESSA\n"
    "   AND C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA\n"
    "   AND T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND I.SEQUENCIAL_BORDERO IS NULL\n"
    "   AND (C.CODIGO_INSTRUCAO_COBRANCA = 1\n"
    "        OR EXISTS (SELECT 1 FROM KORVA_FIN.INSTRUCAO_BANCO IB\n"
    "                    WHERE IB.CODIGO_INSTRUCAO_COBRANCA = C.CODIGO_INSTRUCAO_COBRANCA\n"
    "                      AND IB.CODIGO_INSTRUCAO = 1))\n"
    "   AND NVL(T.SITUACAO_APROVACAO, 'A') = 'A' AND T.DATA_BAIXA IS NULL AND T.SEQUENCIAL_BORDERO IS NULL\n"
    "   AND (:BANCO = 0 OR R.CODIGO_BANCO = :BANCO)\n"
    " GROUP BY R.SEQUENCIAL_REMESSA, R.NUMERO_REMESSA, R.DATA\n"
    " ORDER BY R.DATA DESC, R.SEQUENCIAL_REMESSA, R.NUMERO_REMESSA";
// Lists accounts of company 2 and of the companies it is a branch of. POSSUI_FILHOS = 0 keeps only
// accounts without children, so parent accounts are not offered. The company is written into the
// text here, which is why its case binds no parameter.
const char* const kBuscaContaContabil =
    "SELECT /*PRG #4087*/ CONTA \"Conta Contábil\", DESCRICAO \"  Descrição\" FROM KORVA_FIS.CONTA_CONTABIL\n"
    " WHERE (CODIGO_EMPRESA = 2 OR CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM KORVA_FIS.FILIAL\n"
    "                                                 WHERE CODIGO_EMPRESA_FILIAL = 2))\n"
    "   AND KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0";

// Adds these statements to the shared ConsultasTest. A case gives its name, the statement, the
// parameters, the expected number of rows and, where one value matters, a column with its text;
// two null pointers leave that last check out. Many cases come in pairs that change one parameter,
// so the pair shows which condition decides: account 9101 is found and 9106 is not.
INSTANTIATE_TEST_SUITE_P(
    ConsultasBordero, ConsultasTest,
    ::testing::Values(
        ConsultaCase{"EmpresasDoComboComRotulo", kEmpresas, {}, 3, "RAZAO_SOCIAL", "( 01) Korva Demonstração Ltda"},
        ConsultaCase{"ContaPertenceAoBancoEEmpresa", kContaPertence,
                     {{"CONTA", 9101.0}, {"BANCO", 237.0}, {"EMPRESA", 1.0}}, 1, nullptr, nullptr},
        ConsultaCase{"ContaDeOutroBanco", kContaPertence, {{"CONTA", 9103.0}, {"BANCO", 237.0}, {"EMPRESA", 1.0}}, 0,
                     nullptr, nullptr},
        ConsultaCase{"ContaDeOutraEmpresa", kContaPertence, {{"CONTA", 9104.0}, {"BANCO", 1.0}, {"EMPRESA", 1.0}}, 0,
                     nullptr, nullptr},
        ConsultaCase{"ProdutoVigenteAntesDaData", kValidaDataProduto,
                     {{"CODIGO_BANCO", 237.0}, {"SEQUENCIAL_CONTA_CORRENTE", 9101.0}, {"DATA", Data(2025, 3, 10)},
                      {"ID_PRODUTO_FINANCEIRO", 1.0}},
                     1, nullptr, nullptr},
        ConsultaCase{"ProdutoQueComecaNaDataNaoValida", kValidaDataProduto,
                     {{"CODIGO_BANCO", 237.0}, {"SEQUENCIAL_CONTA_CORRENTE", 9101.0}, {"DATA", Data(2025, 3, 10)},
                      {"ID_PRODUTO_FINANCEIRO", 7.0}},
                     0, nullptr, nullptr},
        ConsultaCase{"ProdutoDesativadoNaoValida", kValidaDataProduto,
                     {{"CODIGO_BANCO", 237.0}, {"SEQUENCIAL_CONTA_CORRENTE", 9101.0}, {"DATA", Data(2025, 3, 10)},
                      {"ID_PRODUTO_FINANCEIRO", 5.0}},
                     0, nullptr, nullptr},
        ConsultaCase{"ProdutoSemAtivoValida", kValidaDataProduto,
                     {{"CODIGO_BANCO", 237.0}, {"SEQUENCIAL_CONTA_CORRENTE", 9101.0}, {"DATA", Data(2025, 3, 10)},
                      {"ID_PRODUTO_FINANCEIRO", 2.0}},
                     1, nullptr, nullptr},
        ConsultaCase{"ContaAtiva", kConta, {{"sequencial_conta_corrente", 9101.0}}, 1, "NOME_AGENCIA", "Agência Centro"},
        ConsultaCase{"ContaInativa", kConta, {{"sequencial_conta_corrente", 9106.0}}, 0, nullptr, nullptr},
        ConsultaCase{"NumeroDuasVezesNoBancoEEmpresa", kContaPorNumero,
                     {{"NUMERO", 12345.0}, {"BANCO", 237.0}, {"EMPRESA", 1.0}}, 1, "QTDE", "2"},
        ConsultaCase{"NumeroUmaVezEmOutroBanco", kContaPorNumero,
                     {{"NUMERO", 12345.0}, {"BANCO", 341.0}, {"EMPRESA", 1.0}}, 1, "QTDE", "1"},
        ConsultaCase{"ProdutoPadraoOMaisNovo", kProduto,
                     {{"DATA", Data(2025, 3, 10)}, {"CODIGO_BANCO", 237.0}, {"SEQUENCIAL_CONTA_CORRENTE", 9101.0},
                      {"ID_PRODUTO_FINANCEIRO", 0.0}},
                     1, "ID_PRODUTO_FINANCEIRO", "7"},
        ConsultaCase{"ProdutoInformado", kProduto,
                     {{"DATA", Data(2025, 3, 10)}, {"CODIGO_BANCO", 237.0}, {"SEQUENCIAL_CONTA_CORRENTE", 9101.0},
                      {"ID_PRODUTO_FINANCEIRO", 2.0}},
                     1, "NOME_ROTINA", "Juros CDI mais spread"},
        ConsultaCase{"ProdutoComFormulaInvalida", kProduto,
                     {{"DATA", Data(2025, 3, 10)}, {"CODIGO_BANCO", 237.0}, {"SEQUENCIAL_CONTA_CORRENTE", 9102.0},
                      {"ID_PRODUTO_FINANCEIRO", 0.0}},
                     1, "FORMULA_VALIDA", "N"},
        ConsultaCase{"ProdutoComFormulaVazia", kProduto,
                     {{"DATA", Data(2025, 3, 10)}, {"CODIGO_BANCO", 341.0}, {"SEQUENCIAL_CONTA_CORRENTE", 9105.0},
                      {"ID_PRODUTO_FINANCEIRO", 0.0}},
                     1, "FORMULA", ""},
        ConsultaCase{"ProdutoAntesDeVigorar", kProduto,
                     {{"DATA", Data(2023, 12, 31)}, {"CODIGO_BANCO", 237.0}, {"SEQUENCIAL_CONTA_CORRENTE", 9101.0},
                      {"ID_PRODUTO_FINANCEIRO", 0.0}},
                     0, nullptr, nullptr},
        ConsultaCase{"ContaContabilAnalitica", kValidaContaContabil, {{"numero_conta", 3101.0}, {"codigo_empresa", 1.0}},
                     1, "POSSUI_FILHOS", "0"},
        ConsultaCase{"ContaContabilSintetica", kValidaContaContabil, {{"numero_conta", 31.0}, {"codigo_empresa", 1.0}},
                     1, "POSSUI_FILHOS", "2"},
        ConsultaCase{"ContaDaEmpresaDeQueEhFilial", kValidaContaContabil,
                     {{"numero_conta", 3101.0}, {"codigo_empresa", 2.0}}, 1, "CODIGO_CONTA_CONTABIL", "1003"},
        ConsultaCase{"ContaDaFilialNaoServe", kValidaContaContabil, {{"numero_conta", 1105.0}, {"codigo_empresa", 1.0}},
                     0, nullptr, nullptr},
        ConsultaCase{"ParametroDeLiberacao", kParametroFinanceiro, {{"codigo_empresa", 1.0}}, 1,
                     "GERA_MOVIMENTOBANC_LIB_CREDITO", "1"},
        ConsultaCase{"EmpresaSemParametro", kParametroFinanceiro, {{"codigo_empresa", 2.0}}, 0, nullptr, nullptr},
        ConsultaCase{"TotalDoBordero", kTotal, {{"BORDERO", 100.0}}, 1, "QTDE", "3"},
        ConsultaCase{"TotalDoBorderoSemTitulos", kTotal, {{"BORDERO", 103.0}}, 1, "VALOR_TOTAL", "0"},
        ConsultaCase{"VariaveisDaFormula", kCamposFormula, {}, 14, "NOME", "VALOR"},
        ConsultaCase{"BuscaTituloModoBanco", kBuscaTituloBanco, {{"EMPRESA", 1.0}}, 2, "Valor Título", "900,00"},
        ConsultaCase{"BuscaTituloModoFactoring", kBuscaTituloFactoring, {{"EMPRESA", 1.0}}, 4, "Cliente",
                     "Comércio Três Irmãos Ltda"},
        ConsultaCase{"BuscaRemessaTodosOsBancos", kBuscaRemessa, {{"BANCO", 0.0}}, 2, "Títulos", "2"},
        ConsultaCase{"BuscaRemessaDoBanco", kBuscaRemessa, {{"BANCO", 237.0}}, 1, "Número Remessa", "501"},
        ConsultaCase{"BuscaContaContabilDaFilial", kBuscaContaContabil, {}, 8, nullptr, nullptr},
        ConsultaCase{"BuscaHistoricoSemMovimento",
                     "SELECT /*PRG #4087*/ codigo_historico_bancario \"Código\", descricao \"Descrição\"\n"
                     "  FROM KORVA_FIN.HISTORICO_BANCARIO WHERE NVL(GERAR_MOVIMENTO_BANCARIO, 0) = 0",
                     {}, 3, nullptr, nullptr},
        ConsultaCase{"MovimentoConciliado",
                     "SELECT SITUACAO FROM KORVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
                     {{"M", 901.0}}, 1, "SITUACAO", "C"}),
    [](const auto& tpi) { return std::string(tpi.param.nome); });

TEST_F(BorderoTest, EmpresasDoComboEmOrdemDeRotulo) {
    auto q = Abre(kEmpresas);
    std::vector<std::string> rotulos;
    // Collects the labels in result order, because the order is what the test is about. The codes
    // are padded to two digits, and "<Todas>" ends up last since "(" comes before "<" in character
    // order.
    for (q->First(); !q->Eof(); q->Next()) rotulos.push_back(q->FieldByName("RAZAO_SOCIAL").AsString());
    EXPECT_EQ(rotulos, (std::vector<std::string>{"( 01) Korva Demonstração Ltda", "( 02) Comércio São João S.A.",
                                                 "<Todas>"}));
    // Changing the user takes company 2 out of the combo as it does out of the list, while the
    // "<Todas>" entry stays.
    Db().Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO('OPERADOR'); END;");
    EXPECT_EQ(Abre(kEmpresas)->RecordCount(), 2);  // company 1 and "<Todas>"
}

TEST_F(BorderoTest, DesfazerLiberacaoExcluiOMovimento) {
    // The statement opens with a "--" comment, so the line break after it is essential: without it
    // the DELETE would be part of the comment. Executa gives the number of rows affected, and 1
    // proves that movement 900 was there to delete.
    EXPECT_EQ(Executa("--EXCLUIR O LANÇAMENTO\nDELETE KORVA_FIN.MOVIMENTO_BANCARIO "
                      "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO",
                      {{"SEQUENCIAL_MOVIMENTO_BANCARIO", 900.0}}),
              1);
}

// The instructions are tested with EXISTS and not joined, so a title with several matching ones is
// updated once and the result counts titles. Closed or unapproved titles, and those already in a
// bordereau, are left alone.
TEST_F(BorderoTest, AdicionarTitulosPorRemessaEPorInstrucao) {
    // By remittance 2: the titles with an instruction of code 1, or linked to bank instruction 1.
    EXPECT_EQ(Executa("UPDATE /*PRG# 3470*/ KORVA_FIN.TITULO_RECEBER T SET SEQUENCIAL_BORDERO = :BORDERO\n"
                      " WHERE NVL(T.SITUACAO_APROVACAO, 'A') = 'A' AND T.DATA_BAIXA IS NULL\n"
                      "   AND T.SEQUENCIAL_BORDERO IS NULL\n"
                      "   AND EXISTS (SELECT 1 FROM KORVA_FIN.INSTRUCAO_TITULO I\n"
                      "                WHERE I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
                      "                  AND I.SEQUENCIAL_REMESSA = :REMESSA AND I.SEQUENCIAL_BORDERO IS NULL\n"
                      "                  AND (I.CODIGO_INSTRUCAO_COBRANCA = 1\n"
                      "                       OR EXISTS (SELECT 1 FROM KORVA_FIN.INSTRUCAO_BANCO IB\n"
                      "                                   WHERE IB.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA\n"
                      "                                     AND IB.CODIGO_INSTRUCAO = 1)))",
                      {{"BORDERO", 104.0}, {"REMESSA", 2.0}}),
              2);  // 1007 (code 1) and 1008 (code 9)
    // Takes a single title out again by its key. The count of 1 shows that the other title added
    // above is not touched.
    EXPECT_EQ(Executa("UPDATE KORVA_FIN.TITULO_RECEBER SET SEQUENCIAL_BORDERO = NULL "
                      "WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER",
                      {{"OLD_SEQUENCIAL_TITULO_RECEBER", 1007.0}}),
              1);
    // Title 1007 is already free at this point; this releases what still hangs on bordereau 104,
    // here 1008, so the rows are back as the other tests expect them.
    Sql("update korva_fin.titulo_receber set sequencial_bordero = null where sequencial_bordero = 104");
}

// ---------------------------------------------------------------------------------------------
// Storing through the list query and the titles query with cached updates, as the record
// screen does: the bordereau's 33 columns in insert order, a change by the old key, the delete;
// a title detached by its old key.

const char* const kInsereBordero = testrecurso::Texto("receivables/F_Bordero.frm", "Upd_Bordero", "InsertSQL");

TEST_F(BorderoTest, GravaAlteraEExcluiPelaConsultaDaLista) {
    // Declared before the query so that it is destroyed after it: the query holds only a pointer
    // to this object.
    db::TUpdateSQL upd;
    upd.InsertSQL().SetText(kInsereBordero);
    // :OLD_SEQUENCIAL_BORDERO is the key as it was before the edit, so the right row is found even
    // if the key field itself was changed. NVL stores a cleared TAXA as 0.
    upd.ModifySQL().SetText(
        "UPDATE KORVA_FIN.BORDERO SET TAXA = NVL(:TAXA, 0), OUTRAS_TAXAS = :OUTRAS_TAXAS,\n"
        "  JUSTIFICATIVA = :JUSTIFICATIVA, DATA = :DATA WHERE SEQUENCIAL_BORDERO = :OLD_SEQUENCIAL_BORDERO");
    upd.DeleteSQL().SetText("DELETE KORVA_FIN.BORDERO WHERE SEQUENCIAL_BORDERO = :OLD_SEQUENCIAL_BORDERO");
    auto q = Abre(kListaBordero, {{"EMPRESA", 1.0}});
    // With cached updates Post() only keeps the change in the dataset. ApplyUpdates() sends it
    // through the matching statement of the update object, and CommitUpdates() then clears the
    // cache, so the next ApplyUpdates() does not send it again.
    q->SetCachedUpdates(true);
    q->SetUpdateObject(&upd);
    // The key is drawn from the sequence before the insert, because the later checks and the
    // delete need it to find this row.
    const int64_t chave =
        Abre("SELECT KORVA_FIN.SQ_BORDERO.NEXTVAL SEQUENCIAL FROM DUAL")->FieldByName("SEQUENCIAL").AsInteger();
    q->Insert();
    q->FieldByName("SEQUENCIAL_BORDERO").SetAsInteger(chave);
    q->FieldByName("CODIGO_EMPRESA").SetAsInteger(1);
    q->FieldByName("CODIGO_CARTEIRA").SetAsInteger(1);
    q->FieldByName("CODIGO_BANCO").SetAsInteger(237);
    q->FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetAsInteger(9101);
    q->FieldByName("DATA").SetAsDateTime(EncodeDate(2025, 3, 18));
    // A negative amount, to show that the sign and the decimals survive the way into the table.
    q->FieldByName("VALOR_LIQUIDO").SetAsFloat(-12.5);
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    // Reads the row past the dataset, straight from the table. TAXA and CUSTO_REGISTRO were not
    // filled in above and must still arrive as 0.
    EXPECT_EQ(SqlValue("select taxa || '|' || custo_registro || '|' || codigo_banco || '|' || "
                       "to_char(data, 'DD/MM/YYYY') || '|' || valor_liquido from korva_fin.bordero where "
                       "sequencial_bordero = " + std::to_string(chave)),
              "0|0|237|18/03/2025|-12.5");
    // The cursor is still on the row just inserted, so no search is needed before changing it.
    q->Edit();
    q->FieldByName("TAXA").SetAsFloat(3.25);  // the bordereau's TAXA, not the product's
    q->FieldByName("OUTRAS_TAXAS").SetAsFloat(10);
    q->FieldByName("JUSTIFICATIVA").SetAsString("Taxa de cadastro");
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(SqlValue("select taxa || '|' || outras_taxas || '|' || justificativa from korva_fin.bordero where "
                       "sequencial_bordero = " + std::to_string(chave)),
              "3.25|10|Taxa de cadastro");
    // Sends the DELETE statement with the old key. It also removes the row this test created, so
    // the demo data keeps its six bordereaux.
    q->Delete();
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(SqlValue("select count(*) from korva_fin.bordero where sequencial_bordero = " + std::to_string(chave)),
              "0");
    // The query is closed first and then let go of the update object, so it holds no pointer to a
    // local that is about to disappear.
    q->Close();
    q->SetUpdateObject(nullptr);
}

TEST_F(BorderoTest, TituloRetiradoPelaChaveAntiga) {
    db::TUpdateSQL upd;
    // Writes only the bordereau link. SELECAO is a computed column of the query, and as the
    // statement does not mention it, the change made to it below never reaches the table.
    upd.ModifySQL().SetText("UPDATE KORVA_FIN.TITULO_RECEBER SET SEQUENCIAL_BORDERO = :SEQUENCIAL_BORDERO\n"
                            " WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER");
    auto q = Abre(kTitulos, {{"BORDERO", 100.0}});
    q->SetCachedUpdates(true);
    q->SetUpdateObject(&upd);
    // Later steps edit the current row, so a failed search must end the test here; otherwise
    // another title would be detached.
    ASSERT_TRUE(q->Locate("SEQUENCIAL_TITULO_RECEBER", {db::TValue(int64_t{1002})}));
    q->Edit();
    q->FieldByName("SELECAO").SetAsInteger(1);  // stays in the dataset
    // Clears the field to null, not to 0, and that null is what :SEQUENCIAL_BORDERO carries into
    // the update.
    q->FieldByName("SEQUENCIAL_BORDERO").Clear();
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    // coalesce turns the null into the word "nulo", so the result can be compared as text; the
    // cast is needed because both of its arguments must have the same type.
    EXPECT_EQ(SqlValue("select coalesce(sequencial_bordero::text, 'nulo') from korva_fin.titulo_receber "
                       "where sequencial_titulo_receber = 1002"),
              "nulo");
    q->Close();
    q->SetUpdateObject(nullptr);
    // Opened again from the database, the bordereau shows two of its three titles, so the detached
    // one is gone from the statement and not just from the cached rows.
    EXPECT_EQ(Abre(kTitulos, {{"BORDERO", 100.0}})->RecordCount(), 2);
    // Puts the title back. Other tests count three titles on bordereau 100, among them the total
    // query and the one with the computed columns.
    Sql("update korva_fin.titulo_receber set sequencial_bordero = 100 where sequencial_titulo_receber = 1002");
}

}  // namespace
