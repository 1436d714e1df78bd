// The closing periods of the editor's tab "Fluxo de Caixa" over the stand-in: the display texts
// by one rule, the row dialog, the before-post checks, the overlap check, the rights and the
// copy of exceptions to another entity.
#include <gtest/gtest.h>

#include <functional>

#include <QTableView>
#include <QApplication>
#include <QDialog>
#include <QWidget>

#include "Fotos.h"
#include "Direitos.h"
#include "FechamentoFreteComissao.h"
#include "ParametrosTeste.h"
#include "RecursoFormulario.h"
#include "U_ParametroFechamentoFreteComissao.h"
#include "U_ParametroFinanceiro.h"
#include "U_ParametroFinanceiroDetalhe.h"
#include "U_PesquisaGlobal5.h"
#include "core/SysUtils.h"
#include "db/DBError.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/DBCtrls.h"
#include "ui/DBEditors.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::ui;

namespace {

const char* const kSobreposicao = "Fechamento de Comissão já cadastrado para este período, empresa, entidade e tipo!";
const char* const kInvertido = "O dia inicial do período não pode ser maior que o dia final!";
// The statements the editor's resource gives the company-wide list and the copy block.
const char* const kFechamentos =
    testrecurso::Texto("finparams/F_ParametroFinanceiroDetalhe.frm", "Q_FechamentoFreteComissao");
const char* const kCopiarExcecao = testrecurso::Texto("finparams/F_ParametroFinanceiroDetalhe.frm", "Q_CopiarExcecao");

class FechamentoTest : public ParametrosTeste {
protected:
    void SetUp() override {
        // Company 1: FC 10 a 20 company-wide; FV 10 a 20 for entity 1 (id 1, code 100).
        Sql("delete from korva_fin.fechamento_comissao_frete");
        Sql("insert into korva_fin.fechamento_comissao_frete values (1, 1, 'FC', 10, 20, 25, 'A', null), "
            "(2, 1, 'FV', 10, 20, 31, 'P', 1)");
        ParametrosTeste::SetUp();
    }
    // Runs `script` on the live editor of a change of company 1's row and its closing lists.
    void Editor(const std::function<void(TF_ParametroFinanceiroDetalhe&, TFechamentoFluxoCaixa&)>& script) {
        ASSERT_TRUE(Lista().Locate("CODIGO_EMPRESA", {db::TValue(int64_t{1})}));
        NoEditor([script](TF_ParametroFinanceiroDetalhe& d) { script(d, *d.FechamentoFluxo); });
    }
    // The next dialog shown gets these values and is saved (or its refusal recorded).
    void Dialogo(const std::function<void(TF_ParametroFechamentoFreteComissao&, db::TDataSet&)>& valores,
                 bool* recusado = nullptr) {
        runner.Then([valores, recusado](TForm& f) {
            auto& d = static_cast<TF_ParametroFechamentoFreteComissao&>(f);
            d.DoShow();
            valores(d, *d.MainTable);
            try {
                d.B_GravaClick(d.B_Grava);
                if (recusado) *recusado = false;
            } catch (const EAbort&) {
                if (recusado) *recusado = true;
            }
        });
    }
    static void Periodo(db::TDataSet& q, const char* tipo, int inicial, int final, int exibir = 5, const char* mes = "A") {
        q.FieldByName("TIPO").SetAsString(tipo);
        q.FieldByName("DIA_INICIAL_PERIODO").SetAsInteger(inicial);
        q.FieldByName("DIA_FINAL_PERIODO").SetAsInteger(final);
        q.FieldByName("DIA_EXIBIR_FLUXO").SetAsInteger(exibir);
        q.FieldByName("MES_EXIBIR_FLUXO").SetAsString(mes);
    }
};

// The display texts: one rule in the query and after a change, above 29 the last day.
TEST_F(FechamentoTest, DisplayTextsAreTheSameFromTheQueryAndFromTheRule) {
    struct Caso {
        const char* Tipo;
        int Inicial, Final, Exibir;
        const char* Mes;
        const char* Descricao;
        const char* Periodo;
        const char* Exibicao;
    } casos[] = {{"FC", 1, 15, 20, "A", "Frete Compra", "1 a 15", "20/Mês Atual"},
                 {"FV", 16, 31, 31, "P", "Frete Venda", "16 a Último Dia Mês", "Último Dia Mês/Próximo Mês"},
                 {"CC", 1, 29, 29, "P", "Comissão Compra", "1 a 29", "29/Próximo Mês"},
                 {"CV", 5, 30, 30, "A", "Comissão Venda", "5 a Último Dia Mês", "Último Dia Mês/Mês Atual"}};
    int id = 50;
    for (const Caso& c : casos)
        Sql("insert into korva_fin.fechamento_comissao_frete values (" + std::to_string(id++) + ", 9, '" + c.Tipo +
            "', " + std::to_string(c.Inicial) + ", " + std::to_string(c.Final) + ", " + std::to_string(c.Exibir) +
            ", '" + c.Mes + "', null)");
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(std::string(kFechamentos) + " , F.ID_FECHAMENTO_COMISSAO_FRETE");
    q.ParamByName("codigo_empresa").SetAsFloat(9);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 4);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Periodo);
        ASSERT_TRUE(q.Locate("TIPO", {db::TValue(std::string(c.Tipo))}));
        EXPECT_EQ(q.FieldByName("DESCRICAO_TIPO").AsString(), c.Descricao);
        EXPECT_EQ(q.FieldByName("PERIODO_FECHAMENTO").AsString(), c.Periodo);
        EXPECT_EQ(q.FieldByName("DATA_EXIBIR_FLUXO").AsString(), c.Exibicao);
        const fechamento::TTextos t =
            fechamento::Textos(c.Tipo, db::TValue(int64_t{c.Inicial}), db::TValue(int64_t{c.Final}),
                               db::TValue(int64_t{c.Exibir}), c.Mes);
        EXPECT_EQ(t.DescricaoTipo, c.Descricao);
        EXPECT_EQ(t.PeriodoFechamento, c.Periodo);
        EXPECT_EQ(t.DataExibirFluxo, c.Exibicao);
    }
}

