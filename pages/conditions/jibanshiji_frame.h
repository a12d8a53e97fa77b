// What the rock-bolt and ground-anchor pages share: the frame "地盤の支持力"
// (the ground-bearing pressure of the frame under one bolt or anchor
// against the allowable bearing capacity) and the commit of an anchorage
// box, which raises the anchorage flag of the current case.
#pragma once

#include <QGroupBox>
#include <array>
#include <cstdint>
#include <functional>

#include "shell/page_helpers.h"

class CDataTeityaku;
class CDataNoriwaku;
class QLabel;
class QPushButton;
namespace ui {
class CheckBox;
class ImText;
class Label;
}  // namespace ui

namespace conditions {

class JibanshijiFrame : public QGroupBox {
 public:
  explicit JibanshijiFrame(QWidget* parent = nullptr);

  // The page's copies the frame reads and writes; both outlive the frame.
  void Bind(CDataTeityaku& teityaku, CDataNoriwaku& noriwaku);

  // The labels, the button and both boxes follow on (qa white, q pale
  // grey, button face when off); `store` also writes Jibanshiji.
  void EnableJibanshiji(bool on, bool store);
  // Fills qa and q from the data ("###0") and judges.
  void ShowValues();
  // LabJiban(9): "?" in black while q or qa has no value, "OK" when qa
  // reaches q, else "OUT".
  void HanteiJibanshiji();

  // The allowable capacity picked from its table: -1 with the value after OK.
  std::function<int16_t(QWidget* owner, double& value)> pickJibanshiji;
  // Run after a click of the check box has been applied.
  std::function<void()> onCheck;

  ui::ImText* imTq;
  ui::ImText* imTqa;
  ui::CheckBox* ChkJibanshiji;
  QPushButton* CmdJibanshiji;
  std::array<QLabel*, 9> LabJiban{};  // captions, symbols and units
  ui::Label* LabJiban9;               // the judgement

 private:
  void imTqa_LostFocus();
  void CmdJibanshiji_Click();

  CDataTeityaku* teityaku_ = nullptr;
  CDataNoriwaku* noriwaku_ = nullptr;
};

}  // namespace conditions
