// The colours of the screens (0x00BBGGRR) and of the report engine (0x00RRGGBB) are types of
// their own: neither is made from a plain number by accident, and one never passes for the other.
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include <QColor>

#include "report/ReportTypes.h"
#include "ui/Controls.h"

namespace {

using ReportColour = korva::report::TColor;
using ScreenColour = korva::ui::TColor;

static_assert(!std::is_convertible_v<uint32_t, ScreenColour> && !std::is_convertible_v<int, ScreenColour>);
static_assert(!std::is_convertible_v<uint32_t, ReportColour> && !std::is_convertible_v<int, ReportColour>);
static_assert(!std::is_convertible_v<ReportColour, ScreenColour> && !std::is_convertible_v<ScreenColour, ReportColour>);
static_assert(!std::is_constructible_v<ScreenColour, ReportColour> && !std::is_constructible_v<ReportColour, ScreenColour>);
static_assert(!std::is_convertible_v<ScreenColour, uint32_t> && !std::is_convertible_v<ReportColour, uint32_t>);

TEST(Colours, EachTypeReadsItsOwnByteOrder) {
    struct Case {
        int r, g, b;
        uint32_t screen, report;  // the same colour as each type writes it
    } cases[] = {
        {10, 36, 106, 6956042, 0x0A246A},  // the selected row of the multi-select search
        {0, 0, 0x80, 0x800000, 0x000080},  // navy
        {0xFF, 0, 0, 0x0000FF, 0xFF0000},  // red
        {0xC0, 0xC0, 0xC0, 0xC0C0C0, 0xC0C0C0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        EXPECT_EQ(ScreenColour::FromRgb(c.r, c.g, c.b).Value(), c.screen);
        EXPECT_EQ(ReportColour::FromRgb(c.r, c.g, c.b).Value(), c.report);
        EXPECT_EQ(korva::ui::ToQColor(ScreenColour(c.screen)), QColor(c.r, c.g, c.b));
        const ReportColour report(c.report);
        EXPECT_EQ(QColor(report.Red(), report.Green(), report.Blue()), QColor(c.r, c.g, c.b));
    }
    EXPECT_EQ(korva::ui::clNavy, ScreenColour::FromRgb(0, 0, 0x80));
    EXPECT_EQ(korva::report::clNavy, ReportColour::FromRgb(0, 0, 0x80));
}

}  // namespace
