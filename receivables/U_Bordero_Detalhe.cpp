/*
 * Edits one bordereau in either of two modes, own bank account or factoring company, and holds the
 * titles in it and the release of its credit to a bank account. The row and the titles live in the
 * list form's queries, reached through `lista_`, so both screens work on the same records. Most
 * field exits lead to `Atualiza_Total`, which rebuilds gross, fees, interest and net from the
 * stored titles and the chosen product, and leaves the row in edit. `AtualizaControles` then
 * decides which controls are open, from the mode, the presence of titles and the release state,
 * and a locked screen is locked again after it. Titles enter and leave by statements that take
 * effect in the database at once, so the row is saved before them and the titles query is reopened
 * after them. The release and its undo each run in one transaction that also restores the row
 * shown when it fails.
 */
#include "U_Bordero_Detalhe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include <QWidget>

#include "PesquisaComum.h"
#include "RotinasGlobais.h"
#include "RotinasTelas.h"
#include "U_Bordero.h"
#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal5.h"
#include "core/Currency.h"
#include "core/DateTime.h"
#include "core/GravaArquivo.h"
#include "core/NumberFormat.h"
#include "core/PastaPrivada.h"
#include "core/SysUtils.h"
#include "db/Query.h"
#include "db/StoredProc.h"
#include "db/Transaction.h"
#include "xls/Workbook.h"
#include "ui/Controls.h"
#include "ui/DBComponents.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/FormResource.h"
#include "ui/Menus.h"
#include "ui/Published.h"
#include "ui/WorkbookComponent.h"

using namespace korva;
using korva::ui::TComponent;

// Borrowed pointer, not an owner. The destructor clears it only when it still points at the
// instance being destroyed, so freeing another instance leaves it alone.
TF_Bordero_Detalhe* F_Bordero_Detalhe = nullptr;

namespace {

// The release account of the bordereau, shown and stored.
const char* const kContaMovimento[] = {"CODIGO_BANCO_MOVIMENTO", "NUMERO_CONTA_MOVIMENTO", "CONTA_CORRENTE_MOVIMENTO",
                                       "NOME_CONTA_MOVIMENTO"};
// Runs parallel to `kContaMovimento`: the copy loops use one index for both, so entry 1 takes
// NUMERO_CONTA into NUMERO_CONTA_MOVIMENTO. Reordering or extending one array without the other
// would copy values into the wrong columns.
const char* const kContaBordero[] = {"CODIGO_BANCO", "NUMERO_CONTA", "SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA"};

// In this search and the three below it the second column is the code, which the callers fetch
// with `ResultField = 2`. This one has no :wordsearch parameter and is therefore opened with word
// search off; the other three have it and are opened with it on.
const char* const kPesquisaEmpresa =
    "SELECT /*PRG# 3470*/ Razao_Social \"Razão Social\", Codigo_Empresa \"Código\" FROM KORVA_FIS.Empresa";
const char* const kPesquisaCarteira =
    "SELECT /*PRG# 3470*/ Descricao \"Descrição\", Codigo_Carteira \"Código\" FROM KORVA_FIN.Carteira\n"
    " WHERE descricao like :wordsearch";
const char* const kPesquisaBanco =
    "SELECT /*PRG# 3470*/ Nome \"Nome\", Codigo_Banco \"Código\" FROM KORVA_FIN.Banco WHERE nome like :wordsearch";
const char* const kPesquisaFactoring =
    "SELECT /*PRG# 3470*/ Razao_Social \"Razão Social\", Codigo_Factoring \"Código\" FROM KORVA_FIN.Factoring\n"
    " WHERE razao_social like :wordsearch";

const char* const kMsgSemBanco = "O Banco não foi informado. Por favor Verifique!";

// Shows a box with OK alone and then returns to the caller. A caller that must stop the action has
// to call `Abort` or return by itself afterwards.
void Aviso(const std::string& texto, ui::TMsgDlgType tipo = ui::TMsgDlgType::mtWarning) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
}

// The value of a field with null read as 0.
db::TValue ChaveOuZero(const db::TField& f) { return db::TValue(f.IsNull() ? 0.0 : f.AsFloat()); }

// Controls with the cx interface keep their colour in a style object, and the change is passed on
// by `ApplyProperties`; the others take the colour directly. Callers can thus mix both kinds in
// one list.
void Cor(ui::TControl* c, ui::TColor cor) {
    if (auto* cx = dynamic_cast<ui::IcxEditControl*>(c)) {
        cx->Style().Color = cor;
        cx->ApplyProperties();
    } else {
        c->SetColor(cor);
    }
}

// A control that offers neither interface is left as it was, without an error, so a new kind of
// edit has to implement one of them to be lockable here.
void SomenteLeitura(ui::TControl* c, bool sim) {
    if (auto* cx = dynamic_cast<ui::IcxEditControl*>(c)) {
        cx->Properties().ReadOnly = sim;
        cx->ApplyProperties();
    } else if (auto* ro = dynamic_cast<ui::IReadOnlyControl*>(c)) {
        ro->SetReadOnly(sim);
    }
}

}  // namespace

// The two account flows: the bordereau's own account and the release account.
struct TF_Bordero_Detalhe::TConta {
    // The callers fill this structure by position, in four brace lists (search button and exit
    // handler of each account), so a change in the order of the members must be repeated in those
    // lists. The four names are columns of the bordereau row and the pointers lead to the form's
    // own members, which makes the structure a short-lived view that owns nothing.
    ui::TDBEdit* edit;
    ui::TDBEdit* editBanco;
    const char* banco;
    const char* numero;
    const char* chave;
    const char* nome;
    // Lowered once an account was picked in the search or looked up by its number.
    bool* pesquisar;
    // Raised when the number typed belongs to more than one account of the bank and company.
    // `PesquisaConta` then narrows its list to that number; `ResolveConta` lowers it again at its
    // start.
    bool* duplicada;
    // The number the field held on entering. `ResolveConta` compares with it to tell a real change
    // from merely passing through the field.
    double* antiga;
    // True for the release account, which has no bearing on the financial product or the totals,
    // so those steps are skipped for it.
    bool movimento;
};

namespace {

// Ties the handler names to the methods. The compiler checks the method pointer but not the text
// beside it, so renaming a handler means changing both the text and the name used by the form
// resource. `FormShow`, `FormActivate` and `B_NovoClick`, which extend the base form's versions,
// are not in this table.
constexpr korva::TMethodInfo kHandlersDetalhe[] = {
    korva::Publish<&TF_Bordero_Detalhe::Q_ParametroFinanceiroBeforeOpen>("Q_ParametroFinanceiroBeforeOpen"),
    korva::Publish<&TF_Bordero_Detalhe::Q_TotalAfterOpen>("Q_TotalAfterOpen"),
    korva::Publish<&TF_Bordero_Detalhe::Q_ValidaContaBeforeOpen>("Q_ValidaContaBeforeOpen"),
    korva::Publish<&TF_Bordero_Detalhe::B_LiberacaoClick>("B_LiberacaoClick"),
    korva::Publish<&TF_Bordero_Detalhe::DBDateEdit1Exit>("DBDateEdit1Exit"),
    korva::Publish<&TF_Bordero_Detalhe::edtEmpresaExit>("edtEmpresaExit"),
    korva::Publish<&TF_Bordero_Detalhe::edtEmpresaKeyDown>("edtEmpresaKeyDown"),
    korva::Publish<&TF_Bordero_Detalhe::b_empresa2Click>("b_empresa2Click"),
    korva::Publish<&TF_Bordero_Detalhe::edtCarteiraFacExit>("edtCarteiraFacExit"),
    korva::Publish<&TF_Bordero_Detalhe::edtCarteiraFacKeyDown>("edtCarteiraFacKeyDown"),
    korva::Publish<&TF_Bordero_Detalhe::b_carteiraClick>("b_carteiraClick"),
    korva::Publish<&TF_Bordero_Detalhe::PageControl1Change>("PageControl1Change"),
    korva::Publish<&TF_Bordero_Detalhe::RadioButton2Click>("RadioButton2Click"),
    korva::Publish<&TF_Bordero_Detalhe::RadioButton3Click>("RadioButton3Click"),
    korva::Publish<&TF_Bordero_Detalhe::edtBancoExit>("edtBancoExit"),
    korva::Publish<&TF_Bordero_Detalhe::edtBancoKeyDown>("edtBancoKeyDown"),
    korva::Publish<&TF_Bordero_Detalhe::edtBancoChange>("edtBancoChange"),
    korva::Publish<&TF_Bordero_Detalhe::b_bancoClick>("b_bancoClick"),
    korva::Publish<&TF_Bordero_Detalhe::edtContaCorrenteEnter>("edtContaCorrenteEnter"),
    korva::Publish<&TF_Bordero_Detalhe::edtContaCorrenteExit>("edtContaCorrenteExit"),
    korva::Publish<&TF_Bordero_Detalhe::edtContaCorrenteKeyDown>("edtContaCorrenteKeyDown"),
    korva::Publish<&TF_Bordero_Detalhe::edtContaCorrenteChange>("edtContaCorrenteChange"),
    korva::Publish<&TF_Bordero_Detalhe::btnCCClick>("btnCCClick"),
    korva::Publish<&TF_Bordero_Detalhe::NumEditProdutoFinanceiroExit>("NumEditProdutoFinanceiroExit"),
    korva::Publish<&TF_Bordero_Detalhe::NumEditProdutoFinanceiroKeyDown>("NumEditProdutoFinanceiroKeyDown"),
    korva::Publish<&TF_Bordero_Detalhe::BtnBuscaProdutoFinanceiroClick>("BtnBuscaProdutoFinanceiroClick"),
    korva::Publish<&TF_Bordero_Detalhe::edtValorBrutoExit>("edtValorBrutoExit"),
    korva::Publish<&TF_Bordero_Detalhe::edtJurosExit>("edtJurosExit"),
    korva::Publish<&TF_Bordero_Detalhe::edtTarifaExit>("edtTarifaExit"),
    korva::Publish<&TF_Bordero_Detalhe::edtRecompraExit>("edtRecompraExit"),
    korva::Publish<&TF_Bordero_Detalhe::edtOutrasTaxasExit>("edtOutrasTaxasExit"),
    korva::Publish<&TF_Bordero_Detalhe::DBEdit7Exit>("DBEdit7Exit"),
    korva::Publish<&TF_Bordero_Detalhe::DBEdit7KeyDown>("DBEdit7KeyDown"),
    korva::Publish<&TF_Bordero_Detalhe::b_factoringClick>("b_factoringClick"),
    korva::Publish<&TF_Bordero_Detalhe::edtTaxaFacExit>("edtTaxaFacExit"),
    korva::Publish<&TF_Bordero_Detalhe::edtCustoFacExit>("edtCustoFacExit"),
    korva::Publish<&TF_Bordero_Detalhe::rgpOpcaoPropertiesChange>("rgpOpcaoPropertiesChange"),
    korva::Publish<&TF_Bordero_Detalhe::edtTituloKeyPress>("edtTituloKeyPress"),
    korva::Publish<&TF_Bordero_Detalhe::edtTituloKeyDown>("edtTituloKeyDown"),
    korva::Publish<&TF_Bordero_Detalhe::edtTituloChange>("edtTituloChange"),
    korva::Publish<&TF_Bordero_Detalhe::b_tituloClick>("b_tituloClick"),
    korva::Publish<&TF_Bordero_Detalhe::edtRemessaKeyPress>("edtRemessaKeyPress"),
    korva::Publish<&TF_Bordero_Detalhe::edtRemessaKeyDown>("edtRemessaKeyDown"),
    korva::Publish<&TF_Bordero_Detalhe::edtRemessaChange>("edtRemessaChange"),
    korva::Publish<&TF_Bordero_Detalhe::b_remessaClick>("b_remessaClick"),
    korva::Publish<&TF_Bordero_Detalhe::edtInstrucaoExit>("edtInstrucaoExit"),
    korva::Publish<&TF_Bordero_Detalhe::edtInstrucaoKeyPress>("edtInstrucaoKeyPress"),
    korva::Publish<&TF_Bordero_Detalhe::edtInstrucaoKeyDown>("edtInstrucaoKeyDown"),
    korva::Publish<&TF_Bordero_Detalhe::edtInstrucaoChange>("edtInstrucaoChange"),
    korva::Publish<&TF_Bordero_Detalhe::b_instrucaoClick>("b_instrucaoClick"),
    korva::Publish<&TF_Bordero_Detalhe::b_adicionaClick>("b_adicionaClick"),
    korva::Publish<&TF_Bordero_Detalhe::b_excluiClick>("b_excluiClick"),
    korva::Publish<&TF_Bordero_Detalhe::b_SelecionarTodosClick>("b_SelecionarTodosClick"),
    korva::Publish<&TF_Bordero_Detalhe::b_DesmarcarTodosClick>("b_DesmarcarTodosClick"),
    korva::Publish<&TF_Bordero_Detalhe::b_InverterSelecaoClick>("b_InverterSelecaoClick"),
    korva::Publish<&TF_Bordero_Detalhe::edtBancoMovimentoExit>("edtBancoMovimentoExit"),
    korva::Publish<&TF_Bordero_Detalhe::edtBancoMovimentoKeyDown>("edtBancoMovimentoKeyDown"),
    korva::Publish<&TF_Bordero_Detalhe::edtBancoMovimentoChange>("edtBancoMovimentoChange"),
    korva::Publish<&TF_Bordero_Detalhe::b_banco_movimentoClick>("b_banco_movimentoClick"),
    korva::Publish<&TF_Bordero_Detalhe::edtContaMovimentoEnter>("edtContaMovimentoEnter"),
    korva::Publish<&TF_Bordero_Detalhe::edtContaMovimentoExit>("edtContaMovimentoExit"),
    korva::Publish<&TF_Bordero_Detalhe::edtContaMovimentoKeyDown>("edtContaMovimentoKeyDown"),
    korva::Publish<&TF_Bordero_Detalhe::btnCCmovimentoClick>("btnCCmovimentoClick"),
    korva::Publish<&TF_Bordero_Detalhe::edtHistoricoExit>("edtHistoricoExit"),
    korva::Publish<&TF_Bordero_Detalhe::edtHistoricoKeyDown>("edtHistoricoKeyDown"),
    korva::Publish<&TF_Bordero_Detalhe::b_historicoClick>("b_historicoClick"),
    korva::Publish<&TF_Bordero_Detalhe::edtContaContabilExit>("edtContaContabilExit"),
    korva::Publish<&TF_Bordero_Detalhe::edtContaContabilKeyDown>("edtContaContabilKeyDown"),
    korva::Publish<&TF_Bordero_Detalhe::btnContaClick>("btnContaClick"),
    korva::Publish<&TF_Bordero_Detalhe::edtObjetoCustoExit>("edtObjetoCustoExit"),
    korva::Publish<&TF_Bordero_Detalhe::edtObjetoCustoKeyDown>("edtObjetoCustoKeyDown"),
    korva::Publish<&TF_Bordero_Detalhe::btnObjetoCustoClick>("btnObjetoCustoClick"),
    korva::Publish<&TF_Bordero_Detalhe::Adiciona1Click>("Adiciona1Click"),
    korva::Publish<&TF_Bordero_Detalhe::Exclui1Click>("Exclui1Click"),
    korva::Publish<&TF_Bordero_Detalhe::grdTitulosDBBandedTableView1CustomDrawCell>("grdTitulosDBBandedTableView1CustomDrawCell"),
    korva::Publish<&TF_Bordero_Detalhe::Adiciona2Click>("Adiciona2Click"),
};
// Ties component names to the pointer members that the code uses. A component added to the screen
// needs an entry here as well as a member, or the member is not connected to it by this table.
constexpr ui::TFieldInfo kCamposDetalhe[] = {
    ui::Field<&TF_Bordero_Detalhe::txtBordero>("txtBordero"),
    ui::Field<&TF_Bordero_Detalhe::DBDateEdit1>("DBDateEdit1"),
    ui::Field<&TF_Bordero_Detalhe::edtEmpresa>("edtEmpresa"),
    ui::Field<&TF_Bordero_Detalhe::b_empresa2>("b_empresa2"),
    ui::Field<&TF_Bordero_Detalhe::Label42>("Label42"),
    ui::Field<&TF_Bordero_Detalhe::edtCarteiraFac>("edtCarteiraFac"),
    ui::Field<&TF_Bordero_Detalhe::b_carteira>("b_carteira"),
    ui::Field<&TF_Bordero_Detalhe::Label6>("Label6"),
    ui::Field<&TF_Bordero_Detalhe::edtTotalTitulos>("edtTotalTitulos"),
    ui::Field<&TF_Bordero_Detalhe::edtNumBorderoBanco>("edtNumBorderoBanco"),
    ui::Field<&TF_Bordero_Detalhe::PageControl1>("PageControl1"),
    ui::Field<&TF_Bordero_Detalhe::tbsNegociacoes>("tbsNegociacoes"),
    ui::Field<&TF_Bordero_Detalhe::tbsTitulos>("tbsTitulos"),
    ui::Field<&TF_Bordero_Detalhe::tbsLiberacaoCredito>("tbsLiberacaoCredito"),
    ui::Field<&TF_Bordero_Detalhe::RadioButton2>("RadioButton2"),
    ui::Field<&TF_Bordero_Detalhe::RadioButton3>("RadioButton3"),
    ui::Field<&TF_Bordero_Detalhe::grbGrupoBanco>("grbGrupoBanco"),
    ui::Field<&TF_Bordero_Detalhe::edtBanco>("edtBanco"),
    ui::Field<&TF_Bordero_Detalhe::b_banco>("b_banco"),
    ui::Field<&TF_Bordero_Detalhe::Label8>("Label8"),
    ui::Field<&TF_Bordero_Detalhe::edtContaCorrente>("edtContaCorrente"),
    ui::Field<&TF_Bordero_Detalhe::btnCC>("btnCC"),
    ui::Field<&TF_Bordero_Detalhe::txtCC>("txtCC"),
    ui::Field<&TF_Bordero_Detalhe::NumEditProdutoFinanceiro>("NumEditProdutoFinanceiro"),
    ui::Field<&TF_Bordero_Detalhe::BtnBuscaProdutoFinanceiro>("BtnBuscaProdutoFinanceiro"),
    ui::Field<&TF_Bordero_Detalhe::LabelProdutoFinanceiro>("LabelProdutoFinanceiro"),
    ui::Field<&TF_Bordero_Detalhe::txtTaxa>("txtTaxa"),
    ui::Field<&TF_Bordero_Detalhe::edtValorBruto>("edtValorBruto"),
    ui::Field<&TF_Bordero_Detalhe::edtJuros>("edtJuros"),
    ui::Field<&TF_Bordero_Detalhe::edtTarifa>("edtTarifa"),
    ui::Field<&TF_Bordero_Detalhe::edtRecompra>("edtRecompra"),
    ui::Field<&TF_Bordero_Detalhe::edtOutrasTaxas>("edtOutrasTaxas"),
    ui::Field<&TF_Bordero_Detalhe::edtJustificativa>("edtJustificativa"),
    ui::Field<&TF_Bordero_Detalhe::txtValorLiquido>("txtValorLiquido"),
    ui::Field<&TF_Bordero_Detalhe::grbFactoring>("grbFactoring"),
    ui::Field<&TF_Bordero_Detalhe::DBEdit7>("DBEdit7"),
    ui::Field<&TF_Bordero_Detalhe::b_factoring>("b_factoring"),
    ui::Field<&TF_Bordero_Detalhe::Label10>("Label10"),
    ui::Field<&TF_Bordero_Detalhe::edtTaxaFac>("edtTaxaFac"),
    ui::Field<&TF_Bordero_Detalhe::edtCustoFac>("edtCustoFac"),
    ui::Field<&TF_Bordero_Detalhe::edtValorBrutoFactoring>("edtValorBrutoFactoring"),
    ui::Field<&TF_Bordero_Detalhe::txtValorLiquidoFactoring>("txtValorLiquidoFactoring"),
    ui::Field<&TF_Bordero_Detalhe::rgpOpcao>("rgpOpcao"),
    ui::Field<&TF_Bordero_Detalhe::lblTitulo>("lblTitulo"),
    ui::Field<&TF_Bordero_Detalhe::edtTitulo>("edtTitulo"),
    ui::Field<&TF_Bordero_Detalhe::b_titulo>("b_titulo"),
    ui::Field<&TF_Bordero_Detalhe::lblRemessa>("lblRemessa"),
    ui::Field<&TF_Bordero_Detalhe::edtRemessa>("edtRemessa"),
    ui::Field<&TF_Bordero_Detalhe::b_remessa>("b_remessa"),
    ui::Field<&TF_Bordero_Detalhe::lblInstrucao>("lblInstrucao"),
    ui::Field<&TF_Bordero_Detalhe::edtInstrucao>("edtInstrucao"),
    ui::Field<&TF_Bordero_Detalhe::b_instrucao>("b_instrucao"),
    ui::Field<&TF_Bordero_Detalhe::b_adiciona>("b_adiciona"),
    ui::Field<&TF_Bordero_Detalhe::b_exclui>("b_exclui"),
    ui::Field<&TF_Bordero_Detalhe::b_SelecionarTodos>("b_SelecionarTodos"),
    ui::Field<&TF_Bordero_Detalhe::b_DesmarcarTodos>("b_DesmarcarTodos"),
    ui::Field<&TF_Bordero_Detalhe::b_InverterSelecao>("b_InverterSelecao"),
    ui::Field<&TF_Bordero_Detalhe::lblLegenda>("lblLegenda"),
    ui::Field<&TF_Bordero_Detalhe::Label9>("Label9"),
    ui::Field<&TF_Bordero_Detalhe::DBText1>("DBText1"),
    ui::Field<&TF_Bordero_Detalhe::grdTitulos>("grdTitulos"),
    ui::Field<&TF_Bordero_Detalhe::grdTitulosDBBandedTableView1>("grdTitulosDBBandedTableView1"),
    ui::Field<&TF_Bordero_Detalhe::PopupMenu3>("PopupMenu3"),
    ui::Field<&TF_Bordero_Detalhe::Adiciona2>("Adiciona2"),
    ui::Field<&TF_Bordero_Detalhe::edtBancoMovimento>("edtBancoMovimento"),
    ui::Field<&TF_Bordero_Detalhe::b_banco_movimento>("b_banco_movimento"),
    ui::Field<&TF_Bordero_Detalhe::lblBancoMovimento>("lblBancoMovimento"),
    ui::Field<&TF_Bordero_Detalhe::edtContaMovimento>("edtContaMovimento"),
    ui::Field<&TF_Bordero_Detalhe::btnCCmovimento>("btnCCmovimento"),
    ui::Field<&TF_Bordero_Detalhe::edtDescContaCorrenteMovimento>("edtDescContaCorrenteMovimento"),
    ui::Field<&TF_Bordero_Detalhe::edtHistorico>("edtHistorico"),
    ui::Field<&TF_Bordero_Detalhe::b_historico>("b_historico"),
    ui::Field<&TF_Bordero_Detalhe::edtDescHistorico>("edtDescHistorico"),
    ui::Field<&TF_Bordero_Detalhe::edtContaContabil>("edtContaContabil"),
    ui::Field<&TF_Bordero_Detalhe::btnConta>("btnConta"),
    ui::Field<&TF_Bordero_Detalhe::edtDescContaContabil>("edtDescContaContabil"),
    ui::Field<&TF_Bordero_Detalhe::edtObjetoCusto>("edtObjetoCusto"),
    ui::Field<&TF_Bordero_Detalhe::btnObjetoCusto>("btnObjetoCusto"),
    ui::Field<&TF_Bordero_Detalhe::edtObjCustoMovimento>("edtObjCustoMovimento"),
    ui::Field<&TF_Bordero_Detalhe::edtDataLiberacao>("edtDataLiberacao"),
    ui::Field<&TF_Bordero_Detalhe::txtTaxasMovimento>("txtTaxasMovimento"),
    ui::Field<&TF_Bordero_Detalhe::B_Liberacao>("B_Liberacao"),
    ui::Field<&TF_Bordero_Detalhe::Q_Total>("Q_Total"),
    ui::Field<&TF_Bordero_Detalhe::DS_Total>("DS_Total"),
    ui::Field<&TF_Bordero_Detalhe::Q_CamposFormula>("Q_CamposFormula"),
    ui::Field<&TF_Bordero_Detalhe::XLS>("XLS"),
    ui::Field<&TF_Bordero_Detalhe::Q_Conta>("Q_Conta"),
    ui::Field<&TF_Bordero_Detalhe::Q_ProdutoFinanceiro>("Q_ProdutoFinanceiro"),
    ui::Field<&TF_Bordero_Detalhe::Q_ParametroFinanceiro>("Q_ParametroFinanceiro"),
    ui::Field<&TF_Bordero_Detalhe::SP_GeraMovimento>("SP_GeraMovimento"),
    ui::Field<&TF_Bordero_Detalhe::Q_ValidaConta>("Q_ValidaConta"),
};

}  // namespace

