// The bordereau screen export of Bordalis: the list form made through the application object
// and run by the form runner (modal: shown and freed; modeless: shown and kept). Failures reach
// the host, as the file exports' do.

#include "Biblioteca.h"
#include "Exports.h"
#include "Lifetime.h"
#include "U_Bordero.h"
#include "ui/Application.h"

KORVA_EXPORT void ex_bordero(void* ignored, unsigned char Modal);

void ex_bordero(void*, unsigned char Modal) {
    korva::libs::RequireStarted();
    korva::ui::Application()->CreateForm(F_Bordero);
    korva::frame::ExecutaFormulario(F_Bordero, Modal != 0);
}
