/*
 * Builds a PDF in memory, with its own Qt paint engine and zlib compression. Painting on the
 * device, DrawText and DrawPicture append operators to the open page, while images and figures
 * become objects in the output at once. Fonts, images, figures and alpha states are kept once per
 * document, named by index (/F0, /Im0, /Fm0, /GS0) and listed in one resource object shared by the
 * pages. NewPage closes a page and opens the next. Finish closes the last one, writes fonts,
 * resources, page tree and cross-reference table, and gives the buffer away, so it comes once,
 * after all drawing.
 */
#include "platform/print/pdf_file.h"

#include <zlib.h>

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "platform/print/line_shaper.h"
#include "platform/print/pdf_font.h"
#include "platform/print/picture.h"

namespace print {

namespace {

// Lengths to four decimals: a ten-thousandth of a twip or of a dot at
// 1,200 dpi, far below what any printer or screen shows. Scale factors to
// eight, so that a page's far corner stays as exact.
void Num(QByteArray& out, double v, int decimals = 4) {
  // Writes the digits backwards from the end of the buffer, without trailing zeros and without an
  // exponent, which PDF does not know. 1.05 becomes n = 10500, fraction 500 shrinks to 5 with two
  // digits left, and the loop puts the 0 back in front of it. A small negative that rounds to 0
  // loses its sign. decimals must be 0 to 8, the range of the table.
  static constexpr long long kPower[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
  const long long power = kPower[decimals];
  long long n = std::llround(v * static_cast<double>(power));
  char buf[40];
  char* end = buf + sizeof buf;
  char* p = end;
  const bool negative = n < 0;
  if (negative) n = -n;
  long long fraction = n % power;
  long long whole = n / power;
  if (fraction) {
    int digits = decimals;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    for (int i = 0; i < digits; ++i) {
      *--p = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    *--p = '.';
  }
  do {
    *--p = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole);
  if (negative) *--p = '-';
  out.append(p, static_cast<int>(end - p));
  out += ' ';
}

// QTransform and PDF both multiply row vectors, so the six numbers go out in Qt's own order. The
// perspective parts have no place in a PDF matrix.
void Matrix(QByteArray& out, const QTransform& t) {
  Num(out, t.m11(), 8);
  Num(out, t.m12(), 8);
  Num(out, t.m21(), 8);
  Num(out, t.m22(), 8);
  Num(out, t.dx());
  Num(out, t.dy());
}

// op is rg for filling or RG for stroking. These operators carry no alpha; Engine::Alpha writes
// that as a graphics state.
void Color(QByteArray& out, const QColor& color, const char* op) {
  Num(out, color.redF());
  Num(out, color.greenF());
  Num(out, color.blueF());
  out += op;
  out += '\n';
}

// Only the low 16 bits are written, high digit first, as UTF-16 units and two-byte glyph codes
// both need.
void Hex4(QByteArray& out, uint32_t v) {
  static const char digits[] = "0123456789ABCDEF";
  const char code[4] = {digits[(v >> 12) & 15], digits[(v >> 8) & 15], digits[(v >> 4) & 15], digits[v & 15]};
  out.append(code, 4);
}

// Page contents compress well and are written once: a fast level keeps the
// file within a fifth of the smallest deflate can make it.
QByteArray Deflate(const QByteArray& data, int level) {
  // compressBound covers the worst case, and compress2 then sets size to the bytes really used.
  // Even empty data packs to a few bytes, so an empty result means failure, and Stream then stores
  // the data unpacked.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                static_cast<uLong>(data.size()), level) != Z_OK)
    return QByteArray();
  out.resize(static_cast<qsizetype>(size));
  return out;
}

// Hex needs no escaping of brackets or backslashes. FEFF marks big-endian UTF-16, so "A" becomes
// <FEFF0041>.
QByteArray TextString(const QString& text) {
  QByteArray out("<FEFF");
  for (const QChar c : text) Hex4(out, c.unicode());
  out += '>';
  return out;
}

// Qt has no close element: a closed subpath just ends on its starting point. Such a subpath gets
// an h when the next one starts or the path ends, so that a stroke joins its last corner instead
// of capping two loose ends. start is the index of the subpath's move, -1 before the first.
void AppendPath(QByteArray& out, const QPainterPath& path) {
  int start = -1;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element& e = path.elementAt(i);
    switch (e.type) {
      case QPainterPath::MoveToElement:
        if (start >= 0 && i > start + 1 && path.elementAt(i - 1) == path.elementAt(start)) out += "h\n";
        start = i;
        Num(out, e.x);
        Num(out, e.y);
        out += "m\n";
        break;
      case QPainterPath::LineToElement:
        Num(out, e.x);
        Num(out, e.y);
        out += "l\n";
        break;
      case QPainterPath::CurveToElement:
        // A curve is one CurveTo element and two data elements: both control points, then the end,
        // the order PDF's c expects. The data elements are skipped afterwards.
        for (int k = 0; k < 3 && i + k < path.elementCount(); ++k) {
          Num(out, path.elementAt(i + k).x);
          Num(out, path.elementAt(i + k).y);
        }
        out += "c\n";
        i += 2;
        break;
      case QPainterPath::CurveToDataElement: break;
    }
  }
  const int n = path.elementCount();
  if (start >= 0 && n > start + 1 && path.elementAt(n - 1) == path.elementAt(start)) out += "h\n";
}

}  // namespace

// Object numbers index offsets, and the catalog, page tree and resources hold numbers from the
// start so that pages can refer to them before Finish writes them.
class PdfFile::Document {
 public:
  Document(const QSizeF& paperPoints, int resolution, const QString& creator);

