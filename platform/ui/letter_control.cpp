/*
 * Lays out and paints small groups of labels and lines measured in twips, both for a page painter
 * and for a widget on the screen. Draw hands parts_ to DrawLetterParts, which expects a painter
 * already scaled to twips; paintEvent sets up that scale and then calls the same Draw. A subclass
 * fills Parts() and calls SetOwnSize, and from then on a resize from outside is turned back to
 * that size.
 */
#include "platform/ui/letter_control.h"

#include <QResizeEvent>
#include <cmath>
#include <stdexcept>

#include "platform/ui/fonts.h"
#include "platform/ui/im_text.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"

namespace ui {

namespace {
constexpr int kTwipsPerPixel96 = 15;

int PixelSize96(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }
}  // namespace

// Counts in whole 96 dpi pixels and converts at the end. At 8.25 pt the em is 11 pixels and the
// half-width cell rounds up to 6, so two half-width characters take 180 twips against 165 for one
// full-width character.
QSize AutoSizeTwips(const QString& caption, double points) {
  const int em = PixelSize96(points);
  const int half = (em + 1) / 2;
  int width = 0;
  for (const QChar c : caption) width += Cp932ByteLength(QString(c)) == 1 ? half : em;
  return {width * kTwipsPerPixel96, em * kTwipsPerPixel96};
}

void DrawLetterParts(QPainter& painter, const std::vector<LetterPart>& parts, const QPoint& origin,
                     const QColor& color) {
  painter.save();
  painter.translate(origin);
  for (const LetterPart& part : parts) {
    if (part.kind == LetterPart::Kind::Line) {
      QPen pen(color);
      // One pixel at 96 dpi.
      pen.setWidth(15);
      painter.setPen(pen);
      // QRect::right() and bottom() fall one short of left + width and top + height, so the end
      // point is added up here.
      painter.drawLine(part.twips.topLeft(), QPoint(part.twips.left() + part.twips.width(),
                                                     part.twips.top() + part.twips.height()));
      continue;
    }
    QFont font = DesignFont(kMinchoFace, part.points);
    // A painter unit is a twip here, so the pixel size is the height in twips: 165 for 8.25 pt.
    font.setPixelSize(static_cast<int>(std::lround(part.points * 20.0)));  // 20 twips to the point
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(part.twips, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, part.caption);
  }
  painter.restore();
}

LetterControl::LetterControl(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground, false);
}

void LetterControl::SetBackColor(const QColor& color) {
  backColor_ = color;
  update();
}

bool LetterControl::SetStoredProperty(const QString&, const QString&) { return false; }
QString LetterControl::StoredProperty(const QString&) const { return QString(); }

void LetterControl::Draw(QPainter& painter, const QPoint& originTwips) const {
  DrawLetterParts(painter, parts_, originTwips, VbColor(kWindowText));
}

LetterPart& LetterControl::Part(const QString& name) {
  for (auto& part : parts_)
    if (part.name == name) return part;
  throw std::out_of_range("no such constituent");
}

void LetterControl::SetOwnSize(const QSize& twips) {
  if (twips == sizeTwips_) return;
  sizeTwips_ = twips;
  ApplySize();
}

void LetterControl::ApplySize() {
  const QSize pixels(TwipsToPixels(sizeTwips_.width()), TwipsToPixels(sizeTwips_.height()));
  if (size() != pixels) setFixedSize(pixels);
  update();
}

QSize LetterControl::sizeHint() const {
  return {TwipsToPixels(sizeTwips_.width()), TwipsToPixels(sizeTwips_.height())};
}

void LetterControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.fillRect(rect(), backColor_.isValid() ? backColor_ : VbColor(kWindowBackground));
  // With 96 pixels to the inch the scale is 96 / 1440, which brings a 165-unit font to 11 pixels.
  // The fill comes before the scaling because rect() is in pixels.
  const double scale = static_cast<double>(TwipsToPixels(kTwipsPerInch)) / kTwipsPerInch;
  painter.scale(scale, scale);
  Draw(painter, QPoint(0, 0));
}

void LetterControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize pixels(TwipsToPixels(sizeTwips_.width()), TwipsToPixels(sizeTwips_.height()));
  // setFixedSize brings another resize event whose size matches, which ends the exchange.
  if (event->size() != pixels) ApplySize();
}

}  // namespace ui
