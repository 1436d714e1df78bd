#pragma once
// Value types shared by the report engine: units, colours, fonts, frames, pens and brushes.
// Geometry of bands and printables is kept in the report's units (millimetres or 96-dpi form
// pixels); the page model and the page setup are always in millimetres. `ToMillimetres` and
// `FromMillimetres` are the one place where units are converted.

#include <cstdint>
#include <string>
#include <string_view>

namespace korva::report {

/// Units of band heights and printable positions.
enum class TQRUnit {
    MM,      ///< millimetres
    Pixels,  ///< form pixels of 1/96 inch (zoom 100), as forms designed on screen use
    Inches,
    Points,  ///< 1/72 inch
};

/// Millimetres per form pixel (96 per inch).
inline constexpr double kMMPerPixel = 25.4 / 96.0;

double ToMillimetres(double value, TQRUnit unit);
double FromMillimetres(double mm, TQRUnit unit);

/// A colour of the report engine: the number 0x00RRGGBB (red in the high byte), as the report
/// resources write "#RRGGBB". A type of its own, made from a number only on purpose, so that
/// neither a plain number nor a screen colour (0x00BBGGRR, ui::TColor) passes for it.
class TColor {
public:
    constexpr TColor() = default;
    constexpr explicit TColor(uint32_t rgb) : rgb_(rgb & 0x00FFFFFFu) {}
    static constexpr TColor FromRgb(int red, int green, int blue) {
        return TColor(static_cast<uint32_t>(red & 0xFF) << 16 | static_cast<uint32_t>(green & 0xFF) << 8 |
                      static_cast<uint32_t>(blue & 0xFF));
    }
    constexpr uint32_t Value() const { return rgb_; }
    constexpr int Red() const { return static_cast<int>((rgb_ >> 16) & 0xFF); }
    constexpr int Green() const { return static_cast<int>((rgb_ >> 8) & 0xFF); }
    constexpr int Blue() const { return static_cast<int>(rgb_ & 0xFF); }
    friend constexpr bool operator==(TColor, TColor) = default;

private:
    uint32_t rgb_ = 0;
};
inline constexpr TColor clBlack{0x000000};
inline constexpr TColor clWhite{0xFFFFFF};
inline constexpr TColor clSilver{0xC0C0C0};
inline constexpr TColor clGray{0x808080};
inline constexpr TColor clNavy{0x000080};
inline constexpr TColor clBlue{0x0000FF};
inline constexpr TColor clRed{0xFF0000};
inline constexpr TColor clMaroon{0x800000};
inline constexpr TColor clGreen{0x008000};
/// Parses "clBlack", "clSilver", ... or "#RRGGBB"; false when the text is neither.
bool ParseColor(std::string_view text, TColor& color);

enum class TAlignment { taLeftJustify, taCenter, taRightJustify };

struct TFontStyles {
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
    bool operator==(const TFontStyles&) const = default;
};

/// A font as forms name it: family name as designed ("Arial"), size in points.
struct TQRFont {
    std::string Name = "Arial";
    double Size = 10.0;
    TFontStyles Style;
    TColor Color = clBlack;
    bool operator==(const TQRFont&) const = default;
};

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psClear };

/// Line width in form pixels (1/96 inch), as forms give it.
struct TQRPen {
    TColor Color = clBlack;
    double Width = 1.0;
    TPenStyle Style = TPenStyle::psSolid;
};

enum class TBrushStyle { bsSolid, bsClear };

struct TQRBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

/// Frame lines drawn on the edges of a printable or band; width in form pixels.
struct TQRFrame {
    bool DrawTop = false, DrawBottom = false, DrawLeft = false, DrawRight = false;
    TColor Color = clBlack;
    double Width = 1.0;
    TPenStyle Style = TPenStyle::psSolid;
    bool Any() const { return DrawTop || DrawBottom || DrawLeft || DrawRight; }
};

}  // namespace korva::report
