/*
 * Turns the face of a font and the glyphs drawn from it into the parts a PDF file embeds: a
 * cut-down TrueType program, a map of glyph numbers, and the font's dictionaries. The tables of a
 * face are read once and shared between documents, as are the programs built last, while the
 * record of used glyphs belongs to one font object. Texts go through `Glyphs` first, which marks
 * what they draw; `Program` and `Objects` then work from those marks, so they have to be called
 * after the last text. The tables are big-endian, and everything written back into the program is
 * too.
 */
#include "report/PdfFont_p.h"

#include "report/PdfSyntax_p.h"
#include "report/TextLayout_p.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace korva::report {

namespace {

// A read outside the table gives 0 instead of failing, so callers can follow offsets found in the
// font without testing each one. The bytes 01 02 give 258.
uint16_t U16(const QByteArray& t, int at) {
    if (at < 0 || at + 2 > t.size()) return 0;
    return static_cast<uint16_t>(static_cast<uint8_t>(t[at]) << 8 | static_cast<uint8_t>(t[at + 1]));
}
int16_t S16(const QByteArray& t, int at) { return static_cast<int16_t>(U16(t, at)); }
// The two halves are checked separately: a read that straddles the end keeps its high half and
// takes 0 for the low one.
uint32_t U32(const QByteArray& t, int at) { return static_cast<uint32_t>(U16(t, at)) << 16 | U16(t, at + 2); }

// Unlike the reads, this has no range check: both bytes must already exist. Writing detaches a
// shared QByteArray, so patching a copy of a face's table leaves the face alone.
void PutU16(QByteArray& t, int at, uint32_t v) {
    t[at] = static_cast<char>(v >> 8 & 0xFF);
    t[at + 1] = static_cast<char>(v & 0xFF);
}
void PutU32(QByteArray& t, int at, uint32_t v) {
    PutU16(t, at, v >> 16);
    PutU16(t, at + 2, v & 0xFFFF);
}
void AppendU16(QByteArray& t, uint32_t v) {
    t.append(static_cast<char>(v >> 8 & 0xFF));
    t.append(static_cast<char>(v & 0xFF));
}
void AppendU32(QByteArray& t, uint32_t v) {
    AppendU16(t, v >> 16);
    AppendU16(t, v & 0xFFFF);
}

// Adds the table up as big-endian 32-bit words, wrapping on overflow. Missing bytes of the last
// word count as zero, which agrees with the zero padding `Program` puts after a table: 00 00 00 01
// 02 gives 0x00000001 + 0x02000000.
uint32_t TableChecksum(const QByteArray& t) {
    uint32_t sum = 0;
    const int n = static_cast<int>(t.size());
    for (int i = 0; i < n; i += 4) {
        uint32_t word = 0;
        for (int k = 0; k < 4; ++k) word = word << 8 | (i + k < n ? static_cast<uint8_t>(t[i + k]) : 0u);
        sum += word;
    }
    return sum;
}

// The PostScript name of the font (name 6), from its Windows or its Macintosh record.
std::string NameOfFont(const QByteArray& name) {
    // The records start at byte 6 and take 12 bytes each; their text offsets count from the start
    // of the string area, not of the table.
    const int count = U16(name, 2), strings = U16(name, 4);
    for (int i = 0; i < count; ++i) {
        const int rec = 6 + 12 * i;
        const int platform = U16(name, rec), id = U16(name, rec + 6);
        const int length = U16(name, rec + 8), offset = strings + U16(name, rec + 10);
        if (id != 6 || offset + length > name.size()) continue;
        std::string out;
        if (platform == 3 || platform == 0) {
            // These platforms store two bytes a character, high byte first; the low seven bits are
            // kept, so 00 41 becomes 'A'.
            for (int k = 0; k + 1 < length; k += 2) out += static_cast<char>(U16(name, offset + k) & 0x7F);
        } else if (platform == 1) {
            out.assign(name.constData() + offset, static_cast<size_t>(length));
        }
        // A name goes into the file as a PDF name: printable characters only, no delimiters.
        std::erase_if(out, [](char c) { return c <= ' ' || c > '~' || std::string_view("()<>[]{}/%#").find(c) != std::string_view::npos; });
        // A record left empty by the filter does not end the search; a later one may still give a
        // name.
        if (!out.empty()) return out;
    }
    return {};
}

}  // namespace

