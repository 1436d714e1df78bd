// The host's request for the financial parameters, with Paramira's own code linked into this
// program: the host leaves the session rows, the library loads, the host attaches it with
// DBSync, names the screen and calls Ex_ParametroFinanceiro modally (then modelessly); the user
// works on the list and its editor (the modal runner and the message service scripted, since
// the built library hides them); LibExit shuts the library down. A parameter row's whole road,
// with the stored rows checked after each step.
#include <gtest/gtest.h>

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Biblioteca.h"
#include "DataModule_Library.h"
#include "Exports.h"
#include "HostSession.h"
#include "ParamiraUnits.h"
#include "FechamentoFreteComissao.h"
#include "SubListasParametro.h"
#include "PedidoFixture.h"
#include "U_ParametroDuplicataFactoring.h"
#include "U_ParametroFechamentoFreteComissao.h"
#include "U_ParametroFinanceiro.h"
#include "U_ParametroFinanceiroDetalhe.h"
#include "U_ParametroFinanceiroDetalheEmpenho.h"
#include "U_PesquisaGlobal5.h"
#include "core/DateTime.h"
#include "db/Database.h"
#include "db/Query.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

KORVA_EXPORT void Ex_ParametroFinanceiro(void* ignored, unsigned char Modal);

using namespace korva;

namespace {

using TEditor = TF_ParametroFinanceiroDetalhe;

class PedidoParamiraTest : public pedido::TPedidoFixture {
protected:
    PedidoParamiraTest() : TPedidoFixture("pedido_paramira_") {}

    // The host's part up to the screen's name.
    void Carrega() {
        host::SetSessionCompany(*host, "1");
        host::SetSessionUser(*host, "KORVA");
        host::WriteSessionRows(*host, {{"USER NAME", "korva"}, {"LANGUAGE", "1"}, {"DEFAULT COMPANY", "1"}});
        ASSERT_EQ(Conferido("select count(*) from korva.korva_session_row"), "3");
        biblioteca = std::make_unique<libs::TLibraryLifetime>("Paramira", libs::kParamiraUnits);  // the load
        ASSERT_TRUE(libs::Started());
        DBSync(nullptr, host->Handle(), nullptr);
        host::SetSessionProgram(*host, "PARAMETRO_FINANCEIRO");
    }
    // The modal call around the user's work on the list (`lista`).
    void Modal(const std::function<void(TF_ParametroFinanceiro&)>& lista) {
        runner.Then([&](ui::TForm& form) {
            ASSERT_EQ(&form, F_ParametroFinanceiro);
            lista(dynamic_cast<TF_ParametroFinanceiro&>(form));
        });
        Ex_ParametroFinanceiro(nullptr, 1);
        EXPECT_EQ(F_ParametroFinanceiro, nullptr);  // the runner freed the modal list
    }
    // The list's button `botao` opening the editor on its row, the user's work in `script`.
    void Editor(ui::TControl* botao, const std::function<void(TEditor&, TSubListasParametro&)>& script) {
        runner.Then([&](ui::TForm& f) {
            auto& d = dynamic_cast<TEditor&>(f);
            d.Window()->show();
            d.FormActivate(&d);
            try {
                script(d, *d.SubListas);
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what() << ": " << ::testing::PrintToString(Mensagens());
            }
            d.Window()->hide();
            if (d.MainTable->State() != db::dsBrowse) d.MainTable->Cancel();
        });
        botao->Click();
        EXPECT_EQ(F_ParametroFinanceiroDetalhe, nullptr);
    }

