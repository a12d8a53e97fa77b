// A label whose caption, weight and colours change at run time and which
// reports a click: the ※ marks of paired inputs (bold on the typed member),
// the OK / OUT judgements and the link labels of the pages. Like the shape
// label it takes no focus, so clicking it leaves the box being edited alone.
#pragma once

#include <QColor>
#include <functional>

#include "platform/ui/caption.h"

namespace ui {

// The format for a label whose text stays as made: rich text only where the
// text holds markup (a tag, an entity, white space that markup folds);
// plain text otherwise, which looks the same and is laid out without a
// text document each time a page is built.
Qt::TextFormat FixedTextFormat(const QString& text);

class Label : public Caption {
 public:
  explicit Label(QWidget* parent = nullptr);
  explicit Label(const QString& caption, QWidget* parent = nullptr);

  void SetCaption(const QString& caption) { setText(caption); }
  QString Caption() const { return text(); }

  void SetBold(bool bold);
  bool Bold() const { return font().bold(); }

  // The caption's colour; an invalid colour gives the window-text colour back.
  void SetForeColor(const QColor& color);
  QColor ForeColor() const { return foreColor_; }
  // The face; an invalid colour (the default) lets the parent show through.
  void SetBackColor(const QColor& color);
  QColor BackColor() const { return backColor_; }

  // A link label shows the pointing hand over it.
  void SetLinkCursor(bool link);

  // Fired by a left click on an enabled label.
  std::function<void()> onClick;
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ApplyPalette();

  QColor foreColor_;
  QColor backColor_;
  bool pressed_ = false;
};

}  // namespace ui
