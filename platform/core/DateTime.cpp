/*
 * Converts between a count of days since 1899-12-30, calendar fields and text. Splitting a value
 * starts by rounding it to whole milliseconds, so the date part, the time part and the decoded
 * fields agree on which day it is. Calendar arithmetic counts days from 1970 and is moved to the
 * 1899 base by kEpochShift. Formatting builds on DecodeDateTime and parsing on TryEncodeDate, both
 * with separators and formats from the settings passed in.
 */
#include "DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace korva {

namespace {

constexpr int64_t kMsPerDay = 86'400'000;

// Days from 1970-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counts years from March, so that the leap day is the last day of its year and does not move
    // the months after it.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days, and 719468 moves day 0 from 1 March of year 0 to
    // 1970-01-01. For 1899-12-30 this is 584388 + 109511 - 719468 = -25569.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, working in the same years that begin in March.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    // Division truncates towards zero, so negative counts are lowered first to get the era that
    // contains them.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365; otherwise the last days of a cycle would
    // fall into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close a year that began in March, so they belong to the next calendar
    // year.
    y = static_cast<int>(yy + (m <= 2));
}

// 1899-12-30 counted from 1970-01-01.
const int64_t kEpochShift = DaysFromCivil(1899, 12, 30);

std::string Pad(int value, int width) {
    std::string s = std::to_string(value);
    while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
    return s;
}

}  // namespace

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Returning 0 leaves no valid day for such a month and keeps the table index in range.
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) {
    if (!IsValidDate(year, month, day)) return std::nullopt;
    // The casts to unsigned rely on the check above. 1899-12-30 itself gives 0 and 1900-01-01
    // gives 2.
    return TDateTime(static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month),
                                                       static_cast<unsigned>(day)) -
                                         kEpochShift));
}

TDateTime EncodeDate(int year, int month, int day) {
    if (auto v = TryEncodeDate(year, month, day)) return *v;
    throw EConvertError("Invalid argument to date encode");
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        msec < 0 || msec > 999)
        throw EConvertError("Invalid argument to time encode");
    // 60LL makes the sum 64-bit. Noon is 43200000 ms, which divided by the day's length is 0.5.
    const int64_t ms = ((hour * 60LL + minute) * 60 + second) * 1000 + msec;
    return TDateTime(static_cast<double>(ms) / kMsPerDay);
}

TDateTime EncodeDateTime(const TDateParts& p) {
    // The time is added forwards for dates before the base too: 1899-12-29 06:00 is -1 + 0.25 =
    // -0.75.
    return TDateTime(EncodeDate(p.Year, p.Month, p.Day).Value() +
                     EncodeTime(p.Hour, p.Minute, p.Second, p.MSec).Value());
}

int64_t DateTimeToMilliseconds(TDateTime value) {
    // Rounds to nearest because most times have no exact binary fraction; truncating could lose a
    // millisecond.
    return static_cast<int64_t>(std::llround(value.Value() * kMsPerDay));
}

TDateTime MillisecondsToDateTime(int64_t ms) {
    return TDateTime(static_cast<double>(ms) / kMsPerDay);
}

TDateParts DecodeDateTime(TDateTime value) {
    const int64_t ms = DateTimeToMilliseconds(value);
    int64_t days = ms / kMsPerDay;
    int64_t rest = ms % kMsPerDay;
    // Keeps the time of day non-negative before the base date: -0.75 leaves days 0 and rest
    // -64800000, which become day -1 and 21600000 ms, or 06:00.
    if (rest < 0) {
        rest += kMsPerDay;
        --days;
    }
    TDateParts p;
    CivilFromDays(days + kEpochShift, p.Year, p.Month, p.Day);
    p.MSec = static_cast<int>(rest % 1000);
    rest /= 1000;
    p.Second = static_cast<int>(rest % 60);
    rest /= 60;
    p.Minute = static_cast<int>(rest % 60);
    p.Hour = static_cast<int>(rest / 60);
    return p;
}

int64_t DateSerial(TDateTime value) {
    const int64_t ms = DateTimeToMilliseconds(value);
    int64_t days = ms / kMsPerDay;
    // Rounds down as DecodeDateTime does, so -0.75 belongs to day -1, not day 0.
    if (ms % kMsPerDay < 0) --days;
    return days;
}

TDateTime DateOf(TDateTime value) { return TDateTime(static_cast<double>(DateSerial(value))); }

TDateTime TimeOf(TDateTime value) {
    // Measured from the start of the day, so the result is from 0 to below 1 for negative values
    // too.
    return MillisecondsToDateTime(DateTimeToMilliseconds(value) - DateSerial(value) * kMsPerDay);
}

int DayOfWeek(TDateTime value) {
    // 1899-12-30 was a Saturday.
    int64_t w = (DateSerial(value) + 6) % 7;
    // Before the base date the remainder can be negative: day -8 gives -2, then 5, and the result
    // 6, a Friday.
    if (w < 0) w += 7;
    return static_cast<int>(w) + 1;
}

