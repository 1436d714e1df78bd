// The financial-parameter screens' statements on the demo rows: the list statement with its
// joined descriptions, writing a row through update statements with their NVLs and truncations,
// the sub-lists and the validation queries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "StandinTeste.h"
#include "core/DateTime.h"
#include "core/ResourceText.h"
#include "db/UpdateSQL.h"

using namespace korva;
using namespace korva::standin;

namespace {

// The list statement as the screen sends it: the lines its form resource gives the listed query.
const std::string kListaParametros = [] {
    // This lambda runs during static initialisation, before main, so the tests share one ready
    // statement. With KORVA_SOURCE_DIR unset the path starts at the current directory, and the run
    // then has to start in the folder that holds finparams.
    const char* fonte = std::getenv("KORVA_SOURCE_DIR");
    const std::string arquivo = std::string(fonte ? fonte : ".") + "/finparams/F_ParametroFinanceiro.frm";
    std::ifstream entrada(arquivo);
    std::stringstream recurso;
    // Copies the whole file into memory. If the file did not open, recurso stays empty and the
    // parser is handed an empty string.
    recurso << entrada.rdbuf();
    std::string texto;
    bool naLista = false;
    for (const TResourceStatement& s : ReadResourceText(recurso.str(), arquivo)) {
        // A header line decides whether the SQL lines after it belong to the list. Just the two
        // words "inherited MainTable" switch the flag on, and the next different header switches
        // it off, so the SQL of other objects is not collected. The lines are joined with a
        // newline: "SELECT A" and "FROM B" become "SELECT A\nFROM B". The at(0) throws when an SQL
        // statement carries no value, and an exception during static initialisation ends the
        // program.
        if (s.Header) naLista = s.Words.size() == 2 && s.Words[0] == "inherited" && s.Words[1] == "MainTable";
        else if (naLista && s.Key == "SQL") texto += (texto.empty() ? "" : "\n") + s.Values.at(0).Text;
    }
    // The comment markers inside the statement are kept as they stand;
    // ListaFiltradaEOrdenadaDepoisDasLinhasDeComentario searches this text for one of them.
    return texto;
}();

class ParametrosTest : public StandinTest {
protected:
    // Opens the statement anew on each call and hands the query to the caller. Tests that change
    // rows through Sql therefore call it after the change.
    std::unique_ptr<db::TQuery> Lista() { return Abre(kListaParametros); }
};

// ---------------------------------------------------------------------------------------------
// The list statement.

TEST_F(ParametrosTest, ListaTemNomesDeColunaUnicos) {
    // The tests read columns through FieldByName, so a name that occurred twice would leave it
    // unclear which column a lookup means. The set's insert returns false in second for a repeated
    // name, and the message then shows that name.
    auto q = Lista();
    std::set<std::string> nomes;
    for (int i = 0; i < q->FieldCount(); ++i)
        EXPECT_TRUE(nomes.insert(q->Fields(i).FieldName()).second) << q->Fields(i).FieldName();
    // Every column of the table, then the joined ones.
    EXPECT_EQ(SqlValue("select count(*) from information_schema.columns where table_schema = 'korva_fin' "
                       "and table_name = 'parametros'"),
              "179");
    // The table's own 179 columns plus 79 joined ones make 258. Because the table is counted
    // separately just above, a failure shows whether the table or the joined part changed; a new
    // column in either needs its number raised here.
    EXPECT_EQ(q->FieldCount(), 179 + 79);
}

TEST_F(ParametrosTest, ListaUmaLinhaPorEmpresaComParametros) {
    // The row gets just its key and its company, and it must still come out of the list although
    // it has no agreement account to join. A join that dropped unmatched rows would lose it.
    Sql("insert into korva_fin.parametros (id_parametro, codigo_empresa) values (60, 2)");
    auto q = Lista();
    std::vector<int64_t> empresas;
    for (q->First(); !q->Eof(); q->Next()) empresas.push_back(q->FieldByName("CODIGO_EMPRESA").AsInteger());
    // Comparing the whole vector checks order and number of rows together. A join that matched
    // twice would show up as 1, 1, 2 instead of 1, 2.
    EXPECT_EQ(empresas, (std::vector<int64_t>{1, 2}));
    // An assertion that stops the test, because the checks below read whatever row the query
    // stands on.
    ASSERT_TRUE(q->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{2})}));
    EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL").AsString(), "Comércio São João S.A.");
    EXPECT_TRUE(q->FieldByName("NOME_CONTA_ACORDO").IsNull());  // no account
    // Takes the extra row out again, since the first test of the next changes and lookups expects
    // the demo rows as they were.
    Sql("delete from korva_fin.parametros where id_parametro = 60");
}

// One joined column and the text it must show for company 1. The comparison is made on text, so a
// numeric column such as BONIFICACAO is written as "8". An empty expectation is written "" and not
// as a null pointer, which cannot be compared with a std::string.
struct DescricaoCase {
    const char* coluna;
    const char* valor;
};