// Saved through the dialog, the grid shows the rule's texts at once and after the editor is
// opened again.
TEST_F(FechamentoTest, SavedRowsShowTheirTextsAfterSavingAndAfterReopening) {
    Editor([&](TF_ParametroFinanceiroDetalhe&, TFechamentoFluxoCaixa& l) {
        EXPECT_EQ(l.Q_FechamentoFreteComissao.RecordCount(), 1);
        EXPECT_EQ(l.Q_ExcecaoFechamento.RecordCount(), 1);
        Dialogo([](TF_ParametroFechamentoFreteComissao& d, db::TDataSet& q) {
            EXPECT_FALSE(d.pnlEntidade->Visible());
            EXPECT_EQ(q.FieldByName("TIPO").AsString(), "FC");
            EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
            EXPECT_GE(q.FieldByName("ID_FECHAMENTO_COMISSAO_FRETE").AsInteger(), 100);
            d.cxDBRadioGroup1->SetItemIndex(1);  // Frete Venda
            d.cxDBRadioGroup1->Click();
            q.FieldByName("DIA_INICIAL_PERIODO").SetAsString("5");
            d.DBLookupComboBox1->SelectKey(db::TValue(int64_t{31}));
            d.DBLookupComboBox3->SelectKey(db::TValue(int64_t{31}));
            d.DBLookupComboBox2->SelectKey(db::TValue(std::string("P")));
        });
        l.btnAdicionaFechamento->Click();
        ASSERT_EQ(l.Q_FechamentoFreteComissao.RecordCount(), 2);
        ASSERT_TRUE(l.Q_FechamentoFreteComissao.Locate("TIPO", {db::TValue(std::string("FV"))}));
        EXPECT_EQ(l.Q_FechamentoFreteComissao.FieldByName("PERIODO_FECHAMENTO").AsString(), "5 a Último Dia Mês");
        EXPECT_EQ(l.Q_FechamentoFreteComissao.FieldByName("DATA_EXIBIR_FLUXO").AsString(), "Último Dia Mês/Próximo Mês");
        EXPECT_FALSE(l.Q_FechamentoFreteComissao.UpdatesPending());
        // An exception of entity 2 (code 200), found by its code.
        Dialogo([](TF_ParametroFechamentoFreteComissao& d, db::TDataSet& q) {
            EXPECT_TRUE(d.pnlEntidade->Visible());
            q.FieldByName("CODIGO_ENTIDADE").SetAsInteger(200);
            d.edtEntidadeExit(d.edtEntidade);
            Periodo(q, "FC", 1, 31, 10, "P");
        });
        l.btnAdicionaExcecao->Click();
        ASSERT_TRUE(l.Q_ExcecaoFechamento.Locate("CODIGO_ENTIDADE", {db::TValue(int64_t{200})}));
        EXPECT_EQ(l.Q_ExcecaoFechamento.FieldByName("NOME").AsString(), "Distribuidora Central S.A.");
        EXPECT_EQ(l.Q_ExcecaoFechamento.FieldByName("PERIODO_FECHAMENTO").AsString(), "1 a Último Dia Mês");
        EXPECT_EQ(l.Q_ExcecaoFechamento.FieldByName("DATA_EXIBIR_FLUXO").AsString(), "10/Próximo Mês");
    });
    EXPECT_EQ(Valor("select count(*) from korva_fin.fechamento_comissao_frete where tipo = 'FV' and "
                       "id_entidade is null and dia_final_periodo = 31 and mes_exibir_fluxo = 'P'"),
              "1");
    EXPECT_EQ(Valor("select dia_inicial_periodo || '-' || dia_final_periodo from korva_fin.fechamento_comissao_frete "
                       "where id_entidade = 2"),
              "1-31");
    EXPECT_TRUE(messages.Shown().empty()) << Mensagens()[0];
    Editor([&](TF_ParametroFinanceiroDetalhe&, TFechamentoFluxoCaixa& l) {
        std::vector<std::string> grade;
        for (int r = 0; r < l.DBGrid2->RowCount(); ++r) grade.push_back(l.DBGrid2->CellText(r, 1) + " " + l.DBGrid2->CellText(r, 2));
        EXPECT_EQ(grade, (std::vector<std::string>{"10 a 20 25/Mês Atual", "5 a Último Dia Mês Último Dia Mês/Próximo Mês"}));
        EXPECT_EQ(l.grdExcecao->CellText(1, 4), "1 a Último Dia Mês");
        EXPECT_EQ(l.grdExcecao->CellText(1, 5), "10/Próximo Mês");
    });
}

