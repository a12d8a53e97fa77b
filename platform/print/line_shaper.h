// The glyphs a line of text is drawn in, as QPainter::drawText draws it.
// Shaping each text through the text layout is most of what writing a long
// report's PDF costs; most texts of a report need none of it: where a face
// has no substitution, positioning or kerning that could touch the text's
// glyphs, the glyphs are the face's character map and the positions its
// advances, exactly as shaping makes them.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

class QPaintDevice;

namespace print {

// Glyphs of one face on one baseline; `origin` is the first glyph's, from
// the line's baseline start, and `x` each glyph's from the first.
struct GlyphLine {
  QRawFont font;
  QPointF origin;
  std::vector<uint32_t> glyphs;
  std::vector<double> x;
};

class LineShaper {
 public:
  explicit LineShaper(const QPaintDevice* device) : device_(device) {}

  std::vector<GlyphLine> Shape(const QFont& font, const QString& text);
  // Always through the text layout.
  static std::vector<GlyphLine> Layout(const QFont& font, const QString& text, const QPaintDevice* device);

 private:
  struct Face {
    QRawFont raw;
    bool direct = false;         // no kerning nor positioning at all
    std::set<uint32_t> touched;  // glyphs a substitution may start at
  };
  const Face& FaceOf(const QFont& font);

  const QPaintDevice* device_;
  std::vector<std::pair<QFont, Face>> faces_;
};

}  // namespace print
