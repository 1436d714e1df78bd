/*
 * Keeps the two lists of closing periods, company-wide rules and exceptions per entity, with
 * routines that an excecao flag steers. Adding, changing or deleting a row goes through Opera,
 * which checks the rights and opens the row dialog on the list's query; the query's events then
 * come back here, filling the new row after the insert and checking it before the post.
 * AntesDeGravar ends with validarExcecao, which asks the database for an overlapping period. Both
 * lists take their company from the editor's main row, so Reabre has to run when that row changes,
 * and UsaDialogo before a row can be edited.
 */
#include "FechamentoFreteComissao.h"

#include <cmath>
#include <exception>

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

// A null day gives empty text. Any day above 29 reads as the last of the month: 30 and 31 both
// give "Último Dia Mês", while 29 gives "29". Other values are rounded, so no decimals show.
std::string Dia(const db::TValue& v) {
    if (v.IsNull()) return {};
    const double d = v.AsFloat();
    if (d > kUltimoDiaComum) return kUltimoDiaMes;
    return std::to_string(static_cast<long long>(std::llround(d)));
}
}  // namespace

const std::vector<TTipoFechamento>& Tipos() {
    static const std::vector<TTipoFechamento> tipos = {
        {"FC", "Frete Compra"}, {"FV", "Frete Venda"}, {"CC", "Comissão Compra"}, {"CV", "Comissão Venda"}};
    return tipos;
}

// Days 16 and 31 give the period "16 a Último Dia Mês"; display day 10 with month "A" gives
// "10/Mês Atual". Any other month value, empty included, reads as next month, and a type that
// Tipos does not list leaves the description empty.
TTextos Textos(const std::string& tipo, const db::TValue& diaInicial, const db::TValue& diaFinal,
               const db::TValue& diaExibir, const std::string& mes) {
    TTextos t;
    for (const TTipoFechamento& x : Tipos())
        if (tipo == x.Codigo) t.DescricaoTipo = x.Nome;
    t.PeriodoFechamento = Dia(diaInicial) + " a " + Dia(diaFinal);
    t.DataExibirFluxo = Dia(diaExibir) + (mes == "A" ? kMesAtual : kProximoMes);
    return t;
}

// Sets three fields, so the row must be open for editing. AntesDeGravar calls it before each post,
// so the texts follow the days just typed.
void CalculaExibicao(db::TDataSet& linha) {
    const TTextos t = Textos(linha.FieldByName("TIPO").AsString(), linha.FieldByName("DIA_INICIAL_PERIODO").Value(),
                             linha.FieldByName("DIA_FINAL_PERIODO").Value(), linha.FieldByName("DIA_EXIBIR_FLUXO").Value(),
                             linha.FieldByName("MES_EXIBIR_FLUXO").AsString());
    linha.FieldByName("DESCRICAO_TIPO").SetAsString(t.DescricaoTipo);
    linha.FieldByName("PERIODO_FECHAMENTO").SetAsString(t.PeriodoFechamento);
    linha.FieldByName("DATA_EXIBIR_FLUXO").SetAsString(t.DataExibirFluxo);
}

// Offers active entities only. The search gives copiarExcecao the entity's code, which it still
// has to turn into ID_ENTIDADE.
std::string InstrucaoPesquisaEntidade() {
    return "SELECT CODIGO_ENTIDADE \"Código\", NOME \"Nome\" FROM KORVA_VEN.ENTIDADE E WHERE ATIVA = 1 ORDER BY NOME";
}

}  // namespace fechamento

