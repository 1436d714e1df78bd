#pragma once
// Three lists of the parameter editor kept in tables of their own, on the tab "Vencimentos":
// the commitments with their own minimum due days (edited in the commitment dialog), the
// company's fixed due days (typed in their grid) and the database users who may authorise a
// due date shorter than the minimum. Days and users are written as soon as a row is posted or
// deleted; commitments when their dialog saves. Nothing is written in the editor's read-only
// showing, and each write needs its right (insert, update, delete) and the row's company to be
// one the user may enter, whoever calls the handler.

#include <string>

#include "db/Query.h"
#include "ui/DBComponents.h"

namespace korva::db {
class TDataSet;
}
namespace korva::ui {
class TDataSource;
class TDBGrid;
class TGroupBox;
class TMenuItem;
class TPopupMenu;
class TSpeedButton;
class TWinControl;
}  // namespace korva::ui

class IEditorParametro;
class TF_DetailGrid5;

/// Ins on a grid of the editor runs `item` (its menu's add) while the item is enabled: the record
/// form's own menu holds Ins for the whole window, which would make the key run neither.
void InsAdicionaDaGrade(korva::ui::TWinControl& grade, korva::ui::TMenuItem* item);

class TSubListasParametro {
public:
    /// The lists over the queries, grids, menus and buttons the editor's resource gives them in its
    /// groups of the tab "Vencimentos" (the components are the editor's, which outlives the lists;
    /// its handlers call these).
    explicit TSubListasParametro(IEditorParametro& editor);
    /// Releases the commitment dialog and detaches the data sources.
    ~TSubListasParametro();
    TSubListasParametro(const TSubListasParametro&) = delete;
    TSubListasParametro& operator=(const TSubListasParametro&) = delete;

    // Commitments of the parameter row.
    /// The lists' queries are the editor's components (its resource gives their statements).
    korva::ui::TQueryComponent& Q_Parametros_Empenho;
    korva::ui::TDataSource* DS_Parametros_Empenho = nullptr;
    /// Read-only; its pop-up menu is the editor's PopupMenu2.
    korva::ui::TDBGrid* DBGrid1 = nullptr;
    /// The editor's group "Pagar" of the tab, which holds the commitments.
    korva::ui::TGroupBox* GrupoEmpenhos = nullptr;

    // Fixed due days of the row's company (open only while fixed days are on).
    korva::ui::TQueryComponent& Q_DiaVectoFixo;
    korva::ui::TDataSource* DS_DiaVectoFixo = nullptr;
    /// Typed; read-only while fixed days are off.
    korva::ui::TDBGrid* gridDiasVectoFixo = nullptr;
    korva::ui::TPopupMenu* PopupMenu4 = nullptr;
    korva::ui::TMenuItem *AdicionaDia1 = nullptr, *ModificaDia1 = nullptr, *ExcluiDia1 = nullptr;
    korva::ui::TSpeedButton *btnAdicionaDia = nullptr, *btnExcluiDia = nullptr;
    /// The editor's group headed by the fixed-day switch, which holds the days.
    korva::ui::TGroupBox* GrupoDiasFixos = nullptr;

    // Users who authorise a shorter due date, per parameter row.
    korva::ui::TQueryComponent& Qr_UsuariosAutorizaVencimento;
    korva::ui::TDataSource* DS_UsuariosAutorizaVencimento = nullptr;
    korva::ui::TDBGrid* DBGrd_UsuariosAutorizaVencimento = nullptr;
    korva::ui::TSpeedButton *btnAdicionaUsuario = nullptr, *btnExcluiUsuario = nullptr;
    korva::ui::TGroupBox* GrupoUsuarios = nullptr;

    /// The editor's creation: the commitment dialog, owned by the editor, into its global.
    void CriaDialogos();
    /// The editor's show: the commitment list reopened for the row and its description column
    /// titled after the chart, the user list reopened, the add actions of both off for a new row.
    void AoMostrar();
    /// The day part of the fixed-day switch: add and delete buttons, the grid's read-only state,
    /// the day list reopened for the row's company or closed.
    void HabilitaDias(bool status);

    void AdicionaEmpenhoClick();
    void ModificaEmpenhoClick();
    void ExcluiEmpenhoClick();
    void AdicionaDiaClick();
    void ExcluiDiaClick();
    void AdicionaUsuarioClick();
    void ExcluiUsuarioClick();

    void Q_Parametros_EmpenhoBeforeOpen(korva::db::TDataSet& DataSet);
    void Q_Parametros_EmpenhoBeforeDelete(korva::db::TDataSet& DataSet);
    void Q_DiaVectoFixoBeforeOpen(korva::db::TDataSet& DataSet);
    void Q_DiaVectoFixoBeforeDelete(korva::db::TDataSet& DataSet);
    void Qr_UsuariosAutorizaVencimentoBeforePost(korva::db::TDataSet& DataSet);
    void Qr_UsuariosAutorizaVencimentoBeforeDelete(korva::db::TDataSet& DataSet);
    void Q_Parametros_EmpenhoAfterInsert(korva::db::TDataSet& DataSet);
    void Q_Parametros_EmpenhoBeforePost(korva::db::TDataSet& DataSet);
    void Q_DiaVectoFixoAfterInsert(korva::db::TDataSet& DataSet);
    void Q_DiaVectoFixoBeforePost(korva::db::TDataSet& DataSet);
    void Q_DiaVectoFixoAfterPost(korva::db::TDataSet& DataSet);
    void Qr_UsuariosAutorizaVencimentoBeforeOpen(korva::db::TDataSet& DataSet);
    void Qr_UsuariosAutorizaVencimentoAfterOpen(korva::db::TDataSet& DataSet);
    void Qr_UsuariosAutorizaVencimentoAfterInsert(korva::db::TDataSet& DataSet);
    void Qr_UsuariosAutorizaVencimentoAfterPost(korva::db::TDataSet& DataSet);

    /// The commitment check of the unified chart: the commitment is an active financial one
    /// whose code is a last-level ledger account of the company or of a company it is a branch
    /// of.
    static bool EmpenhoContaValida(double codigoEmpresa, double codigoEmpenho);

private:
    /// The parameter row is not yet in the table (a new row, or one whose insert is pending).
    bool LinhaNova() const;
    /// False when the editor is locked (read-only showing): nothing is written.
    bool Livre() const;
    /// Stops with the read-only refusal while the editor is locked.
    void ExigeLivre() const;
    /// Stops with the save's refusal when the parameter row's company is not one the user may
    /// enter (every list write checks it first).
    void ExigeEmpresa() const;
    double ValorLinha(const char* coluna) const;
    static void Reabre(korva::db::TQuery& q);
    /// Applies a list's cached change at once and forgets it; a failure drops the list's
    /// pending changes, so nothing unwritten stays behind to be applied later.
    static void GravaJa(korva::db::TDataSet& lista);
    void AjustaBotoesUsuarios();

    IEditorParametro& editor_;
    /// The editor's record form (editor_.Formulario()).
    TF_DetailGrid5& formulario_;
};