// The overlap check of either list: the same company, type and entity, never the row itself.
struct CasoSobreposicao {
    const char* Nome;
    const char* Tipo;
    int Entidade;  // 0: a company-wide rule
    int Inicial, Final;
    bool Aceito;
};
const CasoSobreposicao kCasos[] = {
    {"EncostaAntes", "FC", 0, 1, 9, true},
    {"EncostaDepois", "FC", 0, 21, 31, true},
    {"DivideOPrimeiroDia", "FC", 0, 5, 10, false},
    {"DivideOUltimoDia", "FC", 0, 20, 25, false},
    {"SobrepoeOInicio", "FC", 0, 5, 15, false},
    {"SobrepoeOFim", "FC", 0, 15, 31, false},
    {"Contem", "FC", 0, 1, 31, false},
    {"EstaDentro", "FC", 0, 12, 18, false},
    {"OutroTipoMesmosDias", "CC", 0, 10, 20, true},
    {"ExcecaoAoLadoDaRegraDaEmpresa", "FC", 2, 10, 20, true},
    {"ExcecaoDaMesmaEntidade", "FV", 1, 15, 25, false},
    {"ExcecaoDeOutraEntidade", "FV", 2, 15, 25, true},
    {"ExcecaoContemADaEntidade", "FV", 1, 1, 31, false},
};

TEST_F(FechamentoTest, OverlapsAreRefusedByValidarExcecao) {
    Editor([&](TF_ParametroFinanceiroDetalhe&, TFechamentoFluxoCaixa& l) {
        for (const CasoSobreposicao& c : kCasos) {
            SCOPED_TRACE(c.Nome);
            messages.Clear();
            db::TQuery& q = c.Entidade ? l.Q_ExcecaoFechamento : l.Q_FechamentoFreteComissao;
            q.Append();
            Periodo(q, c.Tipo, c.Inicial, c.Final);
            if (c.Entidade) q.FieldByName("ID_ENTIDADE").SetAsInteger(c.Entidade);
            EXPECT_EQ(l.validarExcecao(q), c.Aceito);
            EXPECT_EQ(Mensagens(), c.Aceito ? std::vector<std::string>{} : std::vector<std::string>{kSobreposicao});
            q.Cancel();
        }
        // A change that keeps its own days is not compared with itself.
        messages.Clear();
        l.Q_FechamentoFreteComissao.First();
        l.Q_FechamentoFreteComissao.Edit();
        l.Q_FechamentoFreteComissao.FieldByName("DIA_EXIBIR_FLUXO").SetAsInteger(7);
        EXPECT_TRUE(l.validarExcecao(l.Q_FechamentoFreteComissao));
        l.Q_FechamentoFreteComissao.Cancel();
        // A reversed period is refused before the overlap check, and nothing is written.
        l.Q_FechamentoFreteComissao.Append();
        Periodo(l.Q_FechamentoFreteComissao, "CC", 20, 10);
        EXPECT_THROW(l.Q_FechamentoFreteComissao.Post(), EAbort);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{kInvertido});
        l.Q_FechamentoFreteComissao.Cancel();
    });
    EXPECT_EQ(Valor("select count(*) from korva_fin.fechamento_comissao_frete"), "2");
}

