// The library's error window: Word output is not possible here.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace docout {

class ErrMsgForm : public QDialog {
 public:
  explicit ErrMsgForm(QWidget* parent = nullptr);

  std::array<QLabel*, 2> Label1{};
  QPushButton* Command1 = nullptr;

  void Command1_Click();
};

}  // namespace docout
