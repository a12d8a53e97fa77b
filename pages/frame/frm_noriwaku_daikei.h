// The frame page of the trapezoid-frame method ("のり枠の設定"): nothing is
// typed here. It shows the sections of the prefabricated frame, with the
// box-out of the bolt cases, and opens the standard table to look at.
#pragma once

#include <QWidget>

#include "shell/page_contract.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class PictureBox;
}  // namespace ui

class frmNoriwakuDaikei : public QWidget, public shell::IfrmNoriwakuDaikei {
 public:
  explicit frmNoriwakuDaikei(QWidget* parent = nullptr);

  ui::PictureBox* PicWAKU;
  QPushButton* CmdDanmen;
  QGroupBox* FrameGaikei;
  ui::PictureBox* PicGaikei;
  QGroupBox* FrameHakonuki;
  QLabel* LblHakonuki;

  void CmdDanmen_Click();

 private:
  // Picture and frames of the current case, as the page is loaded.
  void Form_Load();
};
