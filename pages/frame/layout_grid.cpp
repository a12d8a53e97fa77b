/*
 * Builds and drives the grid in which the bolt layout of one face is typed, with the widgets,
 * messages and checks that layout pages share. TypedCell ties each editable cell to its limits and
 * to the field behind it, so showing, editing and re-checking work from one table. LeaveCell
 * stores an edit in the referenced haiti_ object, CalFrame derives the frame values in noriwaku_
 * from it, and FillFrame and ColourEnds display those. Recheck and ReadBack go the other way,
 * testing the cell texts and then copying them into the same two objects.
 */
#include "pages/frame/layout_grid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "platform/text/vb_number.h"
#include "platform/ui/caption.h"
#include "platform/ui/common_control.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/option_button.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_hojyo_tatehari.h"
#include "shell/document_file.h"

namespace frame {

namespace {

using page::BoxFacts;

// The typed cells, as the grid's control table gives them; the count's
// minimum follows the arrangement.
constexpr BoxFacts kNy{"", "本数、スパン数", "n,－", "", "本数", 1, 99, "#0", "#0"};
// A pitch has to be above zero, so its minimum is the smallest step that three decimals can show;
// the overhangs below may be 0.
constexpr BoxFacts kLpy{"", "ピッチ、スパン長", "lp,l (m)", "", "縦ピッチ", 0.001f, 9.999f, "0.000", "0.000"};
constexpr BoxFacts kLpc{"", "張出し長 (c:上,a:左)", "lp,l (m)", "", "上張出し長", 0, 9.999f, "0.000", "0.000"};
constexpr BoxFacts kLpd{"", "　〃　　 (d:下,b:右)", "lp,l (m)", "", "下張出し長", 0, 9.999f, "0.000", "0.000"};
// A pitch covers at least one span while an overhang may cover none, hence the minimum of 1 here
// and 0 for the ends. The captions stay empty because the row headers are taken from the column 1
// facts.
constexpr BoxFacts kSpanlpy{"", "", "", "", "縦ピッチに対するスパン数", 1, 9, "0", "0"};
constexpr BoxFacts kSpanlpc{"", "", "", "", "上張出しに対するスパン数", 0, 9, "0", "0"};
constexpr BoxFacts kSpanlpd{"", "", "", "", "下張出しに対するスパン数", 0, 9, "0", "0"};
// Both horizontal counts take 2 to 99, typed and re-checked alike.
constexpr BoxFacts kNx{"", "", "", "", "本数", 2, 99, "#0", "#0"};
constexpr BoxFacts kLpx{"", "", "", "", "横ピッチ", 0.001f, 9.999f, "0.000", "0.000"};
constexpr BoxFacts kLpa{"", "", "", "", "左張出し長", 0, 9.999f, "0.000", "0.000"};
constexpr BoxFacts kLpb{"", "", "", "", "右張出し長", 0, 9.999f, "0.000", "0.000"};
constexpr BoxFacts kSpanlpx{"", "", "", "", "横ピッチに対するスパン数", 1, 9, "0", "0"};
constexpr BoxFacts kSpanlpa{"", "", "", "", "左張出しに対するスパン数", 0, 9, "0", "0"};
constexpr BoxFacts kSpanlpb{"", "", "", "", "右張出しに対するスパン数", 0, 9, "0", "0"};
// Only the caption and symbol of this entry are used, for the row header: TypedCell has no case
// for the total row, so the limits are not applied.
constexpr BoxFacts kTotal{"", "枠全長※", "L (m)", "", "枠全長", 0, 9999.999f, "0.000", "0.000"};

// Indexed by row - 1, so the order must follow kRowCount to kRowTotal; kRowUpper (3), for example,
// takes entry 2, kLpc.
constexpr const BoxFacts* kRowHeaders[] = {&kNy, &kLpy, &kLpc, &kLpd, &kTotal};

constexpr uint32_t kRed = 255;
constexpr uint32_t kBlack = 0;

// The text colour of a cell, leaving the active cell where the user is.
void Colour(ui::Spread& grid, int col, int row, uint32_t colour) {
  grid.SetForeColor(ui::CellRange(col, row), ui::VbColor(colour));
}

QString Q(const char* text) { return QString::fromUtf8(text); }

// IntValue turns the 16-bit count into the number range of the lengths, so that the same kNoValue
// marks a missing value in both fill helpers.
void FillInt(ui::Spread& grid, int col, int row, int16_t value, const char* pattern) {
  grid.SetText(col, row, QString::fromStdString(basImTextCheck::FormatImText(page::IntValue(value), kNoValue, pattern)));
}
void FillReal(ui::Spread& grid, int col, int row, double value) {
  grid.SetText(col, row, QString::fromStdString(basImTextCheck::FormatImText(value, kNoValue, "0.000")));
}

}  // namespace

QGroupBox* MakeArrangementFrame(QWidget* parent, ui::OptionArray& senHaiti) {
  auto* frame = new QGroupBox("配置方法", parent);
  auto* layout = new QVBoxLayout(frame);
  // The position of a caption becomes its option index, which is used directly as senHaiti. The
  // order must therefore stay kAllPoints, kStaggered, kFree.
  const char* captions[] = {"全格子点に配置", "千鳥配置", "自由に配置"};
  for (int i = 0; i < 3; ++i) layout->addWidget(senHaiti.Add(i, captions[i], frame));
  return frame;
}

// Both pointers are outputs: the caller's members are set to the new boxes, which the returned
// group box owns as their Qt parent. Handlers can be attached only after this call.
QGroupBox* MakeEndFrames(QWidget* parent, ui::CheckBox*& senWakuUp, ui::CheckBox*& senWakuDown) {
  auto* frame = new QGroupBox("のり肩・のり尻の横枠の設置", parent);
  auto* layout = new QVBoxLayout(frame);
  senWakuUp = new ui::CheckBox("のり肩に設置", frame);
  senWakuUp->setObjectName("senWakuUp");
  senWakuDown = new ui::CheckBox("のり尻に設置", frame);
  senWakuDown->setObjectName("senWakuDown");
  layout->addWidget(senWakuUp);
  layout->addWidget(senWakuDown);
  layout->addStretch();
  return frame;
}

ui::ImText* MakeLDashBox(QWidget* parent, const char* name) {
  auto* box = new ui::ImText(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->SetReadOnlyLook(true);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box->setFixedWidth(80);
  return box;
}

// The row is created without a parent, so the caller has to add it to a layout, which then takes
// ownership of it.
QHBoxLayout* LDashRow(QWidget* parent, ui::ImText* box) {
  auto* row = new QHBoxLayout;
  row->addWidget(new ui::Caption("有効のり長", parent));
  row->addWidget(new ui::Caption("L'=", parent));
  row->addWidget(box);
  row->addWidget(new ui::Caption("(m)", parent));
  return row;
}

void ShowLDash(ui::ImText& box, double ldash) {
  box.SetText(QString::fromStdString(basImTextCheck::FormatImText(ldash, kNoValue, "0.000")));
}

// The click handlers must test the same flag that is passed as quiet. It ends as false whatever it
// was before, so a caller that needs a longer quiet phase has to set it again afterwards.
void SelectQuietly(ui::OptionArray& options, int index, bool& quiet) {
  quiet = true;
  if (index >= 0 && index < options.Count())
    options.SetValue(index, true);
  else if (const int selected = options.Selected(); selected >= 0)
    options.SetValue(selected, false);
  quiet = false;
}

// The overhang test comes first and ends the check, so the user sees one message at a time even
// when both conditions fail.
bool CheckFrameSpans(const CDataNoriwaku& noriwaku, int16_t stage) {
  if (noriwaku.CheckDataHaridasiErr(stage)) {
    ui::MsgBox("［張出し長］がマイナスになっています。", ui::MsgButtons::Ok, ui::MsgIcon::None, AppTitle);
    return false;
  }
  if (noriwaku.CheckDataSpanErr(stage)) {
    ui::MsgBox("［スパン数］が 98 以上となっています。", ui::MsgButtons::Ok, ui::MsgIcon::None, AppTitle);
    return false;
  }
  return true;
}

bool CheckChidori(int16_t heiyou, const CDataKajyu& kajyu, int16_t senHaiti) {
  // All three conditions must meet for a refusal. An anchor case (heiyou not 0) passes with every
  // arrangement, and a rock-bolt case passes as long as the arrangement is not staggered.
  if (heiyou != 0 || kajyu.IsRockNonHaridashi != kTrue || senHaiti != kStaggered) return true;
  ui::MsgBox("千鳥配置にする場合は、[作用荷重]で「張出し部を考慮しない」を解除して下さい。", ui::MsgButtons::Ok,
             ui::MsgIcon::Information, AppTitle);
  return false;
}

// The four pointers in aid must be set, since they are dereferenced without a test once L' and the
// member width are known to exist. They are written only after the dialog is confirmed, so a
// cancelled dialog leaves the face's values untouched.
bool InputTate(QWidget* owner, const CDataTikei& tikei, const CDataNoriwaku& noriwaku, const TateAid& aid) {
  if (aid.LDash == kNoValue) {
    ui::MsgBox("有効のり長が設定されていません。", ui::MsgButtons::Ok, ui::MsgIcon::Information, AppTitle);
    return false;
  }
  double b = noriwaku.Get_bx();
  if (b == kNoValue) {
    ui::MsgBox("枠幅が設定されていません。", ui::MsgButtons::Ok, ui::MsgIcon::Information, AppTitle);
    return false;
  }
  // The dialog is handed local copies, which keeps the case data out of its reach until the
  // results are taken over below.
  int16_t kataSyori = tikei.senKataSyori;
  double ldash = aid.LDash;
  double total = aid.totalLy;
  int16_t count = *aid.ny;
  double pitch = *aid.lpy;
  double upper = *aid.lpc;
  double lower = *aid.lpd;
  // The page stores these flags as 1 or 0; they are turned into kTrue or kFalse here for the
  // dialog.
  int16_t wakuUp = noriwaku.senWakuUp != 0 ? kTrue : kFalse;
  int16_t wakuDown = noriwaku.senWakuDown != 0 ? kTrue : kFalse;
  int16_t senHaiti = aid.senHaiti;
  // A generic lambda, because the anchor and rock-bolt dialogs are separate types that offer the
  // same members. Each dialog is a local of the branch that runs it, so its results must be copied
  // out before the branch returns.
  auto run = [&](auto& dialog) -> bool {
    dialog.SetData(kataSyori, ldash, total, b, count, pitch, upper, lower, wakuUp, wakuDown, senHaiti);
    if (dialog.Show(owner) != kTrue) return false;
    *aid.ny = dialog.SpanY == DlgHojyoTatehariAid::kUnsetCount ? kNoValueInt16
                                                               : vb::CInt(dialog.SpanY).value_or(kNoValueInt16);
    *aid.lpy = dialog.Pitch;
    *aid.lpc = dialog.HariUp;
    *aid.lpd = dialog.HariDown;
    return true;
  };
  if (aid.heiyou != 0) {
    DlgHojyoTatehariAnchor dialog(owner);
    return run(dialog);
  }
  DlgHojyoTatehariRock dialog(owner);
  return run(dialog);
}

// The grid keeps references to both data objects, not copies, so they must outlive it. The second
// flag picks the fields of the second layout for the grid's whole life, and the role decides which
// cells stay locked.
LayoutGrid::LayoutGrid(QWidget* parent, CDataHaiti& haiti, CDataNoriwaku& noriwaku, bool second, Role role)
    : haiti_(haiti), noriwaku_(noriwaku), second_(second), role_(role) {
  ssHaiti = new ui::Spread(parent);
  ui::Spread& g = *ssHaiti;
  g.SetRowHeaderCols(2);
  g.SetColHeaderRows(2);
  g.SetMaxCols(6);
  g.SetMaxRows(5);
  // Enter leaves the cell as Tab does, so that its check and the totals
  // follow at once.
  g.SetEditEnterAction(ui::EnterAction::Next);
  g.SetCellType(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), ui::CellType::Edit(6));
  g.SetAlignment(ui::CellRange(1, 1, 6, 5), Qt::AlignRight | Qt::AlignVCenter);
  g.AddCellSpan(1, ui::kSpreadHeader, 3, 1);
  g.SetText(1, ui::kSpreadHeader, "y：縦枠");
  g.AddCellSpan(4, ui::kSpreadHeader, 3, 1);
  g.SetText(4, ui::kSpreadHeader, "x：横枠");
  // The two directions repeat the same three columns, so base 0 fills columns 1 to 3 and base 3
  // fills columns 4 to 6. The caption of the span-number column needs a third line, which is put
  // into data row 1; that cell holds no value and is locked below.
  for (int base : {0, 3}) {
    g.SetText(base + 1, ui::kSpreadHeader + 1, "ﾛｯｸﾎﾞﾙﾄ");
    g.SetText(base + 2, ui::kSpreadHeader + 1, "のり枠");
    g.SetText(base + 3, ui::kSpreadHeader + 1, "のり枠の");
    g.SetText(base + 3, kRowCount, "スパン数");
    g.SetAlignment(ui::CellRange(base + 3, kRowCount), Qt::AlignCenter);
  }
  for (int row = kRowCount; row <= kRowTotal; ++row) {
    g.SetText(ui::kSpreadHeader, row, Q(kRowHeaders[row - 1]->caption));
    g.SetText(ui::kSpreadHeader + 1, row, Q(kRowHeaders[row - 1]->symbol));
  }
  g.AddCellSpan(2, kRowTotal, 2, 1);
  g.AddCellSpan(5, kRowTotal, 2, 1);
  // Frame columns, the captions of row 1 and the totals are never typed.
  g.SetLock(ui::CellRange(kColFrameY, kRowCount, kColFrameY, kRowTotal), true);
  g.SetLock(ui::CellRange(kColFrameX, kRowCount, kColFrameX, kRowTotal), true);
  g.SetLock(ui::CellRange(kColSpanY, kRowCount), true);
  g.SetLock(ui::CellRange(kColSpanX, kRowCount), true);
  g.SetLock(ui::CellRange(1, kRowTotal, 6, kRowTotal), true);
  // These locks mirror TakesCell: the lower face takes only column 1 and the two overhang span
  // numbers. ApplyArrangement must not release them, which is why it tests the role before
  // touching such cells.
  if (role_ == Role::Lower) {
    g.SetLock(ui::CellRange(kColBoltX, kRowCount, kColBoltX, kRowLower), true);
    g.SetLock(ui::CellRange(kColSpanX, kRowPitch, kColSpanX, kRowLower), true);
    g.SetLock(ui::CellRange(kColSpanY, kRowPitch), true);
  }
  g.SetColWidth(ui::kSpreadHeader, 150);
  g.SetColWidth(ui::kSpreadHeader + 1, 62);
  for (int col = 1; col <= 6; ++col) g.SetColWidth(col, col % 3 == 0 ? 64 : 72);
  CommonControl::SetSpreadColor(g);
}

int16_t& LayoutGrid::ny() { return second_ ? haiti_.ny2 : haiti_.ny; }
int16_t& LayoutGrid::nx() { return second_ ? haiti_.nx2 : haiti_.nx; }
double& LayoutGrid::lpy() { return second_ ? haiti_.lpy2 : haiti_.lpy; }
double& LayoutGrid::totalLy() { return second_ ? noriwaku_.TotalLy2 : noriwaku_.totalLy; }

void LayoutGrid::SetBoltCaption(int16_t heiyou) {
  const QString caption = heiyou != 0 ? "アンカー" : "ﾛｯｸﾎﾞﾙﾄ";
  ssHaiti->SetText(kColBoltY, ui::kSpreadHeader + 1, caption);
  ssHaiti->SetText(kColBoltX, ui::kSpreadHeader + 1, caption);
}

// Maps a cell to its facts and to exactly one of the three pointers, which is how callers tell a
// count, a length and a span number apart. The key is col * 10 + row, so column 3, row 2 gives 32,
// the pitch span number. Frame columns, totals and the caption cells 31 and 61 return false and
// leave t unchanged. The pointers lead into haiti_, so writing through them changes the page's
// working copy even though the method is const.
bool LayoutGrid::TypedCell(int col, int row, Typed& t) const {
  CDataHaiti& h = haiti_;
  const bool s = second_;
  switch (col * 10 + row) {
    // The facts are copied into t, so the minimum can follow the arrangement without altering the
    // shared constant.
    case 11: t = {kNy, s ? &h.ny2 : &h.ny}; t.facts.min = countMin_; return true;
    case 12: t = {kLpy, nullptr, s ? &h.lpy2 : &h.lpy}; return true;
    case 13: t = {kLpc, nullptr, s ? &h.lpc2 : &h.lpc}; return true;
    case 14: t = {kLpd, nullptr, s ? &h.lpd2 : &h.lpd}; return true;
    case 32: t = {kSpanlpy, nullptr, nullptr, s ? &h.Spanlpy2 : &h.Spanlpy}; return true;
    case 33: t = {kSpanlpc, nullptr, nullptr, s ? &h.Spanlpc2 : &h.Spanlpc}; return true;
    case 34: t = {kSpanlpd, nullptr, nullptr, s ? &h.Spanlpd2 : &h.Spanlpd}; return true;
    case 41: t = {kNx, s ? &h.nx2 : &h.nx}; return true;
    case 42: t = {kLpx, nullptr, s ? &h.lpx2 : &h.lpx}; return true;
    case 43: t = {kLpa, nullptr, s ? &h.lpa2 : &h.lpa}; return true;
    case 44: t = {kLpb, nullptr, s ? &h.lpb2 : &h.lpb}; return true;
    case 62: t = {kSpanlpx, nullptr, nullptr, s ? &h.Spanlpx2 : &h.Spanlpx}; return true;
    case 63: t = {kSpanlpa, nullptr, nullptr, s ? &h.Spanlpa2 : &h.Spanlpa}; return true;
    case 64: t = {kSpanlpb, nullptr, nullptr, s ? &h.Spanlpb2 : &h.Spanlpb}; return true;
    default: return false;
  }
}

// Being typed in the table is not enough for the lower face: its x columns and pitch span number
// have fields too, but they are not accepted from the user here.
bool LayoutGrid::TakesCell(int col, int row) const {
  if (role_ == Role::Whole) return true;
  return col == kColBoltY || (col == kColSpanY && (row == kRowUpper || row == kRowLower));
}

void LayoutGrid::ShowCell(int col, int row) {
  Typed t;
  if (!TypedCell(col, row, t)) return;
  if (t.count)
    FillInt(*ssHaiti, col, row, *t.count, t.facts.display);
  else if (t.length)
    FillReal(*ssHaiti, col, row, *t.length);
  else
    FillInt(*ssHaiti, col, row, t.span->Count(), t.facts.display);
}

// Span numbers are not filled here but in FillFrame. The lock comes last and depends on the stored
// count, not on the cell text.
void LayoutGrid::FillLayout() {
  for (int col : {kColBoltY, kColBoltX})
    for (int row = kRowCount; row <= kRowLower; ++row) ShowCell(col, row);
  LockPitchByCount();
}

// Only the texts go; the stored values remain. This matters because ApplyArrangement looks at the
// text of the count cell, and a leftover "1" would make it erase the count of the newly loaded
// case.
void LayoutGrid::ClearLayout() {
  for (int col : {kColBoltY, kColBoltX})
    for (int row = kRowCount; row <= kRowLower; ++row) ssHaiti->SetText(col, row, QString());
}

void LayoutGrid::FillColumn1() {
  for (int row = kRowCount; row <= kRowLower; ++row) ShowCell(kColBoltY, row);
  LockPitchByCount();
}

// A single bolt has no neighbour to measure a pitch to, so the pitch cell is closed at a count of
// 1 and open otherwise, including when the count is missing.
void LayoutGrid::LockPitchByCount() { ssHaiti->SetLock(ui::CellRange(kColBoltY, kRowPitch), ny() == 1); }

void LayoutGrid::FillTotals(double ldash) {
  const CDataNoriwaku& n = noriwaku_;
  const double vertical = second_ ? n.TotalLy2 : n.totalLy;
  FillReal(*ssHaiti, kColBoltY, kRowTotal, vertical);
  FillReal(*ssHaiti, kColBoltX, kRowTotal, second_ ? n.TotalLx2 : n.TotalLx);
  // With no L' the limit is 0, so a positive total turns red. The comparison is strict: with L' =
  // 10, a total of 10 stays black and 10.5 is red.
  const double limit = ldash == kNoValue ? 0 : ldash;
  Colour(*ssHaiti, kColBoltY, kRowTotal,
                                 vertical != kNoValue && vertical > limit ? kRed : kBlack);
}

void LayoutGrid::FillFrame(double ldash) {
  FillTotals(ldash);
  const CDataNoriwaku& n = noriwaku_;
  ui::Spread& g = *ssHaiti;
  const bool s = second_;
  FillInt(g, kColFrameY, kRowCount, s ? n.SpanY2 : n.SpanY, "#0");
  FillReal(g, kColFrameY, kRowPitch, s ? n.ly2 : n.ly);
  FillReal(g, kColFrameY, kRowUpper, s ? n.lc2 : n.lc);
  FillReal(g, kColFrameY, kRowLower, s ? n.ld2 : n.ld);
  // Starts at the pitch row because row 1 of the span-number columns holds a caption.
  for (int row = kRowPitch; row <= kRowLower; ++row) {
    ShowCell(kColSpanY, row);
    ShowCell(kColSpanX, row);
  }
  FillInt(g, kColFrameX, kRowCount, s ? n.SpanX2 : n.SpanX, "#0");
  FillReal(g, kColFrameX, kRowPitch, s ? n.lx2 : n.lx);
  FillReal(g, kColFrameX, kRowUpper, s ? n.La2 : n.la);
  FillReal(g, kColFrameX, kRowLower, s ? n.lb2 : n.lb);
}

void LayoutGrid::ColourEnds() {
  const CDataNoriwaku& n = noriwaku_;
  const auto colour = [this](int col, int row, double value, bool longEnough) {
    // A missing or zero end length stays black even if its check fails; only an existing overhang
    // that is too short is marked.
    const bool red = value != kNoValue && value != 0 && !longEnough;
    Colour(*ssHaiti, col, row, red ? kRed : kBlack);
  };
  if (second_) {
    colour(kColFrameY, kRowUpper, n.lc2, n.Check_lc2());
    colour(kColFrameY, kRowLower, n.ld2, n.Check_ld2());
    colour(kColFrameX, kRowUpper, n.La2, n.Check_la2());
    colour(kColFrameX, kRowLower, n.lb2, n.Check_lb2());
  } else {
    colour(kColFrameY, kRowUpper, n.lc, n.Check_lc());
    colour(kColFrameY, kRowLower, n.ld, n.Check_ld());
    colour(kColFrameX, kRowUpper, n.la, n.Check_la());
    colour(kColFrameX, kRowLower, n.lb, n.Check_lb());
  }
}

// Works from the typed bolt layout to the frame layout. The span lengths come first because the
// end lengths are computed from them, and the totals come last because they take no arguments and
// rely on the values already stored in noriwaku_.
void LayoutGrid::CalFrame() {
  CDataHaiti& h = haiti_;
  CDataNoriwaku& n = noriwaku_;
  // The end lengths get the span length as stored; a missing one counts
  // as 0 only within the calculation, the stored span keeps no value.
  if (second_) {
    n.ly2 = h.Cal_Wakuly2();
    n.lx2 = h.Cal_Wakulx2();
    // Local copies are passed so that a change the calculation makes to its argument cannot reach
    // the stored span lengths.
    double lx = n.lx2;
    double ly = n.ly2;
    n.La2 = h.Cal_Wakula2(lx);
    n.lb2 = h.Cal_Wakulb2(lx);
    n.lc2 = h.Cal_Wakulc2(ly);
    n.ld2 = h.Cal_Wakuld2(ly);
    n.SpanY2 = h.Cal_WakuSpanY2();
    n.SpanX2 = h.Cal_WakuSpanX2();
    n.Cal_TotalLy2();
    n.Cal_TotalLx2();
  } else {
    n.ly = h.Cal_Wakuly();
    n.lx = h.Cal_Wakulx();
    double lx = n.lx;
    double ly = n.ly;
    n.la = h.Cal_Wakula(lx);
    n.lb = h.Cal_Wakulb(lx);
    n.lc = h.Cal_Wakulc(ly);
    n.ld = h.Cal_Wakuld(ly);
    n.SpanY = h.Cal_WakuSpanY();
    n.SpanX = h.Cal_WakuSpanX();
    n.Cal_TotalLy();
    n.Cal_TotalLx();
  }
}

// Only the limit is kept here; TypedCell puts it into the count's facts at the next lookup. One
// row of bolts is allowed on all grid points, while the other arrangements need two.
void LayoutGrid::SetCountCellType(int16_t senHaiti) { countMin_ = senHaiti == kAllPoints ? 1 : 2; }

// An unknown arrangement changes no locks but still gets the minimum of 2. Locks are set before
// values are corrected, and the corrections go to both the stored field and the cell so that the
// two do not drift apart.
void LayoutGrid::ApplyArrangement(int16_t senHaiti) {
  ui::Spread& g = *ssHaiti;
  const bool whole = role_ == Role::Whole;
  const auto lock = [&](int col, int row, bool locked) { g.SetLock(ui::CellRange(col, row), locked); };
  switch (senHaiti) {
    case kAllPoints:
      for (int row = kRowPitch; row <= kRowLower; ++row) {
        // For the lower face the pitch row is skipped, so the lock set in the constructor stays in
        // force under every arrangement.
        if (whole || row != kRowPitch) lock(kColSpanY, row, true);
        if (whole) lock(kColSpanX, row, true);
      }
      break;
    case kStaggered:
      for (int row = kRowPitch; row <= kRowLower; ++row) {
        // Staggered layouts leave only the overhang span numbers to the user; the pitch span
        // number remains locked.
        if (whole || row != kRowPitch) lock(kColSpanY, row, row == kRowPitch);
        if (whole) lock(kColSpanX, row, row == kRowPitch);
      }
      break;
    case kFree:
      // The pitch may still be locked from a count of 1. That count is emptied further down, so
      // the pitch can be opened here.
      lock(kColBoltY, kRowPitch, false);
      for (int row = kRowPitch; row <= kRowLower; ++row) {
        if (whole || row != kRowPitch) lock(kColSpanY, row, false);
        if (whole) lock(kColSpanX, row, false);
      }
      break;
    default: break;
  }
  SetCountCellType(senHaiti);
  if (senHaiti != kAllPoints && g.GetText(kColBoltY, kRowCount).trimmed() == "1") {
    ny() = kNoValueInt16;
    g.SetText(kColBoltY, kRowCount, QString());
  }
  SpanCount& spanlpy = second_ ? haiti_.Spanlpy2 : haiti_.Spanlpy;
  // Free layouts let the user edit this number, whose minimum is 1, so a stored 0 would fall
  // outside its limits. A number that is not set is left alone.
  if (senHaiti == kFree && spanlpy.IsSet() && spanlpy.Count() == 0) {
    spanlpy = SpanCount(1);
    ShowCell(kColSpanY, kRowPitch);
  }
}

// Takes over one edited cell: limits first, then the staggered rule, then the store, so a refusal
// at either step leaves the stored value as it was. Cells the grid does not take store nothing but
// still ask for a recompute.
LayoutGrid::Edit LayoutGrid::LeaveCell(int col, int row, const std::function<bool()>& chidoriOk) {
  Typed t;
  if (!TypedCell(col, row, t) || !TakesCell(col, row)) return {false, true};
  // Outside the free arrangement this number is not the user's to choose, so the cell shows the
  // stored value again and nothing is recomputed.
  if (col == kColSpanY && row == kRowPitch && haiti_.senHaiti != kFree) {
    ShowCell(col, row);
    return {false, false};
  }
  ui::Spread& g = *ssHaiti;
  // The three field kinds are brought to one double, with kNoValue for a missing one, so that a
  // single check can handle them all. The old value is kept for restoring the cell.
  double stored = t.count ? page::IntValue(*t.count) : t.length ? *t.length : t.span->IsSet() ? double(*t.span) : kNoValue;
  double value = stored;
  const page::Leave result = page::CheckCellOnLeave(g, col, row, t.facts, value);
  if (result == page::Leave::Refused) return {false, true};
  // A count passed through unchanged is no new layout to refuse.
  if (row == kRowCount && value != kNoValue && result == page::Leave::Changed && chidoriOk && !chidoriOk()) {
    // The field has not been written yet, so putting the old text back is enough to undo the edit.
    page::FillCell(g, col, row, t.facts, stored);
    return {false, false};
  }
  // A count that is empty or does not fit 16 bits is stored as kNoValueInt16.
  if (t.count)
    *t.count = value == kNoValue ? kNoValueInt16 : vb::CInt(value).value_or(kNoValueInt16);
  else if (t.length)
    *t.length = value;
  else
    *t.span = value;
  if (col == kColBoltY && row == kRowCount) {
    // A pitch left from a larger count would still enter the calculation, so it is removed from
    // both the field and the cell before the lock is set.
    if (ny() == 1) {
      lpy() = kNoValue;
      g.SetText(kColBoltY, kRowPitch, QString());
    }
    LockPitchByCount();
  }
  return {true, true};
}

// Stops at the first failing cell, so the order of the checks decides which message the user sees;
// the count comes first. The count minimum is taken from the senHaiti argument, not from
// countMin_.
bool LayoutGrid::Recheck(int16_t senHaiti) const {
  const auto check = [this](int col, int row, float min) {
    Typed t;
    TypedCell(col, row, t);
    // A negative min means that the cell keeps the limit from its facts.
    if (min >= 0) t.facts.min = min;
    return page::RecheckCell(*ssHaiti, col, row, t.facts);
  };
  if (!check(kColBoltY, kRowCount, senHaiti == kAllPoints ? 1 : 2)) return false;
  // On all grid points the pitch span number is fixed, and on the lower face it belongs to the
  // upper one, so it is checked only when neither applies.
  if (role_ == Role::Whole && senHaiti != kAllPoints && !check(kColSpanY, kRowPitch, -1)) return false;
  for (int row : {kRowPitch, kRowUpper, kRowLower})
    if (!check(kColBoltY, row, -1)) return false;
  for (int row : {kRowUpper, kRowLower})
    if (!check(kColSpanY, row, -1)) return false;
  // The x columns of a lower face are not typed there, so they are left out of its check.
  if (role_ == Role::Lower) return true;
  for (int row = kRowCount; row <= kRowLower; ++row)
    if (!check(kColBoltX, row, -1)) return false;
  for (int row = kRowPitch; row <= kRowLower; ++row)
    if (!check(kColSpanX, row, -1)) return false;
  return true;
}

// Reads the bolt and frame columns only. Span numbers and totals are not read, so they keep what
// LeaveCell, ApplyArrangement and CalFrame stored. Text that gives no number becomes the matching
// no-value, and lengths return with the decimals shown in the cell.
void LayoutGrid::ReadBack() {
  const auto text = [this](int col, int row) { return CtrlModule::GetSpreadText(*ssHaiti, col, row).toStdString(); };
  const auto count = [&](int col, int row) { return basImTextCheck::TextToInteger(text(col, row), kNoValueInt16); };
  const auto real = [&](int col, int row) { return basImTextCheck::TextToDouble(text(col, row), kNoValue); };
  CDataHaiti& h = haiti_;
  CDataNoriwaku& n = noriwaku_;
  if (second_) {
    h.ny2 = count(1, 1), h.lpy2 = real(1, 2), h.lpc2 = real(1, 3), h.lpd2 = real(1, 4);
    h.nx2 = count(4, 1), h.lpx2 = real(4, 2), h.lpa2 = real(4, 3), h.lpb2 = real(4, 4);
    n.SpanY2 = count(2, 1), n.ly2 = real(2, 2), n.lc2 = real(2, 3), n.ld2 = real(2, 4);
    n.SpanX2 = count(5, 1), n.lx2 = real(5, 2), n.La2 = real(5, 3), n.lb2 = real(5, 4);
  } else {
    h.ny = count(1, 1), h.lpy = real(1, 2), h.lpc = real(1, 3), h.lpd = real(1, 4);
    h.nx = count(4, 1), h.lpx = real(4, 2), h.lpa = real(4, 3), h.lpb = real(4, 4);
    n.SpanY = count(2, 1), n.ly = real(2, 2), n.lc = real(2, 3), n.ld = real(2, 4);
    n.SpanX = count(5, 1), n.lx = real(5, 2), n.la = real(5, 3), n.lb = real(5, 4);
  }
}

}  // namespace frame
