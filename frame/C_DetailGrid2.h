#pragma once
// The record base form: a modal dialog that edits one row of its caller's main query and saves
// it, with the query's cached updates, inside one database transaction.
//
// The declaration is shared with the host, whose own record forms derive from it, so it depends
// only on the platform layers (ui, db, lang) and the record body it shares with the other
// library's record base form (EdicaoRegistro.h); its own fields follow that body's, in this
// order.

#include <cstdint>
#include <functional>
#include <string>

#include "EdicaoRegistro.h"

/// Called inside the save (0) and delete (1) transactions.
using TCommitEvent = std::function<void(std::uint8_t)>;

class TF_DetailGrid2 : public TRegistroBase {
public:
    /// Built from the form resource `F_DetailGrid2`, which binds its handlers. Create it through
    /// its owner or the application object, which then runs `FormCreate`.
    explicit TF_DetailGrid2(korva::ui::TComponent* owner, std::string name = "F_DetailGrid2");
    ~TF_DetailGrid2() override;
    std::string ClassName() const override { return "TF_DetailGrid2"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    /// The form's translated texts; follows the data module's language dispatcher.
    korva::lang::TsiLang* siLang_F_DetailGrid2 = nullptr;

    // Public fields, in order (after those of the record body).
    korva::ui::TWinControl* CurrentComponent = nullptr;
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
};
