/*
 * Checks how a line-based resource text is read into statements and how their values are converted
 * to typed ones. ReadResourceText produces headers made of words and properties made of a key and
 * values, and records the line of each statement. TResourceValues takes one statement's values
 * with the source name and line, and converts them on request. Faults from either stage are an
 * EResourceError whose message begins with source and line. The last test runs the other way, from
 * QuoteResourceText back through the reader.
 */
#include "core/ResourceText.h"

#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace {

using korva::EResourceError;
using korva::QuoteResourceText;
using korva::ReadResourceText;
using korva::TResourceValues;

TEST(ResourceText, HeadersPropertiesCommentsAndLines) {
    const auto st = ReadResourceText(
        "\xEF\xBB\xBF# a comment\n"
        "form F_X TF_X inherits F_Base\n"
        "\n"
        "  Caption = \"A = \\\"b\\\", c\\\\d\\ne\"\n"
        "\tBounds = 8, 44,45 , 13\n"
        "TLabel\tLabel1   in Panel1\n"
        "  Items = \"um\", \"dois\", tres\n",
        "F_X.frm");
    ASSERT_EQ(st.size(), 5u);
    EXPECT_TRUE(st[0].Header);
    EXPECT_EQ(st[0].Line, 2);
    EXPECT_EQ(st[0].Words, (std::vector<std::string>{"form", "F_X", "TF_X", "inherits", "F_Base"}));
    // The '=' inside the quoted text is part of the text; the escapes are resolved.
    EXPECT_EQ(st[1].Line, 4);
    EXPECT_EQ(st[1].Key, "Caption");
    // The comma inside the quotes does not split the value either.
    ASSERT_EQ(st[1].Values.size(), 1u);
    EXPECT_TRUE(st[1].Values[0].Quoted);
    EXPECT_EQ(st[1].Values[0].Text, "A = \"b\", c\\d\ne");
    ASSERT_EQ(st[2].Values.size(), 4u);
    // Unquoted values lose the blanks around them, and one that reads as a number carries it
    // beside its text.
    EXPECT_EQ(st[2].Values[1].Number, 44);
    EXPECT_EQ(st[2].Values[2].Text, "45");
    // Tabs and runs of blanks both separate the words of a header.
    EXPECT_EQ(st[3].Words, (std::vector<std::string>{"TLabel", "Label1", "in", "Panel1"}));
    EXPECT_EQ(st[4].Line, 7);
    EXPECT_FALSE(st[4].Values[2].Quoted);
    EXPECT_EQ(st[4].Values[2].Text, "tres");
    // Number is empty for a bare word, which tells it apart from a value of 0.
    EXPECT_FALSE(st[4].Values[2].Number);
}

// One conversion to try on one statement. Convert may hold its own expectations on the result;
// Message is the full text of the fault it should raise.
struct TConversionCase {
    const char* Name;
    const char* Statement;
    std::function<void(const TResourceValues&)> Convert;
    const char* Message;  // empty: converts without a fault
};

class ResourceConversions : public testing::TestWithParam<TConversionCase> {};

TEST_P(ResourceConversions, NameSourceAndLine) {
    const auto st = ReadResourceText(std::string("\n\n") + GetParam().Statement, "R.frm");
    ASSERT_EQ(st.size(), 1u);
    // The source and line are handed over with the values because the conversion faults have to
    // name them.
    const TResourceValues values("R.frm", st[0].Line, st[0].Values);
    if (*GetParam().Message == 0) {
        EXPECT_NO_THROW(GetParam().Convert(values));
        return;
    }
    try {
        GetParam().Convert(values);
        FAIL() << "no fault";
    } catch (const EResourceError& e) {
        EXPECT_EQ(e.Message(), GetParam().Message);
        EXPECT_EQ(e.Source, "R.frm");
        EXPECT_EQ(e.Line, 3);
    }
}

enum class TLado { Esquerda, Direita };