const ui::TComponentClass TF_Bordero_Detalhe::Class{"TF_Bordero_Detalhe", &TF_DetailGrid2::Class, nullptr, {}, kHandlersDetalhe,
                                                    kCamposDetalhe};

// The list form is kept as a plain pointer and used without a null test throughout, so it must be
// given and must outlive this screen. `FirstTabField` copies the value of `edtEmpresa`, which is
// why it is assigned after the form resource has been read and the component members are filled.
TF_Bordero_Detalhe::TF_Bordero_Detalhe(TComponent* owner, TF_Bordero* lista)
    : TF_DetailGrid2(owner, "F_Bordero_Detalhe"), lista_(lista) {
    ui::ReadFormResource(*this, Class, "F_Bordero_Detalhe");
    FirstTabField = edtEmpresa;
}

TF_Bordero_Detalhe::~TF_Bordero_Detalhe() {
    if (::F_Bordero_Detalhe == this) ::F_Bordero_Detalhe = nullptr;
}

// The radio button is the single source of the mode: checked means own bank account, unchecked
// means factoring. The columns of the row follow it through `AtualizaControles`, not the other way
// round.
bool TF_Bordero_Detalhe::ModoBanco() const { return RadioButton2->Checked(); }

// A row being inserted counts as much as one being edited. With no table or a closed one the
// answer is false, so the test can be made before the row is ready.
bool TF_Bordero_Detalhe::EmEdicao() const {
    return MainTable && MainTable->Active() && (MainTable->State() == db::dsInsert || MainTable->State() == db::dsEdit);
}

// Opens the parameter query when it is closed, so asking the question can run a query. The release
// applies when the company's parameter is 1 and the bordereau is not older than the start date.
// With a start of 10 March at midnight, a bordereau of 10 March qualifies and one of 9 March does
// not. No start date means no lower limit, while a start date together with an undated bordereau
// gives false.
bool TF_Bordero_Detalhe::LiberacaoAplicavel() {
    if (!Q_ParametroFinanceiro->Active()) Q_ParametroFinanceiro->Open();
    if (Q_ParametroFinanceiro->FieldByName("GERA_MOVIMENTOBANC_LIB_CREDITO").AsFloat() != 1) return false;
    const db::TField& inicio = Q_ParametroFinanceiro->FieldByName("DATA_INCIO_MOVI_LIB_CREDITO");
    if (inicio.IsNull()) return true;
    db::TQuery& bordero = *lista_->Q_Bordero;
    if (!bordero.Active() || bordero.FieldByName("DATA").IsNull()) return false;
    return inicio.AsDateTime() <= bordero.FieldByName("DATA").AsDateTime();
}

// The bank group and the factoring group show the same gross and net columns. The group not in use
// is bound to the parallel _ZERO columns instead, so an amount appears in one group only and
// typing there cannot reach the real column.
void TF_Bordero_Detalhe::LigaModo(bool banco) {
    edtValorBruto->SetDataField(banco ? "VALOR_BRUTO" : "VALOR_BRUTO_ZERO");
    txtValorLiquido->SetDataField(banco ? "VALOR_LIQUIDO" : "VALOR_LIQUIDO_ZERO");
    edtValorBrutoFactoring->SetDataField(banco ? "VALOR_BRUTO_ZERO" : "VALOR_BRUTO");
    txtValorLiquidoFactoring->SetDataField(banco ? "VALOR_LIQUIDO_ZERO" : "VALOR_LIQUIDO");
    edtJuros->SetDataField(banco ? "VALOR_JUROS" : "VALOR_JUROS_ZERO");
    edtTarifa->SetDataField(banco ? "VALOR_TARIFA" : "VALOR_TARIFA_ZERO");
}

// Entering bank mode rebinds the amount fields first, then prepares the release account, and
// refreshes the controls last so that they see the new mode.
void TF_Bordero_Detalhe::RadioButton2Click(TComponent*) {
    LigaModo(true);
    if (EmEdicao()) {
        // In bank mode the credit is released to the bordereau's own account, so the four columns
        // are copied over. Without a bank, or when the release does not apply to this company and
        // date, they are emptied so that no account of an earlier choice stays behind.
        const bool copia = MainTable->FieldByName("CODIGO_BANCO").AsFloat() > 0 && LiberacaoAplicavel();
        for (size_t i = 0; i < std::size(kContaMovimento); ++i) {
            if (copia) MainTable->FieldByName(kContaMovimento[i]).SetValue(MainTable->FieldByName(kContaBordero[i]).Value());
            else MainTable->FieldByName(kContaMovimento[i]).Clear();
        }
    }
    AtualizaControles();
}

// In factoring mode the release account is a separate choice made on the release page, so whatever
// bank mode had copied into it is removed. Outside an edit only the bindings and the controls
// change.
void TF_Bordero_Detalhe::RadioButton3Click(TComponent*) {
    LigaModo(false);
    if (EmEdicao())
        for (const char* c : kContaMovimento) MainTable->FieldByName(c).Clear();
    AtualizaControles();
}

// ---- controls ----------------------------------------------------------------------------------------

void TF_Bordero_Detalhe::FormActivate(TComponent* Sender) {
    // The base activation runs first; the lock is applied after it so that controls the base may
    // have opened are closed again.
    TF_DetailGrid2::FormActivate(Sender);
    MantemTravaDaTela();
}

void TF_Bordero_Detalhe::MantemTravaDaTela() {
    // Does nothing on an unlocked screen, which lets each routine that enables controls end with
    // this call without testing the lock itself.
    if (!Travado()) return;
    MantemTrava();
    // The titles' own buttons go with the lock too.
    b_adiciona->SetEnabled(false);
    b_exclui->SetEnabled(false);
}

// Titles in the bordereau freeze the mode, company, portfolio, account, product and factoring,
// because the titles were searched for under those values. With no titles the mode decides which
// group is open, and the group closed has its edits and columns emptied. The visibility of the
// release button is settled at the end.
void TF_Bordero_Detalhe::AtualizaControles() {
    // The destructor runs on each way out of the method, the early return near the end included,
    // so a locked screen never stays with the controls opened below.
    struct Trava {
        TF_Bordero_Detalhe* f;
        ~Trava() { f->MantemTravaDaTela(); }
    } trava{this};
    db::TQuery& titulos = *lista_->Q_Titulo_Receber;
    // A closed titles query counts as a bordereau without titles, which leaves the heading fields
    // open.
    const bool comTitulos = titulos.Active() && !titulos.IsEmpty();
    const bool banco = ModoBanco();
    const bool edicao = EmEdicao();
    const double outrasTaxas = lista_->Q_Bordero->Active() ? lista_->Q_Bordero->FieldByName("OUTRAS_TAXAS").AsFloat() : 0;
    // Buttons and radio buttons are just enabled or disabled. Only edits also change colour, to
    // the window colour when open and the button face when closed.
    auto liga = [](ui::TControl* c, bool sim) {
        c->SetEnabled(sim);
        if (dynamic_cast<ui::TCustomEdit*>(c)) Cor(c, sim ? ui::clWindow : ui::clBtnFace);
    };
    auto limpa = [](ui::TControl* c) { c->SetText(""); };

    if (comTitulos) {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{
                 RadioButton2, RadioButton3, edtBanco, edtContaCorrente, NumEditProdutoFinanceiro,
                 BtnBuscaProdutoFinanceiro, DBEdit7, b_factoring, edtTaxaFac, edtCustoFac, b_banco, btnCC, b_empresa2,
                 edtCarteiraFac, b_carteira})
            liga(c, false);
        SomenteLeitura(edtEmpresa, true);
        Cor(edtEmpresa, ui::clBtnFace);
        // A justification is asked for only where other charges were entered, and these exist in
        // bank mode only. In factoring mode with titles the field keeps the state it had.
        if (banco) liga(edtJustificativa, outrasTaxas > 0);
    } else {
        SomenteLeitura(edtEmpresa, false);
        Cor(edtEmpresa, ui::clWindow);
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{b_empresa2, RadioButton2, RadioButton3, b_carteira})
            c->SetEnabled(true);
        liga(edtCarteiraFac, true);
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{edtBanco, edtContaCorrente, NumEditProdutoFinanceiro}) {
            liga(c, banco);
            // The edits of the mode not in use are emptied on screen here; the columns behind them
            // are cleared further down, and only while the row is being edited.
            if (!banco) limpa(c);
        }
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{BtnBuscaProdutoFinanceiro, b_banco, btnCC})
            c->SetEnabled(banco);
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit7, edtTaxaFac, edtCustoFac}) {
            liga(c, !banco);
            if (banco) limpa(c);
        }
        b_factoring->SetEnabled(!banco);
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{edtRecompra, edtOutrasTaxas, edtJuros, edtTarifa})
            liga(c, banco);
        liga(edtJustificativa, banco && outrasTaxas > 0);
        if (!banco) liga(edtValorBruto, false);
        if (banco) {
            Label10->SetCaption("");
        } else {
            Label8->SetCaption("");
            LabelProdutoFinanceiro->SetCaption("");
            txtCC->SetText("");
            txtValorLiquido->SetText("0");
        }
        // Removes from the row what belongs to the other mode. This matters beyond the display:
        // `Atualiza_Total` takes an empty CODIGO_FACTORING to mean the bank formula for the net,
        // so a code left over from factoring mode would change the net. Columns already null are
        // skipped, so they are not written again.
        if (edicao) {
            const std::vector<const char*> colunas =
                banco ? std::vector<const char*>{"CODIGO_FACTORING", "TAXA", "CUSTO_REGISTRO"}
                      : std::vector<const char*>{"CODIGO_BANCO", "NUMERO_CONTA", "SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA"};
            for (const char* c : colunas)
                if (!MainTable->FieldByName(c).IsNull()) MainTable->FieldByName(c).Clear();
        }
    }
    // The bank's own bordereau number has no rule of its own; it opens and closes with the
    // portfolio field, so this must come after that field has been settled.
    edtNumBorderoBanco->SetEnabled(edtCarteiraFac->Enabled());
    Cor(edtNumBorderoBanco, edtCarteiraFac->Color());

    // The credit release, last.
    B_Liberacao->SetVisible(false);
    // Until the company's parameters are loaded the button stays hidden. The test also keeps
    // `LiberacaoAplicavel` from opening the parameter query as a side effect of a mere refresh.
    if (!Q_ParametroFinanceiro->Active() || !MainTable || !MainTable->Active()) return;
    if (LiberacaoAplicavel()) {
        B_Liberacao->SetVisible(true);
        // A filled DATA_LIBERACAO_USUARIO is what marks a bordereau as released. Its titles and
        // release data are then closed, while the button stays visible so that the release can be
        // undone.
        const bool liberado = !MainTable->FieldByName("DATA_LIBERACAO_USUARIO").IsNull();
        HabilitaControles(tbsTitulos, liberado ? 0 : 1);
        HabilitaControles(tbsLiberacaoCredito, liberado ? 0 : 1);
        grdTitulos->SetEnabled(!liberado);
        rgpOpcao->SetEnabled(!liberado);
        // The caption is also the state that `B_LiberacaoClick` reads to choose between release
        // and undo. Changing the text here without changing the comparison there would send a
        // release down the undo path.
        B_Liberacao->SetCaption(liberado ? "Desfazer Liberação" : "Liberação Crédito");
    } else {
        // Reopens what an earlier released row may have left closed, since the same controls serve
        // one bordereau after another.
        HabilitaControles(tbsTitulos, 1);
        grdTitulos->SetEnabled(true);
        rgpOpcao->SetEnabled(true);
    }
}

