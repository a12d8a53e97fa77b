/*
 * Shows the calculated candidates of a GT frame case in three grids: the conditions, the candidate
 * list and a row of limits below it. The page works on gt_, its own copy of the case, which
 * SetData fills and GetData hands back; Ready also copies it to the case before a report runs.
 * Ticking a candidate moves chosen_ and the list's selectNo together, while editing a bar count
 * recalculates that candidate and refills the grids. Call SetData before relying on any contents,
 * as Load does the first fill.
 */
#include "results/frm_gt_frame_kekka.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "core/calc/gt_frame_calc.h"
#include "core/common/im_text.h"
#include "core/common/mlength.h"
#include "core/common/no_value_math.h"
#include "core/data/data_gtf_haiti.h"
#include "core/data/data_gtf_houkai_inf.h"
#include "core/data/data_gtf_kekka_item.h"
#include "core/data/data_gtf_kekka_list.h"
#include "core/data/data_gtf_tikei.h"
#include "core/data/data_gtf_waku_inf.h"
#include "core/shared_state.h"
#include "platform/ui/common_control.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/line.h"
#include "platform/ui/message_service.h"
#include "platform/ui/option_button.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_scroll.h"
#include "results/report_run.h"
#include "shell/word_out.h"
#include "results/kekka_grids.h"
#include "shell/document_file.h"

using NoValueMath::Has;
using namespace results::grids;

namespace {

constexpr int kCols = 11;
// Marks that no candidate is chosen. Candidates are numbered from 1, so it cannot collide with a
// row.
constexpr int16_t kNone = -32768;
// Candidate rows: height 12 of the grid's point measure, in pixels.
constexpr int kRowHeight = 20;

QString Length(const MLength& v) {
  if (v.IsNull()) return {};
  int16_t type = kMLengthGlobal;
  return Fmt(v.M(), ProjectFormat::MLength(type, 0).c_str());
}
QString Num(double v, const std::string& pattern) { return Fmt(v, pattern.c_str()); }

// A candidate with both bar counts given.
bool Counted(const CDataGTFKekkaItem& it) {
  return it.nx != 0 && it.ny != 0 && it.nx != kNoValueInt16 && it.ny != kNoValueInt16;
}

// A candidate with results to judge.
bool Computed(const CDataGTFKekkaItem& it) { return Counted(it) && it.Hantei != kGTFHanteiIncalculable; }

}  // namespace

