// The finance tables under the ERP's column names, the sequences, the titles' foreign key to the
// bordereau with its message, the routines over their cases, and the functions the stand-in adds
// so that the screens' Oracle expressions resolve.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "StandinTeste.h"
#include "core/DateTime.h"
#include "db/DBError.h"
#include "db/StoredProc.h"

using namespace korva;
using namespace korva::standin;

namespace {

// Runs statements against the demo database and compares each answer with a fixed value. Text in
// the screens' Oracle form goes through Abre, Valor, Executa or a stored procedure object, while
// SqlValue and Sql read and prepare rows in PostgreSQL terms. Most checks are tables of cases: a
// struct holds one case, a parameterised fixture derived from StandinTest runs it through a single
// test body, and the instantiation lists the cases and builds their test names. The expected
// values rest on demo rows with fixed keys, such as bordereau 100 and title 1003, so a change to
// those rows changes the results here.
class EsquemaTest : public StandinTest {};

// ---------------------------------------------------------------------------------------------
// Columns under the ERP's names (the landed account and chart tables renamed).

struct ColunaCase {
    // Written as schema.table, because the test splits it at the dot to query the catalogue.
    const char* tabela;
    const char* coluna;
    // False marks an old name that must be gone. The tables with a false case also have true ones,
    // so a missing table cannot pass for a renamed column.
    bool existe;
};

class ColunasTest : public StandinTest, public ::testing::WithParamInterface<ColunaCase> {};

TEST_P(ColunasTest, Existe) {
    const ColunaCase& c = GetParam();
    const std::string ponto = c.tabela;
    // For korva_fin.conta_corrente the dot is at index 9, which gives the schema korva_fin and,
    // from index 10, the table conta_corrente. The catalogue comparison is exact, so both are
    // written in lower case.
    const auto p = ponto.find('.');
    // A column name occurs at most once in a table, so the count is 1 when it exists and 0 when it
    // does not.
    EXPECT_EQ(SqlValue("select count(*) from information_schema.columns where table_schema = '" + ponto.substr(0, p) +
                       "' and table_name = '" + ponto.substr(p + 1) + "' and column_name = '" + c.coluna + "'"),
              c.existe ? "1" : "0")
        << c.tabela << "." << c.coluna;
}

INSTANTIATE_TEST_SUITE_P(
    Renomeadas, ColunasTest,
    ::testing::Values(ColunaCase{"korva_fin.conta_corrente", "sequencial_conta_corrente", true},
                      ColunaCase{"korva_fin.conta_corrente", "nome", true},
                      ColunaCase{"korva_fin.conta_corrente", "ativa", true},
                      ColunaCase{"korva_fin.conta_corrente", "codigo_conta", false},
                      ColunaCase{"korva_fin.conta_corrente", "descricao", false},
                      ColunaCase{"korva_fis.conta_contabil", "codigo_conta_contabil", true},
                      ColunaCase{"korva_fis.conta_contabil", "codigo_conta_contabil_pai", true},
                      ColunaCase{"korva_fis.conta_contabil", "conta", true},
                      ColunaCase{"korva_fis.conta_contabil", "possui_centro_custo", true},
                      ColunaCase{"korva_fis.conta_contabil", "chave_conta", false},
                      ColunaCase{"korva.config_korva", "plano_contas_unificado", true},
                      // The custody tables keep their own column for the account's key.
                      ColunaCase{"korva_fin.custodia_cheque", "codigo_conta", true}),
    [](const auto& tpi) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the schema
        // and its dot are dropped: korva_fin.conta_corrente with nome becomes conta_corrente_nome.
        // Without the schema, the pair of table and column must itself be unique among the cases.
        return std::string(tpi.param.tabela).substr(std::string(tpi.param.tabela).find('.') + 1) + "_" +
               tpi.param.coluna;
    });