  // A paint engine writing into one content stream: the page's or a
  // figure's. Every drawing stands in its own graphics state. Paths,
  // strokes, colours, transparency and images are written as the file's
  // own; Qt draws gradients, patterns and blend modes into an image first. A
  // pen strokes in its brush's colour, and clipping is not written: no page
  // or figure of the report uses either.
  class Engine : public QPaintEngine {
   public:
    // With PrimitiveTransform, Qt hands over untransformed coordinates, so each drawing writes
    // transform_ itself.
    static constexpr PaintEngineFeatures kFeatures = PaintEngineFeatures(PrimitiveTransform) | PixmapTransform |
                                                     PainterPaths | Antialiasing | AlphaBlend | ConstantOpacity |
                                                     BrushStroke;

    Engine(Document& document, QByteArray& content)
        : QPaintEngine(kFeatures), document_(document), content_(&content) {}
    PdfFile* File() const { return document_.file; }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // Qt reports only what changed since the last drawing, so the rest is kept here for Emit and
    // drawImage.
    void updateState(const QPaintEngineState& state) override {
      const DirtyFlags dirty = state.state();
      if (dirty & DirtyPen) pen_ = state.pen();
      if (dirty & DirtyBrush) brush_ = state.brush();
      if (dirty & DirtyTransform) transform_ = state.transform();
      if (dirty & DirtyOpacity) opacity_ = state.opacity();
    }
    void drawPath(const QPainterPath& path) override { Emit(path, true); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
      // A polyline stays open and is not filled; the other modes are closed first, so their
      // outline has its last side.
      if (count < 2) return;
      QPainterPath path(points[0]);
      for (int i = 1; i < count; ++i) path.lineTo(points[i]);
      if (mode != PolylineMode) path.closeSubpath();
      path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
      Emit(path, mode != PolylineMode);
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
      drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override {
      // Asked for before anything is appended, so a source outside the image leaves no unmatched q
      // behind.
      const int index = document_.ImageIndex(image, source);
      if (index < 0) return;
      QByteArray& c = *content_;
      c += "q ";
      Alpha(c, 1, 1);
      Matrix(c, transform_);
      c += "cm ";
      // PDF draws an image into the unit square with its first row at y = 1. The negative height
      // turns it over for y running down: y = 1 lands on target.y(), y = 0 on the lower edge.
      Matrix(c, QTransform(target.width(), 0, 0, -target.height(), target.x(), target.y() + target.height()));
      c += "cm /Im" + QByteArray::number(index) + " Do Q\n";
    }

   private:
    // The surrounding q and Q keep the matrix, colours and pen from leaking out. Text depends on
    // this: DrawRun skips the colour operator when Document::fill already matches, which holds
    // only while drawings leave the page's top-level colour alone.
    void Emit(const QPainterPath& path, bool mayFill) {
      const bool stroke = pen_.style() != Qt::NoPen && pen_.brush().style() != Qt::NoBrush;
      const bool fill = mayFill && brush_.style() != Qt::NoBrush;
      if ((!stroke && !fill) || path.isEmpty()) return;
      QByteArray& c = *content_;
      c += "q ";
      Alpha(c, fill ? brush_.color().alphaF() : 1, stroke ? pen_.color().alphaF() : 1);
      Matrix(c, transform_);
      c += "cm\n";
      if (fill) Color(c, brush_.color(), "rg");
      if (stroke) {
        Color(c, pen_.color(), "RG");
        double width = pen_.widthF();
        // The width is scaled by the matrix written above, but a cosmetic pen keeps its width in
        // dots, so the mean scale is divided out first: at scale 4 both ways the determinant is
        // 16, its root 4, and a width of 2 is written as 0.5.
        if (pen_.isCosmetic() && width > 0) width /= std::sqrt(std::abs(transform_.determinant()));
        Num(c, width);
        c += "w ";
        c += pen_.capStyle() == Qt::RoundCap ? "1 J " : pen_.capStyle() == Qt::SquareCap ? "2 J " : "0 J ";
        switch (pen_.joinStyle()) {
          case Qt::RoundJoin: c += "1 j "; break;
          case Qt::BevelJoin: c += "2 j "; break;
          default:
            Num(c, pen_.miterLimit());
            c += "M 0 j ";
            break;
        }
        c += '[';
        // Qt measures dashes in pen widths, PDF in user units. A hairline counts as 1 wide, since
        // its dashes would otherwise shrink to nothing, and 0.0001 is the smallest length Num does
        // not round to 0. A solid line leaves the array empty.
        const double unit = width < 0.001 ? 1 : width;
        if (pen_.style() != Qt::SolidLine)
          for (const qreal dash : pen_.dashPattern()) Num(c, std::max(0.0001, dash * unit));
        c += "] ";
        Num(c, pen_.style() != Qt::SolidLine ? pen_.dashOffset() * unit : 0);
        c += "d\n";
      }
      AppendPath(c, path);
      const bool oddEven = path.fillRule() == Qt::OddEvenFill;
      // B fills and strokes, f fills, S strokes; the star selects the even-odd rule.
      c += fill && stroke ? (oddEven ? "B*" : "B") : fill ? (oddEven ? "f*" : "f") : "S";
      c += "\nQ\n";
    }

    // The graphics state of a drawing's transparency, when it has any.
    void Alpha(QByteArray& c, double fill, double stroke) {
      // The painter's opacity multiplies the colour's alpha: 0.5 of 0.5 gives 0.25. Being inside
      // the drawing's q and Q, the state ends with it, so an opaque drawing need not reset
      // anything.
      fill *= opacity_;
      stroke *= opacity_;
      if (fill >= 1 && stroke >= 1) return;
      c += "/GS" + QByteArray::number(document_.AlphaState(fill, stroke)) + " gs ";
    }

    Document& document_;
    QByteArray* content_;
    double opacity_ = 1;
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
  };