frmGTFrameKekka::frmGTFrameKekka(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("計算結果");
  SpdJyouken = new ui::Spread(this);
  SpdJyouken->setObjectName("SpdJyouken");
  SpdKekkaList = new ui::Spread(this);
  SpdKekkaList->setObjectName("SpdKekkaList");
  SpdHantei = new ui::Spread(this);
  SpdHantei->setObjectName("SpdHantei");
  ChkInternet = new ui::CheckBox("Webページへの参照を有効にする", this);
  ChkInternet->setObjectName("ChkInternet");
  WebBrowser = results::MakeWebPanel(this);
  // The panel must exist first, since WebInfo is constructed on a reference to it.
  web_ = std::make_unique<results::WebInfo>(*WebBrowser, "GTFrame/Syousai/index.htm");
  Line1 = new ui::Line(ui::Line::Direction::Horizontal, this);
  Line1->setObjectName("Line1");
  Line2 = new ui::Line(ui::Line::Direction::Horizontal, this);
  Line2->setObjectName("Line2");
  Line2->SetBorderColor(Qt::white);
  Line2->SetBorderWidth(2);
  Picture1 = new ui::PictureBox(this);
  Picture1->setObjectName("Picture1");
  Picture1->setVisible(false);  // no construction picture for this page
  const char* const previews[] = {"計算書印刷（簡易）", "計算書印刷（詳細）"};
  const char* const words[] = {"Word出力（簡易）", "Word出力（詳細）"};
  for (std::size_t i = 0; i < 2; ++i) {
    CmdPreview[i] = new QPushButton(QString::fromUtf8(previews[i]), this);
    CmdPreview[i]->setObjectName(QString("CmdPreview%1").arg(i));
    // The index is captured by value, so each button keeps its own number after the loop ends: 0
    // for the simple report, 1 for the detailed one.
    connect(CmdPreview[i], &QPushButton::clicked, this, [this, i] { CmdPreview_Click(static_cast<int>(i)); });
    CmdWord[i] = new QPushButton(QString::fromUtf8(words[i]), this);
    CmdWord[i]->setObjectName(QString("CmdWord%1").arg(i));
    connect(CmdWord[i], &QPushButton::clicked, this, [this, i] { CmdWord_Click(static_cast<int>(i)); });
  }

  // Conditions.
  ui::Spread& j = *SpdJyouken;
  j.SetMaxCols(1);
  j.SetMaxRows(6);
  j.SetColHeaderRows(1);
  j.SetRowHeaderCols(2);
  j.SetText(ui::kSpreadHeader, ui::kSpreadHeader, "計算条件");
  j.AddCellSpan(ui::kSpreadHeader, ui::kSpreadHeader, 2, 1);
  j.SetText(ui::kSpreadHeader, 1, "のり枠");
  j.AddCellSpan(ui::kSpreadHeader, 1, 1, 2);
  j.SetText(ui::kSpreadHeader, 3, "すべり面");
  j.AddCellSpan(ui::kSpreadHeader, 3, 1, 4);
  const char* const items[] = {"断面形状 ： 枠幅×枠高", "GTフォーム", "表層すべりの長さ", "表層すべりの幅",
                               "表層すべりの深さ", "すべり面角度"};
  for (int r = 1; r <= 6; ++r) j.SetText(ui::kSpreadHeader + 1, r, QString::fromUtf8(items[r - 1]));
  j.SetColWidth(ui::kSpreadHeader, 60);
  j.SetColWidth(ui::kSpreadHeader + 1, 170);
  j.SetColWidth(1, 170);
  j.SetCellType(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), ui::CellType::Static());
  j.SetLock(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), true);
  j.SetAlignment(ui::CellRange(1, 1, 1, 6), Qt::AlignRight | Qt::AlignVCenter);
  j.View()->setFocusPolicy(Qt::NoFocus);
  // The size is fixed from the hint, so rows, headers and column widths have to be set before this
  // point.
  j.setFixedSize(j.sizeHint());

  // Candidates: two header rows.
  ui::Spread& g = *SpdKekkaList;
  g.SetMaxCols(kCols);
  g.SetColHeaderRows(2);
  g.SetRowHeadersShow(false);
  const int top = ui::kSpreadHeader, low = top + 1;
  // Writes one header cell and joins cells only when it covers more than one column or row. The
  // joined area starts at the given cell and runs right and down.
  auto head = [&g](int col, int row, const char* text, int cols, int rows) {
    g.SetText(col, row, QString::fromUtf8(text));
    if (cols > 1 || rows > 1) g.AddCellSpan(col, row, cols, rows);
  };
  head(1, top, "選択", 1, 2);
  head(2, top, "枠間隔 (m)", 2, 1);
  head(2, low, "縦枠", 1, 1);
  head(3, low, "横枠", 1, 1);
  head(4, top, "すべり部分に\n含まれる枠本数", 2, 1);
  head(4, low, "nx", 1, 1);
  head(5, low, "ny", 1, 1);
  head(6, top, "のり枠に作用する荷重\n(kN)", 1, 2);
  head(7, top, "Pr", 1, 2);
  head(8, top, "引張耐力", 2, 1);
  head(8, low, "横枠部", 1, 1);
  head(9, low, "縦枠部", 1, 1);
  head(10, top, "定着長さ(m)", 1, 2);
  head(11, top, "判定", 1, 2);
  g.SetRowHeight(top, 36);
  g.SetRowHeight(low, 22);
  // Both grids take their widths from this array, which keeps each limit under the column it
  // belongs to. A new column needs an entry here, a header and a larger kCols.
  const int widths[] = {40, 60, 60, 56, 56, 96, 150, 70, 70, 80, 54};
  for (int c = 1; c <= kCols; ++c) g.SetColWidth(c, widths[c - 1]);

  ui::Spread& h = *SpdHantei;
  h.SetMaxCols(kCols);
  h.SetMaxRows(1);
  h.SetColHeadersShow(false);
  h.SetRowHeadersShow(false);
  for (int c = 1; c <= kCols; ++c) h.SetColWidth(c, widths[c - 1]);
  h.SetCellType(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), ui::CellType::Static());
  h.SetLock(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), true);
  h.SetAlignment(ui::CellRange(1, 1, kCols, 1), Qt::AlignCenter);
  h.View()->setFocusPolicy(Qt::NoFocus);
  h.setFixedHeight(h.sizeHint().height());
  // The limit row stands under the candidates' columns and scrolls with them.
  h.View()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The link runs one way, from the candidates to the limit row, whose own scroll bar is hidden.
  connect(g.View()->horizontalScrollBar(), &QScrollBar::valueChanged, h.View()->horizontalScrollBar(),
          &QScrollBar::setValue);

  g.onButtonClicked = [this](int col, int row, int) { SpdKekkaList_ButtonClicked(col, row); };
  g.onChange = [this](int col, int row) { SpdKekkaList_Change(col, row); };
  ChkInternet->onClick = [this] { ChkInternet_Click(); };

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* b : CmdPreview) buttons->addWidget(b);
  for (QPushButton* b : CmdWord) buttons->addWidget(b);
  auto* upper = new QHBoxLayout;
  upper->addWidget(SpdJyouken, 0, Qt::AlignTop);
  upper->addWidget(Picture1);
  upper->addStretch(1);
  auto* grids = new QVBoxLayout;
  grids->setSpacing(0);
  grids->addWidget(SpdKekkaList, 1, Qt::AlignLeft);
  grids->addWidget(SpdHantei, 0, Qt::AlignLeft);
  // The page takes the height it is given: the candidates as many rows as
  // there is room for, the web panel the rest.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  auto* top2 = new QVBoxLayout(this);
  top2->addLayout(upper);
  top2->addLayout(grids, 100);
  top2->addLayout(buttons);
  top2->addWidget(Line1);
  top2->addWidget(Line2);
  top2->addWidget(ChkInternet);
  top2->addWidget(WebBrowser->Widget(), 1);
}

