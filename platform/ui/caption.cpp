#include "platform/ui/caption.h"

#include <QAbstractTextDocumentLayout>
#include <QCache>
#include <QCoreApplication>
#include <QHash>
#include <QMovie>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextFrame>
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

// A rich-text caption's document as QLabel lays out its own: the text
// under the font, aligned and wrapped as the label, no frame margin, as
// wide as the label's text area.
struct DocumentKey {
  QString text;
  QFont font;
  int alignment = 0;
  int width = 0;

  bool operator==(const DocumentKey& o) const {
    return alignment == o.alignment && width == o.width && text == o.text && font == o.font;
  }
};

size_t qHash(const DocumentKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.text, key.font, key.alignment, key.width);
}

// Enough for the rich captions of several pages.
constexpr int kMaxDocuments = 512;

QCache<DocumentKey, QTextDocument>& Documents() {
  static QCache<DocumentKey, QTextDocument> documents(kMaxDocuments);
  static const bool cleared = [] {
    qAddPostRoutine([] { Documents().clear(); });  // no document outlives the application's fonts
    return true;
  }();
  (void)cleared;
  return documents;
}

QTextDocument* LaidOut(DocumentKey key) {
  auto& documents = Documents();
  if (QTextDocument* found = documents.object(key)) return found;
  // The steps and their order of QLabel's own text control.
  auto* document = new QTextDocument;
  document->documentLayout();
  document->setUndoRedoEnabled(false);
  document->setDefaultFont(key.font);
  document->setHtml(key.text);
  document->setUndoRedoEnabled(false);
  QTextOption option = document->defaultTextOption();
  option.setAlignment(QFlag(key.alignment));
  option.setWrapMode(key.alignment & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
  document->setDefaultTextOption(option);
  QTextFrameFormat frame = document->rootFrame()->frameFormat();
  frame.setMargin(0);
  document->rootFrame()->setFrameFormat(frame);
  document->setTextWidth(key.width);
  documents.insert(std::move(key), document);
  return document;
}

}  // namespace

void Caption::paintEvent(QPaintEvent* event) {
  // Rich text the user cannot select, without a picture, mnemonic or style
  // sheet; anything else QLabel draws itself.
  const Qt::TextInteractionFlags selectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                              Qt::LinksAccessibleByKeyboard | Qt::TextEditable;
  const bool rich =
      textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
  if (!rich || text().isEmpty() || !pixmap().isNull() || movie() || !picture().isNull() || buddy() ||
      (textInteractionFlags() & selectable) || style()->inherits("QStyleSheetStyle")) {
    QLabel::paintEvent(event);
    return;
  }
  // The text area, as QLabel narrows its contents by margin and indent.
  QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const int align = QStyle::visualAlignment(Qt::LayoutDirectionAuto, alignment());
  int m = indent();
  if (m < 0 && frameWidth()) m = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
  if (m > 0) {
    if (align & Qt::AlignLeft) area.setLeft(area.left() + m);
    if (align & Qt::AlignRight) area.setRight(area.right() - m);
    if (align & Qt::AlignTop) area.setTop(area.top() + m);
    if (align & Qt::AlignBottom) area.setBottom(area.bottom() - m);
  }
  const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
  QTextDocument* document = LaidOut({text(), font(), flags, area.width()});

  QPainter painter(this);
  drawFrame(&painter);
  const QRectF cr(area);
  const qreal height = document->documentLayout()->documentSize().height();
  qreal yo = 0;
  if (alignment() & Qt::AlignVCenter) yo = qMax((cr.height() - height) / 2, qreal(0));
  else if (alignment() & Qt::AlignBottom) yo = qMax(cr.height() - height, qreal(0));
  const QRectF lr = QRectF(cr.x(), yo + cr.y(), cr.width(), cr.height()).toAlignedRect();
  QStyleOption option;
  option.initFrom(this);
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = option.palette;
  if (foregroundRole() != QPalette::Text && isEnabled())
    context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
  painter.save();
  painter.translate(lr.topLeft());
  painter.setClipRect(lr.translated(-lr.x(), -lr.y()));
  painter.save();
  document->documentLayout()->draw(&painter, context);
  painter.restore();
  painter.restore();
}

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
