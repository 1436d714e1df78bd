// Money with four decimals: construction, the one rounding point, text and arithmetic limits.

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "core/Currency.h"

namespace korva {
namespace {

// Raw counts ten-thousandths of a unit, so 12 units are 120000 and 123456 cents (1234.56) are
// 12345600. The other tests in this suite compare through Raw because it shows the stored integer
// without any rounding or formatting in between.
TEST(Currency, Construcao) {
    EXPECT_EQ(Currency().Raw(), 0);
    EXPECT_EQ(Currency::FromUnits(12).Raw(), 120000);
    EXPECT_EQ(Currency::FromCents(123456).Raw(), 12345600);
    EXPECT_EQ(Currency::FromRaw(-5).Raw(), -5);
    // The maximum divided by 1000 still fits in an int64_t, but scaling it by 10000 gives about
    // ten times the limit. The range must therefore be checked before the product is formed.
    EXPECT_THROW(Currency::FromUnits(std::numeric_limits<int64_t>::max() / 1000), EOverflow);
    // These two are checked while compiling: a constructor that accepted a plain number implicitly
    // would break the build here, so callers have to name the unit through a From... function.
    static_assert(!std::is_convertible_v<double, Currency>, "no money from a double by accident");
    static_assert(!std::is_convertible_v<int, Currency>, "nor from an integer");
}

struct TTexto {
    const char* Texto;
    // The decimal separator handed to Parse, not a thousands separator.
    char Separador;
    int64_t Raw;
};

TEST(Currency, Parse) {
    // Accepted forms include blanks around the text, an explicit plus sign, and nothing on one
    // side of the separator: ".25" is 2500 and "3." is 30000.
    const TTexto casos[] = {{"1234.56", '.', 12345600}, {"1234,5678", ',', 12345678}, {"-0.5", '.', -5000},
                            {" +7 ", '.', 70000},        {".25", '.', 2500},           {"3.", '.', 30000},
                            {"0", '.', 0}};
    for (const TTexto& c : casos) EXPECT_EQ(Currency::Parse(c.Texto, c.Separador).Raw(), c.Raw) << c.Texto;
    // No separator is passed, so the point applies and "1,5" is refused. A fifth decimal is
    // refused instead of rounded, and a number too large for the type gives an empty result, not
    // an exception.
    for (const char* ruim : {"", "-", "1.23456", "1,5", "1.2.3", "abc", "99999999999999999999"})
        EXPECT_FALSE(Currency::TryParse(ruim).has_value()) << ruim;
    try {
        Currency::Parse("1.23456");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'1.23456' is not a valid currency value");
    }
}

struct TArredonda {
    int64_t Raw;
    int64_t Centavos;
};

// One cent is 100 raw units, so 50 is exactly half. 250 (2.5 cents) must give 3, where rounding
// halves to even would give 2.
TEST(Currency, ArredondaParaCentavosComMetadesLongeDoZero) {
    const TArredonda casos[] = {
        {0, 0},         {49, 0},       {50, 1},   // 0.0050 is a half: away from zero
        {150, 2},       {250, 3},                 // halves are not rounded to even
        {-49, 0},       {-50, -1},     {-150, -2},
        {12345600, 123456}, {12345650, 123457},
    };
    for (const TArredonda& c : casos) EXPECT_EQ(Currency::FromRaw(c.Raw).RoundToCents(), c.Centavos) << c.Raw;
}

TEST(Currency, FromDoubleArredondaNoDecimoMilesimo) {
    EXPECT_EQ(Currency::FromDouble(1234.56).Raw(), 12345600);
    // Half of the smallest unit that can be stored; it moves away from zero on both sides, to 1
    // and -1.
    EXPECT_EQ(Currency::FromDouble(0.00005).Raw(), 1);
    EXPECT_EQ(Currency::FromDouble(-0.00005).Raw(), -1);
    EXPECT_THROW(Currency::FromDouble(std::numeric_limits<double>::quiet_NaN()), EConvertError);
    EXPECT_THROW(Currency::FromDouble(1e300), EConvertError);
}

// A double is read as its decimal value (15 significant digits), as a spreadsheet reads it, and
// rounded once to the places kept.
TEST(Currency, DoDoublePeloValorDecimal) {
    struct TCaso {
        double Valor;
        int64_t Raw;      // FromDouble: ten-thousandths
        // Whole cents; the loop multiplies by 100 to compare with Raw, so 101 stands for 10100.
        int64_t Centavos;  // FromDoubleToCents
    } casos[] = {
        {1.00005, 10001, 100},      // its double lies a little below the half
        {1.005, 10050, 101},        // the same at the cents
        {2.675, 26750, 268},
        {-1.005, -10050, -101},     // halves away from zero
        {10.00496, 100050, 1000},   // one step to the cents: not 10.0050 and then 10.01
        {0.0049999, 50, 0},
        {0.125, 1250, 13},
        {1234.5678, 12345678, 123457},
        {0.1 + 0.2, 3000, 30},
        {922337203685477.0, 9223372036854770000, 92233720368547700},
        {1e-20, 0, 0},
        {-0.0, 0, 0},
    };
    for (const TCaso& c : casos) {
        EXPECT_EQ(Currency::FromDouble(c.Valor).Raw(), c.Raw) << c.Valor;
        EXPECT_EQ(Currency::FromDoubleToCents(c.Valor).Raw(), c.Centavos * 100) << c.Valor;
    }
    // 1e15 units would need a raw value of 1e19, above the int64_t limit of about 9.22e18.
    EXPECT_THROW(Currency::FromDoubleToCents(1e15), EConvertError);
    EXPECT_THROW(Currency::FromDoubleToCents(std::numeric_limits<double>::infinity()), EConvertError);
}

TEST(Currency, Texto) {
    EXPECT_EQ(Currency::FromRaw(12345600).ToString(), "1234.5600");
    EXPECT_EQ(Currency::FromRaw(12345650).FormatFixed(2, ','), "1234,57");
    EXPECT_EQ(Currency::FromRaw(-5).FormatFixed(2), "0.00");  // -0.0005 rounds to zero, no sign
    EXPECT_EQ(Currency::FromRaw(-50).FormatFixed(2), "-0.01");
    EXPECT_EQ(Currency::FromRaw(5000).FormatFixed(0), "1");
    // The magnitude of the lowest value is one more than int64_t can hold, so formatting cannot
    // simply negate the number and print it.
    EXPECT_EQ(Currency::FromRaw(std::numeric_limits<int64_t>::min()).ToString(), "-922337203685477.5808");
}

TEST(Currency, Aritmetica) {
    const Currency a = Currency::Parse("10.50"), b = Currency::Parse("0.25");
    EXPECT_EQ((a + b).Raw(), 107500);
    EXPECT_EQ((a - b).Raw(), 102500);
    EXPECT_EQ((-a).Raw(), -105000);
    EXPECT_EQ((b * 3).Raw(), 7500);
    EXPECT_LT(b, a);
    Currency c = a;
    c += b;
    c -= a;
    EXPECT_EQ(c, b);
    const Currency max = Currency::FromRaw(std::numeric_limits<int64_t>::max());
    EXPECT_THROW(max + Currency::FromRaw(1), EOverflow);
    // -max is one above the lowest value, so taking away 2 lands exactly one step below the range.
    EXPECT_THROW(-max - Currency::FromRaw(2), EOverflow);
    // The lowest value has no positive counterpart in two's complement, so even a plain negation
    // has to be checked.
    EXPECT_THROW(-Currency::FromRaw(std::numeric_limits<int64_t>::min()), EOverflow);
    EXPECT_THROW(max * 2, EOverflow);
}

}  // namespace
}  // namespace korva