// Keeps the address of the caller's case as well as a copy of its data, because Ready writes back
// to it later. The case must therefore outlive its use by this page.
void frmGTFrameKekka::SetData(CDataGTFrame& DataGTFrame) {
  caseGt_ = &DataGTFrame;
  gt_.Copy(DataGTFrame);
  Load();
}

void frmGTFrameKekka::GetData(CDataGTFrame& DataGTFrame) {
  // Copying gt_ onto itself is skipped, for a caller that passes the page's own object.
  if (&DataGTFrame != &gt_) DataGTFrame.Copy(gt_);
}

void frmGTFrameKekka::Load() {
  // While this is set, the grid handlers return at once, so filling the cells is not mistaken for
  // the user's edits and does not set ModifyFlag.
  loading_ = true;
  CommonControl::SetSpreadColor(*SpdJyouken);
  CommonControl::SetSpreadColor(*SpdKekkaList);
  CommonControl::SetSpreadColor(*SpdHantei);
  CDataGTFKekkaList& list = gt_.DataKekkaList();
  const int16_t count = list.Count();
  // A selection outside the list chooses nothing.
  chosen_ = list.selectNo >= 1 && list.selectNo <= count ? list.selectNo : kNone;
  list.selectNo = chosen_;
  // With pattern type 0 the tick column is hidden, so the user cannot choose. The first candidate
  // is then chosen below unless the list already holds a valid choice.
  const bool single = gt_.DataHaiti().CalcPaternType == 0;
  SpdKekkaList->SetColHidden(1, single);
  SpdHantei->SetColHidden(1, single);
  if (single && count > 0 && chosen_ == kNone) {
    chosen_ = 1;
    list.selectNo = 1;
  }
  // The grids are filled after the choice is settled, because both the ticks and the limit row
  // read chosen_.
  SetSpreadJyouken();
  SetSpreadKekkaList();
  // The chosen candidate in view.
  if (chosen_ != kNone) ui::ShowCell(*SpdKekkaList, 2, chosen_);
  // The document's choice of panel; setting the box is not the user's click.
  const int16_t value = InternetFlag == -1 ? 1 : 0;
  auto click = std::move(ChkInternet->onClick);
  ChkInternet->SetValue(value);
  ChkInternet->onClick = std::move(click);
  web_->Show(value, false);
  // The page stands at its parent's top left.
  move(0, 0);
  loading_ = false;
}