// Filled by the constructor and constant from then on, which lets documents share it without a
// lock. The cache of programs is the one part that changes, under its own lock.
struct TPdfFont::TFace {
    // Set as the constructor's last step, so true means that each check there has passed.
    bool Embeddable = false;
    QByteArray Head, Hhea, Maxp, Loca, Glyf, Hmtx, Cvt, Fpgm, Prep;
    int GlyphCount = 0;
    // The number of full advance and bearing pairs in `Hmtx`. Glyphs from this number on share the
    // last advance and have just a bearing of their own.
    int HMetrics = 0;
    bool LongLoca = false;
    double UnitsPerEm = 1000;
    int BBox[4] = {0, 0, 0, 0};
    int Ascent = 0, Descent = 0, CapHeight = 0;
    double ItalicAngle = 0;
    bool Bold = false, Italic = false, FixedPitch = false, Serif = false;
    bool Plain = false;  // draws plain texts glyph by glyph
    std::string PostScriptName;
    static constexpr size_t kCachedPrograms = 16;
    mutable std::mutex cacheLock_;
    // Oldest first, keyed by the ascending list of glyphs kept.
    mutable std::vector<std::pair<std::vector<uint16_t>, std::shared_ptr<const TProgram>>> programs_;

    explicit TFace(const QRawFont& font);
    /// The font program of the glyphs `kept` (in ascending order), numbered in that order.
    QByteArray Program(const std::vector<uint16_t>& kept) const;
    /// The compressed program of a set of glyphs, made by `make` the first time it is asked for:
    /// documents that use the same glyphs of a face share it.
    template <typename F>
    std::shared_ptr<const TProgram> CachedProgram(const std::vector<uint16_t>& kept, F make) const {
        {
            // The lock is let go before `make` runs, so building and compressing a program holds
            // up no other thread. Two threads that miss together each build one, with equal
            // contents.
            const std::lock_guard<std::mutex> guard(cacheLock_);
            for (const auto& [glyphs, program] : programs_)
                if (glyphs == kept) return program;
        }
        std::shared_ptr<const TProgram> program = make();
        const std::lock_guard<std::mutex> guard(cacheLock_);
        // Makes room by dropping the oldest entry. A document still holding that program keeps it
        // alive through its shared pointer.
        if (programs_.size() >= kCachedPrograms) programs_.erase(programs_.begin());
        programs_.emplace_back(kept, program);
        return program;
    }
    // The short form of the table stores offsets halved: an entry of 50 means byte 100.
    uint32_t GlyphStart(int g) const { return LongLoca ? U32(Loca, 4 * g) : 2u * U16(Loca, 2 * g); }
    // A glyph ends where the next begins, so the last one needs an entry at `GlyphCount`; the
    // constructor checks that it exists. The cap keeps a copy inside `Glyf`.
    uint32_t GlyphEnd(int g) const { return std::min<uint32_t>(GlyphStart(g + 1), static_cast<uint32_t>(Glyf.size())); }
    // A glyph opens with a ten-byte header whose first number counts its contours; a negative
    // count marks a composite.
    bool Composite(int g) const { return GlyphEnd(g) >= GlyphStart(g) + 10 && S16(Glyf, static_cast<int>(GlyphStart(g))) < 0; }
    // The parts of a composite glyph: where each part's glyph number lies in `Glyf`.
    std::vector<int> PartOffsets(int g) const {
        std::vector<int> out;
        if (!Composite(g)) return out;
        const int end = static_cast<int>(GlyphEnd(g));
        int at = static_cast<int>(GlyphStart(g)) + 10;
        // Each part holds flags, a glyph number, two arguments and perhaps a scale, so its length
        // follows from the flags. With 0x0021 the arguments are words and another part follows:
        // the step is 4 + 4 = 8 bytes.
        while (at + 4 <= end) {
            const uint16_t flags = U16(Glyf, at);
            // The place is returned and not the number, because `Program` has to overwrite the
            // number at the same place in its copy.
            out.push_back(at + 2);
            at += 4 + ((flags & 0x0001) ? 4 : 2);
            if (flags & 0x0008) at += 2;
            else if (flags & 0x0040) at += 4;
            else if (flags & 0x0080) at += 8;
            if (!(flags & 0x0020)) break;
        }
        return out;
    }
};

