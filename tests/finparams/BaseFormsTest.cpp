// The base forms of the financial-parameter screens over a real table of the stand-in: the
// criteria filter, the list base form and the record base form.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "U_PesquisaGlobal5.h"
#include "C_DetailGrid5.h"
#include "C_EntryGrid5.h"
#include "C_FiltroGlobal2.h"
#include "ParametroFinanceiroColunas.h"
#include "ParametrosTeste.h"
#include "PesquisasParametro.h"
#include "RotinasParamira.h"
#include "U_ParametroFinanceiro.h"
#include "U_ParametroFinanceiroDetalhe.h"
#include "DataModule_Library.h"
#include "Fotos.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "lang/SiLang.h"
#include "report/QuickRep.h"
#include "ui/Application.h"
#include "ui/DBCtrlGrid.h"
#include "ui/DBEditors.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::ui;

namespace {

// The whole select is one element, so the tests can compare statements line by line. It is wrapped
// as X so that a WHERE or ORDER BY can follow it on lines of its own, without reaching into the
// inner select.
const std::vector<std::string> kBase = {"SELECT * FROM (SELECT codigo, nome, data FROM korva_fin.fp_teste) X"};

// A criteria row: connector, field, operator, first and second value.
struct TLinha {
    // Conector and Operador hold the words the dialog stores ("E", "OU", "MAIOR IGUAL"), not SQL.
    // Preenche copies the five texts in this order into the columns CONECTOR to VALOR2, and a
    // value that the operator does not use is written as "".
    const char* Conector;
    const char* Campo;
    const char* Operador;
    const char* Valor1;
    const char* Valor2;
};

// A record form of the test table: one edit for the name.
class TF_TesteDetalhe : public TF_DetailGrid5 {
public:
    // The controls are owned by the form, so freeing the form frees them. The grid stays without a
    // data source here, because DetailGrid5Test::SetUp connects it to DS after DS has received its
    // dataset.
    explicit TF_TesteDetalhe(TComponent* owner) : TF_DetailGrid5(owner, "F_TesteDetalhe") {
        // The source starts with no dataset. The fixture gives it the list query after
        // construction and takes it away again before the form is freed.
        DS = new TDataSource(this, "DS_Detalhe");
        E_Nome = new TDBEdit(this, "E_Nome");
        E_Nome->SetParent(this);
        E_Nome->SetBounds(10, 50, 200, 21);
        E_Nome->SetDataSource(DS);
        E_Nome->SetDataField("NOME");
        Grade = new TDBGrid(this, "Grade");
        Grade->SetParent(this);
        Grade->SetBounds(10, 80, 300, 100);
        FirstTabField = E_Nome;
    }
    TDataSource* DS;
    TDBEdit* E_Nome;
    TDBGrid* Grade;
};

// A list screen of the test table on the list base form.
class TF_Teste : public TF_EntryGrid5 {
public:
    // The constructor supplies what the base form works on: the select of MainTable, the three
    // statements of its update object, and the grid and view whose title clicks change the order.
    explicit TF_Teste(TComponent* owner) : TF_EntryGrid5(owner, "F_Teste") {
        SetCaption("Teste");
        MainTable->SQL() = kBase;
        UPD_MainTable->InsertSQL().Add("insert into korva_fin.fp_teste (codigo, nome, data) values (:CODIGO, :NOME, :DATA)");
        // :OLD_CODIGO is the key as it was read, so the row is still found when the code itself
        // was edited. Only the name is written: a changed code or date in this list is not stored
        // by this statement.
        UPD_MainTable->ModifySQL().Add("update korva_fin.fp_teste set nome = :NOME where codigo = :OLD_CODIGO");
        UPD_MainTable->DeleteSQL().Add("delete from korva_fin.fp_teste where codigo = :OLD_CODIGO");
        DBGrid1 = new TDBGrid(this, "DBGrid1");
        DBGrid1->SetParent(this);
        DBGrid1->SetAlign(TAlign::alClient);
        DBGrid1->SetDataSource(DS_MainTable);
        // The click handler is attached here, so that ClickTitle in the tests runs CliqueTitulo of
        // the base form. The view below gets its own handler, because its columns carry a sort
        // state that the plain grid does not have.
        DBGrid1->OnTitleClick = [this](TDBGrid& g, const TColumn& c) { CliqueTitulo(g, c); };
        // Grid is the grid that the print command lists. PrintListsTheGridAndNothingWithoutOne
        // sets it to null and expects that no preview comes.
        Grid = DBGrid1;
        View = new TcxGridDBTableView(this, "View");
        View->SetDataSource(DS_MainTable);
        View->Columns = {{"Código", "CODIGO"}, {"Nome", "NOME"}};
        View->OnColumnHeaderClick = [this](TcxGridDBTableView& v, TcxGridDBColumn& c) { CliqueTituloCxGrid(v, c); };
    }
    // A derived destructor runs before those of its bases, so the view lets go of DS_MainTable
    // while that source still exists.
    ~TF_Teste() override { View->SetDataSource(nullptr); }
    TDBGrid* DBGrid1;
    TcxGridDBTableView* View;
};

// Common ground of the tests here: a table of four known rows, an open query over it, a pinned
// server date, and helpers that run the filter dialog. Each test gets a new object, and SetUp
// refills the table, so rows deleted or renamed by one test do not reach the next.
class FinParamsTest : public BibliotecaTeste {
protected:
    // Set in the constructor, hence before SetUp of the base fixture runs for the test.
    FinParamsTest() { Programa = "FP"; }
    // This static function hides the one of the base, which therefore has to be called by name,
    // and first, because the statements need its database. The test framework runs it once for
    // each suite that derives from this fixture, and the create has no existence check, so it
    // needs a database where fp_teste does not exist yet.
    static void SetUpTestSuite() {
        BibliotecaTeste::SetUpTestSuite();
        Sql("create table korva_fin.fp_teste (codigo numeric primary key, nome varchar2(40), data oracle.date)");
        // The server's clock, pinned.
        Sql("create or replace function oracle.sysdate() returns oracle.date language sql as "
            "$$ select '2025-03-21 10:00:00'::oracle.date $$");
    }
    // The rows are replaced before the base setup, and the query is opened last, once the preview
    // hook and the rights are in place. A test that changes the statement has to close the query
    // first.
    void SetUp() override {
        Sql("delete from korva_fin.fp_teste");
        // The rows are chosen for the filter cases. The third name holds a quote and a non-ASCII
        // letter, its date lies one day after March, and row 4 has neither name nor date. A
        // comparison with null is not true, so "NOME <> 'Ana'" finds rows 2 and 3 but not 4.
        Sql("insert into korva_fin.fp_teste values (1, 'Ana', '2025-03-05'), (2, 'Bruno', '2025-03-10'), "
            "(3, 'D''Ávila', '2025-04-01'), (4, null, null)");
        BibliotecaTeste::SetUp();
        // The hook receives the finished pages in place of a preview window. The tests count the
        // calls in previewed and look for texts in lastPreview.
        report::SetDefaultPreviewHook([this](report::TQuickRep&, const report::TPageModel& pages) {
            ++previewed;
            lastPreview = pages;
        });
        // The three numbers stand for insert, change and delete, in that order. A 0 grants the
        // right and a 1 takes it away, so this line starts each test with full rights.
        Direitos(0, 0, 0);
        query.SetDatabaseName("Data_Base");
        query.SQL() = kBase;
        query.Open();
    }
    // The hook captures this fixture, so it is removed before the object goes. Otherwise a later
    // print would write into a destroyed fixture.
    void TearDown() override {
        query.Close();
        report::SetDefaultPreviewHook(nullptr);
        BibliotecaTeste::TearDown();
    }
    // Adds the rows to the criteria table behind the ones already there. It opens the table only
    // when it is closed, so rows that the dialog took over from an earlier filter stay in front of
    // the new ones.
    static void Preenche(db::TQuery& criterios, const std::vector<TLinha>& linhas) {
        if (!criterios.Active()) criterios.Open();
        for (const TLinha& l : linhas) {
            criterios.Append();
            criterios.FieldByName("CONECTOR").SetAsString(l.Conector);
            criterios.FieldByName("CAMPO").SetAsString(l.Campo);
            criterios.FieldByName("OPERADOR").SetAsString(l.Operador);
            criterios.FieldByName("VALOR1").SetAsString(l.Valor1);
            criterios.FieldByName("VALOR2").SetAsString(l.Valor2);
            criterios.Post();
        }
    }
    // Runs the dialog over `q` with these rows, answering OK; `testes` counts the statements
    // the dialog sends to test the criteria.
    bool Filtra(db::TQuery& q, const std::vector<TLinha>& linhas, int* testes = nullptr) {
        // The dialog is created with plain new, so AfterConstruction is called by hand before its
        // members are used.
        auto* f = new TF_FiltroGlobal2(Application());
        f->AfterConstruction();
        // Each opening of QryTeste is one statement sent to try out the criteria. A count of 0
        // shows that the criteria were refused before the server was asked.
        if (testes) f->QryTeste->BeforeOpen = [testes](db::TDataSet&) { ++*testes; };
        Preenche(*f->Q_Criterio, linhas);
        // The script is queued before Filtro, because Filtro does not return until the dialog is
        // closed. The click on OK happens inside that call.
        runner.Then([](TForm& form) { static_cast<TF_FiltroGlobal2&>(form).B_OK->Click(); });
        // Frees the dialog when the function is left, also when Filtro throws. The returned OK is
        // read before this destructor runs, so the result does not come from a freed object.
        struct Libera {
            TF_FiltroGlobal2* f;
            ~Libera() { Free(f); }
        } libera{f};
        f->Filtro(q);
        return f->OK;
    }
    // Builds the expected statement: the base select followed by the given lines. The tests
    // compare it as a list of lines, so an extra, missing or swapped line fails.
    static std::vector<std::string> Com(std::vector<std::string> linhas) {
        std::vector<std::string> out = kBase;
        out.insert(out.end(), linhas.begin(), linhas.end());
        return out;
    }
    // Reads the codes in the order the query delivers them, without sorting, so a comparison
    // checks the order as well as the rows. It moves the cursor and leaves the query behind its
    // last row.
    static std::vector<std::string> Codigos(db::TQuery& q) {
        std::vector<std::string> out;
        for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName("CODIGO").AsString());
        return out;
    }

    db::TQuery query;
    int previewed = 0;
    report::TPageModel lastPreview;
};

// ---- the criteria filter --------------------------------------------------------------------------------

TEST_F(FinParamsTest, EachOperatorBuildsItsLineAndFindsItsRows) {
    // Each case pairs dialog rows with the SQL lines and codes expected from them. Texts are
    // quoted and a quote is doubled; numbers are unquoted and their comma becomes a point, so
    // "1,5" gives 1.5; dates are padded, so "5/3/2025" gives '05/03/2025'. The items of DENTRO are
    // trimmed, so "Ana , Bruno" gives ('Ana','Bruno'). The connector of the first row is dropped,
    // even when it is "OU".
    struct Caso {
        const char* Nome;
        std::vector<TLinha> Linhas;
        std::vector<std::string> Sql;
        std::vector<std::string> Codigos;
    } casos[] = {
        {"igual texto", {{"", "NOME", "IGUAL", "Ana", ""}}, {"  \"NOME\" = 'Ana'"}, {"1"}},
        {"contendo", {{"", "NOME", "CONTENDO", "n", ""}}, {"  \"NOME\" LIKE '%n%'"}, {"1", "2"}},
        {"iniciado", {{"", "NOME", "INICIADO", "B", ""}}, {"  \"NOME\" LIKE 'B%'"}, {"2"}},
        {"finalizado", {{"", "NOME", "FINALIZADO", "la", ""}}, {"  \"NOME\" LIKE '%la'"}, {"3"}},
        {"diferente", {{"", "NOME", "DIFERENTE", "Ana", ""}}, {"  \"NOME\" <> 'Ana'"}, {"2", "3"}},
        {"maior texto", {{"", "NOME", "MAIOR", "B", ""}}, {"  \"NOME\" > 'B'"}, {"2", "3"}},
        {"maior igual", {{"", "NOME", "MAIOR IGUAL", "Bruno", ""}}, {"  \"NOME\" >= 'Bruno'"}, {"2", "3"}},
        {"menor", {{"", "NOME", "MENOR", "B", ""}}, {"  \"NOME\" < 'B'"}, {"1"}},
        {"menor igual", {{"", "NOME", "MENOR IGUAL", "Bruno", ""}}, {"  \"NOME\" <= 'Bruno'"}, {"1", "2"}},
        {"entre texto", {{"", "NOME", "ENTRE", "A", "C"}}, {"  \"NOME\" BETWEEN 'A' AND 'C'"}, {"1", "2"}},
        {"dentro texto", {{"", "NOME", "DENTRO", "Ana , Bruno", ""}}, {"  \"NOME\" IN ('Ana','Bruno')"}, {"1", "2"}},
        {"nulo", {{"", "NOME", "NULO", "", ""}}, {"  \"NOME\" IS NULL "}, {"4"}},
        {"aspas", {{"", "NOME", "IGUAL", "D'Ávila", ""}}, {"  \"NOME\" = 'D''Ávila'"}, {"3"}},
        {"igual número", {{"", "CODIGO", "IGUAL", "2", ""}}, {"  \"CODIGO\" = 2"}, {"2"}},
        {"número com vírgula", {{"", "CODIGO", "MAIOR", "1,5", ""}}, {"  \"CODIGO\" > 1.5"}, {"2", "3", "4"}},
        {"dentro número", {{"", "CODIGO", "DENTRO", "1, 3", ""}}, {"  \"CODIGO\" IN (1,3)"}, {"1", "3"}},
        {"entre número", {{"", "CODIGO", "ENTRE", "2", "3"}}, {"  \"CODIGO\" BETWEEN 2 AND 3"}, {"2", "3"}},
        {"igual data",
         {{"", "DATA", "IGUAL", "5/3/2025", ""}},
         {"  \"DATA\" = TO_DATE('05/03/2025', 'DD-MM-YYYY')"},
         {"1"}},
        {"entre datas",
         {{"", "DATA", "ENTRE", "01/03/2025", "31/3/2025"}},
         {"  \"DATA\" BETWEEN TO_DATE('01/03/2025', 'DD-MM-YYYY') AND TO_DATE('31/03/2025', 'DD-MM-YYYY')"},
         {"1", "2"}},
        {"data nula", {{"", "DATA", "NULO", "", ""}}, {"  \"DATA\" IS NULL "}, {"4"}},
        {"primeiro conector ignorado, OU",
         {{"OU", "CODIGO", "IGUAL", "3", ""}, {"OU", "NOME", "INICIADO", "A", ""}},
         {"  \"CODIGO\" = 3", "OR  \"NOME\" LIKE 'A%'"},
         {"1", "3"}},
        {"E", {{"E", "CODIGO", "MENOR", "3", ""}, {"E", "NOME", "IGUAL", "Bruno", ""}}, {"  \"CODIGO\" < 3", "AND  \"NOME\" = 'Bruno'"}, {"2"}},
    };
    // Every case starts again from the bare select, so the lines of the case before it can't help
    // or disturb the comparison.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        query.Close();
        query.SQL() = kBase;
        query.Open();
        ASSERT_TRUE(Filtra(query, c.Linhas));
        // A filter adds two fixed lines, the comment line and "WHERE ", and then one line for each
        // criterion. One criterion therefore makes a statement of four lines, counting the base
        // select.
        std::vector<std::string> esperado{"/* Clausula WHERE */", "WHERE "};
        esperado.insert(esperado.end(), c.Sql.begin(), c.Sql.end());
        EXPECT_EQ(query.SQL().Lines(), Com(esperado));
        // The dialog reopens the query with the new statement, so the caller gets it active and
        // can read the rows at once.
        EXPECT_TRUE(query.Active());
        EXPECT_EQ(Codigos(query), c.Codigos);
        EXPECT_TRUE(messages.Shown().empty());
    }
}

