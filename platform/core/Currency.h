#pragma once
// Money as the system keeps it: a fixed-point value with four decimal places, held as a 64-bit
// count of ten-thousandths. Nothing turns a binary floating value into money by accident: the
// only ways in are whole numbers, exact decimal text and the named conversions `FromDouble` and
// `FromDoubleToCents`. The one rounding point of the type is `RoundToCents` (and `FormatFixed`,
// which uses the same rule): halves go away from zero, as the run-time's number formatting does.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "SysUtils.h"

namespace korva {

/// A computation whose result does not fit its type (money beyond the 64-bit range).
class EOverflow : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EOverflow"; }
};

class Currency {
public:
    /// Ten-thousandths in one unit.
    static constexpr int64_t kScale = 10000;

    /// Zero.
    constexpr Currency() = default;

    /// From a raw count of ten-thousandths (12345 is 1.2345).
    static constexpr Currency FromRaw(int64_t tenThousandths) { return Currency(tenThousandths); }
    /// From whole units; raises EOverflow when the value does not fit.
    static Currency FromUnits(int64_t units);
    /// From whole cents (123456 is 1234.56); raises EOverflow when the value does not fit.
    static Currency FromCents(int64_t cents);
    /// The named entry from floating point: the double's decimal value (its 15 significant
    /// digits, as a spreadsheet reads it) rounded to the nearest ten-thousandth, halves away from
    /// zero (1.00005 gives 1.0001, although its double lies a little below). Raises EConvertError
    /// for NaN, infinities and values outside the range.
    static Currency FromDouble(double value);
    /// The same for an amount kept in cents: the decimal value rounded to whole cents in one step,
    /// as a spreadsheet's ROUND(value; 2) (10.00496 gives 10.00, where FromDouble and then
    /// RoundToCents give 10.01; 1.005 gives 1.01). Raises as FromDouble.
    static Currency FromDoubleToCents(double value);
    /// Exact decimal text: optional sign, digits, optionally `decimalSeparator` and at most four
    /// decimals; leading and trailing blanks are ignored. Raises EConvertError with
    /// "'<text>' is not a valid currency value" for anything else (also more than 4 decimals).
    static Currency Parse(std::string_view text, char decimalSeparator = '.');
    static std::optional<Currency> TryParse(std::string_view text, char decimalSeparator = '.');

    /// Ten-thousandths.
    constexpr int64_t Raw() const { return raw_; }
    /// The rounding point: the value in whole cents, halves away from zero (0.0050 gives 1,
    /// -0.0050 gives -1, 0.0049 gives 0).
    constexpr int64_t RoundToCents() const {
        const int64_t q = raw_ / 100, r = raw_ % 100;
        if (r >= 50) return q + 1;
        if (r <= -50) return q - 1;
        return q;
    }
    /// Nearest double; for display and interfaces that want one, never for arithmetic.
    double ToDouble() const { return static_cast<double>(raw_) / kScale; }

    /// Fixed-point text with `decimals` places (0 to 4), rounded as `RoundToCents` rounds
    /// (halves away from zero), no thousands separators: FormatFixed(2, ',') of 1234.565 is
    /// "1234,57".
    std::string FormatFixed(int decimals, char decimalSeparator = '.') const;
    /// All four decimals: "1234.5600".
    std::string ToString(char decimalSeparator = '.') const { return FormatFixed(4, decimalSeparator); }

    constexpr auto operator<=>(const Currency&) const = default;

    /// Arithmetic raises EOverflow instead of wrapping.
    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator-() const;
    Currency operator*(int64_t factor) const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }

private:
    constexpr explicit Currency(int64_t raw) : raw_(raw) {}
    int64_t raw_ = 0;
};

}  // namespace korva
