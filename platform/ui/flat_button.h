// A flat push button: a plain face with a thin frame that lights up under
// the mouse, a caption and an optional picture. Pages use it for their
// "解説" and similar buttons. It takes the focus when clicked, like any
// command button, so the input box being edited runs its check first.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <functional>

namespace ui {

class FlatButton : public QAbstractButton {
 public:
  explicit FlatButton(QWidget* parent = nullptr);
  explicit FlatButton(const QString& caption, QWidget* parent = nullptr);

  void SetCaption(const QString& caption) { setText(caption); }
  QString Caption() const { return text(); }
  void SetPicture(const QPixmap& picture);  // drawn left of the caption
  QPixmap Picture() const { return picture_; }
  void SetBackColor(const QColor& color);
  QColor BackColor() const { return backColor_; }
  void SetForeColor(const QColor& color);
  QColor ForeColor() const { return foreColor_; }

  // Fired by a mouse click, Space/Enter with the focus, or Click().
  std::function<void()> onClick;
  // Clicks the button from code.
  void Click() { click(); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPixmap picture_;
  QColor backColor_;
  QColor foreColor_;
  bool hovered_ = false;
};

}  // namespace ui
