// The filter dialog over a real query of the stand-in.
#include "U_FiltroGlobal.h"

#include <gtest/gtest.h>

#include "Formularios.h"
#include "TestDb.h"
#include "core/SysUtils.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

using namespace korva;
using namespace korva::ui;

namespace {

const char* const kSql = "select codigo_empresa, razao_social, nome_fantasia from korva_fis.empresa";

class FiltroTest : public testdb::DatabaseTest {
protected:
    static void SetUpTestSuite() {
        DatabaseTest::SetUpTestSuite();
        Sql("create table korva_fin.filtro_teste (codigo numeric, nome varchar2(40), valor numeric, data oracle.date)");
        Sql("insert into korva_fin.filtro_teste values (1, 'D''Ávila', 10.5, '2026-01-10'), (2, 'Bruno', 20, '2026-02-01'),"
            " (3, 'Carla', 30, '2026-03-01')");
    }
    void SetUp() override {
        DatabaseTest::SetUp();
        frame::RegistraFormularios();  // as the library loads
        CreateApplication();
        SetMessageService(&messages);
        SetModalRunner(&runner);
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("select codigo, nome, valor, data from korva_fin.filtro_teste");
        q.Open();
        Application()->CreateForm(F_FiltroGlobal);
        F_FiltroGlobal->SQL_MAINTABLE = q.SQL().Text();
    }
    void TearDown() override {
        SetMessageService(nullptr);
        SetModalRunner(nullptr);
        DestroyApplication();
        q.Close();
        DatabaseTest::TearDown();
    }
    // The statement the dialog returns, run to prove the database takes it; its rows' codes.
    std::vector<int64_t> Codes(const std::string& sql) {
        db::TQuery r;
        r.SetDatabaseName("Data_Base");
        r.SQL().SetText(sql);
        r.Open();
        std::vector<int64_t> out;
        for (; !r.Eof(); r.Next()) out.push_back(r.FieldByName("CODIGO").AsInteger());
        return out;
    }
    void Select(const std::string& column) {
        F_FiltroGlobal->ListFieldWhere->SetItemIndex(F_FiltroGlobal->ListFieldWhere->IndexOf(column));
    }
    TScriptedMessageService messages;
    TScriptedModalRunner runner;
    db::TQuery q;
};

TEST_F(FiltroTest, ResultStatementByCriterionExtraConditionAndOrder) {
    struct Case {
        const char* name;
        const char* criterio;
        const char* extra;
        const char* ordem;  // comma list of the chosen sort entries
        const char* where;  // expected part after the wrapped statement
        std::vector<int64_t> codes;
    } cases[] = {
        {"nothing", "", "", "", "", {1, 2, 3}},
        {"criterion only", "\"CODIGO\" > 1", "", "", " where (\"CODIGO\" > 1)", {2, 3}},
        {"extra only", "", "CODIGO < 3", "", " where (CODIGO < 3)", {1, 2}},
        {"both", "\"CODIGO\" > 1", "CODIGO < 3", "", " where (\"CODIGO\" > 1) AND (CODIGO < 3)", {2}},
        {"descending and plain sort", "", "", "\"NOME desc\",CODIGO",
         "/* Clausula ORDER BY */ order by \"NOME\" desc,\"CODIGO\"", {1, 3, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F_FiltroGlobal->MemoWhere->SetText(c.criterio);
        F_FiltroGlobal->CONDICAO_EXTRA = c.extra;
        F_FiltroGlobal->SetOrdemSelecionada(c.ordem);
        const std::string result = F_FiltroGlobal->Filtro(q, true);
        EXPECT_EQ(result, "SELECT * FROM ( " + q.SQL().Text() + ") X" + c.where);
        EXPECT_EQ(Codes(result), c.codes);
        EXPECT_TRUE(messages.Shown().empty());
    }
}

TEST_F(FiltroTest, OperatorButtonsFormatValuesByColumnType) {
    struct Case {
        const char* name;
        const char* column;
        const char* button;
        std::vector<std::string> typed;
        const char* appended;  // empty: nothing appended
        const char* message;   // box shown, if any
    } cases[] = {
        {"text with a quote", "NOME", "=", {"D'Ávila"}, " \"NOME\" = 'D''Ávila'", ""},
        {"number with the decimal comma", "VALOR", ">=", {"10,5"}, " \"VALOR\" >= 10.5", ""},
        {"not a number", "VALOR", "<", {"10; drop table x"}, "", "Valor numérico inválido: 10; drop table x"},
        // Numbers in digits, from their value.
        {"exponent", "VALOR", "=", {"1e3"}, " \"VALOR\" = 1000", ""},
        {"negative exponent", "VALOR", "<", {"1,05e1"}, " \"VALOR\" < 10.5", ""},
        {"minus zero", "VALOR", ">", {"-0"}, " \"VALOR\" > 0", ""},
        {"typed decimals kept", "VALOR", "<=", {"1,50"}, " \"VALOR\" <= 1.50", ""},
        {"outside the server's numbers", "VALOR", "=", {"1e400"}, "", "Valor numérico inválido: 1e400"},
        {"date", "DATA", "<=", {"01/02/2026"}, " \"DATA\" <= TO_DATE('01/02/2026', 'DD-MM-YYYY')", ""},
        {"invalid date", "DATA", "=", {"31/02/2026"}, "", "Data Inválida!\n\rEstilo válido : DD/MM/AAAA"},
        {"no column", "", "=", {"1"}, "", "Selecione um campo disponível!"},
        {"empty value", "CODIGO", "<>", {""}, "", ""},
        {"starts with", "NOME", "Iniciado por", {" Br "}, " \"NOME\" like 'Br%'", ""},
        {"period", "CODIGO", "Período", {"1", "2"}, " \"CODIGO\" BETWEEN 1 AND 2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        F_FiltroGlobal->Filtro(q, false);  // fills the lists; the scripted runner just returns
        F_FiltroGlobal->MemoWhere->SetText("");
        messages.Clear();
        for (const auto& t : c.typed) messages.Type(t);
        if (*c.column) Select(c.column);
        else F_FiltroGlobal->ListFieldWhere->SetItemIndex(-1);
        const auto it = std::find_if(F_FiltroGlobal->Operadores.begin(), F_FiltroGlobal->Operadores.end(),
                                     [&](TSpeedButton* b) { return b->Caption() == c.button; });
        ASSERT_NE(it, F_FiltroGlobal->Operadores.end());
        RunHandler(*it, [&] { (*it)->Click(); });
        EXPECT_EQ(F_FiltroGlobal->MemoWhere->Text(), c.appended);
        if (*c.message) {
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].Text, c.message);
            EXPECT_EQ(messages.Shown()[0].Type, TMsgDlgType::mtError);
        } else {
            EXPECT_TRUE(messages.Shown().empty());
        }
    }
}

TEST_F(FiltroTest, ARejectedOrUnsafeCriterionShowsTheFilterErrorAndRunsNothing) {
    for (const char* criterio : {"\"CODIGO\" = 1; delete from korva_fin.filtro_teste", "\"CODIGO\" = 1 -- x",
                                 "\"CODIGO\" = 1 /* x */", "(\"CODIGO\" = 1", "\"CODIGO\" = 1)) or ((1=1",
                                 "\"NAO_EXISTE\" = 1"}) {
        SCOPED_TRACE(criterio);
        messages.Clear();
        F_FiltroGlobal->MemoWhere->SetText(criterio);
        EXPECT_THROW(F_FiltroGlobal->Filtro(q, true), EAbort);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].Text.rfind("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r", 0), 0u);
    }
    EXPECT_EQ(SqlValue("select count(*) from korva_fin.filtro_teste"), "3");
    // A semicolon inside a literal is a value, not a separator.
    F_FiltroGlobal->MemoWhere->SetText("\"NOME\" = 'a;b' or \"NOME\" like '%--%'");
    EXPECT_TRUE(Codes(F_FiltroGlobal->Filtro(q, true)).empty());
}

