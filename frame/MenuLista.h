#pragma once
// The pop-up menu of the list base forms of both libraries (`TF_EntryGrid2`, `TF_EntryGrid5`).

#include "ui/Menus.h"

/// The list base form's pop-up menu `PopupMenu1` and its items, fields of the form, which derives
/// from this besides the platform form.
class TMenuLista {
public:
    // Owned by the form.
    korva::ui::TPopupMenu* PopupMenu1 = nullptr;
    korva::ui::TMenuItem *Novo1 = nullptr, *Altera1 = nullptr, *Exclui1 = nullptr, *N1 = nullptr,
                         *Filtro1 = nullptr, *Imprime1 = nullptr, *N2 = nullptr, *Sair1 = nullptr;

protected:
    /// Builds the menu, owned by `form`: `Novo1` "&Novo" (shortcut `atalhoNovo`), `Altera1`
    /// "&Altera" (Alt+Enter), `Exclui1` "&Exclui" (Ctrl+Del), the separator `N1`, `Filtro1`
    /// "&Filtro" (Ctrl+F), `Imprime1` "&Imprime" (Ctrl+P), the separator `N2` and `Sair1` "&Sair"
    /// (Alt+F4). The form adds its own items after these and makes it its pop-up menu.
    void CriaMenuLista(korva::ui::TComponent* form, const char* atalhoNovo) {
        PopupMenu1 = new korva::ui::TPopupMenu(form, "PopupMenu1");
        Novo1 = PopupMenu1->Add("Novo1", "&Novo", atalhoNovo);
        Altera1 = PopupMenu1->Add("Altera1", "&Altera", "Alt+Enter");
        Exclui1 = PopupMenu1->Add("Exclui1", "&Exclui", "Ctrl+Del");
        N1 = PopupMenu1->Add("N1", "-");
        Filtro1 = PopupMenu1->Add("Filtro1", "&Filtro", "Ctrl+F");
        Imprime1 = PopupMenu1->Add("Imprime1", "&Imprime", "Ctrl+P");
        N2 = PopupMenu1->Add("N2", "-");
        Sair1 = PopupMenu1->Add("Sair1", "&Sair", "Alt+F4");
    }
};