// Depends on the company, which selects the parameters, and on the bordereau's date, so it is
// called on leaving either field. Hiding the page also matters to `MostraCampoLiberacao`, which
// does not jump to a hidden page.
void TF_Bordero_Detalhe::VisibilidadeLiberacao() {
    const bool aplica = LiberacaoAplicavel();
    tbsLiberacaoCredito->SetTabVisible(aplica);
    B_Liberacao->SetVisible(tbsLiberacaoCredito->TabVisible());
}

// ---- totals and interest ---------------------------------------------------------------------------------

namespace {

// The workbook name under which the product's formula is placed and its result is read back. It is
// given cell B1, above the variables.
const char* const kResultado = "RESULTADO_FORMULA";
// The user's private folder of the interest workbook.
const char* const kPastaPlanilha = "korva-juros";

// A column missing from the dataset and a null one both count as zero, so sums need no tests of
// their own. The cast is there because the lookup by name is not a const method.
Currency Dinheiro(const db::TDataSet& d, const char* campo) {
    const db::TField* f = const_cast<db::TDataSet&>(d).FindField(campo);
    return f && !f->IsNull() ? Currency::FromDouble(f->AsFloat()) : Currency();
}

// Money as stored: rounded to cents, the double of those cents (its shortest text exact).
void GravaDinheiro(db::TDataSet& d, const char* campo, Currency valor) {
    d.FieldByName(campo).SetAsFloat(static_cast<double>(valor.RoundToCents()) / 100.0);
}

// Writing the workbook's trace file; "0" in this setting switches it off.
bool GravaArquivoPlanilha() {
    // Only the exact text 0 switches the file off. With the variable unset, empty or holding
    // anything else, the file is written.
    const char* v = std::getenv("KORVA_PLANILHA_JUROS");
    return !(v && std::string(v) == "0");
}

}  // namespace

// Registers a workbook name for one cell and optionally gives it a label, a formula or a number.
// Column 'B' and row 2 on a sheet named Plan give the reference Plan!$B$2, and label column 0 puts
// the label in A2. A label column of -1 writes no label. An empty formula or the value 0 is not
// written, so the cell then stays blank instead of holding 0.
void TF_Bordero_Detalhe::DefineCelulaNomeada(xls::TWorkbook& planilha, int aba, const std::string& nome, char coluna,
                                             int linha, int colunaRotulo, const std::string& formula, double valor) {
    xls::TWorksheet& folha = planilha.Sheet(aba);
    planilha.AddName(nome, folha.Name() + "!$" + std::string(1, coluna) + "$" + std::to_string(linha));
    if (colunaRotulo != -1) folha.SetText(static_cast<char>('A' + colunaRotulo), linha, nome + ":", xls::kBlue);
    if (!formula.empty()) planilha.SetNameFormula(nome, JuntaLinhas(formula));
    if (valor != 0) planilha.SetNameNumber(nome, valor);
}

// Rebuilds the sheet for one title. It is cleared first so that a variable which is null in this
// title does not keep the number of the title before it.
void TF_Bordero_Detalhe::PreparaPlanilhaFormula(xls::TWorkbook& planilha) {
    planilha.Sheet(0).Clear();
    if (!Q_CamposFormula->Active()) Q_CamposFormula->Open();
    Q_CamposFormula->First();
    DefineCelulaNomeada(planilha, 0, kResultado, 'B', 1, 0, "", 0);
    int n = 1;
    // The row is advanced before it is used, because row 1 belongs to the result. Three variables
    // therefore take B2, B3 and B4.
    for (; !Q_CamposFormula->Eof(); Q_CamposFormula->Next())
        DefineCelulaNomeada(planilha, 0, Q_CamposFormula->FieldByName("NOME").AsString(), 'B', ++n, 0, "", 0);
}

// Gives each variable its value for the current title, from two sources in order: the values
// prepared from the bordereau and the product, then the title's own column of the same name. A
// variable found in neither keeps a blank cell. The formula is set last, on the result cell.
void TF_Bordero_Detalhe::PreencheVariaveisFormula(xls::TWorkbook& planilha, db::TDataSet& titulos) {
    for (Q_CamposFormula->First(); !Q_CamposFormula->Eof(); Q_CamposFormula->Next()) {
        const std::string nome = Q_CamposFormula->FieldByName("NOME").AsString();
        // What follows the product chosen and the date typed comes from the row as edited.
        bool daLinha = false;
        // The prepared values win over the title's columns, since the title row was read from the
        // database and may still carry figures of the product or date used before.
        for (const auto& [variavel, valor] : variaveisDaLinha_)
            if (variavel == nome) {
                planilha.SetNameNumber(nome, valor);
                daLinha = true;
            }
        if (daLinha) continue;
        for (int i = 0; i < titulos.FieldCount(); ++i) {
            const db::TField& f = titulos.Fields(i);
            // The column name must equal the variable name exactly, upper and lower case included.
            // A null column leaves the cell blank.
            if (f.FieldName() != nome || f.IsNull()) continue;
            // A text column that cannot be read as a number is passed over, so one unusable
            // variable does not stop the computation of the remaining ones.
            try {
                // A date is its day number counted from 30 December 1899.
                planilha.SetNameNumber(nome, f.DataType() == db::ftDateTime || f.DataType() == db::ftDate
                                                 ? f.AsDateTime().Value()
                                                 : f.AsFloat());
            } catch (const std::exception&) {
            }
        }
    }
    const std::string formula = Q_ProdutoFinanceiro->FieldByName("FORMULA").AsString();
    if (Trim(formula).empty()) return;
    try {
        planilha.SetNameFormula(kResultado, JuntaLinhas(formula));
    } catch (const std::exception& e) {
        // The flag is shared with the error check after the recalculation and is lowered at the
        // start of each `Atualiza_Total`, so a faulty formula gives one box per run and not one
        // for each title.
        if (!falhaMostrada_) Aviso(std::string("Falha ao Calcular os Juros -> ") + e.what(), ui::TMsgDlgType::mtError);
        falhaMostrada_ = true;
    }
}

// The name is fixed, so a new computation replaces the file of the previous one.
std::string TF_Bordero_Detalhe::ArquivoPlanilhaDoUsuario() {
    return CaminhoPastaPrivada(kPastaPlanilha) + "/calculos_juros_dd.xls";
}

// Does nothing until `FormShow` has set the path, or when the setting switches the file off. The
// workbook is saved under the temporary name handed in by `GravaPorSubstituicao` and not directly
// under the final one.
void TF_Bordero_Detalhe::GravaPlanilha() {
    if (!GravaArquivoPlanilha() || ArquivoPlanilha.empty()) return;
    // Swallowing the failure here is required and not just convenient: the method is called from
    // the destructor of the guard in `Atualiza_Total`, and an exception leaving a destructor would
    // end the program.
    try {
        PastaPrivada(kPastaPlanilha, "da planilha de juros");
        GravaPorSubstituicao(ArquivoPlanilha, [this](const std::string& temporario) { XLS->SaveToFile(temporario); });
    } catch (...) {
        // The file is only a trace of the computation.
    }
}

void TF_Bordero_Detalhe::Q_TotalAfterOpen(db::TDataSet& d) {
    if (db::TField* f = d.FindField("VALOR_TOTAL")) f->DisplayFormat = "#,###,###,##0.00";
}

// Rebuilds the amounts of the bordereau in a fixed order: gross from the stored titles, fees,
// interest title by title, and the net from those results. It needs the titles to be in the
// database already, because the gross and the count come from a query. With no open table it does
// nothing. The row is left in edit, and saving it is up to the caller.
void TF_Bordero_Detalhe::Atualiza_Total() {
    if (!MainTable || !MainTable->Active()) return;
    db::TDataSet& b = *MainTable;
    Q_Total->Close();
    Q_Total->ParamByName("BORDERO").SetValue(b.FieldByName("SEQUENCIAL_BORDERO").Value());
    Q_Total->Open();
    // The amounts below are written straight into the row, so an edit is opened when there is
    // none. This means that merely leaving a field can put the row into edit.
    if (!EmEdicao()) b.Edit();

    const Currency bruto = Dinheiro(*Q_Total, "VALOR_TOTAL");
    // The gross is replaced on each run by the sum of the titles, zero included, so a gross typed
    // by hand does not survive it.
    GravaDinheiro(b, "VALOR_BRUTO", bruto);
    const int64_t quantidade = Q_Total->FieldByName("QTDE").AsInteger();
    // One fee per title plus the fixed charges of the product. With a title fee of 2.50, 10
    // titles, a TAC of 100.00 and other fees of 15.00 the result is 25.00 + 100.00 + 15.00 =
    // 140.00.
    const Currency tarifas = Dinheiro(b, "TARIFA_TITULO") * quantidade + Dinheiro(b, "TAC") +
                             Dinheiro(b, "OUTRAS_TAXAS_PRODUTO") + Dinheiro(b, "OUTRAS_TARIFAS");
    // A product without charges gives zero here, and then the fee already in the row stays, which
    // is how a fee typed by hand is kept.
    if (tarifas > Currency()) GravaDinheiro(b, "VALOR_TARIFA", tarifas);

    // The interest total: the sum of the values computed, rounded once, when stored.
    long double juros = 0;
    // Lowered for this run, so that a formula still wrong after an earlier warning is reported
    // again.
    falhaMostrada_ = false;
    // The workbook's file is written once, when the computation ends or stops, as the last
    // title computed left the workbook.
    struct GravaAoFim {
        TF_Bordero_Detalhe& tela;
        // Raised only after a title was really computed, so a run that computes nothing leaves the
        // previous file in place.
        bool pendente = false;
        ~GravaAoFim() {
            if (pendente) tela.GravaPlanilha();
        }
    } planilha{*this};
    db::TQuery& titulos = *lista_->Q_Titulo_Receber;
    // With either query closed the interest is left as it is, and only gross, fees and net are
    // renewed.
    if (Q_ProdutoFinanceiro->Active() && titulos.Active()) {
        db::TQuery& p = *Q_ProdutoFinanceiro;
        const bool produto = !p.IsEmpty();
        // A new date or product makes the cached interest of every title stale.
        const std::string chave = b.FieldByName("DATA").AsString() + "|" + b.FieldByName("ID_PRODUTO_FINANCEIRO").AsString();
        // While date and product stay the same, the titles keep the interest they show, including
        // what was typed by hand. Going from product 7 to product 8 changes the key, which empties
        // the cache and resets each open title to zero before it is computed anew.
        const bool recalcula = chave != chaveJuros_;
        chaveJuros_ = chave;
        if (recalcula) jurosCalculados_.clear();
        // The variables that follow the row: the chosen product's columns, the date and its index.
        variaveisDaLinha_.clear();
        double floatNovo = 0;
        if (produto) {
            // The left name is the formula variable, the right one the product column, and they
            // are not always equal: FLOAT comes from FLOAT_DIAS, TARIFA_TITULO from TARIFA and
            // OUTRAS_TAXAS from TAXA. A null product column is not added, and the variable then
            // falls back to the title's own column, if there is one.
            const std::pair<const char*, const char*> colunas[] = {
                {"FLOAT", "FLOAT_DIAS"}, {"PERCENTUAL_CDI", "PERCENTUAL_CDI"}, {"SPREAD", "SPREAD"},
                {"TARIFA_TITULO", "TARIFA"}, {"TAC", "TAC"}, {"OUTRAS_TAXAS", "TAXA"}, {"OUTRAS_TARIFAS", "OUTRAS_TARIFAS"}};
            for (const auto& [variavel, coluna] : colunas)
                if (!p.FieldByName(coluna).IsNull()) variaveisDaLinha_.emplace_back(variavel, p.FieldByName(coluna).AsFloat());
            floatNovo = p.FieldByName("FLOAT_DIAS").AsFloat();
        }
        // The index is looked up for a whole day: the bordereau's date without its time, or the
        // server's date while none was typed. DATA_BORDERO, in contrast, keeps the time and is not
        // supplied at all when the date is missing.
        const TDateTime dataIndice = b.FieldByName("DATA").IsNull() ? DateOf(DataServidor()) : DateOf(b.FieldByName("DATA").AsDateTime());
        if (!b.FieldByName("DATA").IsNull()) variaveisDaLinha_.emplace_back("DATA_BORDERO", b.FieldByName("DATA").AsDateTime().Value());
        variaveisDaLinha_.emplace_back("DATA_INDICE", dataIndice.Value());
        // Stays empty both when the company has no parameter row and when the function gives null.
        // The loop treats either case like an index of zero or less.
        std::optional<double> indice;
        {
            auto q = std::make_unique<db::TQuery>();
            q->SetDatabaseName("Data_Base");
            q->SQL().SetText(
                "SELECT KORVA_FIN.VALOR_INDICE(PR.PRODUTO_FINANCEIRO_COD_INDICE, :DATA) VALOR FROM KORVA_FIN.PARAMETROS PR\n"
                " WHERE PR.CODIGO_EMPRESA = :EMPRESA");
            q->ParamByName("DATA").SetDataType(db::ftDateTime);
            q->ParamByName("DATA").SetAsDateTime(dataIndice);
            q->ParamByName("EMPRESA").SetDataType(db::ftFloat);
            q->ParamByName("EMPRESA").SetValue(b.FieldByName("CODIGO_EMPRESA").Value());
            q->Open();
            if (!q->IsEmpty() && !q->FieldByName("VALOR").IsNull()) indice = q->FieldByName("VALOR").AsFloat();
        }
        const std::string formula = produto ? p.FieldByName("FORMULA").AsString() : std::string();
        titulos.DisableControls();
        // The destructor switches the controls back on even when the loop is left by the abort for
        // an invalid formula; otherwise the titles grid would stop following its data.
        struct Religa {
            db::TQuery& t;
            ~Religa() { t.EnableControls(); }
        } religa{titulos};
        for (titulos.First(); !titulos.Eof(); titulos.Next()) {
            if (!titulos.FieldByName("DATA_BAIXA").IsNull()) continue;  // settled titles are skipped
            titulos.Edit();
            // The zero sends the title past the branch that keeps an existing interest and on to
            // the computation. Without a new date or product the value is left alone and that
            // branch may keep it.
            if (recalcula) titulos.FieldByName("VALOR_JUROS").SetAsFloat(0);
            Currency j;
            bool define = true;
            // The order of the tests matters: no formula gives zero, an invalid formula stops the
            // run, an interest already present is kept, a missing index gives zero, and only what
            // remains is computed.
            if (Trim(formula).empty()) {
                j = Currency();
            } else if (p.FieldByName("FORMULA_VALIDA").AsString() != "S") {
                // The title's edit is cancelled before the message and the abort, so the
                // half-edited title is not left open. The abort also means that the interest and
                // the net of the bordereau are not renewed in this run.
                titulos.Cancel();
                Aviso("Fórmula " + p.FieldByName("ID_ROTINA_CALCULO").AsString() + " - " +
                      p.FieldByName("NOME_ROTINA").AsString() +
                      " está com erros. Por favor, acessar o cadastro de fórmulas e corrigir o problema");
                Abort();
            } else if (titulos.FieldByName("VALOR_JUROS").AsFloat() != 0) {
                // What was computed for it, unless its interest was set otherwise since.
                const auto calculado = jurosCalculados_.find(titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString());
                const Currency mostrado = Dinheiro(titulos, "VALOR_JUROS");
                // The unrounded result goes into the sum as long as the title still shows that
                // result in cents. Three titles computed at 10.004 show 10.00 each and add up to
                // 30.012, stored as 30.01. If one of them was changed to 12.00 by hand, the
                // comparison fails for it and 12.00 is added in place of 10.004.
                juros += calculado != jurosCalculados_.end() &&
                                 Currency::FromDoubleToCents(calculado->second).RoundToCents() == mostrado.RoundToCents()
                             ? static_cast<long double>(calculado->second)
                             : static_cast<long double>(mostrado.ToDouble());
                define = false;
            } else if (!indice || *indice <= 0) {
                // `vMensagem` limits the warning to one box, however many titles there are. It
                // stays raised until a new date is entered or the screen is shown again; loading a
                // product raises it too, which keeps the recalculation that follows quiet.
                if (!vMensagem) {
                    Aviso("É Necessário informar a movimentação do indice na data (" +
                          DateToStr(dataIndice, db::FormatSettings()) + ")");
                    vMensagem = true;
                }
                j = Currency();
                juros = 0;
            } else {
                // The working days count the float days of the chosen product.
                const double floatAntigo = titulos.FieldByName("FLOAT").AsFloat();
                // These two values belong to one title. They are removed before the new ones go
                // in, because the list lives through the whole loop and would otherwise gather one
                // pair per title.
                variaveisDaLinha_.erase(std::remove_if(variaveisDaLinha_.begin(), variaveisDaLinha_.end(),
                                                       [](const auto& v) {
                                                           return v.first == "VALOR_CDI" || v.first == "ANTECIPACAO_DIAS_UTEIS";
                                                       }),
                                        variaveisDaLinha_.end());
                variaveisDaLinha_.emplace_back("VALOR_CDI", *indice);
                // The title's day count includes the float days it was read with, so these are
                // taken out and those of the chosen product put in. With 20 days, of which 2 are
                // float, and a product with 3 float days, the formula receives 20 - 2 + 3 = 21. A
                // null count is not replaced.
                if (!titulos.FieldByName("ANTECIPACAO_DIAS_UTEIS").IsNull())
                    variaveisDaLinha_.emplace_back(
                        "ANTECIPACAO_DIAS_UTEIS",
                        titulos.FieldByName("ANTECIPACAO_DIAS_UTEIS").AsFloat() - floatAntigo + floatNovo);
                // The order is fixed: the names must exist before values are assigned to them, and
                // the recalculation must come after both, since the result is read from the
                // workbook right after it.
                PreparaPlanilhaFormula(*XLS);
                PreencheVariaveisFormula(*XLS, titulos);
                XLS->Recalculate();
                planilha.pendente = true;
                const std::string erro = XLS->NameError(kResultado);
                if (!erro.empty() && XLS->Sheet(0).Cell('B', 1) && !falhaMostrada_) {
                    Aviso("Falha ao Calcular os Juros -> " + erro, ui::TMsgDlgType::mtError);
                    falhaMostrada_ = true;
                }
                const double r = XLS->NameAsNumber(kResultado);
                // A result that is not finite, such as one from a division by zero, counts as 0,
                // so it cannot spoil the sum of the other titles.
                const double calculado = std::isfinite(r) ? r : 0;
                // The cache keeps the full result and not the cents shown, because later runs add
                // it to the sum again and would otherwise drift from the first total.
                jurosCalculados_[titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString()] = calculado;
                j = Currency::FromDoubleToCents(calculado);
                juros += calculado;
            }
            // A message box above runs an event loop, in which the titles' grid may end the
            // title's edit as the focus leaves it: the title's interest goes in all the same.
            if (define && titulos.State() != db::dsEdit) titulos.Edit();
            // A title whose interest was kept is posted without new values. For the others both
            // interest columns receive the same amount in cents.
            if (define) {
                GravaDinheiro(titulos, "VALOR_JUROS", j);
                GravaDinheiro(titulos, "JUROS", j);
            }
            titulos.Post();
            // Only the title's interest changed, which is never stored.
            titulos.CommitUpdates();
        }
    }
    // A sum of zero does not overwrite the row, so interest typed for the bordereau as a whole
    // remains when the titles yield none.
    if (juros > 0) GravaDinheiro(b, "VALOR_JUROS", Currency::FromDoubleToCents(static_cast<double>(juros)));

    // The net from the rounded parts.
    const auto parte = [&b](const char* campo) { return Currency::FromCents(Dinheiro(b, campo).RoundToCents()); };
    Currency liquido;
    // An empty factoring code selects the bank formula. The factoring formula is used only with a
    // positive gross; without titles the net stays 0.00 instead of falling below zero by the cost
    // and the fee.
    if (b.FieldByName("CODIGO_FACTORING").IsNull()) {
        liquido = parte("VALOR_BRUTO") - parte("VALOR_JUROS") - parte("VALOR_TARIFA") - parte("RECOMPRA") - parte("OUTRAS_TAXAS");
    } else if (parte("VALOR_BRUTO") > Currency()) {
        liquido = parte("VALOR_BRUTO") - parte("CUSTO_REGISTRO") - parte("TAXA");
    }
    GravaDinheiro(b, "VALOR_LIQUIDO", liquido);
}