// An exception needs an entity and a freight type; the dialog refuses the save and keeps the row.
TEST_F(FechamentoTest, ExceptionsNeedAnEntityAndAFreightType) {
    Editor([&](TF_ParametroFinanceiroDetalhe&, TFechamentoFluxoCaixa& l) {
        bool recusado = false;
        Dialogo([](TF_ParametroFechamentoFreteComissao&, db::TDataSet& q) { Periodo(q, "FC", 1, 5); }, &recusado);
        l.btnAdicionaExcecao->Click();
        EXPECT_TRUE(recusado);
        Dialogo(
            [](TF_ParametroFechamentoFreteComissao&, db::TDataSet& q) {
                Periodo(q, "CC", 1, 5);
                q.FieldByName("ID_ENTIDADE").SetAsInteger(2);
            },
            &recusado);
        l.btnAdicionaExcecao->Click();
        EXPECT_TRUE(recusado);
        EXPECT_EQ(Mensagens(), (std::vector<std::string>{"É Necessário Informar a Entidade!",
                                                      "É Necessário Informar somente frete de compras ou de vendas!"}));
    });
    EXPECT_EQ(Valor("select count(*) from korva_fin.fechamento_comissao_frete"), "2");
}

// The entity code: found, unknown (warning, the exit refused so the focus stays), empty; the
// search and F3; the dialog switched between a company-wide rule and an exception.
TEST_F(FechamentoTest, TheEntityExitSearchAndTheDialogsTwoForms) {
    Editor([&](TF_ParametroFinanceiroDetalhe& e, TFechamentoFluxoCaixa& l) {
        TF_ParametroFechamentoFreteComissao& d = *F_ParametroFechamentoFreteComissao;
        EXPECT_EQ(d.Owner(), &e);
        EXPECT_EQ(d.Caption(), "Detalhes Fechamento  Fretes e Comissões");
        d.habilitaExcecao(false);
        EXPECT_FALSE(d.pnlEntidade->Visible());
        EXPECT_EQ(d.cxDBRadioGroup1->DataSource(), l.DS_FechamentoFreteComissao);
        EXPECT_EQ(d.DBLookupComboBox2->DataSource(), l.DS_FechamentoFreteComissao);
        d.habilitaExcecao(true);
        EXPECT_TRUE(d.pnlEntidade->Visible());
        EXPECT_EQ(d.cxDBRadioGroup1->DataSource(), l.ds_ExcecaoFechamento);
        EXPECT_EQ(d.DBComboBox1->DataSource(), l.ds_ExcecaoFechamento);
        EXPECT_EQ(d.edtEntidade->DataSource(), l.ds_ExcecaoFechamento);
        // The day list: 1 to 29, then 31 "Último Dia Mês"; no 30.
        d.Q_Dia->Open();
        EXPECT_EQ(d.Q_Dia->RecordCount(), 30);
        d.Q_Dia->Last();
        EXPECT_EQ(d.Q_Dia->FieldByName("CODIGO").AsInteger(), 31);
        EXPECT_EQ(d.Q_Dia->FieldByName("DESCRICAO").AsString(), "Último Dia Mês");
        EXPECT_FALSE(d.Q_Dia->Locate("CODIGO", {db::TValue(int64_t{30})}));
        d.Q_Mes->Open();
        EXPECT_EQ(d.Q_Mes->RecordCount(), 2);

        db::TQuery& q = l.Q_ExcecaoFechamento;
        q.Append();
        q.FieldByName("CODIGO_ENTIDADE").SetAsInteger(100);
        d.edtEntidadeExit(d.edtEntidade);
        EXPECT_EQ(q.FieldByName("ID_ENTIDADE").AsInteger(), 1);
        EXPECT_EQ(q.FieldByName("NOME").AsString(), "Transportadora Rápida Ltda");
        q.FieldByName("CODIGO_ENTIDADE").SetAsInteger(999);
        EXPECT_THROW(d.edtEntidadeExit(d.edtEntidade), EAbort);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Entidade não localizada!"});
        EXPECT_TRUE(q.FieldByName("ID_ENTIDADE").IsNull());
        EXPECT_TRUE(q.FieldByName("NOME").IsNull());
        EXPECT_EQ(q.FieldByName("CODIGO_ENTIDADE").AsInteger(), 999);  // the code stays for correction
        q.FieldByName("CODIGO_ENTIDADE").SetAsInteger(0);
        d.edtEntidadeExit(d.edtEntidade);
        EXPECT_TRUE(q.FieldByName("ID_ENTIDADE").IsNull());
        EXPECT_EQ(messages.Shown().size(), 1u);
        // F3 runs the search of active entities; the chosen code goes through the exit.
        std::string sql;
        runner.Then([&](TForm&) {
            TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
            sql = p.Query().SQL().Text();
            EXPECT_FALSE(p.Query().Locate("Código", {db::TValue(int64_t{300})}));  // inactive
            ASSERT_TRUE(p.Query().Locate("Código", {db::TValue(int64_t{200})}));
            p.B_OK->Click();
        });
        int key = VK_F3;
        d.edtEntidade->OnKeyDown(d.edtEntidade, key, 0);
        EXPECT_NE(sql.find("KORVA_VEN.ENTIDADE"), std::string::npos) << sql;
        EXPECT_EQ(q.FieldByName("ID_ENTIDADE").AsInteger(), 2);
        EXPECT_EQ(q.FieldByName("NOME").AsString(), "Distribuidora Central S.A.");
        q.Cancel();
    });
}

