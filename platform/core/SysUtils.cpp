/*
 * Turns text into numbers and back, trims and splits text, and decodes, encodes and case-maps
 * UTF-8, without consulting the process's locale. The Try functions do the number parsing and
 * answer with an empty optional; StrToInt, StrToInt64 and StrToFloat wrap them and raise
 * EConvertError instead. Case changes of UTF-8 text go through MapCase, which reads with NextUtf8,
 * maps each code point in one shared locale handle and writes with AppendUtf8.
 */
#include "SysUtils.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace korva {

void Abort() { throw EAbort(); }

namespace {

// Reads the whole trimmed text as a decimal T. Empty text, characters left over and a value
// outside T's range all give nullopt, so callers cannot tell these cases apart.
template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    std::string t = Trim(text);
    std::string_view v = t;
    // std::from_chars accepts a minus sign but not a plus, so a leading plus is dropped by hand.
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    if (v.empty()) return std::nullopt;
    T out{};
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // A stop before the end means stray characters: "12a" parses 12 and leaves end on the a. For
    // int, "2147483648" sets ec to result_out_of_range.
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return out;
}

}  // namespace

std::optional<int> TryStrToInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<int64_t> TryStrToInt64(std::string_view text) { return ParseInteger<int64_t>(text); }

int StrToInt(std::string_view text) {
    if (auto v = TryStrToInt(text)) return *v;
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

int64_t StrToInt64(std::string_view text) {
    if (auto v = TryStrToInt64(text)) return *v;
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

int StrToIntDef(std::string_view text, int fallback) { return TryStrToInt(text).value_or(fallback); }

std::optional<double> TryStrToFloat(std::string_view text, const TFormatSettings& fs) {
    std::string t = Trim(text);
    if (t.empty()) return std::nullopt;
    // Rewrites the separator to the point from_chars expects. With ',' as separator "1500,25"
    // becomes "1500.25", while "1.500,25" is refused at its point, so a thousands point is not
    // read as a decimal one.
    for (char& c : t) {
        if (c == fs.DecimalSeparator) c = '.';
        else if (c == '.') return std::nullopt;  // a point that is not the separator
    }
    if (t.front() == '+') t.erase(0, 1);
    double out = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    // from_chars also reads "inf" and "nan" as doubles; the isfinite test keeps them out.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(out)) return std::nullopt;
    return out;
}

double StrToFloat(std::string_view text, const TFormatSettings& fs) {
    if (auto v = TryStrToFloat(text, fs)) return *v;
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

std::optional<std::string> TryStrToDecimalText(std::string_view text, const TFormatSettings& fs) {
    const std::string t = Trim(text);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    auto digits = [&](std::string& out) {
        const size_t from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        out = t.substr(from, i - from);
    };
    std::string whole, fraction, exponent;
    digits(whole);
    bool point = false;
    if (i < t.size() && t[i] == fs.DecimalSeparator) {
        point = true;
        ++i;
        digits(fraction);
    }
    // One side of the separator may be empty: ",5" and "5," are numbers, a lone "," or "-" is not.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    bool negativeExponent = false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativeExponent = t[i++] == '-';
        digits(exponent);
        if (exponent.empty()) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;

    // Leading zeros go but one digit stays: "0012" gives "12", while "000" and an empty whole part
    // both give "0", so ",5" comes out as "0.5".
    const size_t firstDigit = whole.find_first_not_of('0');
    whole = firstDigit == std::string::npos ? "0" : whole.substr(firstDigit);
    // Only the digits decide whether the value is zero, whatever the exponent: "-0,00" gives
    // "0.00" without its sign.
    const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string out = negative && !zero ? "-" : "";
    out += whole;
    if (point && !fraction.empty()) out += "." + fraction;
    if (!exponent.empty()) {
        const size_t e = exponent.find_first_not_of('0');
        out += std::string("E") + (negativeExponent ? "-" : "") + (e == std::string::npos ? "0" : exponent.substr(e));
    }
    return out;
}

std::string FloatToStr(double value, const TFormatSettings& fs) {
    char buf[64];
    // Fifteen significant digits, as the run-time's general format gives; never the process's
    // locale, whose decimal separator a desktop sets.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == '.') c = fs.DecimalSeparator;
    return s;
}

// Everything up to the space counts as blank, control characters included. The unsigned cast keeps
// UTF-8 bytes from 0x80 up out of that range where char is signed.
std::string TrimLeft(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
    return std::string(text.substr(i));
}

std::string TrimRight(std::string_view text) {
    size_t n = text.size();
    while (n > 0 && static_cast<unsigned char>(text[n - 1]) <= ' ') --n;
    return std::string(text.substr(0, n));
}

std::string Trim(std::string_view text) {
    size_t fim = text.size();
    while (fim > 0 && static_cast<unsigned char>(text[fim - 1]) <= ' ') --fim;
    size_t inicio = 0;
    while (inicio < fim && static_cast<unsigned char>(text[inicio]) <= ' ') ++inicio;
    return std::string(text.substr(inicio, fim - inicio));
}

std::string AsciiUpper(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string AsciiLower(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

size_t ComprimentoAscii(std::string_view text) {
    // Eight bytes at a time while none of them has its high bit set.
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t bloco;
        std::memcpy(&bloco, text.data() + i, 8);
        // The mask picks the high bit of each byte, so byte order does not matter. The break
        // leaves i at the start of the block; the byte loop below finds the exact place, or
        // finishes a tail shorter than eight.
        if (bloco & 0x8080808080808080ull) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i;
}

bool SameTextAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto maiuscula = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (maiuscula(a[i]) != maiuscula(b[i])) return false;
    return true;
}

std::string CommaText(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        const std::string& item = items[i];
        // An empty item is quoted too, as it would be lost at the end of the list if written bare.
        // The items a and empty give a,"" and SplitCommaText reads both back.
        const bool quote = item.empty() || item.find_first_of(" ,\"") != std::string::npos;
        if (!quote) {
            out += item;
            continue;
        }
        out += '"';
        for (char c : item) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

std::vector<std::string> SplitCommaText(std::string_view text) {
    std::vector<std::string> items;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
    };
    skipBlanks();
    // Each round takes one item and then at most one comma with the blanks around it. "a , b"
    // gives two items, "a,,b" gives three with an empty one between, and a comma at the end adds
    // none.
    while (i < text.size()) {
        std::string item;
        if (text[i] == '"') {
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    // Two quotes in a row stand for one quote in the item; a single one closes it.
                    // Without a closing quote the item runs to the end of the text.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            while (i < text.size() && text[i] != ',' && static_cast<unsigned char>(text[i]) > ' ')
                item += text[i++];
        }
        items.push_back(item);
        skipBlanks();
        if (i < text.size() && text[i] == ',') {
            ++i;
            skipBlanks();
        }
    }
    return items;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position with no advance, so the loop below would not
    // end.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t pos = 0;
    for (;;) {
        size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // The search goes on after the match in the source, so inserted text is not searched
        // again: "aaa" with "aa" replaced by "b" gives "ba".
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

}  // namespace korva

namespace korva {

// The lead byte gives the length and the top bits, and each continuation byte adds six more. i
// must be below s.size() on entry, and cp may be altered even when the result is false.
bool NextUtf8(std::string_view s, size_t& i, char32_t& cp) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = 0;
    if (b < 0x80) {
        cp = b;
        len = 1;
    } else if ((b & 0xE0) == 0xC0) {
        cp = b & 0x1F;
        len = 2;
    } else if ((b & 0xF0) == 0xE0) {
        cp = b & 0x0F;
        len = 3;
    } else if ((b & 0xF8) == 0xF0) {
        cp = b & 0x07;
        len = 4;
    } else {
        return false;
    }
    if (i + static_cast<size_t>(len) > s.size()) return false;
    for (int k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((c & 0xC0) != 0x80) return false;
        // For the bytes C3 A3 the lead leaves 0x03, and (0x03 << 6) | 0x23 gives 0xE3, "ã".
        cp = (cp << 6) | (c & 0x3F);
    }
    // Smallest code point each length may carry, indexed by len. C0 80 decodes to 0, below the
    // 0x80 of two bytes, and is refused as overlong.
    static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<size_t>(len);
    return true;
}

// Picks the shortest form by size: 0x20AC takes three bytes, E2 82 AC. The caller has to pass a
// valid code point, since none is refused here.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

// The server's character classification: its clusters are made with the C.UTF-8 locale. Made once
// and freed when the program ends or the plug-in that holds this code is unloaded (a host loads
// and unloads a plug-in many times in one process).
class TServerCType {
public:
    // newlocale gives a null handle when it cannot make the locale; the object still exists, and
    // MapCase raises the error at use.
    TServerCType() : loc_(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {}
    ~TServerCType() {
        if (loc_ != static_cast<locale_t>(nullptr)) freelocale(loc_);
    }
    TServerCType(const TServerCType&) = delete;
    TServerCType& operator=(const TServerCType&) = delete;
    locale_t Get() const { return loc_; }

private:
    locale_t loc_;
};

locale_t ServerCType() {
    static const TServerCType loc;
    return loc.Get();
}

std::string MapCase(std::string_view text, bool upper) {
    const locale_t loc = ServerCType();
    if (loc == static_cast<locale_t>(nullptr)) throw Exception("The C.UTF-8 locale is missing: text cannot change case");
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        const size_t at = i;
        if (!NextUtf8(text, i, cp)) {
            // Moving on by a single byte lets a valid character right after a bad byte still be
            // mapped.
            out += text[at];
            i = at + 1;
            continue;
        }
        const auto w = static_cast<wint_t>(cp);
        AppendUtf8(out, static_cast<char32_t>(upper ? towupper_l(w, loc) : towlower_l(w, loc)));
    }
    return out;
}

}  // namespace

std::string UnicodeUpper(std::string_view text) { return MapCase(text, true); }
std::string UnicodeLower(std::string_view text) { return MapCase(text, false); }

}  // namespace korva