void TF_Bordero_Detalhe::rgpOpcaoPropertiesChange(TComponent*) {
    // On a released bordereau the option controls are closed, so nothing is switched or emptied.
    if (MainTable && MainTable->Active() && !MainTable->FieldByName("DATA_LIBERACAO_USUARIO").IsNull()) return;
    // The three arrays below follow the option's index: 0 is a title number, 1 a remittance, 2 an
    // instruction. `b_adicionaClick` tests the same numbers, so a new option has to be added in
    // both places.
    const int opcao = rgpOpcao->ItemIndex();
    const std::pair<ui::TLabel*, ui::TEdit*> campos[] = {{lblTitulo, edtTitulo}, {lblRemessa, edtRemessa},
                                                         {lblInstrucao, edtInstrucao}};
    ui::TSpeedButton* const botoes[] = {b_titulo, b_remessa, b_instrucao};
    for (int i = 0; i < 3; ++i) {
        campos[i].first->SetVisible(i == opcao);
        campos[i].second->SetVisible(i == opcao);
        if (botoes[i]) botoes[i]->SetVisible(i == opcao);
    }
    // The edit of the option just left.
    if (opcao == 0) edtRemessa->SetText("");
    else if (opcao == 1) edtTitulo->SetText("");
    else if (opcao == 2) edtInstrucao->SetText("");
}

// ---- show sequence and page changes ---------------------------------------------------------------------

void TF_Bordero_Detalhe::FormShow(TComponent* Sender) {
    FirstTabField = edtEmpresa;
    TF_DetailGrid2::FormShow(Sender);
    ArquivoPlanilha = ArquivoPlanilhaDoUsuario();
    vMensagem = false;
    db::TQuery& titulos = *lista_->Q_Titulo_Receber;
    // The titles are loaded for this bordereau before the exit handlers run, because leaving the
    // bank field already calls `Atualiza_Total`, which walks through them. Otherwise the titles of
    // the bordereau shown before would be used.
    titulos.Close();
    titulos.ParamByName("BORDERO").SetValue(MainTable->FieldByName("SEQUENCIAL_BORDERO").Value());
    titulos.Open();
    // The exit handlers are called directly to fill the descriptions beside the codes. The
    // company's handler also reopens the parameters, on which the release page and the call to
    // `AtualizaControles` further down depend.
    edtCarteiraFacExit(edtCarteiraFac);
    edtBancoExit(edtBanco);
    DBEdit7Exit(DBEdit7);
    edtEmpresaExit(edtEmpresa);
    edtTitulo->SetText("");
    Atualiza_Total();
    PageControl1->SetActivePage(tbsNegociacoes);
    // Only the value 1 changes the heading of the column; any other setting keeps the second
    // caption.
    plano_contas_unificado = static_cast<int>(ValorConfiguracao("plano_contas_unificado").AsInteger());
    for (ui::TcxGridDBColumn& c : grdTitulosDBBandedTableView1->Columns)
        if (c.FieldName == "CODIGO_EMPENHO") c.Caption = plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";
    grdTitulosDBBandedTableView1->SetDataSource(lista_->DS_Titulo_Receber);
    rgpOpcao->SetItemIndex(0);
    AtualizaControles();
    rgpOpcaoPropertiesChange(rgpOpcao);
    // A number that cannot be read as numeric counts as 0 instead of stopping the screen from
    // opening.
    const auto numero = [this](const char* campo) {
        try {
            return MainTable->FieldByName(campo).AsFloat();
        } catch (const std::exception&) {
            return 0.0;
        }
    };
    // The account numbers in the row become the starting point for comparison, so leaving an
    // account field without changing it causes no new lookup.
    vOldConta = numero("NUMERO_CONTA");
    vOldContaMovimento = numero("NUMERO_CONTA_MOVIMENTO");
    // The exits above load a product only when the bordereau has none. This call opens the query
    // for a product already chosen and, if it has a calculation routine, renews the totals with
    // it.
    NumEditProdutoFinanceiroExit(NumEditProdutoFinanceiro);
}

void TF_Bordero_Detalhe::B_NovoClick(TComponent* Sender) {
    TF_DetailGrid2::B_NovoClick(Sender);
    // Setting a caption is not tied to the row, so the descriptions of the bordereau shown before
    // have to be removed by hand.
    Label6->SetCaption("");
    Label8->SetCaption("");
    Label10->SetCaption("");
    PageControl1->SetActivePage(tbsNegociacoes);
}

void TF_Bordero_Detalhe::PageControl1Change(TComponent*) {
    // In bank mode each visit to the titles page starts with the remittance option, and the
    // handler is called directly so that the visible fields follow. Factoring mode keeps the
    // option last used.
    if (PageControl1->ActivePage() == tbsTitulos && ModoBanco()) {
        rgpOpcao->SetItemIndex(1);
        rgpOpcaoPropertiesChange(rgpOpcao);
    }
    // The preparation writes to the row, so it is left out when the row is merely being viewed.
    if (PageControl1->ActivePage() == tbsLiberacaoCredito && EmEdicao()) PreparaLiberacao();
}

// ---- code lookups ----------------------------------------------------------------------------------------

void TF_Bordero_Detalhe::PesquisaCodigo(ui::TDBEdit* edit, const char* sql, bool palavra, const char* campo) {
    if (edit->CanFocus()) FocusControl(edit);
    db::TQuery& q = F_PesquisaGlobal->Query();
    q.Close();
    q.SQL().SetText(sql);
    // The code is the second column of the four searches that pass through here. A null result
    // means that nothing was chosen, and the row keeps its value.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = palavra;
    const db::TValue v = F_PesquisaGlobal->Open();
    if (v.IsNull()) return;
    MainTable->FieldByName(campo).SetValue(v);
    // Writing the field from code does not count as leaving the edit, so the exit handler is run
    // here. It brings in the description and whatever else depends on the code, as the totals do
    // for the bank.
    if (edit->OnExit) edit->OnExit(edit);
}

void TF_Bordero_Detalhe::b_empresa2Click(TComponent*) {
    PesquisaCodigo(edtEmpresa, kPesquisaEmpresa, false, "CODIGO_EMPRESA");
}
void TF_Bordero_Detalhe::b_carteiraClick(TComponent*) {
    PesquisaCodigo(edtCarteiraFac, kPesquisaCarteira, true, "CODIGO_CARTEIRA");
}
void TF_Bordero_Detalhe::b_bancoClick(TComponent*) {
    PesquisaCodigo(edtBanco, kPesquisaBanco, true, "CODIGO_BANCO");
    PesquisarConta = true;
}
void TF_Bordero_Detalhe::b_factoringClick(TComponent*) {
    PesquisaCodigo(DBEdit7, kPesquisaFactoring, true, "CODIGO_FACTORING");
}

void TF_Bordero_Detalhe::edtEmpresaExit(TComponent*) {
    Label42->SetCaption(
        BuscaValor("KORVA_FIS.Empresa", "Razao_Social", "codigo_empresa", "", ChaveOuZero(MainTable->FieldByName("CODIGO_EMPRESA")))
            .AsString());
    // The company is bound to the query only at the moment it opens, through its before-open
    // handler. Without the close, the parameters of the previous company would remain in force.
    Q_ParametroFinanceiro->Close();
    Q_ParametroFinanceiro->Open();
    VisibilidadeLiberacao();
}

void TF_Bordero_Detalhe::edtCarteiraFacExit(TComponent*) {
    Label6->SetCaption(BuscaValor("KORVA_FIN.Carteira", "Descricao", "Codigo_Carteira", "",
                                  ChaveOuZero(MainTable->FieldByName("CODIGO_CARTEIRA")))
                           .AsString());
}

void TF_Bordero_Detalhe::edtBancoExit(TComponent*) {
    Label8->SetCaption(
        BuscaValor("KORVA_FIN.Banco", "Nome", "Codigo_Banco", "", ChaveOuZero(MainTable->FieldByName("CODIGO_BANCO")))
            .AsString());
    // The default product depends on the bank, so it is loaded before the totals, which use its
    // fees and formula.
    CarregaProdutoPadrao();
    Atualiza_Total();
    PesquisarConta = true;
}

void TF_Bordero_Detalhe::DBEdit7Exit(TComponent*) {
    Label10->SetCaption(BuscaValor("KORVA_FIN.Factoring", "Razao_Social", "Codigo_Factoring", "",
                                   ChaveOuZero(MainTable->FieldByName("CODIGO_FACTORING")))
                            .AsString());
}

void TF_Bordero_Detalhe::DBDateEdit1Exit(TComponent*) {
    CarregaProdutoPadrao();
    // This has to stand between the two calls. `CarregaProdutoPadrao` raises the flag, and
    // `Atualiza_Total` reads it: lowered here, the warning about a missing index can appear again
    // for the new date.
    vMensagem = false;
    Atualiza_Total();
    VisibilidadeLiberacao();
}

void TF_Bordero_Detalhe::edtOutrasTaxasExit(TComponent*) {
    // Runs first because it opens the justification field when the charge is above zero; before
    // that, the field could not take the focus.
    AtualizaControles();
    if (edtJustificativa->CanFocus()) FocusControl(edtJustificativa);
    Atualiza_Total();
}

void TF_Bordero_Detalhe::edtJurosExit(TComponent*) {
    Atualiza_Total();
    // An emptied field is stored as the number 0 and not as null.
    if (Trim(edtJuros->Text()).empty()) MainTable->FieldByName("VALOR_JUROS").SetAsFloat(0);
}

void TF_Bordero_Detalhe::edtTarifaExit(TComponent*) {
    Atualiza_Total();
    if (Trim(edtTarifa->Text()).empty()) MainTable->FieldByName("VALOR_TARIFA").SetAsFloat(0);
}

void TF_Bordero_Detalhe::edtTaxaFacExit(TComponent*) { Atualiza_Total(); }
void TF_Bordero_Detalhe::edtCustoFacExit(TComponent*) { Atualiza_Total(); }
void TF_Bordero_Detalhe::edtValorBrutoExit(TComponent*) { Atualiza_Total(); }
void TF_Bordero_Detalhe::edtRecompraExit(TComponent*) { Atualiza_Total(); }

void TF_Bordero_Detalhe::edtBancoChange(TComponent*) { PesquisarConta = true; }

// F3 (key code 114) clicks the field's search button: while it is enabled, or always.
void TF_Bordero_Detalhe::TeclaPesquisa(int key, ui::TSpeedButton* botao, bool sempre) {
    if (key == ui::VK_F3 && (sempre || botao->Enabled())) botao->Click();
}
void TF_Bordero_Detalhe::edtEmpresaKeyDown(TComponent*, int& key, unsigned) { TeclaPesquisa(key, b_empresa2, false); }
void TF_Bordero_Detalhe::edtCarteiraFacKeyDown(TComponent*, int& key, unsigned) { TeclaPesquisa(key, b_carteira, true); }
void TF_Bordero_Detalhe::edtBancoKeyDown(TComponent*, int& key, unsigned) { TeclaPesquisa(key, b_banco, false); }
void TF_Bordero_Detalhe::DBEdit7KeyDown(TComponent*, int& key, unsigned) { TeclaPesquisa(key, b_factoring, false); }
void TF_Bordero_Detalhe::edtContaCorrenteKeyDown(TComponent*, int& key, unsigned) { TeclaPesquisa(key, btnCC, false); }
void TF_Bordero_Detalhe::edtContaMovimentoKeyDown(TComponent*, int& key, unsigned) {
    TeclaPesquisa(key, btnCCmovimento, false);
}
void TF_Bordero_Detalhe::NumEditProdutoFinanceiroKeyDown(TComponent*, int& key, unsigned) {
    TeclaPesquisa(key, BtnBuscaProdutoFinanceiro, true);
}
void TF_Bordero_Detalhe::edtBancoMovimentoKeyDown(TComponent*, int& key, unsigned) {
    TeclaPesquisa(key, b_banco_movimento, false);
}
void TF_Bordero_Detalhe::edtHistoricoKeyDown(TComponent*, int& key, unsigned) { TeclaPesquisa(key, b_historico, false); }
void TF_Bordero_Detalhe::edtContaContabilKeyDown(TComponent*, int& key, unsigned) { TeclaPesquisa(key, btnConta, true); }
void TF_Bordero_Detalhe::edtObjetoCustoKeyDown(TComponent*, int& key, unsigned) { TeclaPesquisa(key, btnObjetoCusto, true); }
void TF_Bordero_Detalhe::edtTituloKeyDown(TComponent*, int& key, unsigned) { TeclaPesquisa(key, b_titulo, true); }
void TF_Bordero_Detalhe::edtRemessaKeyDown(TComponent*, int& key, unsigned) { TeclaPesquisa(key, b_remessa, true); }
void TF_Bordero_Detalhe::edtInstrucaoKeyDown(TComponent*, int& key, unsigned) { TeclaPesquisa(key, b_instrucao, true); }

