#pragma once
// The pop-up menu of the list base forms of both libraries (`TF_EntryGrid2`, `TF_EntryGrid5`).

#include "ui/Menus.h"
#include "ui/Published.h"

/// The list base form's pop-up menu `PopupMenu1` and its items, fields of the form, which derives
/// from this besides the platform form: `Novo1` "&Novo", `Altera1` "&Altera" (Alt+Enter),
/// `Exclui1` "&Exclui" (Ctrl+Del), the separator `N1`, `Filtro1` "&Filtro" (Ctrl+F), `Imprime1`
/// "&Imprime" (Ctrl+P), the separator `N2` and `Sair1` "&Sair" (Alt+F4), as each form's resource
/// declares them (with the form's own items after these).
class TMenuLista {
public:
    // Owned by the form.
    korva::ui::TPopupMenu* PopupMenu1 = nullptr;
    korva::ui::TMenuItem *Novo1 = nullptr, *Altera1 = nullptr, *Exclui1 = nullptr, *N1 = nullptr,
                         *Filtro1 = nullptr, *Imprime1 = nullptr, *N2 = nullptr, *Sair1 = nullptr;
};

/// The menu's published fields, at the head of the field table of the form class `Form`.
template <class Form>
inline constexpr korva::ui::TFieldInfo kCamposMenuLista[] = {
    korva::ui::Field<&TMenuLista::PopupMenu1, Form>("PopupMenu1"), korva::ui::Field<&TMenuLista::Novo1, Form>("Novo1"),
    korva::ui::Field<&TMenuLista::Altera1, Form>("Altera1"),       korva::ui::Field<&TMenuLista::Exclui1, Form>("Exclui1"),
    korva::ui::Field<&TMenuLista::N1, Form>("N1"),                 korva::ui::Field<&TMenuLista::Filtro1, Form>("Filtro1"),
    korva::ui::Field<&TMenuLista::Imprime1, Form>("Imprime1"),     korva::ui::Field<&TMenuLista::N2, Form>("N2"),
    korva::ui::Field<&TMenuLista::Sair1, Form>("Sair1"),
};