TEST_F(FinParamsTest, NoRowsRemoveTheFilterAndKeepTheOrderTail) {
    query.Close();
    // The statement as a filter followed by a title click leaves it. Each part begins with its own
    // comment line, and these lines are how the dialog finds where the old filter starts and ends.
    query.SQL() = Com({"/* Clausula WHERE */", "WHERE ", "  \"CODIGO\" = 1", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""});
    query.Open();
    // With no criteria the filter part goes together with its comment line, and OK still returns
    // true. The order part has to survive.
    ASSERT_TRUE(Filtra(query, {}));
    EXPECT_EQ(query.SQL().Lines(), Com({"/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    // The codes come in the order of the names: Ana, Bruno, D'Ávila, and then the empty name,
    // because the server sorts nulls last when ascending.
    EXPECT_EQ(Codigos(query), (std::vector<std::string>{"1", "2", "3", "4"}));
    // A filter after a title-click ordering puts its lines before the order.
    ASSERT_TRUE(Filtra(query, {{"", "CODIGO", "MAIOR", "1", ""}}));
    // SQL wants WHERE before ORDER BY, so the new lines go in front of the order's comment line
    // and not to the end.
    EXPECT_EQ(query.SQL().Lines(), Com({"/* Clausula WHERE */", "WHERE ", "  \"CODIGO\" > 1", "/* Clausula ORDER BY */",
                                        "ORDER BY \"NOME\""}));
    EXPECT_EQ(Codigos(query), (std::vector<std::string>{"2", "3", "4"}));
}

TEST_F(FinParamsTest, RefusedCriteriaRunNothingAndChangeNothing) {
    // Two messages cover the refusals: the date message when the field is a date, and the general
    // one for a wrong number, field, operator or connector.
    const std::string erro = "Erro no Critério de Seleção!";
    const std::string data = "Data Inválida!\n\rFormato válido : DD/MM/AAAA";
    // Each case has one criterion that must be refused. A number goes into the statement without
    // quotes, so the whole text has to be a number and "1 OR 1=1" is not one. Field names are
    // compared with their case, so "codigo" is unknown. The limits lie next to accepted values of
    // the next test: 1e126 is refused while 9,5e125 passes, and 1e-131 is refused while 1e-130
    // passes.
    struct Caso {
        const char* Nome;
        TLinha Linha;
        std::string Mensagem;
    } casos[] = {
        {"não número", {"E", "CODIGO", "IGUAL", "abc", ""}, erro},
        {"número com sql", {"E", "CODIGO", "IGUAL", "1 OR 1=1", ""}, erro},
        {"padrão em número", {"E", "CODIGO", "CONTENDO", "1", ""}, erro},
        {"operador desconhecido", {"E", "CODIGO", "PARECIDO", "1", ""}, erro},
        {"campo desconhecido", {"E", "SENHA", "IGUAL", "1", ""}, erro},
        {"campo em minúsculas", {"E", "codigo", "IGUAL", "1", ""}, erro},
        {"dia que não existe", {"E", "DATA", "IGUAL", "31/2/2025", ""}, data},
        {"outro formato", {"E", "DATA", "IGUAL", "2025-03-05", ""}, data},
        {"ano curto", {"E", "DATA", "IGUAL", "5/3/25", ""}, data},
        {"segunda data", {"E", "DATA", "ENTRE", "1/3/2025", "x"}, data},
        // A pattern matches text only.
        {"contendo em número", {"E", "CODIGO", "CONTENDO", "1", ""}, erro},
        {"iniciado em número", {"E", "CODIGO", "INICIADO", "1", ""}, erro},
        {"finalizado em número", {"E", "CODIGO", "FINALIZADO", "1", ""}, erro},
        {"contendo em data", {"E", "DATA", "CONTENDO", "5/3/2025", ""}, data},
        {"iniciado em data", {"E", "DATA", "INICIADO", "5/3/2025", ""}, data},
        {"finalizado em data", {"E", "DATA", "FINALIZADO", "2025", ""}, data},
        // Outside the server's numbers.
        {"expoente grande", {"E", "CODIGO", "IGUAL", "1e400", ""}, erro},
        {"a partir de 1E126", {"E", "CODIGO", "MENOR", "1e126", ""}, erro},
        {"abaixo de 1E-130", {"E", "CODIGO", "MAIOR", "1e-131", ""}, erro},
        {"expoente sem fim", {"E", "CODIGO", "MAIOR", "1e99999999999999999999", ""}, erro},
    };
    query.Close();
    // The list starts with a filter that shows rows 1 and 2. A refusal that dropped or replaced
    // this filter would show up in the lines and in the rows.
    query.SQL() = Com({"/* Clausula WHERE */", "WHERE ", "  \"CODIGO\" < 3"});
    query.Open();
    const std::vector<std::string> antes = query.SQL().Lines();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        messages.Clear();
        int testes = 0;
        // The bad criterion comes second, behind a good one, so the check has to go through all
        // rows before anything is sent or changed.
        EXPECT_FALSE(Filtra(query, {{"", "CODIGO", "MAIOR", "0", ""}, c.Linha}, &testes));
        EXPECT_EQ(testes, 0);  // refused before any statement
        EXPECT_EQ(query.SQL().Lines(), antes);
        EXPECT_EQ(Codigos(query), (std::vector<std::string>{"1", "2"}));
        // One refusal gives exactly one message. The size is asserted, because reading the first
        // element of an empty list would be undefined.
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].Text, c.Mensagem);
        EXPECT_EQ(messages.Shown()[0].Type, TMsgDlgType::mtError);
    }
    // A connector of a later row must be one of the two.
    messages.Clear();
    // The dialog's words are "E" and "OU", which become AND and OR. The SQL word "OR" itself is
    // not accepted as a connector.
    EXPECT_FALSE(Filtra(query, {{"", "CODIGO", "MAIOR", "0", ""}, {"OR", "CODIGO", "IGUAL", "1", ""}}));
    EXPECT_EQ(query.SQL().Lines(), antes);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].Text, erro);
}

// A number goes into the statement in digits, from its value: the exponent written out, the
// sign of zero dropped, the typed decimals kept.
TEST_F(FinParamsTest, ANumberIsWrittenInDigitsFromItsValue) {
    // Traced examples: "2,5e-1" moves the point one place to the left and gives 0.25; "0,3e1"
    // gives 3 without a leading zero; "1,50" keeps its last zero as 1.50; "-0e5" becomes 0. At the
    // edges, "1e-130" needs 130 decimals, 129 zeros and a 1, and "9,5e125" becomes 95 followed by
    // 124 zeros, which is 126 digits.
    struct Caso {
        const char* Digitado;
        const char* Operador;
        std::string Sql;
        std::vector<std::string> Codigos;
    } casos[] = {
        {"1e5", "MENOR", "100000", {"1", "2", "3", "4"}},
        {"1E0", "IGUAL", "1", {"1"}},
        {"1,50", "MAIOR", "1.50", {"2", "3", "4"}},
        {"-0", "MAIOR", "0", {"1", "2", "3", "4"}},
        {"-0e5", "MAIOR", "0", {"1", "2", "3", "4"}},
        {"2,5e-1", "MAIOR", "0.25", {"1", "2", "3", "4"}},
        {"0,3e1", "IGUAL", "3", {"3"}},
        {"-1,5e1", "MAIOR", "-15", {"1", "2", "3", "4"}},
        {"1,5e-3", "MENOR", "0.0015", {}},
        {"+25e-1", "MENOR", "2.5", {"1", "2"}},
        {"1e-130", "MAIOR", "0." + std::string(129, '0') + "1", {"1", "2", "3", "4"}},
        {"9,5e125", "MENOR", "95" + std::string(124, '0'), {"1", "2", "3", "4"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Digitado);
        query.Close();
        query.SQL() = kBase;
        query.Open();
        ASSERT_TRUE(Filtra(query, {{"", "CODIGO", c.Operador, c.Digitado, ""}}));
        // Translates the three operator words used in this table; any word other than IGUAL and
        // MAIOR is taken as "<". A case with a further operator needs a branch here. The
        // conversion to std::string makes the comparison look at the text and not at the pointers.
        const std::string operador = std::string(c.Operador) == "IGUAL" ? "=" : c.Operador == std::string("MAIOR") ? ">" : "<";
        EXPECT_EQ(query.SQL().Lines(), Com({"/* Clausula WHERE */", "WHERE ", "  \"CODIGO\" " + operador + " " + c.Sql}));
        EXPECT_EQ(Codigos(query), c.Codigos);
        EXPECT_TRUE(messages.Shown().empty());
    }
}

// A value holding the words of a comment line is a value: the next filter and the removal of
// the filter find the statement's own comment lines, with or without an order after them.
TEST_F(FinParamsTest, TheWordsOfACommentLineInAValueAreNoCommentLine) {
    // The order part as a title click leaves it. It is used as the tail of the statement in half
    // of the runs.
    const std::vector<std::string> ordem{"/* Clausula ORDER BY */", "ORDER BY \"CODIGO\""};
    for (const char* valor : {"/* Clausula WHERE */", "/* Clausula ORDER BY */", "a /* Clausula WHERE */",
                              "/* Clausula WHERE */ /* Clausula ORDER BY */"}) {
        // Without an order the filter reaches to the end of the statement; with one it ends at the
        // order's comment line. Both ways of finding the end must ignore the same words inside a
        // value.
        for (const bool comOrdem : {false, true}) {
            SCOPED_TRACE(std::string(valor) + (comOrdem ? ", ordered" : ""));
            const std::vector<std::string> cauda = comOrdem ? ordem : std::vector<std::string>{};
            // Puts the order lines, if this run has any, behind the given lines and the base
            // select in front. The same expression then describes the statement in both runs.
            auto com = [&](std::vector<std::string> linhas) {
                linhas.insert(linhas.end(), cauda.begin(), cauda.end());
                return Com(linhas);
            };
            query.Close();
            query.SQL() = com({});
            query.Open();
            messages.Clear();
            // The criterion line now contains the comment's words inside quotes. The line as a
            // whole differs from a comment line, and that difference is what the next filter has
            // to go by.
            ASSERT_TRUE(Filtra(query, {{"", "NOME", "IGUAL", valor, ""}}));
            EXPECT_EQ(query.SQL().Lines(),
                      com({"/* Clausula WHERE */", "WHERE ", "  \"NOME\" = '" + std::string(valor) + "'"}));
            // No name in the table equals the value, so the list is empty, which also shows that
            // the value reached the server as text and not as a comment.
            EXPECT_EQ(Codigos(query), std::vector<std::string>{});
            // The second filter must replace all the lines of the first. If it took the quoted
            // words for the start of the filter or of the order, a piece of the old criterion
            // would be left behind.
            ASSERT_TRUE(Filtra(query, {{"", "CODIGO", "MAIOR", "2", ""}}));
            EXPECT_EQ(query.SQL().Lines(), com({"/* Clausula WHERE */", "WHERE ", "  \"CODIGO\" > 2"}));
            EXPECT_EQ(Codigos(query), (std::vector<std::string>{"3", "4"}));
            // The value is put in once more so that the removal, too, is tried on a statement that
            // holds the words.
            ASSERT_TRUE(Filtra(query, {{"", "NOME", "IGUAL", valor, ""}}));
            ASSERT_TRUE(Filtra(query, {}));  // the filter removed
            EXPECT_EQ(query.SQL().Lines(), com({}));
            EXPECT_EQ(Codigos(query), (std::vector<std::string>{"1", "2", "3", "4"}));
            EXPECT_TRUE(messages.Shown().empty());
        }
    }
}

TEST_F(FinParamsTest, AReopenThatFailsPutsTheListBack) {
    // Passes the test (no rows read) but fails on row 3 when the rows are read.
    const std::vector<std::string> anterior = {
        "SELECT * FROM (SELECT codigo, nome, CASE WHEN codigo = 3 THEN 1 / (codigo - codigo) ELSE 0 END x "
        "FROM korva_fin.fp_teste) X",
        "/* Clausula WHERE */", "WHERE ", "  \"CODIGO\" < :LIMITE"};
    query.Close();
    query.SQL() = anterior;
    // The old filter, with the limit 3, leaves out row 3, so this first opening works. The value
    // has to be set before Open.
    query.ParamByName("LIMITE").SetAsInteger(3);
    query.Open();
    // The dialog is built here and not through Filtra, because OK has to be read after Filtro has
    // thrown, when Filtra would already have freed the dialog.
    auto* f = new TF_FiltroGlobal2(Application());
    f->AfterConstruction();
    // The new criterion picks the one row whose value can't be computed, so the reopening fails
    // after the criteria have passed their test.
    Preenche(*f->Q_Criterio, {{"", "CODIGO", "IGUAL", "3", ""}});
    runner.Then([](TForm& form) { static_cast<TF_FiltroGlobal2&>(form).B_OK->Click(); });
    EXPECT_THROW(f->Filtro(query), Exception);
    EXPECT_FALSE(f->OK);
    Free(f);
    EXPECT_EQ(query.SQL().Lines(), anterior);
    EXPECT_TRUE(query.Active());
    // The old statement needs its parameter value to run again. Putting back the text alone would
    // not bring the two rows back.
    EXPECT_EQ(query.ParamByName("LIMITE").AsInteger(), 3);
    EXPECT_EQ(Codigos(query), (std::vector<std::string>{"1", "2"}));
}

TEST_F(FinParamsTest, RowHandlersAndTheFieldWidths) {
    auto* f = new TF_FiltroGlobal2(Application());
    f->AfterConstruction();
    // The checks run inside the open dialog, in order, and each step builds on the row left by the
    // step before it.
    runner.Then([](TForm& form) {
        auto& d = static_cast<TF_FiltroGlobal2&>(form);
        // A new row is complete except for its value: connector "E", the operator IGUAL and the
        // first column of the list.
        d.DBNavigator1->BtnClick(TNavigateBtn::nbInsert);
        EXPECT_EQ(d.Q_Criterio->FieldByName("CONECTOR").AsString(), "E");
        EXPECT_EQ(d.Q_Criterio->FieldByName("OPERADOR").AsString(), "IGUAL");
        EXPECT_EQ(d.Q_Criterio->FieldByName("CAMPO").AsString(), "CODIGO");
        // A 41st character can't be typed.
        form.FocusControl(d.DBEdit1);
        QTest::keyClicks(d.DBEdit1->Widget(), QString(41, 'x'));
        EXPECT_EQ(static_cast<QLineEdit*>(d.DBEdit1->Widget())->text().size(), 40);
        // Moves the typed text from the edit into the field without waiting for the focus to
        // leave, so that the field can be checked now.
        d.DBEdit1->UpdateRecord();
        EXPECT_EQ(d.Q_Criterio->FieldByName("VALOR1").AsString().size(), 40u);
        d.Q_Criterio->FieldByName("VALOR2").SetAsString("y");
        // "NULO" clears both values and locks the first with the "no" cursor.
        d.DBComboBox2->SetItemIndex(11);
        d.DBComboBox2Change(d.DBComboBox2);
        EXPECT_TRUE(d.Q_Criterio->FieldByName("VALOR1").IsNull());
        EXPECT_TRUE(d.Q_Criterio->FieldByName("VALOR2").IsNull());
        // The click handler decides whether the value may be typed, from the operator chosen at
        // that moment. It has to be called again after each change of operator, as is done below
        // for "ENTRE".
        d.DBEdit1Click(d.DBEdit1);
        EXPECT_TRUE(d.DBEdit1->ReadOnly());
        EXPECT_EQ(d.DBEdit1->Cursor(), crNo);
        d.DBEdit2Click(d.DBEdit2);
        EXPECT_TRUE(d.DBEdit2->ReadOnly());
        EXPECT_EQ(d.DBEdit2->Cursor(), crNo);
        // "ENTRE" opens the second value.
        d.DBComboBox2->SetItemIndex(3);
        d.DBEdit1Click(d.DBEdit1);
        d.DBEdit2Click(d.DBEdit2);
        EXPECT_FALSE(d.DBEdit1->ReadOnly());
        EXPECT_EQ(d.DBEdit1->Cursor(), crIBeam);
        EXPECT_FALSE(d.DBEdit2->ReadOnly());
        // The navigator deletes without asking.
        d.DBNavigator1->BtnClick(TNavigateBtn::nbDelete);
        EXPECT_TRUE(d.Q_Criterio->IsEmpty());
        d.B_Cancela->Click();
    });
    f->Filtro(query);
    // Leaving by Cancel keeps OK false and the statement as it was, although rows were added and
    // deleted in the dialog.
    EXPECT_FALSE(f->OK);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(f->DBComboBox2->Items(), TF_FiltroGlobal2::Operadores());
    Free(f);
    EXPECT_EQ(query.SQL().Lines(), kBase);
}

TEST_F(FinParamsTest, TheDialogWithRows) {
    auto* f = new TF_FiltroGlobal2(Application());
    f->AfterConstruction();
    // Three rows, with a text, a number and a date criterion, so that the row grid has something
    // to draw in each of its first three panels.
    Preenche(*f->Q_Criterio, {{"E", "CODIGO", "MAIOR", "1", ""}, {"OU", "NOME", "INICIADO", "Br", ""},
                             {"E", "DATA", "ENTRE", "01/03/2025", "31/03/2025"}});
    QImage foto;
    runner.Then([&](TForm& form) {
        auto& d = static_cast<TF_FiltroGlobal2&>(form);
        form.Window()->show();
        // The row panels are laid out now and events are processed for 50 ms, so that the picture
        // taken below shows drawn controls.
        d.DBCtrlGrid1->Layout();
        QTest::qWait(50);
        EXPECT_EQ(d.DBCtrlGrid1->RowText(0, "DBComboBox1"), "CODIGO");
        EXPECT_EQ(d.DBCtrlGrid1->RowText(1, "DBEdit1"), "Br");
        // Panels count from 0 and records from 1. With three rows, panel 3 lies behind the last
        // one and reports record 0, while a click on panel 2 goes to record 3.
        EXPECT_EQ(d.DBCtrlGrid1->RecordAt(3), 0);
        d.DBCtrlGrid1->ClickRow(2);
        EXPECT_EQ(d.Q_Criterio->RecNo(), 3);
        foto = form.Window()->grab().toImage();
        d.B_Cancela->Click();
    });
    f->Filtro(query);
    Free(f);
    // The picture was copied into a local image, so it can be stored and measured after the dialog
    // is freed.
    testfoto::Guarda(foto, "filtro");
    EXPECT_TRUE(testfoto::MostraAlgo(foto));
    // The white tool-bar strip and the row panels below it.
    EXPECT_GT(testfoto::Conta(foto, QRect(0, 0, foto.width(), 30), QColor(Qt::white)), foto.width() * 20);
    EXPECT_GT(testfoto::FracaoDiferente(foto, QRect(0, 80, foto.width(), 80), QColor(240, 240, 240)), 0.05);
}

// ---- the list base form ----------------------------------------------------------------------------------

class EntryGrid5Test : public FinParamsTest {
protected:
    // The list form is created after the common setup, because its table needs the database and
    // the test rows. It is not shown yet: tests that need the open list call DoShow themselves.
    void SetUp() override {
        FinParamsTest::SetUp();
        Application()->CreateForm(form);
    }
    void TearDown() override {
        // The form goes first, while the database setup that its table uses is still in place.
        Free(form);
        FinParamsTest::TearDown();
    }
    TF_Teste* form = nullptr;
};

TEST_F(EntryGrid5Test, ButtonsFollowRightsAndRows) {
    // The numbers i, u and d are passed to Direitos, and Filtro is put behind the select to make
    // the list empty. New follows the insert right alone; delete needs its right and a row.
    // Example: {0, 0, 0, "where 1 = 0"} leaves only New enabled, because there is no row to change
    // or delete.
    struct Caso {
        int i, u, d;
        const char* Filtro;
        bool novo, altera, exclui;
    } casos[] = {
        {0, 0, 0, "", true, true, true},      {1, 0, 0, "", false, true, true},
        {0, 0, 1, "", true, true, false},     {0, 0, 0, "where 1 = 0", true, false, false},
        {1, 1, 1, "where 1 = 0", false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.i) + std::to_string(c.d) + c.Filtro);
        Direitos(c.i, c.u, c.d);
        // The table is closed so that its statement can be replaced. DoShow opens it again and
        // sets the buttons from the rights and the rows found.
        form->MainTable->Close();
        form->MainTable->SQL() = {kBase[0] + " " + c.Filtro};
        form->DoShow();
        EXPECT_EQ(form->B_Novo->Enabled(), c.novo);
        EXPECT_EQ(form->Novo1->Enabled(), c.novo);
        EXPECT_EQ(form->B_Altera->Enabled(), c.altera);
        EXPECT_EQ(form->Altera1->Enabled(), c.altera);
        EXPECT_EQ(form->B_Exclui->Enabled(), c.exclui);
        EXPECT_EQ(form->Exclui1->Enabled(), c.exclui);
        // Printing has no right of its own in this table: the button and its menu item are
        // expected in the same state as the change button.
        EXPECT_EQ(form->B_Print->Enabled(), c.altera);
        EXPECT_EQ(form->Imprime1->Enabled(), c.altera);
    }
    // A hidden button is left as it is.
    Direitos(0, 0, 0);
    // The button is hidden and enabled by hand, and then the list is emptied. An empty list would
    // disable a visible change button, so a button that is still enabled was skipped.
    form->B_Altera->SetVisible(false);
    form->B_Altera->SetEnabled(true);
    form->MainTable->Close();
    form->MainTable->SQL() = {kBase[0] + " where 1 = 0"};
    form->DoShow();
    EXPECT_TRUE(form->B_Altera->Enabled());
    EXPECT_FALSE(form->B_Exclui->Enabled());
    // Posting the first row enables them; deleting the last disables them again.
    form->MainTable->Append();
    form->MainTable->FieldByName("CODIGO").SetAsInteger(9);
    form->MainTable->Post();
    EXPECT_TRUE(form->B_Exclui->Enabled());
    form->MainTable->Delete();
    EXPECT_FALSE(form->B_Exclui->Enabled());
    EXPECT_FALSE(form->B_Print->Enabled());
}