// The final lambda uses Name as the test's suffix, so names must be unique and contain only
// letters and digits. Among the cases, 3e9 is a whole number and is refused for its range: it
// exceeds 2147483647, the largest 32-bit signed integer.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceConversions,
    testing::Values(
        TConversionCase{"Number", "A = 2.5", [](const TResourceValues& v) { EXPECT_EQ(v.Number(), 2.5); }, ""},
        TConversionCase{"NumberQuoted", "A = \"2\"", [](const TResourceValues& v) { v.Number(); },
                        "R.frm(3): expected a number, not a text"},
        // The decimal separator of a resource is the point, whatever the library's is.
        TConversionCase{"NumberWithComma", "A = 2;5", [](const TResourceValues& v) { v.Number(); },
                        "R.frm(3): '2;5' is not a number"},
        TConversionCase{"TwoValuesForOne", "A = 1, 2", [](const TResourceValues& v) { v.Integer(); },
                        "R.frm(3): expected one value"},
        TConversionCase{"IntegerFraction", "A = 1.5", [](const TResourceValues& v) { v.Integer(); },
                        "R.frm(3): '1.5' is not a whole number in range"},
        TConversionCase{"IntegerTooLarge", "A = 3e9", [](const TResourceValues& v) { v.Integer(); },
                        "R.frm(3): '3e9' is not a whole number in range"},
        TConversionCase{"BoolAnyCase", "A = tRUE", [](const TResourceValues& v) { EXPECT_TRUE(v.Bool()); }, ""},
        TConversionCase{"BoolQuoted", "A = \"True\"", [](const TResourceValues& v) { v.Bool(); },
                        "R.frm(3): expected True or False"},
        TConversionCase{"TextUnquoted", "A = abc", [](const TResourceValues& v) { v.Text(); },
                        "R.frm(3): expected a text in double quotes"},
        TConversionCase{"TextsOneUnquoted", "A = \"a\", b", [](const TResourceValues& v) { v.Texts(); },
                        "R.frm(3): expected a text in double quotes"},
        TConversionCase{"NameQuoted", "A = \"x\"", [](const TResourceValues& v) { v.Name(); },
                        "R.frm(3): expected a name"},
        TConversionCase{"NameEmpty", "A =", [](const TResourceValues& v) { v.Name(); }, "R.frm(3): expected a name"},
        TConversionCase{"ChoiceWithPrefix", "A = laDireita",
                        [](const TResourceValues& v) {
                            // The prefix is taken off before the lookup: laDireita becomes
                            // Direita, which the list maps to the enum value.
                            EXPECT_EQ(v.Choice<TLado>({{"Esquerda", TLado::Esquerda}, {"Direita", TLado::Direita}}, "la"),
                                      TLado::Direita);
                        },
                        ""},
        TConversionCase{"ChoiceUnknown", "A = Centro",
                        [](const TResourceValues& v) {
                            // The fault quotes the word as it was written in the resource.
                            v.Choice<TLado>({{"Esquerda", TLado::Esquerda}, {"Direita", TLado::Direita}}, "la");
                        },
                        "R.frm(3): 'Centro' is not a valid value"}),
    [](const auto& tc) { return std::string(tc.param.Name); });

// These faults come from the reader itself, before any conversion. Two quoted texts side by side
// are not joined into one value.
TEST(ResourceText, ReadingFaultsNameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n\nA = \"abc", "R.frm(3): unterminated text"},
        {"\n\nA = \"a\" \"b\"", "R.frm(3): expected ',' between values"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ReadResourceText(text, "R.frm");
            ADD_FAILURE() << text;
        } catch (const EResourceError& e) {
            EXPECT_EQ(e.Message(), message);
            EXPECT_EQ(e.Line, 3);
        }
    }
}

TEST(ResourceText, QuotedTextsReadBackAsWritten) {
    for (const std::string text : {"", "simples", "aspas \" e \\ barra", "duas\nlinhas\tcom tab", "Borderô = 1, 2"}) {
        const auto st = ReadResourceText("A = " + QuoteResourceText(text), "R.frm");
        // A line break inside the text has to be escaped by the quoting; written as it is, it
        // would end the statement early. The commas and '=' of the last text must likewise stay
        // within one value.
        ASSERT_EQ(st.size(), 1u);
        // An empty text still reads back as one value, not as none.
        ASSERT_EQ(st[0].Values.size(), 1u) << text;
        EXPECT_EQ(st[0].Values[0].Text, text);
        EXPECT_TRUE(st[0].Values[0].Quoted);
    }
}

}  // namespace
