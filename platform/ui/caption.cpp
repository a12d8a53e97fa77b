#include "platform/ui/caption.h"

#include <QHash>
#include <QMovie>
#include <QPicture>
#include <QPixmap>
#include <QStyle>
#include <array>

namespace ui {

struct CaptionMeasure {
  QSize hint;
  QSize minimum;
  QHash<int, int> heights;  // heightForWidth by width
};

namespace {

// Everything QLabel's measure reads: the text as it is laid out, the font
// and screen, the alignment and wrapping, margins, frame, limits, style.
struct MeasureKey {
  QString text;
  QFont font;
  const QStyle* style = nullptr;
  std::array<int, 19> numbers{};

  bool operator==(const MeasureKey& o) const {
    return numbers == o.numbers && style == o.style && text == o.text && font == o.font;
  }
};

size_t qHash(const MeasureKey& key, size_t seed = 0) {
  seed = qHashMulti(seed, key.text, key.font, key.style);
  return qHashRange(key.numbers.begin(), key.numbers.end(), seed);
}

MeasureKey KeyOf(const QLabel& label) {
  const QMargins m = label.contentsMargins();
  const QSize least = label.minimumSize(), most = label.maximumSize();
  return {label.text(),
          label.font(),
          label.style(),
          {static_cast<int>(label.textFormat()), static_cast<int>(label.alignment()), label.wordWrap() ? 1 : 0,
           label.indent(), label.margin(), label.frameWidth(), m.left(), m.top(), m.right(), m.bottom(), least.width(),
           least.height(), most.width(), most.height(), label.buddy() ? 1 : 0,
           static_cast<int>(label.textInteractionFlags()), static_cast<int>(label.layoutDirection()),
           label.logicalDpiX(), label.logicalDpiY()}};
}

// Enough for every caption of every page; a label whose text changes all
// the time (a running figure) must not grow it without end.
constexpr int kMaxMeasures = 4096;
constexpr int kMaxHeightsPerMeasure = 64;

QHash<MeasureKey, CaptionMeasure>& Measures() {
  static QHash<MeasureKey, CaptionMeasure> measures;
  return measures;
}

}  // namespace

CaptionMeasure* Caption::Measured() const {
  // A picture is measured as QLabel does; only text is kept.
  if (!pixmap().isNull() || movie() || !picture().isNull()) return nullptr;
  ensurePolished();
  auto& measures = Measures();
  MeasureKey key = KeyOf(*this);
  if (auto it = measures.find(key); it != measures.end()) return &it.value();
  if (measures.size() >= kMaxMeasures) measures.clear();
  return &measures.insert(std::move(key), {QLabel::sizeHint(), QLabel::minimumSizeHint(), {}}).value();
}

QSize Caption::sizeHint() const {
  const CaptionMeasure* measure = Measured();
  return measure ? measure->hint : QLabel::sizeHint();
}

QSize Caption::minimumSizeHint() const {
  const CaptionMeasure* measure = Measured();
  return measure ? measure->minimum : QLabel::minimumSizeHint();
}

int Caption::heightForWidth(int width) const {
  CaptionMeasure* measure = Measured();
  if (!measure) return QLabel::heightForWidth(width);
  if (auto it = measure->heights.constFind(width); it != measure->heights.constEnd()) return it.value();
  const int height = QLabel::heightForWidth(width);
  // QLabel's measure of one width may have measured others meanwhile: find
  // the entry again rather than trust the pointer.
  measure = Measured();
  if (!measure) return height;
  if (measure->heights.size() >= kMaxHeightsPerMeasure) measure->heights.clear();
  measure->heights.insert(width, height);
  return height;
}

}  // namespace ui
