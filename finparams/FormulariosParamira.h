#pragma once
// Paramira's own forms built from their form resources (`<ObjectName>.frm` beside each unit of
// finparams/, compiled in as the Qt resource "formularios_paramira" under ":/korva/forms"): its list,
// record and filter base forms and the parameter screens. The frame's come with the frame's resource.

namespace korva::finparams {

/// Registers the resource with Qt: a load step of Paramira, before any of its screens is made.
/// Every program that links the library has it registered before main already (the build links
/// the resource into it), and registering again changes nothing.
void RegistraFormularios();

}  // namespace korva::finparams