std::string FormatDateTime(std::string_view format, TDateTime value, const TFormatSettings& fs) {
    const TDateParts p = DecodeDateTime(value);
    std::string out;
    size_t i = 0;
    // Length of the run of one letter from position i, in either case; the letter passed must be
    // lower case.
    auto run = [&](char c) {
        size_t n = 0;
        while (i + n < format.size() && (format[i + n] | 0x20) == c) ++n;
        return n;
    };
    while (i < format.size()) {
        const char c = format[i];
        const char lc = static_cast<char>(c | 0x20);
        if (c == '\'' || c == '"') {
            size_t end = format.find(c, i + 1);
            // An unclosed quote copies the rest of the format, and i then passes the end and stops
            // the loop.
            if (end == std::string_view::npos) end = format.size();
            out.append(format.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if (c == '/') { out += fs.DateSeparator; ++i; continue; }
        if (c == ':') { out += fs.TimeSeparator; ++i; continue; }
        if (lc == 'd' || lc == 'm' || lc == 'y' || lc == 'h' || lc == 'n' || lc == 's' || lc == 'z') {
            // The whole run is one token, so "ddd" prints the same two digits as "dd". Minutes are
            // 'n' only; an 'm' is the month even after an hour.
            size_t n = run(lc);
            switch (lc) {
                case 'd': out += n >= 2 ? Pad(p.Day, 2) : std::to_string(p.Day); break;
                case 'm': out += n >= 2 ? Pad(p.Month, 2) : std::to_string(p.Month); break;
                case 'y': out += n >= 3 ? Pad(p.Year, 4) : Pad(p.Year % 100, 2); break;
                case 'h': out += n >= 2 ? Pad(p.Hour, 2) : std::to_string(p.Hour); break;
                case 'n': out += n >= 2 ? Pad(p.Minute, 2) : std::to_string(p.Minute); break;
                case 's': out += n >= 2 ? Pad(p.Second, 2) : std::to_string(p.Second); break;
                case 'z': out += n >= 3 ? Pad(p.MSec, 3) : std::to_string(p.MSec); break;
            }
            i += n;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

std::string DateToStr(TDateTime value, const TFormatSettings& fs) {
    return FormatDateTime(fs.ShortDateFormat, value, fs);
}

std::string DateTimeToStr(TDateTime value, const TFormatSettings& fs) {
    std::string s = DateToStr(value, fs);
    // Midnight prints the date alone. Comparing milliseconds ignores a residue too small to show.
    if (DateTimeToMilliseconds(TimeOf(value)) != 0) s += " " + FormatDateTime(fs.LongTimeFormat, value, fs);
    return s;
}

std::optional<TDateTime> TryStrToDate(std::string_view text, const TFormatSettings& fs) {
    // The order of day, month and year follows the short date format.
    std::string order;
    // Keeps the first appearance of each letter: "yyyy-mm-dd" gives "ymd". A format that lacks one
    // of the three falls back to "dmy".
    for (char c : fs.ShortDateFormat) {
        const char lc = static_cast<char>(c | 0x20);
        if ((lc == 'd' || lc == 'm' || lc == 'y') && order.find(lc) == std::string::npos) order += lc;
    }
    if (order.size() != 3) order = "dmy";
    const std::string t = Trim(text);
    int parts[3] = {0, 0, 0};
    int widths[3] = {0, 0, 0};
    int k = 0;
    for (size_t i = 0; i < t.size();) {
        if (t[i] >= '0' && t[i] <= '9') {
            if (k >= 3) return std::nullopt;
            int v = 0, w = 0;
            // The limit of five digits keeps v well within int; a sixth digit makes the text
            // invalid.
            while (i < t.size() && t[i] >= '0' && t[i] <= '9' && w < 5) {
                v = v * 10 + (t[i] - '0');
                ++i;
                ++w;
            }
            if (i < t.size() && t[i] >= '0' && t[i] <= '9') return std::nullopt;
            parts[k] = v;
            widths[k] = w;
            ++k;
        } else if (t[i] == fs.DateSeparator) {
            ++i;
        } else {
            return std::nullopt;
        }
    }
    // Exactly three numbers are needed, so an empty text or a date without its year gives nullopt.
    if (k != 3) return std::nullopt;
    int d = 0, m = 0, y = 0, yw = 0;
    for (int j = 0; j < 3; ++j) {
        if (order[static_cast<size_t>(j)] == 'd') d = parts[j];
        if (order[static_cast<size_t>(j)] == 'm') m = parts[j];
        if (order[static_cast<size_t>(j)] == 'y') { y = parts[j]; yw = widths[j]; }
    }
    // Decided by the digits written, not by the value: "49" is 2049 and "50" is 1950, while "0050"
    // stays year 50.
    if (yw <= 2) y += y < 50 ? 2000 : 1900;
    return TryEncodeDate(y, m, d);
}

TDateTime StrToDate(std::string_view text, const TFormatSettings& fs) {
    if (auto v = TryStrToDate(text, fs)) return *v;
    throw EConvertError("'" + std::string(text) + "' is not a valid date");
}

TDateTime TSystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    // Fills the caller's own structure, where localtime would use a buffer shared between threads.
    localtime_r(&secs, &local);
    // Taken from the same reading as secs, so the milliseconds belong to that second.
    const int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    return EncodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min, local.tm_sec, ms});
}

}  // namespace korva
