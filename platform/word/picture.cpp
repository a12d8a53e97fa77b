// Pictures for the document: PNG and JPEG as they are, SVG rendered.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>

#include <cmath>
#include <future>
#include <memory>

#include "platform/word/document.h"

namespace word {

namespace {

constexpr double kEmuPerInch = 914400.0;
// An inch is 25.4 mm and 914400 / 25.4 is exactly 36000, so both constants describe the same
// scale.
constexpr double kEmuPerMm = 36000.0;
constexpr double kSvgDpi = 300.0;

// An SVG length in millimetres ("50mm", "2cm", "1in", "72pt", "96px", "96").
double LengthMm(const QString& text) {
  static const QRegularExpression re(R"(^\s*([0-9.eE+-]+)\s*(mm|cm|in|pt|pc|px)?\s*$)");
  const QRegularExpressionMatch m = re.match(text);
  // Percentages and units not listed do not match and give 0, which FromSvg treats as no size
  // given.
  if (!m.hasMatch()) return 0;
  const double v = m.captured(1).toDouble();
  const QString unit = m.captured(2);
  if (unit == "mm") return v;
  if (unit == "cm") return v * 10;
  if (unit == "in") return v * 25.4;
  if (unit == "pt") return v * 25.4 / 72;
  if (unit == "pc") return v * 25.4 / 6;
  return v * 25.4 / 96;  // user units and px
}

// The SVG drawn onto its white page at 300 dpi, as PNG; empty when it
// cannot be written.
std::string RenderSvg(const QByteArray& bytes, QImage image) {
  // Parsing the bytes again gives this call its own renderer, so a pool thread shares none with
  // FromSvg.
  QSvgRenderer renderer(bytes);
  {
    // The inner block ends the painter before the image is saved.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter);
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return png.toStdString();
}

// Rendered at once, or on a thread of the pool with `soon`.
std::optional<Picture> FromSvg(const QByteArray& bytes, bool soon) {
  QSvgRenderer renderer(bytes);
  if (!renderer.isValid()) return std::nullopt;
  double wMm = 0, hMm = 0;
  QXmlStreamReader xml(bytes);
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement) {
      wMm = LengthMm(xml.attributes().value("width").toString());
      hMm = LengthMm(xml.attributes().value("height").toString());
      break;
    }
  // If either length is unusable, both come from the view box at 96 units per inch: 192 by 96
  // units gives 50.8 by 25.4 mm.
  if (wMm <= 0 || hMm <= 0) {
    const QRectF box = renderer.viewBoxF();
    wMm = box.width() * 25.4 / 96;
    hMm = box.height() * 25.4 / 96;
  }
  // The upper limit bounds the bitmap: 2000 mm at 300 dpi is 23622 pixels a side.
  if (wMm <= 0 || hMm <= 0 || wMm > 2000 || hMm > 2000) return std::nullopt;
  QImage image(static_cast<int>(std::lround(wMm / 25.4 * kSvgDpi)), static_cast<int>(std::lround(hMm / 25.4 * kSvgDpi)),
               QImage::Format_ARGB32);
  if (image.isNull()) return std::nullopt;
  // A new QImage holds undefined pixels, and parts the drawing leaves transparent should come out
  // white.
  image.fill(Qt::white);
  image.setDotsPerMeterX(static_cast<int>(std::lround(kSvgDpi / 0.0254)));
  image.setDotsPerMeterY(image.dotsPerMeterX());
  // The size comes from the millimetres, not the rounded pixels: 50 mm is 591 pixels but exactly
  // 1800000 EMU.
  Picture picture{{}, std::llround(wMm * kEmuPerMm), std::llround(hMm * kEmuPerMm), {}};
  if (!soon) {
    picture.png = RenderSvg(bytes, std::move(image));
    if (picture.png.empty()) return std::nullopt;
    return picture;
  }
  // The shared pointer keeps the promise alive until the task ends, even after this function has
  // returned.
  auto promise = std::make_shared<std::promise<std::string>>();
  picture.later = promise->get_future().share();
  QThreadPool::globalInstance()->start([promise, bytes, image = std::move(image)]() mutable {
    std::string png;
    try {
      png = RenderSvg(bytes, std::move(image));
    } catch (...) {  // out of memory: no image, as a failed save gives
    }
    // Reached after a caught failure too, so whoever waits on later gets an empty string. In this
    // mode a failed render can no longer be reported as nullopt.
    promise->set_value(std::move(png));
  });
  return picture;
}

std::optional<Picture> FromRaster(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  // A resolution of zero or less counts as 96 dpi. For 960 pixels at 3780 dots per metre, dpi
  // gives 96.012 and cx becomes 9142857.
  auto dpi = [](int dotsPerMeter) { return dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0; };
  Picture picture;
  picture.cx = std::llround(image.width() / dpi(image.dotsPerMeterX()) * kEmuPerInch);
  picture.cy = std::llround(image.height() / dpi(image.dotsPerMeterY()) * kEmuPerInch);
  // PNG bytes are kept untouched; a JPEG or other readable format is encoded again, so png holds
  // PNG data either way.
  if (bytes.startsWith("\x89PNG")) {
    picture.png = bytes.toStdString();
  } else {
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "PNG")) return std::nullopt;
    picture.png = png.toStdString();
  }
  return picture;
}

}  // namespace

namespace {

std::optional<Picture> Load(const std::string& path, bool soon) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (bytes.isEmpty()) return std::nullopt;
  // The content is checked besides the suffix, so an SVG under another name is still recognised if
  // its svg tag opens within the first 512 bytes.
  if (QString::fromStdString(path).endsWith(".svg", Qt::CaseInsensitive) || bytes.left(512).contains("<svg"))
    return FromSvg(bytes, soon);
  return FromRaster(bytes);
}

}  // namespace

std::optional<Picture> LoadPicture(const std::string& path) { return Load(path, false); }

// Only SVG rendering is deferred; a raster picture is complete on return, with its data in png and
// not in later.
std::optional<Picture> LoadPictureSoon(const std::string& path) { return Load(path, true); }

}  // namespace word
