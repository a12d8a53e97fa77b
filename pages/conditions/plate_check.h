// What the bearing-plate page of the anchor cases and the bearing-stress
// page of the rock-bolt cases share: the three frames "計算条件",
// "支圧応力度の照査" and "プレートの検討" with their boxes, the display of the
// computed values and the judgement of the bearing stress.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/option_button.h"
#include "shell/page_helpers.h"

class CDataPlate;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
namespace ui {
class FlatButton;
class FormulaLabel;
class ImText;
class Label;
}  // namespace ui

namespace conditions {

// The boxes the engineer types into.
inline constexpr page::BoxFacts kPlateHaba{"imHaba", "プレートの幅", "u =", "(mm)", "プレートの幅", 1, 999, "##0",
                                           "##0"};
inline constexpr page::BoxFacts kPlateMage{"imKyoyouMage", "プレートの許容曲げ応力度", "σpa =", "(N/mm<sup>2</sup>)",
                                           "プレートの許容曲げ応力度", 1, 999, "##0", "##0"};
inline constexpr page::BoxFacts kPlateAtusa{"imAtusa", "プレートの厚さ", "t =", "(mm)", "プレートの厚さ", 1, 99, "#0",
                                            "#0"};

struct PlateCheck {
  // Builds the frames into the page; `twoSpaces` writes the strength
  // symbols as the bearing-stress page does ("σck  =").
  PlateCheck(QWidget* page, bool twoSpaces, const char* habaName);

  // The strength box and its labels by the design method.
  void ShowStrength(double sigmaCk, double fck);
  // The frame width b shown: bx when the frame has two sections and bx is
  // the narrower, else by.
  void ShowFrame(double bx, double by, int16_t senDanmen, int16_t hakonuki);
  // The computed values and the colour of t.
  void ShowPlate(const CDataPlate& plate);
  void HanteiSiatu(const CDataPlate& plate);
  // The σpa button and the explanation button. A value picked through
  // `pick` (a page member, so tests can answer it) goes into the plate,
  // marks the case's plate result dirty and calls changed().
  void WireButtons(QWidget* page, CDataPlate& plate,
                   const std::function<int16_t(QWidget* owner, int16_t& selectNo)>& pick,
                   std::function<void()> changed);

  QGroupBox* FrameJyouken;
  QGroupBox* FrameCalcAType;
  QGroupBox* FrameOuryoku;
  QGroupBox* FramePlate;
  ui::ImText* imHaba;
  ui::ImText* imKyoyouMage;
  QPushButton* CommandKyoyouMage;
  ui::OptionArray OptCalcAType;
  ui::ImText* imKyodo;
  ui::ImText* imWakuhaba;
  ui::ImText* imHakonuki;
  ui::ImText* imMenseki;
  ui::ImText* imYuukouMenseki;
  ui::ImText* imKyoyouSiatu;
  ui::ImText* imSiatu;
  ui::Label* LabelHanteiSiatu;
  ui::Label* LabelHanteiOK;
  ui::ImText* imAtusa;
  ui::ImText* imMoment;
  ui::ImText* imHituyouAtusa;
  ui::FlatButton* CmdItaatu;
  QLabel* LblKyodoTitle;
  QLabel* LblKyodoKigou;
  ui::FormulaLabel* Line1;                  // Pt over Ap
  std::vector<ui::FormulaLabel*> LinePlate;  // (Pt/2)･D over 4, √(6･M over u･σpa)
  // Labels by what switches them: the bearing frame and its strength rows
  // (LblTitle, LblTani), the width and box-out rows, the σpa row (LblMage)
  // and the plate frame (LblPlateTitle).
  std::vector<QWidget*> LblTitle;
  std::vector<QWidget*> LblJyouken;
  std::vector<QWidget*> LblMage;
  std::vector<QWidget*> LblPlateTitle;

 private:
  bool twoSpaces_;
};

}  // namespace conditions
