#pragma once
// Report definitions kept as data: a plain UTF-8 text that lists a report's settings, its bands
// and their components, read into a `TQuickRep`.
//
// Format (one statement per line, indentation free, `#` at the start of a line comments it):
//
//   report TBoleto                      the report (its name); settings follow
//     Units = Pixels                    MM | Pixels (1/96 inch) | Inches | Points
//     PaperSize = A4                    A4 | Letter | Legal
//     Orientation = Portrait            Portrait | Landscape
//     LeftMargin = 10                   margins always in millimetres (also Right/Top/Bottom)
//     Font = "Arial", 10                family, points, then any of Bold Italic Underline StrikeOut
//     PrintIfEmpty = True               also FirstPageHeader, LastPageFooter (True | False)
//     ReportTitle = "Visualização"
//     BeforePrint = QuickRepBeforePrint handler name, bound later with BindReportBeforePrint
//   band bandDetalhe Summary            a band: name and kind (Title PageHeader ColumnHeader
//     Height = 378                      Detail SubDetail Summary PageFooter); Height in Units
//     Enabled = True   Color = clSilver   Frame = Top, Bottom   FrameColor/FrameWidth/FrameStyle
//     ForceNewPage = False   PrintIfEmpty = True (sub-details)   BeforePrint = <handler name>
//   TQRLabel txtNomeBanco               a component of the last band: class and name
//     Bounds = 5, 8, 128, 25            Left, Top, Width, Height in Units (or each alone)
//     Font = "Arial", 10, Bold          FontColor = clNavy
//     Alignment = Center                Left | Center | Right
//     Caption = "txtNomeBanco"          double quotes; \" \\ \n inside
//     AutoSize, AutoStretch, WordWrap, AlignToBand, Enabled, Visible, Transparent = True | False
//     Color = clWhite                   clBlack, clSilver, ... or #RRGGBB
//     Frame = Left, Right               Top Bottom Left Right | All | None
//     Tag = 0
//   TQRDBText  DataField = "NOME"       (the row source is set in code)
//   TQRMemo    Line = "Linha 1"         one statement per line of text; FullJustify = True
//   TQRSysData Data = PageNumber        PageNumber Date Time DateTime ReportTitle DetailNo
//              Text = "Página: "        DetailCount; Text is the prefix
//   TQRShape   Shape = HorLine          Rectangle Circle HorLine VertLine TopAndBottom
//              PenColor, PenWidth (pixels), PenStyle = Solid|Dash|Dot|DashDot|Clear,
//              BrushColor, BrushStyle = Solid|Clear
//   TQRImage   Picture = "logo.png"     a file relative to the picture folder; Stretch,
//              Center, AutoSize = True | False
//
// Several `Name = value` statements may share a line only in this comment; the file has one
// per line. Unknown statements, classes and values are errors.

#include <string>
#include <string_view>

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

/// Reads `text` into `report` (settings replaced, bands appended). `pictureFolder` is where
/// picture files are looked up (a folder or a Qt resource prefix, without the final '/').
void LoadReportResourceText(TQuickRep& report, std::string_view text, const std::string& sourceName,
                            const std::string& pictureFolder);
/// Reads a resource file; pictures are looked up beside it.
void LoadReportResource(TQuickRep& report, const std::string& fileName);

}  // namespace korva::report