TEST_F(EsquemaTest, BorderoTemAs33ColunasNaOrdemDaInclusao) {
    // The order matters as much as the names: the loop below compares the list with the catalogue
    // position by position, so two swapped columns fail even though the count still fits.
    const char* const esperadas[] = {
        "sequencial_bordero", "codigo_banco", "codigo_empresa_coligada", "codigo_factoring", "codigo_carteira",
        "codigo_empresa", "taxa", "data", "custo_registro", "codigo_representante", "sequencial_agencia",
        "valor_bruto", "valor_juros", "valor_tarifa", "recompra", "outras_taxas", "justificativa", "valor_liquido",
        "id_produto_financeiro", "tarifa_titulo", "tac", "sequencial_conta_corrente", "outras_taxas_produto",
        "numero_bordero_banco", "codigo_banco_movimento", "conta_corrente_movimento", "codigo_historico",
        "codigo_conta_contabil", "codigo_objeto_custo", "data_liberacao_movimento", "sequencial_movimento_bancario",
        "usuario_liberacao", "data_liberacao_usuario"};
    auto q = Abre("select column_name from information_schema.columns where table_schema = 'korva_fin' "
                  "and table_name = 'bordero' order by ordinal_position");
    // An assertion that ends the test, since the loop reads one row for each of the 33 names and
    // must not run past the last row.
    ASSERT_EQ(q->RecordCount(), 33);
    for (const char* c : esperadas) {
        EXPECT_EQ(q->FieldByName("COLUMN_NAME").AsString(), c);
        q->Next();
    }
}

// The parameter row stores what an insert leaves out as null: no column has a default.
TEST_F(EsquemaTest, ParametrosSemValoresPadrao) {
    EXPECT_EQ(SqlValue("select count(*) from information_schema.columns where table_schema = 'korva_fin' "
                       "and table_name = 'parametros' and column_default is not null"),
              "0");
    // The company is the column that refuses null, which is why the insert below supplies it
    // beside the key.
    EXPECT_EQ(SqlValue("select is_nullable from information_schema.columns where table_schema = 'korva_fin' "
                       "and table_name = 'parametros' and column_name = 'codigo_empresa'"),
              "NO");
    Sql("insert into korva_fin.parametros (id_parametro, codigo_empresa) values (50, 2)");
    // In PostgreSQL a null operand makes the whole concatenation null, so each column gets its own
    // coalesce. Two nulls then read as nulonulo, and a default on either column would show up in
    // its half of the text.
    EXPECT_EQ(SqlValue("select coalesce(qtde_aprovacao_financeira::text, 'nulo') || coalesce(separador_sufixo_parcela, "
                       "'nulo') from korva_fin.parametros where id_parametro = 50"),
              "nulonulo");
    // EXPECT does not end a test, so the row is removed even when the comparison above fails.
    Sql("delete from korva_fin.parametros where id_parametro = 50");
}

// ---------------------------------------------------------------------------------------------
// Sequences: each gives values above the demo rows' keys, a new one on every read.

struct SequenciaCase {
    const char* nome;  // as the screens write it
    // A strict bound: with 105, the first value read must be 106 or more. Raise it when demo rows
    // with higher keys are added, or a sequence that collides with them would still pass.
    int acimaDe;
};

class SequenciasTest : public StandinTest, public ::testing::WithParamInterface<SequenciaCase> {};

TEST_P(SequenciasTest, ProximoValor) {
    // The name goes in with its case untouched, so the mixed and lower case spellings in the list
    // are tested as well as the upper case ones.
    const std::string sql = std::string("SELECT ") + GetParam().nome + ".NEXTVAL SEQUENCIAL FROM DUAL";
    const auto primeiro = Abre(sql)->FieldByName("SEQUENCIAL").AsInteger();
    // A second statement is needed, because Oracle gives one NEXTVAL per sequence for each row of
    // a statement, however often it is mentioned.
    const auto segundo = Abre(sql)->FieldByName("SEQUENCIAL").AsInteger();
    EXPECT_GT(primeiro, GetParam().acimaDe);
    // Only growth is required, not a step of one, since a sequence may leave gaps.
    EXPECT_GT(segundo, primeiro);
}

INSTANTIATE_TEST_SUITE_P(
    Sequencias, SequenciasTest,
    ::testing::Values(SequenciaCase{"KORVA_FIN.SQ_BORDERO", 105}, SequenciaCase{"KORVA_FIN.SQ_MOVIMENTO_BANCARIO", 901},
                      SequenciaCase{"KORVA_FIN.SQ_PARAMETROS", 1},
                      SequenciaCase{"Korva_Fin.SQ_Parametros_Empenho", 2},
                      SequenciaCase{"KORVA_FIN.SQ_PARAMETROS_DIAS_FIXOS_VECTO", 2},
                      SequenciaCase{"KORVA_FIN.SQ_USUARIOS_AUTORIZA_VECTO", 1},
                      SequenciaCase{"KORVA_FIN.SQ_DESCONTO_DUPLICATA_FACTORIN", 1},
                      SequenciaCase{"korva_fin.sq_fechamento_comissao_frete", 5}),
    [](const auto& tpi) {
        std::string n = tpi.param.nome;
        // Keeps what follows the dot, so KORVA_FIN.SQ_BORDERO is listed as SQ_BORDERO, a name
        // GoogleTest accepts.
        return n.substr(n.find('.') + 1);
    });