  // The page, or a figure drawn once: a device a painter begins on.
  class Device : public QPaintDevice {
   public:
    Device(Document& document, QByteArray& content) : document_(document), engine_(document, content) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

   protected:
    int metric(PaintDeviceMetric metric) const override {
      const double res = document_.resolution;
      switch (metric) {
        // Paper is in points, 72 to the inch: 595 points at 1440 dpi are 11900 dots, and 595 *
        // 25.4 / 72 rounds to 210 mm. A figure's device reports the page's size too.
        case PdmWidth: return static_cast<int>(std::lround(document_.paper.width() * res / 72));
        case PdmHeight: return static_cast<int>(std::lround(document_.paper.height() * res / 72));
        case PdmWidthMM: return static_cast<int>(std::lround(document_.paper.width() * 25.4 / 72));
        case PdmHeightMM: return static_cast<int>(std::lround(document_.paper.height() * 25.4 / 72));
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return document_.resolution;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      }
      return 0;
    }

   private:
    Document& document_;
    // Mutable because paintEngine() is const but hands out an engine that Qt changes.
    mutable Engine engine_;
  };

  // One run of glyphs of one font on one baseline.
  // One run of a text in the file: its glyphs changed to the face's codes,
  // unless the face is drawn as outlines.
  struct Run {
    GlyphLine line;
    int font = -1;          // -1: drawn as outlines (a face that cannot be embedded)
    double boldOffset = 0;  // a second impression this far right: bold the face has not
    bool slanted = false;   // italic the face has not
  };
  using Shaped = std::vector<Run>;

