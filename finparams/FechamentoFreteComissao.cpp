#include "FechamentoFreteComissao.h"

#include <cmath>
#include <exception>
#include <tuple>

#include "C_DetailGrid5.h"
#include "Direitos.h"
#include "EditorParametro.h"
#include "RegrasParametro.h"
#include "RotinasGlobais.h"
#include "U_PesquisaGlobal5.h"
#include "core/SysUtils.h"
#include "db/DBError.h"
#include "db/DataSet.h"
#include "ui/Controls.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/Menus.h"

using namespace korva;
using namespace korva::ui;

namespace fechamento {

namespace {
const char* const kUltimoDiaMes = "Último Dia Mês";
const char* const kMesAtual = "/Mês Atual";
const char* const kProximoMes = "/Próximo Mês";
const char* const kSobreposicao = "Fechamento de Comissão já cadastrado para este período, empresa, entidade e tipo!";
const char* const kPeriodoInvertido = "O dia inicial do período não pode ser maior que o dia final!";

std::string Dia(const db::TValue& v) {
    if (v.IsNull()) return {};
    const double d = v.AsFloat();
    if (d > kUltimoDiaComum) return kUltimoDiaMes;
    return std::to_string(static_cast<long long>(std::llround(d)));
}

std::string DiaSql(const char* coluna) {
    return std::string("CASE WHEN F.") + coluna + " > " + std::to_string(kUltimoDiaComum) + " THEN '" +
           kUltimoDiaMes + "' ELSE TO_CHAR(F." + coluna + ") END";
}
}  // namespace

const std::vector<TTipoFechamento>& Tipos() {
    static const std::vector<TTipoFechamento> tipos = {
        {"FC", "Frete Compra"}, {"FV", "Frete Venda"}, {"CC", "Comissão Compra"}, {"CV", "Comissão Venda"}};
    return tipos;
}

TTextos Textos(const std::string& tipo, const db::TValue& diaInicial, const db::TValue& diaFinal,
               const db::TValue& diaExibir, const std::string& mes) {
    TTextos t;
    for (const TTipoFechamento& x : Tipos())
        if (tipo == x.Codigo) t.DescricaoTipo = x.Nome;
    t.PeriodoFechamento = Dia(diaInicial) + " a " + Dia(diaFinal);
    t.DataExibirFluxo = Dia(diaExibir) + (mes == "A" ? kMesAtual : kProximoMes);
    return t;
}

std::string ColunasExibicao() {
    std::string tipo = "DECODE(F.TIPO";
    for (const TTipoFechamento& x : Tipos()) tipo += std::string(", '") + x.Codigo + "', '" + x.Nome + "'";
    tipo += ") descricao_tipo";
    return tipo + ",\n       TO_CHAR(F.DIA_INICIAL_PERIODO) || ' a ' || " + DiaSql("DIA_FINAL_PERIODO") +
           " periodo_fechamento,\n       " + DiaSql("DIA_EXIBIR_FLUXO") + " || DECODE(F.MES_EXIBIR_FLUXO, 'A', '" +
           kMesAtual + "', '" + kProximoMes + "') data_exibir_fluxo";
}

void CalculaExibicao(db::TDataSet& linha) {
    const TTextos t = Textos(linha.FieldByName("TIPO").AsString(), linha.FieldByName("DIA_INICIAL_PERIODO").Value(),
                             linha.FieldByName("DIA_FINAL_PERIODO").Value(), linha.FieldByName("DIA_EXIBIR_FLUXO").Value(),
                             linha.FieldByName("MES_EXIBIR_FLUXO").AsString());
    linha.FieldByName("DESCRICAO_TIPO").SetAsString(t.DescricaoTipo);
    linha.FieldByName("PERIODO_FECHAMENTO").SetAsString(t.PeriodoFechamento);
    linha.FieldByName("DATA_EXIBIR_FLUXO").SetAsString(t.DataExibirFluxo);
}

std::string InstrucaoFechamentos() {
    return "SELECT /*PRG #4087*/ F.*,\n       " + ColunasExibicao() +
           "\n  FROM korva_fin.fechamento_comissao_frete F\n WHERE F.codigo_empresa = :codigo_empresa\n"
           "   AND f.id_entidade IS NULL\n ORDER BY F.TIPO, F.DIA_INICIAL_PERIODO";
}

std::string InstrucaoExcecoes() {
    return "SELECT /*PRG #4087*/ F.*,\n       " + ColunasExibicao() +
           ",\n       e.codigo_entidade, e.nome, 0 selecionado\n"
           "  FROM korva_fin.fechamento_comissao_frete F, korva_ven.entidade e\n"
           " WHERE e.id_entidade = f.id_entidade\n   AND F.codigo_empresa = :codigo_empresa\n"
           " ORDER BY E.CODIGO_ENTIDADE, F.TIPO, F.DIA_INICIAL_PERIODO";
}

std::string InstrucaoValidaFechamento() {
    return "SELECT /*PRG #4087*/ F.* FROM korva_fin.fechamento_comissao_frete F\n"
           " WHERE f.codigo_empresa = :codigo_empresa\n   AND TIPO = :tipo\n"
           "   AND nvl(id_entidade, 0) = nvl(:id_entidade, 0)\n"
           "   AND f.id_fechamento_comissao_frete <> :id_fechamento_comissao_frete\n"
           "   AND ((:dia_inicial BETWEEN f.dia_inicial_periodo AND f.dia_final_periodo)\n"
           "        OR (:dia_diafinal BETWEEN f.dia_inicial_periodo AND f.dia_final_periodo)\n"
           "        OR (:dia_inicial < f.dia_inicial_periodo AND f.dia_final_periodo < :dia_diafinal))";
}

std::string InstrucaoCopiarExcecao() {
    // O is the exception copied, F a row of the target entity (of any entity for a target of 0).
    return std::string(
               "DECLARE\n"
               "  V_QTDE NUMBER := 0;\n"
               "BEGIN\n"
               "  SELECT COUNT(*) INTO V_QTDE\n"
               "    FROM KORVA_FIN.FECHAMENTO_COMISSAO_FRETE O\n"
               "   WHERE O.ID_FECHAMENTO_COMISSAO_FRETE = :ID_FECHAMENTO_COMISSAO_FRETE\n"
               "     AND O.DIA_INICIAL_PERIODO > O.DIA_FINAL_PERIODO;\n"
               "  IF V_QTDE > 0 THEN\n"
               "    RAISE_APPLICATION_ERROR(-20002, '") +
           kPeriodoInvertido +
           "');\n"
           "  END IF;\n"
           "  SELECT COUNT(*) INTO V_QTDE\n"
           "    FROM KORVA_FIN.FECHAMENTO_COMISSAO_FRETE O, KORVA_FIN.FECHAMENTO_COMISSAO_FRETE F\n"
           "   WHERE O.ID_FECHAMENTO_COMISSAO_FRETE = :ID_FECHAMENTO_COMISSAO_FRETE\n"
           "     AND F.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
           "     AND F.TIPO = O.TIPO\n"
           "     AND F.ID_ENTIDADE IS NOT NULL\n"
           "     AND (:ID_ENTIDADE = 0 OR F.ID_ENTIDADE = :ID_ENTIDADE)\n"
           "     AND ((O.DIA_INICIAL_PERIODO BETWEEN F.DIA_INICIAL_PERIODO AND F.DIA_FINAL_PERIODO)\n"
           "          OR (O.DIA_FINAL_PERIODO BETWEEN F.DIA_INICIAL_PERIODO AND F.DIA_FINAL_PERIODO)\n"
           "          OR (O.DIA_INICIAL_PERIODO < F.DIA_INICIAL_PERIODO AND F.DIA_FINAL_PERIODO < O.DIA_FINAL_PERIODO));\n"
           "  IF V_QTDE > 0 THEN\n"
           "    RAISE_APPLICATION_ERROR(-20001, '" +
           kSobreposicao +
           "!');\n"
           "  END IF;\n"
           "  INSERT INTO KORVA_FIN.FECHAMENTO_COMISSAO_FRETE (ID_FECHAMENTO_COMISSAO_FRETE, CODIGO_EMPRESA, TIPO,\n"
           "         DIA_INICIAL_PERIODO, DIA_FINAL_PERIODO, DIA_EXIBIR_FLUXO, MES_EXIBIR_FLUXO, ID_ENTIDADE)\n"
           "  SELECT KORVA_FIN.SQ_FECHAMENTO_COMISSAO_FRETE.NEXTVAL, O.CODIGO_EMPRESA, O.TIPO, O.DIA_INICIAL_PERIODO,\n"
           "         O.DIA_FINAL_PERIODO, O.DIA_EXIBIR_FLUXO, O.MES_EXIBIR_FLUXO, :ID_ENTIDADE\n"
           "    FROM KORVA_FIN.FECHAMENTO_COMISSAO_FRETE O\n"
           "   WHERE O.ID_FECHAMENTO_COMISSAO_FRETE = :ID_FECHAMENTO_COMISSAO_FRETE;\n"
           "  COMMIT;\n"
           "END;";
}

std::string InstrucaoPesquisaEntidade() {
    return "SELECT CODIGO_ENTIDADE \"Código\", NOME \"Nome\" FROM KORVA_VEN.ENTIDADE E WHERE ATIVA = 1 ORDER BY NOME";
}

}  // namespace fechamento