// ---------------------------------------------------------------------------------------------
// The titles' foreign key to the bordereau.

TEST_F(EsquemaTest, ExcluirBorderoComTitulosFalhaEDesfazComAMensagemDosTitulos) {
    const std::string titulos = "select count(*) from korva_fin.titulo_receber where sequencial_bordero = 100";
    // The three titles are the precondition: without them the foreign key would have nothing to
    // protect and the delete would succeed.
    ASSERT_EQ(SqlValue(titulos), "3");
    std::string erro;
    // PostgreSQL refuses further statements in a transaction after one has failed, so the delete
    // gets a transaction of its own that is rolled back before anything else is read.
    Db().StartTransaction();
    try {
        Executa("DELETE KORVA_FIN.BORDERO WHERE SEQUENCIAL_BORDERO = :OLD_SEQUENCIAL_BORDERO",
                {{"OLD_SEQUENCIAL_BORDERO", 100.0}});
    } catch (const db::EDatabaseError& e) {
        erro = e.what();
    }
    // Placed after the catch so that it runs whether or not the delete failed. It also precedes
    // the assertion below, which may leave the test, so no transaction stays open.
    Db().Rollback();
    // If the delete raised nothing, erro is empty and the test stops here. The message lookup
    // further down needs the real error text, with the constraint's name in it.
    ASSERT_NE(erro.find("fk_titulo_receber_bordero"), std::string::npos) << erro;
    EXPECT_EQ(SqlValue(titulos), "3");
    EXPECT_EQ(SqlValue("select count(*) from korva_fin.bordero where sequencial_bordero = 100"), "1");
    // The error form's lookup: the message naming the titles comes before the general one.
    EXPECT_EQ(Valor("SELECT KORVA.PKG_ERRO.mensagem_erro(:ERRO) MENSAGEM FROM DUAL", "MENSAGEM", {{"ERRO", erro}}),
              "O borderô possui títulos a receber. Retire os títulos do borderô antes de excluí-lo.");
}

// Breaks the same constraint from the other side: a title is pointed at bordereau 999, which does
// not exist. The constraint's name is the same as for the delete, yet the expected message
// differs, so the lookup must go by more of the error text than that name.
TEST_F(EsquemaTest, TituloDeBorderoInexistenteTemAMensagemGeral) {
    std::string erro;
    try {
        Executa("UPDATE KORVA_FIN.TITULO_RECEBER SET SEQUENCIAL_BORDERO = :B WHERE SEQUENCIAL_TITULO_RECEBER = 1006",
                {{"B", 999.0}});
    } catch (const db::EDatabaseError& e) {
        erro = e.what();
    }
    ASSERT_NE(erro.find("fk_titulo_receber_bordero"), std::string::npos) << erro;
    EXPECT_EQ(Valor("SELECT KORVA.PKG_ERRO.mensagem_erro(:ERRO) MENSAGEM FROM DUAL", "MENSAGEM", {{"ERRO", erro}}),
              "O registro está em uso ou depende de um registro inexistente.");
}

TEST_F(EsquemaTest, BorderoSemTitulosPodeSerExcluido) {
    // The row has no titles pointing to it, so the foreign key does not hold it back. The delete
    // below removes it again.
    Sql("insert into korva_fin.bordero (sequencial_bordero, codigo_empresa, codigo_carteira) values (150, 1, 1)");
    // Executa returns the number of rows affected, so 1 shows that the row was found and deleted,
    // not merely that no error was raised.
    EXPECT_EQ(Executa("DELETE KORVA_FIN.BORDERO WHERE SEQUENCIAL_BORDERO = :OLD_SEQUENCIAL_BORDERO",
                      {{"OLD_SEQUENCIAL_BORDERO", 150.0}}),
              1);
}

// ---------------------------------------------------------------------------------------------
// Routines, each over its cases, called as the screens write them.

struct RotinaCase {
    // Becomes the test's name as it stands, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* nome;
    const char* sql;  // its column R holds the result
    // Values by parameter name, written without the colon that marks the parameter in the
    // statement.
    TParametros parametros;
    // Null and zero are different answers: a settled title has 0 open, while an unknown title has
    // no value at all.
    std::optional<double> esperado;  // nullopt: null
};

class RotinasTest : public StandinTest, public ::testing::WithParamInterface<RotinaCase> {};

