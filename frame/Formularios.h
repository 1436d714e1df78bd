#pragma once
// The frame's forms built from their form resources (`<ObjectName>.frm` beside each unit,
// compiled in as the Qt resource "formularios" under ":/korva/forms"), and the component classes
// those resources name.

#include <string_view>

namespace korva::ui {
class TComponent;
class TComponentClass;
}  // namespace korva::ui

namespace korva::frame {

/// Registers the platform's and the translations' component classes with the class registry and
/// the frame's form resources with Qt: the first step of the library's start
/// (InicializaBiblioteca). The form resources are registered before main already in every
/// program that links the frame (the build links them into it). Registering again changes nothing.
void RegistraFormularios();
/// Removes the component classes again (the library's end).
void RemoveFormularios();

}  // namespace korva::frame
