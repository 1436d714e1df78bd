/*
 * Does money arithmetic on a 64-bit count of ten-thousandths, checking for overflow instead of
 * wrapping. Doubles enter through Decimal, which rounds once on decimal digits; text enters
 * through TryParse, which refuses decimals it cannot hold exactly. FormatFixed turns the count
 * back into text. Arithmetic raises EOverflow, while Parse and the conversions from double raise
 * EConvertError.
 */
#include "Currency.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace korva {

namespace {

[[noreturn]] void Overflow() { throw EOverflow("Currency overflow"); }

int64_t CheckedMul(int64_t a, int64_t b) {
    int64_t out;
    if (__builtin_mul_overflow(a, b, &out)) Overflow();
    return out;
}

}  // namespace

Currency Currency::FromUnits(int64_t units) { return Currency(CheckedMul(units, kScale)); }

Currency Currency::FromCents(int64_t cents) { return Currency(CheckedMul(cents, 100)); }

namespace {

const char* const kForaDaFaixa = "Floating point value out of the currency range";

// The double's decimal value as its 15 significant digits read, in units of 10^-places, halves
// away from zero; raises when it is no number or does not fit 64 bits.
int64_t Decimal(double value, int places) {
    if (!std::isfinite(value)) throw EConvertError("Invalid floating point value for currency");
    // "d.dddddddddddddde+XX": 15 digits and the exponent of the first.
    char buf[40];
    // fabs keeps the sign out of the buffer; it is put back at the end. Precision 14 gives one
    // digit before the point and 14 after it, and 15 digits fit int64_t.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    int64_t digitos = 0;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') digitos = digitos * 10 + (*p - '0');
    int expoente = 0;
    // from_chars accepts a minus sign but not a plus, so a '+' is stepped over.
    std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, expoente);
    // For 1.005 and two places the digits are 100500000000000 and the shift is -12. Dividing by
    // 10^12 gives 100, and the remainder, exactly half the divisor, rounds it up to 101.
    const int deslocamento = expoente - 14 + places;  // value = digitos * 10^(deslocamento - places)
    if (deslocamento > 0) {
        for (int i = 0; i < deslocamento; ++i)
            if (__builtin_mul_overflow(digitos, 10, &digitos)) throw EConvertError(kForaDaFaixa);
    } else if (deslocamento < -16) {
        // This cut also keeps the divisor of the next branch from reaching 10^19, which does not
        // fit int64_t.
        digitos = 0;  // below half a unit of the last place
    } else if (deslocamento < 0) {
        int64_t divisor = 1;
        for (int i = 0; i < -deslocamento; ++i) divisor *= 10;
        const int64_t resto = digitos % divisor;
        digitos = digitos / divisor + (resto * 2 >= divisor ? 1 : 0);
    }
    return value < 0 ? -digitos : digitos;
}

}  // namespace

Currency Currency::FromDouble(double value) { return Currency(Decimal(value, 4)); }

Currency Currency::FromDoubleToCents(double value) {
    int64_t raw = 0;
    // Cents become ten-thousandths by a factor of 100: 101 cents are stored as 10100.
    if (__builtin_mul_overflow(Decimal(value, 2), kScale / 100, &raw))
        throw EConvertError(kForaDaFaixa);
    return Currency(raw);
}

std::optional<Currency> Currency::TryParse(std::string_view text, char decimalSeparator) {
    std::string t = Trim(text);
    std::string_view v = t;
    bool negative = false;
    if (!v.empty() && (v.front() == '-' || v.front() == '+')) {
        negative = v.front() == '-';
        v.remove_prefix(1);
    }
    if (v.empty()) return std::nullopt;
    int64_t whole = 0, frac = 0;
    int fracDigits = 0, wholeDigits = 0;
    bool inFraction = false;
    for (char c : v) {
        // A second separator is not taken here and fails the digit test below, so "1.2.3" is
        // refused.
        if (c == decimalSeparator && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        if (inFraction) {
            if (++fracDigits > 4) return std::nullopt;
            frac = frac * 10 + (c - '0');
        } else {
            ++wholeDigits;
            if (__builtin_mul_overflow(whole, 10, &whole) ||
                __builtin_add_overflow(whole, c - '0', &whole))
                return std::nullopt;
        }
    }
    // Refuses a lone separator, while ".5" and "5." pass with one side empty.
    if (wholeDigits == 0 && fracDigits == 0) return std::nullopt;
    // Scales the decimals given up to four places: "1.5" has frac 5, which becomes 5000, and raw
    // is 15000.
    for (int i = fracDigits; i < 4; ++i) frac *= 10;
    int64_t raw;
    if (__builtin_mul_overflow(whole, kScale, &raw) || __builtin_add_overflow(raw, frac, &raw))
        return std::nullopt;
    return Currency(negative ? -raw : raw);
}

Currency Currency::Parse(std::string_view text, char decimalSeparator) {
    if (auto v = TryParse(text, decimalSeparator)) return *v;
    throw EConvertError("'" + std::string(text) + "' is not a valid currency value");
}

std::string Currency::FormatFixed(int decimals, char decimalSeparator) const {
    if (decimals < 0) decimals = 0;
    if (decimals > 4) decimals = 4;
    int64_t unit = 1;  // ten-thousandths per last printed digit
    for (int i = decimals; i < 4; ++i) unit *= 10;
    // Magnitude as unsigned so that the most negative value formats too.
    const bool negative = raw_ < 0;
    uint64_t mag = negative ? 0 - static_cast<uint64_t>(raw_) : static_cast<uint64_t>(raw_);
    const uint64_t u = static_cast<uint64_t>(unit);
    // 1234.565 with two places: 12345650 / 100 is 123456, the remainder 50 rounds it up to 123457,
    // and that splits into 1234 and 57.
    uint64_t q = mag / u;
    if (mag % u * 2 >= u) ++q;  // halves away from zero
    uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    std::string out = std::to_string(q / scale);
    if (decimals > 0) {
        std::string f = std::to_string(q % scale);
        out += decimalSeparator;
        // Restores the leading zeros that to_string drops: 1.05 has a fraction of 5, printed as
        // 05.
        out.append(static_cast<size_t>(decimals) - f.size(), '0');
        out += f;
    }
    // A negative value that rounds to zero loses its sign: -0.0040 with two places is "0.00".
    if (negative && q != 0) out.insert(out.begin(), '-');
    return out;
}

Currency Currency::operator+(Currency other) const {
    int64_t out;
    if (__builtin_add_overflow(raw_, other.raw_, &out)) Overflow();
    return Currency(out);
}

Currency Currency::operator-(Currency other) const {
    int64_t out;
    if (__builtin_sub_overflow(raw_, other.raw_, &out)) Overflow();
    return Currency(out);
}

Currency Currency::operator-() const {
    // The lowest int64_t has no positive counterpart, so negating it would overflow.
    if (raw_ == std::numeric_limits<int64_t>::min()) Overflow();
    return Currency(-raw_);
}

Currency Currency::operator*(int64_t factor) const { return Currency(CheckedMul(raw_, factor)); }

}  // namespace korva
