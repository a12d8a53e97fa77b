// A TrueType font embedded in a PDF, cut to the glyphs the document shows:
// each glyph shown gets the next code (1, 2, …; 0 is the empty glyph), one
// code for each text the glyph stands for (a face draws "～" and "〜", or
// "·" and "･", alike), and the embedded font holds those glyphs alone,
// numbered by their codes, without their hinting.
#pragma once

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

namespace print {

class PdfFont {
 public:
  // An empty font (IsValid false) when the face has no TrueType outlines,
  // the only kind embedded whole-glyph here.
  explicit PdfFont(const QRawFont& font);

  bool IsValid() const { return valid_; }
  // The code a glyph is shown by, given with the text it stands for (for
  // copying the text out of the document).
  uint16_t Use(uint32_t glyph, const QString& text);
  // The advance of a code's glyph in whole thousandths of the em, as the
  // file states it.
  double Width(uint16_t code) const { return code < widths_.size() ? widths_[code] : 0; }

  // The font file: the glyphs shown (and those they are built of).
  QByteArray Subset() const;
  // The ToUnicode map of the glyphs used.
  QByteArray ToUnicode() const;
  // "[g [w] g [w w] …]" of the glyphs used.
  QByteArray Widths() const;

  QByteArray PostScriptName() const { return postScriptName_; }
  // Font metrics in thousandths of the em.
  double Ascent() const { return ascent_; }
  double Descent() const { return descent_; }
  double CapHeight() const { return capHeight_; }
  const double* BoundingBox() const { return bbox_; }
  bool Italic() const { return italic_; }
  bool Bold() const { return bold_; }
  bool FixedPitch() const { return fixedPitch_; }

 private:
  QByteArray Glyph(uint32_t glyph) const;
  double GlyphWidth(uint32_t glyph) const;

  bool valid_ = false;
  QByteArray head_, hhea_, maxp_, hmtx_, loca_, glyf_;
  uint32_t glyphCount_ = 0;
  uint32_t horizontalMetrics_ = 0;
  double unitsPerEm_ = 1000;
  bool longOffsets_ = false;
  QByteArray postScriptName_;
  double ascent_ = 0, descent_ = 0, capHeight_ = 0;
  double bbox_[4] = {0, 0, 0, 0};
  bool italic_ = false, bold_ = false, fixedPitch_ = false;
  std::vector<uint32_t> glyphs_{0};  // of each code
  std::vector<QString> texts_{QString()};
  std::vector<double> widths_;
  std::map<std::pair<uint32_t, QString>, uint16_t> codes_{{{0, QString()}, 0}};
};

}  // namespace print
