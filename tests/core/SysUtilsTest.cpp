/*
 * Checks the text helpers: reading and writing numbers, comma-separated lists, exact decimal text
 * and changes of case. Number conversions take their separators from the TFormatSettings passed
 * in, and one test repeats them under two process locales to show that the locale has no
 * influence. Most refusals are tested next to accepted input, so the limits of each conversion can
 * be read from the cases.
 */
#include "core/SysUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "Localidade.h"
#include "core/NumberFormat.h"

using namespace korva;

TEST(SysUtils, IntegerConversions) {
    EXPECT_EQ(StrToInt(" 42 "), 42);
    EXPECT_EQ(StrToInt("-7"), -7);
    // The default replaces the whole result: the leading 3 of "3x" is not used.
    EXPECT_EQ(StrToIntDef("3x", 1), 1);
    EXPECT_EQ(StrToIntDef("", 1), 1);
    try {
        StrToInt("abc");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'abc' is not a valid integer value");
    }
    EXPECT_EQ(StrToInt64("12345678901234"), 12345678901234LL);
}

TEST(SysUtils, FloatsFollowTheDecimalSeparator) {
    const TFormatSettings fs;
    EXPECT_DOUBLE_EQ(StrToFloat("1500,75", fs), 1500.75);
    EXPECT_FALSE(TryStrToFloat("1500.75", fs));
    // Thousands separators are written by FormatFloat but not accepted here. The point in
    // "1500.75" is not skipped either, which would turn it into 150075.
    EXPECT_FALSE(TryStrToFloat("1.500,75", fs));
    EXPECT_EQ(FloatToStr(1500.75, fs), "1500,75");
    EXPECT_EQ(FloatToStr(1, fs), "1");
    TFormatSettings us = fs;
    us.DecimalSeparator = '.';
    EXPECT_DOUBLE_EQ(StrToFloat("2.5", us), 2.5);
}

// A Brazilian desktop sets the process's locale from LANG: numbers are written and read with the
// settings' separators all the same, never the locale's.
TEST(SysUtils, NumbersAsTextWhateverTheProcesssLocale) {
    TFormatSettings comPonto;
    comPonto.DecimalSeparator = '.';
    const auto textos = [&] {
        std::string out;
        // 0.1 + 0.2 is slightly more than 0.3 as a double; the expected "0.3" shows that the text
        // is rounded to fewer digits than the double can show.
        for (double v : {1500.75, 1.0, 0.1 + 0.2, 1e300, -2.5, 1e-7}) out += FloatToStr(v, comPonto) + ' ';
        out += FloatToStr(1500.75, TFormatSettings()) + ' ';
        out += FormatFloat("##,###,##0.00", 1234567.891, TFormatSettings()) + ' ';
        out += FloatToStr(StrToFloat("2.75", comPonto) + StrToFloat("0,25", TFormatSettings()), comPonto);
        return out;
    };
    // The lambda runs once under each locale. The first result is compared with fixed text,
    // because an error common to both would pass if they were only compared with each other.
    const auto [c, brasil] = testlocale::NoCENoBrasil(textos);
    EXPECT_EQ(c, "1500.75 1 0.3 1e+300 -2.5 1e-07 1500,75 1.234.567,89 3");
    EXPECT_EQ(brasil, c);
}

TEST(SysUtils, TextHelpers) {
    EXPECT_EQ(Trim("  a b \r\n"), "a b");
    EXPECT_EQ(ReplaceAll("*BDE*USER*BDE*", "*BDE*", ""), "USER");
    EXPECT_TRUE(SameTextAscii("Data_Base", "data_base"));
    EXPECT_EQ(AsciiUpper("abc_1"), "ABC_1");
    EXPECT_THROW(Abort(), EAbort);
}

TEST(SysUtils, CommaTextRoundTrip) {
    const std::vector<std::string> items{"NOME desc", "CODIGO", "a\"b"};
    // An item with a blank or a quote is put in quotes and its inner quotes are doubled; CODIGO
    // needs none.
    EXPECT_EQ(CommaText(items), "\"NOME desc\",CODIGO,\"a\"\"b\"");
    EXPECT_EQ(SplitCommaText(CommaText(items)), items);
    EXPECT_EQ(SplitCommaText("\"VALOR\""), std::vector<std::string>{"VALOR"});
    // Outside quotes a blank separates items just as a comma does, which is why "NOME desc" had to
    // be quoted above.
    EXPECT_EQ(SplitCommaText("A, B C"), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(SplitCommaText("").empty());
}

// The number goes from text to text without passing through a double, so long numbers keep every
// digit. The scale is kept, as in "12.50", while leading zeros, a plus sign and the sign of a zero
// are dropped.
TEST(SysUtils, DecimalTextComesFromTheDigits) {
    const TFormatSettings fs;
    struct Case {
        const char* typed;
        const char* sql;  // empty: no number
    } cases[] = {
        {"1234567890123456789", "1234567890123456789"},  // more digits than a double holds
        {"-0", "0"},
        {"-0,000", "0.000"},
        {"+0012,50", "12.50"},
        {" -7 ", "-7"},
        {",5", "0.5"},
        {"5,", "5"},
        {"1,5e-03", "1.5E-3"},
        {"99999999999999999999999999,0000000000000000001", "99999999999999999999999999.0000000000000000001"},
        {"1.5", ""},  // a point is no separator here
        {"1,5,2", ""},
        {"e5", ""},
        {"1e", ""},
        {"12abc", ""},
        {"10; drop table x", ""},
        {"", ""},
        {"-", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto out = TryStrToDecimalText(c.typed, fs);
        if (*c.sql) {
            // Stops the test before an empty result is dereferenced on the next line.
            ASSERT_TRUE(out.has_value());
            EXPECT_EQ(*out, c.sql);
        } else {
            EXPECT_FALSE(out.has_value()) << *out;
        }
    }
}

// A capital that needs more than one character is not used: ß stays, where full Unicode rules
// would write SS.
TEST(SysUtils, CaseChangesOneCharacterForOne) {
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"são joão", "SÃO JOÃO", "são joão"},
        {"straße", "STRAßE", "straße"},  // no one-character capital for ß
        {"ﬁm", "ﬁM", "ﬁm"},              // the ligature stays one character
        {"ÀÉÎÕÜ Ç", "ÀÉÎÕÜ Ç", "àéîõü ç"},
        {"ǆ", "Ǆ", "ǆ"},
        {"abc\xff", "ABC\xff", "abc\xff"},  // not UTF-8: the byte stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UnicodeUpper(c.text), c.upper);
        // Lowercase starts from the expected capitals, so STRAßE has to come back as straße.
        EXPECT_EQ(UnicodeLower(c.upper), c.lower);
    }
}
