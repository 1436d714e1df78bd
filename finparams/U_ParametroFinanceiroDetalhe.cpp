/*
 * Edits one parameter row. IndexaControles maps column names to controls, buttons and labels, and
 * events go back from their sender to the column. A search writes a code and ends in SaidaCodigo,
 * which looks up its description or refuses it by the rule the column's table entry names.
 * RegraCaixa and FormShow enable dependent controls and clear their columns. Side lists are handed
 * to SubListas and FechamentoFluxo, while the factoring list is kept here and saves the parameter
 * row before an add or change. The controls must be indexed before the rules run.
 */
#include "U_ParametroFinanceiroDetalhe.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <QDialog>
#include <QWidget>

#include "Direitos.h"
#include "FechamentoFreteComissao.h"
#include "PesquisaComum.h"
#include "PesquisasParametro.h"
#include "RegrasParametro.h"
#include "RotinasGlobais.h"
#include "SubListasParametro.h"
#include "U_ParametroDuplicataFactoring.h"
#include "U_ParametroFechamentoFreteComissao.h"
#include "U_PesquisaGlobal5.h"
#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "ui/Controls.h"
#include "ui/DBComponents.h"
#include "ui/DBCtrls.h"
#include "ui/DBEditors.h"
#include "ui/Dialogs.h"
#include "ui/FormResource.h"
#include "ui/Menus.h"
#include "ui/Published.h"

using namespace korva;
using namespace korva::ui;

TF_ParametroFinanceiroDetalhe* F_ParametroFinanceiroDetalhe = nullptr;

