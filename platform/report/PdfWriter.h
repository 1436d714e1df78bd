#pragma once
// PDF files drawn with QPainter: a paint device whose engine writes the pages' drawing, their
// pictures and the fonts of their texts straight into the file.

#include <memory>
#include <string>

#include <QPaintDevice>
#include <QPointF>
#include <QString>

namespace korva::report {

class TPdfEngine;

/// A PDF document drawn with QPainter, in device pixels of `dpi` from each page's top-left
/// corner. Texts go into the file as text, in the TrueType fonts they are drawn with (only the
/// glyphs drawn are embedded, under the font's own glyph numbers), so a reader finds and copies
/// them; a text in a font that cannot be embedded is drawn as outlines. Pictures go in losslessly
/// (each picture once, however often it is drawn; two-colour black and white ones as one bit a
/// pixel), lines and shapes as vector paths in solid colours.
class TPdfWriter final : public QPaintDevice {
public:
    explicit TPdfWriter(int dpi = 1200);
    ~TPdfWriter() override;
    TPdfWriter(const TPdfWriter&) = delete;
    TPdfWriter& operator=(const TPdfWriter&) = delete;

    void SetTitle(const QString& title);
    void SetCreator(const QString& creator);
    /// The size of the page drawn next: of the first page before the painter begins, of each
    /// later one before `NewPage`.
    void SetPageSizeMM(double widthMM, double heightMM);
    /// Ends the page being drawn and begins the next one. Only while a painter is active.
    void NewPage();
    /// Draws `text`, its baseline starting at `origin`, with the font, pen colour, transform
    /// and clip of the painter that is drawing on this device, glyph after glyph as the font has
    /// them, without the text layout of the painter: for a plain Latin text
    /// (report/TextLayout_p.h) in a face that draws it glyph by glyph, has a glyph for each
    /// character and draws no lines or spacing of its own. False, and nothing drawn, for any
    /// other text (the painter's drawText then draws it).
    bool DrawPlainText(const QPointF& origin, const QString& text);
    /// The file's bytes, once the painter that drew it has ended (empty before).
    const std::string& Bytes() const;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<TPdfEngine> engine_;
};

}  // namespace korva::report