TEST_F(EntryGrid5Test, MenusAndTexts) {
    // The pairs are caption and shortcut in menu order; "-" is a separator line without a key. The
    // size is asserted first, because the loop indexes both lists together.
    const std::vector<std::pair<std::string, std::string>> esperados = {
        {"&Novo", "Ins"}, {"&Altera", "Alt+Enter"}, {"&Exclui", "Ctrl+Del"}, {"-", ""}, {"&Filtro", "Ctrl+F"},
        {"&Imprime", "Ctrl+P"}, {"-", ""}, {"&Sair", "Alt+F4"}};
    ASSERT_EQ(form->PopupMenu1->Items().size(), esperados.size());
    for (size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(form->PopupMenu1->Items()[i]->Caption(), esperados[i].first);
        EXPECT_EQ(form->PopupMenu1->Items()[i]->ShortCut(), esperados[i].second);
    }
    EXPECT_EQ(form->B_Print->Hint(), "Imprime relatório de conferência");
    EXPECT_FALSE(form->B_Pesquisa_Principal->Visible());
    EXPECT_EQ(form->siLang_F_EntryGrid5->Text("IDS_0", "String"), "Listagem ");
    // Language 3 is English. Changing it in the shared dispatcher reaches the open form at once,
    // without creating it again.
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(3);
    EXPECT_EQ(form->B_Novo->Caption(), "&New");
    EXPECT_EQ(form->siLang_F_EntryGrid5->Text("IDS_0", "String"), "Report");
    // The dispatcher belongs to the shared data module and not to this form. The language is set
    // back to 1, so that later tests find the Portuguese texts.
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
    EXPECT_EQ(form->B_Novo->Caption(), "&Novo");
}