TPdfFont::TFace::TFace(const QRawFont& font) {
    if (!font.isValid()) return;
    Head = font.fontTable("head");
    Hhea = font.fontTable("hhea");
    Maxp = font.fontTable("maxp");
    Loca = font.fontTable("loca");
    Glyf = font.fontTable("glyf");
    Hmtx = font.fontTable("hmtx");
    Cvt = font.fontTable("cvt ");
    Fpgm = font.fontTable("fpgm");
    Prep = font.fontTable("prep");
    // The sizes cover the highest fixed offsets read from these tables below. A face with
    // PostScript outlines has no `glyf` or `loca` and stops here; `cvt `, `fpgm` and `prep` may be
    // missing.
    if (Head.size() < 54 || Hhea.size() < 36 || Maxp.size() < 6 || Loca.isEmpty() || Glyf.isEmpty() || Hmtx.isEmpty()) return;
    // Widths and metrics are divided by this, so it must not be zero.
    UnitsPerEm = std::max<int>(U16(Head, 18), 16);
    for (int i = 0; i < 4; ++i) BBox[i] = S16(Head, 36 + 2 * i);
    const uint16_t macStyle = U16(Head, 44);
    LongLoca = S16(Head, 50) == 1;
    GlyphCount = U16(Maxp, 4);
    HMetrics = std::min<int>(U16(Hhea, 34), GlyphCount);
    Ascent = S16(Hhea, 4);
    Descent = S16(Hhea, 6);
    // Stands in until the OS/2 table, from its version 2 on, gives a positive cap height.
    CapHeight = Ascent;
    Bold = macStyle & 1;
    Italic = macStyle & 2;
    const QByteArray os2 = font.fontTable("OS/2");
    if (os2.size() >= 78) {
        const uint16_t fsType = U16(os2, 8);
        // Bit 1 alone: restricted licence, no embedding; bit 9: only bitmaps may be embedded.
        if ((fsType & 0x000F) == 0x0002 || (fsType & 0x0200)) return;
        // Any one source is enough to call the face bold: its style bits in `head`, a weight of
        // 600 or more, or the selection bit. A bold face is not thickened again by `DrawsBold`.
        Bold = Bold || U16(os2, 4) >= 600 || (U16(os2, 62) & 0x20);
        Italic = Italic || (U16(os2, 62) & 0x01);
        const int familyClass = U16(os2, 30) >> 8;
        Serif = familyClass >= 1 && familyClass <= 7;
        if (U16(os2, 0) >= 2 && os2.size() >= 90 && S16(os2, 88) > 0) CapHeight = S16(os2, 88);
    }
    const QByteArray post = font.fontTable("post");
    if (post.size() >= 16) {
        // A signed 16.16 fixed-point number: 0xFFF40000 is -12 degrees.
        ItalicAngle = static_cast<int32_t>(U32(post, 4)) / 65536.0;
        FixedPitch = U32(post, 12) != 0;
    }
    // Later reads rely on these lengths. `Loca` needs one entry more than there are glyphs: 100
    // glyphs with short offsets take 202 bytes.
    if (GlyphCount <= 0 || HMetrics <= 0 || Hmtx.size() < 4 * HMetrics || Loca.size() < (GlyphCount + 1) * (LongLoca ? 4 : 2))
        return;
    PostScriptName = NameOfFont(font.fontTable("name"));
    // Without a usable name record the family and style serve, less their spaces: "Noto Sans" and
    // "Bold" give "NotoSans-Bold".
    if (PostScriptName.empty()) {
        for (QChar c : font.familyName() + QLatin1Char('-') + font.styleName())
            if (c.unicode() > ' ' && c.unicode() <= '~' && c != QLatin1Char('/')) PostScriptName += static_cast<char>(c.unicode());
    }
    Plain = DrawsPlainTextGlyphByGlyph(font.fontTable("GSUB"));
    Embeddable = true;
}