TEST_P(RotinasTest, Resultado) {
    auto q = Abre(GetParam().sql, GetParam().parametros);
    ASSERT_EQ(q->RecordCount(), 1);
    // The optional is tested before it is dereferenced, and a null is checked with IsNull so that
    // it cannot pass as 0.
    if (!GetParam().esperado) {
        EXPECT_TRUE(q->FieldByName("R").IsNull()) << q->FieldByName("R").AsString();
    } else {
        // A tolerance, because results such as 0.0415 have no exact binary form.
        EXPECT_NEAR(q->FieldByName("R").AsFloat(), *GetParam().esperado, 1e-9);
    }
}

// Adds an hour and a minute to a date, for the cases showing that the routines go by the day and
// not by the time.
db::TValue Momento(int ano, int mes, int dia, int hora, int minuto) {
    return db::TValue(EncodeDateTime({ano, mes, dia, hora, minuto, 0, 0}));
}

// Weekends and holidays do not count, and the base day itself is left out. From Friday 7 to Monday
// 10 March gives 1, whatever the hours: due at 07:00 with a base of 08:00 is less than three full
// days and still gives 1. A due date before the base gives 0 days plus the float, never a negative
// count, and the float may be fractional (1 + 1.5 = 2.5) or null, which adds nothing.
const char* const kDias =
    "SELECT KORVA_FIN.PKG_BORDERO.DIAS_ANTECIPACAO(:EMPRESA, :VENCIMENTO, :BASE, :FLOAT) R FROM DUAL";
// Title 1003 has 800 open on 19 March and 0 from the 20th, the day it is settled. Asking at 08:00
// on that day already gives 0, so the settlement counts for its whole day.
const char* const kAberto = "SELECT KORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(:TITULO, :DATA) R FROM DUAL";
// Matches the exact day and does not carry an earlier value forward: index 1 has 0.0415 on 10
// March and null on the 11th.
const char* const kIndice = "SELECT KORVA_FIN.VALOR_INDICE(:INDICE, :DATA) R FROM DUAL";
// Takes only the instruction's code. The user comes from the session, so the same call can answer
// differently after SET_USUARIO. An unknown code gives 0, not null.
const char* const kPermissao =
    "SELECT KORVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(:CODIGO) R FROM DUAL";
// Despite its name it returns a count and not a yes or no: account 1002 has 2 children and account
// 1003 has 0.
const char* const kFilhos = "SELECT KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(:CONTA) R FROM DUAL";