// Fills the six condition values. A missing value leaves its cell empty, without a unit, and the
// section size needs both width and height to appear.
void frmGTFrameKekka::SetSpreadJyouken() {
  ui::Spread& j = *SpdJyouken;
  const CDataGTFWakuInf& w = gt_.DataWakuInf();
  j.SetText(1, 1, !w.WakuHaba.IsNull() && !w.WakuTakasa.IsNull()
                      ? Length(w.WakuHaba) + " × " + Length(w.WakuTakasa) + " (m)"
                      : QString());
  j.SetText(1, 2, QString::fromStdString(w.GTName));
  // There may be no slip data for the terrain; the pointer is tested in each of the four rows
  // below, which are then cleared.
  const CDataGTFHoukaiInf* h = gt_.GETHoukaiTikei();
  auto len = [](const MLength& v) { return v.IsNull() ? QString() : Length(v) + " (m)"; };
  j.SetText(1, 3, h ? len(h->SuberiL) : QString());
  j.SetText(1, 4, h ? len(h->SuberiLx) : QString());
  j.SetText(1, 5, h ? len(h->SuberiD) : QString());
  j.SetText(1, 6, h && Has(h->SuberiAlpha()) ? Num(h->SuberiAlpha(), ProjectFormat::angle()) + " (°)" : QString());
}

// Colouring a cell makes it the grid's current one: the user's place is
// put back after the fill, not left on the last cell coloured.
void frmGTFrameKekka::SetSpreadKekkaList() {
  ui::Spread& g = *SpdKekkaList;
  const int col = g.ActiveCol(), row = g.ActiveRow();
  FillKekkaList();
  // The row is capped in case the list has become shorter: row 5 in a list of 3 becomes row 3.
  g.SetActiveCell(col, std::min(row, g.MaxRows()));
}

// Rewrites every candidate row from gt_. It sets the row count first, then the cell types and
// locks for whole columns, and then the values row by row. Call it through SetSpreadKekkaList to
// keep the user's current cell.
void frmGTFrameKekka::FillKekkaList() {
  ui::Spread& g = *SpdKekkaList;
  CDataGTFKekkaList& list = gt_.DataKekkaList();
  const int16_t count = list.Count();
  const CDataGTFHaiti& haiti = gt_.DataHaiti();
  const bool trial = haiti.CalcPaternType != 0;
  const bool arc = gt_.DataTikei().KeijyouType != 0;
  g.SetMaxRows(count);
  for (int r = 1; r <= count; ++r) g.SetRowHeight(r, kRowHeight);
  // No taller than its rows: the room left goes to the web panel.
  g.setMaximumHeight(g.sizeHint().height());
  g.SetText(7, ui::kSpreadHeader, trial ? "Pr , Pw" : "Pr");
  // Done before the return for an empty list, so that limits from an earlier fill do not remain on
  // screen.
  SetSpreadHantei();
  if (count <= 0) return;
  // The whole block is made static and locked first, and the tick and count columns are then
  // opened again. In the reverse order the general setting would close them.
  g.SetCellType(ui::CellRange(ui::kSpreadAll, 1, ui::kSpreadAll, count), ui::CellType::Static());
  g.SetCellType(ui::CellRange(1, 1, 1, count), ui::CellType::Check());
  g.SetCellType(ui::CellRange(4, 1, 5, count), ui::CellType::Number(0, 99, 0));
  g.SetLock(ui::CellRange(ui::kSpreadAll, 1, ui::kSpreadAll, count), true);
  g.SetLock(ui::CellRange(1, 1, 1, count), false);
  g.SetLock(ui::CellRange(4, 1, 5, count), false);
  g.SetAlignment(ui::CellRange(2, 1, kCols, count), Qt::AlignRight | Qt::AlignVCenter);
  g.SetAlignment(ui::CellRange(11, 1, 11, count), Qt::AlignCenter);
  for (int16_t r = 1; r <= count; ++r) {
    const CDataGTFKekkaItem& it = list.Item(r);
    g.SetChecked(1, r, r == chosen_);
    g.SetText(2, r, Length(it.TateSpan));
    // The horizontal spacing is shown as free when the layout says so, except with pattern type 1,
    // where the candidate's own spacing is shown.
    g.SetText(3, r, haiti.YokoSpanType != 0 && haiti.CalcPaternType != 1 ? QString("任意") : Length(it.YokoSpan));
    Put(g, 4, r, Fmt(it.nx, "0"), it.nx == 0 ? kRed : kBlack);
    Put(g, 5, r, Fmt(it.ny, "0"), it.ny == 0 ? kRed : kBlack);
    // The result columns are emptied in black first. Several paths below write nothing, and a red
    // text from the previous fill would otherwise stay in the cell.
    for (int c = 6; c <= 11; ++c) Put(g, c, r, QString(), kBlack);
    const bool counted = Counted(it);
    if (counted && it.Hantei == kGTFHanteiIncalculable) {
      // Nothing further to show for a candidate that cannot be computed;
      // a zero count says why by itself.
      Put(g, 6, r, "計算不可", kRed);
      continue;
    }
    if (counted) {
      if (Has(it.Pd)) g.SetText(6, r, Num(it.Pd, ProjectFormat::Calc()));
      // The judgement flags use -1 for a pass, so any other value counts as a failure and is shown
      // in red.
      const bool pOk = it.P_Hantei == -1;
      const QString pr = Num(it.Pr, ProjectFormat::Calc()), pw = Num(it.Pw, ProjectFormat::Calc());
      // In trial patterns each row carries its own comparison, such as "120 ≦ 150" for Pr = 120
      // and Pw = 150. In pattern type 0 the cell holds Pr alone, and Pw stands in the limit row.
      if (trial) {
        Put(g, 7, r, pr + (pOk ? " ≦ " : " ＞ ") + pw, pOk ? kBlack : kRed);
      } else {
        Put(g, 7, r, pr, pOk ? kBlack : kRed);
      }
      const bool yOk = it.HippariYoko.Hantei == -1;
      Put(g, 8, r, Num(it.HippariYoko.AnzenSyousa, ProjectFormat::Syousa()), yOk ? kBlack : kRed);
      // The vertical frame is judged only when the terrain's shape type is not 0; otherwise a dash
      // marks the column as not applying.
      if (arc) {
        const bool tOk = it.HippariTate.Hantei == -1;
        Put(g, 9, r, Num(it.HippariTate.AnzenSyousa, ProjectFormat::Syousa()), tOk ? kBlack : kRed);
      } else {
        g.SetText(9, r, "-");
      }
      const bool lOk = it.Le_Hantei == -1;
      if (!it.Le.IsNull()) Put(g, 10, r, Length(it.Le), lOk ? kBlack : kRed);
    }
    // Any other judgement value leaves the cell blank, as cleared above.
    if (it.Hantei == kGTFHanteiOK) PutJudgement(g, 11, r, true);
    else if (it.Hantei == kGTFHanteiNG) PutJudgement(g, 11, r, false);
  }
}