namespace {

void Prepara(db::TQuery& q, const char* nome, const std::string& sql) {
    q.Name = nome;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
}

}  // namespace

TFechamentoFluxoCaixa::TFechamentoFluxoCaixa(IEditorParametro& editor)
    : formulario_(editor.Formulario()) {
    Prepara(Q_FechamentoFreteComissao, "Q_FechamentoFreteComissao", fechamento::InstrucaoFechamentos());
    Prepara(Q_ExcecaoFechamento, "Q_ExcecaoFechamento", fechamento::InstrucaoExcecoes());
    Prepara(Q_ValidaFechamento, "Q_ValidaFechamento", fechamento::InstrucaoValidaFechamento());
    Prepara(Q_CopiarExcecao, "Q_CopiarExcecao", fechamento::InstrucaoCopiarExcecao());
    const char* colunas =
        "CODIGO_EMPRESA = :CODIGO_EMPRESA, TIPO = :TIPO, DIA_INICIAL_PERIODO = :DIA_INICIAL_PERIODO, "
        "DIA_FINAL_PERIODO = :DIA_FINAL_PERIODO, DIA_EXIBIR_FLUXO = :DIA_EXIBIR_FLUXO, MES_EXIBIR_FLUXO = :MES_EXIBIR_FLUXO";
    const char* inclusao =
        "INSERT INTO korva_fin.fechamento_comissao_frete (ID_FECHAMENTO_COMISSAO_FRETE, CODIGO_EMPRESA, TIPO, "
        "DIA_INICIAL_PERIODO, DIA_FINAL_PERIODO, DIA_EXIBIR_FLUXO, MES_EXIBIR_FLUXO";
    const char* valores =
        ") VALUES (:ID_FECHAMENTO_COMISSAO_FRETE, :CODIGO_EMPRESA, :TIPO, :DIA_INICIAL_PERIODO, :DIA_FINAL_PERIODO, "
        ":DIA_EXIBIR_FLUXO, :MES_EXIBIR_FLUXO";
    const char* exclusao =
        "DELETE FROM korva_fin.fechamento_comissao_frete WHERE ID_FECHAMENTO_COMISSAO_FRETE = :OLD_ID_FECHAMENTO_COMISSAO_FRETE";
    const std::string alteracao = std::string("UPDATE korva_fin.fechamento_comissao_frete SET ") + colunas;
    const std::string onde = " WHERE ID_FECHAMENTO_COMISSAO_FRETE = :OLD_ID_FECHAMENTO_COMISSAO_FRETE";
    Upd_FechamentoFreteComissao.ModifySQL().SetText(alteracao + onde);
    Upd_FechamentoFreteComissao.InsertSQL().SetText(std::string(inclusao) + valores + ")");
    Upd_FechamentoFreteComissao.DeleteSQL().SetText(exclusao);
    udt_ExcecaoFechamento.ModifySQL().SetText(alteracao + ", ID_ENTIDADE = :ID_ENTIDADE" + onde);
    udt_ExcecaoFechamento.InsertSQL().SetText(std::string(inclusao) + ", ID_ENTIDADE" + valores + ", :ID_ENTIDADE)");
    udt_ExcecaoFechamento.DeleteSQL().SetText(exclusao);
    for (auto [q, u] : {std::pair{&Q_FechamentoFreteComissao, &Upd_FechamentoFreteComissao},
                        std::pair{&Q_ExcecaoFechamento, &udt_ExcecaoFechamento}}) {
        q->SetCachedUpdates(true);
        q->SetUpdateObject(u);
        const bool excecao = q == &Q_ExcecaoFechamento;
        q->AfterInsert.Bind(excecao ? "Q_ExcecaoFechamentoAfterInsert" : "Q_FechamentoFreteComissaoAfterInsert",
                            [this, excecao](db::TDataSet& d) { AposInserir(d, excecao); });
        q->BeforePost.Bind(excecao ? "Q_ExcecaoFechamentoBeforePost" : "Q_FechamentoFreteComissaoBeforePost",
                           [this, q, excecao](db::TDataSet&) { AntesDeGravar(*q, excecao); });
        q->BeforeDelete.Bind(excecao ? "Q_ExcecaoFechamentoBeforeDelete" : "Q_FechamentoFreteComissaoBeforeDelete",
                             [this](db::TDataSet& d) {
            regras_parametro::ExigeEmpresaDaLinha(formulario_.MainTable);
            regras_parametro::ExigeEmpresaDaLinha(&d);
        });
    }
    Q_ExcecaoFechamento.AfterPost.Bind("Q_ExcecaoFechamentoAfterPost", [this](db::TDataSet& d) { AposGravar(d); });

    // The lists, their buttons and menu as the editor's resource lays them out on the tab (beside
    // the two flags and the web service the closing periods, the exceptions under them); the
    // editor's handlers of the buttons, menu and grids call this part.
    auto* dono = &formulario_;
    DS_FechamentoFreteComissao = ComponenteDoEditor<TDataSource>(*dono, "DS_FechamentoFreteComissao");
    DS_FechamentoFreteComissao->SetDataSet(&Q_FechamentoFreteComissao);
    ds_ExcecaoFechamento = ComponenteDoEditor<TDataSource>(*dono, "ds_ExcecaoFechamento");
    ds_ExcecaoFechamento->SetDataSet(&Q_ExcecaoFechamento);
    gbFechamento = ComponenteDoEditor<TGroupBox>(*dono, "gbFechamento");
    gbExcecao = ComponenteDoEditor<TGroupBox>(*dono, "gbExcecao");
    DBGrid2 = ComponenteDoEditor<TDBGrid>(*dono, "DBGrid2");
    grdExcecao = ComponenteDoEditor<TcxGrid>(*dono, "grdExcecao");
    grdExcecaoDBTableView1 = ComponenteDoEditor<TcxGridDBTableView>(*dono, "grdExcecaoDBTableView1");
    btnAdicionaFechamento = ComponenteDoEditor<TSpeedButton>(*dono, "btnAdicionaFechamento");
    btnAlteraFechamento = ComponenteDoEditor<TSpeedButton>(*dono, "btnAlteraFechamento");
    btnExcluiFechamento = ComponenteDoEditor<TSpeedButton>(*dono, "btnExcluiFechamento");
    btnAdicionaExcecao = ComponenteDoEditor<TSpeedButton>(*dono, "btnAdicionaExcecao");
    btnAlteraExcecao = ComponenteDoEditor<TSpeedButton>(*dono, "btnAlteraExcecao");
    btnExcluiExcecao = ComponenteDoEditor<TSpeedButton>(*dono, "btnExcluiExcecao");
    btnCopiarExcecao = ComponenteDoEditor<TSpeedButton>(*dono, "btnCopiarExcecao");
    PopupMenu3 = ComponenteDoEditor<TPopupMenu>(*dono, "PopupMenu3");
    Adiciona3 = ComponenteDoEditor<TMenuItem>(*dono, "Adiciona3");
    Modifica3 = ComponenteDoEditor<TMenuItem>(*dono, "Modifica3");
    Exclui3 = ComponenteDoEditor<TMenuItem>(*dono, "Exclui3");
}