// Company 1's joined descriptions, the two agreement account name forms among them.
const DescricaoCase kDescricoes[] = {
        DescricaoCase{"RAZAO_SOCIAL", "Korva Demonstração Ltda"}, DescricaoCase{"DESCRICAO_ESPECIE_CHEQUE", "Cheque"},
        DescricaoCase{"CODIGO_ESPECIE", "CH"}, DescricaoCase{"CODIGO_ESPECIE_CONVERSAO", "NP"},
        DescricaoCase{"DESCRICAO_ESPECIE_CONVERSAO", "Nota promissória"},
        DescricaoCase{"CODIGO_ESPECIE_PROMISSORIA", "NP"},
        DescricaoCase{"DESCRICAO_ESPECIE_PROMISSORIA", "Nota promissória"},
        DescricaoCase{"CODIGO_ESPECIE_TITULO_DIF", "DM"}, DescricaoCase{"DESC_ESP_TITULO_DIF", "Duplicata mercantil"},
        DescricaoCase{"NOME_BANCO", "Banco 237"}, DescricaoCase{"NUMERO_CONTA", "12345"},
        DescricaoCase{"NOME_CONTA_CORRENTE", "Conta movimento"}, DescricaoCase{"NUMERO_CONTA_CHEQUE", "12345"},
        DescricaoCase{"NOME_CONTA_CORRENTE_CHEQUE", "Conta movimento"},
        DescricaoCase{"NUMERO_CONTA_ACORDO", "12345"},
        DescricaoCase{"NOME_CONTA_ACORDO", "Agência: 1234 Conta movimento"},
        DescricaoCase{"NUMERO_CONTA_AC_PAGAR", "12345"},
        DescricaoCase{"NOME_CONTA_AC_PAGAR", "Agência: 789 Conta Itaú"},
        DescricaoCase{"DESCRICAO_HISTORICO", "Crédito de borderô"},
        DescricaoCase{"DESCRICAO_HISTORICO_CHE_TROCA", "Troco de cheque"},
        DescricaoCase{"DESCR_HISTORICO_TROCO_CHEQUE", "Troco de cheque"},
        DescricaoCase{"DESC_HISTORICO_ACORDO", "Crédito de borderô"},
        DescricaoCase{"DESC_HISTORICO_AC_PAGAR", "Tarifa bancária"},
        DescricaoCase{"DESCRICAO_TIPO_BAIXA", "Liquidação bancária"},
        DescricaoCase{"DESCRICAO_TIPO_BAIXA_JURIDICO", "Cobrança jurídica"},
        DescricaoCase{"DESCRICAO_TIPO_BAIXA_MERCANTIL", "Perda mercantil"},
        DescricaoCase{"DESCRICAO_BAIXA_DEV_INTEGRAL", "Devolução integral"},
        DescricaoCase{"DESC_TIPO_BAIXA_COMPLEMENTO", "Conversão em boleto"},
        DescricaoCase{"DESC_TIPO_BAIXA_ACORDO", "Cancelamento"},
        DescricaoCase{"DESC_TIPO_BAIXA_DUPLICATA", "Desconto de duplicata"},
        DescricaoCase{"DESC_TIPO_BAIXA_AC_PAGAR", "Pagamento bancário"},
        DescricaoCase{"DESCRICAO_PA1", "Despesas bancárias"}, DescricaoCase{"CONTA_PA1", "4101"},
        DescricaoCase{"DESCRICAO_PA2", "Juros de desconto de duplicatas"}, DescricaoCase{"CONTA_PA2", "4102"},
        DescricaoCase{"DESCRICAO_PD1", "Descontos obtidos"}, DescricaoCase{"CONTA_PD1", "3102"},
        DescricaoCase{"DESCRICAO_PD2", ""}, DescricaoCase{"CONTA_PD2", ""},
        DescricaoCase{"DESCRICAO_RA1", "Juros recebidos"}, DescricaoCase{"CONTA_RA1", "3101"},
        DescricaoCase{"DESCRICAO_RD1", "Descontos obtidos"}, DescricaoCase{"CONTA_RD1", "3102"},
        DescricaoCase{"DESCRICAO_CONTA_TAXA", "Juros de desconto de duplicatas"}, DescricaoCase{"CONTA_TAXA", "4102"},
        DescricaoCase{"DESC_CONTA_JUROS_BOLETO", "Juros recebidos"},
        DescricaoCase{"NUMERO_CONTA_JUROS_BOLETO", "3101"},
        DescricaoCase{"INSTRUCAO_COBRANCA", "Registro de título"},
        DescricaoCase{"INSTRUCAO_PARCIAL", "Concessão de abatimento"},
        DescricaoCase{"INSTRUCAO_INTEGRAL", "Pedido de baixa"},
        DescricaoCase{"DESCRICAO_PARCIAL_DEPOSITO", "Concessão de abatimento"},
        DescricaoCase{"DESCRICAO_INTEGRAL_DEPOSITO", "Pedido de baixa"},
        DescricaoCase{"DESCRICAO_CLASSIF_SEM_ENVIO", "Alteração de vencimento"},
        DescricaoCase{"DESCRICAO_CLASSIF_COM_ENVIO", "Alteração de vencimento"},
        DescricaoCase{"DESC_DEV_OUTRA_VENDA_SEM_ENVIO", "Concessão de abatimento"},
        DescricaoCase{"DESC_DEV_OUTRA_VENDA_COM_ENVIO", "Concessão de abatimento"},
        DescricaoCase{"DESC_INST_COBRANCA_ABATIMENTO", "Concessão de abatimento"},
        DescricaoCase{"DESC_INST_PDV_VENCIMENTO", "Alteração de vencimento"},
        DescricaoCase{"DESC_INST_PDV_VCTO_ORIGINAL", "Alteração do vencimento original"},
        DescricaoCase{"INSTRUCAO_COBRANCA_DESCRICAO", "Pedido de baixa"}, DescricaoCase{"BONIFICACAO", "8"},
        DescricaoCase{"CODIGO_BONIFICACAO", "8"}, DescricaoCase{"DESCRICAO_BONIFICACAO", "Bonificação"},
        DescricaoCase{"DESCRICAO_EMPENHO", "Despesas bancárias"},
        DescricaoCase{"DESC_OBJETO_CUSTO_ORCAMENTO", "Administrativo"},
        DescricaoCase{"DESC_OCORRENCIA_ADIANTAMENTO", "Adiantamento a fornecedor"},
        DescricaoCase{"DESC_OCORRENCIA_DIAS_FIXOS", "Prorrogação de vencimento"},
        DescricaoCase{"DESCRICAO_AUTO_TEXTO", "Aviso de inadimplência"},
        DescricaoCase{"DESCRICAO_AUTO_TEXTO_INAD", "Aviso de inadimplência"},
        DescricaoCase{"NOME_AUTO_TEXTO_REPROVA", "Reprovação de título"},
        DescricaoCase{"DESCRICAO_AUTO_TEXTO_PAG", "Reprovação de pagamento"},
        DescricaoCase{"DESCRICAO_AUTO_TEXTO_REC", "Reprovação de título"},
        DescricaoCase{"RAZAO_EMPRESA_LOCAL", "Korva Demonstração Ltda"},
        DescricaoCase{"DESC_INDICE_PRODUTO", "CDI"}, DescricaoCase{"CODIGO_SITUACAO", "20"},
        DescricaoCase{"DESCRICAO_SITUACAO_CLIENTE", "Bloqueado"}};

