/*
 * Runs the three child lists of a parameter row through queries, grids and buttons that belong to
 * the editor's form. Click handlers check the lock, the company and the user's right, then insert
 * or delete on a query; the dataset handlers bind parameters, fill keys and check rows before they
 * are stored. Days and users go to the database right after each post or delete, while commitments
 * pass through a dialog held in a global. The link to the parent is the form's current main row,
 * read afresh at each use, so a list shows another row's data only after it is reopened.
 */
#include "SubListasParametro.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "C_DetailGrid5.h"
#include "Direitos.h"
#include "EditorParametro.h"
#include "PesquisaComum.h"
#include "RegrasParametro.h"
#include "RotinasGlobais.h"
#include "U_ParametroFinanceiroDetalheEmpenho.h"
#include "U_PesquisaGlobal5.h"
#include "core/SysUtils.h"
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "lang/SiLang.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/DBComponents.h"
#include "ui/DBCtrls.h"
#include "ui/Dialogs.h"
#include "ui/Menus.h"

using namespace korva;
using korva::ui::TComponent;

namespace {

constexpr const char* kLinhaNovaEmpenho =
    "Grave o parâmetro financeiro antes de adicionar empenhos: ele ainda não está cadastrado.";
constexpr const char* kLinhaNovaUsuario =
    "Grave o parâmetro financeiro antes de adicionar usuários: ele ainda não está cadastrado.";
constexpr const char* kSemEmpresaDia = "Atenção! Informe a empresa antes de cadastrar os dias fixos de vencimento.";

// Ins on a grid is its menu's "Adiciona": the record form's own menu holds Ins ("Novo") for the
// whole window, which would make the key ambiguous and run neither, so the grid takes it.
class InsDaGrade final : public QObject {
public:
    // The grid is the filter's parent, so Qt deletes the filter with it. The menu item is only
    // borrowed and must stay alive as long as the grid receives keys.
    InsDaGrade(QWidget* grade, ui::TMenuItem* item) : QObject(grade), item_(item) {}
    bool eventFilter(QObject*, QEvent* event) override {
        // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes
        // the key arrive as an ordinary KeyPress, so both events have to be handled here.
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(event);
        // Ins with a modifier such as Shift, or while the item is disabled, is left to the normal
        // key handling.
        if (ke->key() != Qt::Key_Insert || ke->modifiers() != Qt::NoModifier || !item_->Enabled()) return false;
        event->accept();
        // The click belongs to the KeyPress alone; running it on the override as well would add
        // twice for one key stroke.
        if (event->type() == QEvent::KeyPress) ui::RunHandler(item_, [this] { item_->Click(); });
        return true;
    }

private:
    ui::TMenuItem* item_;
};

}  // namespace

void InsAdicionaDaGrade(ui::TWinControl& grade, ui::TMenuItem* item) {
    grade.Widget()->installEventFilter(new InsDaGrade(grade.Widget(), item));
}