TFechamentoFluxoCaixa::~TFechamentoFluxoCaixa() {
    grdExcecaoDBTableView1->SetDataSource(nullptr);
    DS_FechamentoFreteComissao->SetDataSet(nullptr);
    ds_ExcecaoFechamento->SetDataSet(nullptr);
}

double TFechamentoFluxoCaixa::Empresa() const {
    db::TQuery* linha = formulario_.MainTable;
    return linha && linha->Active() ? linha->FieldByName("CODIGO_EMPRESA").AsFloat() : 0;
}

void TFechamentoFluxoCaixa::Reabre() {
    for (db::TQuery* q : {&Q_FechamentoFreteComissao, &Q_ExcecaoFechamento}) {
        q->Close();
        q->ParamByName("codigo_empresa").SetAsFloat(Empresa());
        q->Open();
    }
}

void TFechamentoFluxoCaixa::Permite(TOperacao operacao) const {
    // The editor's read-only mode changes neither list.
    if (formulario_.SavedObjectsCount > 0) direitos::Recusa(direitos::kSemAlteracao);
    regras_parametro::ExigeEmpresaDaLinha(formulario_.MainTable);
    const direitos::TDireitos d = direitos::LeDireitos();
    if (operacao == TOperacao::Inclusao && d.NO_Insert) direitos::Recusa(direitos::kSemInclusao);
    if (operacao == TOperacao::Alteracao && d.NO_Update) direitos::Recusa(direitos::kSemAlteracao);
    if (operacao == TOperacao::Exclusao && d.NO_Delete) direitos::Recusa(direitos::kSemExclusao);
}

