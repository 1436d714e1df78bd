#pragma once
// The bordereau record screen: one bordereau of the list's `Q_Bordero` edited in place, in bank
// or factoring mode, with its titles and its credit release. Every data-aware control is bound
// to the list's data sources, so the screen edits the list's current row.
//
// Its components, their properties and their handlers' names are in its form resource
// (F_Bordero_Detalhe.frm); this unit holds the handlers and the routines: the two modes, the rule
// that enables the controls, the code lookups, the show sequence, the bank account and the
// financial product, the titles, the totals and the credit release.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "C_DetailGrid2.h"
#include "db/Value.h"

namespace korva::db {
class TDataSet;
class TQuery;
}  // namespace korva::db
namespace korva::xls {
class TWorkbook;
}
namespace korva::ui {
class TButton;
class TDBEdit;
class TDBText;
class TDataSource;
class TEdit;
class TGroupBox;
class TLabel;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TQueryComponent;
class TRadioButton;
class TStoredProcComponent;
class TSpeedButton;
class TTabSheet;
class TWorkbookComponent;
class TcxGrid;
class TcxGridDBBandedTableView;
class TcxRadioGroup;
class TcxDBCalcEdit;
class TcxDBDateEdit;
struct TGridCellDraw;
}  // namespace korva::ui

class TF_Bordero;

