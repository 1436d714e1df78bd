#pragma once
// The checks a financial-parameter row goes through before it is posted: the typed codes turned
// into the keys the table stores, the suffix defaults, the company and the twenty rules in
// their order. A failing rule shows its message, asks the editor for the page and the control
// to bring forward and ends the post silently; what earlier rules wrote stays in the row.

#include <memory>
#include <string>
#include <vector>

namespace korva::db {
class TDataSet;
class TQuery;
class TValue;
}  // namespace korva::db

namespace regras_parametro {

/// What the rules need of the editor (the editor implements it and the list hands it over).
class IVisaoEditor {
public:
    virtual ~IVisaoEditor() = default;
    /// Brings the tab with this caption forward and, when `subPagina` is not empty, its inner
    /// tab of that caption.
    virtual void MostraPagina(const std::string& pagina, const std::string& subPagina) = 0;
    /// Focuses the control that edits the column, when it can take the focus.
    virtual void Foca(const std::string& coluna) = 0;
    /// Whether the control that edits the column has the focus.
    virtual bool TemFoco(const std::string& coluna) const = 0;
    /// The history-period radio buttons "Desde" and "Até" (checked or not).
    virtual bool DesdeMarcado() const = 0;
    virtual bool AteMarcado() const = 0;
    virtual int PlanoContasUnificado() const = 0;
};

/// For a post made without the editor open: no page, no focus, the radio buttons as the editor
/// starts them ("Desde" and "Até"), the unified chart from the configuration.
std::unique_ptr<IVisaoEditor> VisaoSemEditor();

/// The save's warning for a company the user may not enter; every write of the parameter
/// screens refuses with it.
inline constexpr const char* kSemPermissaoEmpresa = "Usuário sem permissão para a empresa informada, verifique!";
/// True when the session's user may enter the company (KORVA.PERMISSAO_EMPRESA is 1).
bool EmpresaPermitida(const korva::db::TValue& empresa);
/// Before a write: the company of `linha`'s current row (CODIGO_EMPRESA), as read from the
/// table and as it stands now, must be one the user may enter; otherwise the warning (OK button)
/// and the silent abort. A row without company (a new one not typed yet) passes.
void ExigeEmpresaDaLinha(korva::db::TDataSet* linha);

/// Runs the checks on the row in edit or insert state of `linha`. Raises the silent abort when
/// a rule stops the post; database failures go on as raised.
void Valida(korva::db::TDataSet& linha, korva::db::TQuery& validaConta, IVisaoEditor& visao);

}  // namespace regras_parametro
