/*
 * Loads a picture file into memory, either as a parsed SVG or as a decoded raster image, works out
 * its natural size in twips, and later stretches it into the rectangle a caller gives. Load()
 * fills renderer_ or image_, and Draw() chooses by whether renderer_ is set. Failures are thrown
 * before a picture is handed out, so a caller never holds a half-loaded one.
 */
#include "platform/print/picture.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <stdexcept>

namespace print {

namespace {

constexpr double kTwipsPerInch = 1440.0;

// A length of the root element in twips ("80mm", "2.5cm", "1in", "10pt",
// "96px", "96"); 0 when it has no number.
double LengthTwips(const QString& text) {
  // Signs, capital units and percentages do not match, so "100%" counts as no length.
  static const QRegularExpression pattern(QStringLiteral(R"(^\s*([0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\s*([a-z]*)\s*$)"));
  const auto match = pattern.match(text);
  if (!match.hasMatch()) return 0;
  const double value = match.captured(1).toDouble();
  const QString unit = match.captured(2);
  if (unit == QLatin1String("mm")) return value / 25.4 * kTwipsPerInch;
  if (unit == QLatin1String("cm")) return value / 2.54 * kTwipsPerInch;
  if (unit == QLatin1String("in")) return value * kTwipsPerInch;
  if (unit == QLatin1String("pt")) return value * 20.0;
  // At 96 pixels per inch a pixel is 1440 / 96 = 15 twips.
  if (unit.isEmpty() || unit == QLatin1String("px")) return value * 15.0;
  return 0;
}

QSizeF SvgSizeTwips(const QByteArray& data, const QSvgRenderer& renderer) {
  QXmlStreamReader xml(data);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QSizeF size(LengthTwips(xml.attributes().value(QLatin1String("width")).toString()),
                      LengthTwips(xml.attributes().value(QLatin1String("height")).toString()));
    // Both sides are needed; if either is missing or zero, the renderer's default size is used
    // instead. Only the first element, the root, is looked at.
    if (size.width() > 0 && size.height() > 0) return size;
    break;
  }
  return QSizeF(renderer.defaultSize()) * 15.0;
}

[[noreturn]] void Fail(const QString& file, const char* why) {
  throw std::runtime_error(QStringLiteral("picture %1: %2").arg(file, QLatin1String(why)).toStdString());
}

}  // namespace

std::shared_ptr<const Picture> Picture::Load(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) Fail(file, "cannot be read");
  const QByteArray data = in.readAll();
  std::shared_ptr<Picture> picture(new Picture);
  picture->file_ = file;
  // The file name alone decides how the data is read, not its content.
  if (QFileInfo(file).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
    auto renderer = std::make_shared<QSvgRenderer>(data);
    if (!renderer->isValid()) Fail(file, "is no drawing");
    picture->sizeTwips_ = SvgSizeTwips(data, *renderer);
    picture->renderer_ = std::move(renderer);
  } else {
    if (!picture->image_.loadFromData(data)) Fail(file, "is no image");
    const QImage& image = picture->image_;
    // The resolution is stored per metre: 3780 dots per metre is about 96 dpi. The two axes may
    // differ, so each is converted by itself.
    const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
    const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0;
    picture->sizeTwips_ = QSizeF(image.width() / dpiX * kTwipsPerInch, image.height() / dpiY * kTwipsPerInch);
  }
  return picture;
}

void Picture::Draw(QPainter& painter, const QRectF& target) const {
  if (renderer_) {
    renderer_->render(&painter, target);
  } else {
    painter.drawImage(target, image_);
  }
}

}  // namespace print