class TF_Bordero_Detalhe : public TF_DetailGrid2 {
public:
    /// Built from the form resource `F_Bordero_Detalhe` (on the record base form's), its controls
    /// bound to the data sources of the list `F_Bordero`. `lista` is borrowed: it owns this form.
    TF_Bordero_Detalhe(korva::ui::TComponent* owner, TF_Bordero* lista);
    ~TF_Bordero_Detalhe() override;
    std::string ClassName() const override { return "TF_Bordero_Detalhe"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    // Header.
    korva::ui::TDBEdit* txtBordero = nullptr;
    korva::ui::TcxDBDateEdit* DBDateEdit1 = nullptr;
    korva::ui::TDBEdit* edtEmpresa = nullptr;
    korva::ui::TSpeedButton* b_empresa2 = nullptr;
    korva::ui::TLabel* Label42 = nullptr;
    korva::ui::TDBEdit* edtCarteiraFac = nullptr;
    korva::ui::TSpeedButton* b_carteira = nullptr;
    korva::ui::TLabel* Label6 = nullptr;
    korva::ui::TDBEdit* edtTotalTitulos = nullptr;
    korva::ui::TDBEdit* edtNumBorderoBanco = nullptr;

    korva::ui::TPageControl* PageControl1 = nullptr;
    korva::ui::TTabSheet* tbsNegociacoes = nullptr;
    korva::ui::TTabSheet* tbsTitulos = nullptr;
    korva::ui::TTabSheet* tbsLiberacaoCredito = nullptr;

    // Negotiations tab.
    korva::ui::TRadioButton* RadioButton2 = nullptr;  ///< bank mode
    korva::ui::TRadioButton* RadioButton3 = nullptr;  ///< factoring mode
    korva::ui::TGroupBox* grbGrupoBanco = nullptr;
    korva::ui::TDBEdit* edtBanco = nullptr;
    korva::ui::TSpeedButton* b_banco = nullptr;
    korva::ui::TLabel* Label8 = nullptr;
    korva::ui::TDBEdit* edtContaCorrente = nullptr;
    korva::ui::TSpeedButton* btnCC = nullptr;
    korva::ui::TDBEdit* txtCC = nullptr;
    korva::ui::TDBEdit* NumEditProdutoFinanceiro = nullptr;
    korva::ui::TSpeedButton* BtnBuscaProdutoFinanceiro = nullptr;
    korva::ui::TLabel* LabelProdutoFinanceiro = nullptr;
    korva::ui::TcxDBCalcEdit* txtTaxa = nullptr;
    korva::ui::TcxDBCalcEdit* edtValorBruto = nullptr;
    korva::ui::TcxDBCalcEdit* edtJuros = nullptr;
    korva::ui::TcxDBCalcEdit* edtTarifa = nullptr;
    korva::ui::TcxDBCalcEdit* edtRecompra = nullptr;
    korva::ui::TcxDBCalcEdit* edtOutrasTaxas = nullptr;
    korva::ui::TDBEdit* edtJustificativa = nullptr;
    korva::ui::TcxDBCalcEdit* txtValorLiquido = nullptr;
    korva::ui::TGroupBox* grbFactoring = nullptr;
    korva::ui::TDBEdit* DBEdit7 = nullptr;
    korva::ui::TSpeedButton* b_factoring = nullptr;
    korva::ui::TLabel* Label10 = nullptr;
    korva::ui::TcxDBCalcEdit* edtTaxaFac = nullptr;
    korva::ui::TcxDBCalcEdit* edtCustoFac = nullptr;
    korva::ui::TcxDBCalcEdit* edtValorBrutoFactoring = nullptr;
    korva::ui::TcxDBCalcEdit* txtValorLiquidoFactoring = nullptr;

    // Titles tab (its operations come with the titles).
    korva::ui::TcxRadioGroup* rgpOpcao = nullptr;
    korva::ui::TLabel* lblTitulo = nullptr;
    korva::ui::TEdit* edtTitulo = nullptr;
    korva::ui::TSpeedButton* b_titulo = nullptr;
    korva::ui::TLabel* lblRemessa = nullptr;
    korva::ui::TEdit* edtRemessa = nullptr;
    korva::ui::TSpeedButton* b_remessa = nullptr;
    korva::ui::TLabel* lblInstrucao = nullptr;
    korva::ui::TEdit* edtInstrucao = nullptr;
    korva::ui::TSpeedButton* b_instrucao = nullptr;
    korva::ui::TButton* b_adiciona = nullptr;
    korva::ui::TButton* b_exclui = nullptr;
    korva::ui::TSpeedButton* b_SelecionarTodos = nullptr;
    korva::ui::TSpeedButton* b_DesmarcarTodos = nullptr;
    korva::ui::TSpeedButton* b_InverterSelecao = nullptr;
    korva::ui::TLabel* lblLegenda = nullptr;
    korva::ui::TLabel* Label9 = nullptr;
    korva::ui::TDBText* DBText1 = nullptr;  ///< the titles' total
    korva::ui::TcxGrid* grdTitulos = nullptr;
    korva::ui::TcxGridDBBandedTableView* grdTitulosDBBandedTableView1 = nullptr;
    /// The menu of the three title edits: "&Adiciona" (Ins) adds, when the add button is enabled.
    korva::ui::TPopupMenu* PopupMenu3 = nullptr;
    korva::ui::TMenuItem* Adiciona2 = nullptr;

    // Credit-release tab.
    korva::ui::TDBEdit* edtBancoMovimento = nullptr;
    korva::ui::TSpeedButton* b_banco_movimento = nullptr;
    korva::ui::TLabel* lblBancoMovimento = nullptr;
    korva::ui::TDBEdit* edtContaMovimento = nullptr;
    korva::ui::TSpeedButton* btnCCmovimento = nullptr;
    korva::ui::TDBEdit* edtDescContaCorrenteMovimento = nullptr;
    korva::ui::TDBEdit* edtHistorico = nullptr;
    korva::ui::TSpeedButton* b_historico = nullptr;
    korva::ui::TDBEdit* edtDescHistorico = nullptr;
    korva::ui::TDBEdit* edtContaContabil = nullptr;
    korva::ui::TSpeedButton* btnConta = nullptr;
    korva::ui::TDBEdit* edtDescContaContabil = nullptr;
    korva::ui::TDBEdit* edtObjetoCusto = nullptr;
    korva::ui::TSpeedButton* btnObjetoCusto = nullptr;
    korva::ui::TDBEdit* edtObjCustoMovimento = nullptr;
    korva::ui::TcxDBDateEdit* edtDataLiberacao = nullptr;
    korva::ui::TEdit* txtTaxasMovimento = nullptr;

    /// Tool-bar button of the credit release (hidden unless the release applies).
    korva::ui::TSpeedButton* B_Liberacao = nullptr;

    /// The titles' total and count (:BORDERO), behind `DBText1`.
    korva::ui::TQueryComponent* Q_Total = nullptr;
    korva::ui::TDataSource* DS_Total = nullptr;
    /// The variables of the discount formulas, in their order.
    korva::ui::TQueryComponent* Q_CamposFormula = nullptr;
    /// The workbook the interest formula is evaluated on.
    korva::ui::TWorkbookComponent* XLS = nullptr;
    /// A bank account by key, active accounts only (:sequencial_conta_corrente).
    korva::ui::TQueryComponent* Q_Conta = nullptr;
    /// The newest discount product that fits the bank, account and date (and the id when not 0);
    /// left open with the last product found.
    korva::ui::TQueryComponent* Q_ProdutoFinanceiro = nullptr;
    /// The company's credit-release parameter (:codigo_empresa from the bordereau).
    korva::ui::TQueryComponent* Q_ParametroFinanceiro = nullptr;
    /// KORVA_FIN.PKG_BORDERO.GERA_MOVIMENTO_BANCARIO: the release's bank movement, its key in
    /// P_SEQ_MOVIMENTO_BANCARIO.
    korva::ui::TStoredProcComponent* SP_GeraMovimento = nullptr;
    /// A ledger account by number for the company and the companies it lists as branches of it
    /// (:numero_conta; :codigo_empresa from the bordereau).
    korva::ui::TQueryComponent* Q_ValidaConta = nullptr;

    // Fields of the form (zero when it is made).
    bool PesquisarConta = false;
    bool v_conta_duplicada = false;
    bool v_conta_duplicada_movimento = false;
    bool vMensagem = false;
    bool PesquisarContaMovimento = false;
    double vOldConta = 0;
    double vOldContaMovimento = 0;
    int plano_contas_unificado = 0;
    korva::db::TValue Result2;
    /// Where the interest workbook is written: "calculos_juros_dd.xls" in the user's private
    /// folder "korva-juros" (`PastaPrivada`), replaced by rename; never through a link.
    std::string ArquivoPlanilha;
    /// The interest workbook's file in the user's private folder (the path only).
    static std::string ArquivoPlanilhaDoUsuario();

    /// True in bank mode.
    bool ModoBanco() const;
    /// The credit release applies to the bordereau: parameter 1 and a start date not later
    /// than the bordereau's date (an empty start date counts as the earliest). Opens the
    /// parameter query when it is closed.
    bool LiberacaoAplicavel();

    /// Recomputes the bordereau's gross, fees, interest (each open title's, by the chosen
    /// product's formula) and net amounts, rounded to cents.
    virtual void Atualiza_Total();
    void PreparaPlanilhaFormula(korva::xls::TWorkbook& planilha);
    void PreencheVariaveisFormula(korva::xls::TWorkbook& planilha, korva::db::TDataSet& titulos);
    void DefineCelulaNomeada(korva::xls::TWorkbook& planilha, int aba, const std::string& nome, char coluna, int linha,
                             int colunaRotulo, const std::string& formula, double valor);
    /// The default product when the bordereau has none.
    void CarregaProdutoPadrao();
    /// Clears the product and its fees (only while the row is edited).
    void LimpaProdutoFinanceiro();
    /// Bank, account and date are set (else a warning, the field focused).
    bool PodePesquisarProduto();
    /// Shows the release tab and its button exactly when the credit release applies.
    void VisibilidadeLiberacao();

    // Handlers bound by name.
    void FormShow(korva::ui::TComponent* Sender) override;
    /// The base form's lock for a read-only showing, and the titles' add and detach buttons.
    void FormActivate(korva::ui::TComponent* Sender) override;
    void B_NovoClick(korva::ui::TComponent* Sender) override;
    void PageControl1Change(korva::ui::TComponent* Sender);
    void b_empresa2Click(korva::ui::TComponent* Sender);
    void b_carteiraClick(korva::ui::TComponent* Sender);
    void b_bancoClick(korva::ui::TComponent* Sender);
    void b_factoringClick(korva::ui::TComponent* Sender);
    void edtEmpresaExit(korva::ui::TComponent* Sender);
    void edtCarteiraFacExit(korva::ui::TComponent* Sender);
    void edtBancoExit(korva::ui::TComponent* Sender);
    void DBEdit7Exit(korva::ui::TComponent* Sender);
    void DBDateEdit1Exit(korva::ui::TComponent* Sender);
    void edtOutrasTaxasExit(korva::ui::TComponent* Sender);
    void edtJurosExit(korva::ui::TComponent* Sender);
    void edtTarifaExit(korva::ui::TComponent* Sender);
    void edtTaxaFacExit(korva::ui::TComponent* Sender);
    void edtCustoFacExit(korva::ui::TComponent* Sender);
    /// Both gross-amount edits.
    void edtValorBrutoExit(korva::ui::TComponent* Sender);
    void edtRecompraExit(korva::ui::TComponent* Sender);
    void edtBancoChange(korva::ui::TComponent* Sender);
    // F3 in a field clicks its search button.
    void edtEmpresaKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    void edtCarteiraFacKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    void edtBancoKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    void DBEdit7KeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    void edtContaCorrenteKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    void edtContaMovimentoKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    void NumEditProdutoFinanceiroKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    void edtBancoMovimentoKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    void edtHistoricoKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    void edtContaContabilKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    void edtObjetoCustoKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    void edtTituloKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    void edtRemessaKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    void edtInstrucaoKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    void btnCCClick(korva::ui::TComponent* Sender);
    void edtContaCorrenteEnter(korva::ui::TComponent* Sender);
    void edtContaCorrenteExit(korva::ui::TComponent* Sender);
    /// Bound to both account edits.
    void edtContaCorrenteChange(korva::ui::TComponent* Sender);
    void btnCCmovimentoClick(korva::ui::TComponent* Sender);
    void edtContaMovimentoEnter(korva::ui::TComponent* Sender);
    void edtContaMovimentoExit(korva::ui::TComponent* Sender);
    void BtnBuscaProdutoFinanceiroClick(korva::ui::TComponent* Sender);
    void NumEditProdutoFinanceiroExit(korva::ui::TComponent* Sender);
    virtual void rgpOpcaoPropertiesChange(korva::ui::TComponent* Sender);
    void b_tituloClick(korva::ui::TComponent* Sender);
    void b_remessaClick(korva::ui::TComponent* Sender);
    void b_instrucaoClick(korva::ui::TComponent* Sender);
    void edtInstrucaoExit(korva::ui::TComponent* Sender);
    void edtTituloChange(korva::ui::TComponent* Sender);
    void edtRemessaChange(korva::ui::TComponent* Sender);
    void edtInstrucaoChange(korva::ui::TComponent* Sender);
    void edtTituloKeyPress(korva::ui::TComponent* Sender, char& Key);
    void edtRemessaKeyPress(korva::ui::TComponent* Sender, char& Key);
    void edtInstrucaoKeyPress(korva::ui::TComponent* Sender, char& Key);
    /// Attaches titles by number, remittance or instruction (the option chosen), saving the
    /// bordereau first and again with its new totals.
    void b_adicionaClick(korva::ui::TComponent* Sender);
    void b_excluiClick(korva::ui::TComponent* Sender);
    void b_SelecionarTodosClick(korva::ui::TComponent* Sender);
    void b_DesmarcarTodosClick(korva::ui::TComponent* Sender);
    void b_InverterSelecaoClick(korva::ui::TComponent* Sender);
    /// The add items of the base form's menu and of the title edits' menu.
    void Adiciona1Click(korva::ui::TComponent* Sender);
    void Adiciona2Click(korva::ui::TComponent* Sender);
    void Exclui1Click(korva::ui::TComponent* Sender);
    /// Red text for the titles returned to the collection portfolio.
    void grdTitulosDBBandedTableView1CustomDrawCell(korva::ui::TGridCellDraw& Cell);
    /// Detaches the selected titles in the grid's order; stops at one sent in a remittance.
    void RetiraTitulosSelecionados();
    /// Selection of every title shown: 1 all, 0 none, 2 inverted (never stored).
    void MarcaTitulos(int valor);
    /// The checks before a release (true at once when the company has no credit release).
    bool validacaoLiberacaoCredito();
    /// Releases the credit (a bank movement for the net amount) or undoes the release, each in
    /// one unit: a failure part way leaves neither the database nor the row shown changed.
    void B_LiberacaoClick(korva::ui::TComponent* Sender);
    /// Entering the release tab: the bordereau's own account in bank mode, the editable fields,
    /// the labels and the taxes text.
    void PreparaLiberacao();
    /// Shows the release tab with the field focused (when the tab is visible).
    void MostraCampoLiberacao(korva::ui::TControl* campo);
    void b_banco_movimentoClick(korva::ui::TComponent* Sender);
    void edtBancoMovimentoExit(korva::ui::TComponent* Sender);
    void edtBancoMovimentoChange(korva::ui::TComponent* Sender);
    void b_historicoClick(korva::ui::TComponent* Sender);
    void edtHistoricoExit(korva::ui::TComponent* Sender);
    void btnContaClick(korva::ui::TComponent* Sender);
    void edtContaContabilExit(korva::ui::TComponent* Sender);
    void btnObjetoCustoClick(korva::ui::TComponent* Sender);
    void edtObjetoCustoExit(korva::ui::TComponent* Sender);
    virtual void RadioButton2Click(korva::ui::TComponent* Sender);
    virtual void RadioButton3Click(korva::ui::TComponent* Sender);
    void Q_TotalAfterOpen(korva::db::TDataSet& DataSet);
    void Q_ParametroFinanceiroBeforeOpen(korva::db::TDataSet& DataSet);
    void Q_ValidaContaBeforeOpen(korva::db::TDataSet& DataSet);
    /// Enables the controls from the mode, the titles and the release state.
    virtual void AtualizaControles();

private:
    struct TConta;
    /// A read-only showing stays read-only whatever the screen's own rules enable.
    void MantemTravaDaTela();
    void PesquisaCodigo(korva::ui::TDBEdit* edit, const char* sql, bool palavra, const char* campo);
    void TeclaPesquisa(int key, korva::ui::TSpeedButton* botao, bool sempre);
    void HabilitaAdiciona(const korva::ui::TEdit& edit);
    void PesquisaConta(const TConta& c);
    void ResolveConta(const TConta& c);
    bool EmEdicao() const;
    void LigaModo(bool banco);
    void EmpresaDoBordero(korva::db::TQuery& q);
    void GravaPlanilha();
    void ContaPropriaNaLiberacao();
    void GuardaLinhaNaUnidade();
    void VerificaDireitoTitulos();
    void ReabreTitulos();
    void GravaLinha();
    int AtualizaTitulos(const std::string& sql, const std::vector<std::pair<const char*, korva::db::TValue>>& valores);
    std::vector<double> ChavesNaGrade() const;
    // What the cached per-title interest was computed for (date and product of the row).
    std::string chaveJuros_;
    // Each title's interest as computed, before the cents its row shows (by the title's key),
    // so that the bordereau's total sums what was computed.
    std::map<std::string, double> jurosCalculados_;
    // The row's values of the variables that follow the product and the date, for this call.
    std::vector<std::pair<std::string, double>> variaveisDaLinha_;
    bool falhaMostrada_ = false;
    TF_Bordero* lista_;
};

/// The record screen while the list keeps it (cleared when it is freed). Borrowed.
extern TF_Bordero_Detalhe* F_Bordero_Detalhe;