// Holidays belong to one company or to all. From 18 to 20 March company 2 counts both the 19th and
// the 20th, while company 1 loses the 19th and gets 1. From 3 to 5 March company 2 gets 1 out of
// two weekdays, because of a holiday shared by all companies.
INSTANTIATE_TEST_SUITE_P(
    Rotinas, RotinasTest,
    ::testing::Values(
        // Working days after the base date up to the due date, plus the float days.
        RotinaCase{"DiasDaRemessaAoVencimentoComFloat", kDias,
                   {{"EMPRESA", 1.0}, {"VENCIMENTO", Data(2025, 4, 10)}, {"BASE", Data(2025, 3, 5)}, {"FLOAT", 2.0}},
                   27},  // 36 calendar days: 26 weekdays less the company's holiday of 19/03, plus 2
        RotinaCase{"DiasDeSextaASegunda", kDias,
                   {{"EMPRESA", 1.0}, {"VENCIMENTO", Data(2025, 3, 10)}, {"BASE", Data(2025, 3, 7)}, {"FLOAT", 0.0}}, 1},
        RotinaCase{"DiasDeSabadoADomingo", kDias,
                   {{"EMPRESA", 1.0}, {"VENCIMENTO", Data(2025, 3, 9)}, {"BASE", Data(2025, 3, 8)}, {"FLOAT", 0.0}}, 0},
        RotinaCase{"DiasSobreOFeriadoDeTodos", kDias,
                   {{"EMPRESA", 2.0}, {"VENCIMENTO", Data(2025, 3, 5)}, {"BASE", Data(2025, 3, 3)}, {"FLOAT", 0.0}}, 1},
        RotinaCase{"DiasSobreOFeriadoDeOutraEmpresa", kDias,
                   {{"EMPRESA", 2.0}, {"VENCIMENTO", Data(2025, 3, 20)}, {"BASE", Data(2025, 3, 18)}, {"FLOAT", 0.0}}, 2},
        RotinaCase{"DiasSobreOFeriadoDaEmpresa", kDias,
                   {{"EMPRESA", 1.0}, {"VENCIMENTO", Data(2025, 3, 20)}, {"BASE", Data(2025, 3, 18)}, {"FLOAT", 0.0}}, 1},
        RotinaCase{"DiasVencimentoAntesDaBaseSoFloat", kDias,
                   {{"EMPRESA", 1.0}, {"VENCIMENTO", Data(2025, 3, 1)}, {"BASE", Data(2025, 3, 5)}, {"FLOAT", 3.0}}, 3},
        RotinaCase{"DiasComHorasEFloatFracionado", kDias,
                   {{"EMPRESA", 1.0}, {"VENCIMENTO", Momento(2025, 3, 10, 17, 45)}, {"BASE", Momento(2025, 3, 7, 8, 0)},
                    {"FLOAT", 1.5}},
                   2.5},
        RotinaCase{"DiasVencimentoCedoNoDia", kDias,
                   {{"EMPRESA", 1.0}, {"VENCIMENTO", Momento(2025, 3, 10, 7, 0)}, {"BASE", Momento(2025, 3, 7, 8, 0)},
                    {"FLOAT", 0.0}},
                   1},
        RotinaCase{"DiasFloatNuloEhZero", kDias,
                   {{"EMPRESA", 1.0}, {"VENCIMENTO", Data(2025, 3, 10)}, {"BASE", Data(2025, 3, 7)}, {"FLOAT", db::TValue()}},
                   1},
        // Value less what was settled up to the day.
        RotinaCase{"AbertoTituloEmAberto", kAberto, {{"TITULO", 1001.0}, {"DATA", Data(2025, 3, 21)}}, 1000},
        RotinaCase{"AbertoTituloLiquidado", kAberto, {{"TITULO", 1003.0}, {"DATA", Data(2025, 3, 21)}}, 0},
        RotinaCase{"AbertoAntesDaLiquidacao", kAberto, {{"TITULO", 1003.0}, {"DATA", Data(2025, 3, 19)}}, 800},
        RotinaCase{"AbertoNoDiaDaLiquidacaoComHora", kAberto,
                   {{"TITULO", 1003.0}, {"DATA", Momento(2025, 3, 20, 8, 0)}}, 0},
        RotinaCase{"AbertoLiquidadoEmParte", kAberto, {{"TITULO", 1008.0}, {"DATA", Data(2025, 3, 21)}}, 1000},
        RotinaCase{"AbertoTituloDesconhecido", kAberto, {{"TITULO", 999999.0}, {"DATA", Data(2025, 3, 21)}},
                   std::nullopt},
        // The index value of the day.
        RotinaCase{"IndiceDoDia", kIndice, {{"INDICE", 1.0}, {"DATA", Data(2025, 3, 10)}}, 0.0415},
        RotinaCase{"IndiceDoDiaComHora", kIndice, {{"INDICE", 1.0}, {"DATA", Momento(2025, 3, 12, 16, 0)}}, 0.0416},
        RotinaCase{"IndiceSemValorNoDia", kIndice, {{"INDICE", 1.0}, {"DATA", Data(2025, 3, 11)}}, std::nullopt},
        RotinaCase{"IndiceSemValores", kIndice, {{"INDICE", 2.0}, {"DATA", Data(2025, 3, 10)}}, std::nullopt},
        // Instructions the session's user (KORVA) may give.
        RotinaCase{"PermissaoInstrucaoAberta", kPermissao, {{"CODIGO", 1.0}}, 1},
        RotinaCase{"PermissaoInstrucaoDoUsuario", kPermissao, {{"CODIGO", 6.0}}, 1},
        RotinaCase{"PermissaoInstrucaoDeOutroUsuario", kPermissao, {{"CODIGO", 7.0}}, 0},
        RotinaCase{"PermissaoInstrucaoDesconhecida", kPermissao, {{"CODIGO", 99.0}}, 0},
        // Child accounts of the renamed chart.
        RotinaCase{"FilhosDeContaSintetica", kFilhos, {{"CONTA", 1002.0}}, 2},
        RotinaCase{"FilhosDeContaAnalitica", kFilhos, {{"CONTA", 1003.0}}, 0}),
    [](const auto& tpi) { return std::string(tpi.param.nome); });