// ---- bank accounts ---------------------------------------------------------------------------------------

void TF_Bordero_Detalhe::PesquisaConta(const TConta& c) {
    if (c.edit->CanFocus()) FocusControl(c.edit);
    db::TField& banco = MainTable->FieldByName(c.banco);
    // Accounts are listed per bank, so the search needs one. The abort ends the user's action
    // after the focus has been moved to the missing field.
    if (banco.IsNull() || banco.AsFloat() == 0) {
        Aviso(kMsgSemBanco);
        if (c.editBanco->CanFocus()) FocusControl(c.editBanco);
        Abort();
    }
    std::string sql =
        "SELECT NUMERO_CONTA \"Número Conta\", c.NOME \"Nome\", a.NOME \"Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"ID\"\n"
        "  FROM KORVA_FIN.CONTA_CORRENTE c, KORVA_FIN.AGENCIA a\n"
        " WHERE a.SEQUENCIAL_AGENCIA = c.SEQUENCIAL_AGENCIA AND c.ATIVA = 'S'\n"
        "   AND c.CODIGO_EMPRESA = :EMPRESA AND a.CODIGO_BANCO = :BANCO";
    // The search form and its parameter list are shared by many searches, so what the last one
    // left is removed before this one adds its own.
    db::TParams& p = F_PesquisaGlobal5->Parametros;
    p.Clear();
    p.CreateParam(db::ftFloat, "EMPRESA").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
    p.CreateParam(db::ftFloat, "BANCO").SetValue(banco.Value());
    // After a number that fits several accounts, the list shows just those accounts and not the
    // bank's whole list.
    if (*c.duplicada) {
        sql += "\n   AND c.NUMERO_CONTA = :NUMERO";
        p.CreateParam(db::ftFloat, "NUMERO").SetValue(MainTable->FieldByName(c.numero).Value());
    }
    // The 4 picks the fourth column, the account's key, as the result. The account number would
    // not do, since it can repeat within the bank.
    const db::TValue chave = F_PesquisaGlobal5->Open(sql, 4, 1, 1, pgWordSearch, "");
    if (chave.IsNull()) return;
    if (c.edit->CanFocus()) FocusControl(c.edit);
    // The search returns the key alone; number, agency and name for the row are read with it from
    // a second query.
    Q_Conta->Close();
    Q_Conta->ParamByName("sequencial_conta_corrente").SetDataType(db::ftFloat);
    Q_Conta->ParamByName("sequencial_conta_corrente").SetValue(chave);
    Q_Conta->Open();
    if (chave.AsFloat() <= 0) return;
    MainTable->FieldByName(c.chave).SetValue(chave);
    MainTable->FieldByName(c.numero).SetValue(Q_Conta->FieldByName("NUMERO_CONTA").Value());
    MainTable->FieldByName(c.nome).SetAsString("Agência: " + Q_Conta->FieldByName("CODIGO_AGENCIA").AsString() + " " +
                                               Q_Conta->FieldByName("NOME_CONTA").AsString());
    *c.pesquisar = false;
    // Only the bordereau's own account can affect the amounts; the release account leaves them
    // unchanged.
    if (!c.movimento) Atualiza_Total();
}

// Turns a typed account number into the account's key and description. One match is taken, no
// match empties the fields with a message, and several matches open the search. For the
// bordereau's own account, the default product and the totals are renewed afterwards, even when
// the number did not change.
void TF_Bordero_Detalhe::ResolveConta(const TConta& c) {
    *c.duplicada = false;
    db::TField& numeroCampo = MainTable->FieldByName(c.numero);
    // Emptying the number removes the whole account. The product goes too, because products are
    // looked up by bank and account.
    if (Trim(numeroCampo.AsString()).empty()) {
        MainTable->FieldByName(c.nome).Clear();
        MainTable->FieldByName(c.chave).Clear();
        if (!c.movimento) LimpaProdutoFinanceiro();
    } else {
        // The number alone does not identify an account: the lookup also needs the bank and the
        // company.
        if (MainTable->FieldByName(c.banco).AsFloat() == 0) {
            Aviso("É Necessário Informar o Banco!");
            if (c.editBanco->CanFocus()) FocusControl(c.editBanco);
            Abort();
        }
        const double numero = numeroCampo.AsFloat();
        // A number other than the one the field held on entering is looked up, whether or not
        // the bank was touched since the last lookup; the same number is not looked up again.
        const bool procura = numero != *c.antiga;
        *c.pesquisar = false;
        if (procura) {
            try {
                // Count and key come from the same FROM and WHERE text with different columns, so
                // both statements always speak of the same accounts. The parameters are bound as
                // numbers on each call.
                auto conta = [&](const char* colunas) {
                    auto q = std::make_unique<db::TQuery>();
                    q->SetDatabaseName("Data_Base");
                    q->SQL().SetText(std::string("SELECT ") + colunas +
                                     " FROM KORVA_FIN.CONTA_CORRENTE C, KORVA_FIN.AGENCIA A\n"
                                     " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND C.NUMERO_CONTA = :NUMERO\n"
                                     "   AND A.CODIGO_BANCO = :BANCO AND C.CODIGO_EMPRESA = :EMPRESA");
                    const std::pair<const char*, db::TValue> valores[] = {
                        {"NUMERO", db::TValue(numero)},
                        {"BANCO", MainTable->FieldByName(c.banco).Value()},
                        {"EMPRESA", MainTable->FieldByName("CODIGO_EMPRESA").Value()}};
                    for (const auto& [nome, v] : valores) {
                        q->ParamByName(nome).SetDataType(db::ftFloat);
                        q->ParamByName(nome).SetValue(v);
                    }
                    q->Open();
                    return q;
                };
                const int64_t qtde = conta("COUNT(*) QTDE")->FieldByName("QTDE").AsInteger();
                if (qtde == 1) {
                    const db::TValue chave = conta("C.SEQUENCIAL_CONTA_CORRENTE")->Fields(0).Value();
                    if (chave.IsNull() || chave.AsFloat() <= 0) {
                        Aviso("Conta não encontrada! Por favor, verifique!", ui::TMsgDlgType::mtError);
                        MainTable->FieldByName(c.nome).Clear();
                        numeroCampo.Clear();
                        MainTable->FieldByName(c.chave).Clear();
                        if (!c.movimento) LimpaProdutoFinanceiro();
                        if (c.edit->CanFocus()) FocusControl(c.edit);
                    } else {
                        Q_Conta->Close();
                        Q_Conta->ParamByName("sequencial_conta_corrente").SetDataType(db::ftFloat);
                        Q_Conta->ParamByName("sequencial_conta_corrente").SetValue(chave);
                        Q_Conta->Open();
                        MainTable->FieldByName(c.nome).SetAsString(
                            "Agênca:" + Q_Conta->FieldByName("CODIGO_AGENCIA").AsString() + " " +
                            Q_Conta->FieldByName("NOME_CONTA").AsString());
                        MainTable->FieldByName(c.chave).SetValue(chave);
                        // The product chosen for the previous account may not exist for this one,
                        // so it is dropped, and the default is looked for at the end of the
                        // method.
                        if (!c.movimento && numero != *c.antiga) LimpaProdutoFinanceiro();
                        *c.antiga = numero;
                    }
                } else if (qtde == 0) {
                    Aviso("Conta não encontrada ou não pertence a esta empresa! Por favor, verifique!",
                          ui::TMsgDlgType::mtError);
                    MainTable->FieldByName(c.chave).Clear();
                    numeroCampo.Clear();
                    MainTable->FieldByName(c.nome).Clear();
                    if (!c.movimento) LimpaProdutoFinanceiro();
                    c.edit->SetText("");
                    if (c.edit->CanFocus()) FocusControl(c.edit);
                } else {
                    *c.duplicada = true;
                    // More than one account has this number in the bank and company. The flag
                    // raised just before makes the search offer only these, and the choice fills
                    // the row.
                    PesquisaConta(c);
                }
            } catch (...) {
                // The lookup's failures are swallowed with the account emptied.
                c.edit->SetText("");
                MainTable->FieldByName(c.chave).Clear();
                if (!c.movimento) numeroCampo.Clear();
                MainTable->FieldByName(c.nome).Clear();
                if (!c.movimento) LimpaProdutoFinanceiro();
            }
        }
    }
    // Nothing further depends on the release account. For the other one the order is product
    // first, then the totals that use its charges.
    if (c.movimento) return;
    CarregaProdutoPadrao();
    Atualiza_Total();
}

void TF_Bordero_Detalhe::btnCCClick(TComponent*) {
    PesquisaConta({edtContaCorrente, edtBanco, "CODIGO_BANCO", "NUMERO_CONTA", "SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA",
                   &PesquisarConta, &v_conta_duplicada, &vOldConta, false});
}

void TF_Bordero_Detalhe::edtContaCorrenteEnter(TComponent*) {
    // Remembers the number before the user can change it; `ResolveConta` compares with it on exit.
    // A value that is no number is remembered as 0.
    try {
        vOldConta = MainTable->FieldByName("NUMERO_CONTA").AsFloat();
    } catch (const std::exception&) {
        vOldConta = 0;
    }
}

// Bound to both account edits.
void TF_Bordero_Detalhe::edtContaCorrenteChange(TComponent*) { PesquisarContaMovimento = true; }

void TF_Bordero_Detalhe::edtContaCorrenteExit(TComponent*) {
    ResolveConta({edtContaCorrente, edtBanco, "CODIGO_BANCO", "NUMERO_CONTA", "SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA",
                  &PesquisarConta, &v_conta_duplicada, &vOldConta, false});
}

void TF_Bordero_Detalhe::btnCCmovimentoClick(TComponent*) {
    PesquisaConta({edtContaMovimento, edtBancoMovimento, "CODIGO_BANCO_MOVIMENTO", "NUMERO_CONTA_MOVIMENTO",
                   "CONTA_CORRENTE_MOVIMENTO", "NOME_CONTA_MOVIMENTO", &PesquisarContaMovimento,
                   &v_conta_duplicada_movimento, &vOldContaMovimento, true});
}

void TF_Bordero_Detalhe::edtContaMovimentoEnter(TComponent*) {
    try {
        vOldContaMovimento = MainTable->FieldByName("NUMERO_CONTA_MOVIMENTO").AsFloat();
    } catch (const std::exception&) {
        vOldContaMovimento = 0;
    }
}

void TF_Bordero_Detalhe::edtContaMovimentoExit(TComponent*) {
    ResolveConta({edtContaMovimento, edtBancoMovimento, "CODIGO_BANCO_MOVIMENTO", "NUMERO_CONTA_MOVIMENTO",
                  "CONTA_CORRENTE_MOVIMENTO", "NOME_CONTA_MOVIMENTO", &PesquisarContaMovimento,
                  &v_conta_duplicada_movimento, &vOldContaMovimento, true});
}

// ---- financial product -----------------------------------------------------------------------------------

namespace {

// Opens the product query for the bordereau's bank, account and date, with the product as a
// separate argument, so the same query serves a chosen product and the search for a default one,
// for which 0 is passed. It is closed first so that the new parameters take effect.
void AbreProduto(db::TQuery& q, db::TDataSet& b, const db::TValue& produto) {
    q.Close();
    const std::pair<const char*, db::TValue> valores[] = {{"CODIGO_BANCO", b.FieldByName("CODIGO_BANCO").Value()},
                                                          {"SEQUENCIAL_CONTA_CORRENTE",
                                                           b.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value()},
                                                          {"ID_PRODUTO_FINANCEIRO", produto}};
    q.ParamByName("DATA").SetDataType(db::ftDateTime);
    q.ParamByName("DATA").SetValue(b.FieldByName("DATA").Value());
    for (const auto& [nome, v] : valores) {
        q.ParamByName(nome).SetDataType(db::ftFloat);
        q.ParamByName(nome).SetValue(v);
    }
    q.Open();
}

}  // namespace

// Acts only while no product is chosen, so a product picked by the user is not replaced. The key
// and the three charges are written together, or cleared together when the query finds nothing,
// which prevents charges of one product from staying with another.
void TF_Bordero_Detalhe::CarregaProdutoPadrao() {
    if (MainTable->FieldByName("ID_PRODUTO_FINANCEIRO").AsFloat() <= 0) {
        AbreProduto(*Q_ProdutoFinanceiro, *MainTable, db::TValue(0.0));
        if (!EmEdicao()) MainTable->Edit();
        const char* const campos[][2] = {{"ID_PRODUTO_FINANCEIRO", "ID_PRODUTO_FINANCEIRO"},
                                         {"TAC", "TAC"},
                                         {"OUTRAS_TAXAS_PRODUTO", "OUTRAS_TAXAS"},
                                         {"TARIFA_TITULO", "TARIFA_TITULO"}};
        for (const auto& [destino, origem] : campos) {
            if (Q_ProdutoFinanceiro->IsEmpty()) MainTable->FieldByName(destino).Clear();
            else MainTable->FieldByName(destino).SetValue(Q_ProdutoFinanceiro->FieldByName(origem).Value());
        }
    }
    // Raised even when nothing was loaded: the totals that follow a product lookup then do not
    // complain about a missing index. Leaving the date field lowers it again.
    vMensagem = true;
}

// Writes nothing outside an edit. The charges are cleared together with the key, because
// `Atualiza_Total` adds them to the fees whether or not a product is set.
void TF_Bordero_Detalhe::LimpaProdutoFinanceiro() {
    if (!EmEdicao()) return;
    for (const char* c : {"ID_PRODUTO_FINANCEIRO", "TAC", "TARIFA_TITULO", "OUTRAS_TAXAS_PRODUTO"})
        MainTable->FieldByName(c).Clear();
    LabelProdutoFinanceiro->SetCaption("");
}

// Tests bank, account and date in that order and stops at the first one missing, with a message
// and the focus on its field. It returns false instead of aborting, so each caller decides what
// still has to be done.
bool TF_Bordero_Detalhe::PodePesquisarProduto() {
    auto recusa = [this](const char* texto, ui::TControl* campo) {
        Aviso(texto);
        if (campo->CanFocus()) FocusControl(campo);
        return false;
    };
    const db::TField& banco = MainTable->FieldByName("CODIGO_BANCO");
    if (banco.IsNull() || banco.AsFloat() == 0) return recusa(kMsgSemBanco, edtBanco);
    const db::TField& conta = MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE");
    if (conta.IsNull() || conta.AsFloat() == 0)
        return recusa("A Conta Corrente não foi informada. Por favor Verifique!", edtContaCorrente);
    if (MainTable->FieldByName("DATA").IsNull())
        return recusa("A Data de Emissão não foi informada. Por favor Verifique!", DBDateEdit1);
    return true;
}

void TF_Bordero_Detalhe::BtnBuscaProdutoFinanceiroClick(TComponent*) {
    if (!PodePesquisarProduto()) return;
    // A product whose ATIVO column is null counts as active. Only operation DD is offered, and
    // further conditions are added below for what the bordereau has filled in.
    std::string sql =
        "SELECT prf.id_produto_financeiro \"Código\", prf.descricao \"Descrição\"\n"
        "  FROM KORVA_FIN.PRODUTO_FINANCEIRO prf\n"
        " WHERE NVL(prf.ATIVO, 1) = 1 AND prf.OPERACAO = 'DD'";
    db::TParams& p = F_PesquisaGlobal5->Parametros;
    p.Clear();
    if (MainTable->FieldByName("CODIGO_BANCO").AsFloat() > 0) {
        sql += "\n   AND prf.CODIGO_BANCO = :BANCO";
        p.CreateParam(db::ftFloat, "BANCO").SetValue(MainTable->FieldByName("CODIGO_BANCO").Value());
    }
    if (MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat() > 0) {
        sql += "\n   AND prf.SEQUENCIAL_CONTA_CORRENTE = :CONTA";
        p.CreateParam(db::ftFloat, "CONTA").SetValue(MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
    }
    if (!MainTable->FieldByName("DATA").IsNull()) {
        // A product that starts on the bordereau's own date is offered too: with a date of 10
        // March, a start of 10 March fits and one of 11 March does not.
        sql += "\n   AND prf.INICIO_VIGENCIA <= :DATA";
        p.CreateParam(db::ftDateTime, "DATA").SetValue(MainTable->FieldByName("DATA").Value());
    }
    if (NumEditProdutoFinanceiro->CanFocus()) FocusControl(NumEditProdutoFinanceiro);
    const db::TValue v = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, "");
    // A choice made while the row is not being edited is dropped, since this method does not open
    // an edit for it.
    if (v.IsNull() || !EmEdicao()) return;
    MainTable->FieldByName("ID_PRODUTO_FINANCEIRO").SetValue(v);
    NumEditProdutoFinanceiroExit(NumEditProdutoFinanceiro);
}