// Members are initialised in the order the class declares them, and formulario_ comes after the
// three query references. The initialisers therefore ask editor.Formulario() directly, as
// formulario_ is not bound yet at that point. The lookups are dereferenced at once, so the form
// must already hold all three queries.
TSubListasParametro::TSubListasParametro(IEditorParametro& editor)
    : Q_Parametros_Empenho(*ComponenteDoEditor<ui::TQueryComponent>(editor.Formulario(), "Q_Parametros_Empenho")),
      Q_DiaVectoFixo(*ComponenteDoEditor<ui::TQueryComponent>(editor.Formulario(), "Q_DiaVectoFixo")),
      Qr_UsuariosAutorizaVencimento(
          *ComponenteDoEditor<ui::TQueryComponent>(editor.Formulario(), "Qr_UsuariosAutorizaVencimento")),
      editor_(editor),
      formulario_(editor.Formulario()) {
    // The lists' statements, update statements and handlers are the editor's resource's.
    DS_Parametros_Empenho = ComponenteDoEditor<ui::TDataSource>(formulario_, "DS_Parametros_Empenho");
    DS_DiaVectoFixo = ComponenteDoEditor<ui::TDataSource>(formulario_, "DS_DiaVectoFixo");
    DS_UsuariosAutorizaVencimento = ComponenteDoEditor<ui::TDataSource>(formulario_, "DS_UsuariosAutorizaVencimento");

    // The grids, buttons and menu of the editor's resource in the group "Pagar" of the tab and in
    // the group the fixed-day switch heads.
    GrupoEmpenhos = ComponenteDoEditor<ui::TGroupBox>(formulario_, "GrupoVencPagar");
    GrupoDiasFixos = ComponenteDoEditor<ui::TGroupBox>(formulario_, "GrupoDiasFixos");
    GrupoUsuarios = ComponenteDoEditor<ui::TGroupBox>(formulario_, "GrupoUsuarios");
    DBGrid1 = ComponenteDoEditor<ui::TDBGrid>(formulario_, "DBGrid1");
    gridDiasVectoFixo = ComponenteDoEditor<ui::TDBGrid>(formulario_, "gridDiasVectoFixo");
    DBGrd_UsuariosAutorizaVencimento = ComponenteDoEditor<ui::TDBGrid>(formulario_, "DBGrd_UsuariosAutorizaVencimento");
    PopupMenu4 = ComponenteDoEditor<ui::TPopupMenu>(formulario_, "PopupMenu4");
    AdicionaDia1 = ComponenteDoEditor<ui::TMenuItem>(formulario_, "AdicionaDia1");
    ModificaDia1 = ComponenteDoEditor<ui::TMenuItem>(formulario_, "ModificaDia1");
    ExcluiDia1 = ComponenteDoEditor<ui::TMenuItem>(formulario_, "ExcluiDia1");
    btnAdicionaDia = ComponenteDoEditor<ui::TSpeedButton>(formulario_, "btnAdicionaDia");
    btnExcluiDia = ComponenteDoEditor<ui::TSpeedButton>(formulario_, "btnExcluiDia");
    btnAdicionaUsuario = ComponenteDoEditor<ui::TSpeedButton>(formulario_, "btnAdicionaUsuario");
    btnExcluiUsuario = ComponenteDoEditor<ui::TSpeedButton>(formulario_, "btnExcluiUsuario");

    // The commitment grid takes the form's general add item, which AoMostrar disables for a new
    // row, so Ins goes off with it. The day grid has an add item of its own.
    InsAdicionaDaGrade(*DBGrid1, formulario_.Adiciona1);
    InsAdicionaDaGrade(*gridDiasVectoFixo, AdicionaDia1);
}

// The dialog pointer is a global that another editor may have filled, so the dialog is freed only
// when this form owns it.
TSubListasParametro::~TSubListasParametro() {
    if (F_ParametroFinanceiroDetalheEmpenho && F_ParametroFinanceiroDetalheEmpenho->Owner() == &formulario_)
        FreeAndNil(F_ParametroFinanceiroDetalheEmpenho);
    // The sources are the editor's and outlive this object, so they are detached from their
    // queries rather than deleted.
    for (ui::TDataSource* s : {DS_Parametros_Empenho, DS_DiaVectoFixo, DS_UsuariosAutorizaVencimento}) s->SetDataSet(nullptr);
}

// The commitment handlers use this global without testing it, so this has to run before any of
// them can be reached.
void TSubListasParametro::CriaDialogos() {
    ui::CreateForm(F_ParametroFinanceiroDetalheEmpenho, editor_);
}

// A missing or closed table and a null column all read as 0. Callers therefore treat 0 as "no
// value", as the day list does with the company.
double TSubListasParametro::ValorLinha(const char* coluna) const {
    db::TQuery* linha = formulario_.MainTable;
    if (!linha || !linha->Active()) return 0;
    const db::TField& f = linha->FieldByName(coluna);
    return f.IsNull() ? 0 : f.AsFloat();
}

