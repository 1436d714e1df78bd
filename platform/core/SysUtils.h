#pragma once
// Run-time basics shared by every layer: the exception family, the format settings of a library
// and the text/number conversions that follow them.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

/// Base of every exception the system raises; `Message()` is the text shown to the user.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
    /// Class name as the system's handlers report it ("Exception", "EConvertError", ...).
    virtual const char* ClassName() const noexcept { return "Exception"; }
};

/// The silent abort: ends the current action without any message.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
    const char* ClassName() const noexcept override { return "EAbort"; }
};

/// A text that is not a valid number, date or time.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EConvertError"; }
};

/// Raises the silent abort.
[[noreturn]] void Abort();

/// Number and date conventions of one library. Each library keeps its own instance.
struct TFormatSettings {
    char DecimalSeparator = ',';
    char ThousandSeparator = '.';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "dd/mm/yyyy";
    std::string LongTimeFormat = "hh:nn:ss";
};

/// Integer conversion; raises EConvertError with "'<text>' is not a valid integer value".
int StrToInt(std::string_view text);
std::optional<int> TryStrToInt(std::string_view text);
int StrToIntDef(std::string_view text, int fallback);
int64_t StrToInt64(std::string_view text);
std::optional<int64_t> TryStrToInt64(std::string_view text);

/// Floating-point conversion with the settings' decimal separator (no thousands separators).
/// Raises EConvertError with "'<text>' is not a valid floating point value".
double StrToFloat(std::string_view text, const TFormatSettings& fs);
std::optional<double> TryStrToFloat(std::string_view text, const TFormatSettings& fs);
/// The value with fifteen significant digits (the run-time's general format: "1500.75",
/// "1e+300"), with the settings' decimal separator whatever the process's locale says.
std::string FloatToStr(double value, const TFormatSettings& fs);
/// A number as SQL writes it, taken from its digits and never through a double: the text as
/// TryStrToFloat accepts it (sign, digits, the settings' decimal separator, an exponent) comes
/// back with a point as separator, without leading zeros and without the sign of a zero
/// ("-0012,50" gives "-12.50", "-0" gives "0"). Nothing when the text is no such number.
std::optional<std::string> TryStrToDecimalText(std::string_view text, const TFormatSettings& fs);

std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
/// ASCII-only case changes (for identifiers and keywords, never for user-visible text).
std::string AsciiUpper(std::string_view text);
std::string AsciiLower(std::string_view text);
bool SameTextAscii(std::string_view a, std::string_view b);
/// Case changes of UTF-8 text one character for one, as the database's UPPER and LOWER make
/// them (the C.UTF-8 locale's simple mapping): "são" gives "SÃO", while "straße" keeps its "ß"
/// and "ﬁ" stays one character. Bytes that are no valid UTF-8 are kept as they are.
std::string UnicodeUpper(std::string_view text);
std::string UnicodeLower(std::string_view text);
/// How many bytes at the start of `text` are ASCII (below 0x80): its whole length when all are.
size_t ComprimentoAscii(std::string_view text);
/// Reads the UTF-8 character at `i` into `cp` and moves `i` past it; false (and `i` unchanged)
/// for bytes that are no valid UTF-8 there (overlong forms and surrogates included).
bool NextUtf8(std::string_view text, size_t& i, char32_t& cp);
/// Appends `cp` as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);
/// A list as one comma-separated text, as text lists write it: an item holding a blank, a comma
/// or a double quote is written in double quotes with its quotes doubled.
std::string CommaText(const std::vector<std::string>& items);
/// Reads such a text back: items separated by commas or blanks, quoted items taken whole.
std::vector<std::string> SplitCommaText(std::string_view text);
/// Replaces every occurrence of `from` (case-sensitive).
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace korva
