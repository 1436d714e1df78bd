#pragma once
// The fonts of the screens and the reports. The forms and reports are laid out for these families
// at 96 pixels per inch; the installed families that draw them keep those sizes, and screens and
// reports measure a text alike.
//
// Tahoma is drawn with its metric-compatible family from the system's font folder
// (KORVA_FONT_DIR, default /usr/share/wine/fonts: tahoma.ttf, tahomabd.ttf; Debian package
// fonts-wine), registered with the application the first time a font is asked for; without it
// it falls back to DejaVu Sans, which is wider. Verdana is
// drawn with DejaVu Sans, Arial, Arial Narrow and Helvetica with Liberation Sans, Times New Roman
// with Liberation Serif, Courier New with Liberation Mono; any other name is used as it is.

#include <string>

#include <QFont>
#include <QString>

namespace korva::ui {

/// The installed family that draws `family` (any case), on screens and in reports.
QString FontFamily(const std::string& family);
/// `family` at `points` as a 96-pixel-per-inch screen draws it (8 points: 11 pixels).
QFont ScreenFont(const std::string& family, int points, bool bold = false);
/// The forms' font: Tahoma, 8 points (11 pixels). Every form and the boxes use it.
QFont FormFont();
/// True when the metric-compatible Tahoma is installed and registered.
bool MetricCompatibleTahoma();

}  // namespace korva::ui
