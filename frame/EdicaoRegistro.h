#pragma once
// What the record base forms of both libraries share: the saved state of a control that a
// read-only showing locks, the data-aware controls such a lock makes read-only, the pending
// exit handler of the focused edit run once before a save, the layout kept on resize, and the
// body of the two record base forms (`TRegistroBase`).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lang/SiLang.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace korva::db {
class TQuery;
}
namespace korva::ui {
class TDBEdit;
class TMenuItem;
class TPopupMenu;
}  // namespace korva::ui

/// The saved state of one control locked by a record form (or, in entry 0, the form's show
/// handler).
struct TSavedObject {
    /// Borrowed: a component owned by the form.
    korva::ui::TComponent* SavedObject = nullptr;
    /// The component's class name when it was locked.
    std::string SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    /// The colour of a data-aware edit the lock made read-only (it takes the read-only look).
    korva::ui::TColor Color = korva::ui::clWindow;
    korva::ui::TNotifyEvent OnShow;
    /// The handlers through which the user acts on a control the lock made read-only, taken away
    /// while the lock holds.
    korva::ui::TNotifyEvent OnEnter;
    korva::ui::TNotifyEvent OnExit;
    korva::ui::TKeyEvent OnKeyDown;
    korva::ui::TKeyPressEvent OnKeyPress;
    korva::ui::TNotifyEvent OnClick;
    korva::ui::TNotifyEvent OnDblClick;
};

/// Entry 0 keeps the form's show handler while the form is locked; entries 1 onward keep one
/// locked control each. The table grows as needed.
using TSavedObjects = std::vector<TSavedObject>;

namespace edicao {

/// A data-aware control whose contents a lock makes read-only (edits, memos, combos, the pack's
/// editors, check boxes); grids have their own rule.
bool EdicaoDeDados(korva::ui::TComponent* c);
bool SomenteLeitura(korva::ui::TComponent* c);
void DefineSomenteLeitura(korva::ui::TComponent* c, bool readOnly);

/// Locks a record form for a read-only showing: records (after the entries already in
/// `salvos`, which keep their first state) and disables every component whose class name is
/// exactly "TSpeedButton" (but `botaoSair`) or "TMenuItem" (but `itemSair`), makes every
/// "TDBGrid" and every view of the pack's grids read-only, and every other data-aware control
/// read-only (check boxes disabled); the edits among them take the read-only look (the
/// button-face colour), as read-only edits have. The form's other input controls go with them:
/// its plain edits and memos read-only with that look, its plain buttons, boxes, radio buttons,
/// radio groups and combos disabled. The controls it makes read-only still take the focus: their
/// enter, exit, key and click handlers are kept in their entries and taken away, so that a
/// read-only showing neither warns nor writes when the user enters or leaves one. Run again, it
/// locks again whatever a handler unlocked.
/// Entry 0 must exist; `contagem` follows the table.
void TravaFormulario(korva::ui::TForm& form, TSavedObjects& salvos, std::int32_t& contagem,
                     const korva::ui::TComponent* botaoSair, const korva::ui::TComponent* itemSair);
/// Gives the recorded components (entries 1 to `contagem` - 1 that the form still owns) their
/// recorded states (and edits their colours, controls their handlers) back.
void RestauraFormulario(korva::ui::TForm& form, const TSavedObjects& salvos, std::int32_t contagem);

/// Runs the pending exit handler of the form's focused data-aware edit once: the handler is
/// detached, the focus taken off (the edit writes its text into its field; when it can't, the
/// action ends silently), the handler run with the edit as sender, and then, also when it
/// fails, attached again and the edit focused again when it can take the focus. Another
/// focused data-aware control only writes its pending text.
void ExecutaSaidaPendente(korva::ui::TForm& form);

/// Lays the form's aligned controls out again whenever its window is resized.
void RealinhaAoRedimensionar(korva::ui::TForm& form);

}  // namespace edicao

/// The body the record base forms of both libraries share, written once below them
/// (`TF_DetailGrid2`, `TF_DetailGrid5`): the dialog with its two pop-up menus and the tool bar of
/// New, Save and Exit, its translated texts, the record being edited and the user's rights on it,
/// the lock of a read-only showing and its restore, the save and the delete each in one
/// transaction, the close question and Enter moving on. Each base form keeps its own operations
/// over these steps (virtual or plain ones, its own commit procedure, its own delete).
class TRegistroBase : public korva::ui::TForm {
public:
    ~TRegistroBase() override;
    /// The components below are published fields: the resource of each record base form fills
    /// them.
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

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
    /// The white tool-bar strip, buttons 26 x 67 pixels.
    korva::ui::TPanel* Panel_ToolBar = nullptr;
    korva::ui::TBevel* Bevel_Panel = nullptr;
    korva::ui::TPanel* Panel_TopToolBar = nullptr;
    korva::ui::TToolBar* ToolBar1 = nullptr;
    korva::ui::TSpeedButton* B_Novo = nullptr;
    korva::ui::TSpeedButton* B_Grava = nullptr;
    korva::ui::TSpeedButton* B_Sair = nullptr;

