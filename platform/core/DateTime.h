#pragma once
// Date-time values as the system keeps them: days since 1899-12-30, the fraction being the time
// of day. A date-time may also be "no date" (a null field, an all-zero date in a file).

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "SysUtils.h"

namespace korva {

class TDateTime {
public:
    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double days) : days_(days) {}

    /// Days since 1899-12-30 (negative before it).
    constexpr double Value() const { return days_; }
    constexpr auto operator<=>(const TDateTime&) const = default;

    TDateTime operator+(double days) const { return TDateTime(days_ + days); }
    TDateTime operator-(double days) const { return TDateTime(days_ - days); }
    double operator-(const TDateTime& other) const { return days_ - other.days_; }

private:
    double days_ = 0.0;
};

struct TDateParts {
    int Year = 0, Month = 0, Day = 0;
    int Hour = 0, Minute = 0, Second = 0, MSec = 0;
};

bool IsValidDate(int year, int month, int day);
/// Raises EConvertError for a date that does not exist.
TDateTime EncodeDate(int year, int month, int day);
std::optional<TDateTime> TryEncodeDate(int year, int month, int day);
/// Raises EConvertError for hours above 23, minutes or seconds above 59, msec above 999.
TDateTime EncodeTime(int hour, int minute, int second, int msec = 0);
TDateTime EncodeDateTime(const TDateParts& parts);
/// Splits a value into calendar date and time of day, rounded to the millisecond.
TDateParts DecodeDateTime(TDateTime value);
/// Whole days since 1899-12-30 (the date part, towards minus infinity).
int64_t DateSerial(TDateTime value);
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);
/// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);
int DaysInMonth(int year, int month);
/// Milliseconds since 1899-12-30, for exact comparisons.
int64_t DateTimeToMilliseconds(TDateTime value);
TDateTime MillisecondsToDateTime(int64_t ms);

/// Formats with the run-time's tokens: d dd m mm yy yyyy h hh n nn s ss z zzz, "/" and ":" as
/// the settings' separators, text inside single or double quotes copied as it stands.
std::string FormatDateTime(std::string_view format, TDateTime value, const TFormatSettings& fs);
std::string DateToStr(TDateTime value, const TFormatSettings& fs);
std::string DateTimeToStr(TDateTime value, const TFormatSettings& fs);
/// Reads a date in the order of the settings' short date format (day, month, year for
/// "dd/mm/yyyy"); a two-digit year lies in 1950-2049. Raises EConvertError with
/// "'<text>' is not a valid date".
TDateTime StrToDate(std::string_view text, const TFormatSettings& fs);
std::optional<TDateTime> TryStrToDate(std::string_view text, const TFormatSettings& fs);

/// Source of "now". Logic never reads the wall clock directly: it is given a clock.
class TClock {
public:
    virtual ~TClock() = default;
    virtual TDateTime Now() const = 0;
};

/// The wall clock, local time.
class TSystemClock final : public TClock {
public:
    TDateTime Now() const override;
};

/// A clock tests set by hand.
class TFixedClock final : public TClock {
public:
    explicit TFixedClock(TDateTime now) : now_(now) {}
    TDateTime Now() const override { return now_; }
    void Set(TDateTime now) { now_ = now; }

private:
    TDateTime now_;
};

}  // namespace korva