TEST_F(FiltroTest, CancelRestaurarAndTheSortLists) {
    F_FiltroGlobal->MemoWhere->SetText("\"CODIGO\" = 2");
    F_FiltroGlobal->SetOrdemSelecionada("\"NOME desc\"");
    runner.Then([](TForm& f) {
        auto& d = static_cast<TF_FiltroGlobal&>(f);
        EXPECT_EQ(d.ListFieldWhere->Items(), (std::vector<std::string>{"CODIGO", "DATA", "NOME", "VALOR"}));
        EXPECT_EQ(d.ListFieldOrder->Items(), (std::vector<std::string>{"CODIGO", "DATA", "VALOR"}));
        d.SpeedButton1->Click();
        EXPECT_EQ(d.MemoWhere->Text(), "");
        d.SpeedButton2->Click();
        EXPECT_EQ(d.MemoWhere->Text(), "\"CODIGO\" = 2");
        d.ListFieldOrder->SetItemIndex(0);
        d.ckDesc->SetChecked(true);
        d.B_adiciona->Click();
        EXPECT_EQ(d.OrdemSelecionada(), "\"NOME desc\",\"CODIGO desc\"");
        d.ListFieldOrderSelect->SetItemIndex(0);
        d.B_Remove->Click();
        EXPECT_EQ(d.ListFieldOrder->Items(), (std::vector<std::string>{"DATA", "NOME", "VALOR"}));
        d.B_Cancela->Click();
    });
    EXPECT_EQ(F_FiltroGlobal->Filtro(q, false), q.SQL().Text());

    runner.Then([](TForm& f) { static_cast<TF_FiltroGlobal&>(f).B_OK->Click(); });
    const std::string result = F_FiltroGlobal->Filtro(q, false);
    EXPECT_EQ(Codes(result), (std::vector<int64_t>{2}));
}

TEST_F(FiltroTest, PatternButtonWithoutColumnRaises) {
    F_FiltroGlobal->Filtro(q, false);
    try {
        F_FiltroGlobal->ExpressaoLike(2);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Nenhum campo foi selecionado !");
    }
}

}  // namespace