TEST_F(ParametrosTest, ListaTrazAsDescricoesJuntadas) {
    auto q = Lista();
    // Moves to company 1 first, because the expected descriptions hold for that row alone.
    ASSERT_TRUE(q->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    // Uses EXPECT and prints the column name, so one run reports each column that differs instead
    // of stopping at the first.
    for (const DescricaoCase& c : kDescricoes) EXPECT_EQ(q->FieldByName(c.coluna).AsString(), c.valor) << c.coluna;
}

// The agreement account's shown name: empty when its agency code is 0.
TEST_F(ParametrosTest, NomeDaContaDeAcordoSemAgenciaFicaVazio) {
    // Points the agreement account of row 1 at another account. The list is opened after this, so
    // it reads the changed value.
    Sql("update korva_fin.parametros set conta_corrente_acordo = 9108 where id_parametro = 1");
    auto q = Lista();
    // There is no Locate here: the freshly opened query stands on its first row, which has to be
    // the row changed above. The number is still found while the name is null, so the account
    // itself was joined and just the name is left out.
    EXPECT_EQ(q->FieldByName("NUMERO_CONTA_ACORDO").AsString(), "88888");
    EXPECT_TRUE(q->FieldByName("NOME_CONTA_ACORDO").IsNull());
    // Puts the demo account back, because ListaTrazAsDescricoesJuntadas reads the same row and
    // expects its account number and name.
    Sql("update korva_fin.parametros set conta_corrente_acordo = 9101 where id_parametro = 1");
}

// The criteria filter and the title ordering rewrite what follows the comment lines.
TEST_F(ParametrosTest, ListaFiltradaEOrdenadaDepoisDasLinhasDeComentario) {
    // Gives company 2 a row for the filter to find. Its name begins with "Com", while company 1's
    // begins with "Korva", so LIKE 'Com%' separates the two.
    Sql("insert into korva_fin.parametros (id_parametro, codigo_empresa) values (61, 2)");
    std::string sql = kListaParametros;
    const std::string where = "/* Clausula WHERE */";
    // Cuts the statement just before the marker, which drops the marker and what follows it, then
    // adds the marker again with the new clauses. The newline after each marker keeps the clause
    // on a line of its own. If the marker were not in the text, find would give npos, substr would
    // keep the whole statement and the clauses would land at its end.
    sql = sql.substr(0, sql.find(where)) + where + "\nWHERE \"RAZAO_SOCIAL\" LIKE 'Com%'\n/* Clausula ORDER BY */\n" +
          "ORDER BY \"ID_PARAMETRO\" DESC";
    auto q = Abre(sql);
    // Exactly one row may pass the filter; the assertion stops the test before a field is read
    // from an empty result.
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("ID_PARAMETRO").AsInteger(), 61);
    Sql("delete from korva_fin.parametros where id_parametro = 61");
}

// ---------------------------------------------------------------------------------------------
// Writing a row through update statements in the screens' form: NVL defaults, day truncations,
// the bonus instruction from the joined column, the old key.

class GravacaoTest : public StandinTest {
protected:
    // Prepares the list the way an editing screen would use it: opened, with changes held back,
    // and with upd supplying the statements that write them. The list is a join, so the statements
    // name the one table that is written.
    void SetUp() override {
        StandinTest::SetUp();
        // The parameters carry the names of the list's fields and take their values from them.
        // That is why CODIGO_BONIFICACAO is filled from :BONIFICACAO, the joined column.
        // BV_BLOQUEIO_PROTESTOS has no NVL here, unlike in the update, so a field left empty is
        // inserted as null.
        upd.InsertSQL().SetText(
            "INSERT INTO KORVA_FIN.PARAMETROS (ID_PARAMETRO, CODIGO_EMPRESA, VALOR_LIMITE_COBRANCA,\n"
            "  UTILIZA_COMPENSACAO_FINANCEIRA, GERA_MOVIMENTOBANC_LIB_CREDITO, SEPARADOR_SUFIXO_PARCELA,\n"
            "  FORMATO_SUFIXO_PARCELA, VENCIMENTO_COMISSAO_A_LIBERAR, BV_BLOQUEIO_PROTESTOS, CODIGO_BONIFICACAO,\n"
            "  OBJETO_CUSTO_ORCAMENTO, DATA_INICIO_OCORRENCIA_PAGAR, REC_ACRESCIMO1_MULTA)\n"
            "VALUES (:ID_PARAMETRO, :CODIGO_EMPRESA, NVL(:VALOR_LIMITE_COBRANCA, 0),\n"
            "  NVL(:UTILIZA_COMPENSACAO_FINANCEIRA, 0), NVL(:GERA_MOVIMENTOBANC_LIB_CREDITO, 0),\n"
            "  NVL(:SEPARADOR_SUFIXO_PARCELA, '-'), NVL(:FORMATO_SUFIXO_PARCELA, '999'),\n"
            "  TRUNC(:VENCIMENTO_COMISSAO_A_LIBERAR), :BV_BLOQUEIO_PROTESTOS, :BONIFICACAO,\n"
            "  :OBJETO_CUSTO_ORCAMENTO, :DATA_INICIO_OCORRENCIA_PAGAR, :REC_ACRESCIMO1_MULTA)");
        // Writes this fixed set of columns whether or not they were edited; a column missing here,
        // such as OBJETO_CUSTO_ORCAMENTO, keeps its stored value. REC_DESCONTO2_DESCONTO_ATE has
        // no NVL and can become null. The OLD_ parameter is the key as it was before the edit, so
        // the row would be found even if the key field itself had been changed.
        upd.ModifySQL().SetText(
            "UPDATE KORVA_FIN.PARAMETROS SET CODIGO_EMPRESA = :CODIGO_EMPRESA,\n"
            "  VALOR_LIMITE_COBRANCA = NVL(:VALOR_LIMITE_COBRANCA, 0),\n"
            "  QTDE_APROVACAO_FINANCEIRA = NVL(:QTDE_APROVACAO_FINANCEIRA, 0),\n"
            "  BV_BLOQUEIO_PROTESTOS = NVL(:BV_BLOQUEIO_PROTESTOS, 0),\n"
            "  BV_CODIGO_MOTIVO_BLOQUEIO = NVL(:BV_CODIGO_MOTIVO_BLOQUEIO, 0),\n"
            "  SEPARADOR_SUFIXO_PARCELA = NVL(:SEPARADOR_SUFIXO_PARCELA, '-'),\n"
            "  VENCIMENTO_COMISSAO_LIBERADA = TRUNC(:VENCIMENTO_COMISSAO_LIBERADA),\n"
            "  REC_DESCONTO2_DESCONTO_ATE = :REC_DESCONTO2_DESCONTO_ATE,\n"
            "  CODIGO_BONIFICACAO = :BONIFICACAO\n"
            " WHERE ID_PARAMETRO = :OLD_ID_PARAMETRO");
        // Oracle's short form, without FROM. The statement texts given to upd and Abre use Oracle
        // forms such as NVL, DECODE and DUAL, while the checks sent through SqlValue use
        // PostgreSQL forms such as ::text.
        upd.DeleteSQL().SetText("DELETE KORVA_FIN.PARAMETROS WHERE ID_PARAMETRO = :OLD_ID_PARAMETRO");
        lista = Abre(kListaParametros);
        // With cached updates on, a posted change waits in the dataset until ApplyUpdates sends it
        // through the update object set in the next line.
        lista->SetCachedUpdates(true);
        lista->SetUpdateObject(&upd);
    }
    // Undoes SetUp in reverse: the dataset is closed and let go of upd before the base class tears
    // down. The lista object itself lives on until the fixture is destroyed.
    void TearDown() override {
        lista->Close();
        lista->SetUpdateObject(nullptr);
        StandinTest::TearDown();
    }
    // Reads the stored row directly instead of through lista, so the tests see what reached the
    // table and not what the dataset still holds. The colunas text is pasted in as an SQL
    // expression. Tests join several columns with || into one string, and since one null makes
    // such a string null, columns that may be null are wrapped in coalesce.
    std::string Gravado(const std::string& colunas, int64_t id) {
        return SqlValue("select " + colunas + " from korva_fin.parametros where id_parametro = " + std::to_string(id));
    }
    // The order matters: Post ends the edit and puts it in the cache, ApplyUpdates runs the
    // matching statement, and CommitUpdates then clears the cached change so that a later
    // ApplyUpdates does not send it again.
    void Grava() {
        lista->Post();
        lista->ApplyUpdates();
        lista->CommitUpdates();
    }