namespace {

// The faces read so far: every document drawn in a face shares its tables. Reports are drawn
// on the application's thread, but a lock costs nothing beside reading a face.
std::shared_ptr<const TPdfFont::TFace> FaceOf(const TPdfFaceKey& key, const QRawFont& font) {
    // Held while a face is read as well, so two threads asking for the same face cannot both read
    // it. Entries stay for the life of the process, those of faces that cannot be embedded
    // included.
    static std::mutex lock;
    static std::vector<std::pair<TPdfFaceKey, std::shared_ptr<const TPdfFont::TFace>>> faces;
    const std::lock_guard<std::mutex> guard(lock);
    for (const auto& [known, face] : faces)
        if (known == key) return face;
    auto face = std::make_shared<const TPdfFont::TFace>(font);
    faces.emplace_back(key, face);
    return face;
}

}  // namespace

// The pixel size is left out on purpose of the comparison: the same face at 9 and at 12 pixels
// gives equal keys.
TPdfFaceKey::TPdfFaceKey(const QRawFont& font)
    : Family(font.familyName()), Style(font.styleName()), Weight(font.weight()), Slant(font.style()),
      UnitsPerEm(font.unitsPerEm()) {}

// `FaceOf` reads `key_`, which therefore has to stay declared before `face_`.
TPdfFont::TPdfFont(const QRawFont& font) : raw_(font), key_(font), face_(FaceOf(key_, font)) {}

TPdfFont::~TPdfFont() = default;

bool TPdfFont::Embeddable() const { return face_->Embeddable; }
bool TPdfFont::DrawsBold(bool bold) const { return bold && !face_->Bold; }
bool TPdfFont::DrawsItalic(bool italic) const { return italic && !face_->Italic; }
bool TPdfFont::DrawsPlainText() const { return face_->Plain; }

// Works in two passes, first checking the whole text and then marking its glyphs, so that a
// refused text leaves no marks behind. `glyphs` is emptied in either case.
bool TPdfFont::Glyphs(const QString& text, std::vector<uint16_t>& glyphs) {
    glyphs.clear();
    if (!face_->Embeddable) return false;
    const QList<quint32> indexes = raw_.glyphIndexesForString(text);
    // Counts characters, not UTF-16 units: three units that contain one surrogate pair are two
    // characters and need two glyphs.
    qsizetype characters = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) --characters, ++i;
    if (indexes.size() != characters) return false;
    // Glyph 0 is the face's sign for a missing character. A number past the glyph count would
    // index outside `used_`.
    for (quint32 g : indexes)
        if (g == 0 || g >= static_cast<quint32>(face_->GlyphCount)) return false;
    // Sized with the first text accepted, since `AnyUsed` takes an empty vector to mean that
    // nothing was drawn.
    if (used_.empty()) used_.assign(static_cast<size_t>(face_->GlyphCount), 0);
    glyphs.reserve(static_cast<size_t>(characters));
    qsizetype at = 0;
    for (quint32 g : indexes) {
        char32_t c = text[at].unicode();
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[at], text[at + 1]);
            ++at;
        }
        ++at;
        glyphs.push_back(static_cast<uint16_t>(g));
        // The first character to draw a glyph keeps it. If a space and a no-break space share one
        // glyph, reading the text back gives whichever was drawn first.
        if (!used_[g]) used_[g] = c;
    }
    return true;
}

