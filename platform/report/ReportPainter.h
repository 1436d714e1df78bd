#pragma once
// One drawing of the page model serves every output: the preview, the printer, PDF files and
// images.

#include <functional>
#include <string>
#include <vector>

#include <QImage>

#include "report/PageModel.h"

class QPainter;
class QPrinter;

namespace korva::report {

struct TQRPrinterSettings;

/// Draws `page` with `pxPerMM` device pixels per millimetre, the page's top-left corner at
/// `originX`, `originY` (device pixels). Fonts are sized for the painter's device.
void PaintPage(QPainter& painter, const TReportPage& page, double pxPerMM, double originX = 0, double originY = 0);

/// A page as a picture, `dpi` pixels per inch, white paper; 1-bit black and white when
/// `monochrome` (threshold, no dithering, so bar codes stay sharp). At 96 dpi an A4 page is
/// 794 x 1123 pixels.
QImage RenderPageImage(const TReportPage& page, double dpi = 96.0, bool monochrome = false);

/// The PDF file of every page, each page in its own size (report/PdfWriter.h). Raises
/// EReportError when the model has no page.
std::string PdfDocument(const TPageModel& pages);

/// Writes every page to a PDF file, each page in its own size, through the file writer
/// (core/GravaArquivo.h: the old file is replaced only by a complete one, a link at the name is
/// refused). Raises EReportError when the model has no page or the file cannot be written.
void WritePdf(const TPageModel& pages, const std::string& fileName);

/// Prints without a dialog: to `settings.OutputFileName` as PDF when given, else to the named
/// or default printer. Nothing happens for a model without pages. Raises EReportError when no
/// printer is available.
void PrintPages(const TPageModel& pages, const TQRPrinterSettings& settings);

/// Runs `print`, which paints on `printer`. When the printer prints to a file (its output file
/// name), that file is written through the file writer: `print` paints to a temporary file that
/// then replaces it (EReportError when it cannot be written).
void PrintTo(QPrinter& printer, const std::function<void()>& print);

/// The installed printers' names, in the system's order (empty when there is none).
std::vector<std::string> SystemPrinterNames();

/// Replaces where `SystemPrinterNames` gets the names (tests list printers that are not
/// there); an empty function restores the system's list. Returns the previous source.
std::function<std::vector<std::string>()> SetSystemPrinterNamesSource(std::function<std::vector<std::string>()> source);

}  // namespace korva::report
