// "すべり面勾配": one of the case's slip-surface angles, picked as the
// stability page's θ.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "platform/ui/im_text.h"
#include "platform/ui/option_button.h"

class QLabel;
class QPushButton;
class QWidget;
namespace ui {
class ImText;
class PictureBox;
}  // namespace ui

class DlgSankouAlpha : public QDialog {
 public:
  explicit DlgSankouAlpha(QWidget* parent = nullptr);

  // The case number and its three angles (degrees, no-value when unset).
  void SetData(int16_t senAlpha, double Alpha1, double Alpha2, double Alpha3);
  // Modal over the owner given at construction; -1 after OK, else 0.
  int16_t ShowForm();
  // The angle of the chosen row, as passed in.
  double GetData() const;

  // The page's call: -1 with the chosen angle in alpha after OK, else 0
  // with alpha untouched.
  static int16_t Select(QWidget* owner, int16_t senAlpha, double Alpha1, double Alpha2, double Alpha3,
                        double& alpha);

  // The figure shown for a case; 0 for none.
  static int FigureOf(int16_t senAlpha);
  inline static constexpr const char* kImageList = "DlgSankouAlpha/ImageList1";
  inline static constexpr const char* kUnfit = "計算時のすべり面勾配としてこの値は適切ではありません。";

  int16_t bOKCancel = 0;
  int16_t Selected() const { return selected_; }

  ui::OptionArray optAlpha;
  std::array<ui::ImText*, 3> imAlpha{};
  // Whether row i (0-2) is offered.
  bool RowShown(int i) const { return !imAlpha[static_cast<size_t>(i)]->isHidden(); }
  ui::PictureBox* PicSyaAlpha;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 protected:
  void reject() override;

 private:
  void cmdOK_Click();

  struct Row {
    ui::OptionButton* option;
    QLabel* unit;
  };
  std::array<Row, 3> rows_{};
  int16_t sen_ = 0;
  std::array<double, 3> alpha_{};
  int16_t selected_ = 0;
};
