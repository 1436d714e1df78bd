#pragma once
// A TrueType font as a PDF file embeds it: the glyphs its texts drew (and those they are made
// of), with their widths and the characters they stand for, so that the text can be read back
// from the file. The texts name glyphs by their numbers in the face; the embedded program holds
// only the glyphs kept, numbered anew, and a map leads from the one number to the other.

#include <cstdint>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QFont>
#include <QRawFont>
#include <QString>

namespace korva::report {

/// What tells a face from another, whatever size it is drawn at.
struct TPdfFaceKey {
    explicit TPdfFaceKey(const QRawFont& font);
    bool operator==(const TPdfFaceKey&) const = default;

    QString Family, Style;
    int Weight;
    QFont::Style Slant;
    qreal UnitsPerEm;
};

class TPdfFont {
public:
    /// The font of `font`'s face. `Embeddable()` is false when the face has no TrueType outlines
    /// or forbids embedding.
    explicit TPdfFont(const QRawFont& font);
    ~TPdfFont();

    const QRawFont& Raw() const { return raw_; }
    /// The face it is drawn from: every size of a face shares one embedded font.
    const TPdfFaceKey& Face() const { return key_; }
    bool Embeddable() const;

    /// The glyph numbers in the face of `text`, one per character, which then count as used.
    /// False, and nothing used, when a character has no glyph in the face.
    bool Glyphs(const QString& text, std::vector<uint16_t>& glyphs);

    /// The face is not bold, or not italic, where `bold` or `italic` ask for it: the style is then
    /// drawn on the glyphs (outlined thicker, slanted).
    bool DrawsBold(bool bold) const;
    bool DrawsItalic(bool italic) const;
    /// The face draws a plain text glyph by glyph (report/TextLayout_p.h).
    bool DrawsPlainText() const;

    /// The embedded font program, compressed (`Length` bytes before), and the compressed map
    /// from the texts' glyph numbers to the program's (two bytes each). Documents that use the
    /// same glyphs of a face share one.
    struct TProgram {
        std::string Compressed;
        size_t Length = 0;
        std::string GlyphMap;
    };
    std::shared_ptr<const TProgram> Program() const;

    /// The bodies of the font's PDF objects, numbered from `firstObject` on (the font, its
    /// descendant, its descriptor and the character map); the program and the glyph map are
    /// the objects `programObject` and `glyphMapObject`. `tag` is the six capitals that name a
    /// subset.
    std::vector<std::string> Objects(int firstObject, int programObject, int glyphMapObject, const std::string& tag) const;

    /// The glyphs used, by their numbers in the face in ascending order, with the first
    /// character each drew.
    std::vector<std::pair<uint16_t, char32_t>> Used() const;
    bool AnyUsed() const { return !used_.empty(); }

    /// The tables of a face, read once a process.
    struct TFace;

private:
    double Width(uint16_t glyph) const;  // in thousandths of the em
    std::vector<uint16_t> Kept() const;  // the glyphs the program holds, in ascending order

    QRawFont raw_;
    TPdfFaceKey key_;
    std::shared_ptr<const TFace> face_;
    std::vector<char32_t> used_;  // by glyph: the first character it drew, 0 when unused
};

}  // namespace korva::report
