#pragma once
// The host's forms built from their form resources (`<ObjectName>.frm` beside their code in
// erp/host/, compiled in as the Qt resource "formularios_host" under ":/korva/forms"), and what
// those resources name: the platform's component classes, the host's own (the file-save dialog)
// and the frame's base forms, whose resources the host's forms inherit.

namespace korva::host {

/// Registers the component classes with the host's class registry and the frame's and the host's
/// form resources with Qt: the host's first step once its application object exists, before it
/// makes any form. The form resources are registered before main already (the build links them
/// into the host). Registering again changes nothing.
void RegistraFormularios();

}  // namespace korva::host
