#pragma once
// The parameter editor: the tabs of one company's financial parameters, every control bound to
// the list's data source (the editor holds no copy of the row), and the rules that switch
// groups of fields on and off as check boxes change. Its components come from its form resource
// (F_ParametroFinanceiroDetalhe.frm); a control that edits a column is named after it
// (DBEdit_<column>, SpeedButton_<column>, Label_<column>, ...), and the shared handlers find the
// column of the control that runs them by that name.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "C_ParametroFinanceiro.h"
#include "EditorParametro.h"
#include "RegrasParametro.h"
#include "db/Query.h"
#include "db/UpdateSQL.h"

namespace korva::ui {
class TCheckBox;
class TComponentClass;
class TControl;
class TDataSource;
class TDBEdit;
class TDBLookupComboBox;
class TLabel;
class TPageControl;
class TRadioButton;
class TSpeedButton;
class TTabSheet;
class TWinControl;
class TcxGrid;
class TcxGridDBTableView;
class TMenuItem;
class TPopupMenu;
class TQueryComponent;
}  // namespace korva::ui

class TSubListasParametro;
class TFechamentoFluxoCaixa;

/// Its parts (sub-lists, commitment dialog, closing periods) see it as an IEditorParametro, the
/// list's checks as a regras_parametro::IVisaoEditor: it hands itself to each.
class TF_ParametroFinanceiroDetalhe : public TCF_ParametroFinanceiroDetalhe,
                                      public IEditorParametro,
                                      public regras_parametro::IVisaoEditor {
public:
    /// Every control that edits the row is bound by the resource to the list's data source
    /// `F_ParametroFinanceiro.DS_MainTable`: the list exists under that name while the editor does.
    explicit TF_ParametroFinanceiroDetalhe(korva::ui::TComponent* owner);
    ~TF_ParametroFinanceiroDetalhe() override;
    std::string ClassName() const override { return "TF_ParametroFinanceiroDetalhe"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    // What its parts see of it.
    TF_DetailGrid5& Formulario() override { return *this; }
    int PlanoContasUnificado() const override { return plano_contas_unificado; }
    // What the list's checks see of it.
    void MostraPagina(const std::string& pagina, const std::string& subPagina) override;
    void Foca(const std::string& coluna) override;
    bool TemFoco(const std::string& coluna) const override;
    bool DesdeMarcado() const override;
    bool AteMarcado() const override;

    // The header, the page control and the first five tabs are the layer's.
    korva::ui::TTabSheet *TabFluxoCaixa = nullptr, *TabBoaVista = nullptr;
    korva::ui::TPageControl *PageLiquidacao = nullptr, *PageAcordos = nullptr, *PageGeral = nullptr;
    korva::ui::TTabSheet *TabEspecies = nullptr, *TabAcordoReceber = nullptr, *TabGeralReceber = nullptr;
    korva::ui::TRadioButton *rbDesde = nullptr, *rbAnterior = nullptr, *rbAte = nullptr, *rbApos = nullptr;
    korva::ui::TLabel *lbDiasInicio = nullptr, *lbDiasFim = nullptr;
    /// The caption of the commitment for conversion (Label_EMPENHO_CONVERSAO_PAGAR).
    korva::ui::TLabel* lbEmpenho = nullptr;
    /// The block reasons of the credit bureau (read-only list, reopened on every show).
    korva::ui::TQueryComponent* Qr_MotivoBloqueio = nullptr;
    /// The account, agency and bank of a current account id (:ID), active accounts only.
    korva::ui::TQueryComponent* Q_Conta = nullptr;
    korva::ui::TDataSource* DS_MotivoBloqueio = nullptr;
    /// The commitments, fixed due days and authorising users of the tab "Vencimentos".
    std::unique_ptr<TSubListasParametro> SubListas;

    /// The closing periods and exceptions of the tab "Fluxo de Caixa" (FechamentoFreteComissao.h).
    std::unique_ptr<TFechamentoFluxoCaixa> FechamentoFluxo;

    bool PesquisarConta = false;
    bool PesquisarContaAcPagar = false;
    int plano_contas_unificado = 0;

    /// The control that edits a column (a code's edit for a lookup), or null.
    korva::ui::TControl* Controle(const std::string& coluna) const;
    /// The search button beside a code's edit, or null.
    korva::ui::TSpeedButton* Botao(const std::string& coluna) const;
    /// The check box of a flag column, or null.
    korva::ui::TCheckBox* Caixa(const std::string& coluna) const;
    /// The caption standing before a column's control, or null (check boxes carry their own).
    korva::ui::TLabel* Rotulo(const std::string& coluna) const;
    /// The first control a user can type into, in tab order, on the tabs shown now; null when
    /// there is none (the read-only showing).
    korva::ui::TControl* PrimeiroEditavel() const;

    void habilitaInstrucaoPDV(bool habilita);
    void habilitaControleVencimentoDiasFixos(bool status);
    void HabilitaAutoTextoReceber(bool habilitado);
    void HabilitaAutoTextoPagar(bool habilitado);
    bool AutoTextoValido(double processo, double idAutoTexto);
    void AjustaMotivoBloqueioPadrao();
    /// The workflow auto-text checks that run before every save of the row; false (warning shown)
    /// when the save must stop.
    bool ValidaAutoTextos();

    /// The base's creation, then the row dialogs.
    void FormCreate(korva::ui::TComponent* Sender);
    void FormShow(korva::ui::TComponent* Sender);
    void FormActivate(korva::ui::TComponent* Sender);
    void PageControl1Change(korva::ui::TComponent* Sender);
    // The handlers every control of a kind shares, each for the column of its sender.
    /// A check box's rule.
    void CaixaClick(korva::ui::TComponent* Sender);
    /// A code's search button, its edit's exit and F3 in it.
    void CodigoClick(korva::ui::TComponent* Sender);
    void CodigoExit(korva::ui::TComponent* Sender);
    void CodigoKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    /// A button of the history period (click and double click).
    void HistoricoClick(korva::ui::TComponent* Sender);
    /// Only the digits and Backspace.
    void SomenteDigitosKeyPress(korva::ui::TComponent* Sender, char& Key);
    /// The instalment suffix's separator: no digit, no capital letter.
    void SeparadorKeyPress(korva::ui::TComponent* Sender, char& Key);
    /// A changed agreement account number is resolved at the exit.
    void ContaAcordoChange(korva::ui::TComponent* Sender);
    // The species memo: a search that appends the chosen code as a line, a button that empties
    // it, and F3 in the memo for the search.
    void SpeedButtonAdicionaEspecieClick(korva::ui::TComponent* Sender);
    void SpeedButtonLimpaEspecieClick(korva::ui::TComponent* Sender);
    void DBMemo_FILTRO_ESPECIE_TITULOKeyDown(korva::ui::TComponent* Sender, int& Key, unsigned Shift);
    // The handlers of the lists kept beside the row (the sub-lists, the closing periods, the
    // factoring exceptions): each runs its part's.
    void Adiciona1Click(korva::ui::TComponent* Sender);
    void Modifica1Click(korva::ui::TComponent* Sender);
    void Exclui1Click(korva::ui::TComponent* Sender);
    void btnAdicionaDiaClick(korva::ui::TComponent* Sender);
    void btnExcluiDiaClick(korva::ui::TComponent* Sender);
    void btnAdicionaUsuarioClick(korva::ui::TComponent* Sender);
    void btnExcluiUsuarioClick(korva::ui::TComponent* Sender);
    void Adiciona3Click(korva::ui::TComponent* Sender);
    void Modifica3Click(korva::ui::TComponent* Sender);
    void Exclui3Click(korva::ui::TComponent* Sender);
    void DBGrid2DblClick(korva::ui::TComponent* Sender);
    void btnAdicionaFechamentoClick(korva::ui::TComponent* Sender);
    void btnAlteraFechamentoClick(korva::ui::TComponent* Sender);
    void btnExcluiFechamentoClick(korva::ui::TComponent* Sender);
    void btnAdicionaExcecaoClick(korva::ui::TComponent* Sender);
    void btnAlteraExcecaoClick(korva::ui::TComponent* Sender);
    void btnExcluiExcecaoClick(korva::ui::TComponent* Sender);
    void btnCopiarExcecaoClick(korva::ui::TComponent* Sender);
    void AdicionaFactoring1Click(korva::ui::TComponent* Sender);
    void ModificaFactoring1Click(korva::ui::TComponent* Sender);
    void ExcluiFactoring1Click(korva::ui::TComponent* Sender);
    void Q_Parametros_EmpenhoBeforeOpen(korva::db::TDataSet& DataSet);
    void Q_Parametros_EmpenhoAfterInsert(korva::db::TDataSet& DataSet);
    void Q_Parametros_EmpenhoBeforePost(korva::db::TDataSet& DataSet);
    void Q_Parametros_EmpenhoBeforeDelete(korva::db::TDataSet& DataSet);
    void Q_DiaVectoFixoBeforeOpen(korva::db::TDataSet& DataSet);
    void Q_DiaVectoFixoAfterInsert(korva::db::TDataSet& DataSet);
    void Q_DiaVectoFixoBeforePost(korva::db::TDataSet& DataSet);
    void Q_DiaVectoFixoAfterPost(korva::db::TDataSet& DataSet);
    void Q_DiaVectoFixoBeforeDelete(korva::db::TDataSet& DataSet);
    void Qr_UsuariosAutorizaVencimentoBeforeOpen(korva::db::TDataSet& DataSet);
    void Qr_UsuariosAutorizaVencimentoAfterOpen(korva::db::TDataSet& DataSet);
    void Qr_UsuariosAutorizaVencimentoAfterInsert(korva::db::TDataSet& DataSet);
    void Qr_UsuariosAutorizaVencimentoAfterPost(korva::db::TDataSet& DataSet);
    void Qr_UsuariosAutorizaVencimentoBeforePost(korva::db::TDataSet& DataSet);
    void Qr_UsuariosAutorizaVencimentoBeforeDelete(korva::db::TDataSet& DataSet);
    void Q_DuplicataFactoringBeforeOpen(korva::db::TDataSet& DataSet);
    void Q_DuplicataFactoringAfterOpen(korva::db::TDataSet& DataSet);
    void Q_DuplicataFactoringAfterInsert(korva::db::TDataSet& DataSet);
    void Q_DuplicataFactoringBeforePost(korva::db::TDataSet& DataSet);
    void Q_DuplicataFactoringBeforeDelete(korva::db::TDataSet& DataSet);
    void Q_FechamentoFreteComissaoAfterInsert(korva::db::TDataSet& DataSet);
    void Q_FechamentoFreteComissaoBeforePost(korva::db::TDataSet& DataSet);
    void Q_FechamentoFreteComissaoBeforeDelete(korva::db::TDataSet& DataSet);
    void Q_ExcecaoFechamentoAfterInsert(korva::db::TDataSet& DataSet);
    void Q_ExcecaoFechamentoBeforePost(korva::db::TDataSet& DataSet);
    void Q_ExcecaoFechamentoAfterPost(korva::db::TDataSet& DataSet);
    void Q_ExcecaoFechamentoBeforeDelete(korva::db::TDataSet& DataSet);
    void grdExcecaoDBTableView1DblClick(korva::ui::TcxGridDBTableView& Sender);
    void TabGeralShow();
    /// The search button of a code field: the search dialog over the member's statement, the
    /// chosen code into the row, then the edit's exit.
    void PesquisaClick(const std::string& coluna);
    /// The exit of a code edit: the code looked up as the member says (may refuse the exit).
    void SaidaCodigo(const std::string& coluna);
    /// The rule of a check box, run when its value changes (by the column it edits).
    void RegraCaixa(const std::string& coluna);

    // The factoring exceptions of the row ("Negociação Desconto Título"), each written by its
    // dialog at once; adding or changing one saves the parameter row first.
    korva::ui::TQueryComponent* Q_DuplicataFactoring = nullptr;
    korva::ui::TDataSource* DS_DuplicataFactoring = nullptr;
    korva::ui::TcxGrid* GridFactoring = nullptr;
    korva::ui::TcxGridDBTableView* GridFactoringDBTableView = nullptr;
    korva::ui::TSpeedButton *BTN_AdicionarFactoring = nullptr, *BTN_AlterarFactoring = nullptr,
                            *BTN_ExcluirFactoring = nullptr;
    korva::ui::TPopupMenu* PopupMenuFactoring = nullptr;
    korva::ui::TMenuItem *AdicionaFactoring1 = nullptr, *ModificaFactoring1 = nullptr, *ExcluiFactoring1 = nullptr;
    bool FactoringJaCadastrado(double codigoFactoring, double idParametro);
    void AbreDuplicataFactoring();
    /// Each needs its right (add: insert, change: update, delete: delete) and changes nothing
    /// on an existing row without the update right, also when run without its button.
    void BTN_AdicionarFactoringClick(korva::ui::TComponent* Sender);
    void BTN_AlterarFactoringClick(korva::ui::TComponent* Sender);
    void BTN_ExcluirFactoringClick(korva::ui::TComponent* Sender);

private:
    void CriaFactoring();
    void LiberaFactoring();
    void HabilitaFactoring();
    /// Saves the row being edited (every check of a save) and puts it back into edit.
    void GravaParametroAntes();
    double IdParametro() const;
    /// Finds the resource's controls of each column by their names.
    void IndexaControles();
    /// The editor's tab of this caption: a tab of the main page control, or one inside `dentro`.
    korva::ui::TTabSheet* AbaDeTitulo(const std::string& titulo, korva::ui::TTabSheet* dentro) const;
    bool Editando() const;
    bool Vale1(const char* coluna) const;
    void Limpa(const char* coluna);
    void Cor(korva::ui::TControl* c, bool normal);
    void RegraHistorico(korva::ui::TRadioButton* botao);
    void HabilitaAutoTexto(const char* coluna, const char* descricao, bool habilitado);
    void SaidaEspecial(const std::string& coluna);
    void SaidaEmpenho();
    bool& FlagConta(const std::string& coluna);
    void AbreQConta(double id);
    void PesquisaContaCorrente(const std::string& coluna);
    void SaidaContaCorrente(const std::string& coluna);
    /// Checks one button of a pair and unchecks the other.
    static void Marca(korva::ui::TRadioButton* marcado, korva::ui::TRadioButton* outro);
    std::map<std::string, korva::ui::TControl*> controles_;
    std::map<std::string, korva::ui::TSpeedButton*> botoes_;
    std::map<std::string, korva::ui::TControl*> descricoes_;
    std::map<std::string, korva::ui::TLabel*> rotulos_;
    /// The column of each control and search button.
    std::map<const korva::ui::TComponent*, std::string> colunas_;
    /// The row's edits and the labels they are shown under: a value an edit refuses is named by
    /// its caption.
    std::vector<std::pair<const korva::ui::TDBEdit*, const korva::ui::TControl*>> rotulosDosCampos_;
};

/// The editor while the list runs an operation (owned by the list).
extern TF_ParametroFinanceiroDetalhe* F_ParametroFinanceiroDetalhe;
