#include "FormulariosParamira.h"

#include <QtGlobal>

// At global scope, where the resource's initializer is declared. The build has already registered
// the resource in every program that links the library, before main; this is the load step's own
// registration, which then changes nothing.
static void RegistraRecursosParamira() { Q_INIT_RESOURCE(formularios_paramira); }

namespace korva::finparams {

void RegistraFormularios() { RegistraRecursosParamira(); }

}  // namespace korva::finparams
