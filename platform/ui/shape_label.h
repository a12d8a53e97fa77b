// A label drawn as a shape: a filled rectangle, rounded rectangle or ellipse
// with a frame line and a centred caption. The main window's step buttons
// and the headings of the dialogs are shape labels; it takes no focus, so
// clicking one leaves the input box being edited alone.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

namespace ui {

class ShapeLabel : public QWidget {
 public:
  enum class Shape { Rectangle, RoundedRectangle, Ellipse };

  explicit ShapeLabel(QWidget* parent = nullptr);
  explicit ShapeLabel(const QString& caption, QWidget* parent = nullptr);

  // Lines may be separated by "\r\n", "\r" or "\n".
  void SetCaption(const QString& caption);
  QString Caption() const { return caption_; }

  // A colour set again as it stands repaints nothing (the step column sets
  // every step's colours on each change).
  void SetBackColor(const QColor& color);  // the face
  QColor BackColor() const { return backColor_; }
  void SetForeColor(const QColor& color);  // the caption
  QColor ForeColor() const { return foreColor_; }
  void SetBorderColor(const QColor& color);  // the frame line
  QColor BorderColor() const { return borderColor_; }
  void SetBorderWidth(int pixels);  // 0: no frame line
  int BorderWidth() const { return borderWidth_; }
  void SetShape(Shape shape);
  Shape GetShape() const { return shape_; }
  // The face is not filled, the parent shows through.
  void SetTransparent(bool transparent);
  bool Transparent() const { return transparent_; }
  void SetAlignment(Qt::Alignment alignment);
  Qt::Alignment Alignment() const { return alignment_; }
  // A caption wider than the label breaks into lines.
  void SetWordWrap(bool wrap);
  bool WordWrap() const { return wordWrap_; }
  // The caption's lines fit in a label of that size, all of each shown.
  bool CaptionFits(const QSize& size) const;

  // Enabled is QWidget's: a disabled label keeps the colours it was given
  // and fires no click.
  std::function<void()> onClick;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Draws the label into rect (also used for printing and snapshots).
  void Draw(QPainter& painter, const QRect& rect) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString DisplayText() const;

  QString caption_;
  QColor backColor_;
  QColor foreColor_;
  QColor borderColor_;
  int borderWidth_ = 1;
  Shape shape_ = Shape::Rectangle;
  bool transparent_ = false;
  bool pressed_ = false;
  Qt::Alignment alignment_ = Qt::AlignCenter;
  bool wordWrap_ = false;
};

}  // namespace ui
