/*
 * Turns a number into decimal digits held as text, then lays them out by a display format. The
 * public overloads pass the sign on separately; Format picks the section by rounding a copy of the
 * digits to that section's decimals, and Apply rounds the untouched digits again and writes them.
 * Rounding works on the text, so no binary arithmetic disturbs a half. LayoutOf and Apply walk the
 * same section one after the other and must read quotes, points and commas alike, or the counts no
 * longer fit what is written.
 */
#include "NumberFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace korva {

namespace {

// A non-negative number as decimal digits: the integer part (no leading zeros, empty for zero)
// and the fraction digits.
struct TDigits {
    // Leading zeros are kept out at every step: Apply takes the size of this text as the number of
    // significant places, and IsZero takes empty as zero.
    std::string Int;
    std::string Frac;
};

// Takes the shortest decimal text that reads back as the same double: 1.005 gives "1" and "005"
// and so rounds to 1.01 at two places, although the binary value lies just under the half. In
// fixed notation the longest finite values need fewer than 330 characters, so the buffer holds
// them; NaN and infinities must be caught before.
TDigits DigitsOf(double value) {
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    std::string text(buf, r.ptr);
    TDigits d;
    const size_t dot = text.find('.');
    d.Int = text.substr(0, dot);
    if (dot != std::string::npos) d.Frac = text.substr(dot + 1);
    const size_t first = d.Int.find_first_not_of('0');
    d.Int = first == std::string::npos ? std::string() : d.Int.substr(first);
    return d;
}

// Stays out of double, which would lose digits above 2^53: 9007199254740993 keeps its last 3.
TDigits DigitsOf(int64_t value) {
    // Through unsigned, so the most negative value keeps its digits.
    uint64_t u = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    TDigits d;
    if (u != 0) d.Int = std::to_string(u);
    return d;
}

// Rounds to `decimals` fraction digits, halves away from zero.
void Round(TDigits& d, size_t decimals) {
    if (d.Frac.size() <= decimals) {
        d.Frac.append(decimals - d.Frac.size(), '0');
        return;
    }
    // The first dropped digit decides alone: a tail that begins with 5 or more is at least a half.
    const bool up = d.Frac[decimals] >= '5';
    d.Frac.resize(decimals);
    if (!up) return;
    // Joined, the two parts let a carry cross the point. 9.995 at two places: "9" and "99" turn
    // into "000", i ends at -1, a '1' goes in front, and "1000" splits into "10" and "00".
    std::string all = d.Int + d.Frac;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
        if (all[static_cast<size_t>(i)] == '9') {
            all[static_cast<size_t>(i)] = '0';
        } else {
            ++all[static_cast<size_t>(i)];
            break;
        }
    }
    // Also reached with no digits at all: 0.5 at zero places joins to an empty text, and the '1'
    // is the whole result.
    if (i < 0) all.insert(all.begin(), '1');
    d.Int = all.substr(0, all.size() - decimals);
    d.Frac = all.substr(all.size() - decimals);
    const size_t first = d.Int.find_first_not_of('0');
    d.Int = first == std::string::npos ? std::string() : d.Int.substr(first);
}

bool IsZero(const TDigits& d) {
    return d.Int.empty() && d.Frac.find_first_not_of('0') == std::string::npos;
}

// The sections of a format, split at ';' outside quotes.
std::vector<std::string> Sections(std::string_view format) {
    // Starts with one section, so Format can use s[0] even for a text without ';'. The quotes are
    // copied too, because LayoutOf and Apply still need them to tell literals from placeholders.
    std::vector<std::string> out(1);
    char quote = 0;
    for (char c : format) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

// What a section asks for.
struct TLayout {
    int IntPlaces = 0;     // '0' and '#' before the decimal point
    int MinInt = 0;        // integer digits always written (from the first '0')
    int MaxDec = 0;        // placeholders after the point
    int MinDec = 0;        // up to the last '0' after the point
    bool Thousands = false;
    bool HasPoint = false;
};

// "#,##0.0#" gives IntPlaces 4, MinInt 1 (the first '0' has index 3), Thousands, MaxDec 2 and
// MinDec 1.
TLayout LayoutOf(const std::string& section) {
    TLayout l;
    char quote = 0;
    bool afterPoint = false;
    int firstZero = -1;
    for (char c : section) {
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '.') {
            if (!afterPoint) l.HasPoint = true;
            afterPoint = true;
        } else if (c == ',' && !afterPoint) {
            l.Thousands = true;
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                ++l.MaxDec;
                if (c == '0') l.MinDec = l.MaxDec;
            } else {
                if (c == '0' && firstZero < 0) firstZero = l.IntPlaces;
                ++l.IntPlaces;
            }
        }
    }
    if (firstZero >= 0) l.MinInt = l.IntPlaces - firstZero;
    return l;
}

