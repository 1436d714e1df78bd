#pragma once
// Numbers written with a display format, as the screens give them ("#,###,###,##0.00",
// "##,##0", "#,###", "Total:,0", ...), with the library's separators.
//
// A format has up to three sections separated by ';': for positive values, for negative values
// and for zero. With one section every value uses it and a negative value gets a leading '-';
// with two, zero uses the first; an empty third section uses the first. Inside a section:
//   0   a digit, always written (a zero when the value has none there);
//   #   a digit, written only when significant;
//   .   the decimal separator (the first one counts; later ones are ignored);
//   ,   anywhere in the integer part: thousands separators every three digits;
//   "x" or 'x'  literal text; any other character is written as it stands.
// The value is rounded to the number of decimal placeholders, halves away from zero; '#'
// decimals drop trailing zeros down to the last '0'. Integer digits beyond the placeholders
// are written at the first one. A value that rounds to zero is never written with a '-'.
// "#,###" therefore writes zero as an empty text. Exponent formats are not supported: 'E'
// is a literal like any other letter.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/SysUtils.h"

namespace korva {

/// `value` written with `format` and the settings' separators. An empty format gives
/// `FloatToStr`. Not-a-number and infinite values give "NAN", "INF" and "-INF".
std::string FormatFloat(std::string_view format, double value, const TFormatSettings& fs);
/// The same for a whole number, every digit exact.
std::string FormatFloat(std::string_view format, int64_t value, const TFormatSettings& fs);

}  // namespace korva