// Two states count as new: a row still being typed (dsInsert) and one posted to the cache whose
// insert has not been applied (usInserted). Without the second, a child row could point to an
// ID_PARAMETRO the table does not hold. No open table also counts as new, which blocks the adds.
bool TSubListasParametro::LinhaNova() const {
    db::TQuery* linha = formulario_.MainTable;
    return !linha || !linha->Active() || linha->State() == db::dsInsert || linha->UpdateStatus() == db::usInserted;
}

// The lock has no flag of its own here: a count above zero means locked, zero or less means free.
bool TSubListasParametro::Livre() const { return formulario_.SavedObjectsCount <= 0; }

// The editor's read-only showing changes no list: a handler reached anyway says so and stops.
void TSubListasParametro::ExigeLivre() const {
    // Callers get no result to test and simply go on to the write, so the refusal has to leave by
    // an exception.
    if (!Livre()) direitos::Recusa(direitos::kSemAlteracao);
}

void TSubListasParametro::ExigeEmpresa() const { regras_parametro::ExigeEmpresaDaLinha(formulario_.MainTable); }

// Closing first makes the open run the BeforeOpen handler again, which binds the values of the
// current parameter row.
void TSubListasParametro::Reabre(db::TQuery& q) {
    q.Close();
    q.Open();
}

// The order matters: the cache is cleared as written only after the apply succeeded, and on
// failure it is dropped before the error goes on to the caller.
void TSubListasParametro::GravaJa(db::TDataSet& lista) {
    try {
        lista.ApplyUpdates();
    } catch (...) {
        // An error while cancelling is swallowed so that the caller still receives the one that
        // made the apply fail.
        try {
            lista.CancelUpdates();
        } catch (...) {
        }
        throw;
    }
    lista.CommitUpdates();
}

void TSubListasParametro::AoMostrar() {
    Reabre(Q_Parametros_Empenho);
    // The titles are changed on a copy of the columns, so the copy has to be assigned back before
    // the grid is reloaded.
    std::vector<ui::TColumn> colunas = DBGrid1->Columns;
    // The column is picked by position, so it must remain the second one in the resource. The
    // value 1 is the same test that makes Q_Parametros_EmpenhoBeforePost demand a valid ledger
    // account.
    colunas[1].Title = editor_.PlanoContasUnificado() == 1 ? "Conta Contábil" : "Empenho";
    DBGrid1->Columns = colunas;
    DBGrid1->Reload();
    // The user buttons need no line here: the reopening runs the AfterOpen handler, which sets
    // both of them.
    Reabre(Qr_UsuariosAutorizaVencimento);
    // Nothing is attached to a row that is not in the table yet.
    formulario_.Adiciona1->SetEnabled(!LinhaNova());
}

void TSubListasParametro::HabilitaDias(bool status) {
    btnAdicionaDia->SetEnabled(status);
    btnExcluiDia->SetEnabled(status);
    gridDiasVectoFixo->ReadOnly = !status;
    // Passing true again while the list is open is useful, as it fetches the days of the company
    // now in the parameter row.
    if (status) Reabre(Q_DiaVectoFixo);
    else Q_DiaVectoFixo.Close();
}

// ---- commitments ---------------------------------------------------------------------------------