  // Reserves a number without writing anything, so an object can be referred to before it exists;
  // -1 stands until Object or Stream notes its position. Entry 0 is the table's free entry, so
  // numbers start at 1.
  int NewObject() {
    offsets.push_back(-1);
    return static_cast<int>(offsets.size()) - 1;
  }
  // The position is taken before the text is appended, because the cross-reference table must
  // point at the object's first digit.
  void Object(int number, const QByteArray& body) {
    offsets[static_cast<std::size_t>(number)] = out.size();
    out += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
  }
  void Stream(int number, const QByteArray& dict, const QByteArray& data, int level,
              const QByteArray& extra = QByteArray()) {
    // /Length must count the bytes as stored, and the filter may be named only if deflating
    // worked. extra carries entries such as /SMask or /Length1.
    const QByteArray packed = Deflate(data, level);
    const bool deflated = !packed.isEmpty();
    offsets[static_cast<std::size_t>(number)] = out.size();
    out += QByteArray::number(number) + " 0 obj\n<<" + dict + extra + " /Length " +
           QByteArray::number(deflated ? packed.size() : data.size()) + (deflated ? " /Filter /FlateDecode" : "") +
           ">>\nstream\n";
    out += deflated ? packed : data;
    out += "\nendstream\nendobj\n";
  }

  // The first matrix turns dots with y down into points with y up: at 1440 dpi the scale is 72 /
  // 1440 = 0.05, and y = 0 lands at the paper's full height. What is drawn later relies on it.
  void BeginPage() {
    page.clear();
    Num(page, 72.0 / resolution);
    page += "0 0 ";
    Num(page, -72.0 / resolution);
    page += "0 ";
    Num(page, paper.height());
    page += "cm\n";
    // An invalid colour matches no text colour, so the first run on the new page writes its own; a
    // content stream does not inherit the colour of the page before.
    fill = QColor();
  }
  void EndPage() {
    const int contents = NewObject();
    Stream(contents, QByteArray(), page, kContentLevel);
    const int object = NewObject();
    QByteArray dict("<< /Type /Page /Parent ");
    dict += QByteArray::number(pagesObject) + " 0 R /MediaBox [0 0 ";
    Num(dict, paper.width());
    Num(dict, paper.height());
    dict += "] /Resources " + QByteArray::number(resourcesObject) + " 0 R /Contents " +
            QByteArray::number(contents) + " 0 R >>";
    Object(object, dict);
    pages.push_back(object);
    // An empty buffer tells Finish that no page is open.
    page.clear();
  }

  int FontIndex(const QRawFont& raw) {
    for (const auto& [known, index] : rawFonts)
      if (known == raw) return index;
    // The key leaves out the size, so all sizes of a face share one PdfFont, and the head table
    // helps to tell apart faces with equal names. A face that cannot be embedded is remembered as
    // -1 and not tried again.
    const QByteArray key = raw.familyName().toUtf8() + '|' + raw.styleName().toUtf8() + '|' +
                           QByteArray::number(raw.weight()) + '|' + QByteArray::number(raw.style()) + '|' +
                           raw.fontTable("head").toHex();
    int index = -1;
    const auto found = fontKeys.find(key);
    if (found != fontKeys.end()) {
      index = found->second;
    } else {
      auto font = std::make_unique<PdfFont>(raw);
      if (font->IsValid()) {
        index = static_cast<int>(fonts.size());
        fonts.push_back(std::move(font));
      }
      fontKeys.emplace(key, index);
    }
    rawFonts.emplace_back(raw, index);
    return index;
  }

  // The same few fonts are set again and again: each is told apart once.
  int FontId(const QFont& font) {
    for (const auto& [known, id] : fontIds)
      if (known == font) return id;
    fontIds.emplace_back(font, static_cast<int>(fontIds.size()));
    return fontIds.back().second;
  }

  // Results are kept by font and text, so a repeated text is shaped and encoded once. The
  // reference points into the hash and holds only until another text is shaped.
  const Shaped& Shape(const QFont& font, const QString& text) {
    const std::pair<int, QString> key(FontId(font), text);
    auto found = shaped.find(key);
    if (found != shaped.end()) return found.value();
    Shaped runs;
    for (GlyphLine& line : shaper->Shape(font, text)) {
      Run run;
      run.line = std::move(line);
      run.font = FontIndex(run.line.font);
      if (run.font >= 0) {
        PdfFont& face = *fonts[static_cast<std::size_t>(run.font)];
        // At 96 pixels the second impression lies 96 / 48 = 2 dots to the right. Fixed-pitch faces
        // get none.
        if (font.bold() && !face.Bold() && !face.FixedPitch()) run.boldOffset = run.line.font.pixelSize() / 48.0;
        run.slanted = font.italic() && !face.Italic();
        // Changes the glyphs in place. Runs drawn as outlines keep their glyph indexes, which
        // pathForGlyph needs.
        Encode(face, run.line.font, text, run.line.glyphs);
      }
      runs.push_back(std::move(run));
    }
    return shaped.insert(key, std::move(runs)).value();
  }

