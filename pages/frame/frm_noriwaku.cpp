/*
 * Runs the frame page on which the whole outline is typed: the spans and overhangs of the vertical
 * and horizontal members beside the section grids of SectionPage. The grid works on the page's
 * copy DataNoriwaku; an accepted edit recalculates the total of its column and renews the colours.
 * The vertical total is compared with the effective slope length L', which is calculated from
 * DataTikei and DataNoriwaku and shown in its own box. An input aid can fill the vertical column
 * in one go. GetData reads the grid back before it commits the copies.
 */
#include "pages/frame/frm_noriwaku.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <variant>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "platform/text/vb_number.h"
#include "platform/ui/caption.h"
#include "platform/ui/common_control.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/spread.h"
#include "reference/dlg_hojyo_tatehari.h"
#include "shell/document_file.h"
#include "shell/page_helpers.h"

namespace frame {

// A replaceable hook whose default opens the dialog. The results are written to v only after
// kTrue; after a cancel the result fields keep what the caller put there.
std::function<int16_t(QWidget*, HojyoTatehariValues&)> HojyoTatehariShow = [](QWidget* owner,
                                                                              HojyoTatehariValues& v) -> int16_t {
  DlgHojyoTatehari dialog(owner);
  dialog.SetData(v.senKataSyori, v.LDash, v.totalLy, v.b, v.SpanY, v.ly, v.lc, v.ld, v.topFrame, v.bottomFrame);
  dialog.Show(owner);
  if (dialog.bOKCancel == kTrue) {
    v.ResultSpanY = dialog.SpanY;
    v.Pitch = dialog.Pitch;
    v.HariUp = dialog.HariUp;
    v.HariDown = dialog.HariDown;
  }
  return dialog.bOKCancel;
};

}  // namespace frame

namespace {

// Overall grid: rows 1-4 typed, row 5 the totals.
constexpr int kRowSpans = 1;
constexpr int kRowSpan = 2;
constexpr int kRowUpperLeft = 3;
constexpr int kRowLowerRight = 4;
constexpr int kRowTotal = 5;

// Zero vertical spans are allowed, and LockSpanLength then closes the span length; the horizontal
// member needs at least one span.
constexpr page::BoxFacts kSpanY{"", "スパン数", "－", "", "スパン数", 0, 98, "#0", "#0"};
constexpr page::BoxFacts kSpanX{"", "スパン数", "－", "", "スパン数", 1, 98, "#0", "#0"};
// The lower limit of 0.001 rules out a span length of zero, whereas the overhangs below may be
// zero.
constexpr page::BoxFacts kSpanLength{"", "スパン長", "l (m)", "", "スパン長", 0.001f, 9.999f, "0.000", "0.000"};
// The caption names both c and a because one row header serves both columns; the name later in the
// record differs per column.
constexpr page::BoxFacts kOverC{"", "張出し長 (c:上,a:左)", "l (m)", "", "上張出し長", 0, 9.999f, "0.000", "0.000"};
constexpr page::BoxFacts kOverD{"", "　〃　　 (d:下,b:右)", "l (m)", "", "下張出し長", 0, 9.999f, "0.000", "0.000"};
constexpr page::BoxFacts kOverA{"", "張出し長 (c:上,a:左)", "l (m)", "", "左張出し長", 0, 9.999f, "0.000", "0.000"};
constexpr page::BoxFacts kOverB{"", "　〃　　 (d:下,b:右)", "l (m)", "", "右張出し長", 0, 9.999f, "0.000", "0.000"};
// The largest entries still fit: 98 spans of 9.999 give 979.902, and two overhangs of 9.999 bring
// this to 999.900.
constexpr page::BoxFacts kTotal{"", "枠全長※", "L (m)", "", "枠全長", 0, 999.999f, "##0.000", "##0.000"};

// Colours carry red in the lowest byte, so 255 is pure red.
constexpr uint32_t kRed = 255;
constexpr uint32_t kBlack = 0;

// Valid only for columns 1 to 2 and rows 1 to 4, since the indexes are not checked. Column 2, row
// 3 gives facts[1][2], the left overhang; the total row has no entry here.
const page::BoxFacts& LayoutFacts(int col, int row) {
  static const page::BoxFacts* facts[2][4] = {{&kSpanY, &kSpanLength, &kOverC, &kOverD},
                                              {&kSpanX, &kSpanLength, &kOverA, &kOverB}};
  return *facts[col - 1][row - 1];
}

using LayoutValue = std::variant<int16_t*, double*>;

// Returns a pointer into n, so that reading and writing share one mapping from cell to member. The
// variant is needed because span counts are int16_t and lengths are double. Rows other than the
// first three fall to the lower or right overhang.
LayoutValue LayoutValueOf(CDataNoriwaku& n, int col, int row) {
  const bool y = col == 1;
  switch (row) {
    case kRowSpans: return y ? &n.SpanY : &n.SpanX;
    case kRowSpan: return y ? &n.ly : &n.lx;
    case kRowUpperLeft: return y ? &n.lc : &n.la;
    default: return y ? &n.ld : &n.lb;
  }
}

}  // namespace