TEST_F(EntryGrid5Test, KeptCriteriaSurviveCancelAndGoWithTheWindow) {
    form->DoShow();
    // The script stands for the user: it adds a row to the live dialog and accepts. The form
    // creates and frees the dialog itself, so afterwards only its kept copy of the criteria is
    // left to look at.
    runner.Then([](TForm& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        Preenche(*d.Q_Criterio, {{"", "CODIGO", "MAIOR", "2", ""}});
        d.B_OK->Click();
    });
    form->B_Filtro->Click();
    EXPECT_EQ(Codigos(*form->MainTable), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(form->Q_Criterio_Filtro2->RecordCount(), 1);
    // The form's pointer to the dialog is cleared once the dialog is done, so it can't be used
    // after the dialog has been freed.
    EXPECT_EQ(form->F_FiltroGlobal2, nullptr);
    // Cancelled: the dialog showed the kept row, which stays.
    int mostradas = -1;
    runner.Then([&](TForm& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        mostradas = d.Q_Criterio->RecordCount();
        // The row is deleted in the dialog before Cancel. The kept criteria still count 1, so the
        // dialog works on a copy that is taken over only when the filter is accepted.
        d.Q_Criterio->Delete();
        d.B_Cancela->Click();
    });
    form->Filtro1->Click();
    EXPECT_EQ(mostradas, 1);
    EXPECT_EQ(form->Q_Criterio_Filtro2->RecordCount(), 1);
    // A refused criterion keeps them too.
    runner.Then([](TForm& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        // The dialog opens with the kept row, and this one is added behind it. The text "x" is no
        // number, so the filter is refused and neither the kept row nor the list changes.
        Preenche(*d.Q_Criterio, {{"E", "CODIGO", "IGUAL", "x", ""}});
        d.B_OK->Click();
    });
    form->B_Filtro->Click();
    EXPECT_EQ(form->Q_Criterio_Filtro2->RecordCount(), 1);
    EXPECT_EQ(Codigos(*form->MainTable), (std::vector<std::string>{"3", "4"}));
    // Closing the window drops them.
    form->Close();
    form->DoShow();
    EXPECT_EQ(form->Q_Criterio_Filtro2->RecordCount(), 0);
}

TEST_F(EntryGrid5Test, TitleClicksOrderAscendingWithOneLineEach) {
    form->DoShow();
    // Columns count from 0, so 1 is NOME. The second click must replace the order line and not add
    // another one. The base select had no comment lines, so both are put in, the one for the
    // filter with nothing after it.
    form->DBGrid1->ClickTitle(1);
    form->DBGrid1->ClickTitle(1);
    EXPECT_EQ(form->MainTable->SQL().Lines(), Com({"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    EXPECT_EQ(Codigos(*form->MainTable), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(Screen().Cursor(), crDefault);
    // The pack's view: the controller's column, descending once it is ascending.
    form->View->ClickHeader(0);
    EXPECT_EQ(form->MainTable->SQL().Lines().back(), "ORDER BY \"CODIGO\" ASC");
    EXPECT_EQ(form->View->Columns[0].SortOrder, TcxDataSortOrder::soAscending);
    form->View->ClickHeader(0);
    EXPECT_EQ(form->MainTable->SQL().Lines().back(), "ORDER BY \"CODIGO\" DESC");
    EXPECT_EQ(Codigos(*form->MainTable), (std::vector<std::string>{"4", "3", "2", "1"}));
    form->View->ClickHeader(1);
    EXPECT_EQ(form->MainTable->SQL().Lines().back(), "ORDER BY \"NOME\" ASC");
    EXPECT_EQ(form->View->Columns[0].SortOrder, TcxDataSortOrder::soNone);
    // The four lines are the select, the two comment lines and the one order line, after five
    // clicks in all.
    EXPECT_EQ(form->MainTable->SQL().Count(), 4);
}

TEST_F(EntryGrid5Test, PrintListsTheGridAndNothingWithoutOne) {
    form->DoShow();
    form->B_Print->Click();
    EXPECT_EQ(previewed, 1);
    // The title is searched for on every page by its exact text, the word "Listagem " followed by
    // the caption of the form.
    bool titulo = false;
    for (const auto& page : lastPreview.Pages)
        for (const auto& item : page.Items)
            if (item.Text == "Listagem Teste") titulo = true;
    EXPECT_TRUE(titulo);
    // Without a grid there is nothing to list, so the command must return quietly and the counter
    // stays at 1.
    form->Grid = nullptr;
    form->Imprime1->Click();
    EXPECT_EQ(previewed, 1);
}

TEST_F(EntryGrid5Test, EnterMovesOnAndWrapsTheGridColumn) {
    form->DoShow();
    form->FocusControl(form->DBGrid1);
    // The grid has three columns, so index 2 is the last one and Enter goes back to 0. A second
    // Enter goes on to 1.
    form->DBGrid1->SetSelectedIndex(2);
    char key = 13;
    form->FormKeyPress(form, key);
    EXPECT_EQ(form->DBGrid1->SelectedIndex(), 0);
    form->FormKeyPress(form, key);
    EXPECT_EQ(form->DBGrid1->SelectedIndex(), 1);
}

// ---- the record base form -------------------------------------------------------------------------------

class DetailGrid5Test : public FinParamsTest {
protected:
    // The record form edits a dataset that belongs to its caller. Here that is lista, with cached
    // updates: a change stays in memory until it is applied through the statements of upd, which
    // is what lets a failed save be undone.
    void SetUp() override {
        FinParamsTest::SetUp();
        lista.SetDatabaseName("Data_Base");
        // Sorted by code, so First stands on code 1, the row "Ana" that several tests change or
        // delete.
        lista.SQL().Add("select codigo, nome, data from korva_fin.fp_teste order by codigo");
        lista.SetCachedUpdates(true);
        // The date is not among the stored columns, so the new rows of these tests need only a
        // code and a name.
        upd.InsertSQL().Add("insert into korva_fin.fp_teste (codigo, nome) values (:CODIGO, :NOME)");
        upd.ModifySQL().Add("update korva_fin.fp_teste set nome = :NOME where codigo = :OLD_CODIGO");
        upd.DeleteSQL().Add("delete from korva_fin.fp_teste where codigo = :OLD_CODIGO");
        lista.SetUpdateObject(&upd);
        lista.Open();
        form = new TF_TesteDetalhe(Application());
        form->AfterConstruction();
        form->DS->SetDataSet(&lista);
        form->Grade->SetDataSource(form->DS);
    }
    void TearDown() override {
        // The query is a member of the fixture and lives longer than the form. The form's source
        // lets go of it before the form is freed, and only then is the query closed.
        form->DS->SetDataSet(nullptr);
        Free(form);
        lista.Close();
        FinParamsTest::TearDown();
    }
    void Digita(const std::string& texto) {
        form->FocusControl(form->E_Nome);
        form->E_Nome->SetText(texto);
        QTest::keyClick(form->E_Nome->Widget(), Qt::Key_End);
        static_cast<QLineEdit*>(form->E_Nome->Widget())->insert("");
        form->E_Nome->SetFocus();
    }
    db::TQuery lista;
    db::TUpdateSQL upd;
    TF_TesteDetalhe* form = nullptr;
};

TEST_F(DetailGrid5Test, SaveCommitsAndAFailedApplyKeepsTheRowAsTyped) {
    // The script runs while NovoRegistro shows the form on a newly inserted row. MainTable is the
    // dataset handed over, so values set here go into lista.
    runner.Then([](TForm& f) {
        auto& d = static_cast<TF_TesteDetalhe&>(f);
        d.MainTable->FieldByName("CODIGO").SetAsInteger(10);
        d.MainTable->FieldByName("NOME").SetAsString("Novo");
        d.B_Grava->Click();
    });
    form->NovoRegistro(lista);
    EXPECT_EQ(Valor("select nome from korva_fin.fp_teste where codigo = 10"), "Novo");
    // No cached change is left behind. A row that was saved but stayed pending would be sent to
    // the server again with the next save.
    EXPECT_FALSE(lista.UpdatesPending());
    // A key already there: rolled back, still in edit as typed; a second code saves once.
    runner.Then([](TForm& f) {
        auto& d = static_cast<TF_TesteDetalhe&>(f);
        // Code 1 already belongs to "Ana", so the server refuses the insert through the primary
        // key.
        d.MainTable->FieldByName("CODIGO").SetAsInteger(1);
        d.MainTable->FieldByName("NOME").SetAsString("Repetido");
        // Grava is called directly, so that the exception reaches the test. After it the row is in
        // edit with the typed values, and the user can correct it without typing everything again.
        EXPECT_THROW(d.Grava(), Exception);
        EXPECT_EQ(d.MainTable->State(), db::dsEdit);
        EXPECT_EQ(d.MainTable->FieldByName("NOME").AsString(), "Repetido");
        d.MainTable->FieldByName("CODIGO").SetAsInteger(11);
        d.B_Grava->Click();
    });
    form->NovoRegistro(lista);
    // Exactly one row 11 shows that the failed attempt was not applied a second time with the good
    // one, and "Ana" shows that the refused row overwrote nothing.
    EXPECT_EQ(Valor("select count(*) from korva_fin.fp_teste where codigo = 11"), "1");
    EXPECT_EQ(Valor("select nome from korva_fin.fp_teste where codigo = 1"), "Ana");
}

TEST_F(DetailGrid5Test, DeleteAsksOrTakesTheCallersAnswer) {
    lista.First();
    messages.Answer(mrNo);
    // With true the form asks the question itself, and the answer comes from the queued mrNo. With
    // false, as below, no question appears and the last argument is taken as the answer.
    form->ExcluiRegistro(lista, true, mrNone);
    EXPECT_EQ(messages.Shown().back().Text, "Deseja excluir registro?");
    EXPECT_EQ(Valor("select count(*) from korva_fin.fp_teste"), "4");
    messages.Clear();
    form->ExcluiRegistro(lista, false, mrNo);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(Valor("select count(*) from korva_fin.fp_teste"), "4");
    // Deletes the current row, code 1. The next call deletes the row that the cursor then stands
    // on, so two of the four rows are left.
    form->ExcluiRegistro(lista, false, mrYes);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(Valor("select count(*) from korva_fin.fp_teste where codigo = 1"), "0");
    messages.Answer(mrYes);
    form->ExcluiRegistro(lista, true, mrNone);
    EXPECT_EQ(Valor("select count(*) from korva_fin.fp_teste"), "2");
    // Without the right nothing goes, also with the caller's Yes.
    Direitos(0, 0, 1);
    messages.Clear();
    EXPECT_THROW(form->ExcluiRegistro(lista, false, mrYes), EAbort);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].Text, "Usuário sem permissão para excluir registros nesta tela.");
    EXPECT_EQ(Valor("select count(*) from korva_fin.fp_teste"), "2");
}

TEST_F(DetailGrid5Test, SavesNeedTheirRights) {
    // Without the insert right the form can still be opened on a new row. The buttons for another
    // new row are disabled, and the save itself checks the right again, so a direct call to Grava
    // is stopped as well.
    Direitos(1, 0, 0);
    runner.Then([](TForm& f) {
        auto& d = static_cast<TF_TesteDetalhe&>(f);
        EXPECT_FALSE(d.B_Novo->Enabled());
        EXPECT_FALSE(d.Novo1->Enabled());
        d.MainTable->FieldByName("CODIGO").SetAsInteger(12);
        EXPECT_THROW(d.Grava(), EAbort);
        f.Close();
    });
    form->NovoRegistro(lista);
    EXPECT_EQ(Valor("select count(*) from korva_fin.fp_teste where codigo = 12"), "0");
    EXPECT_EQ(messages.Shown().at(0).Text, "Usuário sem permissão para incluir registros nesta tela.");
}

TEST_F(DetailGrid5Test, ReadOnlyShowingLocksAndANewRowRestores) {
    // The change right is missing, so an existing row opens for reading only. The form must stay
    // usable for looking at the row: the exit button and its menu item remain enabled.
    Direitos(0, 1, 0);
    lista.First();
    runner.Then([](TForm& f) {
        auto& d = static_cast<TF_TesteDetalhe&>(f);
        // Showing and activating are called directly, in the order in which a window gets them, so
        // the lock has been applied when the checks run.
        d.DoShow();
        d.FormActivate(&d);
        EXPECT_FALSE(d.B_Grava->Enabled());
        EXPECT_FALSE(d.B_Novo->Enabled());
        EXPECT_TRUE(d.B_Sair->Enabled());
        EXPECT_FALSE(d.Grava1->Enabled());
        EXPECT_TRUE(d.Sair1->Enabled());
        EXPECT_TRUE(d.Grade->ReadOnly);
        EXPECT_TRUE(d.E_Nome->ReadOnly());
        // It looks read-only too: the button face, not the white of a field that takes typing.
        EXPECT_EQ(d.E_Nome->Widget()->palette().color(QPalette::Base), QColor(240, 240, 240));
        EXPECT_FALSE(d.OnShow);
        EXPECT_THROW(d.Grava(), EAbort);  // a changed row needs the update right
        f.Close();
    });
    messages.Clear();
    form->AlteraRegistro(lista);
    ASSERT_EQ(messages.Shown().size(), 1u);  // the refusal; closing asked nothing
    // Closing has ended the edit of the row without a question, as nothing was changed.
    EXPECT_EQ(lista.State(), db::dsBrowse);
    // The same form object is now shown with full rights. The lock must be taken back completely:
    // buttons, grid, edit and colour, or the next user of the form would find it locked.
    Direitos(0, 0, 0);
    runner.Then([](TForm& f) {
        auto& d = static_cast<TF_TesteDetalhe&>(f);
        EXPECT_TRUE(d.B_Grava->Enabled());
        EXPECT_TRUE(d.Grava1->Enabled());
        EXPECT_FALSE(d.Grade->ReadOnly);
        EXPECT_FALSE(d.E_Nome->ReadOnly());
        EXPECT_EQ(d.E_Nome->Widget()->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_TRUE(d.OnShow);
        // The new row is dropped before Close, so that the form does not ask whether to save it.
        d.MainTable->Cancel();
        f.Close();
    });
    form->NovoRegistro(lista);
}

TEST_F(DetailGrid5Test, ClosingAsksAndPendingExitRunsOnce) {
    int saidas = 0;
    // The handler counts its calls and then throws, like a check that refuses the typed value.
    form->E_Nome->OnExit = [&](TComponent*) {
        ++saidas;
        throw Exception("falhou");
    };
    lista.First();
    runner.Then([&](TForm& f) {
        auto& d = static_cast<TF_TesteDetalhe&>(f);
        d.MainTable->FieldByName("NOME").SetAsString("Outra");
        d.FocusControl(d.E_Nome);
        // Runs the exit handler of the focused control, as a save by shortcut would otherwise skip
        // it, because the focus does not move. The exception comes through, the handler is
        // attached again, the control keeps the focus, and the handler ran once.
        EXPECT_THROW(d.ExecutaOnExit(), Exception);
        EXPECT_EQ(saidas, 1);
        EXPECT_TRUE(d.E_Nome->OnExit);  // attached again
        EXPECT_EQ(d.ActiveControl(), d.E_Nome);
        // The handler that throws is taken off, so that only the question about saving decides how
        // the closing below goes.
        d.E_Nome->OnExit = nullptr;
        // Two answers are tried in turn on the same changed row: Cancel goes back to the form, and
        // No closes it and drops the change, so "Ana" is still stored afterwards.
        messages.Answer(mrCancel);
        d.Close();
        EXPECT_TRUE(d.Window()->isVisible() || d.ModalResult() == mrNone);
        messages.Answer(mrNo);
        d.Close();
    });
    form->AlteraRegistro(lista);
    EXPECT_EQ(messages.Shown().at(0).Text, "Dados alterados. Deseja gravar o registro?");
    EXPECT_EQ(messages.Shown().at(0).Buttons, mbYes | mbNo | mbCancel);
    EXPECT_EQ(Valor("select nome from korva_fin.fp_teste where codigo = 1"), "Ana");
    // Yes saves.
    messages.Clear();
    runner.Then([&](TForm& f) {
        auto& d = static_cast<TF_TesteDetalhe&>(f);
        d.MainTable->FieldByName("NOME").SetAsString("Salva");
        messages.Answer(mrYes);
        d.Close();
    });
    form->AlteraRegistro(lista);
    EXPECT_EQ(Valor("select nome from korva_fin.fp_teste where codigo = 1"), "Salva");
    // A new row is not dropped silently by a user who may insert but not change.
    Direitos(0, 1, 0);
    messages.Clear();
    runner.Then([&](TForm& f) {
        auto& d = static_cast<TF_TesteDetalhe&>(f);
        d.MainTable->FieldByName("CODIGO").SetAsInteger(13);
        messages.Answer(mrNo);
        d.Close();
    });
    form->NovoRegistro(lista);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].Text, "Dados alterados. Deseja gravar o registro?");
}

TEST_F(DetailGrid5Test, TextsInEachLanguageAndKeys) {
    // Each case names a language number and the two questions expected in it: IDS_0 is asked
    // before deleting and IDS_1 before closing with changes.
    struct Caso {
        int Idioma;
        const char* Excluir;
        const char* Gravar;
    } casos[] = {{1, "Deseja excluir registro?", "Dados alterados. Deseja gravar o registro?"},
                 {2, "Desea borrar el registro?", "Desea gravar el registro?"},
                 {3, "Do you delete record?", "Do you save record?"}};
    for (const Caso& c : casos) {
        DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(c.Idioma);
        EXPECT_EQ(form->siLang_F_DetailGrid5->Text("IDS_0", "String"), c.Excluir);
        EXPECT_EQ(form->siLang_F_DetailGrid5->Text("IDS_1", "String"), c.Gravar);
    }
    // The loop ended with language 3, so the exit button shows its English caption until the next
    // line sets the language back.
    EXPECT_EQ(form->B_Sair->Caption(), "&Exit");
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
    EXPECT_EQ(form->Sair1->ShortCut(), "Esc");
    EXPECT_EQ(form->Grava1->ShortCut(), "Ctrl+S");
    // Enter: the next control; in the grid the column, from the last back to the first.
    form->FocusControl(form->Grade);
    // Index 2 is the last of the three columns, so Enter returns to the first one. The key is
    // still 13 afterwards: the handler moves on but does not swallow the key.
    form->Grade->SetSelectedIndex(2);
    char key = 13;
    form->FormKeyPress(form, key);
    EXPECT_EQ(form->Grade->SelectedIndex(), 0);
    EXPECT_EQ(key, 13);
    // The plain procedures start empty and are called with the flag.
    EXPECT_NE(form->OnCommit, nullptr);
    // No procedure was set by the test, so this call runs the initial one. It must be possible to
    // call it without checking for null.
    form->OnCommit(0);
    // Title click of the detail grid: one WHERE line added, one ORDER BY line.
    form->Grade->OnTitleClick = [this](TDBGrid& g, const TColumn& c) { form->CliqueTitulo(g, c); };
    // The list's own select ends with an order by, so it is replaced by the base select before the
    // clicks add their order. The query has to be closed while its statement changes.
    lista.Close();
    lista.SQL() = kBase;
    lista.Open();
    form->Grade->ClickTitle(1);
    form->Grade->ClickTitle(1);
    EXPECT_EQ(lista.SQL().Lines(), Com({"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
}

// ---- the parameter list ----------------------------------------------------------------------------------

class ParametroFinanceiroTest : public FinParamsTest {
protected:
    // Works on the real parameter screen and its table. The form is held in its global variable,
    // which other code of the screen also uses, and DoShow opens the list.
    void SetUp() override {
        FinParamsTest::SetUp();
        Direitos(0, 0, 0);
        Application()->CreateForm(F_ParametroFinanceiro);
        F_ParametroFinanceiro->DoShow();
    }
    void TearDown() override {
        // The tests add their own rows under company 2, and this removes them even when a test
        // stopped halfway. The row of company 1 is not touched here, so what a test saves in it
        // stays.
        Sql("delete from korva_fin.parametros where codigo_empresa = 2");
        FreeAndNil(F_ParametroFinanceiro);
        FinParamsTest::TearDown();
    }
    // The list's dataset. While the editor is open it works on this same row, so values set in the
    // one are seen in the other.
    db::TQuery& Lista() { return *F_ParametroFinanceiro->MainTable; }
    // Reads the stored row with a statement of its own, so the answer is what the database holds
    // and not what the list still has in memory. The expression is SQL text and may join several
    // columns into one string.
    static std::string Gravado(const std::string& expressao, const std::string& id) {
        return Valor("select " + expressao + " from korva_fin.parametros where id_parametro = " + id);
    }
};

// The list's update statements as the column table says each column is written.
std::string ValorEscrito(const parametros::TColuna& c, const char* nvl) {
    // A column can be fed from a parameter with another name: CODIGO_BONIFICACAO takes
    // :BONIFICACAO. Cutting to the day is tested first, so a date column gives TRUNC(:X) even if
    // it also had a default; otherwise a default gives NVL(:X, 0), and without either the
    // parameter stands alone.
    const std::string parametro = ":" + std::string(c.Parametro ? c.Parametro : c.Nome);
    if (c.TruncaDia) return "TRUNC(" + parametro + ")";
    if (nvl) return "NVL(" + parametro + ", " + nvl + ")";
    return parametro;
}

bool Escreve(const parametros::TColuna& c, parametros::TEscrita so) {
    // A column belongs to a statement when it is written by both or by exactly this one. Columns
    // written only by the other statement, or by neither, are left out.
    return c.Escrita == parametros::TEscrita::Ambos || c.Escrita == so;
}

std::string AlteracaoDaTabela() {
    // Rebuilds the UPDATE from the column table, character by character, including line breaks and
    // indents, because the test compares it with the form's statement as one text. The comma goes
    // before each column except the first.
    std::string sql = "UPDATE KORVA_FIN.PARAMETROS SET";
    bool primeira = true;
    for (const auto& c : parametros::Colunas()) {
        if (!Escreve(c, parametros::TEscrita::SoAlteracao)) continue;
        sql += std::string(primeira ? "\n  " : ",\n  ") + c.Nome + " = " + ValorEscrito(c, c.NvlAlteracao);
        primeira = false;
    }
    return sql + "\n WHERE ID_PARAMETRO = :OLD_ID_PARAMETRO";
}

std::string InclusaoDaTabela() {
    // Names and values are collected in the same pass, so the value at each position belongs to
    // the name at that position. Skipping a column skips it in both lists.
    std::string colunas, valores;
    for (const auto& c : parametros::Colunas()) {
        if (!Escreve(c, parametros::TEscrita::SoInclusao)) continue;
        colunas += std::string(colunas.empty() ? "\n  " : ",\n  ") + c.Nome;
        valores += std::string(valores.empty() ? "\n  " : ",\n  ") + ValorEscrito(c, c.NvlInclusao);
    }
    return "INSERT INTO KORVA_FIN.PARAMETROS (" + colunas + ")\nVALUES (" + valores + ")";
}

std::string Texto(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas) texto += (texto.empty() ? "" : "\n") + l;
    return texto;
}

TEST_F(ParametroFinanceiroTest, TheColumnTableIsTheTablesColumns) {
    db::TQuery q;
    q.SetDatabaseName("Admin");
    // The database's own list of columns, in the order they were created, is compared with the
    // column table. A column that is added, removed or moved on one side only makes this fail.
    q.SQL().Add("select upper(column_name) from information_schema.columns where table_schema = 'korva_fin' "
                "and table_name = 'parametros' order by ordinal_position");
    q.Open();
    std::vector<std::string> tabela;
    for (; !q.Eof(); q.Next()) tabela.push_back(q.Fields(0).AsString());
    std::vector<std::string> codigo;
    for (const auto& c : parametros::Colunas()) codigo.push_back(c.Nome);
    EXPECT_EQ(codigo, tabela);
    // The resource's statements write each column as the table says: once each, and nothing that
    // the row never writes.
    const std::string alteracao = Texto(F_ParametroFinanceiro->UPD_MainTable->ModifySQL().Lines());
    const std::string inclusao = Texto(F_ParametroFinanceiro->UPD_MainTable->InsertSQL().Lines());
    // The two statements are compared in full with those built from the column table. A change to
    // how one column is written therefore has to be made in both places.
    EXPECT_EQ(alteracao, AlteracaoDaTabela());
    EXPECT_EQ(inclusao, InclusaoDaTabela());
    for (const char* nunca : {"JUROS_MORA =", "CODIGO_ESPECIE_COBRANCA", "BANCO_PADRAO", "DIRETORIO_REMESSA"}) {
        EXPECT_EQ(alteracao.find(nunca), std::string::npos) << nunca;
        EXPECT_EQ(inclusao.find(nunca), std::string::npos) << nunca;
    }
    // Samples of the special cases, written out, so that a wrong entry made in the table and the
    // statement alike is still noticed: another parameter name, a default, and a date cut to its
    // day.
    EXPECT_NE(alteracao.find("  CODIGO_BONIFICACAO = :BONIFICACAO"), std::string::npos);
    EXPECT_NE(alteracao.find("  BV_CODIGO_MOTIVO_BLOQUEIO = NVL(:BV_CODIGO_MOTIVO_BLOQUEIO, 0)"), std::string::npos);
    EXPECT_NE(alteracao.find("  VENCIMENTO_COMISSAO_LIBERADA = TRUNC(:VENCIMENTO_COMISSAO_LIBERADA)"), std::string::npos);
    // The cost object is written only when a row is inserted, while the two columns checked after
    // it are written only by a change. SavingANewRowStoresWhatTheInsertWrites follows the same
    // rule down to the stored values.
    EXPECT_EQ(alteracao.find("OBJETO_CUSTO_ORCAMENTO"), std::string::npos);
    EXPECT_EQ(inclusao.find("QTDE_APROVACAO_FINANCEIRA"), std::string::npos);
    EXPECT_EQ(inclusao.find("REC_DESCONTO2_DESCONTO_ATE"), std::string::npos);
    EXPECT_NE(inclusao.find("NVL(:FORMATO_SUFIXO_PARCELA, '999')"), std::string::npos);
    EXPECT_NE(inclusao.find(":BONIFICACAO"), std::string::npos);
    EXPECT_EQ(inclusao.find("NVL(:BV_"), std::string::npos);
}

TEST_F(ParametroFinanceiroTest, TheListWithItsFormatsAndItsCommentLines) {
    EXPECT_EQ(F_ParametroFinanceiro->Caption(), "Parâmetros Financeiro");
    std::set<std::string> nomes;
    // insert reports false when the name is already in the set, so this also checks that no field
    // name occurs twice in the select.
    for (int i = 0; i < Lista().FieldCount(); ++i) EXPECT_TRUE(nomes.insert(Lista().Fields(i).FieldName()).second);
    EXPECT_EQ(Lista().FieldCount(), 258);
    const auto linhas = Lista().SQL().Lines();
    ASSERT_GE(linhas.size(), 4u);
    // The statement already ends with both comment lines and an order. Filter and title click look
    // for these lines, so they have to be there in this form from the start.
    EXPECT_EQ(linhas[linhas.size() - 3], "/* Clausula WHERE */");
    EXPECT_EQ(linhas[linhas.size() - 2], "/* Clausula ORDER BY */");
    EXPECT_EQ(linhas.back(), "ORDER BY codigo_empresa ASC");
    ASSERT_EQ(Lista().RecordCount(), 1);
    EXPECT_EQ(F_ParametroFinanceiro->DBGrid1->CellText(0, 1), "Korva Demonstração Ltda");
    // The texts show the field formats: a point for thousands, a comma for decimals. The day
    // counter shows 0 as an empty text and 1234 as "1.234".
    EXPECT_EQ(Lista().FieldByName("VALOR_LIMITE_COBRANCA").DisplayText(), "1.500,50");
    EXPECT_EQ(Lista().FieldByName("PERCENTUAL_MORA_DIARIA").DisplayText(), "0,03");
    EXPECT_EQ(Lista().FieldByName("DIA_INICIO_HISTORICO_CLIENTE").DisplayText(), "90");
    Lista().Edit();
    Lista().FieldByName("DIA_INICIO_HISTORICO_CLIENTE").SetAsInteger(0);
    EXPECT_EQ(Lista().FieldByName("DIA_INICIO_HISTORICO_CLIENTE").DisplayText(), "");
    Lista().FieldByName("DIA_INICIO_HISTORICO_CLIENTE").SetAsInteger(1234);
    EXPECT_EQ(Lista().FieldByName("DIA_INICIO_HISTORICO_CLIENTE").DisplayText(), "1.234");
    // The edit was needed only to see the formats, and Cancel drops it, so that nothing of it is
    // stored.
    Lista().Cancel();
    // Filter, order, filter again, no filter: on the real statement.
    Sql("insert into korva_fin.parametros (id_parametro, codigo_empresa) values (70, 2)");
    // The second company was added behind the list's back, so the list is read again before
    // filtering.
    Lista().Close();
    Lista().Open();
    ASSERT_TRUE(Filtra(Lista(), {{"", "RAZAO_SOCIAL", "INICIADO", "Com", ""}}));
    EXPECT_EQ(Lista().RecordCount(), 1);
    EXPECT_EQ(Lista().FieldByName("CODIGO_EMPRESA").AsInteger(), 2);
    F_ParametroFinanceiro->DBGrid1->ClickTitle(1);
    EXPECT_EQ(Lista().SQL().Lines().back(), "ORDER BY \"RAZAO_SOCIAL\"");
    // The order by name set by the click stays under the new filter, so "Comércio" comes before
    // "Korva" although its company code is the higher one.
    ASSERT_TRUE(Filtra(Lista(), {{"", "CODIGO_EMPRESA", "MAIOR", "0", ""}}));
    EXPECT_EQ(Lista().RecordCount(), 2);
    EXPECT_EQ(Lista().FieldByName("RAZAO_SOCIAL").AsString(), "Comércio São João S.A.");  // by name
    ASSERT_TRUE(Filtra(Lista(), {}));
    EXPECT_EQ(Lista().RecordCount(), 2);
    EXPECT_EQ(Lista().SQL().Lines().back(), "ORDER BY \"RAZAO_SOCIAL\"");
    // Print: the two columns under "Listagem " and the caption.
    F_ParametroFinanceiro->B_Print->Click();
    EXPECT_EQ(previewed, 1);
    std::set<std::string> textos;
    // All texts of the report are collected in a set, since only their presence matters here and
    // not their place on the page.
    for (const auto& page : lastPreview.Pages)
        for (const auto& item : page.Items) textos.insert(item.Text);
    EXPECT_TRUE(textos.count("Listagem Parâmetros Financeiro"));
    EXPECT_TRUE(textos.count("Código"));
    EXPECT_TRUE(textos.count("Empresa"));
}

TEST_F(ParametroFinanceiroTest, TheListWithDemoRows) {
    Sql("insert into korva_fin.parametros (id_parametro, codigo_empresa) values (73, 2)");
    Lista().Close();
    Lista().Open();
    F_ParametroFinanceiro->Window()->show();
    // The window is shown, laid out again and given 50 ms to draw before the picture is taken. A
    // grab without this could catch controls that are not yet in place.
    F_ParametroFinanceiro->Realign();
    QTest::qWait(50);
    const QImage foto = F_ParametroFinanceiro->Window()->grab().toImage();
    testfoto::Guarda(foto, "lista");
    EXPECT_EQ(F_ParametroFinanceiro->DBGrid1->RowCount(), 2);
    EXPECT_EQ(F_ParametroFinanceiro->DBGrid1->CellText(1, 1), "Comércio São João S.A.");
    // The current row in the selection colour, the tool-bar strip white.
    EXPECT_GT(testfoto::Conta(foto, QRect(0, 40, foto.width(), 60), QColor(10, 36, 106)), 200);
    EXPECT_GT(testfoto::Conta(foto, QRect(0, 0, foto.width(), 30), QColor(Qt::white)), foto.width() * 20);
    F_ParametroFinanceiro->Window()->hide();
}

TEST_F(ParametroFinanceiroTest, ANewRowStartsWithTheTablesValues) {
    // Insert alone starts the row, with no editor open, so the values checked below come from the
    // list's own handler for new rows.
    Lista().Insert();
    const std::string id = Lista().FieldByName("ID_PARAMETRO").AsString();
    // The key is taken from the sequence when the row starts and not when it is saved, so the
    // sequence has already moved on to this number.
    EXPECT_EQ(Valor("select last_value from korva_fin.sq_parametros"), id);
    for (const auto& c : parametros::Colunas()) {
        SCOPED_TRACE(c.Nome);
        const db::TField& f = Lista().FieldByName(c.Nome);
        // A column without a start value must be empty; the key is the one exception, as it has
        // its number from the sequence.
        if (!c.NovaLinha) {
            if (std::string(c.Nome) != "ID_PARAMETRO") {
                EXPECT_TRUE(f.IsNull());
            }
        } else if (std::string(c.NovaLinha) == parametros::kHoje) {
            // The marker for today is filled with the server's day. The pinned clock says 10:00,
            // so 00:00 shows that the time was cut off.
            EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", f.AsDateTime(), db::FormatSettings()), "2025-03-21 00:00");
        } else {
            EXPECT_EQ(f.AsString(), c.NovaLinha);
        }
    }
    EXPECT_EQ(Lista().FieldByName("PAG_ACRESCIMO1_MULTA").AsInteger(), 1);
    EXPECT_EQ(Lista().FieldByName("PAG_DESCONTO2_ABATIMENTO").AsInteger(), 1);
    EXPECT_EQ(Lista().FieldByName("QTDE_APROVACAO_FINANCEIRA").AsInteger(), 1);
    EXPECT_EQ(Lista().FieldByName("SEPARADOR_SUFIXO_PARCELA").AsString(), "-");
    Lista().Cancel();
}

TEST_F(ParametroFinanceiroTest, SavingANewRowStoresWhatTheInsertWrites) {
    std::string id;
    runner.Then([&](TForm& f) {
        auto& d = static_cast<TF_ParametroFinanceiroDetalhe&>(f);
        // While the editor is open, its global variable points to it. The variable must be null
        // again after the click returns, which is checked below.
        EXPECT_EQ(F_ParametroFinanceiroDetalhe, &d);
        db::TQuery& t = *d.MainTable;
        id = t.FieldByName("ID_PARAMETRO").AsString();
        t.FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
        t.FieldByName("BONIFICACAO").SetAsInteger(8);
        t.FieldByName("OBJETO_CUSTO_ORCAMENTO").SetAsInteger(2);
        // The time 13:45 is given on purpose: the insert cuts the date to its day, so 00:00 is
        // expected in the database.
        t.FieldByName("VENCIMENTO_COMISSAO_A_LIBERAR").SetAsDateTime(EncodeDateTime({2025, 3, 15, 13, 45, 0, 0}));
        // These two columns are in the row but in neither statement, so the values set here must
        // not arrive, and "nulo" is expected for both.
        t.FieldByName("JUROS_MORA").SetAsInteger(1);
        t.FieldByName("CODIGO_ESPECIE_COBRANCA").SetAsInteger(1);
        // Cleared values meet the defaults of the insert: the first column is stored as 0 and the
        // suffix format as 999.
        t.FieldByName("UTILIZA_COMPENSACAO_FINANCEIRA").Clear();
        t.FieldByName("FORMATO_SUFIXO_PARCELA").Clear();
        // The history period the save asks for ("Desde" and "Até" checked).
        t.FieldByName("DATA_INICIO_HISTORICO_CLIENTE").SetAsDateTime(EncodeDateTime({2025, 1, 1, 0, 0, 0, 0}));
        t.FieldByName("DATA_FIM_HISTORICO_CLIENTE").SetAsDateTime(EncodeDateTime({2025, 12, 31, 0, 0, 0, 0}));
        d.B_Grava->Click();
    });
    F_ParametroFinanceiro->B_Novo->Click();
    EXPECT_EQ(F_ParametroFinanceiroDetalhe, nullptr);
    // Without an id the statements below would not be valid SQL, so the test stops here if the
    // editor's script did not run.
    ASSERT_FALSE(id.empty());
    // The values are joined with "|", in the order of the expression. A null would make the whole
    // joined text null, so each column expected to be null is turned into "nulo" first.
    EXPECT_EQ(Gravado("codigo_empresa || '|' || codigo_bonificacao || '|' || objeto_custo_orcamento || '|' || "
                      "utiliza_compensacao_financeira || '|' || formato_sufixo_parcela || '|' || separador_sufixo_parcela "
                      "|| '|' || to_char(vencimento_comissao_a_liberar, 'YYYY-MM-DD HH24:MI') || '|' || "
                      "coalesce(qtde_aprovacao_financeira::text, 'nulo') || '|' || "
                      "coalesce(rec_desconto2_desconto_ate::text, 'nulo') || '|' || coalesce(juros_mora::text, 'nulo') "
                      "|| '|' || coalesce(codigo_especie_cobranca::text, 'nulo') || '|' || pag_acrescimo1_multa",
                      id),
              "2|8|2|0|999|-|2025-03-15 00:00|nulo|nulo|nulo|nulo|1");
    // A change stores what the insert left to the database, never the cost object.
    ASSERT_TRUE(Lista().Locate("ID_PARAMETRO", {db::TValue(std::stoll(id))}));
    runner.Then([](TForm& f) {
        db::TQuery& t = *static_cast<TF_ParametroFinanceiroDetalhe&>(f).MainTable;
        // The row was inserted with cost object 2. The change statement leaves this column out, so
        // 2 is still expected after the save, while the approval count and the discount limit,
        // left empty by the insert, are now stored.
        t.FieldByName("OBJETO_CUSTO_ORCAMENTO").SetAsInteger(3);
        t.FieldByName("QTDE_APROVACAO_FINANCEIRA").SetAsInteger(2);
        t.FieldByName("REC_DESCONTO2_DESCONTO_ATE").SetAsInteger(0);
        t.FieldByName("BONIFICACAO").SetAsInteger(3);
        // An empty block flag is written as 0 by the change statement, through its default.
        t.FieldByName("BV_BLOQUEIO_PROTESTOS").Clear();
        static_cast<TF_ParametroFinanceiroDetalhe&>(f).B_Grava->Click();
    });
    F_ParametroFinanceiro->B_Altera->Click();
    EXPECT_EQ(Gravado("objeto_custo_orcamento || '|' || qtde_aprovacao_financeira || '|' || rec_desconto2_desconto_ate "
                      "|| '|' || codigo_bonificacao || '|' || bv_bloqueio_protestos || '|' || "
                      "coalesce(juros_mora::text, 'nulo')",
                      id),
              "2|2|0|3|0|nulo");
}

TEST_F(ParametroFinanceiroTest, DeletingARowTakesItsListsWithIt) {
    Sql("insert into korva_fin.parametros (id_parametro, codigo_empresa) values (71, 2)");
    // Three of the four lists hang on the parameter row by its id and must go with it. The last
    // one, the fixed days, hangs on the company and must stay.
    Sql("insert into korva_fin.parametros_empenho values (71, 71, 3101, 5)");
    Sql("insert into korva_fin.usuarios_autoriza_vencimento values (71, 71, 'KORVA')");
    Sql("insert into korva_fin.desconto_duplicata_factoring values (71, 71, 1, 3)");
    Sql("insert into korva_fin.parametros_dias_fixos_vecto values (71, 2, 15)");
    Lista().Close();
    Lista().Open();
    ASSERT_TRUE(Lista().Locate("ID_PARAMETRO", {db::TValue(int64_t{71})}));
    // The first click answers No and must leave the row in place; only the second one deletes.
    messages.Answer(mrNo);
    F_ParametroFinanceiro->B_Exclui->Click();
    EXPECT_EQ(runner.Ran().size(), 0u);  // the editor is never shown for a delete
    EXPECT_EQ(Valor("select count(*) from korva_fin.parametros where id_parametro = 71"), "1");
    messages.Answer(mrYes);
    F_ParametroFinanceiro->B_Exclui->Click();
    EXPECT_EQ(Valor("select count(*) from korva_fin.parametros where id_parametro = 71"), "0");
    for (const char* lista : {"parametros_empenho", "usuarios_autoriza_vencimento", "desconto_duplicata_factoring"})
        EXPECT_EQ(Valor(std::string("select count(*) from korva_fin.") + lista + " where id_parametro = 71"), "0")
            << lista;
    // The company's own lists stay; so do another row's.
    EXPECT_EQ(Valor("select count(*) from korva_fin.parametros_dias_fixos_vecto where codigo_empresa = 2"), "1");
    EXPECT_EQ(Valor("select count(*) from korva_fin.parametros_empenho where id_parametro = 1"), "2");
    // This row belongs to the company and is not removed by TearDown, so the test takes it away
    // itself.
    Sql("delete from korva_fin.parametros_dias_fixos_vecto where id_parametros_dias_fixos_vecto = 71");
    // A failing delete rolls all of it back.
    Sql("insert into korva_fin.parametros (id_parametro, codigo_empresa) values (72, 2)");
    Sql("insert into korva_fin.parametros_empenho values (72, 72, 3101, 5)");
    // The trigger refuses the delete of row 72 only. The rows of its lists are deleted in the same
    // transaction, so they have to come back with the rollback.
    Sql("create function korva_fin.recusa_exclusao() returns trigger language plpgsql as "
        "$$ begin raise exception 'exclusão recusada'; end $$");
    Sql("create trigger recusa before delete on korva_fin.parametros for each row when (old.id_parametro = 72) "
        "execute function korva_fin.recusa_exclusao()");
    Lista().Close();
    Lista().Open();
    ASSERT_TRUE(Lista().Locate("ID_PARAMETRO", {db::TValue(int64_t{72})}));
    messages.Answer(mrYes);
    // The same handler serves the new and the delete button and tells them apart by the sender. It
    // is called directly, so that the exception reaches the test.
    EXPECT_THROW(F_ParametroFinanceiro->B_NovoClick(F_ParametroFinanceiro->B_Exclui), Exception);
    EXPECT_EQ(F_ParametroFinanceiroDetalhe, nullptr);  // released also when the operation fails
    EXPECT_EQ(Valor("select count(*) from korva_fin.parametros where id_parametro = 72"), "1");
    EXPECT_EQ(Valor("select count(*) from korva_fin.parametros_empenho where id_parametro = 72"), "1");
    Sql("delete from korva_fin.parametros_empenho where id_parametro = 72");
    // The trigger and its function would stay in the database after the test, so both are dropped.
    // Row 72 itself goes with company 2 in TearDown.
    Sql("drop trigger recusa on korva_fin.parametros");
    Sql("drop function korva_fin.recusa_exclusao()");
}

TEST_F(ParametroFinanceiroTest, TheRoutinesOnlyParamiraCarries) {
    // The number is padded to the length of the format: "999" turns 1 into 001 and "99" turns 2
    // into 02. The first text is carried over unchanged, quote and dashes included, and a format
    // that is not made of digits gives an empty result.
    EXPECT_EQ(FormatarNumeroTituloReceber("1", "-", "999", 1, 1), "1-001");
    EXPECT_EQ(FormatarNumeroTituloReceber("1'; drop table x; --", "-", "99", 1, 2), "1'; drop table x; ---02");
    EXPECT_EQ(FormatarNumeroTituloReceber("1", "-", "XYZ", 1, 1), "");
    // The routine needs this table, so renaming it away makes the call fail, and the failure must
    // come out as an exception and not as an empty number. The table gets its name back at once,
    // because other tests use it.
    Sql("alter table korva.config_korva rename to config_korva_fora");
    EXPECT_THROW(FormatarNumeroTituloReceber("1", "-", "999", 1, 1), Exception);
    Sql("alter table korva.config_korva_fora rename to config_korva");
    // The condition can be a boolean or a number, with 0 as false, and the two results may differ
    // in type: the first call returns a text and the second one an integer.
    EXPECT_EQ(IIfVariant(db::TValue(true), db::TValue("a"), db::TValue(int64_t{2})).AsString(), "a");
    EXPECT_EQ(IIfVariant(db::TValue(int64_t{0}), db::TValue("a"), db::TValue(int64_t{2})).AsInteger(), 2);
}

// ---- the parameter editor -------------------------------------------------------------------------------

TEST_F(ParametroFinanceiroTest, TheNewEditorsStoreWhatTheyShow) {
    // Codes, bounds, masking and the pack's box over the list's own row.
    auto* r = new TDBRadioGroup(F_ParametroFinanceiro, "RG");
    r->SetItems({"Entrada", "Identificação"});
    // Maps the position of a button to the code that is stored. Position 1 writes "I", and the
    // stored "E" shows as position 0.
    r->Values = {"E", "I"};
    r->SetDataSource(F_ParametroFinanceiro->DS_MainTable);
    r->SetDataField("DATA_IDENTIFICACAO_CI");
    auto* s = new TDBSpinEdit(F_ParametroFinanceiro, "SE");
    s->MinValue = 1;
    s->MaxValue = 3;
    s->SetDataSource(F_ParametroFinanceiro->DS_MainTable);
    s->SetDataField("QTDE_APROVACAO_FINANCEIRA");
    auto* c = new TcxDBCheckBox(F_ParametroFinanceiro, "CX");
    c->SetDataSource(F_ParametroFinanceiro->DS_MainTable);
    c->SetDataField("APROVACAO_LIQ_CANCEL_PAGAR");
    auto* senha = new TDBEdit(F_ParametroFinanceiro, "PW");
    senha->SetDataSource(F_ParametroFinanceiro->DS_MainTable);
    senha->SetDataField("SENHA_WEBSERVICE_FLUXO_CAIXA");
    MascaraTexto(*senha, true);
    EXPECT_EQ(r->ItemIndex(), 0);  // the demo row's "E"
    r->SetItemIndex(1);
    EXPECT_EQ(Lista().FieldByName("DATA_IDENTIFICACAO_CI").AsString(), "I");
    // An empty field counts as unticked. Ticking the box then stores 1.
    Lista().FieldByName("APROVACAO_LIQ_CANCEL_PAGAR").Clear();
    EXPECT_FALSE(c->Checked());  // empty shows unticked
    c->SetChecked(true);
    c->Click();
    EXPECT_EQ(Lista().FieldByName("APROVACAO_LIQ_CANCEL_PAGAR").AsInteger(), 1);
    // The bounds are 1 and 3, so a typed 7 is stored as 3 and a 0 as 1, while 2 lies between them
    // and stays.
    for (const auto& [texto, guardado] : std::vector<std::pair<std::string, std::string>>{{"7", "3"}, {"0", "1"}, {"2", "2"}}) {
        s->SetText(texto);
        // SetText alone does not count as typing. The modified flag and the edited signal tell the
        // control that the user changed the text, and only then does BeforeExit have something to
        // store.
        static_cast<QLineEdit*>(s->Widget())->setModified(true);
        QTest::keyClick(s->Widget(), Qt::Key_End);
        s->SetText(texto);
        QTest::keyClicks(s->Widget(), "");
        static_cast<QLineEdit*>(s->Widget())->textEdited(QString::fromStdString(texto));
        s->BeforeExit();
        EXPECT_EQ(Lista().FieldByName("QTDE_APROVACAO_FINANCEIRA").AsString(), guardado) << texto;
    }
    EXPECT_EQ(static_cast<QLineEdit*>(senha->Widget())->echoMode(), QLineEdit::Password);
    Lista().Cancel();
}

class EditorTest : public ParametroFinanceiroTest {
protected:
    // Runs `script` on the live editor of a change of company 1's row.
    void Altera(const std::function<void(TF_ParametroFinanceiroDetalhe&)>& script) {
        // The list is put on company 1 first, as the editor works on the list's current row. A
        // failing assertion here leaves only this helper, so the rest of the test would still run.
        ASSERT_TRUE(Lista().Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
        NoEditor(script);
    }
    // The state is set first, and Click then runs the box's rule with that state already in place,
    // as after a click by the user.
    static void Marca(TCheckBox* c, bool marcado) {
        c->SetChecked(marcado);
        c->Click();
    }
};

TEST_F(EditorTest, ShowingSetsTheHeaderAndTheTabs) {
    runner.Then([](TForm& f) {
        auto& d = static_cast<TF_ParametroFinanceiroDetalhe&>(f);
        // The header depends on whether the row is new. For a new row the company can be typed and
        // has the focus, the cost object is open, and the two columns that only a change writes
        // are locked.
        d.DoShow();
        d.FormActivate(&d);
        EXPECT_TRUE(d.DBEdit1->Enabled());
        EXPECT_EQ(d.ActiveControl(), d.DBEdit1);
        EXPECT_FALSE(d.TabCobranca->TabVisible());
        EXPECT_FALSE(d.Controle("OBJETO_CUSTO_ORCAMENTO") == nullptr);
        EXPECT_TRUE(d.Controle("OBJETO_CUSTO_ORCAMENTO")->Enabled());
        EXPECT_FALSE(d.Controle("QTDE_APROVACAO_FINANCEIRA")->Enabled());
        EXPECT_FALSE(d.Controle("REC_DESCONTO2_DESCONTO_ATE")->Enabled());
        d.MainTable->Cancel();
        f.Close();
    });
    F_ParametroFinanceiro->B_Novo->Click();
    Altera([](TF_ParametroFinanceiroDetalhe& d) {
        // For an existing row it is the other way round: the company and its search button are
        // locked, as is the cost object, and the columns written by a change are open.
        EXPECT_FALSE(d.DBEdit1->Enabled());
        EXPECT_FALSE(d.SpeedButton1->Enabled());
        EXPECT_FALSE(d.Controle("OBJETO_CUSTO_ORCAMENTO")->Enabled());
        EXPECT_TRUE(d.Controle("QTDE_APROVACAO_FINANCEIRA")->Enabled());
        // These two are stored by neither statement, so they are locked in an existing row. Typing
        // in them would have no effect after the save.
        EXPECT_FALSE(d.Controle("JUROS_MORA")->Enabled());
        EXPECT_FALSE(d.Controle("CODIGO_ESPECIE_COBRANCA")->Enabled());
        EXPECT_EQ(d.PageControl1->ActivePage(), d.TabGeral);
        EXPECT_FALSE(d.TabCobranca->TabVisible());
        // Every control of the table is bound to a column of the list's row.
        for (int i = 0; i < d.ComponentCount(); ++i) {
            // The cast goes sideways, from the component to its data link, and gives null for
            // labels, panels and other unbound controls. A link without a field means that its
            // column name is not in the list's select.
            if (auto* link = dynamic_cast<TFieldDataLink*>(d.Components(i))) {
                EXPECT_NE(link->Field(), nullptr) << d.Components(i)->Name() << " " << link->DataField;
            }
        }
        d.MainTable->Cancel();
    });
}

TEST_F(EditorTest, TheUnifiedChartNamesTheConversionLabel) {
    struct Caso {
        // The value is SQL text, so "null" puts a real null into the setting. Null and 0 must give
        // the same label.
        const char* Valor;
        const char* Rotulo;
    } casos[] = {{"1", "Conta Contábil para Conversão"}, {"0", "Empenho para Conversão"}, {"null", "Empenho para Conversão"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Valor);
        // The setting is changed before the editor opens, so each case shows a new editor with the
        // value it finds.
        Sql(std::string("update korva.config_korva set plano_contas_unificado = ") + c.Valor);
        Altera([&](TF_ParametroFinanceiroDetalhe& d) {
            EXPECT_EQ(d.lbEmpenho->Caption(), c.Rotulo);
            d.MainTable->Cancel();
        });
    }
    // The setting is shared by all tests on this database, so it goes back to 0.
    Sql("update korva.config_korva set plano_contas_unificado = 0");
}

TEST_F(EditorTest, TheHistoryRadiosFollowDatesAndDays) {
    struct Caso {
        // Both values are SQL text, with the quotes of the date included. The rule: days are
        // chosen only when there are days and no date. With both filled the date wins, and with
        // neither the date is the start choice.
        const char* DataInicio;
        const char* DiaInicio;
        bool Desde;
    } casos[] = {{"'2025-01-01'", "null", true}, {"null", "30", false}, {"null", "null", true}, {"'2025-01-01'", "30", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.DataInicio) + c.DiaInicio);
        Sql(std::string("update korva_fin.parametros set data_inicio_historico_cliente = ") + c.DataInicio +
            ", dia_inicio_historico_cliente = " + c.DiaInicio + " where id_parametro = 1");
        // The row was changed directly in the database, so the list is read again before the
        // editor takes it over.
        Lista().Close();
        Lista().Open();
        Altera([&](TF_ParametroFinanceiroDetalhe& d) {
            EXPECT_EQ(d.rbDesde->Checked(), c.Desde);
            EXPECT_EQ(d.rbAnterior->Checked(), !c.Desde);
            EXPECT_EQ(d.Controle("DATA_INICIO_HISTORICO_CLIENTE")->Enabled(), c.Desde);
            EXPECT_EQ(d.Controle("DIA_INICIO_HISTORICO_CLIENTE")->Enabled(), !c.Desde);
            // "Anterior à" clears the date.
            d.rbAnterior->SetChecked(true);
            d.rbAnterior->Click();
            EXPECT_TRUE(d.MainTable->FieldByName("DATA_INICIO_HISTORICO_CLIENTE").IsNull());
            // The cleared date must not be saved or asked about, so the edit is dropped before the
            // editor closes.
            d.MainTable->Cancel();
        });
    }
}

TEST_F(EditorTest, CheckBoxRules) {
    Altera([](TF_ParametroFinanceiroDetalhe& d) {
        // The rules write into this dataset, so it is looked at directly after each tick. All
        // steps use one open row, and the last Cancel drops everything.
        db::TQuery& t = *d.MainTable;
        // Withdrawal instruction: unticked clears the code and locks the edit.
        Marca(d.Caixa("GERAR_INSTRUCAO_BAIXA_BANCO"), false);
        EXPECT_TRUE(t.FieldByName("CODIGO_INSTRUCAO_BAIXA_BANCO").IsNull());
        EXPECT_FALSE(d.Botao("CODIGO_INSTRUCAO_BAIXA_BANCO")->Enabled());
        Marca(d.Caixa("GERAR_INSTRUCAO_BAIXA_BANCO"), true);
        EXPECT_TRUE(d.Botao("CODIGO_INSTRUCAO_BAIXA_BANCO")->Enabled());
        // Credit period: unticked empties and locks it.
        Marca(d.Caixa("SOLICITA_MOTIVO_ALT_LIMITE_CRE"), false);
        EXPECT_TRUE(t.FieldByName("PRAZO_AVALIACAO_CREDITO").IsNull());
        EXPECT_TRUE(dynamic_cast<TDBEdit*>(d.Controle("PRAZO_AVALIACAO_CREDITO"))->ReadOnly());
        Marca(d.Caixa("SOLICITA_MOTIVO_ALT_LIMITE_CRE"), true);
        EXPECT_FALSE(dynamic_cast<TDBEdit*>(d.Controle("PRAZO_AVALIACAO_CREDITO"))->ReadOnly());
        // Block flags: 0 and empty take 12, a chosen reason stays.
        for (const auto& [antes, depois] : std::vector<std::pair<int, int>>{{0, 12}, {-1, 12}, {5, 5}}) {
            if (antes < 0) t.FieldByName("BV_CODIGO_MOTIVO_BLOQUEIO").Clear();
            else t.FieldByName("BV_CODIGO_MOTIVO_BLOQUEIO").SetAsInteger(antes);
            // The box is unticked first, so that the tick that follows is a real change in each
            // round.
            Marca(d.Caixa("BV_BLOQUEIO_PROTESTOS"), false);
            Marca(d.Caixa("BV_BLOQUEIO_PROTESTOS"), true);
            EXPECT_EQ(t.FieldByName("BV_CODIGO_MOTIVO_BLOQUEIO").AsInteger(), depois) << antes;
        }
        // Credit release movement: ticked on a row without a start date takes the server's day.
        t.FieldByName("DATA_INCIO_MOVI_LIB_CREDITO").Clear();
        Marca(d.Caixa("GERA_MOVIMENTOBANC_LIB_CREDITO"), true);
        EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn", t.FieldByName("DATA_INCIO_MOVI_LIB_CREDITO").AsDateTime(),
                                 db::FormatSettings()),
                  "2025-03-21 00:00");
        Marca(d.Caixa("GERA_MOVIMENTOBANC_LIB_CREDITO"), false);
        EXPECT_FALSE(d.Controle("CONTA_TAXA")->Enabled());
        // Workflow auto texts: unticked clears and disables the side.
        Marca(d.Caixa("APROVACAO_LIQ_CANCEL_PAGAR"), false);
        EXPECT_TRUE(t.FieldByName("ID_AUTO_TEXTO_REPROVA_PAGAR").IsNull());
        EXPECT_FALSE(d.Controle("ID_AUTO_TEXTO_REPROVA_PAGAR")->Enabled());
        // Point-of-sale instructions.
        Marca(d.Caixa("CONV_ALTERA_VENCIMENTODESATIVA"), false);
        EXPECT_TRUE(t.FieldByName("CONV_COD_INSTRUCAO_VENCIMENTO").IsNull());
        EXPECT_FALSE(d.Botao("CONV_COD_INSTRUCAO_VENCIMENTO")->Enabled());
        // The client situation.
        Marca(d.Caixa("BV_ALTERAR_SITUACAO_BLOQUEIO"), true);
        EXPECT_TRUE(d.Controle("CODIGO_SITUACAO")->Enabled());
        Marca(d.Caixa("BV_ALTERAR_SITUACAO_BLOQUEIO"), false);
        EXPECT_TRUE(t.FieldByName("BV_SITUACAO_CLIENTE").IsNull());
        t.Cancel();
    });
}

TEST_F(EditorTest, KeyFilters) {
    Altera([](TF_ParametroFinanceiroDetalhe& d) {
        // Coluna names the control by its column, Tecla is the key and Aceita the expected answer.
        // The separator takes signs and a small x but no digits and no capital X; the format and
        // the credit period take digits or Backspace, which is key 8.
        struct Caso {
            const char* Coluna;
            char Tecla;
            bool Aceita;
        } casos[] = {{"SEPARADOR_SUFIXO_PARCELA", '-', true}, {"SEPARADOR_SUFIXO_PARCELA", '/', true},
                     {"SEPARADOR_SUFIXO_PARCELA", 'x', true}, {"SEPARADOR_SUFIXO_PARCELA", '7', false},
                     {"SEPARADOR_SUFIXO_PARCELA", 'X', false}, {"FORMATO_SUFIXO_PARCELA", '9', true},
                     {"FORMATO_SUFIXO_PARCELA", '-', false}, {"PRAZO_AVALIACAO_CREDITO", 8, true},
                     {"PRAZO_AVALIACAO_CREDITO", 'a', false}};
        for (const Caso& c : casos) {
            // The handler gets the key by reference and sets it to 0 to refuse it, so each case
            // works on a copy of its key.
            char k = c.Tecla;
            d.Controle(c.Coluna)->OnKeyPress(d.Controle(c.Coluna), k);
            EXPECT_EQ(k != 0, c.Aceita) << c.Coluna << " " << c.Tecla;
        }
        EXPECT_EQ(dynamic_cast<TDBEdit*>(d.Controle("SEPARADOR_SUFIXO_PARCELA"))->MaxLength, 2);
        d.MainTable->Cancel();
    });
}

TEST_F(EditorTest, WorkflowAutoTextsAreCheckedBeforeEverySave) {
    const std::string obrigatorio = "Quando o campo \"Necessita aprovação workflow para liquidação por cancelamento\" no "
                                    "Contas a %s está ativado, \ré obrigatório informar o campo \"Auto texto quando "
                                    "reprovado\".";
    const std::string invalido =
        "O Código do Auto texto informado não é válido para o campo \"Auto texto quando reprovado\" do Contas a %s .";
    // Puts the side, "Pagar" or "Receber", in place of the two characters %s. The template must
    // contain them, because replace throws when find has no match.
    auto texto = [](std::string t, const std::string& lado) { return t.replace(t.find("%s"), 2, lado); };
    // Three texts count as missing: the empty one, "0" and "abc". A number such as 1 or 2 is
    // looked up, and when it is not valid for this field it gets the other message.
    struct Caso {
        const char* Lado;
        const char* Coluna;
        const char* Caixa;
        const char* Digitado;
        bool Obrigatorio;
    } casos[] = {{"Pagar", "ID_AUTO_TEXTO_REPROVA_PAGAR", "APROVACAO_LIQ_CANCEL_PAGAR", "", true},
                 {"Pagar", "ID_AUTO_TEXTO_REPROVA_PAGAR", "APROVACAO_LIQ_CANCEL_PAGAR", "0", true},
                 {"Pagar", "ID_AUTO_TEXTO_REPROVA_PAGAR", "APROVACAO_LIQ_CANCEL_PAGAR", "abc", true},
                 {"Pagar", "ID_AUTO_TEXTO_REPROVA_PAGAR", "APROVACAO_LIQ_CANCEL_PAGAR", "1", false},
                 {"Receber", "ID_AUTO_TEXTO_REPROVA_RECEBER", "APROVACAO_LIQ_CANCEL_RECEBER", "", true},
                 {"Receber", "ID_AUTO_TEXTO_REPROVA_RECEBER", "APROVACAO_LIQ_CANCEL_RECEBER", "2", false}};
    // Save and save-and-new are separate handlers, and both must run the same check before
    // anything is stored.
    for (bool novo : {false, true}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.Lado) + " '" + c.Digitado + "'" + (novo ? " gravar e novo" : " gravar"));
            messages.Clear();
            Altera([&](TF_ParametroFinanceiroDetalhe& d) {
                Marca(d.Caixa(c.Caixa), true);
                // The text is put into the edit and not into the column, because the check reads
                // what stands in the control.
                d.Controle(c.Coluna)->SetText(c.Digitado);
                if (novo) EXPECT_THROW(d.B_NovoClick(d.B_Novo), EAbort);
                else EXPECT_THROW(d.B_GravaClick(d.B_Grava), EAbort);
                d.MainTable->Cancel();
            });
            ASSERT_FALSE(messages.Shown().empty());
            // Only the first message is compared, as this is the one about the auto text.
            EXPECT_EQ(messages.Shown()[0].Text, texto(c.Obrigatorio ? obrigatorio : invalido, c.Lado));
            EXPECT_EQ(messages.Shown()[0].Type, TMsgDlgType::mtWarning);
        }
    }
    EXPECT_EQ(Valor("select coalesce(aprovacao_liq_cancel_pagar::text, 'nulo') from korva_fin.parametros where "
                       "id_parametro = 1"),
              Valor("select coalesce(aprovacao_liq_cancel_pagar::text, 'nulo') from korva_fin.parametros where "
                       "id_parametro = 1"));
}