// The queries are references, so they are bound in the initializer list and must exist on the
// editor's form. The initializers ask editor.Formulario() because formulario_ is declared after
// the queries and is not bound yet while they are looked up.
TFechamentoFluxoCaixa::TFechamentoFluxoCaixa(IEditorParametro& editor)
    : Q_FechamentoFreteComissao(*ComponenteDoEditor<TQueryComponent>(editor.Formulario(), "Q_FechamentoFreteComissao")),
      Q_ExcecaoFechamento(*ComponenteDoEditor<TQueryComponent>(editor.Formulario(), "Q_ExcecaoFechamento")),
      Q_ValidaFechamento(*ComponenteDoEditor<TQueryComponent>(editor.Formulario(), "Q_ValidaFechamento")),
      Q_CopiarExcecao(*ComponenteDoEditor<TQueryComponent>(editor.Formulario(), "Q_CopiarExcecao")),
      formulario_(editor.Formulario()) {
    // The lists, their buttons and menu as the editor's resource lays them out on the tab (beside
    // the two flags and the web service the closing periods, the exceptions under them).
    auto* dono = &formulario_;
    DS_FechamentoFreteComissao = ComponenteDoEditor<TDataSource>(*dono, "DS_FechamentoFreteComissao");
    ds_ExcecaoFechamento = ComponenteDoEditor<TDataSource>(*dono, "ds_ExcecaoFechamento");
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

// The components stay with the editor after the tab is gone, so they are unbound and not deleted:
// first the view from its data source, then the data sources from their queries.
TFechamentoFluxoCaixa::~TFechamentoFluxoCaixa() {
    grdExcecaoDBTableView1->SetDataSource(nullptr);
    DS_FechamentoFreteComissao->SetDataSet(nullptr);
    ds_ExcecaoFechamento->SetDataSet(nullptr);
}

// Gives 0 when there is no main table or it is closed, so callers need no test of their own.
double TFechamentoFluxoCaixa::Empresa() const {
    db::TQuery* linha = formulario_.MainTable;
    return linha && linha->Active() ? linha->FieldByName("CODIGO_EMPRESA").AsFloat() : 0;
}

// The company parameter is set between Close and Open, so each list is fetched anew for the
// current main row; with no open row it is fetched for company 0.
void TFechamentoFluxoCaixa::Reabre() {
    for (db::TQuery* q : {&Q_FechamentoFreteComissao, &Q_ExcecaoFechamento}) {
        q->Close();
        q->ParamByName("codigo_empresa").SetAsFloat(Empresa());
        q->Open();
    }
}

// The checks run from the general to the particular: read-only mode, then the main row's company,
// then the one right that the operation needs.
void TFechamentoFluxoCaixa::Permite(TOperacao operacao) const {
    // The editor's read-only mode changes neither list.
    if (formulario_.SavedObjectsCount > 0) direitos::Recusa(direitos::kSemAlteracao);
    regras_parametro::ExigeEmpresaDaLinha(formulario_.MainTable);
    const direitos::TDireitos d = direitos::LeDireitos();
    if (operacao == TOperacao::Inclusao && d.NO_Insert) direitos::Recusa(direitos::kSemInclusao);
    if (operacao == TOperacao::Alteracao && d.NO_Update) direitos::Recusa(direitos::kSemAlteracao);
    if (operacao == TOperacao::Exclusao && d.NO_Delete) direitos::Recusa(direitos::kSemExclusao);
}

// Both lists draw their key from the same sequence, as their rows share one table. The type starts
// as "FC", which is valid in either list. Only the exceptions carry the tick, and it starts at 0
// so that a new row is not picked for copying.
void TFechamentoFluxoCaixa::AposInserir(db::TDataSet& linha, bool excecao) {
    linha.FieldByName("ID_FECHAMENTO_COMISSAO_FRETE").SetAsFloat(ProximoSequencial("korva_fin.sq_fechamento_comissao_frete"));
    linha.FieldByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
    linha.FieldByName("TIPO").SetAsString("FC");
    if (excecao) linha.FieldByName("SELECIONADO").SetAsInteger(0);
}

// Each failed check stops the post through Abort, after a warning where aviso is used. The order
// matters: company, entity and type come first, then the days, then the display texts, and the
// overlap query last, so the server is asked only about a row that passed the rest.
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
    // Equal days pass as a period of one day; 20 to 10 is refused. With either day null there is
    // nothing to compare, and the test is skipped.
    if (!inicial.IsNull() && !final.IsNull() && inicial.AsFloat() > final.AsFloat())
        aviso(fechamento::kPeriodoInvertido);
    fechamento::CalculaExibicao(query);
    if (!validarExcecao(query)) Abort();
}