frmNoriwaku::frmNoriwaku(QWidget* parent) : SectionPage(kFormName, "のり枠の設定", "frmNoriwaku/ImageList", parent) {
  ssWakuZentai = new ui::Spread(this);
  ssWakuZentai->setObjectName("ssWakuZentai");
  ssWakuZentai->SetReDraw(false);  // laid out once, when it is set up
  ssWakuZentai->SetRowHeaderCols(2);
  ssWakuZentai->SetColHeaderRows(1);
  ssWakuZentai->SetMaxCols(2);
  ssWakuZentai->SetMaxRows(5);
  ssWakuZentai->SetCellType(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), ui::CellType::Edit(5));
  ssWakuZentai->SetAlignment(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), Qt::AlignRight | Qt::AlignVCenter);
  // Header texts are taken from the records of column 1, so those of column 2 must suit the same
  // caption and symbol.
  for (int row = kRowSpans; row <= kRowLowerRight; ++row) {
    ssWakuZentai->SetText(ui::kSpreadHeader, row, QString::fromUtf8(LayoutFacts(1, row).caption));
    ssWakuZentai->SetText(ui::kSpreadHeader + 1, row, QString::fromUtf8(LayoutFacts(1, row).symbol));
  }
  ssWakuZentai->SetText(ui::kSpreadHeader, kRowTotal, QString::fromUtf8(kTotal.caption));
  ssWakuZentai->SetText(ui::kSpreadHeader + 1, kRowTotal, QString::fromUtf8(kTotal.symbol));
  ssWakuZentai->SetText(1, ui::kSpreadHeader, "y：縦枠");
  ssWakuZentai->SetText(2, ui::kSpreadHeader, "x：横枠");
  // The totals are calculated, so the user can't type in them.
  ssWakuZentai->SetLock(ui::CellRange(1, kRowTotal, 2, kRowTotal), true);
  ssWakuZentai->SetColWidth(ui::kSpreadHeader, 150);
  ssWakuZentai->SetColWidth(ui::kSpreadHeader + 1, 60);
  ssWakuZentai->SetColWidth(1, 80);
  ssWakuZentai->SetColWidth(2, 80);
  ssWakuZentai->SetReDraw(true);
  CommonControl::SetSpreadColor(*ssWakuZentai);

  imLDash = new ui::ImText(this);
  imLDash->setObjectName("imLDash");
  imLDash->setReadOnly(true);
  imLDash->SetReadOnlyLook(true);
  imLDash->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  imLDash->setFixedWidth(80);
  CommandInputTate = new QPushButton("縦枠入力補助", this);
  CommandInputTate->setObjectName("CommandInputTate");
  Label5 = new ui::Caption("※縦枠の全長と有効のり長を一致させてください。", this);
  Label6 = new ui::Caption("※張出し長が枠幅の半分に満たない場合は、枠全長に枠幅の半分がそれぞれ加算されます。", this);
  Label6->setWordWrap(true);
  Picture1 = new ui::PictureBox(this);
  Picture1->setObjectName("Picture1");
  Picture1->setMinimumSize(300, 230);
  Picture1->SetImageListPicture("frmNoriwaku/Picture1", 1);

  auto* overall = new QGroupBox("縦・横枠の外形", this);
  auto* ldash = new QHBoxLayout;
  ldash->addWidget(new ui::Caption("有効のり長", overall));
  ldash->addWidget(new ui::Caption("L'=", overall));
  ldash->addWidget(imLDash);
  ldash->addWidget(new ui::Caption("(m)", overall));
  ldash->addStretch();
  ldash->addWidget(CommandInputTate);
  auto* overallLayout = new QVBoxLayout(overall);
  overallLayout->addWidget(ssWakuZentai, 0, Qt::AlignLeft);
  overallLayout->addLayout(ldash);
  overallLayout->addWidget(Label5);
  overallLayout->addWidget(Label6);
  auto* outline = new QGroupBox("外形", this);
  auto* outlineLayout = new QVBoxLayout(outline);
  outlineLayout->addWidget(Picture1);

  auto* left = new QVBoxLayout;
  left->addWidget(MakeSectionFrame(nullptr));
  left->addWidget(MakeStirrupFrame());
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(overall);
  auto* pictures = new QHBoxLayout;
  pictures->addWidget(outline, 1);
  pictures->addWidget(PicWAKU, 1);
  right->addLayout(pictures, 1);
  auto* page = new QHBoxLayout(this);
  page->addLayout(left);
  page->addLayout(right, 1);

  // Both events lead to the same handler, which goes on only if the check reports a changed value.
  ssWakuZentai->onChange = [this](int col, int row) { ssWakuZentai_LeaveCell(col, row); };
  ssWakuZentai->onLeaveCell = [this](int col, int row, int, int, bool&) { ssWakuZentai_LeaveCell(col, row); };
  connect(CommandInputTate, &QPushButton::clicked, this, [this] { CommandInputTate_Click(); });
}

