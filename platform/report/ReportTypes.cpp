/*
 * Converts lengths between millimetres and report units, and turns colour texts into TColor
 * values. The two conversions mirror each other, so a factor changed in one must change in the
 * other.
 */
#include "report/ReportTypes.h"

#include <array>
#include <utility>

#include "core/SysUtils.h"

namespace korva::report {

double ToMillimetres(double value, TQRUnit unit) {
    switch (unit) {
        case TQRUnit::MM: return value;
        case TQRUnit::Pixels: return value * kMMPerPixel;
        case TQRUnit::Inches: return value * 25.4;
        // An inch holds 72 points, so 36 points give 12.7 mm.
        case TQRUnit::Points: return value * 25.4 / 72.0;
    }
    // Only a value outside the enumeration gets here; it is returned unconverted.
    return value;
}

double FromMillimetres(double mm, TQRUnit unit) {
    switch (unit) {
        case TQRUnit::MM: return mm;
        case TQRUnit::Pixels: return mm / kMMPerPixel;
        case TQRUnit::Inches: return mm / 25.4;
        case TQRUnit::Points: return mm * 72.0 / 25.4;
    }
    return mm;
}

namespace {
constexpr std::array<std::pair<const char*, uint32_t>, 18> kColors{{
    {"clBlack", 0x000000}, {"clMaroon", 0x800000}, {"clGreen", 0x008000}, {"clOlive", 0x808000},
    {"clNavy", 0x000080}, {"clPurple", 0x800080}, {"clTeal", 0x008080}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0xFF0000}, {"clLime", 0x00FF00}, {"clYellow", 0xFFFF00},
    {"clBlue", 0x0000FF}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF}, {"clWhite", 0xFFFFFF},
    {"clLtGray", 0xC0C0C0}, {"clDkGray", 0x808080},
}};
}  // namespace

// `color` is written only on success, so a caller's default survives a false result.
bool ParseColor(std::string_view text, TColor& color) {
    for (const auto& [name, value] : kColors)
        if (SameTextAscii(text, name)) {
            color = TColor(value);
            return true;
        }
    // The length test admits exactly six digits, too few to overflow `v`.
    if (text.size() == 7 && text[0] == '#') {
        uint32_t v = 0;
        for (char c : text.substr(1)) {
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return false;
            // Moves the earlier digits up four bits: "#FF8000" ends as 0xFF8000, red in the high
            // byte.
            v = v * 16 + static_cast<uint32_t>(d);
        }
        color = TColor(v);
        return true;
    }
    return false;
}

}  // namespace korva::report
