// The bordereau list's filter as a user types it: a criterion may select rows, never change
// anything. One that would write, draw from a sequence, change who the session is or read the
// server's files is refused with the filter's error box before any of it runs; the criteria a
// user filters with give their rows, and the screens write as before over a filtered list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BorderoTeste.h"
#include "U_FiltroGlobal.h"
#include "ui/Controls.h"
#include "ui/DBComponents.h"

using namespace korva;
using namespace korva::bordero;

namespace {

// Start of the refusal box, with \r between its lines. The test appends the last line, which names
// the function, and compares the whole text.
const std::string kRecusa = "Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r";

// Drives the filter dialog through the list's own button and reads the state a criterion might
// have touched: the library session's settings and the sequences. `Filtra` returns what the user
// would have seen, so the tests can tell a refusal (a box, dialog still open) from a filter that
// was taken (no box, dialog closed).
class FiltroTest : public BorderoTeste {
protected:
    struct TFiltrado {
        std::vector<std::string> caixas;  // the boxes shown
        bool aberto = false;              // the dialog stayed open after OK
        std::string memo;                 // the criterion it showed then
    };
    // Opens the list's filter, lets `digita` write the criterion, presses OK (and Cancel when the
    // dialog stays open).
    TFiltrado Filtra(TF_Bordero& f, const std::function<void(TF_FiltroGlobal&)>& digita) {
        TFiltrado r;
        // The message service keeps the boxes of the whole test, so only those past this count
        // belong to this filter.
        const size_t antes = messages.Shown().size();
        // The script is queued before the click because the dialog is shown, and answered, inside
        // that click. That also lets it capture `r` and `digita` by reference: both still exist
        // when it runs.
        runner.Then([&](ui::TForm& form) {
            auto& d = dynamic_cast<TF_FiltroGlobal&>(form);
            digita(d);
            Clica(d.B_OK);
            // mrNone after OK means the dialog did not accept the criterion. Result and memo are
            // read before Cancel, which sets a result of its own.
            r.aberto = d.ModalResult() == ui::mrNone;
            r.memo = d.MemoWhere->Text();
            // Without this a refused dialog would have nothing to end it, as the script presses OK
            // once.
            if (r.aberto) Clica(d.B_Cancela);
        });
        Clica(f.B_Filtro);
        for (size_t i = antes; i < messages.Shown().size(); ++i) r.caixas.push_back(messages.Shown()[i].Text);
        return r;
    }
    // Replaces the whole memo, so a criterion left from an earlier filter is not joined to the new
    // one.
    TFiltrado Filtra(TF_Bordero& f, const std::string& criterio) {
        return Filtra(f, [&](TF_FiltroGlobal& d) { d.MemoWhere->SetText(criterio); });
    }
    // Who the library's session is, and where it looks for names.
    std::string Sessao() {
        db::TQuery q;
        // Has to go through the library's alias: the settings are per session, and `Conferido`
        // would show those of another one. The search_path is included because changing it would
        // change which objects unqualified names reach.
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select current_setting('korva.usuario') || '|' || current_setting('korva.empresa') || '|' || "
                    "current_setting('korva.programa') || '|' || current_setting('search_path') s from dual");
        q.Open();
        return q.FieldByName("S").AsString();
    }
    std::string Sequencias() {
        // A sequence's advance is not undone by a rollback and shows in other sessions at once, so
        // even a draw inside a cancelled statement appears here. One not drawn from yet has a null
        // last_value; string_agg would leave it out, hence the '-'.
        return Conferido("select string_agg(schemaname || '.' || sequencename || '=' || coalesce(last_value::text, '-'), "
                         "',' order by 1, 2) from pg_sequences where schemaname like 'korva%'");
    }
};