void TF_Bordero_Detalhe::NumEditProdutoFinanceiroExit(TComponent*) {
    // A key that is null, zero or negative means that no product is wanted; its charges and
    // description are removed, and no message is shown.
    if (MainTable->FieldByName("ID_PRODUTO_FINANCEIRO").AsFloat() <= 0) {
        LimpaProdutoFinanceiro();
        return;
    }
    vMensagem = true;
    if (!PodePesquisarProduto()) return;
    AbreProduto(*Q_ProdutoFinanceiro, *MainTable, MainTable->FieldByName("ID_PRODUTO_FINANCEIRO").Value());
    // The product exists only in combination with the bank, the account and the date. Changing one
    // of these can therefore make a product typed earlier unusable, and it is then cleared instead
    // of being kept without its charges.
    if (Q_ProdutoFinanceiro->IsEmpty()) {
        Aviso("Produto Financeiro não encontrado para esse Banco, Conta Corrente e Data Validade. Por favor Verifique!");
        LimpaProdutoFinanceiro();
        if (NumEditProdutoFinanceiro->CanFocus()) FocusControl(NumEditProdutoFinanceiro);
        return;
    }
    if (!EmEdicao()) return;
    db::TQuery& p = *Q_ProdutoFinanceiro;
    MainTable->FieldByName("TAC").SetValue(p.FieldByName("TAC").Value());
    MainTable->FieldByName("OUTRAS_TAXAS_PRODUTO").SetValue(p.FieldByName("OUTRAS_TAXAS").Value());
    MainTable->FieldByName("TARIFA_TITULO").SetValue(p.FieldByName("TARIFA_TITULO").Value());
    // Only a product with a calculation routine brings the formula's inputs into the row and
    // starts a recalculation here. For a product without one, the charges above are stored and the
    // totals follow with the next field that renews them.
    if (p.FieldByName("ID_ROTINA_CALCULO").AsFloat() != 0) {
        for (const char* c : {"FORMULA", "INICIO_VIGENCIA", "FLOAT_DIAS", "PERCENTUAL_CDI", "SPREAD", "TARIFA", "TAC",
                              "TAXA", "OUTRAS_TARIFAS"})
            MainTable->FieldByName(c).SetValue(p.FieldByName(c).Value());
        Atualiza_Total();
    }
    LabelProdutoFinanceiro->SetCaption(p.FieldByName("DESCRICAO").AsString());
}

// ---- titles ----------------------------------------------------------------------------------------------

namespace {

// The key is the third column, which is why the search that uses this text asks for column 3 as
// its result.
const char* const kColunasTitulo =
    "SELECT /*PRG# 3470*/ SUBSTR(KORVA_FIN.DESCRICAO_TITULO_RECEBER(TR.SEQUENCIAL_TITULO_RECEBER), 0, 40) \"Cliente\",\n"
    "       TR.NUMERO_TITULO \"Número\", TR.SEQUENCIAL_TITULO_RECEBER \"Chave\", TR.DATA_VENCIMENTO \"Vencimento\",\n"
    "       TO_CHAR(TR.VALOR, 'FM999G999G999D90') \"Valor Título\"\n";

// Titles registered (instruction 1) in a remittance of the company, free and approved.
const char* const kTitulosDoBanco =
    "  FROM KORVA_FIN.TITULO_RECEBER TR, KORVA_FIN.INSTRUCAO_TITULO I, KORVA_FIN.INSTRUCAO_COBRANCA C,\n"
    "       KORVA_FIN.REMESSA R\n"
    " WHERE I.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA\n"
    "   AND R.SEQUENCIAL_REMESSA = I.SEQUENCIAL_REMESSA\n"
    "   AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA AND I.CODIGO_INSTRUCAO_COBRANCA = 1 AND I.SEQUENCIAL_BORDERO IS NULL\n"
    "   AND NVL(TR.SITUACAO_APROVACAO, 'A') = 'A' AND TR.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA\n"
    "   AND TR.SEQUENCIAL_BORDERO IS NULL AND TR.DATA_BAIXA IS NULL\n";

// For factoring a title does not need to have been sent to a bank, so no remittance or instruction
// is joined. The title must still be approved, not settled and in no other bordereau.
const char* const kTitulosDaFactoring =
    "  FROM KORVA_FIN.TITULO_RECEBER TR\n"
    " WHERE TR.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA AND NVL(TR.SITUACAO_APROVACAO, 'A') = 'A'\n"
    "   AND TR.SEQUENCIAL_BORDERO IS NULL AND TR.DATA_BAIXA IS NULL\n";

// The instructions of a remittance that bring a title into a bordereau: registration (code 1) or
// a code that stands for bank instruction 1.
const char* const kInstrucaoDeEntrada =
    "(I.CODIGO_INSTRUCAO_COBRANCA = 1 OR EXISTS (SELECT 1 FROM KORVA_FIN.INSTRUCAO_BANCO IB\n"
    "   WHERE IB.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA AND IB.CODIGO_INSTRUCAO = 1))";

const char* const kSemDireito = "Usuário sem permissão para alterar registros nesta tela.";

// A code typed into an edit, as an integer; a text that is no number reaches the error form.
int64_t Inteiro(const std::string& texto) {
    // The whole text must be a number: for 12a the conversion stops after two of three characters,
    // and that counts as an error. Empty text and numbers too large for the type end in the same
    // error.
    const std::string t = Trim(texto);
    size_t usado = 0;
    long long v = 0;
    try {
        v = std::stoll(t, &usado);
    } catch (const std::exception&) {
        usado = 0;
    }
    if (t.empty() || usado != t.size()) throw EConvertError("'" + t + "' is not a valid integer value");
    return v;
}

// A code typed into an edit: nothing when its digits are more than any code has (no row has it);
// a text that is no number reaches the error form.
std::optional<int64_t> Codigo(const std::string& texto) {
    // Separates too long from not a number. Twenty nines overflow with each character read as a
    // digit, so no code is returned and the caller reports it as not found. The same digits
    // followed by a letter go on to `Inteiro`, which raises the conversion error. +5 passes as 5.
    const std::string t = Trim(texto);
    const size_t de = !t.empty() && t[0] == '+' ? 1 : 0;  // from_chars takes no "+"
    int64_t v = 0;
    const auto r = std::from_chars(t.data() + de, t.data() + t.size(), v);
    if (r.ec == std::errc::result_out_of_range && r.ptr == t.data() + t.size()) return std::nullopt;
    return Inteiro(texto);
}

}  // namespace

// Called before anything is saved, so a user without the right to change causes neither a saved
// row nor a changed title.
void TF_Bordero_Detalhe::VerificaDireitoTitulos() {
    if (NO_Update) {
        Aviso(kSemDireito);
        Abort();
    }
}

// Needed after title statements that bypass this query. The marks in the selection column are not
// stored, so reopening discards them.
void TF_Bordero_Detalhe::ReabreTitulos() {
    db::TQuery& t = *lista_->Q_Titulo_Receber;
    t.Close();
    t.ParamByName("BORDERO").SetValue(MainTable->FieldByName("SEQUENCIAL_BORDERO").Value());
    t.Open();
}

// Post puts the row into the cache, `ApplyUpdates` sends it to the database and `CommitUpdates`
// clears the cache; skipping the last step would leave the change pending. The row goes back into
// edit at the end, as the screen's handlers expect.
void TF_Bordero_Detalhe::GravaLinha() {
    if (!EmEdicao()) MainTable->Edit();
    MainTable->Post();
    MainTable->ApplyUpdates();
    MainTable->CommitUpdates();
    MainTable->Edit();
}

void TF_Bordero_Detalhe::b_tituloClick(TComponent*) {
    if (edtTitulo->CanFocus()) FocusControl(edtTitulo);
    std::string sql = kColunasTitulo;
    if (ModoBanco()) {
        // A title can have several matching instructions, and the join would then list it more
        // than once; the grouping brings it back to one line.
        sql += std::string(kTitulosDoBanco) +
               " GROUP BY TR.SEQUENCIAL_TITULO_RECEBER, TR.NUMERO_TITULO, TR.DATA_VENCIMENTO, TR.VALOR";
    } else {
        sql += kTitulosDaFactoring;
    }
    db::TParams& p = F_PesquisaGlobal5->Parametros;
    p.Clear();
    p.CreateParam(db::ftFloat, "CODIGO_EMPRESA").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
    // The key is kept because a title number can belong to several titles. `b_adicionaClick` uses
    // it ahead of the number shown, and typing in the field forgets it, so it never refers to a
    // number the user has since changed.
    Result2 = F_PesquisaGlobal5->Open(sql, 3, 1, 1, pgWordSearch, "");
    if (Result2.IsNull()) return;
    edtTitulo->SetText(
        BuscaValor("KORVA_FIN.TITULO_RECEBER", "NUMERO_TITULO", "SEQUENCIAL_TITULO_RECEBER", "", Result2).AsString());
}

void TF_Bordero_Detalhe::b_remessaClick(TComponent*) {
    if (edtRemessa->CanFocus()) FocusControl(edtRemessa);
    std::string sql =
        "SELECT R.SEQUENCIAL_REMESSA \"Sequencial Remessa\", R.NUMERO_REMESSA \"Número Remessa\", R.DATA \"Data Remessa\",\n"
        "       SUM(CASE WHEN TR.DATA_BAIXA IS NULL AND TR.SEQUENCIAL_BORDERO IS NULL THEN 1 ELSE 0 END) \"Títulos\"\n"
        "  FROM KORVA_FIN.REMESSA R, KORVA_FIN.INSTRUCAO_TITULO I, KORVA_FIN.INSTRUCAO_COBRANCA C,\n"
        "       KORVA_FIN.TITULO_RECEBER TR\n"
        " WHERE I.SEQUENCIAL_REMESSA = R.SEQUENCIAL_REMESSA AND C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA\n"
        "   AND TR.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER AND I.SEQUENCIAL_BORDERO IS NULL\n"
        "   AND " +
        std::string(kInstrucaoDeEntrada) +
        "\n   AND NVL(TR.SITUACAO_APROVACAO, 'A') = 'A' AND TR.DATA_BAIXA IS NULL AND TR.SEQUENCIAL_BORDERO IS NULL\n";
    db::TParams& p = F_PesquisaGlobal5->Parametros;
    p.Clear();
    // With no bank in the bordereau, remittances of any bank are listed.
    if (MainTable->FieldByName("CODIGO_BANCO").AsFloat() != 0) {
        sql += "   AND R.CODIGO_BANCO = :CODIGO_BANCO\n";
        p.CreateParam(db::ftFloat, "CODIGO_BANCO").SetValue(MainTable->FieldByName("CODIGO_BANCO").Value());
    }
    sql += " GROUP BY R.SEQUENCIAL_REMESSA, R.NUMERO_REMESSA, R.DATA\n"
           " ORDER BY R.DATA DESC, R.SEQUENCIAL_REMESSA, R.NUMERO_REMESSA";
    Result2 = F_PesquisaGlobal5->Open(sql, 1, 1, 1, pgWordSearch, "");
    if (!Result2.IsNull()) edtRemessa->SetText(Result2.AsString());
}

void TF_Bordero_Detalhe::b_instrucaoClick(TComponent*) {
    if (edtInstrucao->CanFocus()) FocusControl(edtInstrucao);
    const db::TValue v = F_PesquisaGlobal5->Open(
        "SELECT CODIGO_INSTRUCAO_COBRANCA \"Cod. Instrução\", DESCRICAO \"Descrição\" FROM KORVA_FIN.INSTRUCAO_COBRANCA\n"
        " ORDER BY CODIGO_INSTRUCAO_COBRANCA",
        1, 2, 1, pgWordSearch, "");
    if (!v.IsNull()) edtInstrucao->SetText(v.AsString());
}

void TF_Bordero_Detalhe::edtInstrucaoExit(TComponent*) {
    const std::string texto = Trim(edtInstrucao->Text());
    // An empty field may be left freely. A code with too many digits is reported as not found
    // without asking the database, while text that is not a number raises the conversion error.
    if (texto.empty()) return;
    const std::optional<int64_t> codigo = Codigo(texto);
    if (codigo && !BuscaValor("KORVA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA", "",
                              db::TValue(*codigo))
                       .IsNull())
        return;
    Aviso("Instrução não encontrada. Por favor, verifique!", ui::TMsgDlgType::mtError);
    if (edtInstrucao->CanFocus()) FocusControl(edtInstrucao);
    edtInstrucao->SetText("");
    Abort();
}

// Runs one statement directly against the database, outside the cached titles query, so the caller
// must reopen that query to see the effect. The row count returned lets a caller notice that a
// title was no longer free.
int TF_Bordero_Detalhe::AtualizaTitulos(const std::string& sql, const std::vector<std::pair<const char*, db::TValue>>& valores) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, v] : valores) {
        q.ParamByName(nome).SetDataType(db::ftFloat);
        q.ParamByName(nome).SetValue(v);
    }
    q.ExecSQL();
    return q.RowsAffected();
}