// A tick is posted to the row at once, and is never a change of the table.
TEST_F(FechamentoTest, ATickIsPostedButNeverWritten) {
    Editor([&](TF_ParametroFinanceiroDetalhe&, TFechamentoFluxoCaixa& l) {
        db::TQuery& q = l.Q_ExcecaoFechamento;
        q.Edit();
        q.FieldByName("SELECIONADO").SetAsInteger(1);
        q.Post();
        EXPECT_EQ(q.FieldByName("SELECIONADO").AsInteger(), 1);
        EXPECT_FALSE(q.UpdatesPending());
        EXPECT_TRUE(l.grdExcecao->CellDraw(0, 0).Checked);
    });
    EXPECT_TRUE(messages.Shown().empty());
}

// Rights are checked where the lists are written, also when a handler runs without its button.
TEST_F(FechamentoTest, EachRightDeniedAndTheReadOnlyEditor) {
    struct Caso {
        int NoInsert, NoUpdate, NoDelete;
        std::function<void(TFechamentoFluxoCaixa&)> Acao;
        const char* Mensagem;
    } casos[] = {
        {1, 0, 0, [](TFechamentoFluxoCaixa& l) { l.AdicionaFechamento(); }, direitos::kSemInclusao},
        {1, 0, 0, [](TFechamentoFluxoCaixa& l) { l.AdicionaExcecao(); }, direitos::kSemInclusao},
        {1, 0, 0, [](TFechamentoFluxoCaixa& l) { l.copiarExcecao(); }, direitos::kSemInclusao},
        {0, 0, 1, [](TFechamentoFluxoCaixa& l) { l.ExcluiFechamento(); }, direitos::kSemExclusao},
        {0, 0, 1, [](TFechamentoFluxoCaixa& l) { l.ExcluiExcecao(); }, direitos::kSemExclusao},
        // Without the update right the editor opens read-only: nothing of either list changes.
        {0, 1, 0, [](TFechamentoFluxoCaixa& l) { l.AlteraFechamento(); }, direitos::kSemAlteracao},
        {0, 1, 0, [](TFechamentoFluxoCaixa& l) { l.AlteraExcecao(); }, direitos::kSemAlteracao},
        {0, 1, 0, [](TFechamentoFluxoCaixa& l) { l.AdicionaExcecao(); }, direitos::kSemAlteracao},
        {0, 1, 0, [](TFechamentoFluxoCaixa& l) { l.copiarExcecao(); }, direitos::kSemAlteracao},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(n++);
        Direitos(c.NoInsert, c.NoUpdate, c.NoDelete);
        messages.Clear();
        const size_t antes = runner.Ran().size();
        Editor([&](TF_ParametroFinanceiroDetalhe& e, TFechamentoFluxoCaixa& l) {
            if (c.NoUpdate) {
                EXPECT_FALSE(l.btnAdicionaExcecao->Enabled());
                EXPECT_FALSE(l.btnCopiarExcecao->Enabled());
            }
            EXPECT_THROW(c.Acao(l), EAbort);
            (void)e;
        });
        EXPECT_EQ(runner.Ran().size(), antes + 1);  // only the editor was shown
        EXPECT_EQ(Mensagens(), std::vector<std::string>{c.Mensagem});
    }
    EXPECT_EQ(Valor("select count(*) from korva_fin.fechamento_comissao_frete"), "2");
}

