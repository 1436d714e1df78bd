#pragma once
// Bordalis's own forms built from their form resources (`<ObjectName>.frm` beside each unit of
// receivables/, compiled in as the Qt resource "formularios_bordalis" under ":/korva/forms"); the
// frame's (its base forms included) come with the frame's resource.

namespace korva::receivables {

/// Registers the resource with Qt: a load step of Bordalis, before any of its screens is made.
/// Every program that links the library has it registered before main already (the build links
/// the resource into it), and registering again changes nothing.
void RegistraFormularios();

}  // namespace korva::receivables
