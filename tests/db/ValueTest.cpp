// Conversions of field and parameter values under the library's format settings.
#include <gtest/gtest.h>

#include "db/Value.h"

using namespace korva;
using namespace korva::db;

namespace {

// Checks how a TValue converts to text, numbers and dates and when two values are equal: a case
// table drives the text direction, plain tests the rest.
struct TextCase {
    const char* name;
    TValue value;
    std::string text;
};

class ValueAsString : public ::testing::TestWithParam<TextCase> {};

TEST_P(ValueAsString, FollowsTheFormatSettings) { EXPECT_EQ(GetParam().value.AsString(), GetParam().text); }

// The last argument names each instance after its case; googletest takes only letters, digits and
// underscores there, and no name twice. DateAndTime adds 0.5 of a day, hence 12:00:00, while a
// date without a fraction prints no time.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueAsString,
    ::testing::Values(TextCase{"Null", TValue(), ""}, TextCase{"Integer", TValue(-42), "-42"},
                      TextCase{"FloatWithDecimalComma", TValue(1500.75), "1500,75"},
                      TextCase{"DateOnly", TValue(EncodeDate(2024, 3, 5)), "05/03/2024"},
                      TextCase{"DateAndTime", TValue(TDateTime(EncodeDate(2024, 3, 5).Value() + 0.5)), "05/03/2024 12:00:00"},
                      TextCase{"Text", TValue("abc"), "abc"}, TextCase{"Boolean", TValue(true), "True"}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

TEST(Value, TextConvertsWithDecimalComma) {
    EXPECT_DOUBLE_EQ(TValue("2,5").AsFloat(), 2.5);
    EXPECT_EQ(TValue("17").AsInteger(), 17);
    EXPECT_EQ(TValue("05/03/2024").AsDateTime(), EncodeDate(2024, 3, 5));
    EXPECT_THROW(TValue("abc").AsFloat(), EConvertError);
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; rounding halves up would turn
// 2.5 into 3.
TEST(Value, FloatToIntegerRoundsHalvesToEven) {
    EXPECT_EQ(TValue(2.5).AsInteger(), 2);
    EXPECT_EQ(TValue(3.5).AsInteger(), 4);
    EXPECT_EQ(TValue(-1.4).AsInteger(), -1);
}

TEST(Value, NullGivesNeutralValues) {
    const TValue n;
    EXPECT_TRUE(n.IsNull());
    EXPECT_EQ(n.AsFloat(), 0.0);
    EXPECT_EQ(n.AsInteger(), 0);
    EXPECT_EQ(n.AsDateTime(), TDateTime());
}

// The kind counts too: integer 1 and float 1.0 differ.
TEST(Value, EqualityIsByKindAndValue) {
    EXPECT_EQ(TValue(), TValue::Null());
    EXPECT_EQ(TValue("a"), TValue(std::string("a")));
    EXPECT_NE(TValue(1), TValue(1.0));
}

}  // namespace