void TFechamentoFluxoCaixa::AposInserir(db::TDataSet& linha, bool excecao) {
    linha.FieldByName("ID_FECHAMENTO_COMISSAO_FRETE").SetAsFloat(ProximoSequencial("korva_fin.sq_fechamento_comissao_frete"));
    linha.FieldByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
    linha.FieldByName("TIPO").SetAsString("FC");
    if (excecao) linha.FieldByName("SELECIONADO").SetAsInteger(0);
}

void TFechamentoFluxoCaixa::AntesDeGravar(db::TQuery& query, bool excecao) {
    auto aviso = [](const char* texto) {
        MessageDlg(texto, TMsgDlgType::mtWarning, mbOK);
        Abort();
    };
    // The periods belong to the row's company: both must be one the user may enter.
    regras_parametro::ExigeEmpresaDaLinha(formulario_.MainTable);
    regras_parametro::ExigeEmpresaDaLinha(&query);
    if (excecao) {
        if (query.FieldByName("ID_ENTIDADE").IsNull()) aviso("É Necessário Informar a Entidade!");
        const std::string tipo = query.FieldByName("TIPO").AsString();
        if (tipo != "FC" && tipo != "FV") aviso("É Necessário Informar somente frete de compras ou de vendas!");
    }
    const db::TField& inicial = query.FieldByName("DIA_INICIAL_PERIODO");
    const db::TField& final = query.FieldByName("DIA_FINAL_PERIODO");
    if (!inicial.IsNull() && !final.IsNull() && inicial.AsFloat() > final.AsFloat())
        aviso(fechamento::kPeriodoInvertido);
    fechamento::CalculaExibicao(query);
    if (!validarExcecao(query)) Abort();
}

