// The layout grid of the bolt and anchor layout pages: bolt counts,
// pitches, overhangs and span numbers along the slope (y, the vertical
// frames) and across it (x, the horizontal frames), with the frame layout
// that follows from them (spans, span lengths, end lengths, totals).
//
// One grid edits one face of the case: the first layout of CDataHaiti and
// CDataNoriwaku, or the second (the upper face of the two-stage cases).
// The grid stores each accepted cell in the page's working copies; the
// page recomputes (Cal_WakuZentai) when the grid says so.
#pragma once

#include <cstdint>
#include <functional>

#include "core/data/data_haiti.h"
#include "core/data/data_kajyu.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_tikei.h"
#include "shell/page_helpers.h"

class QGroupBox;
class QHBoxLayout;
class QWidget;
namespace ui {
class CheckBox;
class ImText;
class OptionArray;
class Spread;
}  // namespace ui

namespace frame {

// Arrangements (CDataHaiti.senHaiti).
inline constexpr int16_t kAllPoints = 0;
inline constexpr int16_t kStaggered = 1;
inline constexpr int16_t kFree = 2;

// Rows and columns of the layout grid.
inline constexpr int kRowCount = 1;
inline constexpr int kRowPitch = 2;
inline constexpr int kRowUpper = 3;  // c (top) and a (left)
inline constexpr int kRowLower = 4;  // d (bottom) and b (right)
inline constexpr int kRowTotal = 5;
inline constexpr int kColBoltY = 1;
inline constexpr int kColFrameY = 2;
inline constexpr int kColSpanY = 3;
inline constexpr int kColBoltX = 4;
inline constexpr int kColFrameX = 5;
inline constexpr int kColSpanX = 6;

// The pieces every layout page shows: the frame "配置方法" with its three
// options, the frame of the shoulder and toe frames, an L' box and its
// labelled row.
QGroupBox* MakeArrangementFrame(QWidget* parent, ui::OptionArray& senHaiti);
QGroupBox* MakeEndFrames(QWidget* parent, ui::CheckBox*& senWakuUp, ui::CheckBox*& senWakuDown);
ui::ImText* MakeLDashBox(QWidget* parent, const char* name);
QHBoxLayout* LDashRow(QWidget* parent, ui::ImText* box);
// L' shown in a box in "0.000".
void ShowLDash(ui::ImText& box, double ldash);

// The notes below the grids.
inline constexpr const char* kEndNote =
    "※張出し長が枠幅の半分に満たない場合は枠全長に枠幅の半分がそれぞれ加算されます。";
inline constexpr const char* kTotalNote = "※縦枠全長は有効のり長以下となるようにしてください。";

// The staggered-layout rule: a rock-bolt case whose load ignores the
// overhang (IsRockNonHaridashi) takes no staggered layout. A refusal shows
// its message; true when the arrangement may stand.
bool CheckChidori(int16_t heiyou, const CDataKajyu& kajyu, int16_t senHaiti);

// Selects option `index` while `quiet` holds its click back (a page showing
// a stored value); an index the array does not have selects none.
void SelectQuietly(ui::OptionArray& options, int index, bool& quiet);

// The frame check of a layout page on leaving (stage 1, or 2 for both
// stages): no negative overhang and fewer than 98 spans. A refusal shows
// its message; true when the frame may stand.
bool CheckFrameSpans(const CDataNoriwaku& noriwaku, int16_t stage);

// The vertical-layout input aid of one face: L' (the number in the page's
// box, no-value when empty) and the face's total are passed to the
// rock-bolt or anchor aid with the face's count, pitch and overhangs,
// which it replaces after OK. False when nothing changed (no L', no member
// width, cancelled).
struct TateAid {
  int16_t heiyou = 0;
  double LDash = kNoValue;
  double totalLy = kNoValue;
  int16_t senHaiti = 0;
  int16_t* ny = nullptr;
  double* lpy = nullptr;
  double* lpc = nullptr;
  double* lpd = nullptr;
};
bool InputTate(QWidget* owner, const CDataTikei& tikei, const CDataNoriwaku& noriwaku, const TateAid& aid);

class LayoutGrid {
 public:
  // Whole: every layout cell is typed. Lower: the lower face of the
  // two-stage cases, whose x direction and pitch span number come from the
  // upper face.
  enum class Role { Whole, Lower };

  LayoutGrid(QWidget* parent, CDataHaiti& haiti, CDataNoriwaku& noriwaku, bool second, Role role);

  ui::Spread* ssHaiti;

  // Header row 2 of the bolt columns: "ﾛｯｸﾎﾞﾙﾄ" or, for anchors, "アンカー".
  void SetBoltCaption(int16_t heiyou);

  // The bolt layout into columns 1 and 4, and the pitch lock (SetSpreadHaiti).
  void FillLayout();
  // The totals (red above L'), then the frame cells and span numbers
  // (SetSpreadWaku). An L' without a value counts as 0.
  void FillFrame(double ldash);
  void FillTotals(double ldash);
  // End lengths shorter than their limit are red (ChangeColorHaridasi).
  void ColourEnds();
  // The frame layout of the face from its bolt layout: span lengths, end
  // lengths, span counts and totals, each stored before the next is read.
  void CalFrame();
  // Empties the typed cells of columns 1 and 4, so that a page filled again
  // finds no count of the case shown before.
  void ClearLayout();
  // Column 1 after the input aid: the four values and the pitch lock.
  void FillColumn1();

  // Steps of the arrangement change for this grid: span-number locks,
  // count minimum, a count of 1 emptied (staggered, free), a pitch span
  // number of 0 made 1 (free).
  void ApplyArrangement(int16_t senHaiti);

  // A cell left by the user. The staggered rule is asked of every typed
  // count; `accepted` when the text was stored (or equals the stored value),
  // `recompute` when the page recomputes.
  struct Edit {
    bool accepted = false;
    bool recompute = false;
  };
  Edit LeaveCell(int col, int row, const std::function<bool()>& chidoriOk);

  // CheckData's re-check of the typed cells; a failing cell shows its
  // message and becomes the active cell.
  bool Recheck(int16_t senHaiti) const;

  // The grid back into the working copies (ReadSpread).
  void ReadBack();

  // The cells a face's values show in, for the two-stage copies.
  void ShowCell(int col, int row);

  int16_t CountMin() const { return countMin_; }

  // The face's values.
  int16_t& ny();
  int16_t& nx();
  double& lpy();
  double& totalLy();

 private:
  struct Typed {
    page::BoxFacts facts;
    int16_t* count = nullptr;
    double* length = nullptr;
    SpanCount* span = nullptr;
  };
  bool TypedCell(int col, int row, Typed& typed) const;
  bool TakesCell(int col, int row) const;
  void LockPitchByCount();
  void SetCountCellType(int16_t senHaiti);

  CDataHaiti& haiti_;
  CDataNoriwaku& noriwaku_;
  bool second_;
  Role role_;
  int16_t countMin_ = 1;
};

}  // namespace frame
