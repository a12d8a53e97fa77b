// What the two verified-section pages share: where the shear of a member is
// checked, which coefficient set gives the maximum moment and shear, the
// coefficient grid and the maxima, recomputed after every change.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "core/data/data_kajyu.h"
#include "core/data/data_mmtsdr.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_syousa.h"
#include "platform/ui/option_button.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QVBoxLayout;
namespace ui {
class ImText;
class PictureBox;
class Spread;
}  // namespace ui

class SyousaPage : public QWidget {
 public:
  // The frames' captions end in "(横枠)" on the frame-only page.
  SyousaPage(const char* formName, const QString& captionSuffix, QWidget* parent);

  // The maxima recomputed from the page's copies and shown.
  virtual void Cal_MomentSendan() = 0;
  // The page's maxima into their boxes ("0.00", empty without value).
  void SetImMmaxSmax();

  QGroupBox* Frame2;
  ui::OptionArray senSyousaIti;
  ui::ImText* imSyousaX;
  std::array<QLabel*, 2> LabelX{};  // "x =", "(m)"
  ui::PictureBox* PicSyousaiti;
  QGroupBox* Frame3;
  ui::OptionArray senBunken;
  ui::Spread* ssMmtSdr;
  QGroupBox* Frame1;
  QLabel* LabelTateWaku;
  std::array<QLabel*, 3> LabelTateWakuMoment{};
  std::array<QLabel*, 3> LabelTateWakuSendan{};
  std::array<ui::ImText*, 2> imMmax{};  // 0 vertical, 1 horizontal members
  std::array<ui::ImText*, 2> imSmax{};

  CDataSyousa DataSyousa;  // the copies every recomputation reads
  CDataNoriwaku DataNoriwaku;
  CDataKajyu DataKajyu;
  CDataMmtSdr DataMmtSdr;

 protected:
  // The column the page's own frames go in, above the shared ones.
  QVBoxLayout* Top() const { return top_; }
  // Options selected as a user would (their clicks fill and recompute),
  // then the x box and the grid.
  void FillShared();
  void FillGrid();
  // The x box re-checked when the page is to be left.
  bool RecheckX();
  // The vertical members' maxima enabled or not (case 0 has none).
  void EnableTateMaxima(bool enabled);

 private:
  void senSyousaIti_Click(int index);
  void senBunken_Click(int index);
  void imSyousaX_LostFocus();

  QVBoxLayout* top_;
};
