#include "core/SysUtils.h"

#include <gtest/gtest.h>

using namespace korva;

TEST(SysUtils, IntegerConversions) {
    EXPECT_EQ(StrToInt(" 42 "), 42);
    EXPECT_EQ(StrToInt("-7"), -7);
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
    EXPECT_FALSE(TryStrToFloat("1.500,75", fs));
    EXPECT_EQ(FloatToStr(1500.75, fs), "1500,75");
    EXPECT_EQ(FloatToStr(1, fs), "1");
    TFormatSettings us = fs;
    us.DecimalSeparator = '.';
    EXPECT_DOUBLE_EQ(StrToFloat("2.5", us), 2.5);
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
    EXPECT_EQ(CommaText(items), "\"NOME desc\",CODIGO,\"a\"\"b\"");
    EXPECT_EQ(SplitCommaText(CommaText(items)), items);
    EXPECT_EQ(SplitCommaText("\"VALOR\""), std::vector<std::string>{"VALOR"});
    EXPECT_EQ(SplitCommaText("A, B C"), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(SplitCommaText("").empty());
}