// --- refreshing -------------------------------------------------------------------------

void frmNoriwaku::ShowLDash() {
  // Also renews the totals, because the colour of the vertical total depends on the text just put
  // into the box.
  imLDash->SetText(QString::fromStdString(basImTextCheck::FormatImText(DataTikei.Cal_LDash(DataNoriwaku), kNoValue,
                                                                       "0.000")));
  ShowTotals();
}

void frmNoriwaku::ShowTotals() {
  page::FillCell(*ssWakuZentai, 1, kRowTotal, kTotal, DataNoriwaku.totalLy);
  page::FillCell(*ssWakuZentai, 2, kRowTotal, kTotal, DataNoriwaku.TotalLx);
  // L' is read back from the box and so has the three decimals shown there; a box without a number
  // counts as 0.
  const double ldash = basImTextCheck::TextToDouble(imLDash->Text().toStdString(), 0);
  // Only the vertical total is coloured, as L' has no counterpart for the horizontal members.
  CtrlModule::SetSpreadForeColor(*ssWakuZentai, 1, kRowTotal, DataNoriwaku.totalLy != ldash ? kRed : kBlack);
}

void frmNoriwaku::ColourOverhangs() {
  const CDataNoriwaku& n = DataNoriwaku;
  const auto colour = [this](int col, int row, double value, bool longEnough) {
    // An unset or zero overhang stays black even if its check fails; red marks only an overhang
    // that was entered and is too short. Black is set explicitly, so that an earlier red
    // disappears once the value is corrected.
    const bool red = value != kNoValue && value != 0 && !longEnough;
    CtrlModule::SetSpreadForeColor(*ssWakuZentai, col, row, red ? kRed : kBlack);
  };
  colour(1, kRowUpperLeft, n.lc, n.Check_lc());
  colour(1, kRowLowerRight, n.ld, n.Check_ld());
  colour(2, kRowUpperLeft, n.la, n.Check_la());
  colour(2, kRowLowerRight, n.lb, n.Check_lb());
}

// Zero spans leave no length to enter. Any other count opens the cell again, so this must run
// after each change of SpanY.
void frmNoriwaku::LockSpanLength() { ssWakuZentai->SetLock(ui::CellRange(1, kRowSpan), DataNoriwaku.SpanY == 0); }