void TFechamentoFluxoCaixa::AposGravar(db::TDataSet& linha) {
    // A tick alone is no change of the table: the row keeps no cached change for it.
    if (linha.UpdateStatus() != db::usModified) return;
    for (int i = 0; i < linha.FieldCount(); ++i) {
        db::TField& f = linha.Fields(i);
        if (f.FieldName() == "SELECIONADO") continue;
        if (!(f.Value() == f.OldValue())) return;
    }
    std::vector<db::TValue> valores;
    for (int i = 0; i < linha.FieldCount(); ++i) valores.push_back(linha.Fields(i).Value());
    linha.RefreshRecord(valores);
}

bool TFechamentoFluxoCaixa::validarExcecao(db::TQuery& query) {
    Q_ValidaFechamento.Close();
    const db::TField& entidade = query.FieldByName("ID_ENTIDADE");
    Q_ValidaFechamento.ParamByName("id_fechamento_comissao_frete")
        .SetAsFloat(query.FieldByName("ID_FECHAMENTO_COMISSAO_FRETE").AsFloat());
    Q_ValidaFechamento.ParamByName("id_entidade").SetAsFloat(entidade.IsNull() ? 0 : entidade.AsFloat());
    Q_ValidaFechamento.ParamByName("codigo_empresa").SetAsFloat(query.FieldByName("CODIGO_EMPRESA").AsFloat());
    Q_ValidaFechamento.ParamByName("dia_inicial").SetAsFloat(query.FieldByName("DIA_INICIAL_PERIODO").AsFloat());
    Q_ValidaFechamento.ParamByName("dia_diafinal").SetAsFloat(query.FieldByName("DIA_FINAL_PERIODO").AsFloat());
    Q_ValidaFechamento.ParamByName("tipo").SetAsString(query.FieldByName("TIPO").AsString());
    Q_ValidaFechamento.Open();
    const bool livre = Q_ValidaFechamento.IsEmpty();
    Q_ValidaFechamento.Close();
    if (!livre) MessageDlg(fechamento::kSobreposicao, TMsgDlgType::mtWarning, mbOK);
    return livre;
}