TEST_F(EsquemaTest, PermissaoSegueOUsuarioDaSessao) {
    // Changes the user for the session, so the calls below run as OPERADOR. Instructions 6 and 7
    // swap their answers compared with the cases run as KORVA, and instruction 1, open to both,
    // stays at 1.
    Db().Execute("BEGIN KORVA.PKG_KORVA.SET_USUARIO('OPERADOR'); END;");
    EXPECT_EQ(Valor(kPermissao, "R", {{"CODIGO", 6.0}}), "0");
    EXPECT_EQ(Valor(kPermissao, "R", {{"CODIGO", 7.0}}), "1");
    EXPECT_EQ(Valor(kPermissao, "R", {{"CODIGO", 1.0}}), "1");
}

TEST_F(EsquemaTest, DescricaoDoTitulo) {
    // Oracle treats a start position of 0 as 1, so this form asks for the first 40 characters.
    const char* const sql = "SELECT SUBSTR(KORVA_FIN.DESCRICAO_TITULO_RECEBER(:T), 0, 40) R FROM DUAL";
    EXPECT_EQ(Valor(sql, "R", {{"T", 1001.0}}), "Comércio Três Irmãos Ltda");
    EXPECT_EQ(Valor(sql, "R", {{"T", 1010.0}}), "Título NF1007-1");  // no customer
    // A title that does not exist gives null, unlike an existing title without a customer, which
    // falls back to its number.
    EXPECT_TRUE(Abre(sql, {{"T", 999999.0}})->FieldByName("R").IsNull());
}

// The parcel number of a title through the statement that Paramira's global routine runs, with
// its parameters bound as that routine binds them.
struct FormatoCase {
    const char* nome;
    const char* numero;
    const char* separador;
    // Each 9 is one digit, padded with zeros on the left, and A turns the parcel into a letter.
    const char* formato;
    double parcela;
    const char* esperado;  // "" for null
};

class FormatoTest : public StandinTest, public ::testing::WithParamInterface<FormatoCase> {};

TEST_P(FormatoTest, NumeroDaParcela) {
    const FormatoCase& c = GetParam();
    // Reads from CONFIG_KORVA and not DUAL, so the statement returns one row for each row of that
    // table. The row count asserted below holds only while the table has exactly one.
    auto q = Abre("SELECT KORVA_FIN.PKG_TITULO_RECEBER.formatanumerotituloreceber(:p_codigo_empresa, :p_numero_titulo, "
                  ":p_parcela, :p_separador, :p_formato) retorno FROM KORVA.CONFIG_KORVA",
                  {{"p_codigo_empresa", 1.0}, {"p_numero_titulo", c.numero}, {"p_parcela", c.parcela},
                   {"p_separador", c.separador}, {"p_formato", c.formato}});
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("RETORNO").AsString(), c.esperado);
    // A null field also reads as empty text, so the comparison above cannot tell the two apart.
    // This one requires null exactly where the expected text is empty.
    EXPECT_EQ(q->FieldByName("RETORNO").IsNull(), std::string(c.esperado).empty());
}

// Parcel 1 under 999 gives 1-001, and parcel 2 under A gives 1-B. The result is null when the
// format is empty or mixes in other characters, when the parcel is 0, and when it needs more
// digits than the format has, as 100 does under 99. A null separator only drops the separator:
// NF10 and 3 join as NF103.
INSTANTIATE_TEST_SUITE_P(
    Formatos, FormatoTest,
    ::testing::Values(FormatoCase{"Padrao", "1", "-", "999", 1, "1-001"},
                      FormatoCase{"DoisDigitos", "1", "/", "99", 12, "1/12"},
                      FormatoCase{"SemSeparador", "NF10", "", "9", 3, "NF103"},  // empty text is bound as null
                      FormatoCase{"Letra", "1", "-", "A", 2, "1-B"},
                      FormatoCase{"FormatoInvalido", "1", "-", "9X9", 1, ""},
                      FormatoCase{"FormatoVazio", "1", "-", "", 1, ""},
                      FormatoCase{"ParcelaNaoCabe", "1", "-", "99", 100, ""},
                      FormatoCase{"ParcelaZero", "1", "-", "999", 0, ""}),
    [](const auto& tpi) { return std::string(tpi.param.nome); });

