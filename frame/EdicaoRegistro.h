#pragma once
// What the record base forms of both libraries share: the saved state of a control that a
// read-only showing locks, the data-aware controls such a lock makes read-only, the pending
// exit handler of the focused edit run once before a save, and the layout kept on resize.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/Controls.h"

namespace korva::ui {
class TForm;
}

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
    korva::ui::TNotifyEvent OnEnter;
    korva::ui::TNotifyEvent OnExit;
    korva::ui::TKeyEvent OnKeyDown;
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
/// button-face colour), as read-only edits have.
/// Entry 0 must exist; `contagem` follows the table.
void TravaFormulario(korva::ui::TForm& form, TSavedObjects& salvos, std::int32_t& contagem,
                     const korva::ui::TComponent* botaoSair, const korva::ui::TComponent* itemSair);
/// Gives the recorded components (entries 1 to `contagem` - 1 that the form still owns) their
/// recorded states (and edits their colours) back.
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