// The limit row speaks for the chosen candidate, else the last computed one.
void frmGTFrameKekka::SetSpreadHantei() {
  ui::Spread& h = *SpdHantei;
  // Everything is cleared first, because the returns below leave the row as it stands.
  for (int c = 1; c <= kCols; ++c) h.SetText(c, 1, QString());
  CDataGTFKekkaList& list = gt_.DataKekkaList();
  // The scan runs through the whole list and keeps the last match. If none is computed, the row
  // stays empty, without even the dash in column 9.
  int16_t lastComputed = kNone;
  for (int16_t r = 1; r <= list.Count(); ++r)
    if (Computed(list.Item(r))) lastComputed = r;
  if (lastComputed == kNone) return;
  const bool arc = gt_.DataTikei().KeijyouType != 0;
  if (!arc) h.SetText(9, 1, "-");
  // A chosen candidate that is not computed does not fall back to another one. If 3 is chosen but
  // cannot be computed while 5 can, no limits appear, rather than those of 5 under the choice of
  // 3.
  const int16_t shown = chosen_ == kNone ? lastComputed : (Computed(list.Item(chosen_)) ? chosen_ : kNone);
  if (shown == kNone) return;
  const CDataGTFKekkaItem& it = list.Item(shown);
  if (gt_.DataHaiti().CalcPaternType == 0)
    h.SetText(7, 1, (it.P_Hantei == -1 ? "≦ Pw = " : "＞ Pw = ") + Num(it.Pw, ProjectFormat::Calc()));
  // The sign follows the stored flag, and the 1.0 and 2.0 are plain text. If the limits in the
  // calculation change, these texts must change with them.
  h.SetText(8, 1, it.HippariYoko.Hantei == -1 ? "≦ 1.0" : "＞ 1.0");
  if (arc) h.SetText(9, 1, it.HippariTate.Hantei == -1 ? "≦ 1.0" : "＞ 1.0");
  h.SetText(10, 1, it.Le_Hantei == -1 ? "≦ 2.0" : "＞ 2.0");
}