  // Glyphs to the face's codes, each with the text it stands for, from the
  // face's own character map.
  static void Encode(PdfFont& face, const QRawFont& raw, const QString& text, std::vector<uint32_t>& glyphs) {
    // A surrogate pair yields a single glyph, so count may come back smaller than the text's
    // length, and the inner loop walks the text by one or two units per glyph to stay in step.
    std::vector<quint32> nominal(static_cast<std::size_t>(text.size()) + 1);
    int count = static_cast<int>(nominal.size());
    raw.glyphIndexesForChars(text.constData(), static_cast<int>(text.size()), nominal.data(), &count);
    // The first character whose plain glyph matches gives the text. A glyph that shaping put in
    // place of others, such as a ligature, may match none and is passed on with an empty string.
    for (uint32_t& g : glyphs) {
      QString stands;
      for (int i = 0, at = 0; i < count && at < text.size(); ++i) {
        const int length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        if (nominal[static_cast<std::size_t>(i)] == g) {
          stands = text.mid(at, length);
          break;
        }
        at += length;
      }
      g = face.Use(g, stands);
    }
  }

  void DrawRun(const Run& run, const QPointF& origin, const QTransform& painter, const QColor& color) {
    const GlyphLine& line = run.line;
    if (run.font < 0) {  // outlines, filled in the text's colour
      QPainterPath path;
      for (std::size_t i = 0; i < line.glyphs.size(); ++i)
        path.addPath(line.font.pathForGlyph(line.glyphs[i]).translated(origin + line.origin + QPointF(line.x[i], 0)));
      path.setFillRule(Qt::WindingFill);
      // The colour is set inside q and Q here, so fill still describes the page's top level
      // afterwards.
      page += "q ";
      Matrix(page, painter);
      page += "cm\n";
      Color(page, color, "rg");
      AppendPath(page, path);
      page += "f\nQ\n";
      return;
    }
    // Set outside q and Q so that it lasts for the runs that follow; inside, Q would undo it while
    // fill still claimed it.
    if (fill != color) {
      Color(page, color, "rg");
      fill = color;
    }
    const PdfFont& face = *fonts[static_cast<std::size_t>(run.font)];
    const QByteArray name = "/F" + QByteArray::number(run.font) + ' ';
    const double size = line.font.pixelSize();
    for (int impression = 0; impression < (run.boldOffset > 0 ? 2 : 1); ++impression) {
      const QPointF start = origin + line.origin + QPointF(impression * run.boldOffset, 0);
      page += "q ";
      Matrix(page, painter);
      page += "cm BT " + name;
      Num(page, size);
      page += "Tf ";
      // The page matrix has y running down, so the -1 sets the glyphs upright again. The 0.3
      // shifts a point to the right by 0.3 of its height, which makes the slant.
      Matrix(page, QTransform(1, 0, run.slanted ? 0.3 : 0, -1, start.x(), start.y()));
      page += "Tm [<";
      // pen is where the viewer stands after the codes so far, going by the face's widths. Where
      // the shaped position differs, the string is broken and a TJ number moves the viewer; these
      // count thousandths of the size and are subtracted, so at size 100 a drift of 2 is written
      // as -20. Smaller drifts stay in pen and add up until they pass the limit.
      double pen = 0;
      const double perUnit = size / 1000.0;
      for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
        const double drift = line.x[i] - pen;
        if (std::abs(drift) > 0.001) {
          page += "> ";
          Num(page, -drift / perUnit);
          page += '<';
          pen = line.x[i];
        }
        Hex4(page, line.glyphs[i]);
        pen += face.Width(static_cast<uint16_t>(line.glyphs[i])) * perUnit;
      }
      page += ">] TJ ET Q\n";
    }
  }

  // Rounding to thousandths lets nearly equal alphas share a state: fill 0.5 with stroke 1 has the
  // key (500, 1000), from which Finish writes the values.
  int AlphaState(double fill, double stroke) {
    const std::pair<int, int> key(static_cast<int>(std::lround(fill * 1000)),
                                  static_cast<int>(std::lround(stroke * 1000)));
    const auto found = alphaStates.find(key);
    if (found != alphaStates.end()) return found->second;
    const int index = static_cast<int>(alphaStates.size());
    alphaStates.emplace(key, index);
    return index;
  }

