/*
 * Reads the tables of a TrueType face in the constructor, gives out a 16-bit code for each pair of
 * glyph and text while pages are painted, and at the end writes a smaller font file, a Unicode map
 * and a width list from the codes given. Use() appends to glyphs_, texts_ and widths_ together, so
 * a code is an index into all three. Subset(), ToUnicode() and Widths() describe the codes given
 * so far, so they belong after the last Use(). TrueType numbers are big-endian, hence the byte
 * writers at the top.
 */
#include "platform/print/pdf_font.h"

#include <algorithm>
#include <cmath>

#include "platform/print/font_tables.h"

namespace print {

namespace {

using font_tables::S16;
using font_tables::U16;
using font_tables::U32;

// Overwrites bytes that are already there, high byte first; the Append functions are the ones that
// grow an array.
void Put16(QByteArray& t, int at, uint16_t v) {
  t[at] = static_cast<char>(v >> 8);
  t[at + 1] = static_cast<char>(v & 0xff);
}

void Put32(QByteArray& t, int at, uint32_t v) {
  Put16(t, at, static_cast<uint16_t>(v >> 16));
  Put16(t, at + 2, static_cast<uint16_t>(v & 0xffff));
}

void Append16(QByteArray& out, uint16_t v) {
  out += static_cast<char>(v >> 8);
  out += static_cast<char>(v & 0xff);
}

void Append32(QByteArray& out, uint32_t v) {
  Append16(out, static_cast<uint16_t>(v >> 16));
  Append16(out, static_cast<uint16_t>(v & 0xffff));
}

// The sum of the big-endian 32-bit words, wrapping at 32 bits. Bytes missing from the last word
// count as zero, so a table sums the same before and after it is padded: 01 02 03 gives
// 0x01020300.
uint32_t Checksum(const QByteArray& t) {
  uint32_t sum = 0;
  for (int i = 0; i < t.size(); i += 4) {
    uint32_t word = 0;
    for (int k = 0; k < 4; ++k) word = (word << 8) | (i + k < t.size() ? static_cast<uint8_t>(t[i + k]) : 0u);
    sum += word;
  }
  return sum;
}

// The PostScript name (name 6) of the face, as PDF names may hold it.
QByteArray PostScriptNameOf(const QByteArray& name, const QString& family) {
  const int count = U16(name, 2);
  const int strings = U16(name, 4);
  QByteArray found;
  for (int i = 0; i < count && found.isEmpty(); ++i) {
    // Records of 12 bytes follow a 6-byte header; the string offset in a record counts from the
    // start of the string storage, not of the table.
    const int record = 6 + i * 12;
    const uint16_t platform = U16(name, record), id = U16(name, record + 6);
    const int length = U16(name, record + 8), offset = strings + U16(name, record + 10);
    if (id != 6 || offset + length > name.size()) continue;
    const QByteArray raw = name.mid(offset, length);
    if (platform == 1) {
      found = raw;
    } else if (platform == 3 || platform == 0) {
      // These platforms store UTF-16, high byte first. Only units with a zero high byte are kept,
      // so 00 41 gives "A" and a kanji is dropped.
      for (int k = 0; k + 1 < raw.size(); k += 2)
        if (raw[k] == 0) found += raw[k + 1];
    }
  }
  if (found.isEmpty()) found = family.toLatin1();
  QByteArray clean;
  // Spaces, control characters, non-ASCII bytes and the delimiters of PDF syntax would end or
  // break a name object, so they are left out.
  for (const char c : found)
    if (c > 32 && c < 127 && !QByteArray("()<>[]{}/%#").contains(c)) clean += c;
  return clean.isEmpty() ? QByteArray("Font") : clean;
}

// A glyph without its hinting instructions, which a PDF viewer does not run
// (the file drops the programs they call as well).
QByteArray Unhinted(const QByteArray& glyph) {
  if (glyph.size() < 10) return glyph;
  const int contours = S16(glyph, 0);
  if (contours >= 0) {
    // In a simple glyph the 10-byte header is followed by one 2-byte end point per contour, then
    // the instruction length. With 2 contours the length is at 14 and the instructions start at
    // 16; the outline data after them moves up.
    const int lengthAt = 10 + 2 * contours;
    const int length = U16(glyph, lengthAt);
    if (lengthAt + 2 + length > glyph.size()) return glyph;
    QByteArray out = glyph.left(lengthAt + 2);
    Put16(out, lengthAt, 0);
    out += glyph.mid(lengthAt + 2 + length);
    return out;
  }
  int at = 10;
  while (at + 4 <= glyph.size()) {
    const uint16_t flags = U16(glyph, at);
    // A part is its flags and glyph number (4 bytes), two offsets as words or bytes, then a scale
    // of one, two or four 2-byte values, or none.
    int next = at + 4 + ((flags & 0x0001) ? 4 : 2);
    if (flags & 0x0008) next += 2;
    else if (flags & 0x0040) next += 4;
    else if (flags & 0x0080) next += 8;
    // No further part follows, so instructions, if flagged, start at `next` and run to the end.
    // The flag is cleared along with the cut, or a reader would look for a length that is gone.
    if (!(flags & 0x0020)) {
      if (!(flags & 0x0100) || next > glyph.size()) return glyph;
      QByteArray out = glyph.left(next);
      Put16(out, at, static_cast<uint16_t>(flags & ~0x0100));
      return out;
    }
    at = next;
  }
  return glyph;
}

}  // namespace

PdfFont::PdfFont(const QRawFont& font) {
  head_ = font.fontTable("head");
  hhea_ = font.fontTable("hhea");
  maxp_ = font.fontTable("maxp");
  hmtx_ = font.fontTable("hmtx");
  loca_ = font.fontTable("loca");
  glyf_ = font.fontTable("glyf");
  // The sizes cover the fixed fields read below. Any early return leaves valid_ false, and Use()
  // and Subset() then give nothing.
  if (head_.size() < 54 || hhea_.size() < 36 || maxp_.size() < 6 || hmtx_.isEmpty() || loca_.isEmpty() ||
      glyf_.isEmpty())
    return;
  // The lower bound also keeps the divisions by unitsPerEm_ from dividing by zero.
  unitsPerEm_ = std::max<uint16_t>(16, U16(head_, 18));
  longOffsets_ = S16(head_, 50) != 0;
  glyphCount_ = U16(maxp_, 4);
  // Held to the 4-byte entries hmtx really has, so that a width lookup stays inside the table.
  horizontalMetrics_ = std::min<uint32_t>(U16(hhea_, 34), static_cast<uint32_t>(hmtx_.size() / 4));
  if (glyphCount_ == 0 || horizontalMetrics_ == 0) return;
  // One entry more than there are glyphs, as a glyph's length is the difference between its offset
  // and the next.
  if (static_cast<uint32_t>(loca_.size()) < (glyphCount_ + 1) * (longOffsets_ ? 4u : 2u)) return;

  const double scale = 1000.0 / unitsPerEm_;
  for (int i = 0; i < 4; ++i) bbox_[i] = S16(head_, 36 + 2 * i) * scale;
  ascent_ = S16(hhea_, 4) * scale;
  descent_ = S16(hhea_, 6) * scale;
  const QByteArray os2 = font.fontTable("OS/2");
  // The cap height exists from version 2 of the OS/2 table; older or shorter tables fall back to
  // the ascent.
  capHeight_ = (U16(os2, 0) >= 2 && os2.size() >= 90) ? S16(os2, 88) * scale : ascent_;
  const uint16_t macStyle = U16(head_, 44);
  bold_ = (macStyle & 1) != 0 || (os2.size() >= 6 && U16(os2, 4) >= 600);
  italic_ = (macStyle & 2) != 0;
  fixedPitch_ = U32(font.fontTable("post"), 12) != 0;
  postScriptName_ = PostScriptNameOf(font.fontTable("name"), font.familyName());
  // glyphs_ and texts_ start with an entry for code 0 but widths_ starts empty; this brings the
  // three level before the first Use().
  widths_.push_back(GlyphWidth(0));
  valid_ = true;
}

// Glyphs beyond the last full metric share its advance, as in fixed-pitch faces. An advance of
// 1229 at 2048 units per em gives 600.1, rounded to 600. Needs horizontalMetrics_ above 0, or the
// subtraction wraps.
double PdfFont::GlyphWidth(uint32_t glyph) const {
  const uint32_t metric = std::min(glyph, horizontalMetrics_ - 1);
  return std::round(U16(hmtx_, static_cast<int>(metric * 4)) * 1000.0 / unitsPerEm_);
}

uint16_t PdfFont::Use(uint32_t glyph, const QString& text) {
  if (!valid_ || glyph >= glyphCount_) return 0;
  // Codes are 16 bits wide, so 0xffff is the last; with the list full, the answer is the empty
  // glyph.
  if (glyphs_.size() > 0xffff) return 0;
  // The next free index is offered and taken only if the pair is new. Glyph 40 with "～" may get 1
  // and the same glyph with "〜" then gets 2, while asking again for the first returns 1.
  const auto [it, added] = codes_.try_emplace({glyph, text}, static_cast<uint16_t>(glyphs_.size()));
  if (added) {
    glyphs_.push_back(glyph);
    texts_.push_back(text);
    widths_.push_back(GlyphWidth(glyph));
  }
  return it->second;
}

// Empty for a glyph without an outline, such as a space, whose two offsets are equal, and for
// offsets that run backwards or past the table.
QByteArray PdfFont::Glyph(uint32_t glyph) const {
  if (glyph >= glyphCount_) return QByteArray();
  auto offset = [&](uint32_t g) {
    // Short offsets are stored halved: 150 means byte 300.
    return longOffsets_ ? U32(loca_, static_cast<int>(g * 4)) : U16(loca_, static_cast<int>(g * 2)) * 2u;
  };
  const uint32_t from = offset(glyph), to = offset(glyph + 1);
  if (to <= from || to > static_cast<uint32_t>(glyf_.size())) return QByteArray();
  return glyf_.mid(static_cast<int>(from), static_cast<int>(to - from));
}

QByteArray PdfFont::Subset() const {
  if (!valid_) return QByteArray();
  // The glyphs shown, then the parts composite glyphs are built of, each
  // part numbered anew and its number in the composite changed to match.
  std::vector<uint32_t> glyphs = glyphs_;
  std::map<uint32_t, uint16_t> codes;  // of the parts
  // A glyph shown under two codes keeps the first here, so composites refer to that one.
  for (std::size_t code = 0; code < glyphs.size(); ++code) codes.try_emplace(glyphs[code], static_cast<uint16_t>(code));
  QByteArray glyf, loca, hmtx;
  // The size is read anew on each turn because parts are appended during the walk; a part that is
  // itself composite is thus reached and renumbered too.
  for (std::size_t code = 0; code < glyphs.size(); ++code) {
    const uint32_t g = glyphs[code];
    QByteArray data = Glyph(g);
    if (data.size() >= 10 && S16(data, 0) < 0) {
      int at = 10;
      while (at + 4 <= data.size()) {
        const uint16_t flags = U16(data, at);
        const uint16_t part = U16(data, at + 2);
        const auto [it, added] = codes.try_emplace(part, static_cast<uint16_t>(glyphs.size()));
        if (added) glyphs.push_back(part);
        Put16(data, at + 2, it->second);
        at += 4 + ((flags & 0x0001) ? 4 : 2);
        if (flags & 0x0008) at += 2;
        else if (flags & 0x0040) at += 4;
        else if (flags & 0x0080) at += 8;
        if (!(flags & 0x0020)) break;
      }
    }
    // Taken before the glyph is appended, so an empty glyph gets the same offset as its successor.
    Append32(loca, static_cast<uint32_t>(glyf.size()));
    glyf += Unhinted(data);
    while (glyf.size() % 4) glyf += '\0';
    const uint32_t metric = std::min(g, horizontalMetrics_ - 1);
    Append16(hmtx, U16(hmtx_, static_cast<int>(metric * 4)));
    // Full metrics are 4 bytes with the side bearing in the second half; later glyphs have only a
    // 2-byte bearing after them. With 3 full metrics, glyph 1 reads at 6 and glyph 5 at 12 + 2 * 2
    // = 16.
    const uint32_t lsbAt = g < horizontalMetrics_ ? g * 4 + 2 : horizontalMetrics_ * 4 + (g - horizontalMetrics_) * 2;
    Append16(hmtx, U16(hmtx_, static_cast<int>(lsbAt)));
  }
  Append32(loca, static_cast<uint32_t>(glyf.size()));
  const auto count = static_cast<uint16_t>(glyphs.size());
  QByteArray head = head_, hhea = hhea_, maxp = maxp_;
  // The checksum of head, and that of the file, are defined with this field at zero; the final
  // value goes in last.
  Put32(head, 8, 0);
  // Marks the offsets as 32-bit, the form in which loca was just written.
  Put16(head, 50, 1);
  // The new hmtx has a full metric for each glyph, so this count equals the glyph count.
  Put16(hhea, 34, count);
  Put16(maxp, 4, count);

  std::vector<std::pair<QByteArray, QByteArray>> tables{{"glyf", glyf}, {"head", head}, {"hhea", hhea},
                                                       {"hmtx", hmtx}, {"loca", loca}, {"maxp", maxp}};
  // The table directory must be in order of tag, as readers may search it by halves.
  std::sort(tables.begin(), tables.end());

  const auto n = static_cast<uint16_t>(tables.size());
  uint16_t power = 1, log2 = 0;
  // The largest power of two not above n, for the search fields of the header: 6 tables give power
  // 4 and log2 2, so 64, 2 and 32 are written.
  while (power * 2 <= n) {
    power *= 2;
    ++log2;
  }
  QByteArray file;
  Append32(file, 0x00010000);
  Append16(file, n);
  Append16(file, static_cast<uint16_t>(power * 16));
  Append16(file, log2);
  Append16(file, static_cast<uint16_t>(n * 16 - power * 16));
  uint32_t offset = 12 + 16u * n;
  for (const auto& [tag, data] : tables) {
    file += tag;
    Append32(file, Checksum(data));
    Append32(file, offset);
    Append32(file, static_cast<uint32_t>(data.size()));
    // The directory states the unpadded length, but the next table starts at a multiple of four,
    // matching the padding written below. With 6 tables the first starts at 108.
    offset += (static_cast<uint32_t>(data.size()) + 3) & ~3u;
  }
  int headAt = 0;
  for (const auto& [tag, data] : tables) {
    if (tag == "head") headAt = static_cast<int>(file.size());
    file += data;
    while (file.size() % 4) file += '\0';
  }
  // Must come after all tables are in place: it makes the sum of the whole file equal the constant
  // the format prescribes.
  Put32(file, headAt + 8, 0xB1B0AFBAu - Checksum(file));
  return file;
}

QByteArray PdfFont::ToUnicode() const {
  QByteArray map(
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
  std::vector<std::pair<uint32_t, QString>> mapped;
  for (std::size_t code = 1; code < texts_.size(); ++code)
    if (!texts_[code].isEmpty()) mapped.emplace_back(static_cast<uint32_t>(code), texts_[code]);
  // A bfchar block may hold at most 100 entries, so 250 codes become blocks of 100, 100 and 50.
  for (std::size_t i = 0; i < mapped.size(); i += 100) {
    const std::size_t end = std::min(mapped.size(), i + 100);
    map += QByteArray::number(static_cast<qulonglong>(end - i)) + " beginbfchar\n";
    for (std::size_t k = i; k < end; ++k) {
      map += '<' + QByteArray::number(mapped[k].first, 16).rightJustified(4, '0').toUpper() + "> <";
      // Written as UTF-16 units: code 10 for "A" gives <000A> <0041>, and a character outside the
      // basic plane gives eight digits.
      for (const QChar c : mapped[k].second)
        map += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
      map += ">\n";
    }
    map += "endbfchar\n";
  }
  map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return map;
}

// One run starting at code 0, such as "[0 [500 600 1000]]", which works because codes have no
// gaps.
QByteArray PdfFont::Widths() const {
  QByteArray out("[0 [");
  for (std::size_t code = 0; code < widths_.size(); ++code) {
    if (code) out += ' ';
    out += QByteArray::number(widths_[code], 'f', 0);
  }
  out += "]]";
  return out;
}

}  // namespace print
