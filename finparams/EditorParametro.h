#pragma once
// The parameter editor as its parts see it: the sub-lists of the tab "Vencimentos", the
// commitment dialog and the closing periods of the tab "Fluxo de Caixa". The editor implements
// it and hands itself to each part when it makes them, so a part includes this header and never
// the editor's.

#include <string>

#include "core/SysUtils.h"
#include "ui/Component.h"

class TF_DetailGrid5;

/// The editor's component of this name and class, made by its form resource; a resource without
/// it fails here, naming it.
template <class T>
T* ComponenteDoEditor(const korva::ui::TComponent& editor, const char* nome) {
    T* c = editor.Find<T>(nome);
    if (!c) throw korva::Exception(std::string("The parameter editor has no component '") + nome + "'");
    return c;
}

class IEditorParametro {
public:
    virtual ~IEditorParametro() = default;
    /// The editor's record form: the owner of the parts' components, the parameter row
    /// (`MainTable`), the rights, the read-only showing, the texts and the menus.
    virtual TF_DetailGrid5& Formulario() = 0;
    /// KORVA.CONFIG_KORVA's plano_contas_unificado as the editor read it at its show: with 1,
    /// commitment codes are ledger accounts of the company.
    virtual int PlanoContasUnificado() const = 0;
};