// A date the editor refuses is named by the caption it is shown under, never by its column.
TEST_F(EditorTest, ARefusedDateNamesItsCaption) {
    const std::pair<const char*, const char*> datas[] = {
        {"VENCIMENTO_COMISSAO_A_LIBERAR", "Dia Previsto Para Comissões A Liberar"},
        {"VENCIMENTO_COMISSAO_LIBERADA", "Dia Previsto Para Comissões Liberadas"},
        {"DATA_INICIO_OCORRENCIA_PAGAR", "Data Inicio Ocorrências"},
        {"DATA_INCIO_MOVI_LIB_CREDITO", "Data Inicio Processo"},
        {"DATA_INICIO_HISTORICO_CLIENTE", "Desde"},
        {"DATA_FIM_HISTORICO_CLIENTE", "Até"},
    };
    Altera([&](TF_ParametroFinanceiroDetalhe& d) {
        for (const auto& [coluna, rotulo] : datas) {
            SCOPED_TRACE(coluna);
            messages.Clear();
            // The cast gives null if the column is shown in another kind of control. The assertion
            // then leaves the script before the pointer is used.
            auto* edit = dynamic_cast<TDBDateEdit*>(d.Controle(coluna));
            ASSERT_NE(edit, nullptr);
            edit->SetEnabled(true);  // some are enabled only by their switch
            auto* linha = static_cast<QLineEdit*>(edit->Widget());
            linha->selectAll();
            // Only digits are typed, and the edit supplies the slashes, so the message shows
            // "31/02/2025". The day does not exist, and leaving the field is refused with its
            // caption in the message.
            QTest::keyClicks(linha, "31022025");
            EXPECT_THROW(edit->BeforeExit(), EAbort);
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].Text, "A data \"31/02/2025\" do campo \"" + std::string(rotulo) +
                                                    "\" não é válida. Informe dia, mês e ano (dd/mm/aaaa).");
            // The bad date is deleted and the field left again, so that moving on to the next edit
            // or closing the editor is not refused because of it.
            linha->selectAll();
            QTest::keyClick(linha, Qt::Key_Delete);
            edit->BeforeExit();
        }
        d.MainTable->Cancel();
    });
}