// Keeps at most one candidate ticked: the earlier tick is removed before the new row becomes the
// choice. Clearing the tick of the chosen row leaves no choice, and Ready then refuses to print.
void frmGTFrameKekka::SpdKekkaList_ButtonClicked(int col, int row) {
  if (loading_ || col != 1) return;
  CDataGTFKekkaList& list = gt_.DataKekkaList();
  if (row < 1 || row > list.Count()) return;
  if (chosen_ != kNone && chosen_ != row && chosen_ <= list.Count()) SpdKekkaList->SetChecked(1, chosen_, false);
  chosen_ = SpdKekkaList->Checked(1, row) ? static_cast<int16_t>(row) : kNone;
  list.selectNo = chosen_;
  SetSpreadHantei();
  ModifyFlag = -1;  // the choice is stored with the document
}

// Recalculates one candidate after its nx or ny was edited. Both counts are read from the grid,
// the item is reset and calculated again, and the grids are refilled to show the new result.
void frmGTFrameKekka::SpdKekkaList_Change(int col, int row) {
  if (loading_ || (col != 4 && col != 5)) return;
  CDataGTFKekkaList& list = gt_.DataKekkaList();
  if (row < 1 || row > list.Count()) return;
  auto count = [this, row](int c) {
    const int16_t v = CtrlModule::GetSpreadInt(*SpdKekkaList, c, row);
    // A missing or out-of-range entry becomes 0, so 120 is treated like an empty cell. A zero
    // count is shown in red and makes the candidate uncounted.
    return v == kNoValueInt16 || v < 0 || v > 99 ? int16_t{0} : v;
  };
  const int16_t nx = count(4), ny = count(5);
  CDataGTFKekkaItem& item = list.Item(static_cast<int16_t>(row));
  // The spacings are inputs rather than results, so they are copied out before the item is reset
  // and put back afterwards. References to the item's own members would not keep them through the
  // reset.
  MLength tate, yoko;
  tate.Copy(item.TateSpan);
  yoko.Copy(item.YokoSpan);
  item.InitData();
  item.TateSpan.Copy(tate);
  item.YokoSpan.Copy(yoko);
  basCalcGTFrame::CalcGTFrameItem(gt_, item, nx, ny, tate, yoko);
  ModifyFlag = -1;
  // The edited candidate may also be the one the limit row shows; refilling the list renews that
  // row as well.
  SetSpreadJyouken();
  SetSpreadKekkaList();
  // Reading the counts addressed their cells: the edited one stays current.
  SpdKekkaList->SetActiveCell(col, row);
}

// Switches all four report buttons together, so a second report cannot be started from this page
// while one is running.
void frmGTFrameKekka::PrintKekkaButtonEnabled(bool enabled) {
  for (QPushButton* b : CmdPreview) b->setEnabled(enabled);
  for (QPushButton* b : CmdWord) b->setEnabled(enabled);
}

// Gate for both kinds of report. An empty list is tested before a missing choice, so the user is
// told about the conditions first. On success the working copy goes to the case, which is
// therefore changed by printing even if GetData was not called.
bool frmGTFrameKekka::Ready() {
  const char* message = nullptr;
  if (gt_.DataKekkaList().Count() == 0)
    message = "計算条件が未入力のため、計算結果がありません。条件を見直してください。";
  else if (chosen_ == kNone)
    message = kNoCandidate;
  if (message) {
    ui::MsgBox(message, ui::MsgButtons::Ok, ui::MsgIcon::Information, AppTitle);
    return false;
  }
  // The report prints the candidates as the page shows them.
  if (caseGt_) caseGt_->Copy(gt_);
  return true;
}

void frmGTFrameKekka::CmdPreview_Click(int index) {
  if (!Ready()) return;
  results::RunPrintPreview(*this, [this](bool on) { PrintKekkaButtonEnabled(on); }, static_cast<int16_t>(index));
}

// Runs like the preview but adds a cancel callback, which leads through CancelPrint to
// shell::CancelWordOut.
void frmGTFrameKekka::CmdWord_Click(int index) {
  if (!Ready()) return;
  results::RunWordReport(*this, [this](bool on) { PrintKekkaButtonEnabled(on); }, static_cast<int16_t>(index),
                         [this] { objWaitForm_OnCancelButtonClicked(); });
}

void frmGTFrameKekka::CancelPrint() { shell::CancelWordOut(); }

void frmGTFrameKekka::objWaitForm_OnCancelButtonClicked() { CancelPrint(); }

// Any value of the box other than 0 counts as on. The last argument is true here for a user's
// click, while Load passes false when it restores the stored setting.
void frmGTFrameKekka::ChkInternet_Click() { web_->Show(ChkInternet->Value() == 0 ? 0 : 1, true); }