  int ImageIndex(const QImage& image, const QRectF& source) {
    // Widened to whole pixels, then cut to the image. The key joins this part to the image's
    // cacheKey, so the same part of an unchanged image is stored once however often it is drawn.
    const QRect part = source.toAlignedRect() & image.rect();
    const QString key = QString::number(image.cacheKey()) + QChar(' ') + QString::number(part.x()) + QChar(' ') +
                        QString::number(part.y()) + QChar(' ') + QString::number(part.width()) + QChar(' ') +
                        QString::number(part.height());
    const auto found = images.find(key);
    if (found != images.end()) return found->second;
    if (part.isEmpty()) return -1;
    const QImage rgb = image.copy(part).convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    pixels.reserve(rgb.width() * rgb.height() * 3);
    // Copied row by row because QImage pads its lines to 4 bytes: 3 pixels of RGB take 9 bytes of
    // a 12-byte line, and PDF wants no padding here.
    for (int y = 0; y < rgb.height(); ++y)
      pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    QByteArray mask;
    if (image.hasAlphaChannel()) {
      const QImage alpha = image.copy(part).convertToFormat(QImage::Format_Alpha8);
      for (int y = 0; y < alpha.height(); ++y)
        mask.append(reinterpret_cast<const char*>(alpha.constScanLine(y)), alpha.width());
    }
    const QByteArray size = " /Width " + QByteArray::number(rgb.width()) + " /Height " +
                            QByteArray::number(rgb.height()) + " /BitsPerComponent 8";
    QByteArray extra;
    if (!mask.isEmpty()) {
      // PDF keeps transparency in a grey image of its own. It is written in full before the
      // picture's object starts, since objects in the file cannot nest.
      const int soft = NewObject();
      Stream(soft, " /Type /XObject /Subtype /Image /ColorSpace /DeviceGray" + size, mask, kImageLevel);
      extra = " /SMask " + QByteArray::number(soft) + " 0 R";
    }
    const int object = NewObject();
    Stream(object, " /Type /XObject /Subtype /Image /ColorSpace /DeviceRGB" + size, pixels, kImageLevel, extra);
    const int index = static_cast<int>(imageObjects.size());
    imageObjects.push_back(object);
    images.emplace(key, index);
    return index;
  }

  // The figure drawn once into the file; -1 when it has no size to draw at.
  int FormIndex(const Picture& picture, QSizeF* size) {
    *size = picture.SizeTwips();
    if (size->width() <= 0 || size->height() <= 0) return -1;
    // Figures are told apart by address alone, so a Picture that was drawn must stay alive, and
    // unchanged, until the file is finished.
    const auto found = forms.find(&picture);
    if (found != forms.end()) return found->second;
    QByteArray content;
    {
      // Drawn at its own size from the origin, so one form serves targets of differing sizes;
      // DrawPicture does the scaling. The block ends the painter before the content is used.
      Device device(*this, content);
      QPainter painter(&device);
      picture.Draw(painter, QRectF(QPointF(0, 0), *size));
    }
    const int object = NewObject();
    QByteArray dict(" /Type /XObject /Subtype /Form /BBox [");
    // The box reaches one full size beyond the figure on each side, so lines that overshoot its
    // edge are not cut off: a width of 100 gives -100 to 200.
    Num(dict, -size->width());
    Num(dict, -size->height());
    Num(dict, 2 * size->width());
    Num(dict, 2 * size->height());
    dict += "] /Resources " + QByteArray::number(resourcesObject) + " 0 R";
    Stream(object, dict, content, kContentLevel);
    const int index = static_cast<int>(formObjects.size());
    formObjects.push_back(object);
    forms.emplace(&picture, index);
    return index;
  }