TEST_F(EsquemaTest, GeraMovimentoBancarioDevolveAChave) {
    db::TStoredProc sp;
    sp.DatabaseName = "Data_Base";
    sp.StoredProcName = "KORVA_FIN.PKG_BORDERO.GERA_MOVIMENTO_BANCARIO";
    // Nothing here declares parameters, so Prepare has to fill the list from the routine before
    // any of them can be set by name.
    sp.Prepare();
    ASSERT_EQ(sp.Params().Count(), 9);
    // The output key is the seventh of the nine parameters, between inputs, so code that goes by
    // position must not expect it at the end.
    EXPECT_EQ(sp.Params()[6].Name(), "P_SEQ_MOVIMENTO_BANCARIO");
    EXPECT_EQ(sp.Params()[6].ParamType(), db::ptOutput);
    // Sets all eight inputs on every call and varies only the account, so the prepared procedure
    // can be run again without values left over from the previous run.
    auto gera = [&](double conta) {
        sp.ParamByName("P_SEQUENCIAL_BORDERO").SetAsFloat(100);
        sp.ParamByName("P_CODIGO_EMPRESA").SetAsFloat(1);
        sp.ParamByName("P_CONTA_CORRENTE_MOVIMENTO").SetAsFloat(conta);
        sp.ParamByName("P_CODIGO_HISTORICO").SetAsFloat(1);
        sp.ParamByName("P_CODIGO_CONTA_CONTABIL").SetAsFloat(1003);
        sp.ParamByName("P_CODIGO_OBJETO_CUSTO").SetAsFloat(0);  // none
        sp.ParamByName("P_DATA_LIBERACAO_MOVIMENTO").SetAsDateTime(EncodeDateTime({2025, 3, 12, 9, 30, 0, 0}));
        sp.ParamByName("P_VALOR_LIQUIDO").SetAsFloat(3252.25);
        sp.ExecProc();
        // The output parameter has the new key only once ExecProc has run.
        return sp.ParamByName("P_SEQ_MOVIMENTO_BANCARIO").AsInteger();
    };
    const int64_t chave = gera(9101);
    EXPECT_GE(chave, 1000);
    // Compares the stored row as one text. The cost object passed as 0 is stored as null, and the
    // release time of 09:30 is cut to midnight. The document text, built from the bordereau's
    // number, and the status N are supplied by the routine, as neither is passed in.
    EXPECT_EQ(SqlValue("select codigo_empresa || '|' || sequencial_conta_corrente || '|' || codigo_historico || '|' || "
                       "codigo_conta_contabil || '|' || coalesce(codigo_objeto_custo::text, 'nulo') || '|' || "
                       "to_char(data, 'YYYY-MM-DD HH24:MI') || '|' || valor || '|' || documento || '|' || situacao "
                       "from korva_fin.movimento_bancario where sequencial_movimento_bancario = " +
                       std::to_string(chave)),
              "1|9101|1|1003|nulo|2025-03-12 00:00|3252.25|Borderô 100|N");
    // The second run, for another account, must create its own movement with a higher key and not
    // reuse the first.
    EXPECT_GT(gera(9105), chave);
    EXPECT_THROW(gera(424242), db::EDatabaseError);  // no such account
}

// ---------------------------------------------------------------------------------------------
// What the stand-in adds so that Oracle expressions over mixed types resolve.

struct ExpressaoCase {
    const char* nome;
    const char* sql;  // column R
    TParametros parametros;
    // Compared as text, so the form of the result counts too: a difference of dates must read 5,
    // not an interval such as 5 days.
    const char* esperado;
};

class ExpressoesTest : public StandinTest, public ::testing::WithParamInterface<ExpressaoCase> {};

TEST_P(ExpressoesTest, Resolve) {
    EXPECT_EQ(Valor(GetParam().sql, "R", GetParam().parametros), GetParam().esperado);
}