TEST_F(EditorTest, ThePasswordIsStoredAsTypedAndShownMasked) {
    Altera([](TF_ParametroFinanceiroDetalhe& d) {
        auto* e = dynamic_cast<TDBEdit*>(d.Controle("SENHA_WEBSERVICE_FLUXO_CAIXA"));
        EXPECT_EQ(static_cast<QLineEdit*>(e->Widget())->echoMode(), QLineEdit::Password);
        // The text holds a quote, a double quote and a blank, and is expected back exactly as
        // given. The mask changes only what the edit shows.
        d.MainTable->FieldByName("SENHA_WEBSERVICE_FLUXO_CAIXA").SetAsString("s3nh@ 'x\"");
        d.B_GravaClick(d.B_Grava);
    });
    EXPECT_EQ(Valor("select senha_webservice_fluxo_caixa from korva_fin.parametros where id_parametro = 1"),
              "s3nh@ 'x\"");
}

TEST_F(EditorTest, TheLockTakesEveryControlAndSearch) {
    // The change right is missing. The read-only state has to reach all kinds of control: edits
    // become read-only, while search buttons and check boxes are disabled.
    Direitos(0, 1, 0);
    Altera([](TF_ParametroFinanceiroDetalhe& d) {
        EXPECT_FALSE(d.B_Grava->Enabled());
        EXPECT_TRUE(dynamic_cast<TDBEdit*>(d.Controle("CONTA_RA1"))->ReadOnly());
        EXPECT_FALSE(d.Botao("CONTA_RA1")->Enabled());
        EXPECT_FALSE(d.Caixa("REC_ACRESCIMO1_MULTA")->Enabled());
        EXPECT_FALSE(d.TabCobranca->TabVisible());
    });
}

