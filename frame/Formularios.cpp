#include "Formularios.h"

#include <QtGlobal>

#include "lang/SiLang.h"
#include "ui/FormResource.h"

// Registers the compiled-in resource (at global scope, where the resource's initializer is
// declared); the call also keeps its object in links that pull the static library in by
// reference only.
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