// The copy block repeats the overlap check against the target entity: the same table of
// periods, the source an exception of entity 2 copied to entity 1, whose FV 10 a 20 stands
// where the company-wide FC 10 a 20 stood.
TEST_F(FechamentoTest, TheCopyBlockChecksTheSameOverlaps) {
    db::TQuery copia;
    copia.SetDatabaseName("Data_Base");
    copia.SQL().SetText(kCopiarExcecao);
    auto copiaPara = [&](int destino) {
        copia.ParamByName("ID_FECHAMENTO_COMISSAO_FRETE").SetAsFloat(60);
        copia.ParamByName("ID_ENTIDADE").SetAsFloat(destino);
        copia.ExecSQL();
    };
    const std::string aviso = "ORA-20001: " + std::string(kSobreposicao) + "!";
    for (const CasoSobreposicao& c : kCasos) {
        if (c.Entidade != 0) continue;
        SCOPED_TRACE(c.Nome);
        const std::string tipo = std::string(c.Tipo) == "FC" ? "FV" : c.Tipo;
        Sql("delete from korva_fin.fechamento_comissao_frete where id_fechamento_comissao_frete >= 60 or id_entidade = 3");
        Sql("insert into korva_fin.fechamento_comissao_frete values (60, 1, '" + tipo + "', " +
            std::to_string(c.Inicial) + ", " + std::to_string(c.Final) + ", 5, 'A', 2)");
        if (c.Aceito) {
            copiaPara(1);
            EXPECT_EQ(Valor("select dia_inicial_periodo || '-' || dia_final_periodo || ' ' || tipo from "
                               "korva_fin.fechamento_comissao_frete where id_entidade = 1 and id_fechamento_comissao_frete > 60"),
                      std::to_string(c.Inicial) + "-" + std::to_string(c.Final) + " " + tipo);
        } else {
            try {
                copiaPara(1);
                ADD_FAILURE() << "copied";
            } catch (const db::EDatabaseError& e) {
                EXPECT_EQ(std::string(e.what()), aviso);
            }
        }
        // A target of 0 is checked against every entity: the source itself overlaps.
        EXPECT_THROW(copiaPara(0), db::EDatabaseError);
        // Copying to its own entity is refused the same way.
        EXPECT_THROW(copiaPara(2), db::EDatabaseError);
        Sql("delete from korva_fin.fechamento_comissao_frete where id_fechamento_comissao_frete > 60 and id_entidade = 1");
    }
    // A reversed source period is refused before the overlap check.
    Sql("update korva_fin.fechamento_comissao_frete set dia_inicial_periodo = 25, dia_final_periodo = 22 "
        "where id_fechamento_comissao_frete = 60");
    try {
        copiaPara(1);
        ADD_FAILURE() << "copied";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), "ORA-20002: " + std::string(kInvertido));
    }
    EXPECT_EQ(Valor("select count(*) from korva_fin.fechamento_comissao_frete"), "3");
}

// Pictures: the tab with periods and exceptions, the dialog of an exception.
TEST_F(FechamentoTest, PicturesOfTheTabAndOfTheExceptionDialog) {
    Editor([&](TF_ParametroFinanceiroDetalhe& e, TFechamentoFluxoCaixa& l) {
        e.PageControl1->SetActivePage(e.TabFluxoCaixa);
        e.Window()->show();
        QApplication::processEvents();
        const QImage aba = e.Window()->grab().toImage();
        testfoto::Guarda(aba, "fluxo_de_caixa");
        auto area = [&](TWinControl* c) {
            const QPoint p = c->Widget()->mapTo(e.Window(), QPoint(0, 0));
            return QRect(p, c->Widget()->size());
        };
        // Both grids show their rows (text on white).
        EXPECT_GT(testfoto::FracaoDiferente(aba, area(l.DBGrid2), Qt::white), 0.05);
        EXPECT_GT(testfoto::FracaoDiferente(aba, area(l.grdExcecao), Qt::white), 0.02);
        l.Q_ExcecaoFechamento.First();
        runner.Then([&](TForm& f) {
            auto& d = static_cast<TF_ParametroFechamentoFreteComissao&>(f);
            d.DoShow();
            d.Window()->show();
            QApplication::processEvents();
            const QImage dialogo = d.Window()->grab().toImage();
            testfoto::Guarda(dialogo, "dialogo_excecao");
            EXPECT_TRUE(testfoto::MostraAlgo(dialogo));
            EXPECT_EQ(d.txtEntidade->Caption(), "Transportadora Rápida Ltda");
            EXPECT_EQ(d.DBLookupComboBox3->Caption(), "Último Dia Mês");
            d.Window()->hide();
        });
        l.btnAlteraExcecao->Click();
    });
}

