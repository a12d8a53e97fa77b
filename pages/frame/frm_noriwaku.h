// The frame page of the frame-only cases of the sprayed frame ("のり枠の
//設定"): the member sections and stirrups as on the bolt and anchor cases'
// page, and the overall layout of the frame (spans, span lengths, overhangs)
// with its totals against the effective slope length L'.
#pragma once

#include <functional>

#include "core/data/data_tikei.h"
#include "pages/frame/section_grids.h"
#include "shell/page_contract.h"

class QLabel;

namespace frame {

// What the vertical-layout input aid (DlgHojyoTatehari) is given and hands
// back after OK.
struct HojyoTatehariValues {
  // Given, in the dialog's SetData order.
  int16_t senKataSyori = 0;
  double LDash = kNoValue;
  double totalLy = kNoValue;
  double b = kNoValue;  // width of the horizontal frames, mm
  int16_t SpanY = kNoValueInt16;
  double ly = kNoValue;
  double lc = kNoValue;
  double ld = kNoValue;
  int16_t topFrame = kTrue;
  int16_t bottomFrame = kTrue;
  // Handed back.
  double ResultSpanY = kNoValue;
  double Pitch = kNoValue;
  double HariUp = kNoValue;
  double HariDown = kNoValue;
};
// Shows the input aid modally; its bOKCancel (-1 after OK). Tests put
// their own answers here.
extern std::function<int16_t(QWidget* owner, HojyoTatehariValues& values)> HojyoTatehariShow;

}  // namespace frame

class frmNoriwaku : public SectionPage, public shell::IfrmNoriwaku {
 public:
  explicit frmNoriwaku(QWidget* parent = nullptr);

  void SetData(CDataNoriwaku& vNoriwaku, CDataTikei& vTikei, CDataStarrap& vStarrap) override;
  void GetData(CDataNoriwaku& vNoriwaku, CDataStarrap& vStarrap) override;
  int16_t CheckData() override;

  CDataTikei DataTikei;  // read only: L' and the input aid

  ui::Spread* ssWakuZentai;
  ui::ImText* imLDash;
  QPushButton* CommandInputTate;
  QLabel* Label5;
  QLabel* Label6;
  ui::PictureBox* Picture1;

  void ssWakuZentai_LeaveCell(int col, int row);
  void CommandInputTate_Click();

 protected:
  void TotalsChanged() override;
  void HeightChanged() override;
  void SectionsPicked() override;

 private:
  void FillLayoutGrid();
  void LockSpanLength();
  void ShowLDash();
  void ShowTotals();
  void ColourOverhangs();
};
