#pragma once
// The plain base forms of both libraries: `TF_Global_Form5`, a form with the white tool-bar
// strip at the top, and `TF_Single_Form5`, which adds the close button, the Escape shortcut and
// keyboard navigation with the Enter key.

#include <string>

#include "ui/Forms.h"

class QIcon;

namespace korva::ui {
class TMenuItem;
class TPopupMenu;
}  // namespace korva::ui

/// A form with the tool-bar strip: `Panel_ToolBar` (top, 37 pixels, white) holding
/// `Panel_TopToolBar` (5 pixels), `ToolBar1` (30 pixels; buttons 70 × 26) and `Bevel_Panel`
/// (a 3-pixel line at the bottom). Single border, centred on the screen, client area 398 × 210.
/// Every control is owned by the form.
class TF_Global_Form5 : public korva::ui::TForm {
public:
    /// Built from the form resource `F_Global_Form5`.
    explicit TF_Global_Form5(korva::ui::TComponent* owner, std::string name = "F_Global_Form5");
    std::string ClassName() const override { return "TF_Global_Form5"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    korva::ui::TPanel* Panel_ToolBar = nullptr;
    korva::ui::TPanel* Panel_TopToolBar = nullptr;
    korva::ui::TToolBar* ToolBar1 = nullptr;
    /// The white strip of 1 pixel that starts the tool bar.
    korva::ui::TPanel* Panel_Separator_1 = nullptr;
    korva::ui::TBevel* Bevel_Panel = nullptr;

    /// A speed button in `ToolBar1`, after the controls already there, in the style of the tool
    /// bar's buttons (flat, navy bold caption, glyph above the caption). Owned by the form.
    korva::ui::TSpeedButton* AddToolButton(const std::string& name, const std::string& caption,
                                           const std::string& hint, const QIcon& glyph);
    /// Places the tool bar's controls left to right in their order (`TToolBar::Arrange`); runs
    /// by itself when the tool bar is shown, resized or gets a control.
    void ArrumaToolBar();
};

/// The base of the plain screens: sizeable, key preview on, `B_Sair` in the tool bar and
/// `PopupMenu3` with `Sair1` (Escape). Enter moves to the next control in tab order; in a data
/// grid it moves the selected column one to the right, wrapping from the last to the first; in a
/// memo it starts a new line.
class TF_Single_Form5 : public TF_Global_Form5 {
public:
    /// Built from the form resource `F_Single_Form5`, which inherits `F_Global_Form5`.
    explicit TF_Single_Form5(korva::ui::TComponent* owner, std::string name = "F_Single_Form5");
    std::string ClassName() const override { return "TF_Single_Form5"; }
    static const korva::ui::TComponentClass Class;
    const korva::TClass& ClassType() const override { return Class; }

    korva::ui::TSpeedButton* B_Sair = nullptr;
    korva::ui::TPopupMenu* PopupMenu3 = nullptr;
    korva::ui::TMenuItem* Sair1 = nullptr;

    // Handlers bound to the form's events; descendants override them and call these as their
    // inherited handlers.
    /// Lets the application process its pending window messages once.
    virtual void FormCreate(korva::ui::TComponent* sender);
    /// Enter (13): see the class comment. Other keys are left alone.
    virtual void FormKeyPress(korva::ui::TComponent* sender, char& key);
    /// Closes the form.
    virtual void B_SairClick(korva::ui::TComponent* sender);
    /// Escape: clicks `B_Sair`, so that both close the form the same way.
    virtual void Sair1Click(korva::ui::TComponent* sender);
    virtual void FormShow(korva::ui::TComponent* sender);
    virtual void FormDestroy(korva::ui::TComponent* sender);
};
