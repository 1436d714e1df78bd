#pragma once
// The global routines that only the bordereau library's screens call: input controls made
// editable or read-only, text lines joined, the temporary folder.

#include <string>

namespace korva::ui {
class TControl;
class TWinControl;
}

/// Makes the input controls inside a container editable (mode 1) or read-only.
void HabilitaControles(korva::ui::TWinControl* container, int modo);
/// Makes one control editable (flag not 0) or read-only (flag 0), by its exact class.
void HabilitaCampo(korva::ui::TControl* campo, int flag);
/// `HabilitaCampo` with the low seven bits of the flag.
void HabilitaCampoDB(korva::ui::TControl* campo, unsigned char flag);
/// The lines of a text, each trimmed and followed by one blank, the whole trimmed.
std::string JuntaLinhas(const std::string& texto);
/// The system's temporary folder, with its trailing separator.
std::string DiretorioTemporario();