    // Declared before lista on purpose of lifetime: members are destroyed in reverse order, so the
    // object the dataset points to outlives the dataset.
    db::TUpdateSQL upd;
    std::unique_ptr<db::TQuery> lista;
};

TEST_F(GravacaoTest, InclusaoGravaOsPadroesETruncaODia) {
    // Takes a new key from the sequence, so the row does not depend on a key chosen by hand. The
    // temporary query lives until the end of this full expression, long enough for the value to be
    // read from it.
    const int64_t id = Abre("SELECT KORVA_FIN.SQ_PARAMETROS.NEXTVAL SEQUENCIAL FROM DUAL")->FieldByName("SEQUENCIAL").AsInteger();
    lista->Insert();
    lista->FieldByName("ID_PARAMETRO").SetAsInteger(id);
    lista->FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
    // The time of day is there to be cut off: TRUNC in the insert turns 13:45 on 15 March into
    // 00:00 of the same day.
    lista->FieldByName("VENCIMENTO_COMISSAO_A_LIBERAR").SetAsDateTime(EncodeDateTime({2025, 3, 15, 13, 45, 0, 0}));
    // Sets the joined column, since the insert reads :BONIFICACAO; this 8 is what must appear in
    // codigo_bonificacao.
    lista->FieldByName("BONIFICACAO").SetAsInteger(8);
    lista->FieldByName("OBJETO_CUSTO_ORCAMENTO").SetAsInteger(2);
    lista->FieldByName("DATA_INICIO_OCORRENCIA_PAGAR").SetAsDateTime(EncodeDate(2025, 3, 21));
    lista->FieldByName("REC_ACRESCIMO1_MULTA").SetAsInteger(1);
    Grava();
    // Fields that were not set reach the insert as null. NVL turns them into 0, 0, 0, '-' and
    // '999', the first shown as 0.00 by its column's scale. The column without NVL stays null and
    // is shown as "nulo", followed by the 8, 2 and 1 set above.
    EXPECT_EQ(Gravado("valor_limite_cobranca || '|' || utiliza_compensacao_financeira || '|' || "
                      "gera_movimentobanc_lib_credito || '|' || separador_sufixo_parcela || '|' || formato_sufixo_parcela "
                      "|| '|' || to_char(vencimento_comissao_a_liberar, 'YYYY-MM-DD HH24:MI') || '|' || "
                      "coalesce(bv_bloqueio_protestos::text, 'nulo') || '|' || codigo_bonificacao || '|' || "
                      "objeto_custo_orcamento || '|' || rec_acrescimo1_multa",
                      id),
              "0.00|0|0|-|999|2025-03-15 00:00|nulo|8|2|1");
    // What the insert leaves out stays null, for a later change to store.
    EXPECT_EQ(Gravado("coalesce(qtde_aprovacao_financeira::text, 'nulo') || coalesce(rec_desconto2_desconto_ate::text, "
                      "'nulo')",
                      id),
              "nulonulo");
    // A change stores them, and the bonus instruction from the joined column.
    lista->Edit();
    // The dataset still stands on the row just inserted, so Edit changes that row and the update
    // finds it by its key.
    lista->FieldByName("QTDE_APROVACAO_FINANCEIRA").SetAsInteger(1);
    // A zero set explicitly, which must be told apart from the null the insert left behind: the
    // update passes this column on without an NVL.
    lista->FieldByName("REC_DESCONTO2_DESCONTO_ATE").SetAsInteger(0);
    lista->FieldByName("BONIFICACAO").SetAsInteger(3);
    lista->FieldByName("OBJETO_CUSTO_ORCAMENTO").SetAsInteger(3);  // the change does not write it
    // One minute before midnight shows that TRUNC cuts and does not round: the stored day is the
    // 25th at 00:00, not the 26th.
    lista->FieldByName("VENCIMENTO_COMISSAO_LIBERADA").SetAsDateTime(EncodeDateTime({2025, 3, 25, 23, 59, 0, 0}));
    Grava();
    // Reading the expected text in order: 1, 0 and 3 come from the fields just set. The 2 is the
    // cost object from the insert, untouched although the field now holds 3. The two zeros come
    // from NVL in the update, the first of them replacing the null that the insert had stored.
    EXPECT_EQ(Gravado("qtde_aprovacao_financeira || '|' || rec_desconto2_desconto_ate || '|' || codigo_bonificacao || "
                      "'|' || objeto_custo_orcamento || '|' || bv_bloqueio_protestos || '|' || bv_codigo_motivo_bloqueio "
                      "|| '|' || to_char(vencimento_comissao_liberada, 'YYYY-MM-DD HH24:MI')",
                      id),
              "1|0|3|2|0|0|2025-03-25 00:00");
    // Deleting needs no Post, so Grava is not used here; the deletion waits in the cache until
    // ApplyUpdates runs the DELETE with the old key.
    lista->Delete();
    lista->ApplyUpdates();
    lista->CommitUpdates();
    // An aggregate returns one row even when nothing matches, so the missing row reads as "0" and
    // not as an empty result.
    EXPECT_EQ(Gravado("count(*)", id), "0");
}

TEST_F(GravacaoTest, AlteracaoComNulosGravaOsPadroes) {
    // Works on the demo row with key 1; without a match, Edit would change some other row, so the
    // test stops here instead.
    ASSERT_TRUE(lista->Locate("ID_PARAMETRO", {db::TValue(int64_t{1})}));
    lista->Edit();
    // Clear makes the field null, which differs from setting 0 or an empty text. The NVLs in the
    // update then store 0, '-' and 0, whatever the row held before.
    lista->FieldByName("VALOR_LIMITE_COBRANCA").Clear();
    lista->FieldByName("SEPARADOR_SUFIXO_PARCELA").Clear();
    lista->FieldByName("BV_CODIGO_MOTIVO_BLOQUEIO").Clear();
    Grava();
    EXPECT_EQ(Gravado("valor_limite_cobranca || '|' || separador_sufixo_parcela || '|' || bv_codigo_motivo_bloqueio", 1),
              "0.00|-|0");
}