// The pop-up items and the double clicks act only while their buttons are enabled.
TEST_F(FechamentoTest, MenuItemsAndDoubleClicksFollowTheirButtons) {
    Editor([&](TF_ParametroFinanceiroDetalhe&, TFechamentoFluxoCaixa& l) {
        const size_t antes = runner.Ran().size();
        runner.Then([](TForm& f) { f.Close(); });
        l.Modifica3->Click();
        EXPECT_EQ(runner.Ran().size(), antes + 1);
        EXPECT_EQ(runner.Ran().back(), "TF_ParametroFechamentoFreteComissao");
        l.btnAlteraFechamento->SetEnabled(false);
        l.btnAlteraExcecao->SetEnabled(false);
        l.Modifica3->Click();
        l.DBGrid2->OnDblClick(l.DBGrid2);
        l.grdExcecaoDBTableView1->OnDblClick(*l.grdExcecaoDBTableView1);
        EXPECT_EQ(runner.Ran().size(), antes + 1);
        l.btnAlteraExcecao->SetEnabled(true);
        runner.Then([](TForm& f) {
            EXPECT_TRUE(static_cast<TF_ParametroFechamentoFreteComissao&>(f).pnlEntidade->Visible());
            f.Close();
        });
        l.grdExcecaoDBTableView1->OnDblClick(*l.grdExcecaoDBTableView1);
        EXPECT_EQ(runner.Ran().size(), antes + 2);
    });
    EXPECT_TRUE(messages.Shown().empty());
}

class CopiaTest : public FechamentoTest {
protected:
    void SetUp() override {
        FechamentoTest::SetUp();
        // Entity 2 (code 200): A FV 1 a 5, B FV 12 a 15, C FV 25 a 31; entity 0 (code 900).
        Sql("insert into korva_fin.fechamento_comissao_frete values (61, 1, 'FV', 1, 5, 5, 'A', 2), "
            "(62, 1, 'FV', 12, 15, 5, 'A', 2), (63, 1, 'FV', 25, 31, 5, 'A', 2)");
        Sql("delete from korva_ven.entidade where id_entidade = 0");
        Sql("insert into korva_ven.entidade (id_entidade, codigo_entidade, nome, ativa) values (0, 900, 'Entidade Zero', 1)");
    }
    void TearDown() override {
        Sql("delete from korva_ven.entidade where id_entidade = 0");
        FechamentoTest::TearDown();
    }
    // Ticks the exception of that id as the grid does (edit and post of the row).
    static void Marca(TFechamentoFluxoCaixa& l, int id) {
        ASSERT_TRUE(l.Q_ExcecaoFechamento.Locate("ID_FECHAMENTO_COMISSAO_FRETE", {db::TValue(int64_t{id})}));
        l.Q_ExcecaoFechamento.Edit();
        l.Q_ExcecaoFechamento.FieldByName("SELECIONADO").SetAsInteger(1);
        l.Q_ExcecaoFechamento.Post();
    }
    // Runs the copy, the search choosing the entity of that code.
    void Copia(TFechamentoFluxoCaixa& l, int codigo) {
        runner.Then([codigo](TForm&) {
            TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
            ASSERT_TRUE(p.Query().Locate("Código", {db::TValue(int64_t{codigo})}));
            p.B_OK->Click();
        });
        l.copiarExcecao();
    }
    static std::string Copias(int entidade) {
        return Valor("select string_agg(dia_inicial_periodo || '-' || dia_final_periodo, ',' order by "
                        "dia_inicial_periodo) from korva_fin.fechamento_comissao_frete where id_entidade = " +
                        std::to_string(entidade));
    }
};

TEST_F(CopiaTest, WithoutATickNothingIsCopied) {
    Editor([&](TF_ParametroFinanceiroDetalhe&, TFechamentoFluxoCaixa& l) {
        Copia(l, 100);
        EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Deseja copiar a Exceção?", "É Necessário selecionar um registro!"}));
        // "No" asks nothing more; a cancelled search copies nothing.
        messages.Clear();
        Marca(l, 61);
        messages.Answer(mrNo);
        const size_t antes = runner.Ran().size();
        l.copiarExcecao();
        EXPECT_EQ(runner.Ran().size(), antes);
        runner.Then([](TForm&) { F_PesquisaGlobal5->B_Cancela->Click(); });
        l.copiarExcecao();
        EXPECT_EQ(runner.Ran().size(), antes + 1);
    });
    EXPECT_EQ(Copias(1), "10-20");
}