void TFechamentoFluxoCaixa::Opera(TOperacao operacao, db::TQuery& lista, bool excecao) {
    if (operacao != TOperacao::Inclusao && lista.IsEmpty()) return;
    Permite(operacao);
    if (!dialogo_) return;
    TF_DetailGrid5& dialogo = dialogo_->Formulario();
    if (operacao == TOperacao::Exclusao) {
        dialogo.ExcluiRegistro(lista, true, 0);
        return;
    }
    dialogo_->habilitaExcecao(excecao);
    if (operacao == TOperacao::Inclusao) dialogo.NovoRegistro(lista);
    else dialogo.AlteraRegistro(lista);
}

void TFechamentoFluxoCaixa::AdicionaFechamento() { Opera(TOperacao::Inclusao, Q_FechamentoFreteComissao, false); }
void TFechamentoFluxoCaixa::AlteraFechamento() { Opera(TOperacao::Alteracao, Q_FechamentoFreteComissao, false); }
void TFechamentoFluxoCaixa::ExcluiFechamento() { Opera(TOperacao::Exclusao, Q_FechamentoFreteComissao, false); }
void TFechamentoFluxoCaixa::AdicionaExcecao() { Opera(TOperacao::Inclusao, Q_ExcecaoFechamento, true); }
void TFechamentoFluxoCaixa::AlteraExcecao() { Opera(TOperacao::Alteracao, Q_ExcecaoFechamento, true); }
void TFechamentoFluxoCaixa::ExcluiExcecao() { Opera(TOperacao::Exclusao, Q_ExcecaoFechamento, true); }

void TFechamentoFluxoCaixa::copiarExcecao() {
    Permite(TOperacao::Inclusao);
    if (MessageDlg("Deseja copiar a Exceção?", TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    const db::TValue codigo =
        F_PesquisaGlobal5->Open(fechamento::InstrucaoPesquisaEntidade(), 1, 2, 3, pgWordSearch, "");
    if (codigo.IsNull()) return;
    bool copiou = false;
    try {
        const db::TValue id = BuscaValor("KORVA_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE", "", codigo);
        const double destino = id.IsNull() ? 0 : id.AsFloat();
        TcxGridDBTableView& view = *grdExcecaoDBTableView1;
        view.FullExpand();
        for (int linha = 0; linha < view.RowCount(); ++linha) {
            view.SetFocusedRowIndex(linha);
            if (Q_ExcecaoFechamento.FieldByName("SELECIONADO").AsInteger() != 1) continue;
            Q_CopiarExcecao.Close();
            Q_CopiarExcecao.ParamByName("ID_ENTIDADE").SetAsFloat(destino);
            Q_CopiarExcecao.ParamByName("ID_FECHAMENTO_COMISSAO_FRETE")
                .SetAsFloat(Q_ExcecaoFechamento.FieldByName("ID_FECHAMENTO_COMISSAO_FRETE").AsFloat());
            Q_CopiarExcecao.ExecSQL();
            copiou = true;
        }
        if (copiou) {
            Q_ExcecaoFechamento.Close();
            Q_ExcecaoFechamento.Open();
        } else {
            MessageDlg("É Necessário selecionar um registro!", TMsgDlgType::mtWarning, mbOK);
        }
    } catch (const EAbort&) {
        throw;
    } catch (const db::EDatabaseError& e) {
        // A lost connection is no refusal of the copy: the error form names it.
        if (e.ConnectionLost()) throw;
        MessageDlg(std::string("Erro: ") + e.what(), TMsgDlgType::mtWarning, mbOK);
    } catch (const std::exception& e) {
        MessageDlg(std::string("Erro: ") + e.what(), TMsgDlgType::mtWarning, mbOK);
    }
}
