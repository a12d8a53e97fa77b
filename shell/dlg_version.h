// "バージョン情報": the program's version, with the readme at hand.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class DlgVersion : public QDialog {
 public:
  explicit DlgVersion(QWidget* parent = nullptr);

  QLabel* LabelVersion;
  QPushButton* CmdReadme;
  QPushButton* CmdClose;

 private:
  void CmdReadme_Click();
};