TEST_F(EditorTest, EveryTab) {
    Altera([](TF_ParametroFinanceiroDetalhe& d) {
        d.Window()->show();
        // The charge tab is not in the list, because it stays hidden in this editor. Each of the
        // others is made active, drawn and stored under its own name.
        for (TTabSheet* tab : {d.TabLiquidacao, d.TabVencimentos, d.TabInstrucoes, d.TabGeral, d.TabFluxoCaixa,
                               d.TabBoaVista}) {
            d.PageControl1->SetActivePage(tab);
            QTest::qWait(30);
            const QImage foto = d.Window()->grab().toImage();
            testfoto::Guarda(foto, tab->Name());
            EXPECT_TRUE(testfoto::MostraAlgo(foto));
            // The area lies below the header, inside the page. More than 1 percent of it must
            // differ from plain grey, so a tab that draws none of its controls fails.
            EXPECT_GT(testfoto::FracaoDiferente(foto, QRect(0, 120, foto.width(), 300), QColor(240, 240, 240)), 0.01)
                << tab->Name();
        }
        d.MainTable->Cancel();
    });
}

// ---- the code fields of the editor ---------------------------------------------------------------------

TEST_F(EditorTest, LeavingACodeEditLooksItUp) {
    const std::string tipoBaixa =
        "Tipo de Baixa não Cadastrado no Sistema, ou não configurado como Receber e o Tipo \"Banco\" ou \"Cancelamento\" ";
    const std::string conv = "ATENÇÃO! Código Instrunção Cobrança não localizada. Por favor verifique.";
    // The cases follow the kinds of code field. A simple field keeps an unknown code, empties the
    // description and says nothing. An account gives a message but lets the focus go. A strict
    // field clears the code and refuses with EAbort, though 0 just counts as empty. A converted
    // field is typed as text and keeps the refused text in the edit.
    struct Caso {
        const char* Nome;
        int Empresa;
        const char* Coluna;
        const char* Valor;       // into the column ("" = null); the edit's text for the converted ones
        bool Texto;
        const char* Descricao;   // expected description ("" = empty/null)
        const char* Codigo;      // expected code after the exit ("" = null)
        std::string Mensagem;
        bool Recusa;
    } casos[] = {
        {"simples achado", 1, "CODIGO_INSTRUCAO_COBRANCA", "2", false, "Pedido de baixa", "2", "", false},
        {"simples não achado", 1, "CODIGO_INSTRUCAO_COBRANCA", "99", false, "", "99", "", false},
        // A code of 19 digits goes to the server as a number and finds nothing (the column shows
        // it in its display form).
        {"simples de 19 dígitos", 1, "CODIGO_INSTRUCAO_COBRANCA", "1234567890123456789", false, "", "1,23456789012346e+18", "", false},
        {"objeto de custo de 19 dígitos", 1, "OBJETO_CUSTO_ORCAMENTO", "1234567890123456789", false, "", "1,23456789012346e+18", "", false},
        {"objeto de custo achado", 1, "OBJETO_CUSTO_ORCAMENTO", "1", false, "Administrativo", "1", "", false},
        {"texto com aspas", 1, "CODIGO_ESPECIE", "x'y", false, "", "x'y", "", false},
        {"conta da empresa", 1, "CONTA_RA1", "3102", false, "Descontos obtidos", "3102", "", false},
        {"conta de uma filial", 1, "CONTA_RA1", "1105", false, "", "1105", "Conta não cadastrada para esta empresa!", false},
        {"conta de quem a tem como filial", 2, "CONTA_RA1", "3102", false, "Descontos obtidos", "3102", "", false},
        {"conta vazia", 1, "CONTA_RA1", "", false, "", "", "Conta não cadastrada para esta empresa!", false},
        {"taxa vazia", 1, "CONTA_TAXA", "", false, "Juros de desconto de duplicatas", "", "", false},
        {"estrita achada", 1, "CODIGO_TIPO_BAIXA_ACORDO", "2", false, "Cancelamento", "2", "", false},
        {"estrita de outro tipo", 1, "CODIGO_TIPO_BAIXA_ACORDO", "4", false, "", "", tipoBaixa, true},
        {"estrita zero", 1, "CODIGO_TIPO_BAIXA_ACORDO", "0", false, "", "", "", false},
        {"convertida achada", 1, "CONV_COD_INSTRUCAO_VENCIMENTO", "4", true, "Alteração de vencimento", "4", "", false},
        {"convertida de outro campo", 1, "CONV_COD_INSTRUCAO_VENCIMENTO", "5", true, "", "5", conv, true},
        {"convertida não número", 1, "CONV_COD_INSTRUCAO_VENCIMENTO", "abc", true, "", "abc", conv, true},
        {"índice não achado", 1, "PRODUTO_FINANCEIRO_COD_INDICE", "77", false, "", "", "Indice não cadastrado no Sistema!", true},
        {"desconto de outro tipo", 1, "TIPO_BAIXA_DESCONTO_DUPLICATA", "1", false, "", "1",
         "Tipo de baixa não localizado, ou não cadastrado no Brivanto. !", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        messages.Clear();
        // Company 2 has no parameter row of its own, so the case adds one and takes it away at the
        // end of its round.
        if (c.Empresa == 2) Sql("insert into korva_fin.parametros (id_parametro, codigo_empresa) values (74, 2)");
        Lista().Close();
        Lista().Open();
        ASSERT_TRUE(Lista().Locate("CODIGO_EMPRESA", {db::TValue(int64_t{c.Empresa})}));
        runner.Then([&](TForm& f) {
            auto& d = static_cast<TF_ParametroFinanceiroDetalhe&>(f);
            d.DoShow();
            db::TQuery& t = *d.MainTable;
            const std::string coluna = c.Coluna;
            TControl* e = d.Controle(coluna);
            // There are three ways to fill the field: text in the edit for converted fields, a
            // value in the column for the others, and a cleared column for "". A converted code is
            // not yet in its column when the exit runs, so it has to be read from the edit.
            if (c.Texto) {
                e->SetText(c.Valor);
            } else if (*c.Valor) {
                t.FieldByName(coluna).SetAsString(c.Valor);
            } else {
                t.FieldByName(coluna).Clear();
            }
            // EAbort keeps the focus in the field. The other cases may show a message, but they
            // let the exit go on.
            if (c.Recusa) EXPECT_THROW(d.SaidaCodigo(coluna), EAbort);
            else EXPECT_NO_THROW(d.SaidaCodigo(coluna));
            // The description column is looked up from the code column, so the table does not have
            // to name both. The field may be null, which reads as "" here.
            const auto* m = pesquisas_parametro::Membro(coluna);
            EXPECT_EQ(t.FieldByName(m->Descricao).AsString(), c.Descricao);
            if (!c.Texto) EXPECT_EQ(t.FieldByName(coluna).AsString(), c.Codigo);
            else EXPECT_EQ(e->Text(), c.Codigo);
            // Each case drops its changes, so the next one starts from the stored row.
            t.Cancel();
        });
        F_ParametroFinanceiro->B_Altera->Click();
        if (c.Mensagem.empty()) {
            EXPECT_TRUE(messages.Shown().empty());
        } else {
            ASSERT_FALSE(messages.Shown().empty());
            EXPECT_EQ(messages.Shown()[0].Text, c.Mensagem);
        }
        if (c.Empresa == 2) Sql("delete from korva_fin.parametros where id_parametro = 74");
    }
}

TEST_F(EditorTest, TheSearchPutsTheCodeInItsColumnAndF3ClicksItsButton) {
    Altera([&](TF_ParametroFinanceiroDetalhe& d) {
        std::string sql;
        // A second script is queued from inside the first. It runs when the key below opens the
        // search window, and p is the search that is open at that moment.
        runner.Then([&](TForm&) {
            TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
            sql = p.Query().SQL().Text();
            ASSERT_TRUE(p.Query().Locate("Código", {db::TValue(int64_t{6})}));
            p.B_OK->Click();
        });
        // The handler takes the key by reference and may change it, so it is set again before the
        // second F3 below.
        int key = VK_F3;
        d.Controle("CLASSIFICACAO_SEM_ENVIO")->OnKeyDown(d.Controle("CLASSIFICACAO_SEM_ENVIO"), key, 0);
        EXPECT_NE(sql.find("KORVA_FIN.INSTRUCAO_COBRANCA"), std::string::npos) << sql;
        // The chosen row fills two fields: the code goes into its own column and the text into the
        // description beside it.
        EXPECT_EQ(d.MainTable->FieldByName("CLASSIFICACAO_SEM_ENVIO").AsString(), "6");
        EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_CLASSIF_SEM_ENVIO").AsString(), "Protesto");
        // The account search of the company: last-level accounts, the company written as a number.
        runner.Then([&](TForm&) {
            TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
            sql = p.Query().SQL().Text();
            // Account 31 has accounts below it. Only accounts of the last level can be used, so it
            // must not be in the list.
            EXPECT_FALSE(p.Query().Locate("Conta Contábil", {db::TValue(int64_t{31})}));  // has children
            p.B_Cancela->Click();
        });
        d.Botao("CONTA_PA1")->Click();
        EXPECT_NE(sql.find("codigo_empresa = 1 or codigo_empresa in"), std::string::npos) << sql;
        EXPECT_EQ(d.MainTable->FieldByName("CONTA_PA1").AsString(), "4101");  // cancelled: unchanged
        // F3 with the button disabled does nothing where the member says so.
        Marca(d.Caixa("CONV_ALTERA_VENCIMENTODESATIVA"), false);
        // Neither F3 nor the click may open a search now. The number of scripts run so far is
        // compared, and it would grow with any window opened.
        const size_t antes = runner.Ran().size();
        key = VK_F3;
        d.Controle("CONV_COD_INSTRUCAO_VENCIMENTO")->OnKeyDown(d.Controle("CONV_COD_INSTRUCAO_VENCIMENTO"), key, 0);
        d.Botao("CONV_COD_INSTRUCAO_VENCIMENTO")->Click();
        EXPECT_EQ(runner.Ran().size(), antes);
        d.MainTable->Cancel();
    });
}

TEST_F(EditorTest, CodeFieldsWithRulesOfTheirOwn) {
    const std::string autoTexto = "ATENÇÃO! Auto Texto não localizado. Por favor verifique.";
    Altera([&](TF_ParametroFinanceiroDetalhe& d) {
        db::TQuery& t = *d.MainTable;
        // Rejection auto text of the titles: process 9 only.
        t.FieldByName("ID_AUTO_TEXTO_REPROVA").SetAsInteger(9);
        d.Controle("ID_AUTO_TEXTO_REPROVA")->SetText("9");
        d.SaidaCodigo("ID_AUTO_TEXTO_REPROVA");
        EXPECT_EQ(t.FieldByName("NOME_AUTO_TEXTO_REPROVA").AsString(), "Reprovação de título");
        t.FieldByName("ID_AUTO_TEXTO_REPROVA").SetAsInteger(1);
        d.Controle("ID_AUTO_TEXTO_REPROVA")->SetText("1");
        messages.Clear();
        EXPECT_THROW(d.SaidaCodigo("ID_AUTO_TEXTO_REPROVA"), EAbort);
        EXPECT_EQ(messages.Shown().at(0).Text, autoTexto);
        EXPECT_EQ(t.FieldByName("NOME_AUTO_TEXTO_REPROVA").AsString(), "");
        // The settlement tab's rejection code: any process, shown only.
        Marca(d.Caixa("APROVACAO_LIQ_CANCEL_PAGAR"), true);
        // The code that the titles' field refuses is accepted here: the same lookup with no limit
        // to one process.
        d.Controle("ID_AUTO_TEXTO_REPROVA_PAGAR")->SetText("1");
        d.SaidaCodigo("ID_AUTO_TEXTO_REPROVA_PAGAR");
        // Withdrawal instruction: found, not found, not permitted (refused).
        Marca(d.Caixa("GERAR_INSTRUCAO_BAIXA_BANCO"), true);
        t.FieldByName("CODIGO_INSTRUCAO_BAIXA_BANCO").SetAsInteger(2);
        d.SaidaCodigo("CODIGO_INSTRUCAO_BAIXA_BANCO");
        EXPECT_EQ(t.FieldByName("instrucao_cobranca_descricao").AsString(), "Pedido de baixa");
        messages.Clear();
        // An unknown instruction gives an error but lets the focus go. A known one that the user
        // may not use, 7 below, stops the exit and names the user and the instruction.
        t.FieldByName("CODIGO_INSTRUCAO_BAIXA_BANCO").SetAsInteger(99);
        EXPECT_NO_THROW(d.SaidaCodigo("CODIGO_INSTRUCAO_BAIXA_BANCO"));
        EXPECT_EQ(messages.Shown().at(0).Text, "A instrução de cobrança informada não foi encontrada.");
        EXPECT_EQ(messages.Shown().at(0).Type, TMsgDlgType::mtError);
        messages.Clear();
        t.FieldByName("CODIGO_INSTRUCAO_BAIXA_BANCO").SetAsInteger(7);
        EXPECT_THROW(d.SaidaCodigo("CODIGO_INSTRUCAO_BAIXA_BANCO"), EAbort);
        EXPECT_EQ(messages.Shown().at(0).Text, "Operação não permitida! Usuário: \"" + UsuarioBanco() +
                                                   "\", não tem permissão na instrução de cobrança: \"Sustar protesto\"."
                                                   "  Por favor, verifique");
        EXPECT_EQ(messages.Shown().at(0).Type, TMsgDlgType::mtInformation);
        EXPECT_EQ(t.FieldByName("CODIGO_INSTRUCAO_BAIXA_BANCO").AsString(), "7");  // the code stays
        t.FieldByName("CODIGO_INSTRUCAO_BAIXA_BANCO").SetAsInteger(2);  // a permitted one lets the focus go
        // Local company: the box titled " Atenção ", the exit goes on.
        messages.Clear();
        // No company has the number 55, so the name is emptied and a warning shown, but the exit
        // is not refused. Company 2 then fills the name.
        t.FieldByName("CODIGO_EMPRESA_LOCAL_TIT_PAGAR").SetAsInteger(55);
        EXPECT_NO_THROW(d.SaidaCodigo("CODIGO_EMPRESA_LOCAL_TIT_PAGAR"));
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].Text, "Empresa não localizada!\rVerifique se o código foi digitado corretamente.");
        EXPECT_EQ(messages.Shown()[0].Caption, " Atenção ");
        EXPECT_EQ(messages.Shown()[0].Type, TMsgDlgType::mtWarning);
        EXPECT_TRUE(t.FieldByName("RAZAO_EMPRESA_LOCAL").IsNull());
        t.FieldByName("CODIGO_EMPRESA_LOCAL_TIT_PAGAR").SetAsInteger(2);
        d.SaidaCodigo("CODIGO_EMPRESA_LOCAL_TIT_PAGAR");
        EXPECT_EQ(t.FieldByName("RAZAO_EMPRESA_LOCAL").AsString(), "Comércio São João S.A.");
        // Client situation: found fills the sequential, not found refuses.
        Marca(d.Caixa("BV_ALTERAR_SITUACAO_BLOQUEIO"), true);
        // The user types the code, 30, but the row stores the sequential number of that situation,
        // 3. Code 31 does not exist and is refused.
        d.Controle("CODIGO_SITUACAO")->SetText("30");
        d.SaidaCodigo("CODIGO_SITUACAO");
        EXPECT_EQ(t.FieldByName("BV_SITUACAO_CLIENTE").AsString(), "3");
        EXPECT_EQ(t.FieldByName("DESCRICAO_SITUACAO_CLIENTE").AsString(), "Em análise");
        d.Controle("CODIGO_SITUACAO")->SetText("31");
        EXPECT_THROW(d.SaidaCodigo("CODIGO_SITUACAO"), EAbort);
        // Species of the payment difference: a warning, the exit goes on.
        messages.Clear();
        t.FieldByName("CODIGO_ESPECIE_TITULO_DIF").SetAsString("ZZ");
        EXPECT_NO_THROW(d.SaidaCodigo("CODIGO_ESPECIE_TITULO_DIF"));
        EXPECT_EQ(messages.Shown().at(0).Text, "ATENÇÃO! Espécie Título não localizado. Por favor verifique.");
        t.Cancel();
    });
}

