#pragma once
// Report definitions kept as data: a plain UTF-8 text that lists a report's settings, its bands
// and their components, read into a `TQuickRep`.
//
// The text is read by the resource reader the forms use too (`core/ResourceText.h`): one
// statement per line; indentation is free; a line starting with `#` is a comment. A statement is
// either a header or a property `Name = value`. Values: numbers with a decimal point, texts in
// double quotes (\" \\ \n inside), names (True, False, Center, clSilver, ...), and
// comma-separated lists of these. Unknown headers, classes, properties and values are errors
// that name the line.
//
// Headers:
//   report <name>                the report; its properties follow
//   band <name> <kind>           a band, after the existing ones; kind is one of Title,
//                                PageHeader, ColumnHeader, Detail, SubDetail, Summary, PageFooter
//   <class> <name>               a component of the last band: TQRLabel, TQRDBText, TQRMemo,
//                                TQRSysData, TQRShape or TQRImage
//
// Report properties:
//   Units = MM | Pixels | Inches | Points      units of band heights and component geometry
//   PaperSize = A4 | Letter | Legal            Orientation = Portrait | Landscape
//   LeftMargin, RightMargin, TopMargin, BottomMargin = <millimetres, whatever the Units>
//   Font = "Arial", 10[, Bold][, Italic][, Underline][, StrikeOut]
//   PrintIfEmpty, FirstPageHeader, LastPageFooter = True | False
//   ReportTitle = "<text>"                     BeforePrint = <handler name>
// Band properties:
//   Height = <units>   Enabled, ForceNewPage = True | False   Color = <colour>
//   Frame = Top, Bottom, Left, Right | All | None   FrameColor   FrameWidth (pixels)
//   FrameStyle = Solid | Dash | Dot | DashDot | Clear   BeforePrint = <handler name>
//   PrintIfEmpty = True | False                (sub-detail bands only)
// Properties of every component:
//   Bounds = <left>, <top>, <width>, <height>  (or Left, Top, Width, Height alone), in Units
//   Enabled, Visible, Transparent, AlignToBand = True | False   Color = <colour>   Tag = <n>
//   Frame, FrameColor, FrameWidth, FrameStyle  as for bands
// Text components (TQRLabel, TQRDBText, TQRMemo, TQRSysData):
//   Font (as above; the report's font until given)   FontColor = <colour>
//   Alignment = Left | Center | Right   AutoSize, AutoStretch, WordWrap = True | False
//   TQRLabel:   Caption = "<text>"
//   TQRDBText:  DataField = "<field>"          (the row source is set in code)
//   TQRMemo:    Line = "<text>"                (once per line)   FullJustify = True | False
//   TQRSysData: Data = PageNumber | Date | Time | DateTime | ReportTitle | DetailNo |
//               DetailCount   Text = "<prefix>"
// TQRShape:  Shape = Rectangle | Circle | HorLine | VertLine | TopAndBottom | RightAndLeft
//            PenColor, PenWidth (pixels), PenStyle (as FrameStyle), BrushColor,
//            BrushStyle = Solid | Clear
// TQRImage:  Picture = "<file>" (in the picture folder)   Stretch, Center, AutoSize = True | False
// Colours: clBlack, clWhite, clSilver, clGray, clNavy, clBlue, clRed, ... or #RRGGBB.
//
// Example:
//   report TBoleto
//     Units = Pixels
//     TopMargin = 5
//   band bandDetalhe Summary
//     Height = 378
//     BeforePrint = bandDetalheBeforePrint
//     TQRLabel txtCodigoBanco3
//       Bounds = 136, 6, 84, 30
//       Font = "Arial", 18, Bold
//       Alignment = Center
//       Frame = Left, Right
//       Caption = "000-0"

#include <string>
#include <string_view>
#include <vector>

#include "core/ResourceText.h"
#include "report/RowSource.h"

namespace korva::report {

class TQuickRep;

/// A resource text that cannot be read: the message names the source and the line.
class EReportResourceError : public EReportError {
public:
    EReportResourceError(const std::string& source, int line, const std::string& message)
        : EReportError(source + "(" + std::to_string(line) + "): " + message), Source(source), Line(line) {}
    const char* ClassName() const noexcept override { return "EReportResourceError"; }
    std::string Source;
    int Line;
};

/// A resource text read once, to be loaded into any number of reports (a form made again and
/// again reads its text once).
class TReportResource {
public:
    /// Reads `text`; raises EReportResourceError at the first line that cannot be read.
    /// `pictureFolder` is where picture files are looked up when the resource is loaded.
    TReportResource(std::string_view text, std::string sourceName, std::string pictureFolder);
    ~TReportResource();
    TReportResource(const TReportResource&) = delete;
    TReportResource& operator=(const TReportResource&) = delete;

    /// Loads the resource into `report` (settings replaced, bands appended), as
    /// LoadReportResourceText does; raises EReportResourceError as it does.
    void LoadInto(TQuickRep& report) const;

private:
    std::string source_, pictures_;
    std::vector<TResourceStatement> statements_;
};

/// Reads `text` into `report` (settings replaced, bands appended). `pictureFolder` is where
/// picture files are looked up (a folder or a Qt resource prefix, without the final '/').
void LoadReportResourceText(TQuickRep& report, std::string_view text, const std::string& sourceName,
                            const std::string& pictureFolder);
/// Reads a resource file; pictures are looked up beside it.
void LoadReportResource(TQuickRep& report, const std::string& fileName);

}  // namespace korva::report