// Walking by index gives ascending order, which the width runs in `Objects` depend on.
std::vector<std::pair<uint16_t, char32_t>> TPdfFont::Used() const {
    std::vector<std::pair<uint16_t, char32_t>> out;
    for (size_t g = 0; g < used_.size(); ++g)
        if (used_[g]) out.emplace_back(static_cast<uint16_t>(g), used_[g]);
    return out;
}

// At 2048 units to the em an advance of 1024 gives 500. Glyphs beyond the full metrics take the
// last advance.
double TPdfFont::Width(uint16_t glyph) const {
    const int at = glyph < face_->HMetrics ? 4 * glyph : 4 * (face_->HMetrics - 1);
    return U16(face_->Hmtx, at) * 1000.0 / face_->UnitsPerEm;
}

std::vector<uint16_t> TPdfFont::Kept() const {
    // The empty glyph, those drawn, and the parts of composite ones.
    std::vector<bool> kept(static_cast<size_t>(face_->GlyphCount));
    // Glyph 0 is put in whether drawn or not. Being the lowest number, it also becomes glyph 0 of
    // the subset, where the format expects the missing-character glyph.
    std::vector<uint16_t> pending{0};
    for (const auto& [g, c] : Used()) pending.push_back(g);
    while (!pending.empty()) {
        const uint16_t g = pending.back();
        pending.pop_back();
        // Besides saving work on shared parts, this ends the loop when composite glyphs name each
        // other in a circle.
        if (kept[g]) continue;
        kept[g] = true;
        for (int at : face_->PartOffsets(g))
            if (const uint16_t part = U16(face_->Glyf, at); part < face_->GlyphCount) pending.push_back(part);
    }
    std::vector<uint16_t> out;
    for (size_t g = 0; g < kept.size(); ++g)
        if (kept[g]) out.push_back(static_cast<uint16_t>(g));
    return out;
}