std::string Apply(const std::string& section, TDigits d, bool minus, const TFormatSettings& fs) {
    const TLayout l = LayoutOf(section);
    Round(d, static_cast<size_t>(l.MaxDec));
    // Tested after rounding: -0.004 with "0.00" has only zeros left and loses its sign.
    if (IsZero(d)) minus = false;
    std::string intDigits = d.Int;
    if (static_cast<int>(intDigits.size()) < l.MinInt)
        intDigits.insert(0, static_cast<size_t>(l.MinInt) - intDigits.size(), '0');
    std::string frac = d.Frac;
    while (static_cast<int>(frac.size()) > l.MinDec && frac.back() == '0') frac.pop_back();

    const int n = static_cast<int>(intDigits.size());
    std::string out;
    // Writes the integer digit that stands `fromRight` places left of the point.
    auto digit = [&](int fromRight) {
        out += intDigits[static_cast<size_t>(n - 1 - fromRight)];
        // Counted from the point, so the grouping does not depend on where the ',' stands in the
        // format.
        if (l.Thousands && fromRight > 0 && fromRight % 3 == 0) out += fs.ThousandSeparator;
    };
    char quote = 0;
    bool afterPoint = false;
    int place = 0;  // integer placeholders seen
    size_t dec = 0; // fraction digits written
    for (char c : section) {
        if (quote) {
            if (c == quote) quote = 0;
            else out += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '.') {
            // "0.##" for 12 has no fraction digits left, so the separator is dropped with them.
            if (!afterPoint && !frac.empty()) out += fs.DecimalSeparator;
            afterPoint = true;
        } else if (c == ',' && !afterPoint) {
            // only switches the separators on
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                if (dec < frac.size()) out += frac[dec++];
                continue;
            }
            // Placeholders line up with the digits from the right. 1234567 with "#,##0": the first
            // placeholder has fromRight 3, so digits 6 to 4 are written ahead of it. For 5 the
            // first three placeholders write nothing.
            const int fromRight = l.IntPlaces - 1 - place;
            if (place == 0)
                for (int r = n - 1; r > fromRight; --r) digit(r);  // digits beyond the placeholders
            if (fromRight < n) digit(fromRight);
            ++place;
        } else {
            out += c;
        }
    }
    // A format without integer placeholders still shows the integer part (".00" for 12.5).
    if (l.IntPlaces == 0 && n > 0) {
        std::string lead;
        for (int r = n - 1; r >= 0; --r) {
            lead += intDigits[static_cast<size_t>(n - 1 - r)];
            if (l.Thousands && r > 0 && r % 3 == 0) lead += fs.ThousandSeparator;
        }
        out.insert(0, lead);
    }
    return minus ? "-" + out : out;
}

std::string Format(std::string_view format, const TDigits& d, bool negative, const TFormatSettings& fs) {
    const std::vector<std::string> s = Sections(format);
    // Judged before the zero section, by the negative section's own decimals: with "0.00;(0.00)",
    // -1.5 gives "(1.50)", while -0.001 goes on unsigned to the choice below.
    if (negative && s.size() >= 2 && !s[1].empty()) {
        // The negative section writes its own sign, unless the value rounds to zero there.
        TDigits probe = d;
        Round(probe, static_cast<size_t>(LayoutOf(s[1]).MaxDec));
        if (!IsZero(probe)) return Apply(s[1], d, false, fs);
        negative = false;
    }
    TDigits probe = d;
    Round(probe, static_cast<size_t>(LayoutOf(s[0]).MaxDec));
    if (IsZero(probe) && s.size() >= 3 && !s[2].empty()) return Apply(s[2], d, false, fs);
    return Apply(s[0], d, negative, fs);
}

}  // namespace

std::string FormatFloat(std::string_view format, double value, const TFormatSettings& fs) {
    // NaN and infinities have no digits to lay out, so they must leave before DigitsOf.
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (format.empty()) return FloatToStr(value, fs);
    return Format(format, DigitsOf(value), std::signbit(value), fs);
}

std::string FormatFloat(std::string_view format, int64_t value, const TFormatSettings& fs) {
    if (format.empty()) return std::to_string(value);
    return Format(format, DigitsOf(value), value < 0, fs);
}

}  // namespace korva