void frmNoriwaku::FillLayoutGrid() {
  ssWakuZentai->SetText(ui::kSpreadHeader, ui::kSpreadHeader, "項目");
  ssWakuZentai->SetText(ui::kSpreadHeader + 1, ui::kSpreadHeader, "記号");
  for (int col = 1; col <= 2; ++col)
    for (int row = kRowSpans; row <= kRowLowerRight; ++row) {
      const LayoutValue value = LayoutValueOf(DataNoriwaku, col, row);
      // Span counts go through IntValue, so that both kinds of member reach FillCell as one type.
      page::FillCell(*ssWakuZentai, col, row, LayoutFacts(col, row),
                     std::holds_alternative<int16_t*>(value) ? page::IntValue(*std::get<int16_t*>(value))
                                                             : *std::get<double*>(value));
    }
  ssWakuZentai->SetText(1, kRowTotal,
                        QString::fromStdString(basImTextCheck::FormatImText(DataNoriwaku.totalLy, kNoValue, "0.000")));
  ssWakuZentai->SetText(2, kRowTotal,
                        QString::fromStdString(basImTextCheck::FormatImText(DataNoriwaku.TotalLx, kNoValue, "0.000")));
  LockSpanLength();
}

void frmNoriwaku::TotalsChanged() {
  // Colours and totals both depend on the section as well as on this grid, so both are renewed.
  ColourOverhangs();
  ShowTotals();
}

void frmNoriwaku::HeightChanged() { ShowLDash(); }

void frmNoriwaku::SectionsPicked() {
  // The section enters into L' and into the overhang checks; ShowLDash covers the totals too.
  ShowLDash();
  ColourOverhangs();
}

// --- the page operations ---------------------------------------------------------------

void frmNoriwaku::SetData(CDataNoriwaku& vNoriwaku, CDataTikei& vTikei, CDataStarrap& vStarrap) {
  // The copies come first because FillLayoutGrid reads DataNoriwaku and ShowLDash needs both. The
  // stirrup picture and the overhang colours follow FillSection, as they read data it has loaded.
  DataTikei.Copy(vTikei);
  DataNoriwaku.Copy(vNoriwaku);
  FillLayoutGrid();
  FillSection(vNoriwaku, vStarrap);
  ShowLDash();
  ShowStirrupPicture(DataStarrap.IsStarrap == kTrue);
  ColourOverhangs();
}

void frmNoriwaku::GetData(CDataNoriwaku& vNoriwaku, CDataStarrap& vStarrap) {
  // Takes every typed cell from its text, so that the copy matches the display before
  // CommitSection passes it on. Text that isn't a number becomes the no-value mark of its type.
  for (int col = 1; col <= 2; ++col)
    for (int row = kRowSpans; row <= kRowLowerRight; ++row) {
      const std::string text = CtrlModule::GetSpreadText(*ssWakuZentai, col, row).toStdString();
      const LayoutValue value = LayoutValueOf(DataNoriwaku, col, row);
      if (std::holds_alternative<int16_t*>(value))
        *std::get<int16_t*>(value) = basImTextCheck::TextToInteger(text, kNoValueInt16);
      else
        *std::get<double*>(value) = basImTextCheck::TextToDouble(text, kNoValue);
    }
  CommitSection(vNoriwaku, vStarrap);
}

int16_t frmNoriwaku::CheckData() {
  // Goes down the vertical column first, then the horizontal one, and stops at the first cell that
  // fails. The checks that combine several values run only after all single cells have passed.
  for (int col = 1; col <= 2; ++col)
    for (int row = kRowSpans; row <= kRowLowerRight; ++row)
      if (!page::RecheckCell(*ssWakuZentai, col, row, LayoutFacts(col, row))) return 0;
  if (!RecheckSectionCells(false)) return 0;
  double width = kNoValue;
  if (!CheckDepths(width)) return 0;
  if (!CheckStirrupSpacing() || !CheckStirrupsComplete()) return 0;
  // A total that differs from L' is shown in red, never refused.
  return -1;
}

