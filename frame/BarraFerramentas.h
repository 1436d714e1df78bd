#pragma once
// The white tool-bar strip at the top of the base forms and dialogs of both libraries, and the
// buttons and dividers of its tool bar.

#include <string>

namespace korva::ui {
class TForm;
class TSpeedButton;
class TToolBar;
}  // namespace korva::ui

namespace barra {

/// The white tool-bar strip at the top of a form (Panel_ToolBar, Panel_TopToolBar, the tool
/// bar named `nomeBarra`, Bevel_Panel). Returns the tool bar, owned by the form.
korva::ui::TToolBar* CriaBarraFerramentas(korva::ui::TForm* form, const std::string& nomeBarra);
/// A flat button of the tool bar, placed after the ones already there.
korva::ui::TSpeedButton* CriaBotaoBarra(korva::ui::TForm* form, korva::ui::TToolBar* barra, const std::string& nome,
                                        const std::string& caption);
/// A divider of the tool bar.
void CriaDivisorBarra(korva::ui::TForm* form, korva::ui::TToolBar* barra, const std::string& nome);

}  // namespace barra
