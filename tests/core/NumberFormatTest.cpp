// Display formats of numbers with Brazilian separators.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/NumberFormat.h"

using korva::FormatFloat;

namespace {

struct TCase {
    const char* Format;
    double Value;
    const char* Expected;
};

class NumberFormatTest : public testing::TestWithParam<TCase> {};

TEST_P(NumberFormatTest, WritesTheValue) {
    const TCase& c = GetParam();
    korva::TFormatSettings fs;  // decimal comma, thousands dot
    EXPECT_EQ(FormatFloat(c.Format, c.Value, fs), c.Expected) << c.Format << " " << c.Value;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, NumberFormatTest,
    testing::Values(
        // The money formats of the screens.
        TCase{"##,###,##0.00", 1500.75, "1.500,75"},
        TCase{"##,###,##0.00", 320, "320,00"},
        TCase{"##,###,##0.00", 99.99, "99,99"},
        TCase{"##,###,##0.00", 0, "0,00"},
        TCase{"##,###,##0.00", -1500.75, "-1.500,75"},
        TCase{"#,###,###,##0.00", 1234567890.5, "1.234.567.890,50"},
        TCase{"##,###,###,##0.00", 12345678901.25, "12.345.678.901,25"},
        // More digits than placeholders: the first placeholder takes them.
        TCase{"##,###,##0.00", 123456789012.0, "123.456.789.012,00"},
        TCase{"##,###,##0", 25, "25"},
        TCase{"##,###,##0", 1234567, "1.234.567"},
        // "#,###" has no '0': zero is written as nothing at all.
        TCase{"#,###", 0, ""},
        TCase{"#,###", 15, "15"},
        TCase{"#,###", 1234, "1.234"},
        TCase{"#,###", -1234, "-1.234"},
        // Rounding: halves away from zero, on the value as written (2.675 is 2,68).
        TCase{"0.00", 2.675, "2,68"},
        TCase{"0.00", 0.125, "0,13"},
        TCase{"0.00", -0.125, "-0,13"},
        TCase{"0.00", 9.995, "10,00"},
        // A value that rounds to zero has no sign.
        TCase{"0.00", -0.001, "0,00"},
        TCase{"#,##0", -0.4, "0"},
        // '#' decimals drop trailing zeros down to the last '0'.
        TCase{"0.0#", 1.5, "1,5"},
        TCase{"0.0#", 1.25, "1,25"},
        TCase{"0.##", 3, "3"},
        // Literal text and sections.
        TCase{"Total:,0", 1234, "Total:1.234"},
        TCase{"\"R$ \"#,##0.00", 1500.75, "R$ 1.500,75"},
        TCase{"#,##0.00;(#,##0.00)", -12.5, "(12,50)"},
        TCase{"#,##0.00;(#,##0.00)", 12.5, "12,50"},
        TCase{"#,##0.00;(#,##0.00);zero", 0, "zero"},
        TCase{"#,##0.00;;zero", 0, "zero"},
        TCase{"0.00%", 12.5, "12,50%"},
        TCase{".00", 12.5, "12,50"},
        TCase{"", 1500.75, "1500,75"},
        TCase{"", 320, "320"}));

TEST(NumberFormat, WholeNumbersKeepEveryDigit) {
    korva::TFormatSettings fs;
    EXPECT_EQ(FormatFloat("#,##0", int64_t{1234567890123456789}, fs), "1.234.567.890.123.456.789");
    EXPECT_EQ(FormatFloat("0.00", int64_t{-42}, fs), "-42,00");
    EXPECT_EQ(FormatFloat("#,###", int64_t{0}, fs), "");
    EXPECT_EQ(FormatFloat("#,##0", std::numeric_limits<int64_t>::min(), fs), "-9.223.372.036.854.775.808");
}

TEST(NumberFormat, OtherSeparators) {
    korva::TFormatSettings fs;
    fs.DecimalSeparator = '.';
    fs.ThousandSeparator = ',';
    EXPECT_EQ(FormatFloat("##,###,##0.00", 1500.75, fs), "1,500.75");
}

}  // namespace