// The two date cases depend on each other's facts. With 15 March as the fallback the result is 5,
// so bordereau 100 is dated 10 March and has no release date. The 11 with SYSDATE therefore holds
// only while the session's date is 21 March 2025. In the company filter, 0 makes DECODE return the
// row's own company, so all 6 bordereaux match, while 2 leaves 1. Adding demo bordereaux changes
// these counts.
INSTANTIATE_TEST_SUITE_P(
    Expressoes, ExpressoesTest,
    ::testing::Values(
        ExpressaoCase{"NvlNumeroEDecimal",
                      "SELECT NVL(PF.PERCENTUAL_CDI, 1.5) R FROM KORVA_FIN.PRODUTO_FINANCEIRO PF "
                      "WHERE PF.ID_PRODUTO_FINANCEIRO = 1",
                      {}, "120"},
        ExpressaoCase{"NvlNumeroEParametro",
                      "SELECT NVL(B.CODIGO_FACTORING, :PADRAO) R FROM KORVA_FIN.BORDERO B "
                      "WHERE B.SEQUENCIAL_BORDERO = 100",
                      {{"PADRAO", 7.0}}, "7"},
        ExpressaoCase{"NvlParametroNumeroEZero", "SELECT NVL(:VALOR, 0) R FROM DUAL", {{"VALOR", db::TValue(2.0)}},
                      "2"},
        ExpressaoCase{"NvlParametroSemTipoEZero",
                      "SELECT COUNT(*) R FROM KORVA_FIN.FECHAMENTO_COMISSAO_FRETE F "
                      "WHERE NVL(F.ID_ENTIDADE, 0) = NVL(:ID_ENTIDADE, 0)",
                      {{"ID_ENTIDADE", db::TValue()}}, "3"},
        ExpressaoCase{"NvlParametroTextoEZero",
                      "SELECT COUNT(*) R FROM KORVA_FIN.FECHAMENTO_COMISSAO_FRETE F "
                      "WHERE NVL(F.ID_ENTIDADE, 0) = NVL(:ID_ENTIDADE, 0)",
                      {{"ID_ENTIDADE", db::TValue("2")}}, "1"},
        ExpressaoCase{"NvlParametroTextoEPadrao", "SELECT NVL(:SEPARADOR, '-') R FROM DUAL",
                      {{"SEPARADOR", db::TValue("")}}, "-"},
        // A DATE column and a date parameter: still a DATE, so date minus date counts days.
        ExpressaoCase{"NvlDataEParametroDaDias",
                      "SELECT NVL(B.DATA_LIBERACAO_MOVIMENTO, :DATA) - B.DATA R FROM KORVA_FIN.BORDERO B "
                      "WHERE B.SEQUENCIAL_BORDERO = 100",
                      {{"DATA", Data(2025, 3, 15)}}, "5"},
        ExpressaoCase{"NvlDatasDaDias",
                      "SELECT NVL(B.DATA_LIBERACAO_MOVIMENTO, TRUNC(SYSDATE)) - TRUNC(B.DATA) R "
                      "FROM KORVA_FIN.BORDERO B WHERE B.SEQUENCIAL_BORDERO = 100",
                      {}, "11"},
        ExpressaoCase{"DecodeDeQuatroTextos",
                      "SELECT DECODE(F.TIPO, 'FC', 'Frete Compra', 'FV', 'Frete Venda', 'CC', 'Comissão Compra', "
                      "'CV', 'Comissão Venda') R FROM KORVA_FIN.FECHAMENTO_COMISSAO_FRETE F "
                      "WHERE F.ID_FECHAMENTO_COMISSAO_FRETE = 3",
                      {}, "Comissão Venda"},
        ExpressaoCase{"DecodeDeQuatroTextosSemAchar",
                      "SELECT NVL(DECODE('XX', 'FC', 'a', 'FV', 'b', 'CC', 'c', 'CV', 'd'), 'nenhum') R FROM DUAL", {},
                      "nenhum"},
        ExpressaoCase{"DecodeDeUmTexto",
                      "SELECT DECODE(F.MES_EXIBIR_FLUXO, 'A', '/Mês Atual', '/Próximo Mês') R "
                      "FROM KORVA_FIN.FECHAMENTO_COMISSAO_FRETE F WHERE F.ID_FECHAMENTO_COMISSAO_FRETE = 2",
                      {}, "/Próximo Mês"},
        ExpressaoCase{"DecodeDeUmTextoSemPadrao",
                      "SELECT NVL(DECODE(F.TIPO, 'FV', 'venda'), 'nulo') R "
                      "FROM KORVA_FIN.FECHAMENTO_COMISSAO_FRETE F WHERE F.ID_FECHAMENTO_COMISSAO_FRETE = 2",
                      {}, "nulo"},
        ExpressaoCase{"DecodeDeTextoParaNumero",
                      "SELECT DECODE(F.TIPO, 'FC', 1, 2) R FROM KORVA_FIN.FECHAMENTO_COMISSAO_FRETE F "
                      "WHERE F.ID_FECHAMENTO_COMISSAO_FRETE = 2",
                      {}, "1"},
        ExpressaoCase{"DecodeEmpresaNumero",
                      "SELECT COUNT(*) R FROM KORVA_FIN.BORDERO V "
                      "WHERE V.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA)",
                      {{"EMPRESA", 0.0}}, "6"},
        ExpressaoCase{"DecodeEmpresaInteiro",
                      "SELECT COUNT(*) R FROM KORVA_FIN.BORDERO V "
                      "WHERE V.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA)",
                      {{"EMPRESA", db::TValue(int64_t{2})}}, "1"}),
    [](const auto& tpi) { return std::string(tpi.param.nome); });

}  // namespace