void TSubListasParametro::AdicionaEmpenhoClick() {
    ExigeLivre();
    ExigeEmpresa();
    // The menu item's state is set only when the editor is shown, so the row is tested again at
    // the click.
    if (LinhaNova()) {
        ui::MessageDlg(kLinhaNovaEmpenho, ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    if (formulario_.NO_Insert) direitos::Recusa(direitos::kSemInclusao);
    if (!Q_Parametros_Empenho.Active()) Reabre(Q_Parametros_Empenho);
    F_ParametroFinanceiroDetalheEmpenho->NovoRegistro(Q_Parametros_Empenho);
}

void TSubListasParametro::ModificaEmpenhoClick() {
    ExigeLivre();
    // With no row to act on, the handler returns quietly before the company and right checks can
    // raise a refusal.
    if (!Q_Parametros_Empenho.Active() || Q_Parametros_Empenho.IsEmpty()) return;
    ExigeEmpresa();
    if (formulario_.NO_Update) direitos::Recusa(direitos::kSemAlteracao);
    F_ParametroFinanceiroDetalheEmpenho->AlteraRegistro(Q_Parametros_Empenho);
}

void TSubListasParametro::ExcluiEmpenhoClick() {
    ExigeLivre();
    if (!Q_Parametros_Empenho.Active() || Q_Parametros_Empenho.IsEmpty()) return;
    ExigeEmpresa();
    if (formulario_.NO_Delete) direitos::Recusa(direitos::kSemExclusao);
    F_ParametroFinanceiroDetalheEmpenho->ExcluiRegistro(Q_Parametros_Empenho, true, 0);
}

// Repeats the company check at the dataset, so a delete that does not start in ExcluiEmpenhoClick
// is covered too.
void TSubListasParametro::Q_Parametros_EmpenhoBeforeDelete(db::TDataSet&) { ExigeEmpresa(); }

void TSubListasParametro::Q_DiaVectoFixoBeforeOpen(db::TDataSet&) {
    // Cleared first because the query keeps its parameters between openings: a row without a
    // company would otherwise list the days of the company bound before.
    Q_DiaVectoFixo.ParamByName("CODIGO_EMPRESA").SetValue(db::TValue());
    if (const double empresa = ValorLinha("CODIGO_EMPRESA"); empresa != 0)
        Q_DiaVectoFixo.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
}

void TSubListasParametro::Q_DiaVectoFixoBeforeDelete(db::TDataSet& DataSet) {
    // Two companies are checked because they can differ: the parameter row's may have been changed
    // since the day row was loaded with its own.
    ExigeEmpresa();
    regras_parametro::ExigeEmpresaDaLinha(&DataSet);
}

void TSubListasParametro::Qr_UsuariosAutorizaVencimentoBeforePost(db::TDataSet&) { ExigeEmpresa(); }

void TSubListasParametro::Qr_UsuariosAutorizaVencimentoBeforeDelete(db::TDataSet&) { ExigeEmpresa(); }

void TSubListasParametro::Q_Parametros_EmpenhoBeforeOpen(db::TDataSet&) {
    Q_Parametros_Empenho.ParamByName("ID_PARAMETRO").SetAsFloat(ValorLinha("ID_PARAMETRO"));
}

void TSubListasParametro::Q_Parametros_EmpenhoAfterInsert(db::TDataSet& DataSet) {
    // Key and parent id are filled as soon as the row is inserted, so whoever adds the row only
    // has to supply the remaining columns.
    DataSet.FieldByName("ID_PARAMETROS_EMPENHO").SetAsFloat(ProximoSequencial("Korva_Fin.SQ_Parametros_Empenho"));
    DataSet.FieldByName("ID_PARAMETRO").SetAsFloat(ValorLinha("ID_PARAMETRO"));
}

bool TSubListasParametro::EmpenhoContaValida(double codigoEmpresa, double codigoEmpenho) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT /*PRG# 4086*/ E.CODIGO_EMPENHO");
    q.SQL().Add("  FROM KORVA_GER.EMPENHO E, KORVA_FIS.CONTA_CONTABIL CC");
    q.SQL().Add(" WHERE E.ATIVO = 1");
    q.SQL().Add("   AND E.TIPO_EMPENHO_FINANCEIRO = 1");
    q.SQL().Add("   AND E.CODIGO_EMPENHO = CC.CONTA");
    // Inside the subquery E is FILIAL, not the outer EMPENHO. If company 5 is registered as a
    // branch of company 2, the subquery gives 2, and accounts of either 5 or 2 are accepted.
    q.SQL().Add("   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA");
    q.SQL().Add("          FROM KORVA_FIS.FILIAL E WHERE E.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))");
    // Only accounts without children pass, so a grouping account is refused even when its code
    // matches a commitment.
    q.SQL().Add("   AND KORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0");
    q.SQL().Add("   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO");
    q.ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
    q.ParamByName("CODIGO_EMPENHO").SetAsFloat(codigoEmpenho);
    q.Open();
    // The join may give several rows, for instance one account in the company and one in its
    // parent, so only their existence counts.
    return !q.IsEmpty();
}

void TSubListasParametro::Q_Parametros_EmpenhoBeforePost(db::TDataSet& DataSet) {
    ExigeEmpresa();
    // Without the unified chart a commitment code need not be a ledger account, so only the
    // company check applies here.
    if (editor_.PlanoContasUnificado() != 1) return;
    const db::TField& codigo = DataSet.FieldByName("CODIGO_EMPENHO");
    // A blank code skips the account check and the post goes on.
    if (Trim(codigo.AsString()).empty()) return;
    if (EmpenhoContaValida(ValorLinha("CODIGO_EMPRESA"), codigo.AsFloat())) return;
    ui::MessageDlg("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                   "É necessário configurá-la no cadastro de Plano de Contas! ",
                   ui::TMsgDlgType::mtError, ui::mbOK);
    // Abort raises the silent exception that stops the post, so the message above is all the user
    // sees.
    Abort();
}

// ---- fixed due days ------------------------------------------------------------------------------

void TSubListasParametro::AdicionaDiaClick() {
    ExigeLivre();
    // The button's state stands for the fixed-day switch set by HabilitaDias, so a call that did
    // not come from the button also stops while fixed days are off.
    if (!btnAdicionaDia->Enabled() || !Q_DiaVectoFixo.Active()) return;
    ExigeEmpresa();
    if (formulario_.NO_Insert) direitos::Recusa(direitos::kSemInclusao);
    // The row is only opened for typing here; the checks and the write follow when the grid posts
    // it.
    Q_DiaVectoFixo.Insert();
    if (gridDiasVectoFixo->CanFocus()) formulario_.FocusControl(gridDiasVectoFixo);
}

void TSubListasParametro::Q_DiaVectoFixoAfterInsert(db::TDataSet& DataSet) {
    // The key is set at insert rather than at post because the duplicate check in BeforePost
    // compares against it.
    DataSet.FieldByName("ID_PARAMETROS_DIAS_FIXOS_VECTO")
        .SetAsFloat(ProximoSequencial("KORVA_FIN.SQ_PARAMETROS_DIAS_FIXOS_VECTO"));
    // A parameter row without a company leaves the field null, and BeforePost then refuses the day
    // with its own message.
    if (const double empresa = ValorLinha("CODIGO_EMPRESA"); empresa != 0)
        DataSet.FieldByName("CODIGO_EMPRESA").SetAsFloat(empresa);
}

void TSubListasParametro::Q_DiaVectoFixoBeforePost(db::TDataSet& DataSet) {
    // Typed days are writes too: locked, nothing; each needs its right.
    ExigeLivre();
    // A row being inserted needs the insert right, any other post the update right. As each post
    // is applied at once, changing a day typed a moment ago already counts as an update.
    if (DataSet.State() == db::dsInsert) {
        if (formulario_.NO_Insert) direitos::Recusa(direitos::kSemInclusao);
    } else if (formulario_.NO_Update) {
        direitos::Recusa(direitos::kSemAlteracao);
    }
    // The days belong to the row's company: both must be one the user may enter.
    ExigeEmpresa();
    regras_parametro::ExigeEmpresaDaLinha(&DataSet);
    const db::TField& dia = DataSet.FieldByName("DIA_VECTO");
    // Null is tested before the range, so an empty day gets its own message instead of the one
    // about days 1 to 31.
    if (dia.IsNull()) {
        ui::MessageDlg("Atenção! É obrigatório informar o dia fixo de vencimento. Por favor verifique.",
                       ui::TMsgDlgType::mtWarning, ui::mbOK);
        Abort();
    }
    // Both ends are allowed: 1 and 31 pass, 0 and 32 are refused.
    if (dia.AsFloat() < 1 || dia.AsFloat() > 31) {
        ui::MessageDlg("Atenção! O dia de vencimento deverá estar compreendido entre o dia 1 ao dia 31. Por favor "
                       "verifique.",
                       ui::TMsgDlgType::mtWarning, ui::mbOK);
        Abort();
    }
    if (DataSet.FieldByName("CODIGO_EMPRESA").IsNull()) {
        ui::MessageDlg(kSemEmpresaDia, ui::TMsgDlgType::mtWarning, ui::mbOK);
        Abort();
    }
    // The search goes to the table rather than the open list, which works for days typed earlier
    // because each was written when posted.
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT ID_PARAMETROS_DIAS_FIXOS_VECTO FROM KORVA_FIN.PARAMETROS_DIAS_FIXOS_VECTO");
    q.SQL().Add(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    q.SQL().Add("   AND DIA_VECTO = :DIA_VECTO");
    // Leaves the row itself out. If row 7 holds day 10, posting row 7 again with day 10 finds
    // nothing, while a new row 9 with day 10 finds row 7 and is refused.
    q.SQL().Add("   AND ID_PARAMETROS_DIAS_FIXOS_VECTO <> :ID_PARAMETROS_DIAS_FIXOS_VECTO");
    q.ParamByName("CODIGO_EMPRESA").SetAsFloat(DataSet.FieldByName("CODIGO_EMPRESA").AsFloat());
    q.ParamByName("DIA_VECTO").SetAsFloat(dia.AsFloat());
    q.ParamByName("ID_PARAMETROS_DIAS_FIXOS_VECTO").SetAsFloat(DataSet.FieldByName("ID_PARAMETROS_DIAS_FIXOS_VECTO").AsFloat());
    q.Open();
    if (!q.IsEmpty()) {
        ui::MessageDlg("Atenção! O dia de vencimento (" + dia.AsString() + ") já foi cadastrado. Por favor verifique.",
                       ui::TMsgDlgType::mtWarning, ui::mbOK);
        Abort();
    }
}

void TSubListasParametro::Q_DiaVectoFixoAfterPost(db::TDataSet& DataSet) {
    // Written at once, and forgotten by the cache, so no later apply writes it again.
    GravaJa(DataSet);
}

void TSubListasParametro::ExcluiDiaClick() {
    ExigeLivre();
    // The delete button's state is tested for the same reason as the add button's in
    // AdicionaDiaClick.
    if (!btnExcluiDia->Enabled() || !Q_DiaVectoFixo.Active() || Q_DiaVectoFixo.IsEmpty()) return;
    ExigeEmpresa();
    regras_parametro::ExigeEmpresaDaLinha(&Q_DiaVectoFixo);
    if (formulario_.NO_Delete) direitos::Recusa(direitos::kSemExclusao);
    if (ui::MessageDlg(formulario_.siLang_F_DetailGrid5->Text("IDS_0", "String"), ui::TMsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    try {
        // Declared inside the try, so the transaction object is already destroyed when the catch
        // block clears the cache.
        db::TTransaction transacao(formulario_.MainTable->GetDatabase());
        Q_DiaVectoFixo.Delete();
        Q_DiaVectoFixo.ApplyUpdates();
        // The form's hook runs after the delete is applied but before the commit, so an exception
        // from it keeps the commit from being reached.
        if (formulario_.OnCommit) formulario_.OnCommit(1);
        transacao.Commit();
    } catch (...) {
        // Only the day list's pending changes go; the parameter row keeps what was typed.
        try {
            Q_DiaVectoFixo.CancelUpdates();
        } catch (...) {
        }
        throw;
    }
    // The cache forgets the deletion only after the commit; until then CancelUpdates can still
    // bring the row back into the list.
    Q_DiaVectoFixo.CommitUpdates();
}

// ---- users who authorise shorter due dates -------------------------------------------------------

void TSubListasParametro::Qr_UsuariosAutorizaVencimentoBeforeOpen(db::TDataSet&) {
    Qr_UsuariosAutorizaVencimento.ParamByName("id_parametro").SetAsFloat(ValorLinha("ID_PARAMETRO"));
}

// Deleting needs a row in the list, adding needs a parameter row already in the table. This runs
// when the list opens, which is why the user handlers finish by reopening it.
void TSubListasParametro::AjustaBotoesUsuarios() {
    btnExcluiUsuario->SetEnabled(Qr_UsuariosAutorizaVencimento.Active() && !Qr_UsuariosAutorizaVencimento.IsEmpty());
    btnAdicionaUsuario->SetEnabled(!LinhaNova());
}

void TSubListasParametro::Qr_UsuariosAutorizaVencimentoAfterOpen(db::TDataSet&) { AjustaBotoesUsuarios(); }

void TSubListasParametro::Qr_UsuariosAutorizaVencimentoAfterInsert(db::TDataSet& DataSet) {
    DataSet.FieldByName("ID_USUARIOS_AUTORIZA_VECTO").SetAsFloat(ProximoSequencial("KORVA_FIN.SQ_USUARIOS_AUTORIZA_VECTO"));
    DataSet.FieldByName("ID_PARAMETRO").SetAsFloat(ValorLinha("ID_PARAMETRO"));
}

void TSubListasParametro::Qr_UsuariosAutorizaVencimentoAfterPost(db::TDataSet& DataSet) { GravaJa(DataSet); }

void TSubListasParametro::AdicionaUsuarioClick() {
    ExigeLivre();
    ExigeEmpresa();
    if (LinhaNova()) {
        ui::MessageDlg(kLinhaNovaUsuario, ui::TMsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    if (formulario_.NO_Insert) direitos::Recusa(direitos::kSemInclusao);
    // Turned into an integer before it joins the SQL text: std::to_string on the double 12 would
    // write "12.000000", on the integer it writes "12".
    const long long id = static_cast<long long>(ValorLinha("ID_PARAMETRO"));
    // Offers only employees whose username is a database user and who are not yet on this
    // parameter row's list, so a user already attached cannot be picked again.
    const db::TValue usuario = F_PesquisaGlobal5->Open(
        "select f.codigo_funcionario \"Codigo\", u.username \"Usuário\", f.nome \"Nome\" "
        "from all_users u, korva_rh.funcionario f "
        "where u.username = f.username and f.username is not null "
        "and not exists (select 1 from korva_fin.usuarios_autoriza_vencimento a "
        "where a.usuario = f.username and a.id_parametro = " + std::to_string(id) + ")",
        2, 2, 1, pgWordSearch, "");
    // Null is taken as nothing chosen; returning before the insert leaves no half-made row behind.
    if (usuario.IsNull()) return;
    if (!Qr_UsuariosAutorizaVencimento.Active()) Reabre(Qr_UsuariosAutorizaVencimento);
    // The insert runs the AfterInsert handler, which fills the key and the parameter id, so only
    // the user name is left to set.
    Qr_UsuariosAutorizaVencimento.Insert();
    Qr_UsuariosAutorizaVencimento.FieldByName("USUARIO").SetAsString(usuario.AsString());
    // The post also runs the company check and the write to the database, so errors from either
    // arrive here. Cancel drops a row still in insert state, which would otherwise stay open in
    // the grid.
    try {
        Qr_UsuariosAutorizaVencimento.Post();
    } catch (...) {
        Qr_UsuariosAutorizaVencimento.Cancel();
        throw;
    }
    Reabre(Qr_UsuariosAutorizaVencimento);
}

void TSubListasParametro::ExcluiUsuarioClick() {
    ExigeLivre();
    if (!Qr_UsuariosAutorizaVencimento.Active() || Qr_UsuariosAutorizaVencimento.IsEmpty()) return;
    ExigeEmpresa();
    if (formulario_.NO_Delete) direitos::Recusa(direitos::kSemExclusao);
    if (ui::MessageDlg(formulario_.siLang_F_DetailGrid5->Text("IDS_0", "String"), ui::TMsgDlgType::mtWarning,
                       ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    Qr_UsuariosAutorizaVencimento.Delete();
    // A delete does not run the AfterPost handler that writes new rows, so the cached deletion has
    // to be applied explicitly.
    GravaJa(Qr_UsuariosAutorizaVencimento);
    Reabre(Qr_UsuariosAutorizaVencimento);
}