namespace {

// A key may carry a '#' suffix to tell apart two controls of one column:
// "FILTRO_ESPECIE_TITULO#limpa" gives "FILTRO_ESPECIE_TITULO". A key without '#' comes back whole.
std::string SemSufixo(const std::string& coluna) {
    const size_t i = coluna.find('#');
    return i == std::string::npos ? coluna : coluna.substr(0, i);
}

// rfind with start 0 can match at position 0 alone, so this tests the beginning without searching
// the rest of the string.
bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// The check boxes that need a blocking reason: ticking one makes RegraCaixa fill in the default
// reason when none is chosen.
const char* const kBlocos[] = {"BV_BLOQUEIO_PENDENCIAS",  "BV_BLOQUEIO_CHQ_SEM_FUNDO",   "BV_BLOQUEIO_PROTESTOS",
                               "BV_BLOQUEIO_SOCIOS_ADM",  "BV_BLOQUEIO_ENDERECO",        "BV_BLOQUEIO_REC_FALENCIA",
                               "BV_BLOQUEIO_CONSULTAS",   "BV_BLOQUEIO_ACOES_JUDICIAIS", "BV_BLOQUEIO_PARTIC_EMPRESAS"};

// The names the resource gives the controls that edit a column (the column follows the prefix).
const char* const kPrefixosDeControle[] = {"DBEdit_",    "DBCheckBox_", "cxDBCheckBox_",      "DBRadioGroup_",
                                           "DBMemo_",    "DBSpinEdit_", "DBLookupComboBox_", "DBDateEdit_"};

// Each entry ties a name to a member of the form, and Class carries the table to ReadFormResource.
// The name is a separate string, so renaming a method leaves it as it was. The last entry
// publishes a handler of the base class.
constexpr korva::TMethodInfo kHandlersDetalhe[] = {
    korva::Publish<&TF_ParametroFinanceiroDetalhe::FormCreate>("FormCreate"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::FormShow>("FormShow"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::FormActivate>("FormActivate"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::PageControl1Change>("PageControl1Change"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::CaixaClick>("CaixaClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::CodigoClick>("CodigoClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::CodigoExit>("CodigoExit"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::CodigoKeyDown>("CodigoKeyDown"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::HistoricoClick>("HistoricoClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::SomenteDigitosKeyPress>("SomenteDigitosKeyPress"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::SeparadorKeyPress>("SeparadorKeyPress"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::ContaAcordoChange>("ContaAcordoChange"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::SpeedButtonAdicionaEspecieClick>("SpeedButtonAdicionaEspecieClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::SpeedButtonLimpaEspecieClick>("SpeedButtonLimpaEspecieClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::DBMemo_FILTRO_ESPECIE_TITULOKeyDown>(
        "DBMemo_FILTRO_ESPECIE_TITULOKeyDown"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Adiciona1Click>("Adiciona1Click"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Modifica1Click>("Modifica1Click"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Exclui1Click>("Exclui1Click"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::btnAdicionaDiaClick>("btnAdicionaDiaClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::btnExcluiDiaClick>("btnExcluiDiaClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::btnAdicionaUsuarioClick>("btnAdicionaUsuarioClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::btnExcluiUsuarioClick>("btnExcluiUsuarioClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Adiciona3Click>("Adiciona3Click"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Modifica3Click>("Modifica3Click"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Exclui3Click>("Exclui3Click"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::DBGrid2DblClick>("DBGrid2DblClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::btnAdicionaFechamentoClick>("btnAdicionaFechamentoClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::btnAlteraFechamentoClick>("btnAlteraFechamentoClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::btnExcluiFechamentoClick>("btnExcluiFechamentoClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::btnAdicionaExcecaoClick>("btnAdicionaExcecaoClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::btnAlteraExcecaoClick>("btnAlteraExcecaoClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::btnExcluiExcecaoClick>("btnExcluiExcecaoClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::btnCopiarExcecaoClick>("btnCopiarExcecaoClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::BTN_AdicionarFactoringClick>("BTN_AdicionarFactoringClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::BTN_AlterarFactoringClick>("BTN_AlterarFactoringClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::BTN_ExcluirFactoringClick>("BTN_ExcluirFactoringClick"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::AdicionaFactoring1Click>("AdicionaFactoring1Click"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::ModificaFactoring1Click>("ModificaFactoring1Click"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::ExcluiFactoring1Click>("ExcluiFactoring1Click"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_Parametros_EmpenhoBeforeOpen>("Q_Parametros_EmpenhoBeforeOpen"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_Parametros_EmpenhoAfterInsert>("Q_Parametros_EmpenhoAfterInsert"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_Parametros_EmpenhoBeforePost>("Q_Parametros_EmpenhoBeforePost"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_Parametros_EmpenhoBeforeDelete>("Q_Parametros_EmpenhoBeforeDelete"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_DiaVectoFixoBeforeOpen>("Q_DiaVectoFixoBeforeOpen"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_DiaVectoFixoAfterInsert>("Q_DiaVectoFixoAfterInsert"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_DiaVectoFixoBeforePost>("Q_DiaVectoFixoBeforePost"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_DiaVectoFixoAfterPost>("Q_DiaVectoFixoAfterPost"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_DiaVectoFixoBeforeDelete>("Q_DiaVectoFixoBeforeDelete"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Qr_UsuariosAutorizaVencimentoBeforeOpen>("Qr_UsuariosAutorizaVencimentoBeforeOpen"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Qr_UsuariosAutorizaVencimentoAfterOpen>("Qr_UsuariosAutorizaVencimentoAfterOpen"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Qr_UsuariosAutorizaVencimentoAfterInsert>("Qr_UsuariosAutorizaVencimentoAfterInsert"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Qr_UsuariosAutorizaVencimentoAfterPost>("Qr_UsuariosAutorizaVencimentoAfterPost"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Qr_UsuariosAutorizaVencimentoBeforePost>("Qr_UsuariosAutorizaVencimentoBeforePost"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Qr_UsuariosAutorizaVencimentoBeforeDelete>("Qr_UsuariosAutorizaVencimentoBeforeDelete"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_DuplicataFactoringBeforeOpen>("Q_DuplicataFactoringBeforeOpen"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_DuplicataFactoringAfterOpen>("Q_DuplicataFactoringAfterOpen"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_DuplicataFactoringAfterInsert>("Q_DuplicataFactoringAfterInsert"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_DuplicataFactoringBeforePost>("Q_DuplicataFactoringBeforePost"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_DuplicataFactoringBeforeDelete>("Q_DuplicataFactoringBeforeDelete"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_FechamentoFreteComissaoAfterInsert>("Q_FechamentoFreteComissaoAfterInsert"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_FechamentoFreteComissaoBeforePost>("Q_FechamentoFreteComissaoBeforePost"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_FechamentoFreteComissaoBeforeDelete>("Q_FechamentoFreteComissaoBeforeDelete"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_ExcecaoFechamentoAfterInsert>("Q_ExcecaoFechamentoAfterInsert"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_ExcecaoFechamentoBeforePost>("Q_ExcecaoFechamentoBeforePost"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_ExcecaoFechamentoAfterPost>("Q_ExcecaoFechamentoAfterPost"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::Q_ExcecaoFechamentoBeforeDelete>("Q_ExcecaoFechamentoBeforeDelete"),
    korva::Publish<&TF_ParametroFinanceiroDetalhe::grdExcecaoDBTableView1DblClick>("grdExcecaoDBTableView1DblClick"),
    korva::Publish<&TF_DetailGrid5::CliqueTitulo>("CliqueTitulo"),
};
constexpr ui::TFieldInfo kCamposDetalhe[] = {
    ui::Field<&TF_ParametroFinanceiroDetalhe::TabFluxoCaixa>("TabFluxoCaixa"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::TabBoaVista>("TabBoaVista"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::PageLiquidacao>("PageLiquidacao"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::PageAcordos>("PageAcordos"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::PageGeral>("PageGeral"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::TabEspecies>("TabEspecies"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::TabAcordoReceber>("TabAcordoReceber"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::TabGeralReceber>("TabGeralReceber"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::rbDesde>("rbDesde"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::rbAnterior>("rbAnterior"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::rbAte>("rbAte"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::rbApos>("rbApos"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::lbDiasInicio>("lbDiasInicio"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::lbDiasFim>("lbDiasFim"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::Qr_MotivoBloqueio>("Qr_MotivoBloqueio"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::Q_Conta>("Q_Conta"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::DS_MotivoBloqueio>("DS_MotivoBloqueio"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::Q_DuplicataFactoring>("Q_DuplicataFactoring"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::DS_DuplicataFactoring>("DS_DuplicataFactoring"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::GridFactoring>("GridFactoring"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::GridFactoringDBTableView>("GridFactoringDBTableView"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::BTN_AdicionarFactoring>("BTN_AdicionarFactoring"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::BTN_AlterarFactoring>("BTN_AlterarFactoring"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::BTN_ExcluirFactoring>("BTN_ExcluirFactoring"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::PopupMenuFactoring>("PopupMenuFactoring"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::AdicionaFactoring1>("AdicionaFactoring1"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::ModificaFactoring1>("ModificaFactoring1"),
    ui::Field<&TF_ParametroFinanceiroDetalhe::ExcluiFactoring1>("ExcluiFactoring1"),
};

}  // namespace

const ui::TComponentClass TF_ParametroFinanceiroDetalhe::Class{
    "TF_ParametroFinanceiroDetalhe", &TCF_ParametroFinanceiroDetalhe::Class, nullptr, {}, kHandlersDetalhe, kCamposDetalhe};

TF_ParametroFinanceiroDetalhe::TF_ParametroFinanceiroDetalhe(TComponent* owner)
    : TCF_ParametroFinanceiroDetalhe(owner, "F_ParametroFinanceiroDetalhe") {
    // The control pointers are filled here, so the steps below depend on it. Edits may already
    // report changes while it runs, which is why ContaAcordoChange accepts a sender that is not
    // indexed yet.
    ReadFormResource(*this, Class, "F_ParametroFinanceiroDetalhe");
    IndexaControles();
    SubListas = std::make_unique<TSubListasParametro>(*this);
    FechamentoFluxo = std::make_unique<TFechamentoFluxoCaixa>(*this);
    CriaFactoring();
    FirstTabField = DBEdit1;
    // The workflow auto-text checks run before every save of the row.
    AntesDeGravar = [this] {
        // ValidaAutoTextos has shown its message by the time it returns false; Abort then stops
        // the save without a second one.
        if (!ValidaAutoTextos()) Abort();
    };
}

TF_ParametroFinanceiroDetalhe::~TF_ParametroFinanceiroDetalhe() {
    // The factoring dialog and the links of its list go first, while the grid and the data source
    // they touch still exist.
    LiberaFactoring();
    SubListas.reset();  // the row dialogs go first
    // The helper lets go of the dialog before the dialog is freed, and is itself destroyed after
    // that, so at no point does it hold a pointer to a freed form.
    FechamentoFluxo->UsaDialogo(nullptr);
    FreeAndNil(F_ParametroFechamentoFreteComissao);
    FechamentoFluxo.reset();
    DS_MotivoBloqueio->SetDataSet(nullptr);
    // Only the instance the global points at clears it.
    if (F_ParametroFinanceiroDetalhe == this) F_ParametroFinanceiroDetalhe = nullptr;
}

void TF_ParametroFinanceiroDetalhe::IndexaControles() {
    // The company's edit and button carry no column in their names, so the loop below cannot find
    // them and they are entered by hand.
    controles_["CODIGO_EMPRESA"] = DBEdit1;
    botoes_["CODIGO_EMPRESA"] = SpeedButton1;
    // The text after the prefix becomes the key: DBEdit_CONTA_TAXA would be kept under CONTA_TAXA.
    // The prefixes do not collide, since the match is made at position 0: "cxDBCheckBox_" is not
    // taken for "DBCheckBox_", and "DBEditDescricao_" does not begin with "DBEdit_".
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* c = Components(i);
        const std::string& nome = c->Name();
        for (const char* p : kPrefixosDeControle)
            if (StartsWith(nome, p)) controles_[nome.substr(std::strlen(p))] = dynamic_cast<TControl*>(c);
        // The cut positions are the prefix lengths: 12 for "SpeedButton_", 16 for
        // "DBEditDescricao_" and 6 for "Label_". A changed prefix needs its number changed with
        // it.
        if (StartsWith(nome, "SpeedButton_")) botoes_[nome.substr(12)] = dynamic_cast<TSpeedButton*>(c);
        if (StartsWith(nome, "DBEditDescricao_")) descricoes_[nome.substr(16)] = dynamic_cast<TControl*>(c);
        if (StartsWith(nome, "Label_")) rotulos_[nome.substr(6)] = dynamic_cast<TLabel*>(c);
    }
    // These two buttons have no underscore after "SpeedButton", so the loop passes them by. Both
    // serve one column, and the suffix keeps the second from replacing the first in the map.
    botoes_["FILTRO_ESPECIE_TITULO"] = Find<TSpeedButton>("SpeedButtonAdicionaEspecie");
    botoes_["FILTRO_ESPECIE_TITULO#limpa"] = Find<TSpeedButton>("SpeedButtonLimpaEspecie");
    // The reverse map lets one shared handler serve many controls: it finds the column from its
    // sender. It is built last, once the hand-made entries are in.
    for (const auto& [coluna, c] : controles_) colunas_[c] = coluna;
    for (const auto& [coluna, b] : botoes_) colunas_[b] = coluna;
    // A value an edit refuses is named by its caption.
    for (const auto& [coluna, c] : controles_)
        if (auto* edit = dynamic_cast<TDBEdit*>(c); edit && rotulos_.count(coluna))
            rotulosDosCampos_.emplace_back(edit, rotulos_.at(coluna));
    // at() throws when the label is missing, so a resource without it fails here at creation and
    // not later in FormShow.
    lbEmpenho = rotulos_.at("EMPENHO_CONVERSAO_PAGAR");
}

void TF_ParametroFinanceiroDetalhe::FormCreate(TComponent* Sender) {
    // The base handler runs first, then the row dialogs are made. The closing dialog is handed to
    // FechamentoFluxo as soon as it exists, since that helper edits its rows through it.
    TF_DetailGrid5::FormCreate(Sender);
    SubListas->CriaDialogos();
    ui::CreateForm(F_ParametroFechamentoFreteComissao, this);
    FechamentoFluxo->UsaDialogo(F_ParametroFechamentoFreteComissao);
}

// ---- the handlers of the lists kept beside the row -----------------------------------------------

namespace {

// A menu item or a double click runs its button only while the button is enabled.
void ClicaHabilitado(TSpeedButton* botao) {
    if (botao->Enabled()) botao->Click();
}

}  // namespace

// These handlers belong to the form so that the table above can publish them; the work and the
// state of the lists are in SubListas. A new event of such a list needs both a forwarder here and
// an entry in the table.
void TF_ParametroFinanceiroDetalhe::Adiciona1Click(TComponent*) { SubListas->AdicionaEmpenhoClick(); }
void TF_ParametroFinanceiroDetalhe::Modifica1Click(TComponent*) { SubListas->ModificaEmpenhoClick(); }
void TF_ParametroFinanceiroDetalhe::Exclui1Click(TComponent*) { SubListas->ExcluiEmpenhoClick(); }
void TF_ParametroFinanceiroDetalhe::btnAdicionaDiaClick(TComponent*) { SubListas->AdicionaDiaClick(); }
void TF_ParametroFinanceiroDetalhe::btnExcluiDiaClick(TComponent*) { SubListas->ExcluiDiaClick(); }
void TF_ParametroFinanceiroDetalhe::btnAdicionaUsuarioClick(TComponent*) { SubListas->AdicionaUsuarioClick(); }
void TF_ParametroFinanceiroDetalhe::btnExcluiUsuarioClick(TComponent*) { SubListas->ExcluiUsuarioClick(); }
void TF_ParametroFinanceiroDetalhe::Q_Parametros_EmpenhoBeforeOpen(db::TDataSet& d) { SubListas->Q_Parametros_EmpenhoBeforeOpen(d); }
void TF_ParametroFinanceiroDetalhe::Q_Parametros_EmpenhoAfterInsert(db::TDataSet& d) { SubListas->Q_Parametros_EmpenhoAfterInsert(d); }
void TF_ParametroFinanceiroDetalhe::Q_Parametros_EmpenhoBeforePost(db::TDataSet& d) { SubListas->Q_Parametros_EmpenhoBeforePost(d); }
void TF_ParametroFinanceiroDetalhe::Q_Parametros_EmpenhoBeforeDelete(db::TDataSet& d) { SubListas->Q_Parametros_EmpenhoBeforeDelete(d); }
void TF_ParametroFinanceiroDetalhe::Q_DiaVectoFixoBeforeOpen(db::TDataSet& d) { SubListas->Q_DiaVectoFixoBeforeOpen(d); }
void TF_ParametroFinanceiroDetalhe::Q_DiaVectoFixoAfterInsert(db::TDataSet& d) { SubListas->Q_DiaVectoFixoAfterInsert(d); }
void TF_ParametroFinanceiroDetalhe::Q_DiaVectoFixoBeforePost(db::TDataSet& d) { SubListas->Q_DiaVectoFixoBeforePost(d); }
void TF_ParametroFinanceiroDetalhe::Q_DiaVectoFixoAfterPost(db::TDataSet& d) { SubListas->Q_DiaVectoFixoAfterPost(d); }
void TF_ParametroFinanceiroDetalhe::Q_DiaVectoFixoBeforeDelete(db::TDataSet& d) { SubListas->Q_DiaVectoFixoBeforeDelete(d); }
void TF_ParametroFinanceiroDetalhe::Qr_UsuariosAutorizaVencimentoBeforeOpen(db::TDataSet& d) {
    SubListas->Qr_UsuariosAutorizaVencimentoBeforeOpen(d);
}
void TF_ParametroFinanceiroDetalhe::Qr_UsuariosAutorizaVencimentoAfterOpen(db::TDataSet& d) {
    SubListas->Qr_UsuariosAutorizaVencimentoAfterOpen(d);
}
void TF_ParametroFinanceiroDetalhe::Qr_UsuariosAutorizaVencimentoAfterInsert(db::TDataSet& d) {
    SubListas->Qr_UsuariosAutorizaVencimentoAfterInsert(d);
}
void TF_ParametroFinanceiroDetalhe::Qr_UsuariosAutorizaVencimentoAfterPost(db::TDataSet& d) {
    SubListas->Qr_UsuariosAutorizaVencimentoAfterPost(d);
}
void TF_ParametroFinanceiroDetalhe::Qr_UsuariosAutorizaVencimentoBeforePost(db::TDataSet& d) {
    SubListas->Qr_UsuariosAutorizaVencimentoBeforePost(d);
}
void TF_ParametroFinanceiroDetalhe::Qr_UsuariosAutorizaVencimentoBeforeDelete(db::TDataSet& d) {
    SubListas->Qr_UsuariosAutorizaVencimentoBeforeDelete(d);
}
// The menu items and double clicks press the matching button and do not call the action directly,
// so the enabled state of the button decides for the three ways in alike.
void TF_ParametroFinanceiroDetalhe::Adiciona3Click(TComponent*) { ClicaHabilitado(FechamentoFluxo->btnAdicionaFechamento); }
void TF_ParametroFinanceiroDetalhe::Modifica3Click(TComponent*) { ClicaHabilitado(FechamentoFluxo->btnAlteraFechamento); }
void TF_ParametroFinanceiroDetalhe::Exclui3Click(TComponent*) { ClicaHabilitado(FechamentoFluxo->btnExcluiFechamento); }
void TF_ParametroFinanceiroDetalhe::DBGrid2DblClick(TComponent*) { ClicaHabilitado(FechamentoFluxo->btnAlteraFechamento); }
void TF_ParametroFinanceiroDetalhe::grdExcecaoDBTableView1DblClick(TcxGridDBTableView&) {
    ClicaHabilitado(FechamentoFluxo->btnAlteraExcecao);
}
// The events of the closing rules and of their exceptions are passed on unchanged to the helper
// that owns both lists.
void TF_ParametroFinanceiroDetalhe::Q_FechamentoFreteComissaoAfterInsert(db::TDataSet& d) {
    FechamentoFluxo->Q_FechamentoFreteComissaoAfterInsert(d);
}
void TF_ParametroFinanceiroDetalhe::Q_FechamentoFreteComissaoBeforePost(db::TDataSet& d) {
    FechamentoFluxo->Q_FechamentoFreteComissaoBeforePost(d);
}
void TF_ParametroFinanceiroDetalhe::Q_FechamentoFreteComissaoBeforeDelete(db::TDataSet& d) {
    FechamentoFluxo->Q_FechamentoFreteComissaoBeforeDelete(d);
}
void TF_ParametroFinanceiroDetalhe::Q_ExcecaoFechamentoAfterInsert(db::TDataSet& d) {
    FechamentoFluxo->Q_ExcecaoFechamentoAfterInsert(d);
}
void TF_ParametroFinanceiroDetalhe::Q_ExcecaoFechamentoBeforePost(db::TDataSet& d) {
    FechamentoFluxo->Q_ExcecaoFechamentoBeforePost(d);
}
void TF_ParametroFinanceiroDetalhe::Q_ExcecaoFechamentoAfterPost(db::TDataSet& d) {
    FechamentoFluxo->Q_ExcecaoFechamentoAfterPost(d);
}
void TF_ParametroFinanceiroDetalhe::Q_ExcecaoFechamentoBeforeDelete(db::TDataSet& d) {
    FechamentoFluxo->Q_ExcecaoFechamentoBeforeDelete(d);
}
// The buttons themselves go straight to the helper; this is where the menu items above arrive too,
// through Click.
void TF_ParametroFinanceiroDetalhe::btnAdicionaFechamentoClick(TComponent*) { FechamentoFluxo->AdicionaFechamento(); }
void TF_ParametroFinanceiroDetalhe::btnAlteraFechamentoClick(TComponent*) { FechamentoFluxo->AlteraFechamento(); }
void TF_ParametroFinanceiroDetalhe::btnExcluiFechamentoClick(TComponent*) { FechamentoFluxo->ExcluiFechamento(); }
void TF_ParametroFinanceiroDetalhe::btnAdicionaExcecaoClick(TComponent*) { FechamentoFluxo->AdicionaExcecao(); }
void TF_ParametroFinanceiroDetalhe::btnAlteraExcecaoClick(TComponent*) { FechamentoFluxo->AlteraExcecao(); }
void TF_ParametroFinanceiroDetalhe::btnExcluiExcecaoClick(TComponent*) { FechamentoFluxo->ExcluiExcecao(); }
void TF_ParametroFinanceiroDetalhe::btnCopiarExcecaoClick(TComponent*) { FechamentoFluxo->copiarExcecao(); }

void TF_ParametroFinanceiroDetalhe::PageControl1Change(TComponent*) {
    // The history rules are applied again when the user comes back to this tab, so its radio
    // buttons follow what the row holds by then.
    if (PageControl1->ActivePage() == TabGeral) TabGeralShow();
}

// The suffix is dropped because RegraCaixa compares plain column names. at() throws for a sender
// that was not indexed, so a control given this handler must have a name IndexaControles
// recognises.
void TF_ParametroFinanceiroDetalhe::CaixaClick(TComponent* Sender) { RegraCaixa(SemSufixo(colunas_.at(Sender))); }

// The full key goes on, suffix included, because Membro is asked with it; SemSufixo is applied
// later, where the column itself is needed.
void TF_ParametroFinanceiroDetalhe::CodigoClick(TComponent* Sender) { PesquisaClick(colunas_.at(Sender)); }

void TF_ParametroFinanceiroDetalhe::CodigoExit(TComponent* Sender) { SaidaCodigo(colunas_.at(Sender)); }

void TF_ParametroFinanceiroDetalhe::CodigoKeyDown(TComponent* Sender, int& Key, unsigned) {
    if (Key != VK_F3) return;
    const std::string& coluna = colunas_.at(Sender);
    // A column without a search entry or without a button has nothing to open, so the key is
    // ignored. The entry is also needed for its two flags, which say whether a disabled button
    // stops F3.
    const pesquisas_parametro::TMembro* m = pesquisas_parametro::Membro(coluna);
    TSpeedButton* botao = Botao(coluna);
    if (!m || !botao) return;
    // Under the read-only lock F3 searches nothing.
    if (SavedObjectsCount > 0 || ((m->F3SoHabilitado || m->BotaoHabilitado) && !botao->Enabled())) return;
    botao->Click();
}

void TF_ParametroFinanceiroDetalhe::HistoricoClick(TComponent* Sender) { RegraHistorico(dynamic_cast<TRadioButton*>(Sender)); }

void TF_ParametroFinanceiroDetalhe::SomenteDigitosKeyPress(TComponent*, char& Key) {
    // Digits and the backspace, code 8, pass; setting the key to 0 discards the rest. The cast
    // matters because isdigit is undefined for negative char values, which accented letters can
    // have.
    if (!(std::isdigit(static_cast<unsigned char>(Key)) || Key == 8)) Key = 0;
}

void TF_ParametroFinanceiroDetalhe::SeparadorKeyPress(TComponent*, char& Key) {
    // Digits and capital letters are discarded, as a separator of that kind could not be told from
    // the codes it separates. Lower-case letters and punctuation pass.
    if (std::isdigit(static_cast<unsigned char>(Key)) || (Key >= 'A' && Key <= 'Z')) Key = 0;
}

void TF_ParametroFinanceiroDetalhe::ContaAcordoChange(TComponent* Sender) {
    // The edit showing its row as the resource binds it (before the controls are indexed) is no change.
    if (auto it = colunas_.find(Sender); it != colunas_.end()) FlagConta(it->second) = true;
}

void TF_ParametroFinanceiroDetalhe::SpeedButtonAdicionaEspecieClick(TComponent*) {
    // This handler writes to the row and so makes its own test for the lock and for an open table
    // before anything else.
    if (SavedObjectsCount > 0 || !MainTable || !MainTable->Active()) return;
    FocusControl(Controle("FILTRO_ESPECIE_TITULO"));
    const db::TValue v = F_PesquisaGlobal5->Open(
        "SELECT codigo_especie \"Código\", descricao \" Descrição\" FROM korva_fin.especie_titulo", 1, 1, 1, pgWordSearch,
        "");
    if (v.IsNull()) return;
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    db::TField& f = MainTable->FieldByName("FILTRO_ESPECIE_TITULO");
    // The codes are kept one per line: with "01" in the column, picking "02" stores "01", a line
    // break and "02". The first code is stored without a leading break, so the list has no empty
    // line at its start.
    const std::string atual = f.AsString();
    f.SetAsString(atual.empty() ? v.AsString() : atual + "\n" + v.AsString());
}

void TF_ParametroFinanceiroDetalhe::SpeedButtonLimpaEspecieClick(TComponent*) {
    // The lock and a closed table stop the clearing, the same as for adding a code.
    if (SavedObjectsCount > 0 || !MainTable || !MainTable->Active()) return;
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName("FILTRO_ESPECIE_TITULO").Clear();
}

void TF_ParametroFinanceiroDetalhe::DBMemo_FILTRO_ESPECIE_TITULOKeyDown(TComponent*, int& Key, unsigned) {
    if (Key == VK_F3) Botao("FILTRO_ESPECIE_TITULO")->Click();
}

// Runs the search of one column from its table entry. The entry gives the statement or a marker
// for one built here, the result column and the focus rule. A chosen code is written and then sent
// through SaidaCodigo, so it is described and checked like a typed one.
void TF_ParametroFinanceiroDetalhe::PesquisaClick(const std::string& coluna) {
    const pesquisas_parametro::TMembro* m = pesquisas_parametro::Membro(coluna);
    TSpeedButton* botao = Botao(coluna);
    TControl* edit = Controle(coluna);
    // The entry, the button and the edit are used below without further tests, so the search ends
    // here when one of them is missing or the table is closed.
    if (!m || !botao || !edit || !MainTable || !MainTable->Active()) return;
    if (SavedObjectsCount > 0) return;  // locked: nothing is searched or written
    if (m->BotaoHabilitado && !botao->Enabled()) return;
    // An integral return needs a settlement type of its own kind: when the company has none, the
    // user is told why the search comes back empty.
    if (coluna == "CODIGO_BAIXA_DEV_INTEGRAL") {
        // The probe decides on the warning alone; the search opens afterwards in either case,
        // empty or not.
        db::TQuery sonda;
        sonda.SetDatabaseName("Data_Base");
        sonda.SQL().Add(pesquisas_parametro::kSondaDevolucaoIntegral);
        sonda.Open();
        if (sonda.IsEmpty()) MessageDlg(pesquisas_parametro::kAvisoDevolucaoIntegral, TMsgDlgType::mtWarning, mbOK);
    }
    // With Foco 1 the edit is focused without asking; with 2 only when it can take the focus; with
    // other values the focus stays where it is.
    if (m->Foco == 1 || (m->Foco == 2 && edit->CanFocus())) FocusControl(edit);
    const long long empresa = static_cast<long long>(MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
    // An entry in angle brackets is a marker and not SQL. This one leaves for a search of its own,
    // since an account fills three columns and not one.
    if (std::string(m->Pesquisa) == "<conta corrente>") {
        PesquisaContaCorrente(coluna);
        return;
    }
    std::string sql =
        std::string(m->Pesquisa) == "<conta>" ? pesquisas_parametro::PesquisaConta(empresa) : std::string(m->Pesquisa);
    // The two remaining markers are replaced by statements built for the row's company; for the
    // second, the chart-of-accounts setting read in FormShow takes part. Text that is no marker is
    // used as it stands.
    if (sql == "<empenho>") sql = pesquisas_parametro::PesquisaEmpenho("  Descrição", plano_contas_unificado == 1, empresa);
    const db::TValue valor = F_PesquisaGlobal5->Open(sql, m->Resultado, m->PadraoCampo, m->PadraoOperador, pgWordSearch, "");
    // A search closed without a choice changes nothing, and the exit is not run.
    if (valor.IsNull()) return;
    // The two rejection codes of the settlement tab land in the edit's text.
    if (coluna == "ID_AUTO_TEXTO_REPROVA_RECEBER" || coluna == "ID_AUTO_TEXTO_REPROVA_PAGAR") {
        // The text is set directly because the exit of these two columns reads the edit's text and
        // not the field.
        edit->SetText(valor.AsString());
    } else {
        if (MainTable->State() == db::dsBrowse) MainTable->Edit();
        // The key may carry a suffix that the dataset does not know, so it is cut off to name the
        // real column.
        MainTable->FieldByName(SemSufixo(coluna)).SetValue(valor);
    }
    // The focus goes to this edit before its exit runs, because the exit for this column moves the
    // focus only when the edit does not already have it.
    if (coluna == "CODIGO_EMPRESA_LOCAL_TIT_PAGAR" && edit->CanFocus()) FocusControl(edit);
    // The exit fills the description. It may also raise Abort, so nothing that has to happen may
    // be placed after it.
    SaidaCodigo(coluna);
}

namespace {

// The agreement account fields: the number edit, the account id, the shown text and the flag.
struct TContaAcordo {
    const char* Id;
    const char* Mostrado;
};
// A key other than NUMERO_CONTA_ACORDO gives the payable pair, so callers must pass one of the two
// account columns. FlagConta makes the same split and has to stay in step with this one.
TContaAcordo ContaAcordo(const std::string& coluna) {
    return coluna == "NUMERO_CONTA_ACORDO" ? TContaAcordo{"CONTA_CORRENTE_ACORDO", "nome_conta_acordo"}
                                           : TContaAcordo{"CONTA_CORRENTE_AC_PAGAR", "nome_conta_ac_pagar"};
}

}  // namespace

// The reference lets the callers both read and set the member. True means that the number was
// changed since the account was last settled, so the exit has to look it up.
bool& TF_ParametroFinanceiroDetalhe::FlagConta(const std::string& coluna) {
    return coluna == "NUMERO_CONTA_ACORDO" ? PesquisarConta : PesquisarContaAcPagar;
}

void TF_ParametroFinanceiroDetalhe::AbreQConta(double id) {
    // The query is closed before its parameter changes, so Open runs it for the new id. It
    // supplies the number, the agency code and the name that the callers show.
    Q_Conta->Close();
    Q_Conta->ParamByName("ID").SetAsFloat(id);
    Q_Conta->Open();
}

// Lets the user pick an active account and writes its id, its number and the text shown for it.
// With the flag set, the list is cut to the number typed: after typing 1234 only accounts numbered
// 1234 appear, otherwise each active one does.
void TF_ParametroFinanceiroDetalhe::PesquisaContaCorrente(const std::string& coluna) {
    const TContaAcordo c = ContaAcordo(coluna);
    bool& flag = FlagConta(coluna);
    std::string sql =
        "SELECT NUMERO_CONTA \"Número Conta\", c.nome \"Nome\", a.nome \"Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"ID\" "
        "FROM KORVA_FIN.CONTA_CORRENTE c JOIN KORVA_FIN.AGENCIA a ON a.sequencial_agencia = c.sequencial_agencia "
        "WHERE c.ativa = 'S'";
    // The number typed enters the statement only as a quoted literal, in its exact digits.
    if (flag) sql += " AND NUMERO_CONTA = " + LiteralSql(TextoExato(MainTable->FieldByName(coluna).Value()));
    // The 4 asks for the fourth selected column, the account's id. The number would not do as a
    // result, since several agencies may use the same one.
    const db::TValue id = F_PesquisaGlobal5->Open(sql, 4, 1, 1, pgWordSearch, "");
    // Without a choice the flag stays as it was, so a number typed but not settled is looked up
    // again at the next exit.
    if (id.IsNull()) return;
    AbreQConta(id.AsFloat());
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName(c.Id).SetValue(id);
    MainTable->FieldByName(coluna).SetValue(Q_Conta->FieldByName("numero_conta").Value());
    MainTable->FieldByName(c.Mostrado).SetAsString("Agência: " + Q_Conta->FieldByName("codigo_agencia").AsString() + " " +
                                                   Q_Conta->FieldByName("nome_conta").AsString());
    // Cleared after the writes, because writing the number changes the edit, and ContaAcordoChange
    // may set the flag again while that happens.
    flag = false;
}

// Settles a typed account number. None found empties the account, one found is taken, and with
// several the user chooses. The id and the shown text are written together, so they do not
// describe different accounts.
void TF_ParametroFinanceiroDetalhe::SaidaContaCorrente(const std::string& coluna) {
    const TContaAcordo c = ContaAcordo(coluna);
    bool& flag = FlagConta(coluna);
    // An unchanged number is not looked up, so passing through the edit costs no query and does
    // not put the row in edit state.
    if (!flag) return;
    // Cleared before the lookup, so a number that fails is not tried again at each exit until the
    // user changes it.
    flag = false;
    auto escreve = [this](const char* campo, const db::TValue& v) {
        if (MainTable->State() == db::dsBrowse) MainTable->Edit();
        MainTable->FieldByName(campo).SetValue(v);
    };
    const std::string numero = Trim(Controle(coluna)->Text());
    // An emptied edit means no account: the id must go together with the shown text, or the row
    // would keep an account the user no longer sees.
    if (numero.empty()) {
        escreve(c.Mostrado, db::TValue());
        escreve(c.Id, db::TValue());
        return;
    }
    try {
        db::TQuery q;
        q.SetDatabaseName("Data_Base");
        // The count comes first because the number alone does not identify an account: 0, 1 and
        // more each need a different answer.
        q.SQL().Add("SELECT COUNT(*) QTDE FROM KORVA_FIN.CONTA_CORRENTE CC JOIN KORVA_FIN.AGENCIA AG");
        q.SQL().Add("  ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA WHERE CC.NUMERO_CONTA IN (:CONTA)");
        q.ParamByName("CONTA").SetValue(MainTable->FieldByName(coluna).Value());
        q.Open();
        const long long qtde = q.FieldByName("QTDE").AsInteger();
        if (qtde == 1) {
            // The number is known to belong to one account here, so looking up the id by number
            // alone cannot hit the wrong one.
            const db::TValue id = BuscaValor("KORVA_FIN.CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "",
                                             MainTable->FieldByName(coluna).Value());
            const double valor = id.AsFloat();
            // Loads the agency and the name before the text below is put together from them.
            AbreQConta(valor);
            // The spelling of the screens' text, kept as it is.
            escreve(c.Mostrado, db::TValue("Agênca:" + Q_Conta->FieldByName("codigo_agencia").AsString() + " " +
                                           Q_Conta->FieldByName("nome_conta").AsString()));
            escreve(c.Id, db::TValue(valor));
        } else if (qtde == 0) {
            // The number is emptied in the row and in the edit, along with the id and the text.
            // The focus goes back when it can, but there is no Abort, so the exit itself is not
            // refused.
            MessageDlg("Conta não encontrada! Por favor, verifique!", TMsgDlgType::mtError, mbOK);
            escreve(c.Mostrado, db::TValue());
            escreve(c.Id, db::TValue());
            escreve(coluna.c_str(), db::TValue());
            Controle(coluna)->SetText("");
            if (Controle(coluna)->CanFocus()) FocusControl(Controle(coluna));
        } else {
            // The same number at several agencies: the user picks one.
            flag = true;
            // The flag was set again just above so that the search lists the accounts with this
            // number. If the user closes it without a choice, the flag stays set and the next exit
            // asks once more.
            PesquisaContaCorrente(coluna);
        }
    } catch (const EAbort&) {
        // An abort is a deliberate stop and must reach the caller; without this clause the
        // catch-all below would swallow it and empty the account.
        throw;
    } catch (...) {
        // Any failure here (an id that is not a number, say) only empties the account.
        escreve(c.Mostrado, db::TValue());
        escreve(c.Id, db::TValue());
    }
}

// Shows the description first, then checks the code. The description is written even when the
// lookup finds nothing, so an old one does not stay beside a new code; the checks afterwards may
// still refuse the exit.
void TF_ParametroFinanceiroDetalhe::SaidaEmpenho() {
    db::TField& codigo = MainTable->FieldByName("EMPENHO_CONVERSAO_PAGAR");
    const db::TValue descricao = BuscaValor("KORVA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "",
                                            db::TValue(codigo.IsNull() ? 0.0 : codigo.AsFloat()));
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName("DESCRICAO_EMPENHO").SetValue(descricao);
    TControl* edit = Controle("EMPENHO_CONVERSAO_PAGAR");
    const std::string texto = Trim(edit->Text());
    // An empty code is allowed: its description was looked up as code 0 above, and no check
    // follows.
    if (texto.empty()) return;
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT ativo, tipo_empenho_financeiro FROM korva_ger.empenho WHERE codigo_empenho = :codigo_empenho");
    q.ParamByName("codigo_empenho").SetAsString(texto);
    q.Open();
    const char* aviso = nullptr;
    // A code that is not found counts as deactivated. The financial flag is looked at only for an
    // active one: active 1 with a type of 0 gives the second message.
    if (q.IsEmpty() || q.FieldByName("ativo").AsFloat() == 0) aviso = "Empenho Desativado!!";
    else if (q.FieldByName("tipo_empenho_financeiro").AsFloat() == 0) aviso = "Empenho não ativado para Financeiro!!";
    if (!aviso) return;
    MessageDlg(aviso, TMsgDlgType::mtWarning, mbOK);
    if (edit->CanFocus()) FocusControl(edit);
    // Reached only with a warning shown; the exit is refused with the typed code still in place.
    Abort();
}

// Handles the columns whose exit fits none of the general variants, one branch for each. The
// branches differ on purpose in what an unknown code does: some refuse the exit with Abort, others
// only warn. A column without a branch has just its field read here, so a new special column needs
// one.
void TF_ParametroFinanceiroDetalhe::SaidaEspecial(const std::string& coluna) {
    if (coluna == "EMPENHO_CONVERSAO_PAGAR") {
        SaidaEmpenho();
        return;
    }
    if (coluna == "NUMERO_CONTA_ACORDO" || coluna == "NUMERO_CONTA_AC_PAGAR") {
        // The two account columns settle by their flag, so they leave before the general steps
        // below.
        SaidaContaCorrente(coluna);
        return;
    }
    db::TField& codigo = MainTable->FieldByName(coluna);
    // Used by the branches below for writing to the row, so that a browsed row enters edit before
    // its first change.
    auto escreve = [this](const char* campo, const db::TValue& v) {
        if (MainTable->State() == db::dsBrowse) MainTable->Edit();
        MainTable->FieldByName(campo).SetValue(v);
    };
    auto focaSePuder = [this, &coluna] {
        if (Controle(coluna)->CanFocus()) FocusControl(Controle(coluna));
    };
    const char* const kAutoTexto = "ATENÇÃO! Auto Texto não localizado. Por favor verifique.";
    if (coluna == "ID_AUTO_TEXTO_REPROVA" || coluna == "ID_AUTO_TEXTO_INADIMPLENCIA") {
        // Both columns look in the same table and differ in the target column and in the process
        // the text must belong to, 9 or 1. A text of the other process is therefore reported as
        // not found.
        const bool reprova = coluna == "ID_AUTO_TEXTO_REPROVA";
        const char* nome = reprova ? "NOME_AUTO_TEXTO_REPROVA" : "DESCRICAO_AUTO_TEXTO_INAD";
        if (Trim(Controle(coluna)->Text()).empty()) {
            // The edit's text and not the field decides about empty. The name becomes an empty
            // string here, while other branches write null.
            escreve(nome, db::TValue(std::string()));
            return;
        }
        const db::TValue v = BuscaValor("KORVA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO",
                                        reprova ? "ID_PROCESSO_NOTIFICACAO = 9" : "ID_PROCESSO_NOTIFICACAO = 1",
                                        codigo.Value());
        // The old name is removed before the message, the focus returns, and Abort comes last
        // because nothing after it would run.
        if (v.IsNull()) {
            escreve(nome, db::TValue(std::string()));
            MessageDlg(kAutoTexto, TMsgDlgType::mtWarning, mbOK);
            focaSePuder();
            Abort();
        }
        escreve(nome, db::TValue(v.AsString()));
    } else if (coluna == "ID_AUTO_TEXTO_REPROVA_RECEBER" || coluna == "ID_AUTO_TEXTO_REPROVA_PAGAR") {
        // The name is only shown; no column is written (the code reaches its column with the row).
        TControl* mostrado = descricoes_.at(coluna);
        const std::string texto = Trim(Controle(coluna)->Text());
        // "0" counts as no code, so it clears the shown name without a warning.
        if (texto.empty() || texto == "0") {
            mostrado->SetText("");
            return;
        }
        // The lookup sets no process condition, so a text of another process gets its name shown
        // here; ValidaAutoTextos checks the process when the row is saved.
        const db::TValue v = BuscaValor("KORVA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", "", db::TValue(texto));
        if (v.IsNull()) {
            mostrado->SetText("");
            MessageDlg(kAutoTexto, TMsgDlgType::mtWarning, mbOK);
            focaSePuder();
            Abort();
        }
        mostrado->SetText(v.AsString());
    } else if (coluna == "CODIGO_INSTRUCAO_BAIXA_BANCO") {
        if (Trim(Controle(coluna)->Text()).empty()) {
            escreve("instrucao_cobranca_descricao", db::TValue(std::string()));
            return;
        }
        db::TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("SELECT tipo_complemento, descricao, complemento tem_complemento,");
        q.SQL().Add("       KORVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) PERMISSAO_USUARIO");
        q.SQL().Add("  FROM KORVA_FIN.Instrucao_Cobranca");
        q.SQL().Add(" WHERE codigo_instrucao_cobranca = :codigo AND visivel_titulo_receber = 1");
        // A null code is searched as 0, so the parameter has a number in each case.
        q.ParamByName("codigo").SetAsFloat(codigo.IsNull() ? 0.0 : codigo.AsFloat());
        q.Open();
        // An unknown instruction is reported and the focus goes back, but the exit is not refused
        // and the description is left as it was.
        if (q.IsEmpty()) {
            MessageDlg("A instrução de cobrança informada não foi encontrada.", TMsgDlgType::mtError, mbOK);
            focaSePuder();
            return;
        }
        // Anything but 1 is a refusal. The permission is computed by the database in the same
        // query, so one round trip gives both the answer and the description for the message.
        if (q.FieldByName("PERMISSAO_USUARIO").AsFloat() != 1.0) {
            MessageDlg("Operação não permitida! Usuário: \"" + UsuarioBanco() +
                           "\", não tem permissão na instrução de cobrança: \"" + q.FieldByName("descricao").AsString() +
                           "\".  Por favor, verifique",
                       TMsgDlgType::mtInformation, mbOK);
            focaSePuder();
            // An instruction the user may not use is refused, not only reported.
            Abort();
        }
        // Reached only when the instruction was found and the user may use it, so its description
        // does not appear for a refused one.
        escreve("instrucao_cobranca_descricao", db::TValue(q.FieldByName("descricao").AsString()));
    } else if (coluna == "CODIGO_EMPRESA_LOCAL_TIT_PAGAR") {
        const double numero = codigo.IsNull() ? 0.0 : codigo.AsFloat();
        // Null and 0 both mean no company here and clear the name without a message.
        if (numero == 0) {
            escreve("RAZAO_EMPRESA_LOCAL", db::TValue());
            return;
        }
        const db::TValue v = BuscaValor("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", db::TValue(numero));
        if (!v.IsNull()) {
            escreve("RAZAO_EMPRESA_LOCAL", v);
            return;
        }
        // This column only warns: the name is cleared afterwards and the exit goes on. The '\r'
        // splits the message into two lines.
        MessageBox("Empresa não localizada!\rVerifique se o código foi digitado corretamente.", " Atenção ",
                   MB_OK | MB_ICONWARNING);
        // An edit that still has the focus is left alone; PesquisaClick has already put it there
        // when the code came from the search.
        if (!Controle(coluna)->Focused()) focaSePuder();
        escreve("RAZAO_EMPRESA_LOCAL", db::TValue());
    } else if (coluna == "CODIGO_SITUACAO") {
        long long numero = 0;
        // stoll stops at the first character that is no digit, so the end position is compared
        // with the length: "12" gives 12, "12a" gives 0. Text without a leading number, or too
        // large for the type, throws and also gives 0.
        try {
            const std::string texto = Trim(Controle(coluna)->Text());
            size_t fim = 0;
            numero = texto.empty() ? 0 : std::stoll(texto, &fim);
            if (fim != texto.size()) numero = 0;
        } catch (...) {
            numero = 0;
        }
        // No usable number means no situation: the stored key is cleared together with the
        // description.
        if (numero == 0) {
            escreve("BV_SITUACAO_CLIENTE", db::TValue());
            escreve("DESCRICAO_SITUACAO_CLIENTE", db::TValue());
            return;
        }
        db::TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("SELECT sequencial_situacao_cliente, codigo_situacao, descricao FROM korva_fin.situacao_cliente");
        q.SQL().Add(" WHERE codigo_situacao = :codigo_situacao");
        q.ParamByName("codigo_situacao").SetAsFloat(static_cast<double>(numero));
        q.Open();
        // The description is cleared and the exit refused. The key is not touched on this path, as
        // it is written only once the situation has been found.
        if (q.IsEmpty()) {
            MessageDlg("Situação Cliente não localizada, ou não cadastrada no Brivanto. !", TMsgDlgType::mtWarning, mbOK);
            escreve("DESCRICAO_SITUACAO_CLIENTE", db::TValue());
            focaSePuder();
            Abort();
        }
        // The user types the situation's code while the row stores its sequential key, so the key
        // from the query is what goes into the column.
        escreve("BV_SITUACAO_CLIENTE", q.FieldByName("sequencial_situacao_cliente").Value());
        escreve("DESCRICAO_SITUACAO_CLIENTE", db::TValue(q.FieldByName("descricao").AsString()));
    } else if (coluna == "CODIGO_ESPECIE_TITULO_DIF") {
        // This code is compared as text, so leading zeros count: "01" and "1" are different keys.
        const std::string texto = codigo.AsString();
        if (texto.empty()) {
            escreve("DESC_ESP_TITULO_DIF", db::TValue());
            return;
        }
        const db::TValue v = BuscaValor("KORVA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", "", db::TValue(texto));
        // An unknown code is reported and its description cleared, but the code stays and the exit
        // is not refused.
        if (v.IsNull()) {
            MessageDlg("ATENÇÃO! Espécie Título não localizado. Por favor verifique.", TMsgDlgType::mtWarning, mbOK);
            escreve("DESC_ESP_TITULO_DIF", db::TValue());
            return;
        }
        escreve("DESC_ESP_TITULO_DIF", db::TValue(v.AsString()));
    }
}

// Describes or refuses a code by the variant in its table entry. The entry gives the table, the
// columns, the extra condition and the message; the variant says what zero, empty and unknown
// codes do. PesquisaClick ends here as well, so a change to a variant affects typed and picked
// codes alike.
void TF_ParametroFinanceiroDetalhe::SaidaCodigo(const std::string& coluna) {
    using pesquisas_parametro::TVariante;
    const pesquisas_parametro::TMembro* m = pesquisas_parametro::Membro(coluna);
    if (!m || !MainTable || !MainTable->Active()) return;
    // The entry was fetched with the full key, but the dataset knows only the name without its
    // suffix.
    db::TField& codigo = MainTable->FieldByName(SemSufixo(coluna));
    db::TField& descricao = MainTable->FieldByName(m->Descricao);
    auto escreve = [this](db::TField& f, const db::TValue& v) {
        if (MainTable->State() == db::dsBrowse) MainTable->Edit();
        f.SetValue(v);
    };
    // The column read as a number: empty (or not a number) reads 0.
    double numero = 0;
    // Text columns are not converted, so they leave 0 here. A variant that tests this number for
    // zero would thus treat a text column as empty.
    if (codigo.DataType() != db::ftString && !codigo.IsNull()) numero = codigo.AsFloat();
    const long long empresa = static_cast<long long>(MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
    // No condition gives an empty string, the marker gives one built for the row's company, and
    // other text is passed on as it is.
    const std::string condicao = !m->Condicao                          ? std::string()
                                 : std::string(m->Condicao) == "<empresa>" ? pesquisas_parametro::CondicaoEmpresa(empresa)
                                                                         : std::string(m->Condicao);
    auto busca = [&](const db::TValue& chave) { return BuscaValor(m->Tabela, m->Nome, m->Chave, condicao, chave); };
    // The key must have the type of the column it is compared with: a code "007" is searched as
    // that text for a text key, and as a number otherwise.
    const db::TValue chave =
        m->TipoChave == pesquisas_parametro::TChave::Texto ? db::TValue(codigo.AsString()) : db::TValue(numero);
    auto aviso = [&] { MessageDlg(m->Mensagem, TMsgDlgType::mtWarning, mbOK); };
    switch (m->Variante) {
        case TVariante::Especial:
            SaidaEspecial(coluna);
            return;
        case TVariante::Simples: {
            // An unknown code gives an empty description without a warning or a refusal.
            const db::TValue v = busca(chave);
            escreve(descricao, v.IsNull() ? db::TValue(std::string()) : db::TValue(v.AsString()));
            return;
        }
        case TVariante::Valor:
            // The lookup result is stored unchanged, so an unknown code leaves null here where the
            // variant above leaves an empty string.
            escreve(descricao, busca(chave));
            return;
        case TVariante::ContaSePreenchida:
            // The one difference from the account variant below: an empty code ends here, so it
            // brings no message about a missing account.
            if (codigo.IsNull() || Trim(codigo.AsString()).empty()) return;
            [[fallthrough]];
        case TVariante::Conta: {
            // Accounts are looked up by number whatever key type the entry states.
            const db::TValue v = busca(db::TValue(numero));
            escreve(descricao, v);
            // An account with an empty name is reported like a missing one. The user is warned,
            // but the exit is not refused and the code stays.
            if (v.IsNull() || v.AsString().empty())
                MessageDlg("Conta não cadastrada para esta empresa!", TMsgDlgType::mtWarning, mbOK);
            return;
        }
        case TVariante::Estrita:
        case TVariante::EstritaSemZero: {
            if (numero == 0) {
                // For zero the first variant empties code and description, so a typed 0 ends as
                // null. The second leaves both columns as they are.
                if (m->Variante == TVariante::Estrita) {
                    escreve(descricao, db::TValue());
                    escreve(codigo, db::TValue());
                }
                return;
            }
            const db::TValue v = busca(chave);
            if (v.IsNull()) {
                // The warning comes first, then both columns are emptied and the exit refused. The
                // user gets back an empty edit and not the wrong code.
                aviso();
                escreve(descricao, db::TValue());
                escreve(codigo, db::TValue());
                Abort();
            }
            escreve(descricao, db::TValue(v.AsString()));
            return;
        }
        case TVariante::Convertida:
        case TVariante::ConvertidaSemVazio: {
            // This pair reads what stands in the edit and converts it, so the check does not
            // depend on the number read from the column above.
            const std::string texto = Trim(Controle(coluna)->Text());
            if (texto.empty()) {
                // Of the two, only the first clears the description for an empty text; the other
                // leaves it standing.
                if (m->Variante == TVariante::Convertida) escreve(descricao, db::TValue());
                return;
            }
            // A text that is not a number finds nothing.
            const auto convertido = pesquisa::NumeroSql(texto);
            // Text that does not convert skips the query and takes the path of an unknown code:
            // "12x" is refused with the same message as a number not in the table.
            const db::TValue v = convertido ? busca(db::TValue(*convertido)) : db::TValue();
            if (v.IsNull()) {
                aviso();
                // Only the description is emptied; the code stays in the edit for the user to
                // correct.
                escreve(descricao, db::TValue());
                Abort();
            }
            escreve(descricao, db::TValue(v.AsString()));
            return;
        }
        case TVariante::RecusaMantem: {
            // Zero clears the description and is accepted, but the code itself is not changed to
            // null.
            if (numero == 0) {
                escreve(descricao, db::TValue());
                return;
            }
            const db::TValue v = busca(chave);
            // The result is written before it is judged, so an unknown code loses its old
            // description. Then come the warning, the focus and the refusal, with the typed code
            // kept.
            escreve(descricao, v);
            if (v.IsNull() || v.AsString().empty()) {
                aviso();
                if (Controle(coluna)->CanFocus()) FocusControl(Controle(coluna));
                Abort();
            }
            return;
        }
    }
}

TControl* TF_ParametroFinanceiroDetalhe::Controle(const std::string& coluna) const {
    // An unknown column gives null and not an exception, so a caller must test the result unless
    // it knows that the resource has the control.
    auto it = controles_.find(coluna);
    return it == controles_.end() ? nullptr : it->second;
}

TSpeedButton* TF_ParametroFinanceiroDetalhe::Botao(const std::string& coluna) const {
    auto it = botoes_.find(coluna);
    return it == botoes_.end() ? nullptr : it->second;
}

TCheckBox* TF_ParametroFinanceiroDetalhe::Caixa(const std::string& coluna) const {
    // The result is null both for a column without a control and for one whose control is not a
    // check box.
    return dynamic_cast<TCheckBox*>(Controle(coluna));
}

TLabel* TF_ParametroFinanceiroDetalhe::Rotulo(const std::string& coluna) const {
    auto it = rotulos_.find(coluna);
    return it == rotulos_.end() ? nullptr : it->second;
}

TControl* TF_ParametroFinanceiroDetalhe::PrimeiroEditavel() const {
    // Goes through the controls in tab order, so the first that fits is the one the Tab key would
    // reach first.
    for (TControl* c : TabList()) {
        // isVisibleTo asks whether the control would be visible once the window is. A plain
        // visibility test would fail for each control while the window itself is not yet on the
        // screen.
        if (!c->CanFocus() || !c->Widget() || !c->Widget()->isVisibleTo(Window())) continue;
        // Read-only edits can still take the focus, so they are sorted out here. The two control
        // families hold the setting in different places, hence the two tests.
        if (auto* ro = dynamic_cast<IReadOnlyControl*>(c); ro && ro->ReadOnly()) continue;
        if (auto* cx = dynamic_cast<IcxEditControl*>(c); cx && cx->Properties().ReadOnly) continue;
        return c;
    }
    return nullptr;
}

// ---- what the list's checks see --------------------------------------------------------------

TTabSheet* TF_ParametroFinanceiroDetalhe::AbaDeTitulo(const std::string& titulo, TTabSheet* dentro) const {
    // Captions may repeat at different levels, so the place decides. With `dentro` null only tabs
    // of the main page control count; otherwise the tab must have `dentro` somewhere among its
    // parents, however deep.
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* tab = dynamic_cast<TTabSheet*>(Components(i));
        if (!tab || tab->Caption() != titulo) continue;
        if (!dentro) {
            if (tab->PageControl() == PageControl1) return tab;
            continue;
        }
        for (TControl* p = tab->Parent(); p; p = p->Parent())
            if (p == dentro) return tab;
    }
    return nullptr;
}

void TF_ParametroFinanceiroDetalhe::MostraPagina(const std::string& pagina, const std::string& subPagina) {
    // The outer page is needed both to bring it forward and to limit the search for the inner one.
    // If only the inner title is unknown, the outer page has still been shown.
    TTabSheet* tab = AbaDeTitulo(pagina, nullptr);
    if (!tab) return;
    tab->PageControl()->SetActivePage(tab);
    if (subPagina.empty()) return;
    if (TTabSheet* sub = AbaDeTitulo(subPagina, tab)) sub->PageControl()->SetActivePage(sub);
}

void TF_ParametroFinanceiroDetalhe::Foca(const std::string& coluna) {
    // A column without a control is passed over silently, so a check may name a column this screen
    // does not show.
    TControl* c = Controle(coluna);
    if (!c) return;
    // The inner tabs the control stands on come forward too, so that it can take the focus.
    for (TControl* p = c->Parent(); p; p = p->Parent())
        if (auto* tab = dynamic_cast<TTabSheet*>(p)) tab->PageControl()->SetActivePage(tab);
    if (c->CanFocus()) FocusControl(c);
}

bool TF_ParametroFinanceiroDetalhe::TemFoco(const std::string& coluna) const {
    TControl* c = Controle(coluna);
    // Compares with the form's active control, and an unknown column is never reported as focused
    // because the null test comes first.
    return c && ActiveControl() == c;
}

bool TF_ParametroFinanceiroDetalhe::DesdeMarcado() const { return rbDesde->Checked(); }
bool TF_ParametroFinanceiroDetalhe::AteMarcado() const { return rbAte->Checked(); }

// ---- row state -----------------------------------------------------------------------------------

bool TF_ParametroFinanceiroDetalhe::Editando() const {
    return MainTable && (MainTable->State() == db::dsEdit || MainTable->State() == db::dsInsert);
}

bool TF_ParametroFinanceiroDetalhe::Vale1(const char* coluna) const {
    // A missing or closed table, a null field and any value but 1 read as false, so the callers
    // may ask before a row is open.
    if (!MainTable || !MainTable->Active()) return false;
    const db::TField& f = MainTable->FieldByName(coluna);
    return !f.IsNull() && f.AsFloat() == 1.0;
}

void TF_ParametroFinanceiroDetalhe::Limpa(const char* coluna) {
    // Outside edit and insert this does nothing and does not start an edit. The rules that use it
    // can therefore run while a row is merely being shown, without changing it.
    if (!Editando()) return;
    MainTable->FieldByName(coluna).Clear();
}

void TF_ParametroFinanceiroDetalhe::Cor(TControl* c, bool normal) {
    // Accepts null, so the result of a lookup or a cast can be passed without a test.
    if (c) c->SetColor(normal ? clWindow : clBtnFace);
}

void TF_ParametroFinanceiroDetalhe::habilitaInstrucaoPDV(bool habilita) {
    for (const char* c : {"CONV_COD_INSTRUCAO_VENCIMENTO", "CONV_COD_INSTRUCAO_VCTORIGINAL"}) {
        auto* e = dynamic_cast<TDBEdit*>(Controle(c));
        // The edit becomes read-only and is not disabled, so its text can still be selected. The
        // grey colour and the missing tab stop show that it takes no typing.
        e->SetReadOnly(!habilita);
        Cor(e, habilita);
        e->SetTabStop(habilita);
        Botao(c)->SetEnabled(habilita);
    }
    // Codes and descriptions go together, and only while the row is being edited; on a browsed row
    // the controls are locked but the stored values stay.
    if (!habilita && Editando())
        for (const char* c : {"CONV_COD_INSTRUCAO_VCTORIGINAL", "CONV_COD_INSTRUCAO_VENCIMENTO", "DESC_INST_PDV_VENCIMENTO",
                              "DESC_INST_PDV_VCTO_ORIGINAL"})
            Limpa(c);
}

void TF_ParametroFinanceiroDetalhe::habilitaControleVencimentoDiasFixos(bool status) {
    auto* e = dynamic_cast<TDBEdit*>(Controle("OCORRENCIA_PAGAR_DIAS_FIXOS"));
    e->SetReadOnly(!status);
    Cor(e, status);
    Botao("OCORRENCIA_PAGAR_DIAS_FIXOS")->SetEnabled(status);
    // The code is cleared with its description, so that no occurrence remains stored behind an
    // edit the user cannot reach.
    if (!status && Editando()) {
        Limpa("OCORRENCIA_PAGAR_DIAS_FIXOS");
        Limpa("desc_ocorrencia_dias_fixos");
    }
    // The list of fixed days follows the same switch. The pointer is tested because the helper is
    // made and released apart from the controls.
    if (SubListas) SubListas->HabilitaDias(status);
}

void TF_ParametroFinanceiroDetalhe::HabilitaAutoTexto(const char* coluna, const char* descricao, bool habilitado) {
    // Label, edit, button and shown name are switched as one group. at() throws for a missing
    // label or name; the edit and the button must exist too, as the loop does not test them.
    for (TControl* x : {static_cast<TControl*>(rotulos_.at(coluna)), Controle(coluna), static_cast<TControl*>(Botao(coluna)),
                        descricoes_.at(coluna)})
        x->SetEnabled(habilitado);
    Cor(Controle(coluna), habilitado);
    // Switching the group off also empties the code and the name, but only in a row being edited,
    // so showing a row does not alter it.
    if (!habilitado && Editando()) {
        Limpa(coluna);
        Limpa(descricao);
    }
}

void TF_ParametroFinanceiroDetalhe::HabilitaAutoTextoReceber(bool habilitado) {
    HabilitaAutoTexto("ID_AUTO_TEXTO_REPROVA_RECEBER", "descricao_auto_texto_Rec", habilitado);
}

void TF_ParametroFinanceiroDetalhe::HabilitaAutoTextoPagar(bool habilitado) {
    HabilitaAutoTexto("ID_AUTO_TEXTO_REPROVA_PAGAR", "descricao_auto_texto_Pag", habilitado);
}

bool TF_ParametroFinanceiroDetalhe::AutoTextoValido(double processo, double idAutoTexto) {
    // Tells whether the text exists for this process: a text that exists but belongs to another
    // process gives false as well.
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT 1 FROM KORVA.AUTO_TEXTO ATXT");
    q.SQL().Add(" WHERE ATXT.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO_NOTIFICACAO");
    q.SQL().Add("   AND ATXT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO");
    q.ParamByName("ID_PROCESSO_NOTIFICACAO").SetAsFloat(processo);
    q.ParamByName("ID_AUTO_TEXTO").SetAsFloat(idAutoTexto);
    q.Open();
    return !q.IsEmpty();
}

void TF_ParametroFinanceiroDetalhe::AjustaMotivoBloqueioPadrao() {
    // Called when a blocking box is ticked; outside edit and insert the row is not touched.
    if (!Editando()) return;
    db::TField& f = MainTable->FieldByName("BV_CODIGO_MOTIVO_BLOQUEIO");
    // "0" is no reason chosen, as empty is.
    const std::string texto = Trim(f.AsString());
    // A reason already chosen is kept; 12 goes in only for an empty text or "0".
    if (texto.empty() || texto == "0") f.SetAsInteger(12);
}

// Each side of the history period is given either as a date or as a number of days, and the column
// of the other form must be empty. The button says both which side and which form.
void TF_ParametroFinanceiroDetalhe::RegraHistorico(TRadioButton* botao) {
    // For example rbAte gives inicio false and data true: the end date is enabled, the end days
    // are disabled, and DIA_FIM_HISTORICO_CLIENTE is the column to clear.
    const bool inicio = botao == rbDesde || botao == rbAnterior;
    const bool data = botao == rbDesde || botao == rbAte;
    TControl* dataEdit = Controle(inicio ? "DATA_INICIO_HISTORICO_CLIENTE" : "DATA_FIM_HISTORICO_CLIENTE");
    TControl* diasEdit = Controle(inicio ? "DIA_INICIO_HISTORICO_CLIENTE" : "DIA_FIM_HISTORICO_CLIENTE");
    TLabel* rotulo = inicio ? lbDiasInicio : lbDiasFim;
    dataEdit->SetEnabled(data);
    diasEdit->SetEnabled(!data);
    rotulo->SetEnabled(!data);
    if (!MainTable || !MainTable->Active()) return;
    const char* limpa = data ? (inicio ? "DIA_INICIO_HISTORICO_CLIENTE" : "DIA_FIM_HISTORICO_CLIENTE")
                             : (inicio ? "DATA_INICIO_HISTORICO_CLIENTE" : "DATA_FIM_HISTORICO_CLIENTE");
    // An already empty column needs no write, so choosing a form in an unchanged row does not by
    // itself put it in edit state.
    if (MainTable->FieldByName(limpa).IsNull()) return;
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName(limpa).Clear();
}

void TF_ParametroFinanceiroDetalhe::Marca(TRadioButton* marcado, TRadioButton* outro) {
    // The other button is unchecked first, so the two are not both checked in between.
    outro->SetChecked(false);
    marcado->SetChecked(true);
}

void TF_ParametroFinanceiroDetalhe::TabGeralShow() {
    if (!MainTable || !MainTable->Active()) return;
    auto vazio = [this](const char* c) { return MainTable->FieldByName(c).IsNull(); };
    // The date is tested first and wins: if both columns of a side were filled, the rule for the
    // date would clear the days. With neither filled, the buttons and edits of that side are left
    // as they are.
    if (!vazio("DATA_INICIO_HISTORICO_CLIENTE")) {
        RegraHistorico(rbDesde);
    } else if (!vazio("DIA_INICIO_HISTORICO_CLIENTE")) {
        RegraHistorico(rbAnterior);
        Marca(rbAnterior, rbDesde);
    }
    // The end of the period is settled apart from the start, so one may be a date and the other a
    // number of days.
    if (!vazio("DATA_FIM_HISTORICO_CLIENTE")) {
        RegraHistorico(rbAte);
    } else if (!vazio("DIA_FIM_HISTORICO_CLIENTE")) {
        RegraHistorico(rbApos);
        Marca(rbApos, rbAte);
    }
}

// Applies what a check box governs: dependent controls are enabled or locked, and the columns
// behind them are emptied when it is off. It serves the user's click and also FormShow, so its
// branches must cope with a row that is only being shown.
void TF_ParametroFinanceiroDetalhe::RegraCaixa(const std::string& coluna) {
    // A column without a check box counts as not ticked.
    const bool marcado = Caixa(coluna) && Caixa(coluna)->Checked();
    if (coluna == "GERA_MOVIMENTOBANC_LIB_CREDITO") {
        for (TControl* c : {Controle("CONTA_TAXA"), static_cast<TControl*>(Botao("CONTA_TAXA")),
                            Controle("DATA_INCIO_MOVI_LIB_CREDITO")})
            c->SetEnabled(marcado);
        // Ticking the box proposes a start date, but one already stored is kept. The writing is
        // skipped for a closed table, while the controls above are switched regardless.
        if (MainTable && MainTable->Active() && marcado &&
            MainTable->FieldByName("DATA_INCIO_MOVI_LIB_CREDITO").IsNull()) {
            if (MainTable->State() == db::dsBrowse) MainTable->Edit();
            // The date value counts days with the time as its fraction, so the cast to a whole
            // number drops the time: 45000.75 becomes 45000, midnight of that day.
            MainTable->FieldByName("DATA_INCIO_MOVI_LIB_CREDITO").SetAsDateTime(TDateTime(static_cast<double>(
                static_cast<long long>(DataServidor().Value()))));
        }
    } else if (coluna == "OBRIG_APROV_RECEBER_MANUAIS") {
        // The controls follow the box in each case; the code and its name are emptied only in a
        // row being edited.
        Controle("ID_AUTO_TEXTO_REPROVA")->SetEnabled(marcado);
        Botao("ID_AUTO_TEXTO_REPROVA")->SetEnabled(marcado);
        if (!marcado && Editando()) {
            Limpa("ID_AUTO_TEXTO_REPROVA");
            Limpa("NOME_AUTO_TEXTO_REPROVA");
        }
    } else if (coluna == "SOLICITA_MOTIVO_ALT_LIMITE_CRE") {
        auto* e = dynamic_cast<TDBEdit*>(Controle("PRAZO_AVALIACAO_CREDITO"));
        // Clearing comes before the lock on the edit. Limpa does nothing for a browsed row, so
        // there only the appearance changes.
        if (!marcado) Limpa("PRAZO_AVALIACAO_CREDITO");
        e->SetReadOnly(!marcado);
        Cor(e, marcado);
    } else if (coluna == "CONV_ALTERA_VENCIMENTODESATIVA") {
        habilitaInstrucaoPDV(marcado);
    } else if (coluna == "UTILIZA_CTRL_VECTO_DIAS_FIXOS") {
        if (MainTable && Editando()) {
            // Posted to the row at once.
            habilitaControleVencimentoDiasFixos(Vale1("UTILIZA_CTRL_VECTO_DIAS_FIXOS"));
        } else {
            // Outside edit and insert the box itself decides; while editing, the value in the row
            // does.
            habilitaControleVencimentoDiasFixos(marcado);
        }
    } else if (coluna == "APROVACAO_LIQ_CANCEL_PAGAR") {
        HabilitaAutoTextoPagar(marcado);
    } else if (coluna == "APROVACAO_LIQ_CANCEL_RECEBER") {
        HabilitaAutoTextoReceber(marcado);
    } else if (coluna == "GERAR_INSTRUCAO_BAIXA_BANCO") {
        // On a row that is only shown this rule does nothing at all, not even to the controls,
        // unlike the other branches.
        if (!Editando()) return;
        auto* e = dynamic_cast<TDBEdit*>(Controle("CODIGO_INSTRUCAO_BAIXA_BANCO"));
        e->SetReadOnly(!marcado);
        Botao("CODIGO_INSTRUCAO_BAIXA_BANCO")->SetEnabled(marcado);
        Cor(e, marcado);
        if (!marcado) {
            Limpa("CODIGO_INSTRUCAO_BAIXA_BANCO");
            Limpa("instrucao_cobranca_descricao");
        }
    } else if (coluna == "BV_ALTERAR_SITUACAO_BLOQUEIO") {
        TControl* e = Controle("CODIGO_SITUACAO");
        e->SetEnabled(marcado);
        Cor(e, marcado);
        Botao("CODIGO_SITUACAO")->SetEnabled(marcado);
        // The three columns are emptied together, since they are the code, the stored key and the
        // description of one situation. They are left alone when there is no code to remove.
        if (!marcado && MainTable && MainTable->Active() && !MainTable->FieldByName("CODIGO_SITUACAO").IsNull() &&
            Editando()) {
            Limpa("CODIGO_SITUACAO");
            Limpa("BV_SITUACAO_CLIENTE");
            Limpa("DESCRICAO_SITUACAO_CLIENTE");
        }
    } else {
        // The blocking boxes share one rule, and it works on ticking alone: clearing a box leaves
        // the reason in the row. A name that is not in the list ends here without effect.
        for (const char* b : kBlocos)
            if (coluna == b && marcado) AjustaMotivoBloqueioPadrao();
    }
}

// Brings the screen in line with the row. The base show comes first, then pages, labels and lists,
// then the rules that lock or clear dependent controls, and the focus last, because which control
// takes typing is known only after the rules.
void TF_ParametroFinanceiroDetalhe::FormShow(TComponent* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    for (TRadioButton* r : {rbDesde, rbAnterior, rbAte, rbApos}) r->SetEnabled(true);  // a lock comes at activation
    PageLiquidacao->SetActivePage(TabEspecies);
    if (Editando()) RegraCaixa("GERAR_INSTRUCAO_BAIXA_BANCO");
    PageControl1->SetActivePage(TabGeral);
    // True only while a row is being inserted. It decides below about the company, the columns
    // that one kind of save does not store, and the first focus.
    const bool novo = MainTable && MainTable->State() == db::dsInsert;
    // The company can be chosen only for a new row; on an existing one the edit and its search are
    // disabled.
    DBEdit1->SetEnabled(novo);
    SpeedButton1->SetEnabled(novo);
    if (novo && DBEdit1->CanFocus()) FocusControl(DBEdit1);
    if (MainTable && MainTable->Active()) {
        // The buttons are set here from the columns, the date before the days, without touching
        // edits or data; TabGeralShow applies the rules themselves near the end.
        if (!MainTable->FieldByName("DATA_INICIO_HISTORICO_CLIENTE").IsNull()) Marca(rbDesde, rbAnterior);
        else if (!MainTable->FieldByName("DIA_INICIO_HISTORICO_CLIENTE").IsNull()) Marca(rbAnterior, rbDesde);
        if (!MainTable->FieldByName("DATA_FIM_HISTORICO_CLIENTE").IsNull()) Marca(rbAte, rbApos);
        else if (!MainTable->FieldByName("DIA_FIM_HISTORICO_CLIENTE").IsNull()) Marca(rbApos, rbAte);
    }
    const db::TValue plano = ValorConfiguracao("plano_contas_unificado");
    // A missing setting reads 0. The value is kept because the searches use it later, and it must
    // be read before the caption below is chosen.
    plano_contas_unificado = plano.IsNull() ? 0 : static_cast<int>(plano.AsFloat());
    lbEmpenho->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil para Conversão" : "Empenho para Conversão");
    NameFieldsByLabels(rotulosDosCampos_);
    // The side lists are brought up to date after the base show, when the row they belong to is
    // known.
    SubListas->AoMostrar();
    FechamentoFluxo->Reabre();
    // Applies to a changed row only; for an inserted one the list's AfterInsert event has already
    // locked these controls.
    if (MainTable && MainTable->State() == db::dsEdit) habilitaInstrucaoPDV(Vale1("CONV_ALTERA_VENCIMENTODESATIVA"));
    {
        // Set here from the stored value and not through RegraCaixa, which would take the state of
        // the box and could clear the column.
        const bool prazo = Vale1("SOLICITA_MOTIVO_ALT_LIMITE_CRE");
        auto* e = dynamic_cast<TDBEdit*>(Controle("PRAZO_AVALIACAO_CREDITO"));
        e->SetReadOnly(!prazo);
        Cor(e, prazo);
    }
    habilitaControleVencimentoDiasFixos(Vale1("UTILIZA_CTRL_VECTO_DIAS_FIXOS"));
    // Filling the edits with the row's numbers may have set both flags. They are reset so that
    // leaving an edit the user did not change starts no lookup.
    PesquisarConta = false;
    PesquisarContaAcPagar = false;
    // The factoring list is opened for the row now shown, and its after-open event sets the
    // buttons.
    AbreDuplicataFactoring();
    RegraCaixa("OBRIG_APROV_RECEBER_MANUAIS");
    PageAcordos->SetActivePage(TabAcordoReceber);
    HabilitaAutoTextoPagar(Vale1("APROVACAO_LIQ_CANCEL_PAGAR"));
    HabilitaAutoTextoReceber(Vale1("APROVACAO_LIQ_CANCEL_RECEBER"));
    PageGeral->SetActivePage(TabGeralReceber);
    // Run again at each show so that new reasons appear; the combo box is refreshed afterwards
    // because it reads from this query.
    Qr_MotivoBloqueio->Close();
    Qr_MotivoBloqueio->Open();
    if (auto* c = dynamic_cast<TDBLookupComboBox*>(Controle("BV_CODIGO_MOTIVO_BLOQUEIO"))) c->Refresh();
    // This may write: with the box ticked and no start date stored, the row enters edit and
    // receives the server's date.
    RegraCaixa("GERA_MOVIMENTOBANC_LIB_CREDITO");
    // Values never stored are not typed: the cost object on a change, the two columns only a
    // change stores on a new row.
    Controle("OBJETO_CUSTO_ORCAMENTO")->SetEnabled(novo);
    Botao("OBJETO_CUSTO_ORCAMENTO")->SetEnabled(novo);
    // These two are the reverse of the cost object: open on a change, closed on a new row.
    Controle("REC_DESCONTO2_DESCONTO_ATE")->SetEnabled(!novo);
    Controle("QTDE_APROVACAO_FINANCEIRA")->SetEnabled(!novo);
    TabGeralShow();
    // The first focus is the company on a new row, else the first control that takes typing
    // (never the company's name, which is only shown).
    if (!novo)
        if (TControl* c = PrimeiroEditavel()) FocusControl(c);
}

void TF_ParametroFinanceiroDetalhe::FormActivate(TComponent* Sender) {
    TF_DetailGrid5::FormActivate(Sender);
    // The read-only lock has recorded controls by now. The steps inside add the search buttons and
    // the history buttons and then look for a place for the focus.
    if (SavedObjectsCount > 0) {
        for (auto& [coluna, botao] : botoes_) botao->SetEnabled(false);  // the lock takes the searches too
        // and the history period's buttons, which clear the column of the other choice
        for (TRadioButton* r : {rbDesde, rbAnterior, rbAte, rbApos}) r->SetEnabled(false);
        // Nothing takes typing now: the keyboard goes to the tabs, through which the user reads.
        TControl* ativo = ActiveControl();
        auto* ro = dynamic_cast<IReadOnlyControl*>(ativo);
        // The focus moves only when the active control is missing, read-only or disabled. If the
        // lock has left something that takes typing, that is preferred to the tabs.
        if (!ativo || (ro && ro->ReadOnly()) || !ativo->Enabled()) {
            if (TControl* c = PrimeiroEditavel()) FocusControl(c);
            else FocusControl(PageControl1);
        }
    }
    // Done at each activation, with the lock or without it.
    TabCobranca->SetTabVisible(false);
}

// For both sides, a ticked approval box demands a rejection text that exists for process 9. The
// payable side is checked first and the first failure ends the check, so the user sees one message
// at a time.
bool TF_ParametroFinanceiroDetalhe::ValidaAutoTextos() {
    struct TLado {
        const char* Caixa;
        const char* Coluna;
        const char* Lado;
    };
    const TLado lados[] = {{"APROVACAO_LIQ_CANCEL_PAGAR", "ID_AUTO_TEXTO_REPROVA_PAGAR", "Pagar"},
                           {"APROVACAO_LIQ_CANCEL_RECEBER", "ID_AUTO_TEXTO_REPROVA_RECEBER", "Receber"}};
    for (const TLado& l : lados) {
        // A side without the approval box needs no text, so what stands in its edit is not looked
        // at.
        if (!Caixa(l.Caixa)->Checked()) continue;
        long long codigo = 0;
        // The code is taken from the edit's text, and the whole text must be a number: "15" gives
        // 15, while "15x", an empty text or a value too large gives 0 and is treated as missing.
        try {
            const std::string texto = Trim(Controle(l.Coluna)->Text());
            size_t fim = 0;
            codigo = texto.empty() ? 0 : std::stoll(texto, &fim);
            if (fim != texto.size()) codigo = 0;
        } catch (...) {
            codigo = 0;
        }
        const std::string lado = l.Lado;
        if (codigo == 0) {
            MessageDlg("Quando o campo \"Necessita aprovação workflow para liquidação por cancelamento\" no Contas a " +
                           lado + " está ativado, \ré obrigatório informar o campo \"Auto texto quando reprovado\".",
                       TMsgDlgType::mtWarning, mbOK);
            return false;
        }
        // Existence alone is not enough: a text of another process, whose name the exit does show,
        // is refused here.
        if (!AutoTextoValido(9, static_cast<double>(codigo))) {
            MessageDlg("O Código do Auto texto informado não é válido para o campo \"Auto texto quando reprovado\" do "
                       "Contas a " + lado + " .",
                       TMsgDlgType::mtWarning, mbOK);
            return false;
        }
    }
    return true;
}

// ---- factoring exceptions ----------------------------------------------------------------------------
// Tab "Geral", "Negociação Desconto Título": the list of the row's factoring companies with their
// own settlement type, its update statements, its checks, the handlers of the resource's grid,
// buttons and pop-up menu, and the dialog that edits one exception. Adding or changing one saves the parameter row first, with
// every check of a save.

void TF_ParametroFinanceiroDetalhe::CriaFactoring() {
    InsAdicionaDaGrade(*GridFactoring, AdicionaFactoring1);
    // Sets the buttons and menu items for a list without rows, so change and delete are off until
    // the list is opened with some.
    HabilitaFactoring();

    // The dialog is made once and used for each add, change and delete; LiberaFactoring frees it.
    ui::CreateForm(F_ParametroDuplicataFactoring, this);
}

void TF_ParametroFinanceiroDetalhe::Q_DuplicataFactoringBeforeOpen(db::TDataSet&) {
    // Set at each opening and not once, so that closing and opening the query makes it follow the
    // row now in the editor.
    Q_DuplicataFactoring->ParamByName("ID_PARAMETRO").SetAsFloat(IdParametro());
}

// Runs after each opening, so the buttons match whether there are rows, also when an add or a
// delete has reopened the list.
void TF_ParametroFinanceiroDetalhe::Q_DuplicataFactoringAfterOpen(db::TDataSet&) { HabilitaFactoring(); }

void TF_ParametroFinanceiroDetalhe::Q_DuplicataFactoringAfterInsert(db::TDataSet& ds) {
    // The key is drawn at insert and the parameter's id is set with it, so the new row belongs to
    // the parameter before the user types anything.
    ds.FieldByName("ID_DESCONTO_DUPLICATA_FACTORIN").SetAsFloat(ProximoSequencial("KORVA_FIN.SQ_DESCONTO_DUPLICATA_FACTORIN"));
    ds.FieldByName("ID_PARAMETRO").SetAsFloat(IdParametro());
}

void TF_ParametroFinanceiroDetalhe::Q_DuplicataFactoringBeforeDelete(db::TDataSet&) {
    // The right is checked against the company of the parameter row, since the factoring row
    // itself is not what is passed here.
    regras_parametro::ExigeEmpresaDaLinha(MainTable);
}

// The menu items press the buttons, so menu and button share one handler with its checks of
// rights.
void TF_ParametroFinanceiroDetalhe::AdicionaFactoring1Click(TComponent*) { BTN_AdicionarFactoring->Click(); }
void TF_ParametroFinanceiroDetalhe::ModificaFactoring1Click(TComponent*) { BTN_AlterarFactoring->Click(); }
void TF_ParametroFinanceiroDetalhe::ExcluiFactoring1Click(TComponent*) { BTN_ExcluirFactoring->Click(); }

void TF_ParametroFinanceiroDetalhe::LiberaFactoring() {
    // The dialog goes before the links to the list are cut, then the grid lets go of the source
    // and the source of the query: from the outermost user inwards.
    FreeAndNil(F_ParametroDuplicataFactoring);
    GridFactoringDBTableView->SetDataSource(nullptr);
    DS_DuplicataFactoring->SetDataSet(nullptr);
}

double TF_ParametroFinanceiroDetalhe::IdParametro() const {
    // Without an open row the id is 0.
    if (!MainTable || !MainTable->Active()) return 0;
    return MainTable->FieldByName("ID_PARAMETRO").AsFloat();
}

void TF_ParametroFinanceiroDetalhe::AbreDuplicataFactoring() {
    // Closing first makes the query run again with the current id; opening an open query would
    // not.
    Q_DuplicataFactoring->Close();
    Q_DuplicataFactoring->Open();
}

void TF_ParametroFinanceiroDetalhe::HabilitaFactoring() {
    // The read-only lock keeps what it recorded.
    if (SavedObjectsCount > 0) return;
    // Changing and deleting need a row, so the four controls follow whether the open list has one.
    // Adding is not touched here.
    const bool linhas = Q_DuplicataFactoring->Active() && !Q_DuplicataFactoring->IsEmpty();
    BTN_AlterarFactoring->SetEnabled(linhas);
    BTN_ExcluirFactoring->SetEnabled(linhas);
    ModificaFactoring1->SetEnabled(linhas);
    ExcluiFactoring1->SetEnabled(linhas);
}

bool TF_ParametroFinanceiroDetalhe::FactoringJaCadastrado(double codigoFactoring, double idParametro) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    // A row comes back only when the company exists and is already listed for this parameter, so
    // "not found" means it may be added.
    q.SQL().Add("SELECT 1 FROM KORVA_FIN.FACTORING FCT");
    q.SQL().Add(" WHERE FCT.CODIGO_FACTORING = :CODIGO_FACTORING");
    q.SQL().Add("   AND EXISTS (SELECT 1 FROM KORVA_FIN.DESCONTO_DUPLICATA_FACTORING DP_FACT");
    q.SQL().Add("                WHERE DP_FACT.CODIGO_FACTORING = FCT.CODIGO_FACTORING");
    q.SQL().Add("                  AND DP_FACT.ID_PARAMETRO = :ID_PARAMETRO)");
    q.ParamByName("CODIGO_FACTORING").SetAsFloat(codigoFactoring);
    q.ParamByName("ID_PARAMETRO").SetAsFloat(idParametro);
    q.Open();
    return !q.IsEmpty();
}

// Checks a factoring row before it is stored: the company right, both codes filled in, and no
// second entry for the same company. The duplicate check asks the database because the search in
// the dialog filters duplicates for picked codes but not for typed ones.
void TF_ParametroFinanceiroDetalhe::Q_DuplicataFactoringBeforePost(db::TDataSet& ds) {
    regras_parametro::ExigeEmpresaDaLinha(MainTable);
    // Ends in Abort, so it does not return: the checks below can follow one another without else
    // branches, and the first failure is the one reported.
    auto recusa = [](const char* texto, TDBEdit* edit) {
        MessageDlg(texto, TMsgDlgType::mtWarning, mbOK);
        if (F_ParametroDuplicataFactoring && edit->CanFocus()) F_ParametroDuplicataFactoring->FocusControl(edit);
        Abort();
    };
    db::TField& codigo = ds.FieldByName("CODIGO_FACTORING");
    if (Trim(codigo.AsString()).empty())
        recusa("Factoring não pode estar vazio, informe !", F_ParametroDuplicataFactoring->DBEDT_Factoring);
    if (Trim(ds.FieldByName("TIPO_BAIXA").AsString()).empty())
        recusa("Tipo de Baixa não pode estar vazio, informe !", F_ParametroDuplicataFactoring->DBEDT_TipoBaixa);
    // A change of the settlement type alone is not checked again.
    const db::TValue antes = codigo.OldValue();
    const bool mudou = ds.State() == db::dsInsert || antes.IsNull() || antes.AsFloat() != codigo.AsFloat();
    if (mudou && FactoringJaCadastrado(codigo.AsFloat(), ds.FieldByName("ID_PARAMETRO").AsFloat()))
        recusa("Factoring não permitido, já cadastrado no Brivanto. !", F_ParametroDuplicataFactoring->DBEDT_Factoring);
}

namespace {

// Without the update right an existing row is only shown: its lists change nothing.
bool SomenteLeitura(const direitos::TDireitos& d, const db::TQuery* linha) {
    // A row still being inserted is exempt: the missing update right concerns existing rows, and
    // the new one must be able to get its lists.
    return d.NO_Update && !(linha && linha->State() == db::dsInsert);
}

}  // namespace

void TF_ParametroFinanceiroDetalhe::GravaParametroAntes() {
    // A row that is not being edited has nothing to save, so it is left as it is.
    if (!Editando()) return;
    // The exit of the edit in use comes before the save, so a code just typed is looked up first;
    // a refusal there raises Abort and stops the save. After it Altera is called so that the user
    // can go on changing the parameter.
    ExecutaOnExit();
    Grava();
    Altera();
}

void TF_ParametroFinanceiroDetalhe::BTN_AdicionarFactoringClick(TComponent*) {
    regras_parametro::ExigeEmpresaDaLinha(MainTable);
    const direitos::TDireitos d = direitos::LeDireitos();
    // The rights are asked for before the parameter is saved, so a refused user does not cause a
    // save. Without the update right even an insert right does not help on an existing parameter
    // row.
    if (SomenteLeitura(d, MainTable)) direitos::Recusa(direitos::kSemAlteracao);
    if (d.NO_Insert) direitos::Recusa(direitos::kSemInclusao);
    // The parameter row is stored first because the new factoring row refers to its id.
    GravaParametroAntes();
    // Opened only when needed; the dialog inserts into this very query, so it must be open.
    if (!Q_DuplicataFactoring->Active()) AbreDuplicataFactoring();
    F_ParametroDuplicataFactoring->NovoRegistro(*Q_DuplicataFactoring);
    // Reading the list again shows the new row as the database holds it, and its after-open event
    // switches change and delete on.
    AbreDuplicataFactoring();
}

void TF_ParametroFinanceiroDetalhe::BTN_AlterarFactoringClick(TComponent*) {
    regras_parametro::ExigeEmpresaDaLinha(MainTable);
    const direitos::TDireitos d = direitos::LeDireitos();
    // The plain right is tested here without the exception for a new parameter row that adding and
    // deleting make.
    if (d.NO_Update) direitos::Recusa(direitos::kSemAlteracao);
    // Tested before the save, so pressing the button on an empty list does not store the parameter
    // for nothing.
    if (!Q_DuplicataFactoring->Active() || Q_DuplicataFactoring->IsEmpty()) return;
    GravaParametroAntes();
    F_ParametroDuplicataFactoring->AlteraRegistro(*Q_DuplicataFactoring);
}

void TF_ParametroFinanceiroDetalhe::BTN_ExcluirFactoringClick(TComponent*) {
    regras_parametro::ExigeEmpresaDaLinha(MainTable);
    const direitos::TDireitos d = direitos::LeDireitos();
    if (d.NO_Delete) direitos::Recusa(direitos::kSemExclusao);
    // Deleting needs two rights on an existing parameter: the delete right, tested first, and the
    // update right, because the list counts as part of the parameter.
    if (SomenteLeitura(d, MainTable)) direitos::Recusa(direitos::kSemAlteracao);
    if (!Q_DuplicataFactoring->Active() || Q_DuplicataFactoring->IsEmpty()) return;
    // Unlike an add or a change, a delete does not save the parameter row first: the row removed
    // here already exists. The list is read again afterwards, so the buttons go off when the last
    // one is gone.
    F_ParametroDuplicataFactoring->ExcluiRegistro(*Q_DuplicataFactoring, true, 0);
    AbreDuplicataFactoring();
}