// Two ticks whose second overlaps at the target: the first is copied and committed, then the
// block's refusal ends the loop (the third tick is not reached).
TEST_F(CopiaTest, TheFirstCopyStaysAndTheRefusalEndsTheLoop) {
    Editor([&](TF_ParametroFinanceiroDetalhe&, TFechamentoFluxoCaixa& l) {
        // A user's click on the tick column of A's row (grid row 1: entity 100's row comes first).
        auto* tabela = static_cast<QTableView*>(l.grdExcecao->Widget());
        emit tabela->clicked(tabela->model()->index(1, 0));
        EXPECT_EQ(l.Q_ExcecaoFechamento.FieldByName("ID_FECHAMENTO_COMISSAO_FRETE").AsInteger(), 61);
        EXPECT_EQ(l.Q_ExcecaoFechamento.FieldByName("SELECIONADO").AsInteger(), 1);
        Marca(l, 62);
        Marca(l, 63);
        Copia(l, 100);
        ASSERT_EQ(messages.Shown().size(), 2u);
        EXPECT_EQ(messages.Shown()[1].Text, "Erro: ORA-20001: " + std::string(kSobreposicao) + "!");
        EXPECT_EQ(messages.Shown()[1].Type, TMsgDlgType::mtWarning);
        // Seen from another connection while the editor is still open.
        EXPECT_EQ(Copias(1), "1-5,10-20");
        // Copying A again to its own entity is refused by the block.
        messages.Clear();
        l.Q_ExcecaoFechamento.Close();
        l.Q_ExcecaoFechamento.Open();
        Marca(l, 61);
        Copia(l, 200);
        ASSERT_EQ(messages.Shown().size(), 2u);
        EXPECT_EQ(messages.Shown()[1].Text, "Erro: ORA-20001: " + std::string(kSobreposicao) + "!");
        // A target of 0 is checked against every entity.
        messages.Clear();
        Copia(l, 900);
        ASSERT_EQ(messages.Shown().size(), 2u);
        EXPECT_EQ(messages.Shown()[1].Text.rfind("Erro: ORA-20001", 0), 0u);
    });
    EXPECT_EQ(Copias(1), "1-5,10-20");
    EXPECT_EQ(Copias(2), "1-5,12-15,25-31");
    EXPECT_EQ(Copias(0), "");
}

// The session lost in the middle of a copy is no refusal of the copy: no "Erro: " box with the
// driver's words; the failure goes on to the error form, which names the lost connection.
TEST_F(CopiaTest, ALostConnectionDuringTheCopyIsNoRefusal) {
    Sql("create function korva_fin.cai_na_copia() returns trigger language plpgsql as "
        "$$ begin perform pg_terminate_backend(pg_backend_pid()); return new; end $$");
    Sql("create trigger cai_na_copia before insert on korva_fin.fechamento_comissao_frete for each row "
        "when (new.id_entidade = 1 and new.dia_inicial_periodo = 1) execute function korva_fin.cai_na_copia()");
    struct Remove {
        ~Remove() {
            Sql("drop trigger cai_na_copia on korva_fin.fechamento_comissao_frete");
            Sql("drop function korva_fin.cai_na_copia()");
        }
    } remove;
    bool perdida = false;
    Editor([&](TF_ParametroFinanceiroDetalhe&, TFechamentoFluxoCaixa& l) {
        Marca(l, 61);
        try {
            Copia(l, 100);
        } catch (const db::EDatabaseError& e) {
            perdida = e.ConnectionLost();
        }
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Deseja copiar a Exceção?"});
    });
    EXPECT_TRUE(perdida);
    EXPECT_EQ(Copias(1), "10-20");
}

TEST_F(CopiaTest, ACopyReopensTheListWithoutTicks) {
    Editor([&](TF_ParametroFinanceiroDetalhe&, TFechamentoFluxoCaixa& l) {
        Marca(l, 61);
        Marca(l, 63);
        Copia(l, 100);
        EXPECT_EQ(Mensagens(), std::vector<std::string>{"Deseja copiar a Exceção?"});
        EXPECT_EQ(l.Q_ExcecaoFechamento.RecordCount(), 6);
        for (l.Q_ExcecaoFechamento.First(); !l.Q_ExcecaoFechamento.Eof(); l.Q_ExcecaoFechamento.Next())
            EXPECT_EQ(l.Q_ExcecaoFechamento.FieldByName("SELECIONADO").AsInteger(), 0);
        // The copies show the rule's texts.
        ASSERT_TRUE(l.Q_ExcecaoFechamento.Locate("CODIGO_ENTIDADE;DIA_INICIAL_PERIODO",
                                                 {db::TValue(int64_t{100}), db::TValue(int64_t{25})}));
        EXPECT_EQ(l.Q_ExcecaoFechamento.FieldByName("PERIODO_FECHAMENTO").AsString(), "25 a Último Dia Mês");
    });
    EXPECT_EQ(Copias(1), "1-5,10-20,25-31");
}

}  // namespace
