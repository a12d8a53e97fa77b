// The update notice: a borderless window drawn on its background picture.
// In its newer form it names the product, the installed and the new
// version and the server's message, with the download button, the close
// button and the box for not being told about this version again; in its
// up-to-date form it says that the product is current.
#pragma once

#include <QDialog>
#include <QFont>
#include <QPoint>
#include <QRect>

#include "tools/update_checker/notice_layout.h"
#include "tools/update_checker/version_info.h"

class QCheckBox;
class QPushButton;

class CBrisnelDlg : public QDialog {
 public:
  explicit CBrisnelDlg(QWidget* parent = nullptr);

  void SetVersionInfo(const brisnel::VersionInfo& local, const brisnel::VersionInfo& server, bool ignored,
                      bool userRequested, bool newer);
  // Sizes and places everything from the measured texts; runs by itself
  // before the window is first shown.
  void InitDialog();

  bool IgnoreTicked() const;
  // Where the box's label is drawn; a click there flips the box.
  QRect LabelRect() const { return labelRect_; }
  const QFont& TextFont() const { return textFont_; }
  const QFont& LabelFont() const { return labelFont_; }
  // Dialog units of the dialog font, as the window system converts them.
  QSize DialogUnitsToPixels(int x, int y) const;

  QPushButton* DownloadButton;  // the default button, "OK"
  QPushButton* CloseButton;
  QCheckBox* IgnoreCheck;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool Necessary() const;
  void PaintNewer(QPainter& painter);
  void PaintUpToDate(QPainter& painter);
  void ShowAbout();

  brisnel::VersionInfo local_;
  brisnel::VersionInfo server_;
  bool ignored_ = false;
  bool userRequested_ = false;  // changes nothing in the window
  bool newer_ = false;
  bool initialised_ = false;

  QFont textFont_;
  QFont labelFont_;
  QRect labelRect_;
  bool dragging_ = false;
  QPoint dragOffset_;
};
