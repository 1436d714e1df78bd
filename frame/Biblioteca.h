#pragma once
// The library's main block, the attach and shutdown exports' bodies and the form runner, shared
// by both plug-in libraries.

#include "core/DateTime.h"

namespace korva::ui {
class TForm;
}

namespace korva::frame {

/// The main block, run once when the library is loaded (after the units' load steps): the pack's
/// initialize call, the search dialogs, the error form and the data module (owned by the
/// application object), and the short date format "dd/mm/yyyy".
void InicializaBiblioteca();

/// The attach: the host's database handle becomes the library's session (see the steps in the
/// implementation). Exceptions reach the caller.
void DBSync(void* handle);

/// The shutdown: frees the first three search dialogs, the error form and the data module (each
/// global reference cleared before its object is freed), then the pack's finalize call.
void LibExit();

/// The unload step: frees the application object with what it still owns.
void FinalizaBiblioteca();

/// Shows a screen form: modal forms only when the server and local clocks are within three
/// hours, then freed; modeless forms are shown and kept.
void ExecutaFormulario(korva::ui::TForm* form, bool modal);

/// The local clock the form runner compares with the server's (the wall clock unless a test
/// sets another). Borrowed; null goes back to the wall clock.
void SetRelogioLocal(const korva::TClock* clock);
const korva::TClock& RelogioLocal();

}  // namespace korva::frame