// ---------------------------------------------------------------------------------------------
// Sub-lists, closing periods, the validation queries and the editor's lookups: each statement runs
// and finds the demo rows it should.

const char* const kEmpenhos =
    "SELECT /*PRG #4087*/ PE.ID_PARAMETROS_EMPENHO, PE.ID_PARAMETRO, PE.DIAS_MINIMO_VENCIMENTO, PE.CODIGO_EMPENHO,\n"
    "       E.DESCRICAO DESCRICAO_EMPENHO\n"
    "  FROM KORVA_FIN.PARAMETROS_EMPENHO PE, KORVA_FIN.PARAMETROS P, KORVA_GER.EMPENHO E\n"
    " WHERE P.ID_PARAMETRO = :ID_PARAMETRO AND P.ID_PARAMETRO = PE.ID_PARAMETRO\n"
    "   AND E.CODIGO_EMPENHO = PE.CODIGO_EMPENHO";
// Accepts a code when it is active, financial, and tied to an account without child accounts that
// belongs to the company or to a company it is a branch of. Inside the subquery E means FILIAL and
// hides the outer E. For company 2, code 4101 is found through that subquery. The cases below with
// 4102, 31, 7777 and 9001 give no row.
const char* const kEmpenhoValido =
    "SELECT /*PRG# 4086*/ E.CODIGO_EMPENHO FROM KORVA_GER.EMPENHO E, KORVA_FIS.CONTA_CONTABIL CC\n"
    " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND E.CODIGO_EMPENHO = CC.CONTA\n"
    "   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "        OR CC.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL E\n"
    "                                  WHERE E.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))\n"
    "   AND KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
    "   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO";
// Finds another row of the company with the same day. The row being edited is left out by its key,
// so day 20 gives one row for key 100 but none for key 2, which holds that day itself. The key
// must not be null: a comparison with null is never true, and a repeated day would go unnoticed.
const char* const kDiaRepetido =
    "SELECT ID_PARAMETROS_DIAS_FIXOS_VECTO FROM KORVA_FIN.PARAMETROS_DIAS_FIXOS_VECTO\n"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND DIA_VECTO = :DIA_VECTO\n"
    "   AND ID_PARAMETROS_DIAS_FIXOS_VECTO <> :ID_PARAMETROS_DIAS_FIXOS_VECTO";
// The quoted aliases keep their case and accents, and the result is read by those names, as with
// "Usuário" below. ORDER BY 2 sorts by the user name, the second column. The parameter row is
// fixed at 1 in the text, so this statement takes no parameters.
const char* const kUsuariosParaAutorizar =
    "select f.codigo_funcionario \"Codigo\", u.username \"Usuário\", f.nome \"Nome\"\n"
    "  from all_users u, korva_rh.funcionario f\n"
    " where u.username = f.username and f.username is not null\n"
    "   and not exists (select 1 from korva_fin.usuarios_autoriza_vencimento a\n"
    "                    where a.usuario = f.username and a.id_parametro = 1)\n"
    " order by 2";
// Both descriptions come through inner joins, so a row whose factoring or settlement type has no
// match is not listed.
const char* const kFactorings =
    "SELECT DP_FAC.*, FCT.RAZAO_SOCIAL NOME_FACTORING, TB.DESCRICAO DESCRICAO_TIPO_BAIXA\n"
    "  FROM KORVA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FAC, KORVA_FIN.PARAMETROS P, KORVA_FIN.TIPO_BAIXA TB,\n"
    "       KORVA_FIN.FACTORING FCT\n"
    " WHERE DP_FAC.ID_PARAMETRO = P.ID_PARAMETRO AND DP_FAC.TIPO_BAIXA = TB.CODIGO_TIPO_BAIXA\n"
    "   AND DP_FAC.CODIGO_FACTORING = FCT.CODIGO_FACTORING AND DP_FAC.ID_PARAMETRO = :ID_PARAMETRO";
// Gives a row when the factoring exists and is already listed for this parameter row. Factoring 1
// is found for row 1 but not for row 2, so the same factoring can be listed under different rows.
const char* const kFactoringJaCadastrado =
    "SELECT 1 FROM KORVA_FIN.FACTORING FCT WHERE CODIGO_FACTORING = :CODIGO_FACTORING\n"
    "   AND EXISTS (SELECT 1 FROM KORVA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FACT\n"
    "                WHERE DP_FACT.CODIGO_FACTORING = FCT.CODIGO_FACTORING AND DP_FACT.ID_PARAMETRO = :ID_PARAMETRO)";
// Takes just the company-wide periods, those without an entity. A day above 29 is shown as the
// last day of the month, so 16 to 31 reads "16 a Último Dia Mês". The month DECODE has a default:
// anything but 'A', null included, reads as next month. The type DECODE has none, so an unlisted
// type gives a null description.
const char* const kFechamentos =
    "SELECT /*PRG #4087*/ F.*,\n"
    "       DECODE(F.TIPO, 'FC', 'Frete Compra', 'FV', 'Frete Venda', 'CC', 'Comissão Compra', 'CV', 'Comissão Venda')\n"
    "         descricao_tipo,\n"
    "       F.DIA_INICIAL_PERIODO || ' a ' ||\n"
    "         CASE WHEN F.DIA_FINAL_PERIODO > 29 THEN 'Último Dia Mês' ELSE TO_CHAR(F.DIA_FINAL_PERIODO) END\n"
    "         periodo_fechamento,\n"
    "       CASE WHEN F.DIA_EXIBIR_FLUXO > 29 THEN 'Último Dia Mês' ELSE TO_CHAR(F.DIA_EXIBIR_FLUXO) END ||\n"
    "         DECODE(F.MES_EXIBIR_FLUXO, 'A', '/Mês Atual', '/Próximo Mês') data_exibir_fluxo\n"
    "  FROM korva_fin.fechamento_comissao_frete F\n"
    " WHERE F.codigo_empresa = :codigo_empresa AND f.id_entidade IS NULL\n"
    " ORDER BY F.ID_FECHAMENTO_COMISSAO_FRETE";
