/*
 * Checks conversion between calendar dates, day-count serials and text, in both directions. A
 * table of dates with known serials is encoded and decoded again; the later tests add the time of
 * day, formatting, parsing and weekdays. The text tests share one helper that returns default
 * settings, so they rely on those defaults being day first, with slashes.
 */
#include "core/DateTime.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

TFormatSettings Brazil() { return TFormatSettings{}; }

struct DateCase {
    const char* name;
    int y, m, d;
    double serial;
};

// Serials as the platform counts them: day 0 is 1899-12-30, day 2 is 1900-01-01.
const DateCase kDates[] = {
    {"epoch", 1899, 12, 30, 0},
    {"first_of_1900", 1900, 1, 1, 2},
    {"before_epoch", 1899, 12, 29, -1},
    {"leap_day_2000", 2000, 2, 29, 36585},
    {"bar_code_base_date", 1997, 10, 7, 35710},
    {"factor_rollover_2025", 2025, 2, 22, 45710},
};

TEST(DateTime, EncodeAndDecodeRoundTrip) {
    for (const auto& c : kDates) {
        SCOPED_TRACE(c.name);
        const TDateTime v = EncodeDate(c.y, c.m, c.d);
        // The last two rows are 45710 - 35710 = 10000 days apart, the first gap that needs five
        // digits.
        EXPECT_DOUBLE_EQ(v.Value(), c.serial);
        const TDateParts p = DecodeDateTime(v);
        EXPECT_EQ(p.Year, c.y);
        EXPECT_EQ(p.Month, c.m);
        EXPECT_EQ(p.Day, c.d);
    }
}

TEST(DateTime, InvalidDatesRaise) {
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(2024, 13, 1), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0), EConvertError);
    EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
}

TEST(DateTime, TimeOfDayAndMilliseconds) {
    const TDateTime v = EncodeDateTime({2026, 12, 15, 19, 5, 7, 250});
    const TDateParts p = DecodeDateTime(v);
    EXPECT_EQ(p.Hour, 19);
    EXPECT_EQ(p.Minute, 5);
    EXPECT_EQ(p.Second, 7);
    EXPECT_EQ(p.MSec, 250);
    EXPECT_EQ(DateOf(v), EncodeDate(2026, 12, 15));
    // Three hours are exactly 0.125 day when counted in whole milliseconds.
    EXPECT_EQ(DateTimeToMilliseconds(v + 0.125) - DateTimeToMilliseconds(v), 3 * 3600 * 1000);
}

// The time runs forward from the whole day below: -0.5 is day -1 plus 0.5. Truncating toward zero
// would give day 0, 1899-12-30.
TEST(DateTime, NegativeValuesKeepTheirTime) {
    // Half a day before the epoch is 1899-12-29 at noon.
    const TDateParts p = DecodeDateTime(TDateTime(-0.5));
    EXPECT_EQ(p.Day, 29);
    EXPECT_EQ(p.Hour, 12);
}

TEST(DateTime, FormatTokens) {
    const auto fs = Brazil();
    const TDateTime v = EncodeDateTime({2026, 3, 5, 8, 9, 4, 7});
    EXPECT_EQ(DateToStr(v, fs), "05/03/2026");
    // Minutes are nn because m stands for the month: m gives 3 here and nn gives 09.
    EXPECT_EQ(FormatDateTime("d/m/yy hh:nn:ss.zzz", v, fs), "5/3/26 08:09:04.007");
    EXPECT_EQ(FormatDateTime("ddmmyyyy", v, fs), "05032026");
    EXPECT_EQ(FormatDateTime("'dia' dd", v, fs), "dia 05");
    EXPECT_EQ(DateTimeToStr(v, fs), "05/03/2026 08:09:04");
    // A value at midnight is written without a time part.
    EXPECT_EQ(DateTimeToStr(DateOf(v), fs), "05/03/2026");
}

TEST(DateTime, ParseFollowsShortDateFormat) {
    const auto fs = Brazil();
    EXPECT_EQ(StrToDate("05/03/2026", fs), EncodeDate(2026, 3, 5));
    EXPECT_EQ(StrToDate("5/3/26", fs), EncodeDate(2026, 3, 5));
    // Two-digit years can fall in different centuries: 26 is read as 2026, 50 as 1950.
    EXPECT_EQ(StrToDate("1/1/50", fs), EncodeDate(1950, 1, 1));
    TFormatSettings iso = fs;
    iso.ShortDateFormat = "yyyy/mm/dd";
    EXPECT_EQ(StrToDate("2026/03/05", iso), EncodeDate(2026, 3, 5));
    for (const char* bad : {"", "31/02/2026", "05-03-2026", "05/03", "aa/bb/cccc", "05/03/2026/1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StrToDate(bad, fs), EConvertError);
    }
}

TEST(DateTime, DayOfWeek) {
    EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);  // Saturday
    // Sunday counts as 1. This date is serial 46371, which leaves 3 when divided by 7; the epoch
    // leaves 0 and counts as 7.
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 15)), 3);  // Tuesday
}

}  // namespace
