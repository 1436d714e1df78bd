#include "Formularios.h"

#include <QtGlobal>

#include "lang/SiLang.h"
#include "ui/FormResource.h"

// At global scope, where the resource's initializer is declared. The build has already registered
// the resource in every program that links the library, before main; this is the load step's own
// registration, which then changes nothing.
static void RegistraRecursosFormularios() { Q_INIT_RESOURCE(formularios); }

namespace korva::frame {

void RegistraFormularios() {
    RegistraRecursosFormularios();
    ui::RegisterComponentClasses();
    lang::RegisterComponentClasses();
}

void RemoveFormularios() {
    lang::UnregisterComponentClasses();
    ui::UnregisterComponentClasses();
}

}  // namespace korva::frame