QByteArray TPdfFont::TFace::Program(const std::vector<uint16_t>& kept) const {
    // The kept glyphs take the numbers 0, 1, 2, ... in the order of their numbers in the face.
    std::vector<uint16_t> number(static_cast<size_t>(GlyphCount), 0);
    // With glyphs 0, 36 and 68 kept, 36 becomes 1 and 68 becomes 2.
    for (size_t i = 0; i < kept.size(); ++i) number[kept[i]] = static_cast<uint16_t>(i);
    const int n = static_cast<int>(kept.size());
    QByteArray glyf, loca, hmtx;
    loca.reserve(4 * (n + 1));
    hmtx.reserve(4 * n);
    for (const uint16_t g : kept) {
        // The offset is noted before the outline is copied. A glyph without one, such as a space,
        // gets the same offset as its successor, which is how the format marks it empty.
        AppendU32(loca, static_cast<uint32_t>(glyf.size()));
        const uint32_t start = GlyphStart(g), end = GlyphEnd(g);
        if (end > start) {
            const int at = static_cast<int>(glyf.size());
            glyf.append(Glyf.constData() + start, end - start);
            // A composite glyph names its parts by their numbers in the subset.
            for (int part : PartOffsets(g)) {
                // The number is read from the face and written to the copy. If the glyph starts at
                // 1000 in the face and at 240 here, a part number at 1012 is replaced at 252.
                const uint16_t faceGlyph = U16(Glyf, part);
                PutU16(glyf, at + part - static_cast<int>(start), faceGlyph < GlyphCount ? number[faceGlyph] : 0);
            }
        }
        while (glyf.size() % 4) glyf.append('\0');
        const int metric = g < HMetrics ? 4 * g : 4 * (HMetrics - 1);
        AppendU16(hmtx, U16(Hmtx, metric));
        // Past the full pairs the bearings follow as two-byte numbers: with 3 pairs, glyph 5 has
        // its bearing at 12 + 4 = 16. The subset gets a full pair for every glyph, so the metric
        // count in `hhea` is set to `n`.
        AppendU16(hmtx, g < HMetrics ? U16(Hmtx, metric + 2) : U16(Hmtx, 4 * HMetrics + 2 * (g - HMetrics)));
    }
    AppendU32(loca, static_cast<uint32_t>(glyf.size()));
    QByteArray head = Head, hhea = Hhea, maxp = Maxp;
    PutU16(head, 50, 1);  // long offsets
    // The checksum field has to be zero while the sums are taken; its value is filled in at the
    // end.
    PutU32(head, 8, 0);
    PutU16(hhea, 34, static_cast<uint32_t>(n));
    PutU16(maxp, 4, static_cast<uint32_t>(n));

    // Kept in the order of their tags, as the table directory requires. No character map is
    // included, since the PDF picks glyphs by number.
    std::vector<std::pair<const char*, QByteArray>> tables = {
        {"cvt ", Cvt}, {"fpgm", Fpgm}, {"glyf", glyf}, {"head", head}, {"hhea", hhea},
        {"hmtx", hmtx}, {"loca", loca}, {"maxp", maxp}, {"prep", Prep}};
    std::erase_if(tables, [](const auto& t) { return t.second.isEmpty(); });
    const int count = static_cast<int>(tables.size());
    // The directory header wants the largest power of two not above the table count. Nine tables
    // give 8 and 3, so the fields are 128, 3 and 16.
    int power = 1, log2 = 0;
    while (power * 2 <= count) power *= 2, ++log2;
    QByteArray font;
    AppendU32(font, 0x00010000);
    AppendU16(font, static_cast<uint32_t>(count));
    AppendU16(font, static_cast<uint32_t>(power * 16));
    AppendU16(font, static_cast<uint32_t>(log2));
    AppendU16(font, static_cast<uint32_t>(count * 16 - power * 16));
    uint32_t offset = 12 + 16 * static_cast<uint32_t>(count);
    int headAt = 0;
    for (const auto& [tag, data] : tables) {
        font.append(tag, 4);
        AppendU32(font, TableChecksum(data));
        if (std::string_view(tag) == "head") headAt = static_cast<int>(offset);
        AppendU32(font, offset);
        AppendU32(font, static_cast<uint32_t>(data.size()));
        // The directory records the true length, while the next table starts at a multiple of
        // four: 54 bytes take up 56.
        offset += (static_cast<uint32_t>(data.size()) + 3) & ~3u;
    }
    // Must run in the same order and with the same padding as the loop above, which has already
    // fixed the offsets.
    for (const auto& [tag, data] : tables) {
        font.append(data);
        while (font.size() % 4) font.append('\0');
    }
    // With this value in place the whole font adds up to the constant, as the format asks. The
    // `head` entry in the directory keeps the sum taken with the field at zero.
    PutU32(font, headAt + 8, 0xB1B0AFBAu - TableChecksum(font));
    return font;
}