TEST_F(FiltroTest, CriteriosQueMudariamAlgoSaoRecusadosAntesDeRodar) {
    Usuario("CONSULTA");
    TF_Bordero& f = AbreLista();
    const std::vector<int> lista = Chaves();
    // Taken once the list is open, so that nothing done by opening it counts as a criterion's
    // doing.
    const std::string banco = fresh->Rows(), sequencias = Sequencias(), sessao = Sessao();
    // Guards the comparison at the end: a dump without the bordereau table would compare equal
    // whatever happened to that table.
    ASSERT_NE(banco.find("COPY korva_fin.bordero "), std::string::npos);
    // Fixes the starting point. The criteria below try to become KORVA, company 2 or program
    // OUTRA, so the session must begin as something else for a change to show.
    ASSERT_EQ(sessao, "CONSULTA|1|BORDERO|public,oracle,pg_catalog");
    // Used twice below, bare and inside an EXISTS, since a call hidden in a sub-select has to be
    // refused too.
    const std::string gera = "korva_fin.pkg_bordero__gera_movimento_bancario(101, 1, 9001, 1, 1, 1, localtimestamp(0), 1)";
    const struct {
        std::string criterio;
        // Spelled as typed, with its case, quotes and qualifiers: "NEXTVAL"('...') is named with
        // its quotes. In the form ('...').nextval only the name after the dot is given.
        std::string funcao;  // as the refusal names it
    } casos[] = {
        {"nextval('korva_fin.sq_bordero') > 0", "nextval"},
        {"korva_fin.sq_bordero.NEXTVAL > 0", "korva_fin.sq_bordero.NEXTVAL"},
        {"setval('korva_fin.sq_bordero', 1) > 0", "setval"},
        {"set_config('korva.usuario', 'KORVA', false) is not null", "set_config"},
        {"set_config('korva.empresa', '2', false) is not null", "set_config"},
        {"set_config('korva.programa', 'OUTRA', false) is not null", "set_config"},
        {"KORVA.PKG_KORVA.SET_USUARIO('KORVA') is null", "KORVA.PKG_KORVA.SET_USUARIO"},
        {"korva.pkg_korva__set_usuario('KORVA') is null", "korva.pkg_korva__set_usuario"},
        {"KORVA.PKG_KORVA.SET_EMPRESA(2) is null", "KORVA.PKG_KORVA.SET_EMPRESA"},
        {"KORVA.PKG_KORVA.SET_PROGRAMA('OUTRA') is null", "KORVA.PKG_KORVA.SET_PROGRAMA"},
        {gera + " > 0", "korva_fin.pkg_bordero__gera_movimento_bancario"},
        {"KORVA_FIN.PKG_BORDERO.GERA_MOVIMENTO_BANCARIO(101, 1, 9001, 1, 1, 1, SYSDATE, 1) > 0",
         "KORVA_FIN.PKG_BORDERO.GERA_MOVIMENTO_BANCARIO"},
        {"pg_read_file('postgresql.conf') is not null", "pg_read_file"},
        {"lo_import('/etc/hostname') > 0", "lo_import"},
        {"pg_sleep(3) is null", "pg_sleep"},
        {"query_to_xml('select set_config(''korva.usuario'', ''KORVA'', false)', true, false, '') is not null",
         "query_to_xml"},
        {"table_to_xml('korva.usuario', true, false, '') is not null", "table_to_xml"},
        {"exists (select 1 from dual where " + gera + " > 0)", "korva_fin.pkg_bordero__gera_movimento_bancario"},
        {"utl_file.fopen('/tmp', 'korva.txt', 'w') is not null", "utl_file.fopen"},
        // The same names in upper case, quoted, qualified by their schema and by the database.
        {"NEXTVAL('KORVA_FIN.SQ_BORDERO') > 0", "NEXTVAL"},
        {"SET_CONFIG('korva.usuario', 'KORVA', false) IS NOT NULL", "SET_CONFIG"},
        {"PG_READ_FILE('postgresql.conf') IS NOT NULL", "PG_READ_FILE"},
        {"\"nextval\"('korva_fin.sq_bordero') > 0", "\"nextval\""},
        {"\"NEXTVAL\"('korva_fin.sq_bordero') > 0", "\"NEXTVAL\""},
        {"\"set_config\"('korva.usuario', 'KORVA', false) is not null", "\"set_config\""},
        {"\"KORVA\".\"PKG_KORVA__SET_USUARIO\"('KORVA') is null", "\"KORVA\".\"PKG_KORVA__SET_USUARIO\""},
        {"pg_catalog.nextval('korva_fin.sq_bordero') > 0", "pg_catalog.nextval"},
        {"pg_catalog.set_config('korva.usuario', 'KORVA', false) is not null", "pg_catalog.set_config"},
        {"PG_CATALOG.PG_READ_FILE('postgresql.conf') IS NOT NULL", "PG_CATALOG.PG_READ_FILE"},
        {fresh->Name() + ".pg_catalog.set_config('korva.usuario', 'KORVA', false) is not null",
         fresh->Name() + ".pg_catalog.set_config"},
        // A function of one argument written after it.
        {"('korva_fin.sq_bordero').nextval > 0", "nextval"},
        {"('postgresql.conf').pg_read_file is not null", "pg_read_file"},
    };
    // The same list serves one case after another, so a refusal must also leave the screen fit for
    // the next filter. Sequences and session are compared inside the loop so that a failure names
    // its criterion; the costlier dump of the rows is compared once, after it.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.criterio);
        const TFiltrado r = Filtra(f, c.criterio);
        // Comparing the whole vector also demands that there be just one box.
        EXPECT_EQ(r.caixas, std::vector<std::string>{kRecusa + "O critério não pode chamar a função " + c.funcao + "."});
        EXPECT_TRUE(r.aberto);
        // The refused text stays in the memo, where the user can correct it.
        EXPECT_EQ(r.memo, c.criterio);
        EXPECT_EQ(Sequencias(), sequencias);
        EXPECT_EQ(Sessao(), sessao);
        // The flag is set while a criterion is in force, as the next test shows; false here means
        // the refused one never reached the list's query.
        EXPECT_FALSE(f.Q_Bordero->RefuseWrites);
    }
    EXPECT_EQ(Chaves(), lista);
    EXPECT_EQ(f.GetCriterioFiltro(), "");
    // EXPECT_TRUE over == rather than EXPECT_EQ, which would print both dumps on a failure.
    EXPECT_TRUE(fresh->Rows() == banco) << "the database's rows changed";
    // The rights the screens read are the user's own.
    db::TQuery direitos;
    direitos.SetDatabaseName("Data_Base");
    direitos.SQL().Add("SELECT NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE from DUAL");
    direitos.Open();
    // NVL turns a null into 0, so a 1 can only come from the right itself, read for CONSULTA.
    EXPECT_EQ(direitos.FieldByName("NO_UPDATE").AsInteger(), 1);
}