void TF_Bordero_Detalhe::b_adicionaClick(TComponent*) {
    VerificaDireitoTitulos();
    // The bordereau is saved before titles are linked to it, since the statements below write its
    // key into them and a new one is not yet in the database. The titles are then reloaded for the
    // key it has after saving.
    if (EmEdicao()) {
        Grava();
        MainTable->Edit();
        ReabreTitulos();
    }
    const db::TValue bordero = db::TValue(static_cast<double>(MainTable->FieldByName("SEQUENCIAL_BORDERO").AsInteger()));
    const db::TValue empresa = MainTable->FieldByName("CODIGO_EMPRESA").Value();
    const int opcao = rgpOpcao->ItemIndex();
    if (opcao == 0) {
        // The 0 asks about the whole bordereau: once one of its instructions has gone out in a
        // remittance, no single title is added.
        if (!lista_->verificaRemessa(0, bordero.AsFloat())) return;
        const std::string numero = edtTitulo->Text();
        db::TQuery q;
        q.SetDatabaseName("Data_Base");
        if (ModoBanco()) {
            q.SQL().SetText(std::string("SELECT TR.SEQUENCIAL_TITULO_RECEBER, NVL(TR.SITUACAO_APROVACAO, 'A') situacao_aprovacao,\n"
                                        "       COUNT(*) OVER () contador\n") +
                            kTitulosDoBanco + "   AND TR.NUMERO_TITULO = :NUMERO\n" +
                            " GROUP BY TR.SEQUENCIAL_TITULO_RECEBER, NVL(TR.SITUACAO_APROVACAO, 'A')");
        } else {
            q.SQL().SetText(
                "SELECT TR.SEQUENCIAL_TITULO_RECEBER, NVL(TR.SITUACAO_APROVACAO, 'A') situacao_aprovacao,\n"
                "       COUNT(*) OVER () contador\n"
                "  FROM KORVA_FIN.TITULO_RECEBER TR\n"
                " WHERE TR.DATA_BAIXA IS NULL AND TR.NUMERO_TITULO = :NUMERO AND TR.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA\n"
                "   AND TR.SEQUENCIAL_BORDERO IS NULL");
        }
        q.ParamByName("NUMERO").SetDataType(db::ftString);
        q.ParamByName("NUMERO").SetAsString(numero);
        q.ParamByName("CODIGO_EMPRESA").SetDataType(db::ftFloat);
        q.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
        q.Open();
        double chave = 0;
        // The default stands for approved, so when nothing was found the user gets the message
        // about a missing title and not the one about approval.
        std::string situacao = q.IsEmpty() ? "A" : q.FieldByName("SITUACAO_APROVACAO").AsString();
        // A title picked in the search is taken by its key, whatever the number in the field would
        // find; the query is consulted only for its approval. Without a pick, a number shared by
        // several titles opens a search, and a unique one is used directly.
        if (!Result2.IsNull()) {
            chave = Result2.AsFloat();
            if (q.Locate("SEQUENCIAL_TITULO_RECEBER", {db::TValue(chave)})) situacao = q.FieldByName("SITUACAO_APROVACAO").AsString();
        } else if (!q.IsEmpty() && q.FieldByName("CONTADOR").AsInteger() > 1) {
            db::TParams& p = F_PesquisaGlobal5->Parametros;
            p.Clear();
            p.CreateParam(db::ftFloat, "CODIGO_EMPRESA").SetValue(empresa);
            p.CreateParam(db::ftString, "NUMERO").SetAsString(numero);
            const db::TValue escolhido = F_PesquisaGlobal5->Open(
                "SELECT SUBSTR(KORVA_FIN.DESCRICAO_TITULO_RECEBER(SEQUENCIAL_TITULO_RECEBER), 0, 40) \"Descrição\",\n"
                "       NUMERO_TITULO \"Número\", SEQUENCIAL_TITULO_RECEBER \"Chave\", DATA_VENCIMENTO \"Vencimento\"\n"
                "  FROM KORVA_FIN.TITULO_RECEBER\n"
                " WHERE CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA AND NVL(SITUACAO_APROVACAO, 'A') = 'A'\n"
                "   AND NUMERO_TITULO = :NUMERO AND SEQUENCIAL_BORDERO IS NULL AND DATA_BAIXA IS NULL",
                3, 1, 1, pgWordSearch, "");
            if (escolhido.IsNull()) {
                Aviso("Operação cancelada! É necessário informar um título", ui::TMsgDlgType::mtError);
                Abort();
            }
            chave = escolhido.AsFloat();
            if (q.Locate("SEQUENCIAL_TITULO_RECEBER", {db::TValue(chave)})) situacao = q.FieldByName("SITUACAO_APROVACAO").AsString();
        } else if (!q.IsEmpty()) {
            chave = q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
        }
        // Applies to factoring above all: that query does not filter by approval, so a title not
        // yet approved gets this far and is refused with its own message.
        if (chave > 0 && situacao != "A") {
            Aviso("Não é permitdo incluir Títulos a Receber originados de Notas de Saída não autorizada!",
                  ui::TMsgDlgType::mtError);
            Abort();
        }
        // The pick is used up, so the next number typed is not mistaken for this title.
        Result2 = db::TValue();
        const char* const kInexistente = "Título inexistente ou título já foi baixado !";
        if (chave == 0) {
            Aviso(kInexistente, ui::TMsgDlgType::mtError);
            Abort();
        }
        // Only a title still free is taken: another bordereau may have taken it since the search.
        const int linhas = AtualizaTitulos(
            "UPDATE /*PRG# 3470*/ KORVA_FIN.TITULO_RECEBER SET SEQUENCIAL_BORDERO = :BORDERO\n"
            " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO AND SEQUENCIAL_BORDERO IS NULL AND DATA_BAIXA IS NULL",
            {{"BORDERO", bordero}, {"TITULO", db::TValue(chave)}});
        // No row changed means that the title was taken or settled after it was found. The user
        // sees the same message as for a title that does not exist.
        if (linhas == 0) {
            Aviso(kInexistente, ui::TMsgDlgType::mtError);
            Abort();
        }
        ReabreTitulos();
        edtTitulo->SetText("");
    } else if (opcao == 1) {
        Result2 = db::TValue();
        const std::optional<int64_t> remessa = Codigo(edtRemessa->Text());
        // A code that is too long and one that is not stored are handled alike, before any title
        // is touched.
        if (!remessa ||
            BuscaValor("KORVA_FIN.REMESSA", "SEQUENCIAL_REMESSA", "SEQUENCIAL_REMESSA", "", db::TValue(*remessa)).IsNull()) {
            Aviso("Remessa inexistente ou os títulos já foram baixados !", ui::TMsgDlgType::mtError);
            Abort();
        }
        // The remittance's free titles; only those of a company where the user may work go in.
        const std::string titulos = std::string(" WHERE NVL(T.SITUACAO_APROVACAO, 'A') = 'A' AND T.DATA_BAIXA IS NULL\n"
                                                "   AND T.SEQUENCIAL_BORDERO IS NULL\n"
                                                "   AND EXISTS (SELECT 1 FROM KORVA_FIN.INSTRUCAO_TITULO I\n"
                                                "                WHERE I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
                                                "                  AND I.SEQUENCIAL_REMESSA = :REMESSA AND I.SEQUENCIAL_BORDERO IS NULL\n"
                                                "                  AND ") +
                                    kInstrucaoDeEntrada + ")\n   AND KORVA.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA_LOCAL) ";
        db::TQuery fora;
        fora.SetDatabaseName("Data_Base");
        // The shared condition ends with the permission function, and each statement adds its own
        // comparison. Of ten free titles in the remittance, three in a company closed to the user,
        // this one counts 3 and the update takes the other 7. The condition tests for an
        // instruction with EXISTS, so a title with two of them is counted once.
        fora.SQL().SetText("SELECT COUNT(*) QTDE FROM KORVA_FIN.TITULO_RECEBER T\n" + titulos + "<> 1");
        fora.ParamByName("REMESSA").SetDataType(db::ftFloat);
        fora.ParamByName("REMESSA").SetValue(db::TValue(*remessa));
        fora.Open();
        const int64_t deixados = fora.FieldByName("QTDE").AsInteger();
        AtualizaTitulos("UPDATE /*PRG# 3470*/ KORVA_FIN.TITULO_RECEBER T SET SEQUENCIAL_BORDERO = :BORDERO\n" + titulos + "= 1",
                        {{"BORDERO", bordero}, {"REMESSA", db::TValue(*remessa)}});
        if (deixados > 0)
            Aviso("Atenção! " + std::to_string(deixados) +
                  " título(s) da remessa não foram incluídos no borderô: usuário sem permissão para trabalhar na "
                  "empresa desses títulos.");
        ReabreTitulos();
        edtRemessa->SetText("");
    } else if (opcao == 2) {
        // A code longer than any has no titles.
        const std::optional<int64_t> instrucao = Codigo(edtInstrucao->Text());
        // Only titles of the bordereau's own company.
        if (instrucao)
            AtualizaTitulos("UPDATE /*PRG# 3470*/ KORVA_FIN.TITULO_RECEBER T SET SEQUENCIAL_BORDERO = :BORDERO\n"
                            " WHERE NVL(T.SITUACAO_APROVACAO, 'A') = 'A' AND T.DATA_BAIXA IS NULL\n"
                            "   AND T.SEQUENCIAL_BORDERO IS NULL AND T.CODIGO_EMPRESA_LOCAL = :EMPRESA\n"
                            "   AND EXISTS (SELECT 1 FROM KORVA_FIN.INSTRUCAO_TITULO I\n"
                            "                WHERE I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
                            "                  AND I.CODIGO_INSTRUCAO_COBRANCA = :INSTRUCAO AND I.SEQUENCIAL_BORDERO IS NULL)",
                            {{"BORDERO", bordero}, {"EMPRESA", empresa}, {"INSTRUCAO", db::TValue(*instrucao)}});
    }
    // Titles first, then the totals that walk through them, then the controls that depend on
    // whether there are any, and finally the save, which puts the new totals into the database
    // along with the links already made.
    ReabreTitulos();
    edtInstrucao->SetText("");
    Atualiza_Total();
    AtualizaControles();
    GravaLinha();
}

// Returns the keys of the titles as the grid shows them, in its order. The column is found by its
// caption, so a changed caption or a hidden column gives an empty list, and the buttons that mark
// or remove titles then do nothing.
std::vector<double> TF_Bordero_Detalhe::ChavesNaGrade() const {
    std::vector<double> out;
    int coluna = -1;
    const auto visiveis = grdTitulosDBBandedTableView1->VisibleColumns();
    for (size_t i = 0; i < visiveis.size(); ++i)
        if (visiveis[i].Caption == "Chave") coluna = static_cast<int>(i);
    if (coluna < 0) return out;
    for (int r = 0; r < grdTitulos->RowCount(); ++r) {
        const std::string texto = grdTitulos->CellText(r, coluna);
        std::string digitos;
        // The cell holds formatted text, so only its digits are kept: 1.234 becomes 1234. Rows
        // without a digit are left out.
        for (char c : texto)
            if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
        double chave = 0;
        if (!digitos.empty() && std::from_chars(digitos.data(), digitos.data() + digitos.size(), chave).ec == std::errc())
            out.push_back(chave);
    }
    return out;
}

void TF_Bordero_Detalhe::RetiraTitulosSelecionados() {
    VerificaDireitoTitulos();
    if (EmEdicao()) {
        // The row is saved before titles are detached, as in adding, so an error in it stops the
        // action while the titles are still untouched.
        Grava();
        MainTable->Edit();
    }
    db::TQuery& t = *lista_->Q_Titulo_Receber;
    // The keys are collected before the dataset is moved and its controls are switched off, while
    // the grid still shows what the user marked.
    const std::vector<double> chaves = ChavesNaGrade();
    t.First();
    t.DisableControls();
    // Runs on each way out, the refusal by the remittance guard included, so the totals match the
    // titles that really left. The controls come back on first, outside the try. The rest swallows
    // its errors, because an exception must not leave a destructor.
    struct Final {
        TF_Bordero_Detalhe* f;
        db::TQuery& t;
        ~Final() {
            t.EnableControls();
            try {
                f->Atualiza_Total();
                f->edtTitulo->SetText("");
                f->AtualizaControles();
            } catch (...) {
            }
        }
    } final{this, t};
    const double bordero = MainTable->FieldByName("SEQUENCIAL_BORDERO").AsFloat();
    for (double chave : chaves) {
        if (chave == 0 || !t.Locate("SEQUENCIAL_TITULO_RECEBER", {db::TValue(chave)})) continue;
        if (t.FieldByName("SELECAO").AsInteger() != 1) continue;
        // The first title already sent in a remittance ends the loop. Titles before it have been
        // written to the database one by one and stay removed.
        if (!lista_->verificaRemessa(chave, bordero)) return;
        t.Edit();
        // An empty bordereau key is what makes the title free; the searches for titles look for
        // exactly that.
        t.FieldByName("SEQUENCIAL_BORDERO").Clear();
        t.Post();
        t.ApplyUpdates();
        t.CommitUpdates();
    }
    ReabreTitulos();
}

void TF_Bordero_Detalhe::b_excluiClick(TComponent*) {
    RetiraTitulosSelecionados();
    // The totals were renewed on leaving the call above, and this stores them.
    GravaLinha();
}

void TF_Bordero_Detalhe::b_SelecionarTodosClick(TComponent*) { MarcaTitulos(1); }
void TF_Bordero_Detalhe::b_DesmarcarTodosClick(TComponent*) { MarcaTitulos(0); }
void TF_Bordero_Detalhe::b_InverterSelecaoClick(TComponent*) { MarcaTitulos(2); }

void TF_Bordero_Detalhe::Adiciona1Click(TComponent*) {
    // The menu item respects the button's state, so it cannot add with an empty field or on a
    // locked screen.
    if (b_adiciona->Enabled()) b_adiciona->Click();
}
void TF_Bordero_Detalhe::Adiciona2Click(TComponent* Sender) { Adiciona1Click(Sender); }
void TF_Bordero_Detalhe::Exclui1Click(TComponent*) { b_exclui->Click(); }

// The add button follows the option's edit: enabled with a text, unless the screen is locked.
void TF_Bordero_Detalhe::HabilitaAdiciona(const ui::TEdit& edit) {
    b_adiciona->SetEnabled(!edit.Text().empty() && !Travado());
}
void TF_Bordero_Detalhe::edtTituloChange(TComponent*) { HabilitaAdiciona(*edtTitulo); }
void TF_Bordero_Detalhe::edtRemessaChange(TComponent*) { HabilitaAdiciona(*edtRemessa); }
void TF_Bordero_Detalhe::edtInstrucaoChange(TComponent*) { HabilitaAdiciona(*edtInstrucao); }
// A typed key forgets the key picked in the last search.
void TF_Bordero_Detalhe::edtTituloKeyPress(TComponent*, char&) { Result2 = db::TValue(); }
void TF_Bordero_Detalhe::edtRemessaKeyPress(TComponent*, char&) { Result2 = db::TValue(); }
void TF_Bordero_Detalhe::edtInstrucaoKeyPress(TComponent*, char&) { Result2 = db::TValue(); }

void TF_Bordero_Detalhe::grdTitulosDBBandedTableView1CustomDrawCell(ui::TGridCellDraw& c) {
    // A title returned to the collection portfolio is drawn in red.
    db::TQuery& t = *lista_->Q_Titulo_Receber;
    const db::TField* f = t.Active() ? t.FindField("RETORNADO_CARTEIRA_COBRANCA") : nullptr;
    // The grid counts rows from 0 and the dataset from 1, so grid row 0 reads record 1. The bounds
    // are tested first because rows can be drawn that have no record.
    if (f && c.Row >= 0 && c.Row < t.RecordCount() && t.ValueAt(c.Row + 1, f->Index()).AsString() == "1")
        c.FontColor = ui::clRed;
}

// 1 marks, 0 unmarks and 2 inverts, where any mark other than 0 becomes 0 and 0 becomes 1. Only
// titles visible in the grid are touched.
void TF_Bordero_Detalhe::MarcaTitulos(int valor) {
    db::TQuery& t = *lista_->Q_Titulo_Receber;
    const std::vector<double> chaves = ChavesNaGrade();
    t.First();
    t.DisableControls();
    struct Religa {
        db::TQuery& t;
        ~Religa() { t.EnableControls(); }
    } religa{t};
    for (double chave : chaves) {
        if (!t.Locate("SEQUENCIAL_TITULO_RECEBER", {db::TValue(chave)})) continue;
        t.Edit();
        const int64_t atual = t.FieldByName("SELECAO").AsInteger();
        t.FieldByName("SELECAO").SetAsInteger(valor == 2 ? (atual != 0 ? 0 : 1) : valor);
        t.Post();
        t.CommitUpdates();  // the selection is never stored
    }
}

// ---- credit release --------------------------------------------------------------------------------------

namespace {

const char* const kSemDireitoLiberacao = "Usuário sem permissão para alterar registros nesta tela.";

// The ledger accounts of the company and of the companies whose branch it is.
const char* const kContasDaEmpresa =
    "(CODIGO_EMPRESA = :EMPRESA OR CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F\n"
    "                                                  WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

}  // namespace

void TF_Bordero_Detalhe::MostraCampoLiberacao(ui::TControl* campo) {
    // While the release does not apply to this company and date its page is hidden, and the
    // request is then ignored.
    if (!tbsLiberacaoCredito->TabVisible()) return;
    PageControl1->SetActivePage(tbsLiberacaoCredito);
    if (campo->CanFocus()) FocusControl(campo);
}

void TF_Bordero_Detalhe::ContaPropriaNaLiberacao() {
    // Overwrites whatever the release account held with the bordereau's own account, nulls
    // included. The row must be in edit. The bank's name is taken from the caption already looked
    // up on the first page.
    for (size_t i = 0; i < std::size(kContaMovimento); ++i)
        MainTable->FieldByName(kContaMovimento[i]).SetValue(MainTable->FieldByName(kContaBordero[i]).Value());
    lblBancoMovimento->SetCaption(Label8->Caption());
}

// Runs each time the release page is opened: it renews the account in bank mode, opens the account
// fields in factoring mode only, and fills in the descriptions and the total of the deductions.
void TF_Bordero_Detalhe::PreparaLiberacao() {
    if (ModoBanco()) {
        if (!EmEdicao()) MainTable->Edit();
        ContaPropriaNaLiberacao();
    }
    // On a released bordereau the fields stay as `AtualizaControles` left them, that is, closed.
    if (MainTable->FieldByName("DATA_LIBERACAO_USUARIO").IsNull()) {
        const bool factoring = !ModoBanco();
        HabilitaCampoDB(edtBancoMovimento, factoring ? 1 : 0);
        HabilitaCampoDB(edtContaMovimento, factoring ? 1 : 0);
        b_banco_movimento->SetEnabled(factoring);
        btnCCmovimento->SetEnabled(factoring);
    }
    edtBancoMovimentoExit(edtBancoMovimento);
    edtContaContabilExit(edtContaContabil);
    // The amount held back is the distance between net and gross: a gross of 1000.00 and a net of
    // 982.66 show 17.34. It is display text and is not written to the row.
    const double taxas = std::fabs(MainTable->FieldByName("VALOR_LIQUIDO").AsFloat() -
                                   MainTable->FieldByName("VALOR_BRUTO").AsFloat());
    txtTaxasMovimento->SetText(FormatFloat("##,###,###,##0.00", taxas, db::FormatSettings()));
    // Comes last because the steps above enable fields without regard to the lock.
    MantemTravaDaTela();
}

void TF_Bordero_Detalhe::b_banco_movimentoClick(TComponent*) {
    if (edtBancoMovimento->CanFocus()) FocusControl(edtBancoMovimento);
    db::TQuery& q = F_PesquisaGlobal->Query();
    q.Close();
    q.SQL().SetText(kPesquisaBanco);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const db::TValue v = F_PesquisaGlobal->Open();
    if (v.IsNull()) return;
    MainTable->FieldByName("CODIGO_BANCO_MOVIMENTO").SetValue(v);
    // A field changed from code runs no exit handler, so it is called here to show the new bank's
    // name.
    edtBancoMovimentoExit(edtBancoMovimento);
    PesquisarContaMovimento = true;
}

void TF_Bordero_Detalhe::edtBancoMovimentoExit(TComponent*) {
    lblBancoMovimento->SetCaption(BuscaValor("KORVA_FIN.Banco", "Nome", "Codigo_Banco", "",
                                             ChaveOuZero(MainTable->FieldByName("CODIGO_BANCO_MOVIMENTO")))
                                      .AsString());
    PesquisarContaMovimento = true;
}

void TF_Bordero_Detalhe::edtBancoMovimentoChange(TComponent*) { PesquisarContaMovimento = true; }

