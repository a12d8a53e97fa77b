/*
 * Turns a line of text into glyph numbers and positions, directly from the font's character map
 * where that gives the same result, otherwise through QTextLayout. FaceOf examines a font's tables
 * once and keeps the findings in faces_. Shape then tests the text against them, and the first
 * test that fails sends the whole text to Layout. The tests may err only towards Layout: a glyph
 * listed as touched without need costs time, while a missing one would be drawn wrong.
 */
#include "platform/print/line_shaper.h"

#include <QGlyphRun>
#include <QTextLayout>

#include "platform/print/font_tables.h"

namespace print {

namespace {

using font_tables::U16;
using font_tables::U32;

// The glyphs of a coverage table.
void AddCoverage(const QByteArray& t, qsizetype at, std::set<uint32_t>& glyphs) {
  // Format 1 lists single glyphs. Format 2 lists ranges of six bytes each, of which the first two
  // numbers are the first and last glyph: 10 and 12 add 10, 11 and 12.
  const uint16_t format = U16(t, at), count = U16(t, at + 2);
  for (uint16_t i = 0; i < count; ++i) {
    if (format == 1) {
      glyphs.insert(U16(t, at + 4 + 2 * i));
    } else if (format == 2) {
      const qsizetype range = at + 4 + 6 * i;
      // `g` is wider than the 16-bit glyph numbers so that a range ending at 65535 ends; a
      // uint16_t would wrap to 0 and loop forever.
      for (uint32_t g = U16(t, range); g <= U16(t, range + 2); ++g) glyphs.insert(g);
    }
  }
}

// Glyphs whose presence lets a substitution subtable act: its first input
// coverage, or for a ligature the glyphs it joins to the first (a text
// without any of them keeps its glyphs).
void AddSubtable(const QByteArray& t, qsizetype at, uint16_t type, std::set<uint32_t>& glyphs) {
  const uint16_t format = U16(t, at);
  switch (type) {
    case 4:
      for (uint16_t set = 0, sets = U16(t, at + 4); set < sets; ++set) {
        const qsizetype ligatures = at + U16(t, at + 6 + 2 * set);
        for (uint16_t l = 0, count = U16(t, ligatures); l < count; ++l) {
          const qsizetype ligature = ligatures + U16(t, ligatures + 2 + 2 * l);
          // The component count includes the first glyph, which is not in this list. A count of 3
          // therefore reads two glyphs, at offsets 4 and 6.
          for (uint16_t c = 1, components = U16(t, ligature + 2); c < components; ++c)
            glyphs.insert(U16(t, ligature + 4 + 2 * (c - 1)));
        }
      }
      return;
    case 5:
      if (format == 3) {
        AddCoverage(t, at + U16(t, at + 6), glyphs);
        return;
      }
      break;
    case 6:
      if (format == 3) {
        // The coverages of the preceding glyphs have a variable length and must be skipped: with
        // two of them the input count is at offset 8 and the first input coverage at 10.
        const qsizetype input = at + 4 + 2 * U16(t, at + 2);
        AddCoverage(t, at + U16(t, input + 2), glyphs);
        return;
      }
      break;
    case 7:
      // An extension subtable only names the real type and gives a 32-bit offset to the real
      // subtable, which is then read in the usual way.
      AddSubtable(t, at + U32(t, at + 4), U16(t, at + 2), glyphs);
      return;
  }
  // The remaining types and formats have their coverage offset as the second field.
  AddCoverage(t, at + U16(t, at + 2), glyphs);
}

// Every glyph a substitution of a horizontal feature may start at.
std::set<uint32_t> SubstitutedGlyphs(const QByteArray& gsub) {
  std::set<uint32_t> glyphs;
  // Shorter than the header that is read here. A face without a GSUB table ends here too, with no
  // glyph touched.
  if (gsub.size() < 10) return glyphs;
  static const QByteArrayList kVertical{"vert", "vrt2", "vrtr", "vkna", "vhal", "vpal", "valt", "vkrn", "vjmo"};
  const qsizetype features = U16(gsub, 6), lookups = U16(gsub, 8);
  // Several features can share a lookup; the set has each one read once.
  std::set<uint16_t> used;
  for (uint16_t f = 0, n = U16(gsub, features); f < n; ++f) {
    const qsizetype record = features + 2 + 6 * f;
    // Lines are set horizontally, so vertical features do not act. All others count, even those
    // that are off by default.
    if (kVertical.contains(gsub.mid(record, 4))) continue;
    const qsizetype feature = features + U16(gsub, record + 4);
    for (uint16_t i = 0, count = U16(gsub, feature + 2); i < count; ++i) used.insert(U16(gsub, feature + 4 + 2 * i));
  }
  for (const uint16_t index : used) {
    const qsizetype lookup = lookups + U16(gsub, lookups + 2 + 2 * index);
    const uint16_t type = U16(gsub, lookup);
    for (uint16_t s = 0, count = U16(gsub, lookup + 4); s < count; ++s)
      AddSubtable(gsub, lookup + U16(gsub, lookup + 6 + 2 * s), type, glyphs);
  }
  return glyphs;
}

// A character shaping leaves as the face's glyph with the face's advance:
// no control, format or mark character, nothing written right to left.
bool Plain(QChar c) {
  // A surrogate is half a character, which would break the rule of one glyph for each QChar that
  // Shape relies on.
  if (c.isSurrogate() || c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0)) return false;
  switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    default: break;
  }
  switch (c.direction()) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON: return true;
    default: return false;
  }
}

}  // namespace

