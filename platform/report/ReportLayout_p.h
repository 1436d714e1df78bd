#pragma once
// What a printable sees while its band is laid out.

#include <string>
#include <vector>

#include "core/DateTime.h"
#include "report/PageModel.h"
#include "report/ReportTypes.h"

namespace korva::report {

class TQuickRep;
class TTextMeasurer;

struct TPrintContext {
    const TQuickRep& Report;
    TTextMeasurer& Measurer;
    double BandWidthMM = 0;
    int PageNumber = 0;
    int DetailNo = 0;
    int DetailCount = 0;
    TDateTime Now{};
    TQRUnit Units = TQRUnit::MM;
    double MM(double value) const { return ToMillimetres(value, Units); }
};

/// Items of one band relative to the band's top-left corner, and the height it needs.
struct TBandOutput {
    std::vector<TPageItem> Items;
    double HeightMM = 0;
};

}  // namespace korva::report