void TF_Bordero_Detalhe::b_historicoClick(TComponent*) {
    // Entries that generate a bank movement themselves are not offered.
    // `validacaoLiberacaoCredito` refuses them too, since a code can also be typed without the
    // search.
    const db::TValue v = F_PesquisaGlobal5->Open(
        "SELECT /*PRG #4087*/ codigo_historico_bancario \"Código\", descricao \"Descrição\"\n"
        "  FROM KORVA_FIN.HISTORICO_BANCARIO WHERE NVL(GERAR_MOVIMENTO_BANCARIO, 0) = 0",
        1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    MainTable->FieldByName("CODIGO_HISTORICO").SetValue(v);
    edtHistoricoExit(edtHistorico);
}

void TF_Bordero_Detalhe::edtHistoricoExit(TComponent*) {
    MainTable->FieldByName("DESCRICAO_HISTORICO")
        .SetValue(BuscaValor("KORVA_FIN.HISTORICO_BANCARIO", "DESCRICAO", "CODIGO_HISTORICO_BANCARIO", "",
                             ChaveOuZero(MainTable->FieldByName("CODIGO_HISTORICO"))));
}

void TF_Bordero_Detalhe::btnContaClick(TComponent*) {
    if (edtContaContabil->CanFocus()) FocusControl(edtContaContabil);
    db::TParams& p = F_PesquisaGlobal5->Parametros;
    p.Clear();
    p.CreateParam(db::ftFloat, "EMPRESA").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
    // Lists only accounts without child accounts, the same rule that the validation applies before
    // a release.
    const db::TValue v = F_PesquisaGlobal5->Open(
        std::string("SELECT /*PRG #4087*/ CONTA \"Conta Contábil\", DESCRICAO \"  Descrição\"\n"
                    "  FROM KORVA_FIS.CONTA_CONTABIL\n"
                    " WHERE ") +
            kContasDaEmpresa + "\n   AND KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0",
        1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    MainTable->FieldByName("CONTA_CONTABIL_MOVIMENTO").SetValue(v);
    edtContaContabilExit(edtContaContabil);
}

void TF_Bordero_Detalhe::edtContaContabilExit(TComponent*) {
    db::TDataSet& b = *MainTable;
    bool objetoCusto = true;
    // With no account chosen the cost object stays open, because nothing yet says that it is not
    // needed.
    if (b.FieldByName("CONTA_CONTABIL_MOVIMENTO").AsFloat() <= 0) {
        b.FieldByName("DESCRICAO_CONTABIL_MOVIMENTO").Clear();
    } else {
        // The company enters as a bound integer, never as statement text.
        db::TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(std::string("SELECT DESCRICAO, POSSUI_CENTRO_CUSTO FROM KORVA_FIS.CONTA_CONTABIL\n"
                                    " WHERE CONTA = :CONTA AND ") +
                        kContasDaEmpresa);
        q.ParamByName("CONTA").SetDataType(db::ftFloat);
        q.ParamByName("CONTA").SetValue(b.FieldByName("CONTA_CONTABIL_MOVIMENTO").Value());
        q.ParamByName("EMPRESA").SetDataType(db::ftInteger);
        q.ParamByName("EMPRESA").SetAsInteger(b.FieldByName("CODIGO_EMPRESA").AsInteger());
        q.Open();
        // An unknown account removes the description but leaves the number typed, so that the user
        // can see and correct it.
        b.FieldByName("DESCRICAO_CONTABIL_MOVIMENTO").SetValue(q.IsEmpty() ? db::TValue() : q.FieldByName("DESCRICAO").Value());
        if (q.IsEmpty()) Aviso("Conta não cadastrada para esta empresa!");
        // An account not found has no cost-centre flag: no cost object.
        objetoCusto = !q.IsEmpty() && q.FieldByName("POSSUI_CENTRO_CUSTO").AsFloat() != 0;
    }
    // After a release the cost object stays closed whatever the account says.
    if (b.FieldByName("DATA_LIBERACAO_USUARIO").IsNull()) {
        HabilitaCampoDB(edtObjetoCusto, objetoCusto ? 1 : 0);
        btnObjetoCusto->SetEnabled(objetoCusto);
        MantemTravaDaTela();
    }
}

void TF_Bordero_Detalhe::btnObjetoCustoClick(TComponent*) {
    if (edtObjetoCusto->CanFocus()) FocusControl(edtObjetoCusto);
    const db::TValue v = F_PesquisaGlobal5->Open(
        "SELECT /*PRG #4087*/ CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Objeto de Custo\"\n"
        "  FROM KORVA_GER.OBJETO_CUSTO WHERE ATIVO = 1",
        1, 1, 1, pgWordSearch, "");
    if (v.IsNull()) return;
    MainTable->FieldByName("CODIGO_OBJETO_CUSTO").SetValue(v);
    edtObjetoCustoExit(edtObjetoCusto);
}

void TF_Bordero_Detalhe::edtObjetoCustoExit(TComponent*) {
    MainTable->FieldByName("DESC_OBJETO_CUSTO")
        .SetAsString(BuscaValor("KORVA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "",
                                ChaveOuZero(MainTable->FieldByName("CODIGO_OBJETO_CUSTO")))
                         .AsString());
}

// Checks that the row is complete enough for a release and fills in the account data that the
// procedure needs. Most failures end by the silent abort; the check of the release date returns
// false instead, so the caller has to heed both. It runs before the transaction starts, so a
// refusal leaves nothing to roll back.
bool TF_Bordero_Detalhe::validacaoLiberacaoCredito() {
    if (!Q_ParametroFinanceiro->Active()) Q_ParametroFinanceiro->Open();
    if (Q_ParametroFinanceiro->FieldByName("GERA_MOVIMENTOBANC_LIB_CREDITO").AsFloat() != 1) return true;
    db::TDataSet& b = *MainTable;
    // Does not return: it shows the message, moves to the field if there is one and aborts. The
    // checks after each call can therefore rely on the earlier ones having passed.
    auto erro = [this](const char* texto, ui::TControl* campo, ui::TMsgDlgType tipo = ui::TMsgDlgType::mtError) {
        Aviso(texto, tipo);
        if (campo) MostraCampoLiberacao(campo);
        Abort();
    };
    if (b.FieldByName("VALOR_LIQUIDO").AsFloat() <= 0) erro("O Valor Liquído tem que ser maior que zero!", nullptr);
    // The user types the account number, while the release works with the account's internal key,
    // so the key is derived anew each time. An empty number, or one not found, leaves the key
    // null, and the later test for a missing ledger account catches both.
    if (b.FieldByName("CONTA_CONTABIL_MOVIMENTO").IsNull()) {
        b.FieldByName("CODIGO_CONTA_CONTABIL").Clear();
    } else {
        Q_ValidaConta->Close();
        Q_ValidaConta->ParamByName("numero_conta").SetDataType(db::ftFloat);
        Q_ValidaConta->ParamByName("numero_conta").SetValue(b.FieldByName("CONTA_CONTABIL_MOVIMENTO").Value());
        Q_ValidaConta->Open();
        if (Q_ValidaConta->FieldByName("POSSUI_FILHOS").AsFloat() > 0)
            erro("A conta contábil não é do último nível !", edtContaContabil);
        b.FieldByName("CODIGO_CONTA_CONTABIL").SetValue(Q_ValidaConta->FieldByName("CODIGO_CONTA_CONTABIL").Value());
    }
    // In bank mode the account is copied again and needs no check here. In factoring mode it was
    // chosen separately, so bank, number and their belonging together are tested.
    if (ModoBanco()) {
        ContaPropriaNaLiberacao();
    } else {
        if (b.FieldByName("CODIGO_BANCO_MOVIMENTO").IsNull())
            erro("O Banco (Liberação de Crédito) precisa ser informada! Por Favor Verifique.", edtBancoMovimento);
        if (b.FieldByName("NUMERO_CONTA_MOVIMENTO").IsNull())
            erro("A conta corrente (Liberação de Crédito) precisa ser informada! Por Favor Verifique.", edtContaMovimento);
        if (!lista_->ContaPertence("CONTA_CORRENTE_MOVIMENTO", "CODIGO_BANCO_MOVIMENTO"))
            erro("Atenção! Esta conta não pertence a este banco, ou não esta cadastrada no Sistema!", edtContaMovimento,
                 ui::TMsgDlgType::mtWarning);
    }
    if (b.FieldByName("CODIGO_HISTORICO").IsNull())
        erro("O Histórico precisa ser informado! Por Favor Verifique.", edtHistorico);
    const db::TValue gera = BuscaValor("KORVA_FIN.HISTORICO_BANCARIO", "GERAR_MOVIMENTO_BANCARIO",
                                       "CODIGO_HISTORICO_BANCARIO", "", b.FieldByName("CODIGO_HISTORICO").Value());
    // The release makes its own bank movement, so a history that also generates one is refused.
    if (!gera.IsNull() && gera.AsFloat() == 1)
        erro("O Histórico Bancário não pode estar marcado que gera movimento bancário! Por Favor Verifique.", edtHistorico);
    if (b.FieldByName("CODIGO_CONTA_CONTABIL").IsNull())
        erro("A Conta Contábil precisa ser informada! Por Favor Verifique.", edtContaContabil);
    if (b.FieldByName("DATA_LIBERACAO_MOVIMENTO").IsNull())
        erro("A Data da Liberação precisa ser informada! Por Favor Verifique.", edtDataLiberacao);
    // Only the days are compared: a release on the bordereau's own date is accepted, whatever the
    // times of the two values.
    if (DateOf(b.FieldByName("DATA").AsDateTime()) > DateOf(b.FieldByName("DATA_LIBERACAO_MOVIMENTO").AsDateTime())) {
        Aviso("A Data da Liberação precisa maior ou igual a data do borderô! Por Favor Verifique.", ui::TMsgDlgType::mtError);
        MostraCampoLiberacao(edtDataLiberacao);
        return false;
    }
    return true;
}

// Unlike `GravaLinha`, this does not call `CommitUpdates`. The change stays in the cache until the
// surrounding transaction is committed, so that it can still be cancelled if a later step fails.
void TF_Bordero_Detalhe::GuardaLinhaNaUnidade() {
    if (!EmEdicao()) MainTable->Edit();
    MainTable->Post();
    MainTable->ApplyUpdates();
    MainTable->Edit();
}

void TF_Bordero_Detalhe::B_LiberacaoClick(TComponent*) {
    if (NO_Update) {
        Aviso(kSemDireitoLiberacao, ui::TMsgDlgType::mtWarning);
        Abort();
    }
    // Unsaved changes are stored before the release starts, in a save of their own: undoing a
    // failed release does not take them back.
    if (EmEdicao()) {
        Grava();
        MainTable->Edit();
    }
    // The save may have changed what applies, for instance through the date, so the button is
    // looked at again before going on.
    if (!B_Liberacao->Visible()) return;
    db::TDataSet& b = *MainTable;
    // One unit each, release or undo: the database and the row shown go back together.
    auto unidade = [this](const std::function<void()>& passos) {
        // Copies the values of the whole row before the first step. They are what the row is
        // restored to if a step throws.
        std::vector<db::TValue> antes;
        for (int i = 0; i < MainTable->FieldCount(); ++i) antes.push_back(MainTable->Fields(i).Value());
        try {
            db::TTransaction transacao(MainTable->GetDatabase());
            passos();
            transacao.Commit();
        } catch (...) {
            // The row shows what it showed before the unit; the failure goes on to the error form.
            try {
                // The order of the way back: drop the open edit, then the cached changes, then put
                // the copied values into the row and reopen the edit. A failure in here is
                // swallowed, so the original error and not a later one is passed on by the throw
                // below.
                if (MainTable->State() == db::dsEdit || MainTable->State() == db::dsInsert) MainTable->Cancel();
                MainTable->CancelUpdates();
                MainTable->CheckBrowseMode();
                MainTable->RefreshRecord(antes);
                MainTable->Edit();
                AtualizaControles();
            } catch (...) {
            }
            throw;
        }
        // The cache is cleared only after the database has committed; done earlier, the row could
        // no longer be taken back.
        MainTable->CommitUpdates();
        MainTable->Edit();
    };
    // The caption set by `AtualizaControles` tells whether this click releases or undoes.
    if (B_Liberacao->Caption() == "Liberação Crédito") {
        if (ui::MessageDlg("Deseja efetuar a Liberação do Crédito do Borderô?", ui::TMsgDlgType::mtConfirmation,
                           ui::mbYes | ui::mbNo) != ui::mrYes)
            return;
        // Closes the procedure and refreshes the controls whichever way the release ends, so after
        // a success the button offers the undo.
        struct Controles {
            TF_Bordero_Detalhe* f;
            ~Controles() {
                try {
                    f->SP_GeraMovimento->Close();
                    f->AtualizaControles();
                } catch (...) {
                }
            }
        } controles{this};
        // False comes from a release date before the bordereau's date; the user has been told by
        // then.
        if (!validacaoLiberacaoCredito()) return;
        unidade([&] {
            db::TStoredProc& sp = *SP_GeraMovimento;
            sp.Close();
            // The column names with P_ in front are the procedure's parameter names. A null, such
            // as a missing cost object, is passed as 0.
            for (const char* c : {"SEQUENCIAL_BORDERO", "CODIGO_EMPRESA", "CONTA_CORRENTE_MOVIMENTO", "CODIGO_HISTORICO",
                                  "CODIGO_CONTA_CONTABIL", "CODIGO_OBJETO_CUSTO"})
                sp.ParamByName(std::string("P_") + c).SetAsFloat(b.FieldByName(c).IsNull() ? 0 : b.FieldByName(c).AsFloat());
            sp.ParamByName("P_DATA_LIBERACAO_MOVIMENTO").SetAsDateTime(b.FieldByName("DATA_LIBERACAO_MOVIMENTO").AsDateTime());
            sp.ParamByName("P_VALOR_LIQUIDO").SetAsFloat(b.FieldByName("VALOR_LIQUIDO").AsFloat());
            sp.ExecProc();
            if (!EmEdicao()) b.Edit();
            // The key of the new movement is kept in the row, because the undo needs it to find
            // and delete that movement. The date written two lines below is what marks the
            // bordereau as released.
            b.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").SetValue(sp.ParamByName("P_SEQ_MOVIMENTO_BANCARIO").Value());
            b.FieldByName("USUARIO_LIBERACAO").SetAsString(UsuarioBanco());
            b.FieldByName("DATA_LIBERACAO_USUARIO").SetAsDateTime(DataServidor());
            GuardaLinhaNaUnidade();
        });
        return;
    }
    if (ui::MessageDlg("Deseja Desfazer a Liberação de Crédito do borderô?", ui::TMsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    const db::TValue movimento = b.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Value();
    // A movement marked C, already reconciled, blocks the undo. If the row has no movement, there
    // is nothing to check and the undo goes on.
    if (!movimento.IsNull() &&
        BuscaValor("KORVA_FIN.MOVIMENTO_BANCARIO", "SITUACAO", "SEQUENCIAL_MOVIMENTO_BANCARIO", "", movimento).AsString() ==
            "C") {
        Aviso("O Movimento Bancário gerado esta Conciliado! Por Favor Verifique.", ui::TMsgDlgType::mtError);
        Abort();
    }
    unidade([&] {
        if (!EmEdicao()) b.Edit();
        // The reference is removed and stored before the deletion, so the bordereau's row no
        // longer names the movement at the moment it is deleted. The remaining release data
        // follows afterwards, within the same transaction.
        b.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").Clear();
        GuardaLinhaNaUnidade();
        db::TQuery exclui;
        exclui.SetDatabaseName("Data_Base");
        exclui.SQL().SetText(
            "--EXCLUIR O LANÇAMENTO\n"
            "DELETE KORVA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO");
        exclui.ParamByName("MOVIMENTO").SetDataType(db::ftFloat);
        // Uses the key copied before the field was cleared; read from the row at this point, it
        // would be null.
        exclui.ParamByName("MOVIMENTO").SetValue(movimento);
        exclui.ExecSQL();
        for (const char* c : {"SEQUENCIAL_MOVIMENTO_BANCARIO", "USUARIO_LIBERACAO", "DATA_LIBERACAO_USUARIO"})
            b.FieldByName(c).Clear();
        GuardaLinhaNaUnidade();
    });
    // With the release date gone, this reopens the titles and release pages and gives the button
    // its first caption again.
    AtualizaControles();
}

// ---- parameter queries -----------------------------------------------------------------------------------

void TF_Bordero_Detalhe::EmpresaDoBordero(db::TQuery& q) {
    // Both parameter queries take the company from the bordereau each time they open, so a changed
    // company needs only a close and an open. With the bordereau query closed the parameter is
    // null.
    db::TParam& p = q.ParamByName("codigo_empresa");
    p.SetDataType(db::ftFloat);
    db::TQuery& bordero = *lista_->Q_Bordero;
    p.SetValue(bordero.Active() ? bordero.FieldByName("CODIGO_EMPRESA").Value() : db::TValue());
}

void TF_Bordero_Detalhe::Q_ParametroFinanceiroBeforeOpen(db::TDataSet&) { EmpresaDoBordero(*Q_ParametroFinanceiro); }

void TF_Bordero_Detalhe::Q_ValidaContaBeforeOpen(db::TDataSet&) { EmpresaDoBordero(*Q_ValidaConta); }
