#pragma once
// The pop-up menu of the list base forms of both libraries (`TF_EntryGrid2`, `TF_EntryGrid5`).

#include "ui/Menus.h"

namespace lista {

/// Builds the list base form's pop-up menu `PopupMenu1` into the form's fields of these names:
/// `Novo1` "&Novo" (shortcut `atalhoNovo`), `Altera1` "&Altera" (Alt+Enter), `Exclui1` "&Exclui"
/// (Ctrl+Del), the separator `N1`, `Filtro1` "&Filtro" (Ctrl+F), `Imprime1` "&Imprime" (Ctrl+P),
/// the separator `N2` and `Sair1` "&Sair" (Alt+F4), all owned by the form. The form adds its own
/// items after these and makes it its pop-up menu.
template <class F>
void CriaMenuLista(F& form, const char* atalhoNovo) {
    auto* menu = new korva::ui::TPopupMenu(&form, "PopupMenu1");
    form.PopupMenu1 = menu;
    form.Novo1 = menu->Add("Novo1", "&Novo", atalhoNovo);
    form.Altera1 = menu->Add("Altera1", "&Altera", "Alt+Enter");
    form.Exclui1 = menu->Add("Exclui1", "&Exclui", "Ctrl+Del");
    form.N1 = menu->Add("N1", "-");
    form.Filtro1 = menu->Add("Filtro1", "&Filtro", "Ctrl+F");
    form.Imprime1 = menu->Add("Imprime1", "&Imprime", "Ctrl+P");
    form.N2 = menu->Add("N2", "-");
    form.Sair1 = menu->Add("Sair1", "&Sair", "Alt+F4");
}

}  // namespace lista