// --- handlers ---------------------------------------------------------------------------

void frmNoriwaku::ssWakuZentai_LeaveCell(int col, int row) {
  // Headers and the total row can raise these events as well, but they have no record or member to
  // look up.
  if (col < 1 || col > 2 || row < kRowSpans || row > kRowLowerRight) return;
  const LayoutValue value = LayoutValueOf(DataNoriwaku, col, row);
  // The type held in the variant selects the integer or the double form of the check, which
  // receives the member itself.
  const page::Leave result =
      std::holds_alternative<int16_t*>(value)
          ? page::CheckCellOnLeave(*ssWakuZentai, col, row, LayoutFacts(col, row), *std::get<int16_t*>(value))
          : page::CheckCellOnLeave(*ssWakuZentai, col, row, LayoutFacts(col, row), *std::get<double*>(value));
  if (result != page::Leave::Changed) return;
  if (col == 1 && row == kRowSpans) LockSpanLength();
  // Of the cells in this grid, only the two overhang rows affect the overhang colours.
  if (row >= kRowUpperLeft) ColourOverhangs();
  // Each direction has its own total, so only the one belonging to the edited column is
  // recalculated, and this must precede ShowTotals.
  if (col == 1)
    DataNoriwaku.Cal_TotalLy();
  else
    DataNoriwaku.Cal_TotalLx();
  ShowTotals();
}

void frmNoriwaku::CommandInputTate_Click() {
  // The aid needs both L' and the frame width; if either is unset, a message says which and the
  // dialog isn't opened.
  const double ldash = page::BoxValue(*imLDash);
  if (ldash == kNoValue) {
    ui::MsgBox("有効のり長が設定されていません", ui::MsgButtons::Ok, ui::MsgIcon::None, AppTitle);
    return;
  }
  const double b = DataNoriwaku.Get_bx();
  if (b == kNoValue) {
    ui::MsgBox("枠幅が設定されていません", ui::MsgButtons::Ok, ui::MsgIcon::None, AppTitle);
    return;
  }
  if (!frame::HojyoTatehariShow) return;
  // The aid works on its own set of values, so DataNoriwaku stays unchanged unless the answer is
  // kTrue.
  frame::HojyoTatehariValues aid;
  aid.senKataSyori = DataTikei.senKataSyori;
  aid.LDash = ldash;
  aid.totalLy = DataNoriwaku.totalLy;
  aid.b = b;
  aid.SpanY = DataNoriwaku.SpanY;
  aid.ly = DataNoriwaku.ly;
  aid.lc = DataNoriwaku.lc;
  aid.ld = DataNoriwaku.ld;
  if (frame::HojyoTatehariShow(window(), aid) != kTrue) return;
  // The no-value mark is translated separately because it differs between double and int16_t. A
  // count that CInt can't convert also becomes kNoValueInt16.
  DataNoriwaku.SpanY = aid.ResultSpanY == kNoValue ? kNoValueInt16 : vb::CInt(aid.ResultSpanY).value_or(kNoValueInt16);
  DataNoriwaku.ly = aid.Pitch;
  DataNoriwaku.lc = aid.HariUp;
  DataNoriwaku.ld = aid.HariDown;
  // The results bypass the leave handler, so this code does its work itself: refill the four
  // cells, set the lock, recalculate the total and renew the colours.
  page::FillCell(*ssWakuZentai, 1, kRowSpans, kSpanY, page::IntValue(DataNoriwaku.SpanY));
  page::FillCell(*ssWakuZentai, 1, kRowSpan, kSpanLength, DataNoriwaku.ly);
  page::FillCell(*ssWakuZentai, 1, kRowUpperLeft, kOverC, DataNoriwaku.lc);
  page::FillCell(*ssWakuZentai, 1, kRowLowerRight, kOverD, DataNoriwaku.ld);
  // The aid may change the count to or from zero, so the lock is set anew.
  LockSpanLength();
  DataNoriwaku.Cal_TotalLy();
  ShowTotals();
  ColourOverhangs();
}