// The counterpart of kFechamentos: the inner join on id_entidade keeps the periods tied to an
// entity and drops the company-wide ones, whose null matches nothing. The constant 0 adds a
// selecionado column that no table supplies.
const char* const kExcecoes =
    "SELECT /*PRG #4087*/ F.*,\n"
    "       DECODE(F.TIPO, 'FC', 'Frete Compra', 'FV', 'Frete Venda', 'CC', 'Comissão Compra', 'CV', 'Comissão Venda')\n"
    "         descricao_tipo,\n"
    "       e.codigo_entidade, e.nome, 0 selecionado\n"
    "  FROM korva_fin.fechamento_comissao_frete F JOIN korva_ven.entidade e ON e.id_entidade = f.id_entidade\n"
    " WHERE F.codigo_empresa = :codigo_empresa\n"
    " ORDER BY E.CODIGO_ENTIDADE, F.TIPO, F.DIA_INICIAL_PERIODO";
// Finds periods that clash with the new one: its first day lies inside an existing period, its
// last day does, or it encloses one entirely. BETWEEN includes both ends, so one shared day is a
// clash. Days 10 to 20 hit 1 to 15 by the start and 16 to 31 by the end, two rows. The third test
// catches 5 to 25 around 10 to 20. NVL makes an entity of 0 or null mean the company-wide periods,
// and the row's own key is left out.
const char* const kValidaFechamento =
    "SELECT F.* FROM korva_fin.fechamento_comissao_frete F\n"
    " WHERE f.codigo_empresa = :codigo_empresa AND TIPO = :tipo\n"
    "   AND nvl(id_entidade, 0) = nvl(:id_entidade, 0)\n"
    "   AND f.id_fechamento_comissao_frete <> :id_fechamento_comissao_frete\n"
    "   AND ((:dia_inicial BETWEEN f.dia_inicial_periodo AND f.dia_final_periodo)\n"
    "        OR (:dia_diafinal BETWEEN f.dia_inicial_periodo AND f.dia_final_periodo)\n"
    "        OR (:dia_inicial < f.dia_inicial_periodo AND f.dia_final_periodo < :dia_diafinal))";
// Unlike kEmpenhoValido, this returns an account with child accounts too and reports their number,
// leaving the decision to the caller: account 4 gives one row with 2, account 3102 one row with 0.
// In the subquery codigo_empresa is the column of filial, the innermost table that has it.
const char* const kValidaConta =
    "SELECT codigo_conta_contabil, KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(codigo_conta_contabil) possui_filhos\n"
    "  FROM KORVA_FIS.CONTA_CONTABIL\n"
    " WHERE CONTA = :numero_conta\n"
    "   AND (codigo_empresa = :codigo_empresa\n"
    "        OR codigo_empresa IN (SELECT codigo_empresa FROM korva_fis.filial WHERE codigo_empresa_filial = :codigo_empresa))";
// The left join keeps a company whose sales parameters name no instruction, with a null
// description. No row at all, as for company 2, means that the company has no sales parameters.
const char* const kInstrucaoVenda =
    "SELECT VP.CODIGO_INSTRUCAO_CANCELAMENTO, IC.DESCRICAO\n"
    "  FROM KORVA_VEN.PARAMETROS VP\n"
    "  LEFT JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = VP.CODIGO_INSTRUCAO_CANCELAMENTO\n"
    " WHERE VP.CODIGO_EMPRESA = :CODIGO_EMPRESA";
// Checks that the text belongs to the given process, not just that it exists: text 10 is found
// under process 9, text 1 is not.
const char* const kAutoTexto =
    "SELECT 1 FROM KORVA.AUTO_TEXTO ATXT\n"
    " WHERE ATXT.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO_NOTIFICACAO AND ATXT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO";
// The condition in brackets narrows the lookup to types 'B' and 'N' that are for receiving, so a
// code that exists but fails it, such as 8, gives no row, just like an unknown code.
const char* const kTipoBaixaAcordo =
    "SELECT DESCRICAO FROM KORVA_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :VALOR AND (TIPO IN ('B' ,'N' ) AND RECEBER = 1)";
// Permission comes back as a column and not as a condition, so the caller can tell a forbidden
// instruction from one that is not found: code 7 gives a row with 0, while code 8, not visible,
// gives none. The search case BuscaInstrucaoDeRetirada puts the same permission in its WHERE
// instead.
const char* const kInstrucaoRetirada =
    "SELECT tipo_complemento, descricao, complemento tem_complemento,\n"
    "       KORVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO\n"
    "  FROM KORVA_FIN.Instrucao_Cobranca\n"
    " WHERE codigo_instrucao_cobranca = :codigo AND visivel_titulo_receber = 1";
// COUNT yields one row even for an unknown number, so the answer is in QTDE and not in the row
// count. A number can repeat across agencies: 12345 gives 4, 55555 gives 1.
const char* const kContaAcordoPorNumero =
    "SELECT COUNT(*) QTDE FROM KORVA_FIN.CONTA_CORRENTE C JOIN KORVA_FIN.AGENCIA A\n"
    "    ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
    " WHERE C.NUMERO_CONTA IN (:CONTA)";

