// The notice that the drafting program is not installed, with the address
// of its product page as a link.
#pragma once

#include <QDialog>

class QPushButton;
namespace ui {
class Label;
class PictureBox;
}  // namespace ui

class DlgDravelo : public QDialog {
 public:
  explicit DlgDravelo(QWidget* parent = nullptr);

  // Modal until OK.
  void ShowForm();

  // The pointer over the link: the hand and the underline; over the rest of
  // the window: both off again.
  void LblLinkSoft_MouseMove();
  void Form_MouseMove();
  // Opens the product page with the desktop.
  void LblLinkSoft_Click();

  ui::PictureBox* Picture1;
  ui::Label* LblLinkSoft;
  QPushButton* OKButton;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};