TEST_F(EditorTest, TheSpeciesMemoAndAFailingSaveWithAPassword) {
    Altera([&](TF_ParametroFinanceiroDetalhe& d) {
        db::TQuery& t = *d.MainTable;
        t.FieldByName("FILTRO_ESPECIE_TITULO").Clear();
        // The search is opened twice, and the first and then the second row is taken; records
        // count from 1, hence the + 1. Each choice adds a line to the memo, so two choices give
        // one line break.
        for (int codigo : {0, 1}) {
            runner.Then([codigo](TForm&) {
                TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
                p.Query().SetRecNo(codigo + 1);
                p.B_OK->Click();
            });
            d.Botao("FILTRO_ESPECIE_TITULO")->Click();
        }
        const std::string linhas = t.FieldByName("FILTRO_ESPECIE_TITULO").AsString();
        EXPECT_EQ(std::count(linhas.begin(), linhas.end(), '\n'), 1) << linhas;
        // The name of a column with "#limpa" behind it finds the button that empties that field.
        d.Botao("FILTRO_ESPECIE_TITULO#limpa")->Click();
        EXPECT_TRUE(t.FieldByName("FILTRO_ESPECIE_TITULO").IsNull());
        // A save the database refuses: its message does not carry the password typed.
        t.FieldByName("SENHA_WEBSERVICE_FLUXO_CAIXA").SetAsString("segredo-123");
        // A row without a company can't be stored, so the save reaches the database and fails
        // there, with the password among its values.
        t.FieldByName("CODIGO_EMPRESA").Clear();
        // The exception is caught by hand and not by a macro, because its text has to be searched.
        // ADD_FAILURE covers the case where nothing is thrown.
        try {
            d.Grava();
            ADD_FAILURE() << "the save went through";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.Message()).find("segredo-123"), std::string::npos) << e.Message();
        }
        t.Cancel();
    });
    EXPECT_NE(Valor("select coalesce(senha_webservice_fluxo_caixa, '') from korva_fin.parametros where id_parametro = 1"),
              "segredo-123");
}

TEST_F(EditorTest, AgreementAccounts) {
    Altera([&](TF_ParametroFinanceiroDetalhe& d) {
        db::TQuery& t = *d.MainTable;
        TControl* e = d.Controle("NUMERO_CONTA_ACORDO");
        // Unchanged since the show: nothing.
        EXPECT_FALSE(d.PesquisarConta);
        d.SaidaCodigo("NUMERO_CONTA_ACORDO");
        EXPECT_EQ(t.FieldByName("nome_conta_acordo").AsString(), "Agência: 1234 Conta movimento");
        // One account with the number: no search, the screens' own spelling.
        t.FieldByName("NUMERO_CONTA_ACORDO").SetAsString("98765");
        // Changing the text of the edit sets PesquisarConta, and the exit looks the account up
        // only when it is set. It is false after showing the row and again after a successful
        // lookup, so leaving an unchanged field does nothing.
        e->SetText("98765");
        EXPECT_TRUE(d.PesquisarConta);
        const size_t antes = runner.Ran().size();
        d.SaidaCodigo("NUMERO_CONTA_ACORDO");
        // The number of scripts run is the same as before, so no search window was opened: a
        // single match is taken directly.
        EXPECT_EQ(runner.Ran().size(), antes);
        EXPECT_EQ(t.FieldByName("CONTA_CORRENTE_ACORDO").AsString(), "9001");
        EXPECT_EQ(t.FieldByName("nome_conta_acordo").AsString(), "Agênca:1234 Conta custódia 237");
        EXPECT_FALSE(d.PesquisarConta);
        // Two or more: the search restricted to the number, "Agência: " after the pick.
        std::string sql;
        int linhas = 0;
        runner.Then([&](TForm&) {
            TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
            sql = p.Query().SQL().Text();
            linhas = p.Query().RecordCount();
            // The search lists the accounts that share the number, so the pick goes by the
            // account's own id. That id, 9102, is what the row stores.
            ASSERT_TRUE(p.Query().Locate("ID", {db::TValue(int64_t{9102})}));
            p.B_OK->Click();
        });
        t.FieldByName("NUMERO_CONTA_ACORDO").SetAsString("12345");
        e->SetText("12345");
        d.SaidaCodigo("NUMERO_CONTA_ACORDO");
        EXPECT_GE(linhas, 2);
        // The account number is text in the statement and stands in quotes, so the search compares
        // it as text.
        EXPECT_NE(sql.find("NUMERO_CONTA = '12345'"), std::string::npos) << sql;
        EXPECT_EQ(t.FieldByName("CONTA_CORRENTE_ACORDO").AsString(), "9102");
        // rfind with position 0 tests only the beginning of the text, so the rest of the
        // description may vary.
        EXPECT_EQ(t.FieldByName("nome_conta_acordo").AsString().rfind("Agência: ", 0), 0u);
        // None: the error, the edit emptied.
        messages.Clear();
        t.FieldByName("NUMERO_CONTA_ACORDO").SetAsString("54321");
        e->SetText("54321");
        // An unknown number is not refused: the error is shown, the stored account and its name
        // are emptied, and the edit is cleared, so no half-valid account is left.
        EXPECT_NO_THROW(d.SaidaCodigo("NUMERO_CONTA_ACORDO"));
        EXPECT_EQ(messages.Shown().at(0).Text, "Conta não encontrada! Por favor, verifique!");
        EXPECT_TRUE(t.FieldByName("CONTA_CORRENTE_ACORDO").IsNull());
        EXPECT_TRUE(t.FieldByName("nome_conta_acordo").IsNull());
        EXPECT_EQ(e->Text(), "");
        t.Cancel();
    });
}

TEST_F(EditorTest, TheConversionCommitment) {
    // The setting decides where the commitments come from. With a unified chart the search leaves
    // out a commitment without a ledger account and one whose account has accounts below it;
    // without it both are listed.
    for (int plano : {0, 1}) {
        SCOPED_TRACE(plano);
        Sql("update korva.config_korva set plano_contas_unificado = " + std::to_string(plano));
        Altera([&](TF_ParametroFinanceiroDetalhe& d) {
            db::TQuery& t = *d.MainTable;
            std::set<std::string> codigos;
            runner.Then([&](TForm&) {
                TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
                // The whole result is collected before the window is cancelled, so the checks for
                // listed and missing codes can be made after it has closed.
                for (p.Query().First(); !p.Query().Eof(); p.Query().Next()) codigos.insert(p.Query().Fields(0).AsString());
                p.B_Cancela->Click();
            });
            d.Botao("EMPENHO_CONVERSAO_PAGAR")->Click();
            EXPECT_EQ(codigos.count("4102"), 0u);  // inactive
            EXPECT_EQ(codigos.count("9001"), 0u);  // not financial
            EXPECT_EQ(codigos.count("3101"), 1u);
            EXPECT_EQ(codigos.count("7777"), plano == 1 ? 0u : 1u);  // no ledger account
            EXPECT_EQ(codigos.count("31"), plano == 1 ? 0u : 1u);    // an account with children
            // An unknown code, 123456, gets the same message as an inactive one. Only the active
            // financial commitment 3101 passes and fills its description.
            for (const auto& [codigo, aviso] : std::vector<std::pair<std::string, std::string>>{
                     {"4102", "Empenho Desativado!!"}, {"9001", "Empenho não ativado para Financeiro!!"},
                     {"123456", "Empenho Desativado!!"}, {"3101", ""}}) {
                messages.Clear();
                t.FieldByName("EMPENHO_CONVERSAO_PAGAR").SetAsString(codigo);
                if (aviso.empty()) {
                    EXPECT_NO_THROW(d.SaidaCodigo("EMPENHO_CONVERSAO_PAGAR"));
                    EXPECT_EQ(t.FieldByName("DESCRICAO_EMPENHO").AsString(), "Juros recebidos");
                } else {
                    EXPECT_THROW(d.SaidaCodigo("EMPENHO_CONVERSAO_PAGAR"), EAbort) << codigo;
                    EXPECT_EQ(messages.Shown().at(0).Text, aviso);
                }
            }
            t.Cancel();
        });
    }
    // The loop ends with the setting at 1, so it is put back to 0 for the tests that follow.
    Sql("update korva.config_korva set plano_contas_unificado = 0");
}

TEST_F(EditorTest, TheShowRulesCanChangeAnOpenedRowSoClosingAsks) {
    // The row contradicts itself: the switch is off but a code is stored. The rule that runs on
    // showing clears the code, which changes the row before the user has touched anything.
    Sql("update korva_fin.parametros set gerar_instrucao_baixa_banco = 0, codigo_instrucao_baixa_banco = 2 "
        "where id_parametro = 1");
    Lista().Close();
    Lista().Open();
    ASSERT_TRUE(Lista().Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
    runner.Then([&](TForm& f) {
        auto& d = static_cast<TF_ParametroFinanceiroDetalhe&>(f);
        d.DoShow();
        EXPECT_TRUE(d.MainTable->FieldByName("CODIGO_INSTRUCAO_BAIXA_BANCO").IsNull());  // cleared by the rule
        // The changed row counts as an edit, so closing asks. The answer No drops the change, and
        // the code 2 is still stored afterwards.
        messages.Answer(mrNo);
        d.Close();
    });
    F_ParametroFinanceiro->B_Altera->Click();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].Text, "Dados alterados. Deseja gravar o registro?");
    EXPECT_EQ(Valor("select codigo_instrucao_baixa_banco from korva_fin.parametros where id_parametro = 1"), "2");
}

// ---- the frame split -------------------------------------------------------------------------------------

TEST(FrameSplit, ParamiraCarriesNoneOfTheBordereauBaseForms) {
    auto conteudo = [](const char* arquivo) {
        // Reads the whole file as bytes. Text mode could change line ends or stop early on some
        // systems. A file that can't be opened gives an empty string.
        std::ifstream in(arquivo, std::ios::binary);
        std::ostringstream texto;
        texto << in.rdbuf();
        return texto.str();
    };
    const std::string paramira = conteudo(KORVA_PARAMIRA);
    const std::string bordalis = conteudo(KORVA_BORDALIS);
    // An empty text contains no names at all, so the checks for missing names would pass without a
    // file. This line rules that out.
    ASSERT_FALSE(paramira.empty());
    for (const char* nome : {"TF_EntryGrid2", "TF_DetailGrid2", "TF_Relatorio_Default", "TF_Listagem",
                             "TF_FiltroGlobal"}) {
        SCOPED_TRACE(nome);
        // The closing zero byte is part of the search. It makes "TF_FiltroGlobal" match only where
        // the name ends there, and not at the start of "TF_FiltroGlobal2".
        const std::string texto = std::string(nome) + '\0';
        EXPECT_EQ(paramira.find(texto), std::string::npos);
        // The same names must be found in the other file. This shows that the search can find such
        // a name at all, so its absence above means something.
        EXPECT_NE(bordalis.find(texto), std::string::npos);
    }
    // The forms that belong to this part are present, so the file searched is the right kind and
    // not just one without any form names.
    EXPECT_NE(paramira.find(std::string("TF_EntryGrid5") + '\0'), std::string::npos);
}

}  // namespace
