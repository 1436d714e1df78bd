#include "FormulariosBordalis.h"

#include <QtGlobal>

// At global scope, where the resource's initializer is declared; the call also keeps its object in
// links that pull the static library in by reference only.
static void RegistraRecursosBordalis() { Q_INIT_RESOURCE(formularios_bordalis); }

namespace korva::receivables {

void RegistraFormularios() { RegistraRecursosBordalis(); }

}  // namespace korva::receivables
