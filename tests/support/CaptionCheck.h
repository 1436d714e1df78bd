#pragma once
// Checks that what a form shows fits its controls at the form's font: every caption of a label,
// button, check box, radio button, group box, tab and grid title, measured with the font its
// widget paints with, within the room its control gives the text.

#include <string>
#include <vector>

class QWidget;

namespace korva::testui {

/// One caption that does not fit: "<control>: '<text>' needs <n> px, has <m> px (width|height)".
/// Only widgets shown with the window are looked at (a hidden control's caption can't be cut).
std::vector<std::string> CutCaptions(const QWidget* window);

/// Controls that cover one another or stand partly outside the widget they sit on:
/// "<control> overlaps <control>" or "<control> is cut by <parent>". Looked at: the shown children
/// of plain containers (the window, pages, group boxes, panels); the parts inside a compound
/// widget (a spin box's edit, a grid's viewport) are its own business.
std::vector<std::string> OverlappingControls(const QWidget* window);

/// What data shows cut: a read-only edit whose text is wider than its box, a grid cell whose
/// text is wider than its column (the first rows), a grid that scrolls sideways:
/// "<control>: '<text>' needs <n> px, has <m> px" or "<grid> scrolls sideways". Only what is shown
/// with the window is looked at.
std::vector<std::string> CutTexts(const QWidget* window);

/// The text as painted: '&' accelerators removed ("&&" stays one '&').
std::string PlainCaption(const std::string& text);

}  // namespace korva::testui