    std::string Parametro(const std::string& colunas) {
        return Conferido("select " + colunas + " from korva_fin.parametros where codigo_empresa = 2");
    }
    std::string Usuarios(const std::string& id) {
        return Conferido("select string_agg(usuario, ',' order by usuario) from korva_fin.usuarios_autoriza_vencimento "
                         "where id_parametro = " + id);
    }
    std::string Factoring(const std::string& id) {
        return Conferido("select string_agg(codigo_factoring || ':' || tipo_baixa, ',' order by codigo_factoring) from "
                         "korva_fin.desconto_duplicata_factoring where id_parametro = " + id);
    }
    // Company 2's closing periods: type, days, entity code (empty for the company-wide rule).
    std::string Fechamentos() {
        return Conferido("select string_agg(f.tipo || ' ' || f.dia_inicial_periodo || '-' || f.dia_final_periodo || ' ' || "
                         "coalesce(e.codigo_entidade::text, ''), ',' order by f.tipo, e.codigo_entidade nulls first) from "
                         "korva_fin.fechamento_comissao_frete f left join korva_ven.entidade e on e.id_entidade = "
                         "f.id_entidade where f.codigo_empresa = 2");
    }
    std::string Dias() {
        return Conferido("select string_agg(dia_vecto::text, ',' order by dia_vecto) from "
                         "korva_fin.parametros_dias_fixos_vecto where codigo_empresa = 2");
    }
};

// Company 2 has no row: one created and saved; a field on each visible tab changed and saved; a row of each list (fixed due days,
// authorising users, commitments, factoring exceptions) added and removed; a closing period
// and an exception added, the exception copied to another entity; the row deleted with its users; the list again modeless, kept until
// the unload; LibExit.
TEST_F(PedidoParamiraTest, UmParametroDoComecoAoFim) {
    Carrega();
    ASSERT_EQ(Parametro("count(*)"), "0");
    std::string id;
    Modal([&](TF_ParametroFinanceiro& f) {
        ASSERT_TRUE(f.MainTable->Active());
        EXPECT_EQ(f.MainTable->RecordCount(), 1);  // company 1's row
        // New: company 2, the history "Anterior à" 90 days.
        Editor(f.B_Novo, [&](TEditor& d, TSubListasParametro&) {
            ASSERT_EQ(d.MainTable->State(), db::dsInsert);
            id = d.MainTable->FieldByName("ID_PARAMETRO").AsString();
            d.MainTable->FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
            d.rbDesde->SetChecked(false);
            d.rbAnterior->SetChecked(true);
            d.MainTable->FieldByName("DIA_INICIO_HISTORICO_CLIENTE").SetAsInteger(90);
            d.MainTable->FieldByName("DATA_FIM_HISTORICO_CLIENTE").SetAsDateTime(EncodeDate(2025, 12, 31));
            messages.Clear();
            d.B_GravaClick(d.B_Grava);
            EXPECT_TRUE(messages.Shown().empty()) << Mensagens().front();
            EXPECT_EQ(Parametro("id_parametro || '|' || dia_inicio_historico_cliente"), id + "|90");
        });
        ASSERT_FALSE(id.empty());
        EXPECT_EQ(f.MainTable->RecordCount(), 2);

        // Changed: a field of the due-date tab; a fixed day and a user added and removed.
        ASSERT_TRUE(f.MainTable->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{2})}));
        Editor(f.B_Altera, [&](TEditor& d, TSubListasParametro& s) {
            ASSERT_EQ(d.MainTable->FieldByName("ID_PARAMETRO").AsString(), id);
            d.PageControl1->SetActivePage(d.TabVencimentos);
            // The fixed-day control on, with its occurrence; days 15 and 25 added, 25 removed.
            d.MainTable->FieldByName("UTILIZA_CTRL_VECTO_DIAS_FIXOS").SetAsInteger(1);
            d.RegraCaixa("UTILIZA_CTRL_VECTO_DIAS_FIXOS");
            d.MainTable->FieldByName("OCORRENCIA_PAGAR_DIAS_FIXOS").SetAsInteger(1);
            ASSERT_TRUE(s.Q_DiaVectoFixo.Active());
            messages.Clear();
            for (int dia : {15, 25}) {
                s.AdicionaDiaClick();
                s.Q_DiaVectoFixo.FieldByName("DIA_VECTO").SetAsInteger(dia);
                s.Q_DiaVectoFixo.Post();
            }
            EXPECT_EQ(Dias(), "15,25");
            ASSERT_TRUE(s.Q_DiaVectoFixo.Locate("DIA_VECTO", {db::TValue(int64_t{25})}));
            messages.Answer(ui::mrYes);
            s.btnExcluiDia->Click();
            EXPECT_EQ(Dias(), "15");
            // Two authorising users by their search, one removed.
            for (const char* usuario : {"OPERADOR", "CONSULTA"}) {
                runner.Then([usuario](ui::TForm&) {
                    TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
                    ASSERT_TRUE(p.Query().Locate("Usuário", {db::TValue(std::string(usuario))}));
                    p.B_OK->Click();
                });
                s.btnAdicionaUsuario->Click();
            }
            EXPECT_EQ(Usuarios(id), "CONSULTA,OPERADOR");
            ASSERT_TRUE(s.Qr_UsuariosAutorizaVencimento.Locate("USUARIO", {db::TValue(std::string("CONSULTA"))}));
            messages.Answer(ui::mrYes);
            s.btnExcluiUsuario->Click();
            EXPECT_EQ(Usuarios(id), "OPERADOR");
            // A commitment through its dialog, then removed.
            runner.Then([](ui::TForm& dialogo) {
                auto& e = dynamic_cast<TF_ParametroFinanceiroDetalheEmpenho&>(dialogo);
                e.DoShow();
                e.MainTable->FieldByName("CODIGO_EMPENHO").SetAsInteger(3101);
                e.DBEdit3Exit(e.DBEdit3);
                e.MainTable->FieldByName("DIAS_MINIMO_VENCIMENTO").SetAsInteger(4);
                e.B_GravaClick(e.B_Grava);
            });
            s.AdicionaEmpenhoClick();
            EXPECT_EQ(Conferido("select string_agg(codigo_empenho || '/' || dias_minimo_vencimento, ',') from "
                                "korva_fin.parametros_empenho where id_parametro = " + id),
                      "3101/4");
            messages.Answer(ui::mrYes);
            s.ExcluiEmpenhoClick();
            EXPECT_EQ(Conferido("select count(*) from korva_fin.parametros_empenho where id_parametro = " + id), "0");
            // A factoring exception through its dialog, then removed.
            runner.Then([](ui::TForm& dialogo) {
                auto& e = dynamic_cast<TF_ParametroDuplicataFactoring&>(dialogo);
                e.DoShow();
                e.FormActivate(&e);
                e.MainTable->FieldByName("CODIGO_FACTORING").SetAsInteger(2);
                e.MainTable->FieldByName("TIPO_BAIXA").SetAsInteger(2);
                e.B_GravaClick(e.B_Grava);
            });
            d.BTN_AdicionarFactoringClick(d.BTN_AdicionarFactoring);
            EXPECT_EQ(Factoring(id), "2:2");
            messages.Answer(ui::mrYes);
            d.BTN_ExcluirFactoringClick(d.BTN_ExcluirFactoring);
            EXPECT_EQ(Factoring(id), "");
            // On "Fluxo de Caixa": a company-wide closing period and an exception of entity 200,
            // the exception ticked and copied to entity 100.
            d.PageControl1->SetActivePage(d.TabFluxoCaixa);
            TFechamentoFluxoCaixa& l = *d.FechamentoFluxo;
            auto periodo = [this](int entidade, const char* tipo, int inicial, int final) {
                runner.Then([=](ui::TForm& dialogo) {
                    auto& c = dynamic_cast<TF_ParametroFechamentoFreteComissao&>(dialogo);
                    c.DoShow();
                    db::TDataSet& q = *c.MainTable;
                    if (entidade) {
                        q.FieldByName("CODIGO_ENTIDADE").SetAsInteger(entidade);
                        c.edtEntidadeExit(c.edtEntidade);
                    }
                    q.FieldByName("TIPO").SetAsString(tipo);
                    q.FieldByName("DIA_INICIAL_PERIODO").SetAsInteger(inicial);
                    q.FieldByName("DIA_FINAL_PERIODO").SetAsInteger(final);
                    q.FieldByName("DIA_EXIBIR_FLUXO").SetAsInteger(25);
                    q.FieldByName("MES_EXIBIR_FLUXO").SetAsString("A");
                    c.B_GravaClick(c.B_Grava);
                });
            };
            periodo(0, "FC", 10, 20);
            l.btnAdicionaFechamento->Click();
            periodo(200, "FV", 1, 15);
            l.btnAdicionaExcecao->Click();
            EXPECT_EQ(Fechamentos(), "FC 10-20 ,FV 1-15 200");
            ASSERT_TRUE(l.Q_ExcecaoFechamento.Locate("CODIGO_ENTIDADE", {db::TValue(int64_t{200})}));
            l.Q_ExcecaoFechamento.Edit();
            l.Q_ExcecaoFechamento.FieldByName("SELECIONADO").SetAsInteger(1);
            l.Q_ExcecaoFechamento.Post();
            runner.Then([](ui::TForm&) {
                TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
                ASSERT_TRUE(p.Query().Locate("Código", {db::TValue(int64_t{100})}));
                p.B_OK->Click();
            });
            messages.Answer(ui::mrYes);
            l.copiarExcecao();
            EXPECT_EQ(Fechamentos(), "FC 10-20 ,FV 1-15 100,FV 1-15 200");
            EXPECT_EQ(l.Q_ExcecaoFechamento.RecordCount(), 2);
            // A field on each visible tab, saved with the rest.
            const std::string instrucao = Conferido("select codigo_instrucao_cobranca from korva_fin.parametros where "
                                                    "codigo_empresa = 1");
            const struct {
                ui::TTabSheet* Aba;
                const char* Coluna;
                std::string Valor;
            } mudancas[] = {{d.TabLiquidacao, "TOLERANCIA_ACORDO", "3"},
                            {d.TabVencimentos, "DIAS_MINIMO_VENCIMENTO", "7"},
                            {d.TabInstrucoes, "CODIGO_INSTRUCAO_COBRANCA", instrucao},
                            {d.TabGeral, "BLOQUEAR_ALTERACAO_EXTRATO_IMP", "1"},
                            {d.TabFluxoCaixa, "IP_WEBSERVICE_FLUXO_CAIXA", "10.0.0.7"},
                            {d.TabBoaVista, "BOAVISTA_USUARIO", "bv-empresa2"}};
            for (const auto& m : mudancas) {
                d.PageControl1->SetActivePage(m.Aba);
                d.MainTable->FieldByName(m.Coluna).SetAsString(m.Valor);
            }
            d.B_GravaClick(d.B_Grava);
            EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Deseja excluir registro?", "Deseja excluir registro?",
                                                             "Deseja excluir registro?", "Deseja excluir registro?",
                                                             "Deseja copiar a Exceção?"}));
            EXPECT_EQ(Parametro("utiliza_ctrl_vecto_dias_fixos || '|' || ocorrencia_pagar_dias_fixos"), "1|1");
            EXPECT_EQ(Parametro("tolerancia_acordo || '|' || dias_minimo_vencimento || '|' || codigo_instrucao_cobranca || '|' || "
                                "bloquear_alteracao_extrato_imp || '|' || ip_webservice_fluxo_caixa || '|' || boavista_usuario"),
                      "3.00|7|" + instrucao + "|1|10.0.0.7|bv-empresa2");
        });
        EXPECT_EQ(Usuarios(id), "OPERADOR");

        // Deleted, its user with it; company 1's row untouched.
        ASSERT_TRUE(f.MainTable->Locate("CODIGO_EMPRESA", {db::TValue(int64_t{2})}));
        messages.Clear();
        messages.Answer(ui::mrYes);
        f.B_Exclui->Click();
        EXPECT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(Parametro("count(*)"), "0");
        EXPECT_EQ(Usuarios(id), "");
        // The fixed days and the closing periods belong to the company and stay.
        EXPECT_EQ(Dias(), "15");
        EXPECT_EQ(Fechamentos(), "FC 10-20 ,FV 1-15 100,FV 1-15 200");
        EXPECT_EQ(Conferido("select count(*) from korva_fin.parametros where codigo_empresa = 1"), "1");
        f.B_Sair->Click();
    });
    // Modeless: the list is shown and kept until LibExit.
    const size_t antes = runner.Ran().size();
    Ex_ParametroFinanceiro(nullptr, 0);
    ASSERT_NE(F_ParametroFinanceiro, nullptr);
    EXPECT_TRUE(F_ParametroFinanceiro->MainTable->Active());
    EXPECT_EQ(runner.Ran().size(), antes);  // not through the modal runner
    EXPECT_TRUE(F_ParametroFinanceiro->Window()->isVisible());
    LibExit();
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    biblioteca.reset();  // the unload takes the modeless list with the application object
    EXPECT_EQ(F_ParametroFinanceiro, nullptr);
}

}  // namespace
