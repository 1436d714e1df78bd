#pragma once
// The white tool-bar strip at the top of the base forms and dialogs of both libraries, and the
// buttons and dividers of its tool bar.

#include <string>

namespace korva::ui {
class TBevel;
class TForm;
class TPanel;
class TSpeedButton;
class TToolBar;
}  // namespace korva::ui

namespace barra {

/// The white tool-bar strip at the top of a form (Panel_ToolBar, Panel_TopToolBar, the tool
/// bar named `nomeBarra`, Bevel_Panel). Returns the tool bar, owned by the form.
korva::ui::TToolBar* CriaBarraFerramentas(korva::ui::TForm* form, const std::string& nomeBarra);
/// The same strip for a form that keeps its parts: the strip, its top panel and its bevel are
/// handed back in `faixa`, `topo` and `bevel`.
korva::ui::TToolBar* CriaBarraFerramentas(korva::ui::TForm* form, const std::string& nomeBarra,
                                          korva::ui::TPanel*& faixa, korva::ui::TPanel*& topo,
                                          korva::ui::TBevel*& bevel);
/// A flat button of the tool bar, placed after the ones already there.
korva::ui::TSpeedButton* CriaBotaoBarra(korva::ui::TForm* form, korva::ui::TToolBar* barra, const std::string& nome,
                                        const std::string& caption);
/// A divider of the tool bar.
void CriaDivisorBarra(korva::ui::TForm* form, korva::ui::TToolBar* barra, const std::string& nome);
/// The dialogs' first two buttons: `B_OK` ("&OK") and `B_Cancela` ("&Cancela").
void CriaOkCancela(korva::ui::TForm* form, korva::ui::TToolBar* barra, korva::ui::TSpeedButton*& ok,
                   korva::ui::TSpeedButton*& cancela);

}  // namespace barra