  QByteArray Finish() {
    // BeginPage always writes a matrix, so an open page is not empty even when nothing was drawn
    // on it, and blank pages are kept.
    if (!page.isEmpty()) EndPage();
    QByteArray fontsDict;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
      const PdfFont& f = *fonts[i];
      QByteArray tag;
      // An embedded subset's name starts with six capitals, here the index in base 26: font 0 gets
      // AAAAAA, font 27 AAAABB.
      for (std::size_t k = i, n = 0; n < 6; ++n, k /= 26) tag.prepend(static_cast<char>('A' + k % 26));
      const QByteArray name = '/' + tag + '+' + f.PostScriptName();
      // Taken only now, because Encode goes on adding glyphs to the face through Use as long as
      // text is drawn.
      const QByteArray file = f.Subset();
      const int fontFile = NewObject();
      Stream(fontFile, QByteArray(), file, Z_DEFAULT_COMPRESSION, " /Length1 " + QByteArray::number(file.size()));
      QByteArray descriptor("<< /Type /FontDescriptor /FontName " + name + " /Flags ");
      // PDF's font flags: 4 symbolic, 1 fixed pitch, 64 italic; a fixed-pitch italic face has 69.
      descriptor += QByteArray::number(4 | (f.FixedPitch() ? 1 : 0) | (f.Italic() ? 64 : 0)) + " /FontBBox [";
      for (int k = 0; k < 4; ++k) Num(descriptor, f.BoundingBox()[k]);
      descriptor += "] /ItalicAngle 0 /Ascent ";
      Num(descriptor, f.Ascent());
      descriptor += "/Descent ";
      Num(descriptor, f.Descent());
      descriptor += "/CapHeight ";
      Num(descriptor, f.CapHeight());
      descriptor += "/StemV 80 /FontFile2 " + QByteArray::number(fontFile) + " 0 R >>";
      const int descriptorObject = NewObject();
      Object(descriptorObject, descriptor);
      const int cidFont = NewObject();
      // With identity mappings here and in the encoding below, the codes in the page are the glyph
      // numbers of the embedded font.
      Object(cidFont, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name +
                          " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                          " /FontDescriptor " +
                          QByteArray::number(descriptorObject) + " 0 R /CIDToGIDMap /Identity /W " + f.Widths() +
                          " >>");
      // Lets a viewer search and copy the text, as the codes themselves say nothing about
      // characters.
      const int toUnicode = NewObject();
      Stream(toUnicode, QByteArray(), f.ToUnicode(), Z_DEFAULT_COMPRESSION);
      const int type0 = NewObject();
      Object(type0, "<< /Type /Font /Subtype /Type0 /BaseFont " + name + " /Encoding /Identity-H /DescendantFonts [" +
                        QByteArray::number(cidFont) + " 0 R] /ToUnicode " + QByteArray::number(toUnicode) +
                        " 0 R >>");
      fontsDict += "/F" + QByteArray::number(i) + ' ' + QByteArray::number(type0) + " 0 R ";
    }
    QByteArray xobjects;
    for (std::size_t i = 0; i < formObjects.size(); ++i)
      xobjects += "/Fm" + QByteArray::number(i) + ' ' + QByteArray::number(formObjects[i]) + " 0 R ";
    for (std::size_t i = 0; i < imageObjects.size(); ++i)
      xobjects += "/Im" + QByteArray::number(i) + ' ' + QByteArray::number(imageObjects[i]) + " 0 R ";
    QByteArray states;
    // The map runs in order of alpha, not of index, so the stored index must be used for the name.
    for (const auto& [alpha, index] : alphaStates) {
      states += "/GS" + QByteArray::number(index) + " << /ca ";
      Num(states, alpha.first / 1000.0);
      states += "/CA ";
      Num(states, alpha.second / 1000.0);
      states += ">> ";
    }
    // Written last of the shared parts, when the lists are complete; the pages have pointed at its
    // number all along.
    Object(resourcesObject, "<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font << " + fontsDict + ">> /XObject << " +
                                xobjects + ">> /ExtGState << " + states + ">> >>");
    QByteArray kids;
    for (const int p : pages) kids += QByteArray::number(p) + " 0 R ";
    Object(pagesObject, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages.size()) + " >>");
    Object(catalogObject, "<< /Type /Catalog /Pages " + QByteArray::number(pagesObject) + " 0 R >>");
    const int info = NewObject();
    Object(info, "<< /Creator " + TextString(creator) + " /Producer " + TextString(creator) + " /CreationDate (D:" +
                     QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z) >>");

    const qsizetype xref = out.size();
    // Table entries must be exactly 20 bytes, hence the space before each line end. The first
    // entry is object 0, the head of the free list.
    out += "xref\n0 " + QByteArray::number(offsets.size()) + "\n0000000000 65535 f \n";
    for (std::size_t i = 1; i < offsets.size(); ++i)
      out += QByteArray::number(std::max<qint64>(offsets[i], 0)).rightJustified(10, '0') + " 00000 n \n";
    // /Size is the highest object number plus one, which is the length of offsets.
    out += "trailer\n<< /Size " + QByteArray::number(offsets.size()) + " /Root " +
           QByteArray::number(catalogObject) + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    // The buffer leaves the document here, so nothing can be drawn or finished afterwards.
    return std::move(out);
  }