void TFechamentoFluxoCaixa::AntesDeExcluir(db::TDataSet& linha) {
    regras_parametro::ExigeEmpresaDaLinha(formulario_.MainTable);
    regras_parametro::ExigeEmpresaDaLinha(&linha);
}

void TFechamentoFluxoCaixa::Q_FechamentoFreteComissaoAfterInsert(db::TDataSet& d) { AposInserir(d, false); }
// The event hands over a plain TDataSet, but AntesDeGravar needs a TQuery, so the list's own query
// is passed instead.
void TFechamentoFluxoCaixa::Q_FechamentoFreteComissaoBeforePost(db::TDataSet&) {
    AntesDeGravar(Q_FechamentoFreteComissao, false);
}
void TFechamentoFluxoCaixa::Q_FechamentoFreteComissaoBeforeDelete(db::TDataSet& d) { AntesDeExcluir(d); }
void TFechamentoFluxoCaixa::Q_ExcecaoFechamentoAfterInsert(db::TDataSet& d) { AposInserir(d, true); }
void TFechamentoFluxoCaixa::Q_ExcecaoFechamentoBeforePost(db::TDataSet&) { AntesDeGravar(Q_ExcecaoFechamento, true); }
void TFechamentoFluxoCaixa::Q_ExcecaoFechamentoAfterPost(db::TDataSet& d) { AposGravar(d); }
void TFechamentoFluxoCaixa::Q_ExcecaoFechamentoBeforeDelete(db::TDataSet& d) { AntesDeExcluir(d); }

// Called after an exception is posted. Only modified rows are looked at, so an inserted row keeps
// its pending insert. One field other than SELECIONADO that differs from its old value is enough
// to leave the cached change in place.
void TFechamentoFluxoCaixa::AposGravar(db::TDataSet& linha) {
    // A tick alone is no change of the table: the row keeps no cached change for it.
    if (linha.UpdateStatus() != db::usModified) return;
    for (int i = 0; i < linha.FieldCount(); ++i) {
        db::TField& f = linha.Fields(i);
        if (f.FieldName() == "SELECIONADO") continue;
        if (!(f.Value() == f.OldValue())) return;
    }
    // The row's current values are handed back in field order, the tick among them, so it stays on
    // screen.
    std::vector<db::TValue> valores;
    for (int i = 0; i < linha.FieldCount(); ++i) valores.push_back(linha.Fields(i).Value());
    linha.RefreshRecord(valores);
}

// The row's own key goes along so that the statement can tell it from the others; otherwise a
// changed row could collide with itself. A company-wide rule has no entity and is asked for as
// entity 0. The query is closed again before the warning appears, and an empty result means the
// period is free.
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

// Changing or deleting in an empty list ends silently, before any rights message. Without a dialog
// nothing happens either. habilitaExcecao comes before the row is opened, because both lists share
// the dialog and it must know which kind of row it will show; a deletion does not need it.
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

// Copying creates rows, so it asks for the insertion right. Refusing the question or choosing no
// entity ends it with nothing changed.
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
        // Groups are expanded first so that ticked rows inside collapsed ones are walked too.
        view.FullExpand();
        for (int linha = 0; linha < view.RowCount(); ++linha) {
            // Focusing the view's row moves the query to it; the tick and the key read below are
            // those of the current record.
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
            // Reopening brings in the copied rows. The company parameter is still the one Reabre
            // set.
            Q_ExcecaoFechamento.Close();
            Q_ExcecaoFechamento.Open();
        } else {
            MessageDlg("É Necessário selecionar um registro!", TMsgDlgType::mtWarning, mbOK);
        }
    } catch (const EAbort&) {
        // A silent stop passes on as it is, so that no "Erro: " box appears for it.
        throw;
    } catch (const db::EDatabaseError& e) {
        // A lost connection is no refusal of the copy: the error form names it.
        if (e.ConnectionLost()) throw;
        MessageDlg(std::string("Erro: ") + e.what(), TMsgDlgType::mtWarning, mbOK);
    } catch (const std::exception& e) {
        MessageDlg(std::string("Erro: ") + e.what(), TMsgDlgType::mtWarning, mbOK);
    }
}