    // Fields, in order.
    /// Not used.
    std::string LogKorva;
    /// The saved states of the locked controls (see `TravaParaLeitura`).
    TSavedObjects SavedObjects;
    /// Entries of `SavedObjects` in use (0 when the form is not locked).
    std::int32_t SavedObjectsCount = 0;
    /// Lock the form at its next activation.
    bool SaveObjectsNow = false;
    /// The caller's query being edited. Borrowed: the caller keeps it alive while the form may
    /// use it (set again by every operation).
    korva::db::TQuery* MainTable = nullptr;
    /// Not used.
    korva::ui::TModalResult ButtonResult = korva::ui::mrNone;
    /// Gets the focus when the form is shown. Borrowed.
    korva::ui::TWinControl* FirstTabField = nullptr;
    /// The user's rights on this screen, denied when true (read by the operations).
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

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
    /// The lock wins over every handler of the form: after each one it is applied again.
    void AfterHandler() override;

protected:
    TRegistroBase(korva::ui::TComponent* owner, std::string name);

    /// Once the form's resource is read: `traducao` (a component of the resource) follows the data
    /// module's dispatcher and puts its texts into the form, and the aligned controls follow the
    /// window's size.
    void UsaTraducao(korva::lang::TsiLang* traducao);

    /// Reads the user's rights on the screen into `NO_Insert`, `NO_Update` and `NO_Delete`.
    void LeDireitos();
    /// A row that the database does not have yet: being inserted, or inserted in the cache and
    /// put back into edit mode after a failed save.
    bool RegistroNovo() const;
    /// Before a new record: a locked form restored, `MainTable` the caller's query, no lock to
    /// come.
    void PreparaNovo(korva::db::TQuery& MTable);
    /// Before a change: `MainTable` the caller's query, the rights read, the show handler a lock
    /// took given back, and a lock to come when the user may not change records.
    void PreparaAlteracao(korva::db::TQuery& MTable);
    /// Shows the dialog modally; a record left in insert or edit state afterwards is cancelled.
    void MostraECancelaPendente();
    /// Shows the current record with saving and New disabled, then gives them `grava` and
    /// `novo` back.
    void MostraSemGravar(bool grava, bool novo);
    /// Before a save: a record to save, and the right to save it (a new row needs the insert
    /// right, any other the update right; without it a warning and the silent abort).
    void ExigeGravacao() const;
    /// Posts `MainTable`, applies its cached updates, runs `aoGravar` and commits, in one
    /// transaction (a savepoint inside the session's own); on failure rolls back, puts the
    /// record back into edit mode as typed and lets the failure continue. Then the cache forgets
    /// the updates.
    void GravaNaTransacao(const std::function<void()>& aoGravar);
    /// Deletes the current record of `MainTable`, applies, runs `aoExcluir` and commits, in one
    /// transaction; on failure rolls back, cancels the cached updates and lets the failure
    /// continue. Then the cache forgets the updates.
    void ExcluiNaTransacao(const std::function<void()>& aoExcluir);
    /// A read-only showing's lock (at the activation after `SaveObjectsNow`): the show handler
    /// kept in entry 0 and taken away, every speed button but `B_Sair`, every menu item but
    /// `Sair1` disabled, the grids and data-aware controls read-only; a second lock before the
    /// next new record keeps the states recorded by the first one.
    void TravaParaLeitura();
    /// The focused data-aware edit when it holds typed text that its field cannot take (null
    /// when none does): a change of the record that is never converted on the way out.
    korva::ui::TDBEdit* EditQueNaoCabe() const;
    /// The close question of a record with pending updates or changes, or whose edit `recusado`
    /// holds text its field cannot take: `pergunta` (Yes, No, Cancel); Yes runs `grava` (a
    /// failure keeps the form open), No cancels the cached updates and drops the edit's text,
    /// Cancel keeps the form open as it was.
    void PerguntaAoFechar(korva::ui::TCloseAction& Action, const std::string& pergunta,
                          const std::function<void()>& grava, korva::ui::TDBEdit* recusado = nullptr);
    /// Enter moves to the next control, or in a data grid to the next column (from the last back
    /// to the first); a memo keeps it.
    void AvancaComEnter(char& Key);

private:
    void RestauraObjetos();
    /// `muda`, the apply of the cached updates and `aoAplicar` in one transaction, committed;
    /// on failure rolled back, `aoFalhar` run and the failure let through. Then the cache
    /// forgets the updates.
    void NaTransacao(const std::function<void()>& muda, const std::function<void()>& aoAplicar,
                     const std::function<void()>& aoFalhar);

    korva::lang::TsiLang* traducao_ = nullptr;
    bool mantendoTrava_ = false;  // the lock is being applied again (its own handlers keep it)
};