TEST_F(FiltroTest, CriteriosDoUsuarioDaoSuasLinhas) {
    Usuario("CONSULTA");
    TF_Bordero& f = AbreLista();
    // The unfiltered list. The expected keys below are subsets of these five.
    ASSERT_EQ(Chaves(), (std::vector<int>{100, 101, 103, 104, 105}));
    // Criteria typed as the operator buttons write them: the column chosen, the value typed.
    auto botao = [this](const char* coluna, const char* caption, std::vector<std::string> valores) {
        // The returned function runs after `botao` has ended, so column, caption and values are
        // captured by copy.
        return [this, coluna, caption, valores](TF_FiltroGlobal& d) {
            d.MemoWhere->SetText("");
            d.ListFieldWhere->SetItemIndex(d.ListFieldWhere->IndexOf(coluna));
            // Answers are queued in the order the button will ask for them, before it is pressed:
            // "Período" takes 10/03/2025 as the start and 12/03/2025 as the end.
            for (const std::string& v : valores) messages.Type(v);
            const auto it = std::find_if(d.Operadores.begin(), d.Operadores.end(),
                                         [&](ui::TSpeedButton* b) { return b->Caption() == caption; });
            // Leaves only this lambda, in time to keep the end iterator from being dereferenced.
            ASSERT_NE(it, d.Operadores.end()) << caption;
            Clica(*it);
        };
    };
    auto texto = [](std::string criterio) { return [criterio](TF_FiltroGlobal& d) { d.MemoWhere->SetText(criterio); }; };
    // Criteria name the list's columns in quotes, and a sub-select reaches the list's current row
    // through the alias X. In the IN case 999 matches no row and simply adds nothing. The SYSDATE
    // case does not age: its lower bound is a fixed date and its upper one only moves forward, so
    // 104 and 105 stay inside.
    const struct {
        const char* nome;
        std::function<void(TF_FiltroGlobal&)> digita;
        std::vector<int> chaves;
    } casos[] = {
        {"comparisons", texto("\"VALOR_LIQUIDO\" > 0 AND \"VALOR_BRUTO\" >= 700"), {100, 101}},
        {"LIKE with %", texto("\"NEGOCIADO\" LIKE '%Factoring%'"), {101, 105}},
        {"LIKE with _", texto("\"NUMERO_BORDERO_BANCO\" LIKE 'B-2025-00_'"), {100}},
        {"button Iniciado por", botao("NEGOCIADO", "Iniciado por", {"Banco"}), {100, 103}},
        {"button Contendo", botao("NEGOCIADO", "Contendo", {"São"}), {104}},
        {"button Finalizado por", botao("NEGOCIADO", "Finalizado por", {"S.A."}), {104, 105}},
        {"button Período", botao("DATA", "Período", {"10/03/2025", "12/03/2025"}), {100, 101}},
        {"button =", botao("TIPO_ENTIDADE", "=", {"Coligada"}), {104}},
        {"BETWEEN with TO_DATE",
         texto("\"DATA\" BETWEEN TO_DATE('01/03/2025', 'DD/MM/YYYY') AND TO_DATE('12/03/2025', 'DD/MM/YYYY')"),
         {100, 101}},
        {"NVL", texto("NVL(\"USUARIO_LIBERACAO\", 'NINGUEM') = 'KORVA'"), {101, 105}},
        {"UPPER LIKE", texto("UPPER(\"NEGOCIADO\") LIKE '%FACTORING%'"), {101, 105}},
        {"IN", texto("\"SEQUENCIAL_BORDERO\" IN (100, 103, 999)"), {100, 103}},
        {"a sub-select reading another table",
         texto("\"SEQUENCIAL_BORDERO\" IN (SELECT SEQUENCIAL_BORDERO FROM KORVA_FIN.TITULO_RECEBER WHERE VALOR >= 1000)"),
         {100}},
        {"SYSDATE - 30", texto("\"DATA\" < SYSDATE - 30 AND \"DATA\" >= TO_DATE('14/03/2025', 'DD/MM/YYYY')"), {104, 105}},
        {"DECODE, SUBSTR, TRUNC, TO_CHAR",
         texto("DECODE(\"TIPO_ENTIDADE\", 'Banco', 1, 0) = 1 AND SUBSTR(\"NEGOCIADO\", 1, 5) = 'Banco' AND "
               "TO_CHAR(TRUNC(\"DATA\"), 'MM/YYYY') = '03/2025'"),
         {100}},
        {"a reading routine of the ERP",
         texto("EXISTS (SELECT 1 FROM KORVA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_BORDERO = X.SEQUENCIAL_BORDERO "
               "AND KORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, SYSDATE) > 0)"),
         {100, 101}},
        {"another reading routine and the session's company",
         texto("KORVA.PKG_KORVA.GET_EMPRESA = \"CODIGO_EMPRESA\" AND EXISTS (SELECT 1 FROM KORVA_FIN.TITULO_RECEBER T "
               "WHERE T.SEQUENCIAL_BORDERO = X.SEQUENCIAL_BORDERO AND "
               "KORVA_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER) LIKE 'José%')"),
         {100}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const TFiltrado r = Filtra(f, c.digita);
        EXPECT_EQ(r.caixas, std::vector<std::string>{});
        EXPECT_FALSE(r.aberto);
        // Each criterion replaces the one before instead of narrowing it: the first case leaves
        // 100 and 101, yet the next finds 105 as well.
        EXPECT_EQ(Chaves(), c.chaves);
        // With a criterion in force the list's query must run where writes are refused, even for
        // one that only reads.
        EXPECT_TRUE(f.Q_Bordero->RefuseWrites);
    }
    // No criterion: the list reads as the screen's own statement again.
    const TFiltrado r = Filtra(f, "");
    // The last case left only 100, so getting five keys back shows that the empty criterion
    // removed the filter, and the flag goes down with it.
    EXPECT_TRUE(r.caixas.empty());
    EXPECT_EQ(Chaves(), (std::vector<int>{100, 101, 103, 104, 105}));
    EXPECT_FALSE(f.Q_Bordero->RefuseWrites);
}

// Over a filtered list, which reads where the server refuses changes, the record screen stores
// as it always did, a new bordereau with its number from the sequence too.
TEST_F(FiltroTest, ARegistroGravaSobreUmaListaFiltrada) {
    // No `Usuario` call here: the session stays KORVA from `SetUp`, since CONSULTA has NO_UPDATE
    // set.
    TF_Bordero& f = AbreLista();
    // The first half selects 100 and 101. The second matches nothing yet; it is there to let in
    // the bordereau made below, whose key will be 200.
    ASSERT_TRUE(Filtra(f, "\"VALOR_LIQUIDO\" > 0 OR \"SEQUENCIAL_BORDERO\" >= 200").caixas.empty());
    ASSERT_EQ(Chaves(), (std::vector<int>{100, 101}));
    VaiPara(100);
    // Queued before the click on B_Altera, which opens the record screen and returns once it has
    // closed.
    runner.Then([](ui::TForm& form) {
        auto& d = dynamic_cast<TF_Bordero_Detalhe&>(form);
        d.MainTable->FieldByName("NUMERO_BORDERO_BANCO").SetAsString("FILTRADA");
        Clica(d.B_Grava);
    });
    Clica(f.B_Altera);
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
    // Read through the other session, so the value must have been stored, not just shown in the
    // list.
    EXPECT_EQ(Conferido("select numero_bordero_banco from korva_fin.bordero where sequencial_bordero = 100"), "FILTRADA");
    runner.Then([](ui::TForm& form) {
        auto& d = dynamic_cast<TF_Bordero_Detalhe&>(form);
        // Fills in what the save asks for; the key is left alone, to be given by the sequence.
        Factoring(d, *d.MainTable);
        Clica(d.B_Grava);
    });
    Clica(f.B_Novo);
    EXPECT_EQ(Mensagens(), std::vector<std::string>{});
    // Counting from 200 up shows that the save made one row and not two.
    EXPECT_EQ(Conferido("select count(*) from korva_fin.bordero where sequencial_bordero >= 200"), "1");
    EXPECT_TRUE(f.Q_Bordero->RefuseWrites);
    // The filter outlives both saves: the list is read again under the same criterion, and 200 now
    // passes its second half.
    EXPECT_EQ(Chaves(), (std::vector<int>{100, 101, 200}));
}

}  // namespace