const LineShaper::Face& LineShaper::FaceOf(const QFont& font) {
  for (const auto& [known, face] : faces_)
    if (known == font) return face;
  Face face;
  face.raw = QRawFont::fromFont(font);
  // Positioning, kerning and the morx and mort tables rule out the direct way for the whole face.
  // GSUB does not, because its effect can be judged glyph by glyph through `touched`.
  face.direct = face.raw.isValid() && face.raw.fontTable("GPOS").isEmpty() && face.raw.fontTable("kern").isEmpty() &&
                face.raw.fontTable("morx").isEmpty() && face.raw.fontTable("mort").isEmpty();
  if (face.direct) face.touched = SubstitutedGlyphs(face.raw.fontTable("GSUB"));
  faces_.emplace_back(font, std::move(face));
  // The reference holds only until the next new font is added, which may move the vector's
  // elements.
  return faces_.back().second;
}

std::vector<GlyphLine> LineShaper::Shape(const QFont& font, const QString& text) {
  const Face& face = FaceOf(font);
  if (!face.direct || text.isEmpty()) return Layout(font, text, device_);
  for (const QChar c : text)
    if (!Plain(c)) return Layout(font, text, device_);
  GlyphLine line;
  line.font = face.raw;
  std::vector<quint32> glyphs(static_cast<std::size_t>(text.size()));
  int count = static_cast<int>(glyphs.size());
  if (!face.raw.glyphIndexesForChars(text.constData(), static_cast<int>(text.size()), glyphs.data(), &count) ||
      count != text.size())
    return Layout(font, text, device_);
  // Glyph 0 means the face lacks the character; the layout may find it in another font.
  for (const quint32 g : glyphs)
    if (g == 0 || face.touched.count(g)) return Layout(font, text, device_);
  std::vector<QPointF> advances(glyphs.size());
  if (!face.raw.advancesForGlyphIndexes(glyphs.data(), advances.data(), count)) return Layout(font, text, device_);
  line.glyphs.assign(glyphs.begin(), glyphs.end());
  line.x.reserve(glyphs.size());
  // Each glyph starts where the advances before it end: advances of 5, 7 and 4 give 0, 5 and 12.
  double x = 0;
  for (const QPointF& advance : advances) {
    line.x.push_back(x);
    x += advance.x();
  }
  return {std::move(line)};
}

std::vector<GlyphLine> LineShaper::Layout(const QFont& font, const QString& text, const QPaintDevice* device) {
  std::vector<GlyphLine> lines;
  QTextLayout layout(text, font, const_cast<QPaintDevice*>(device));
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  // The layout measures from the top of the line; taking off the ascent makes positions relative
  // to the baseline.
  const double baseline = line.isValid() ? line.ascent() : 0;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    GlyphLine part;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
      const QPointF at(positions[i].x(), positions[i].y() - baseline);
      // A GlyphLine has one font and one baseline, so each run starts a new part, and so does each
      // change of height within a run. The `x` values count from 0 again in each part.
      if (part.glyphs.empty() || at.y() != part.origin.y()) {  // a glyph off the baseline starts a part
        if (!part.glyphs.empty()) lines.push_back(std::move(part));
        part = GlyphLine{run.rawFont(), at, {}, {}};
      }
      part.glyphs.push_back(indexes[i]);
      part.x.push_back(at.x() - part.origin.x());
    }
    if (!part.glyphs.empty()) lines.push_back(std::move(part));
  }
  return lines;
}

}  // namespace print