// Each case gives a test name, the statement, its parameters, the number of rows expected, and a
// column with its expected text; the last two are nullptr where the count alone matters. A
// parameter used twice in a statement is listed once. The lambda at the end turns nome into part
// of the test name, and Google Test requires those names to be unique and made of letters, digits
// and underscores, so they carry no accents or spaces.
INSTANTIATE_TEST_SUITE_P(
    ConsultasParametros, ConsultasTest,
    ::testing::Values(
        ConsultaCase{"Empenhos", kEmpenhos, {{"ID_PARAMETRO", 1.0}}, 2, "DESCRICAO_EMPENHO", "Juros recebidos"},
        ConsultaCase{"EmpenhosDeLinhaNaoGravada", kEmpenhos, {{"ID_PARAMETRO", 77.0}}, 0, nullptr, nullptr},
        ConsultaCase{"EmpenhoContaAnaliticaDaEmpresa", kEmpenhoValido, {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPENHO", 3101.0}},
                     1, nullptr, nullptr},
        ConsultaCase{"EmpenhoContaDaEmpresaDeQueEhFilial", kEmpenhoValido,
                     {{"CODIGO_EMPRESA", 2.0}, {"CODIGO_EMPENHO", 4101.0}}, 1, nullptr, nullptr},
        ConsultaCase{"EmpenhoDesativado", kEmpenhoValido, {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPENHO", 4102.0}}, 0,
                     nullptr, nullptr},
        ConsultaCase{"EmpenhoDeContaSintetica", kEmpenhoValido, {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPENHO", 31.0}}, 0,
                     nullptr, nullptr},
        ConsultaCase{"EmpenhoSemConta", kEmpenhoValido, {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPENHO", 7777.0}}, 0, nullptr,
                     nullptr},
        ConsultaCase{"EmpenhoNaoFinanceiro", kEmpenhoValido, {{"CODIGO_EMPRESA", 1.0}, {"CODIGO_EMPENHO", 9001.0}}, 0,
                     nullptr, nullptr},
        ConsultaCase{"DiasFixos",
                     "SELECT * FROM KORVA_FIN.PARAMETROS_DIAS_FIXOS_VECTO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "
                     "ORDER BY DIA_VECTO",
                     {{"CODIGO_EMPRESA", 1.0}}, 2, "DIA_VECTO", "10"},
        ConsultaCase{"DiaRepetido", kDiaRepetido,
                     {{"CODIGO_EMPRESA", 1.0}, {"DIA_VECTO", 20.0}, {"ID_PARAMETROS_DIAS_FIXOS_VECTO", 100.0}}, 1, nullptr,
                     nullptr},
        ConsultaCase{"DiaAlteradoParaOProprio", kDiaRepetido,
                     {{"CODIGO_EMPRESA", 1.0}, {"DIA_VECTO", 20.0}, {"ID_PARAMETROS_DIAS_FIXOS_VECTO", 2.0}}, 0, nullptr,
                     nullptr},
        ConsultaCase{"UsuariosQueAutorizam",
                     "SELECT u.id_usuarios_autoriza_vecto, u.id_parametro, u.usuario "
                     "FROM korva_fin.usuarios_autoriza_vencimento u WHERE u.id_parametro = :id_parametro",
                     {{"id_parametro", 1.0}}, 1, "USUARIO", "KORVA"},
        // Employees with a database account not yet in the list (KORVA is; employee 3 has none).
        ConsultaCase{"FuncionariosComUsuarioDoBanco", kUsuariosParaAutorizar, {}, 2, "Usuário", "CONSULTA"},
        ConsultaCase{"FactoringsDaLinha", kFactorings, {{"ID_PARAMETRO", 1.0}}, 1, "NOME_FACTORING",
                     "Fomento Paulista Factoring Ltda"},
        ConsultaCase{"FactoringJaCadastrado", kFactoringJaCadastrado, {{"CODIGO_FACTORING", 1.0}, {"ID_PARAMETRO", 1.0}},
                     1, nullptr, nullptr},
        ConsultaCase{"FactoringEmOutraLinha", kFactoringJaCadastrado, {{"CODIGO_FACTORING", 1.0}, {"ID_PARAMETRO", 2.0}},
                     0, nullptr, nullptr},
        ConsultaCase{"BuscaFactoringSemOsJaListados",
                     "SELECT CODIGO_FACTORING \"Código\", RAZAO_SOCIAL \"Nome\" FROM KORVA_FIN.FACTORING F\n"
                     " WHERE NOT EXISTS (SELECT 1 FROM KORVA_FIN.DESCONTO_DUPLICATA_FACTORING D\n"
                     "                    WHERE D.CODIGO_FACTORING = F.CODIGO_FACTORING AND D.ID_PARAMETRO = 1)",
                     {}, 1, "Código", "2"},
        ConsultaCase{"FechamentosDaEmpresa", kFechamentos, {{"codigo_empresa", 1.0}}, 3, "PERIODO_FECHAMENTO", "1 a 15"},
        ConsultaCase{"ExcecoesDaEmpresa", kExcecoes, {{"codigo_empresa", 1.0}}, 2, "NOME", "Transportadora Rápida Ltda"},
        // Overlaps with the company-wide FC 1 a 15 and 16 a 31.
        ConsultaCase{"FechamentoSobrepoe", kValidaFechamento,
                     {{"codigo_empresa", 1.0}, {"tipo", "FC"}, {"id_entidade", 0.0},
                      {"id_fechamento_comissao_frete", 100.0}, {"dia_inicial", 10.0}, {"dia_diafinal", 20.0}},
                     2, nullptr, nullptr},
        ConsultaCase{"FechamentoContemOutro", kValidaFechamento,
                     {{"codigo_empresa", 1.0}, {"tipo", "CV"}, {"id_entidade", 0.0},
                      {"id_fechamento_comissao_frete", 100.0}, {"dia_inicial", 1.0}, {"dia_diafinal", 31.0}},
                     1, nullptr, nullptr},
        ConsultaCase{"FechamentoNaoComparaConsigo", kValidaFechamento,
                     {{"codigo_empresa", 1.0}, {"tipo", "FC"}, {"id_entidade", 0.0},
                      {"id_fechamento_comissao_frete", 1.0}, {"dia_inicial", 1.0}, {"dia_diafinal", 15.0}},
                     0, nullptr, nullptr},
        ConsultaCase{"ExcecaoDeOutraEntidadeNaoSobrepoe", kValidaFechamento,
                     {{"codigo_empresa", 1.0}, {"tipo", "FV"}, {"id_entidade", 2.0},
                      {"id_fechamento_comissao_frete", 100.0}, {"dia_inicial", 1.0}, {"dia_diafinal", 10.0}},
                     0, nullptr, nullptr},
        ConsultaCase{"ContaAnalitica", kValidaConta, {{"numero_conta", 3102.0}, {"codigo_empresa", 1.0}}, 1,
                     "POSSUI_FILHOS", "0"},
        ConsultaCase{"ContaComFilhas", kValidaConta, {{"numero_conta", 4.0}, {"codigo_empresa", 1.0}}, 1,
                     "POSSUI_FILHOS", "2"},
        ConsultaCase{"ContaDeOutraEmpresa", kValidaConta, {{"numero_conta", 1105.0}, {"codigo_empresa", 1.0}}, 0, nullptr,
                     nullptr},
        ConsultaCase{"EspecieDigitada",
                     "SELECT SEQUENCIAL_ESPECIE_TITULO FROM KORVA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :VALOR",
                     {{"VALOR", "NP"}}, 1, "SEQUENCIAL_ESPECIE_TITULO", "2"},
        ConsultaCase{"BaixaDevolucaoIntegralValida",
                     "SELECT 1 FROM KORVA_FIN.TIPO_BAIXA WHERE codigo_tipo_baixa = :codigo AND receber = 0 "
                     "AND pagar = 0 AND gerar_estorno_comissao = 0",
                     {{"codigo", 6.0}}, 1, nullptr, nullptr},
        ConsultaCase{"BaixaDevolucaoComEstornoInvalida",
                     "SELECT 1 FROM KORVA_FIN.TIPO_BAIXA WHERE codigo_tipo_baixa = :codigo AND receber = 0 "
                     "AND pagar = 0 AND gerar_estorno_comissao = 0",
                     {{"codigo", 7.0}}, 0, nullptr, nullptr},
        ConsultaCase{"TipoBaixaConversao", "SELECT receber, tipo FROM KORVA_FIN.TIPO_BAIXA WHERE codigo_tipo_baixa = :c",
                     {{"c", 5.0}}, 1, "RECEBER", "0"},
        ConsultaCase{"AutoTextoDoProcesso", kAutoTexto, {{"ID_PROCESSO_NOTIFICACAO", 9.0}, {"ID_AUTO_TEXTO", 10.0}}, 1,
                     nullptr, nullptr},
        ConsultaCase{"AutoTextoDeOutroProcesso", kAutoTexto, {{"ID_PROCESSO_NOTIFICACAO", 9.0}, {"ID_AUTO_TEXTO", 1.0}},
                     0, nullptr, nullptr},
        ConsultaCase{"OcorrenciaDiasFixos",
                     "SELECT DESCRICAO FROM KORVA_FIN.OCORRENCIA_PAGAR WHERE ID_OCORRENCIA_PAGAR = :VALOR "
                     "AND (TIPO_COMPLEMENTO = 'D'  AND CAMPO_MODIFICACAO = 'D')",
                     {{"VALOR", "1"}}, 1, "DESCRICAO", "Prorrogação de vencimento"},
        ConsultaCase{"InstrucaoDeCancelamentoDaVenda", kInstrucaoVenda, {{"CODIGO_EMPRESA", 1.0}}, 1, "DESCRICAO",
                     "Pedido de baixa"},
        ConsultaCase{"EmpresaSemParametrosDeVenda", kInstrucaoVenda, {{"CODIGO_EMPRESA", 2.0}}, 0, nullptr, nullptr},
        // BuscaValor binds the key as text.
        ConsultaCase{"TipoBaixaDeAcordo", kTipoBaixaAcordo, {{"VALOR", "2"}}, 1, "DESCRICAO", "Cancelamento"},
        ConsultaCase{"TipoBaixaDeAcordoSoPagar", kTipoBaixaAcordo, {{"VALOR", "8"}}, 0, nullptr, nullptr},
        ConsultaCase{"InstrucaoDeRetiradaPermitida", kInstrucaoRetirada, {{"codigo", 6.0}}, 1, "PERMISSAO_USUARIO", "1"},
        ConsultaCase{"InstrucaoDeRetiradaDeOutroUsuario", kInstrucaoRetirada, {{"codigo", 7.0}}, 1, "PERMISSAO_USUARIO",
                     "0"},
        ConsultaCase{"InstrucaoNaoVisivel", kInstrucaoRetirada, {{"codigo", 8.0}}, 0, nullptr, nullptr},
        ConsultaCase{"BuscaInstrucaoDeRetirada",
                     "SELECT codigo_instrucao_cobranca \"Código\", descricao \"Descrição\" FROM KORVA_FIN.Instrucao_Cobranca\n"
                     " WHERE visivel_titulo_receber = 1\n"
                     "   AND korva_fin.pkg_instrucao_cobranca.permissao_usuario(codigo_instrucao_cobranca) = 1",
                     {}, 7, nullptr, nullptr},
        ConsultaCase{"ContaDeAcordoEmDuasAgencias", kContaAcordoPorNumero, {{"CONTA", "12345"}}, 1, "QTDE", "4"},
        ConsultaCase{"ContaDeAcordoUnica", kContaAcordoPorNumero, {{"CONTA", "55555"}}, 1, "QTDE", "1"},
        ConsultaCase{"MotivosDeBloqueio",
                     "SELECT codigo_bloqueio, motivo_bloqueio FROM korva_fin.v_bloqueio_desbloqueio_cliente\n"
                     " WHERE codigo_bloqueio NOT IN (1, 6, 8, 9) AND tipo_motivo IN (2, 3) ORDER BY codigo_bloqueio",
                     {}, 8, "MOTIVO_BLOQUEIO", "Pendência financeira"},
        ConsultaCase{"SituacaoDoCliente",
                     "SELECT sequencial_situacao_cliente, codigo_situacao, descricao FROM korva_fin.situacao_cliente "
                     "WHERE codigo_situacao = :codigo_situacao",
                     {{"codigo_situacao", 30.0}}, 1, "DESCRICAO", "Em análise"},
        ConsultaCase{"EmpenhoAtivoFinanceiro",
                     "SELECT ativo, tipo_empenho_financeiro FROM korva_ger.empenho WHERE codigo_empenho = :codigo_empenho",
                     {{"codigo_empenho", "9001"}}, 1, "TIPO_EMPENHO_FINANCEIRO", "0"},
        ConsultaCase{"ListaDeDias",
                     "SELECT 1 CODIGO, '1' DIA FROM DUAL UNION ALL SELECT 2, '2' FROM DUAL UNION ALL\n"
                     "SELECT 29, '29' FROM DUAL UNION ALL SELECT 31, 'Último Dia Mês' FROM DUAL ORDER BY 1",
                     {}, 4, "DIA", "1"},
        ConsultaCase{"ListaDeMeses",
                     "SELECT 'A' CODIGO, 'Mês Atual' DESCRICAO FROM DUAL UNION ALL\n"
                     "SELECT 'P', 'Próximo Mês' FROM DUAL",
                     {}, 2, "DESCRICAO", "Mês Atual"},
        ConsultaCase{"EntidadesAtivas",
                     "SELECT CODIGO_ENTIDADE \"Código\", NOME \"Nome\" FROM korva_ven.entidade e WHERE ATIVA = 1 "
                     "ORDER BY NOME",
                     {}, 2, "Nome", "Distribuidora Central S.A."}),
    [](const auto& tpi) { return std::string(tpi.param.nome); });

TEST_F(ParametrosTest, FechamentoMostraUltimoDiaDoMes) {
    // The suite above looks at one column of this statement; here the three computed columns are
    // read for each row, joined with a bar so that a mismatch shows the whole line.
    auto q = Abre(kFechamentos, {{"codigo_empresa", 1.0}});
    std::vector<std::string> linhas;
    for (q->First(); !q->Eof(); q->Next())
        linhas.push_back(q->FieldByName("DESCRICAO_TIPO").AsString() + "|" +
                         q->FieldByName("PERIODO_FECHAMENTO").AsString() + "|" +
                         q->FieldByName("DATA_EXIBIR_FLUXO").AsString());
    // The rows come in key order. Days 20 and 5 stay numbers, while a day above 29 becomes the
    // text for the last day, both as the end of a period and as the day shown in the cash flow.
    // The exact list also proves that the periods tied to an entity stay out.
    EXPECT_EQ(linhas, (std::vector<std::string>{"Frete Compra|1 a 15|20/Mês Atual",
                                                "Frete Compra|16 a Último Dia Mês|5/Próximo Mês",
                                                "Comissão Venda|1 a Último Dia Mês|Último Dia Mês/Próximo Mês"}));
}

}  // namespace
