#pragma once
// The record base form: a modal dialog that edits one row of its caller's main query and saves
// it, with the query's cached updates, inside one database transaction.
//
// The declaration is shared with the host, whose own record forms derive from it, so it depends
// only on the platform layers (ui, db, lang) and keeps its fields in this order.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "EdicaoRegistro.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace korva::db {
class TQuery;
}
namespace korva::lang {
class TsiLang;
}
namespace korva::ui {
class TMenuItem;
class TPopupMenu;
}

/// Called inside the save (0) and delete (1) transactions.
using TCommitEvent = std::function<void(std::uint8_t)>;

class TF_DetailGrid2 : public korva::ui::TForm {
public:
    /// Builds the form's components (names of the form resource `F_DetailGrid2`) and binds its
    /// handlers. Create it through its owner or the application object, which then runs
    /// `FormCreate`.
    explicit TF_DetailGrid2(korva::ui::TComponent* owner, std::string name = "F_DetailGrid2");
    ~TF_DetailGrid2() override;
    std::string ClassName() const override { return "TF_DetailGrid2"; }

    // Components, in the order of the form resource. All owned by the form.
    korva::ui::TPopupMenu* PopupMenu1 = nullptr;
    korva::ui::TMenuItem* Novo1 = nullptr;
    korva::ui::TMenuItem* Grava1 = nullptr;
    korva::ui::TMenuItem* Sair1 = nullptr;
    korva::ui::TMenuItem* N1 = nullptr;
    /// For a descendant's detail grid; the base form binds no handler to its items.
    korva::ui::TPopupMenu* PopupMenu2 = nullptr;
    korva::ui::TMenuItem* Adiciona1 = nullptr;
    korva::ui::TMenuItem* Modifica1 = nullptr;
    korva::ui::TMenuItem* Exclui1 = nullptr;
    /// The form's translated texts; follows the data module's language dispatcher.
    korva::lang::TsiLang* siLang_F_DetailGrid2 = nullptr;
    korva::ui::TPanel* Panel_ToolBar = nullptr;
    korva::ui::TBevel* Bevel_Panel = nullptr;
    korva::ui::TPanel* Panel_TopToolBar = nullptr;
    korva::ui::TToolBar* ToolBar1 = nullptr;
    korva::ui::TSpeedButton* B_Novo = nullptr;
    korva::ui::TSpeedButton* B_Grava = nullptr;
    korva::ui::TSpeedButton* B_Sair = nullptr;

    // Public fields, in order.
    std::string LogKorva;
    korva::ui::TWinControl* CurrentComponent = nullptr;
    /// The saved states of the locked controls (see `FormActivate`).
    TSavedObjects SavedObjects;
    /// Entries of `SavedObjects` in use (0 when the form is not locked).
    std::int32_t SavedObjectsCount = 0;
    /// Lock the form at its next activation.
    bool SaveObjectsNow = false;
    /// The caller's query being edited. Borrowed: the caller keeps it alive while the form
    /// may use it (set again by every operation below).
    korva::db::TQuery* MainTable = nullptr;
    korva::ui::TModalResult ButtonResult = korva::ui::mrNone;
    /// Gets the focus when the form is shown; set by the descendant before its inherited
    /// `FormShow`. Borrowed.
    korva::ui::TWinControl* FirstTabField = nullptr;
    /// The user's rights on this screen, denied when true (read by `NovoRegistro`,
    /// `AlteraRegistro` and `ExcluiRegistro`).
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    TCommitEvent OnCommit;
    /// Set at creation; nothing calls it.
    TCommitEvent OnCancel;

    // Virtual operations, in slot order.
    /// Inserts a new record into `MainTable`.
    virtual void Novo();
    /// Saves `MainTable`: pending field exit, post, apply of the cached updates, `OnCommit`(0)
    /// and commit, in one transaction (the session's own when one is already in progress). On
    /// failure rolls back, leaves the record in edit mode as typed and lets the failure
    /// continue. A new row needs the insert right, any other the update right: without it a
    /// warning is shown and the save ends silently, changing nothing.
    virtual void Grava();

    // Called by a list screen with its main query, which becomes `MainTable`.
    /// Reads the rights, restores a locked form, inserts a new record, shows the dialog modally;
    /// a record left in insert or edit state afterwards is cancelled.
    void NovoRegistro(korva::db::TQuery& MTable);
    /// Reads the rights, edits the current record, shows the dialog modally (locked when the
    /// user may not change records); a record left in insert or edit state is cancelled.
    void AlteraRegistro(korva::db::TQuery& MTable);
    /// Reads the rights (a denied delete shows a warning and ends silently), asks
    /// "Deseja excluir registro?" and deletes the current record in one transaction. On failure
    /// rolls back, cancels the cached updates and lets the failure continue.
    void ExcluiRegistro(korva::db::TQuery& MTable);
    /// Shows the current record with saving and New disabled; enables them again afterwards.
    void ConsultaRegistro(korva::db::TQuery& MTable);

    /// Puts `MainTable` into edit mode.
    void Altera();
    /// Drops every cached update of `MainTable`.
    void Cancela();
    /// Writes the focused data-aware edit's text into its field and runs its exit handler once.
    void ExecutaOnExit();
    /// The form is locked for a read-only showing (from its activation until the next new
    /// record).
    bool Travado() const { return SavedObjectsCount > 0; }
    /// Locks again what a descendant's own handler enabled while the form is locked (the states
    /// recorded at the first lock are kept for the restore); nothing when it is not locked.
    void MantemTrava();

    // Handlers bound by name; descendants override them and call the inherited ones.
    virtual void B_NovoClick(korva::ui::TComponent* Sender);
    virtual void B_GravaClick(korva::ui::TComponent* Sender);
    virtual void B_SairClick(korva::ui::TComponent* Sender);
    virtual void Novo1Click(korva::ui::TComponent* Sender);
    virtual void Grava1Click(korva::ui::TComponent* Sender);
    virtual void Sair1Click(korva::ui::TComponent* Sender);
    virtual void FormCreate(korva::ui::TComponent* Sender);
    virtual void FormShow(korva::ui::TComponent* Sender);
    virtual void FormActivate(korva::ui::TComponent* Sender);
    virtual void FormClose(korva::ui::TComponent* Sender, korva::ui::TCloseAction& Action);
    virtual void FormKeyPress(korva::ui::TComponent* Sender, char& Key);

private:
    void LeDireitos();
    void RestauraObjetos();
    void TrocaIdioma();
    bool RegistroNovo() const;
};

