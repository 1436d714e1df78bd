#include "FormulariosParamira.h"

#include <QtGlobal>

// At global scope, where the resource's initializer is declared; the call also keeps its object in
// links that pull the static library in by reference only.
static void RegistraRecursosParamira() { Q_INIT_RESOURCE(formularios_paramira); }

namespace korva::finparams {

void RegistraFormularios() { RegistraRecursosParamira(); }

}  // namespace korva::finparams
