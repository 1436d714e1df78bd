/*
 * Converts a TValue from the kind it holds to the type the caller asks for. Each conversion
 * switches on GetKind, which is the variant's index, so the order of Kind and of the variant's
 * alternatives must stay the same for std::get to succeed. Text goes through the shared
 * FormatSettings in both directions, and blank text converts like null in the numeric, date and
 * Boolean conversions. Pairs without a meaning, such as bytes to a number, raise EConvertError.
 */
#include "Value.h"

#include <cmath>

#include "DBError.h"

namespace korva::db {

const char* FieldTypeName(TFieldType type) {
    // Indexed by the enum's value: a new TFieldType needs its name at the same position here.
    // Values beyond the table read as "ftUnknown".
    static const char* const names[] = {"ftUnknown", "ftString", "ftSmallint", "ftInteger", "ftLargeint",
                                        "ftBoolean", "ftFloat",  "ftCurrency", "ftBCD",     "ftDate",
                                        "ftTime",    "ftDateTime", "ftMemo",   "ftBlob",    "ftBytes"};
    const auto i = static_cast<size_t>(type);
    return i < std::size(names) ? names[i] : "ftUnknown";
}

// Returns the one shared instance by reference, so a change made through it affects every later
// conversion.
TFormatSettings& FormatSettings() {
    static TFormatSettings settings;
    return settings;
}

std::string TValue::AsString() const {
    const TFormatSettings& fs = FormatSettings();
    switch (GetKind()) {
    case Kind::Null: return {};
    case Kind::Integer: return std::to_string(std::get<int64_t>(v_));
    case Kind::Float: return FloatToStr(std::get<double>(v_), fs);
    case Kind::Text: return std::get<std::string>(v_);
    case Kind::DateTime: return DateTimeToStr(std::get<TDateTime>(v_), fs);
    case Kind::Boolean: return std::get<bool>(v_) ? "True" : "False";
    case Kind::Bytes: {
        const TBytes& b = std::get<TBytes>(v_);
        return std::string(b.begin(), b.end());
    }
    }
    return {};
}

double TValue::AsFloat() const {
    switch (GetKind()) {
    case Kind::Null: return 0.0;
    case Kind::Integer: return static_cast<double>(std::get<int64_t>(v_));
    case Kind::Float: return std::get<double>(v_);
    case Kind::Text: {
        const std::string t = Trim(std::get<std::string>(v_));
        if (t.empty()) return 0.0;
        return StrToFloat(t, FormatSettings());
    }
    case Kind::DateTime: return std::get<TDateTime>(v_).Value();
    case Kind::Boolean: return std::get<bool>(v_) ? 1.0 : 0.0;
    case Kind::Bytes: throw EConvertError("Could not convert variant of type (Bytes) into type (Double)");
    }
    return 0.0;
}

int64_t TValue::AsInteger() const {
    switch (GetKind()) {
    case Kind::Null: return 0;
    case Kind::Integer: return std::get<int64_t>(v_);
    case Kind::Float: {
        const double d = std::get<double>(v_);
        // The bound lies just under the int64_t limit of about 9.223e18, because casting a larger
        // double, an infinity or a NaN is undefined.
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
            throw EConvertError("'" + AsString() + "' is not a valid integer value");
        // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
        return static_cast<int64_t>(std::nearbyint(d));
    }
    case Kind::Text: {
        const std::string t = Trim(std::get<std::string>(v_));
        if (t.empty()) return 0;
        // Whole numbers are parsed directly first, since a double would lose digits beyond 2^53.
        // Text such as "2,5" then goes through the Float case, with its range check and rounding,
        // and gives 2.
        if (auto i = TryStrToInt64(t)) return *i;
        if (auto d = TryStrToFloat(t, FormatSettings())) return TValue(*d).AsInteger();
        throw EConvertError("'" + t + "' is not a valid integer value");
    }
    // The day number is floored, not rounded: 10.75 (18:00 on day 10) gives 10, so an afternoon
    // never becomes the next day.
    case Kind::DateTime: return static_cast<int64_t>(std::floor(std::get<TDateTime>(v_).Value()));
    case Kind::Boolean: return std::get<bool>(v_) ? 1 : 0;
    case Kind::Bytes: throw EConvertError("Could not convert variant of type (Bytes) into type (Integer)");
    }
    return 0;
}

TDateTime TValue::AsDateTime() const {
    switch (GetKind()) {
    case Kind::Null: return TDateTime();
    case Kind::Integer: return TDateTime(static_cast<double>(std::get<int64_t>(v_)));
    case Kind::Float: return TDateTime(std::get<double>(v_));
    case Kind::Text: {
        const std::string t = Trim(std::get<std::string>(v_));
        if (t.empty()) return TDateTime();
        const TFormatSettings& fs = FormatSettings();
        // A date, optionally followed by a time of day.
        const auto blank = t.find(' ');
        // Without a blank, find returns npos and substr takes the whole text.
        const TDateTime date = StrToDate(t.substr(0, blank), fs);
        if (blank == std::string::npos) return date;
        const std::string time = Trim(t.substr(blank + 1));
        int h = 0, n = 0, s = 0;
        char c1 = 0, c2 = 0;
        // "14:30" yields 3 items and "14:30:15" yields 5; the seconds count only when all 5 were
        // read.
        const int got = std::sscanf(time.c_str(), "%d%c%d%c%d", &h, &c1, &n, &c2, &s);
        if (got < 3 || c1 != fs.TimeSeparator || (got == 5 && c2 != fs.TimeSeparator))
            throw EConvertError("'" + t + "' is not a valid date and time");
        // The time is a fraction of a day added to the whole day number, so 12:00 adds 0.5.
        return TDateTime(date.Value() + EncodeTime(h, n, got == 5 ? s : 0).Value());
    }
    case Kind::DateTime: return std::get<TDateTime>(v_);
    case Kind::Boolean:
    case Kind::Bytes: throw EConvertError("Could not convert variant into type (Date)");
    }
    return TDateTime();
}

bool TValue::AsBoolean() const {
    switch (GetKind()) {
    case Kind::Null: return false;
    case Kind::Integer: return std::get<int64_t>(v_) != 0;
    case Kind::Float: return std::get<double>(v_) != 0.0;
    case Kind::Text: {
        const std::string t = AsciiUpper(Trim(std::get<std::string>(v_)));
        // Text is stricter than numbers: "2" raises, while the integer 2 is true.
        if (t == "TRUE" || t == "T" || t == "1") return true;
        if (t == "FALSE" || t == "F" || t == "0" || t.empty()) return false;
        throw EConvertError("'" + std::get<std::string>(v_) + "' is not a valid boolean value");
    }
    case Kind::DateTime: return std::get<TDateTime>(v_).Value() != 0.0;
    case Kind::Boolean: return std::get<bool>(v_);
    // Only the length counts: a single zero byte is already true.
    case Kind::Bytes: return !std::get<TBytes>(v_).empty();
    }
    return false;
}

TBytes TValue::AsBytes() const {
    switch (GetKind()) {
    case Kind::Null: return {};
    case Kind::Bytes: return std::get<TBytes>(v_);
    // Other kinds give the characters of their text form, not their binary form: the integer 12
    // becomes the two bytes '1' and '2'.
    default: {
        const std::string s = AsString();
        return TBytes(s.begin(), s.end());
    }
    }
}

}  // namespace korva::db