  static constexpr int kContentLevel = 3;
  static constexpr int kImageLevel = Z_DEFAULT_COMPRESSION;

  PdfFile* file = nullptr;
  QSizeF paper;
  int resolution;
  QString creator;
  QByteArray out;
  std::vector<qint64> offsets{0};
  int catalogObject, pagesObject, resourcesObject;
  std::vector<int> pages;
  // Kept apart from out so that images and figures can be written there as whole objects while the
  // page is still growing.
  QByteArray page;
  QColor fill;  // the page's fill colour at its top level
  std::unique_ptr<Device> device;
  std::vector<std::unique_ptr<PdfFont>> fonts;
  std::map<QByteArray, int> fontKeys;
  std::vector<std::pair<QRawFont, int>> rawFonts;
  // Declared after device, whose pointer it was given, and so destroyed before it.
  std::unique_ptr<LineShaper> shaper;
  std::vector<std::pair<QFont, int>> fontIds;
  QHash<std::pair<int, QString>, Shaped> shaped;
  std::map<std::pair<int, int>, int> alphaStates;  // fill and stroke alpha in thousandths
  std::map<QString, int> images;
  std::vector<int> imageObjects;
  std::map<const Picture*, int> forms;
  std::vector<int> formObjects;
};

PdfFile::Document::Document(const QSizeF& paperPoints, int res, const QString& name)
    : paper(paperPoints), resolution(res), creator(name) {
  // The second line is a comment with four bytes above 127, the usual sign to other programs that
  // the file is binary.
  out = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
  catalogObject = NewObject();
  pagesObject = NewObject();
  resourcesObject = NewObject();
  // The device's engine keeps a pointer to the page buffer itself, which is emptied and refilled
  // but not replaced from page to page.
  device = std::make_unique<Device>(*this, page);
  shaper = std::make_unique<LineShaper>(device.get());
  BeginPage();
}

PdfFile::PdfFile(const QSizeF& paperPoints, int resolution, const QString& creator)
    : d_(std::make_unique<Document>(paperPoints, resolution, creator)) {
  d_->file = this;
}

PdfFile::~PdfFile() = default;

// The file owns the device, so a painter on it must end before the file is destroyed.
QPaintDevice* PdfFile::Device() { return d_->device.get(); }

// A painter may stay active across the break: each drawing writes its own transform and pen, so
// the new page needs nothing from the old one.
void PdfFile::NewPage() {
  d_->EndPage();
  d_->BeginPage();
}

QByteArray PdfFile::Finish() { return d_->Finish(); }

// Null when the painter works on some other device. Other engines may also call themselves User,
// so the cast decides.
PdfFile* PdfFile::Of(QPainter& painter) {
  QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::User) return nullptr;
  auto* pdf = dynamic_cast<Document::Engine*>(engine);
  return pdf ? pdf->File() : nullptr;
}

void PdfFile::DrawText(QPainter& painter, const QPointF& origin, const QString& text, const QFont& font,
                       const QColor& color) {
  if (text.isEmpty()) return;
  // The text goes straight into the page, past the painter, so the painter's whole transform has
  // to be written with it.
  const QTransform transform = painter.combinedTransform();
  for (const Document::Run& run : d_->Shape(font, text)) d_->DrawRun(run, origin, transform, color);
}

void PdfFile::DrawPicture(QPainter& painter, const Picture& picture, const QRectF& target) {
  QSizeF size;
  const int form = d_->FormIndex(picture, &size);
  // A figure without a size cannot be scaled from a form, so it is drawn directly through the
  // painter.
  if (form < 0) {
    picture.Draw(painter, target);
    return;
  }
  QByteArray& page = d_->page;
  page += "q ";
  // The left matrix applies first: the form's twips are fitted to the target, then carried to the
  // page. A figure 1440 wide in a target of 720 is scaled by 0.5.
  Matrix(page, QTransform(target.width() / size.width(), 0, 0, target.height() / size.height(), target.x(),
                          target.y()) *
                   painter.combinedTransform());
  page += "cm /Fm" + QByteArray::number(form) + " Do Q\n";
}

}  // namespace print
