#pragma once
// Driving modal windows on a real X server: acting inside the loop of the next modal window,
// giving a window the keyboard, and waiting while events run.

#include <functional>

class QWidget;

namespace korva::testui {

/// Runs `f` from the event loop as soon as the next modal window (a form shown modally, a
/// message box, the preview) is on the screen, inside its loop, however long the code before it
/// takes; gives up after ten seconds with a failure.
void QuandoAbrir(std::function<void()> f);

/// The window the user works in: raised and given the keyboard.
void Ativa(QWidget* w);

/// Lets the event loop run until `ok` holds (or `ms` milliseconds pass); whether it holds.
bool Espera(const std::function<bool()>& ok, int ms = 5000);

}  // namespace korva::testui
