// A picture box: shows one picture, fitted into its area with its
// proportions kept, and reports a click. A picture of an image list is
// drawn afresh at the box's size (SVG figures stay sharp at any size); the
// list and index it shows can be read back.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

namespace ui {

class PictureBox : public QWidget {
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Picture `index` (1-based) of an image list; a list without that
  // picture leaves the box empty.
  void SetImageListPicture(const QString& list, int index);
  QString ImageList() const { return list_; }
  int ImageIndex() const { return index_; }  // 0 when no list picture is shown

  void SetPicture(const QPixmap& picture);
  // The picture as drawn at the box's present size.
  QPixmap Picture() const;
  void ClearPicture();

  void SetBackColor(const QColor& color);
  QColor BackColor() const { return backColor_; }
  // A thin frame line around the box.
  void SetBorder(bool border);

  // The size the box asks for when its picture gives none.
  void SetPreferredSize(const QSize& size);
  QSize sizeHint() const override;

  // Fired by a left click on an enabled box.
  std::function<void()> onClick;
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRect PictureRect(const QSize& pictureSize) const;
  // Draws the list picture at the box's size when that size changed.
  void Render() const;

  QString list_;
  int index_ = 0;
  QPixmap source_;    // a picture given directly
  mutable QPixmap rendered_;  // the list picture at the box's size, drawn when first needed
  QSize naturalSize_;
  QSize preferred_ = {320, 240};
  QColor backColor_;
  bool border_ = false;
  bool pressed_ = false;
};

}  // namespace ui
