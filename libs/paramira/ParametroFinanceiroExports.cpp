// The financial-parameter screen export of Paramira: the list form made through the application
// object and run by the form runner (modal: shown and freed; modeless: shown and kept).

#include "Biblioteca.h"
#include "Exports.h"
#include "Lifetime.h"
#include "U_ParametroFinanceiro.h"
#include "ui/Application.h"

KORVA_EXPORT void Ex_ParametroFinanceiro(void* ignored, unsigned char Modal);

void Ex_ParametroFinanceiro(void*, unsigned char Modal) {
    korva::libs::RequireStarted();
    korva::ui::Application()->CreateForm(F_ParametroFinanceiro);
    korva::frame::ExecutaFormulario(F_ParametroFinanceiro, Modal != 0);
}
