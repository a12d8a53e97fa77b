// The base of the unit-label and letter controls that the printed page
// templates place where a symbol with an index, an exponent written as a
// fraction, or a unit with an exponent stands. Each is a set of plain labels
// (and one line) laid out in twips; the page engine draws them with Draw
// onto a painter whose unit is the twip, the widget draws the same onto the
// screen.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace ui {

// One constituent control, in twips relative to the control.
struct LetterPart {
  enum class Kind { Label, Line };
  Kind kind = Kind::Label;
  QString name;
  QString caption;
  // A label's left, top, width, height; a line runs from (left, top) to
  // (left + width, top + height).
  QRect twips;
  double points = 8.25;
};

inline constexpr double kLetterBasePoints = 8.25;
inline constexpr double kLetterSmallPoints = 6.0;

// Width and height in twips of a caption sized to its text in the
// fixed-pitch Mincho face (half-width characters half an em wide, whole
// pixels at 96 dpi): "V" at 8.25 pt is 90 × 165, "x" at 6 pt is 60 × 120.
QSize AutoSizeTwips(const QString& caption, double points);

// Draws parts onto a painter measured in twips, at origin.
void DrawLetterParts(QPainter& painter, const std::vector<LetterPart>& parts, const QPoint& origin,
                     const QColor& color);

class LetterControl : public QWidget {
 public:
  explicit LetterControl(QWidget* parent = nullptr);

  // The constituent controls, in their order.
  const std::vector<LetterPart>& Controls() const { return parts_; }
  // The size the control keeps itself at.
  QSize SizeTwips() const { return sizeTwips_; }
  // A container setting another size gets the control's own size back.
  void SetSizeTwips(const QSize&) { ApplySize(); }

  // Stored properties of the templates ("Text1", "Text2", "Denominator");
  // false for a name the control does not have.
  virtual bool SetStoredProperty(const QString& name, const QString& value);
  virtual QString StoredProperty(const QString& name) const;

  void Draw(QPainter& painter, const QPoint& originTwips) const;

  // The colour the widget fills behind its letters on the screen (the
  // window background unless set); printing draws no background.
  void SetBackColor(const QColor& color);

  // Reported when a stored property changed (the template's container
  // writes it back).
  std::function<void(const QString& name)> onPropertyChanged;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  std::vector<LetterPart>& Parts() { return parts_; }
  LetterPart& Part(const QString& name);
  // Writes the size only when it differs from the current one.
  void SetOwnSize(const QSize& twips);

 private:
  void ApplySize();

  std::vector<LetterPart> parts_;
  QSize sizeTwips_;
  QColor backColor_;
};

}  // namespace ui