std::shared_ptr<const TPdfFont::TProgram> TPdfFont::Program() const {
    // Never empty, because glyph 0 is always in it; `kept.back()` below depends on that.
    const std::vector<uint16_t> kept = Kept();
    return face_->CachedProgram(kept, [&] {
        auto program = std::make_shared<TProgram>();
        const QByteArray bytes = face_->Program(kept);
        program->Length = static_cast<size_t>(bytes.size());
        program->Compressed = PdfCompressed(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        // The map from the glyph numbers the texts use to those of the subset.
        std::string map(2 * (static_cast<size_t>(kept.back()) + 1), '\0');
        // Two bytes for each face number, high byte first. If glyph 36 is number 1 in the subset,
        // bytes 72 and 73 hold 0 and 1; numbers not kept stay 0.
        for (size_t i = 0; i < kept.size(); ++i) {
            map[2 * kept[i]] = static_cast<char>(i >> 8);
            map[2 * kept[i] + 1] = static_cast<char>(i & 0xFF);
        }
        program->GlyphMap = PdfCompressed(map);
        return program;
    });
}

// The four bodies refer to each other as `firstObject` plus 1, 2 and 3, so the caller has to
// number them consecutively in the order returned.
std::vector<std::string> TPdfFont::Objects(int firstObject, int programObject, int glyphMapObject,
                                           const std::string& tag) const {
    const std::string name = tag + "+" + face_->PostScriptName;
    const auto ref = [](int object) { return std::to_string(object) + " 0 R"; };
    std::vector<std::string> objects(4);

    objects[0] = "<< /Type /Font /Subtype /Type0 /BaseFont /" + name + " /Encoding /Identity-H /DescendantFonts [" +
                 ref(firstObject + 1) + "] /ToUnicode " + ref(firstObject + 3) + " >>";

    std::string widths;
    // Chosen so that no glyph number can follow on from it: the first glyph always opens a run.
    int runEnd = -2;
    const std::vector<std::pair<uint16_t, char32_t>> used = Used();
    // Neighbouring glyphs share a run. Glyphs 36, 37 and 40 give "36 [a b] 40 [c]", with their
    // widths for a, b and c.
    for (const auto& [g, c] : used) {
        if (g != runEnd + 1) {
            if (runEnd >= 0) widths += "] ";
            widths += std::to_string(g) + " [";
        } else {
            widths += ' ';
        }
        AppendPdfNumber(widths, Width(g), 3);
        runEnd = g;
    }
    if (runEnd >= 0) widths += ']';
    objects[1] = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + name +
                 " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
                 ref(firstObject + 2) + " /CIDToGIDMap " + ref(glyphMapObject) + " /DW " + std::to_string(std::lround(Width(0))) + " /W [" +
                 widths + "] >>";

    // Font units to thousandths of the em: at 2048 units an ascent of 1900 is written as 927.734.
    const double k = 1000.0 / face_->UnitsPerEm;
    int flags = 4;  // symbolic: the glyphs are named by number, not by a standard encoding
    if (face_->FixedPitch) flags |= 1;
    if (face_->Serif) flags |= 2;
    if (face_->Italic) flags |= 64;
    std::string descriptor = "<< /Type /FontDescriptor /FontName /" + name + " /Flags " + std::to_string(flags) + " /FontBBox [";
    for (int i = 0; i < 4; ++i) {
        if (i) descriptor += ' ';
        AppendPdfNumber(descriptor, face_->BBox[i] * k, 3);
    }
    descriptor += "] /ItalicAngle ";
    AppendPdfNumber(descriptor, face_->ItalicAngle, 3);
    descriptor += " /Ascent ";
    AppendPdfNumber(descriptor, face_->Ascent * k, 3);
    descriptor += " /Descent ";
    AppendPdfNumber(descriptor, face_->Descent * k, 3);
    descriptor += " /CapHeight ";
    AppendPdfNumber(descriptor, face_->CapHeight * k, 3);
    // No stem width is read from the face, so one of two set values goes in by boldness.
    descriptor += " /StemV " + std::to_string(face_->Bold ? 120 : 80) + " /FontFile2 " + ref(programObject) + " >>";
    objects[2] = std::move(descriptor);

    std::string cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // A block may list at most 100 characters: 250 glyphs go out as 100, 100 and 50.
    for (size_t i = 0; i < used.size(); i += 100) {
        const size_t end = std::min(used.size(), i + 100);
        cmap += std::to_string(end - i) + " beginbfchar\n";
        for (size_t j = i; j < end; ++j) {
            cmap += '<';
            AppendPdfHex4(cmap, used[j].first);
            cmap += "> <";
            const char32_t c = used[j].second;
            // Characters beyond four hexadecimal digits are written as a surrogate pair: U+1F600
            // becomes D83D DE00.
            if (c > 0xFFFF) {
                AppendPdfHex4(cmap, 0xD800 + ((c - 0x10000) >> 10));
                AppendPdfHex4(cmap, 0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                AppendPdfHex4(cmap, c);
            }
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    objects[3] = "<< /Length " + std::to_string(cmap.size()) + " >>\nstream\n" + cmap + "\nendstream";
    return objects;
}

}  // namespace korva::report
