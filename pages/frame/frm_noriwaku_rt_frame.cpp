/*
 * Lets the engineer tick one entry of a reinforced frame catalogue, choose its steel grades and
 * pick a square span. SetData first adjusts the case's own frame, then copies the case into
 * working copies and refills the page through Form_Load. The handlers for ticks, grades and span
 * work on those copies, with RTFrameSelectIndex, a 1-based row, as the shared record of what is
 * chosen. Ticked turns that index into an entry or null, and the checks, the figure and the
 * hand-back all go through it. GetData derives bar materials, section sizes and bolt layout from
 * the entry and commits them to the case. CheckData reports a ticked entry that still lacks a
 * span.
 */
#include "pages/frame/frm_noriwaku_rt_frame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/catalogue/rtframe_catalogue.h"
#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "core/data/data_haiti.h"
#include "core/data/data_yokusi.h"
#include "core/data/haiti_from_frame.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/text/vb_number.h"
#include "platform/ui/caption.h"
#include "platform/ui/common_control.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/spread.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_rt_frame_span.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"
#include "shell/page_helpers.h"

namespace {

// Catalogue grid columns.
constexpr int kColName = 1;
constexpr int kColTick = 2;
// Each bar group runs in the order diameter, grade, count: columns 9 to 11 for the main bars and
// 12 to 14 for the stirrups, with the stirrup pitch added in 15. The header loop in the
// constructor relies on this equal spacing.
constexpr int kColSyuTekkin = 9;
constexpr int kColSyuSD = 10;
constexpr int kColStarTekkin = 12;
constexpr int kColStarSD = 13;
constexpr int kColStarLast = 15;
constexpr int kCols = 15;
// The two header rows are addressed from kSpreadHeader upwards. In the other two grids the same
// constant, used as a column, addresses the row header.
constexpr int kUpper = ui::kSpreadHeader;
constexpr int kLower = ui::kSpreadHeader + 1;
// Entries from this one on take another steel grade.
constexpr int kFirstGradeChoice = 4;

constexpr uint32_t kNameBack = 0xF7FEE0;

QString Whole(double value) {
  return QString::fromStdString(basImTextCheck::FormatImText(value, kNoValue, "0"));
}

// An index outside the bar table gives an empty name, so an entry without a bar shows a blank
// cell.
QString BarName(int16_t index) {
  if (index < 0 || index >= kTekkinCount) return QString();
  return QString::fromStdString(KikakuTekkin[static_cast<size_t>(index)].Name);
}

// The stored grade index counts from 0 and the list from 1, so index 0 reads Item(1) and index 1
// reads Item(2). An index outside the list gives null, which callers must test before reading the
// name or value.
const CDataSDItem* Grade(const CDataSDList& grades, int16_t index) {
  if (index < 0 || index >= grades.Count()) return nullptr;
  return &grades.Item(static_cast<int16_t>(index + 1));
}

QString GradeName(const CDataSDList& grades, int16_t index) {
  const CDataSDItem* grade = Grade(grades, index);
  return grade ? QString::fromStdString(grade->SDName) : QString();
}

// The grades a combo cell offers: the first two of the program's list.
QString GradeItems() {
  // Joined by tabs as the item list of a combo cell. The position in this list is what gets stored
  // as the grade index, and Grade later looks it up in the frame's own RTFrameSDData, so both
  // lists must agree in their first two entries.
  QStringList names;
  for (int16_t i = 1; i <= DefaultSDList.Count() && i <= 2; ++i)
    names << QString::fromStdString(DefaultSDList.Item(i).SDName);
  return names.join('\t');
}

// The span count along the slope as the load stage takes it from the slope
// length, then the totals of that count: taken from the stale count, the
// totals and the layout rows handed back would grow by a row on the next
// visit of the page, after the load stage had set the count.
void FollowSlope(CDataNoriwaku& n, const CDataTikei& t) {
  // SpanY depends on ly, so a changed span along the slope leaves it and all four totals out of
  // date until this runs again.
  n.SpanY = CDataNoriwaku::RTFrameSpanY(t.L0, n.ly);
  n.Cal_TotalLx();
  n.Cal_TotalLy();
  n.Cal_TotalLx2();
  n.Cal_TotalLy2();
}

}  // namespace

// Builds the widgets once, with the captions and sizes that do not depend on the case. Everything
// read from the working copies is filled by Form_Load, which runs again on each SetData.
frmNoriwakuRTFrame::frmNoriwakuRTFrame(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("のり枠の設定");

  // The catalogue: two header rows, no row header.
  sprdRTFrameList = new ui::Spread(this);
  sprdRTFrameList->setObjectName("sprdRTFrameList");
  ui::Spread& list = *sprdRTFrameList;
  list.SetMaxCols(kCols);
  list.SetColHeaderRows(2);
  list.SetRowHeadersShow(false);
  // Writes the caption into the top left cell and merges only when the caption covers more than
  // one cell.
  const auto header = [&](int col, int row, const char* text, int cols, int rows) {
    list.SetText(col, row, QString::fromUtf8(text));
    if (cols > 1 || rows > 1) list.AddCellSpan(col, row, cols, rows);
  };
  header(kColName, kUpper, "呼び名", 1, 2);
  header(kColTick, kUpper, "選択", 1, 2);
  header(3, kUpper, "枠幅 (mm)", 2, 1);
  header(3, kLower, "上面", 1, 1);
  header(4, kLower, "下面", 1, 1);
  // Columns 5 to 8 have one caption over both header rows. Only the merge is made here; Form_Load
  // writes the texts.
  for (int col = 5; col <= 8; ++col) list.AddCellSpan(col, kUpper, 1, 2);
  header(kColSyuTekkin, kUpper, "主鉄筋", 3, 1);
  header(kColStarTekkin, kUpper, "スターラップ", 4, 1);
  const char* lower[] = {"径", "材質", "本数"};
  // With i = 2 this captions columns 11 and 14, the two bar counts. Column 15 is outside the loop
  // and gets its lower caption in Form_Load.
  for (int i = 0; i < 3; ++i) {
    header(kColSyuTekkin + i, kLower, lower[i], 1, 1);
    header(kColStarTekkin + i, kLower, lower[i], 1, 1);
  }
  list.SetColWidth(kColName, 76);
  list.SetColWidth(kColTick, 40);
  for (int col = 3; col <= kColStarLast; ++col) list.SetColWidth(col, 48);
  list.SetColWidth(kColSyuSD, 76);
  list.SetColWidth(kColStarSD, 76);

  cmdReset = new ui::FlatButton(this);
  cmdReset->setObjectName("cmdReset");
  cmdReset->SetCaption("初期設定に戻す");

  // The standard spans of each frame type.
  ssRTFrame = new ui::Spread(this);
  ssRTFrame->setObjectName("ssRTFrame");
  ui::Spread& spans = *ssRTFrame;
  const char* spanNames[] = {"1.0×1.0", "1.2×1.2", "1.3×1.3", "1.5×1.5", "1.7×1.7", "2.0×2.0"};
  const char* typeNames[] = {"RTⅠ型", "RTⅡ型", "RTⅢ型", "RTⅣ型"};
  // The columns each type offers: 1.0-1.5, 1.2-2.0, 1.3-2.0 twice.
  const int firstSpan[] = {1, 2, 3, 3}, lastSpan[] = {4, 6, 6, 6};
  spans.SetMaxCols(6);
  spans.SetMaxRows(4);
  spans.SetColHeaderRows(2);
  spans.SetText(1, kUpper, "スパン長(m)");
  spans.AddCellSpan(1, kUpper, 6, 1);
  spans.AddCellSpan(ui::kSpreadHeader, kUpper, 1, 2);
  for (int col = 1; col <= 6; ++col) {
    spans.SetText(col, kLower, QString::fromUtf8(spanNames[col - 1]));
    spans.SetColWidth(col, 64);
  }
  spans.SetColWidth(ui::kSpreadHeader, 76);
  spans.SetCellType({1, 1, 6, 4}, ui::CellType::Static());
  spans.SetAlignment({1, 1, 6, 4}, Qt::AlignCenter);
  for (int row = 1; row <= 4; ++row) {
    spans.SetText(ui::kSpreadHeader, row, QString::fromUtf8(typeNames[row - 1]));
    // Row 2 runs from column 2 to column 6, so the second type is marked for 1.2 to 2.0 and its
    // 1.0 cell stays blank. The table is for reading only: it is locked below, and the span itself
    // is chosen in the dialog.
    for (int col = firstSpan[row - 1]; col <= lastSpan[row - 1]; ++col) spans.SetText(col, row, "○");
  }
  spans.SetLock({1, 1, 6, 4}, true);
  CommonControl::SetSpreadColor(spans);
  // The size is fixed from the grid's own hint, so rows, columns and widths have to be set before
  // this.
  spans.setFixedSize(spans.sizeHint());

  PicRTFrame = new ui::PictureBox(this);
  PicRTFrame->setObjectName("PicRTFrame");
  PicRTFrame->setFixedSize(300, 220);
  PicRTFrame->SetBorder(true);

  // The overall layout: one row of span lengths, filled by the span pick.
  ssWakuZentai = new ui::Spread(this);
  ssWakuZentai->setObjectName("ssWakuZentai");
  ssWakuZentai->SetRowHeaderCols(2);
  ssWakuZentai->SetColHeaderRows(1);
  ssWakuZentai->SetMaxCols(2);
  ssWakuZentai->SetMaxRows(1);
  ssWakuZentai->SetCellType({1, 1, 2, 1}, ui::CellType::Static());
  ssWakuZentai->SetAlignment({1, 1, 2, 1}, Qt::AlignRight | Qt::AlignVCenter);
  ssWakuZentai->SetLock({1, 1, 2, 1}, true);
  ssWakuZentai->SetText(ui::kSpreadHeader, 1, "スパン長");
  ssWakuZentai->SetText(ui::kSpreadHeader + 1, 1, "l (m)");
  ssWakuZentai->SetText(1, ui::kSpreadHeader, "y：縦枠");
  ssWakuZentai->SetText(2, ui::kSpreadHeader, "x：横枠");
  ssWakuZentai->SetColWidth(ui::kSpreadHeader, 110);
  ssWakuZentai->SetColWidth(ui::kSpreadHeader + 1, 60);
  ssWakuZentai->SetColWidth(1, 80);
  ssWakuZentai->SetColWidth(2, 80);
  CommonControl::SetSpreadColor(*ssWakuZentai);
  ssWakuZentai->setFixedSize(ssWakuZentai->sizeHint());
  CmdSelectSpan = new QPushButton("選択", this);
  CmdSelectSpan->setObjectName("CmdSelectSpan");
  Picture1 = new ui::PictureBox(this);
  Picture1->setObjectName("Picture1");
  Picture1->setFixedSize(300, 190);
  Picture1->SetImageListPicture("frmNoriwakuRTFrame/Picture1", 1);

  FrameWAKU = new QGroupBox("枠の条件", this);
  auto* waku = new QGridLayout(FrameWAKU);
  waku->addWidget(sprdRTFrameList, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  auto* standard = new QVBoxLayout;
  standard->addWidget(new ui::Caption("標準スパン", FrameWAKU));
  standard->addWidget(ssRTFrame);
  standard->addWidget(new ui::Caption("※標準スパン以外については、メーカーへお問い合わせ下さい。", FrameWAKU));
  standard->addStretch();
  waku->addLayout(standard, 1, 0);
  // The reset button under the section figure, so the page keeps to the
  // main window's height.
  auto* figure = new QVBoxLayout;
  figure->addWidget(PicRTFrame);
  figure->addWidget(cmdReset, 0, Qt::AlignLeft);
  figure->addStretch();
  // The figure column spans both grid rows, beside the catalogue and the standard span table.
  waku->addLayout(figure, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignTop);
  waku->setColumnStretch(0, 1);

  FrameYokusei = new QGroupBox("縦・横枠の外形", this);
  auto* yokusei = new QHBoxLayout(FrameYokusei);
  auto* overall = new QVBoxLayout;
  auto* pick = new QHBoxLayout;
  pick->addWidget(ssWakuZentai);
  pick->addWidget(CmdSelectSpan, 0, Qt::AlignBottom);
  pick->addStretch();
  overall->addLayout(pick);
  overall->addStretch();
  yokusei->addLayout(overall, 1);
  yokusei->addWidget(Picture1);

  // FrameYokusei 200 twips below FrameWAKU, at its left edge.
  auto* page = new QVBoxLayout(this);
  page->addWidget(FrameWAKU);
  page->addSpacing(ui::TwipsToPixels(200));
  page->addWidget(FrameYokusei);
  page->addStretch();

  // Attached after all cells are set up, so no handler can run while the page is still being
  // built.
  list.onClick = [this](int col, int row) { sprdRTFrameList_Click(col, row); };
  list.onButtonClicked = [this](int col, int row, int down) { sprdRTFrameList_ButtonClicked(col, row, down); };
  list.onComboSelChange = [this](int col, int row) { sprdRTFrameList_ComboSelChange(col, row); };
  connect(CmdSelectSpan, &QPushButton::clicked, this, [this] { CmdSelectSpan_Click(); });
  cmdReset->onClick = [this] { cmdReset_Click(); };
}

// --- filling ----------------------------------------------------------------------------

const CDataRTFrameItem* frmNoriwakuRTFrame::Ticked() const {
  // The valid range is 1 to Count, so an unset index, or any index on an empty list, gives null.
  // The pointer refers to an entry of the working list; use it at once and do not keep it across a
  // change of that list, such as the copy in cmdReset_Click.
  const CDataRTFrameList& items = DataNoriwaku.RTFrameData();
  const int16_t index = DataNoriwaku.RTFrameSelectIndex;
  return index >= 1 && index <= items.Count() ? &items.Item(index) : nullptr;
}

void frmNoriwakuRTFrame::Form_Load() {
  exclusive_ = false;
  CommonControl::SetSpreadColor(*sprdRTFrameList);
  ui::Spread& list = *sprdRTFrameList;
  list.SetText(5, kUpper, "枠高\n(mm)");
  list.SetText(6, kUpper, "有効幅\n(mm)");
  list.SetText(7, kUpper, "有効高\n(mm)");
  list.SetText(8, kUpper, "最小\nかぶり\n(mm)");
  list.SetText(kColStarLast, kLower, "間隔\n(mm)");
  ssRTFrame->SetText(ui::kSpreadHeader, ui::kSpreadHeader, "呼び名");
  // The row count is set in here, so the active cell can only be placed afterwards. It also drops
  // an index the list cannot satisfy before the figure is chosen.
  FillCatalogue();
  list.SetActiveCell(kColTick, 1);
  ShowPicture();
  FillOverall();
}

// Rebuilds every row from the working copy and can be run repeatedly: cell types, locks and
// colours are put back to plain first, then the rows that need combos or grey cells are changed
// one by one.
void frmNoriwakuRTFrame::FillCatalogue() {
  ui::Spread& list = *sprdRTFrameList;
  const CDataRTFrameList& items = DataNoriwaku.RTFrameData();
  const int rows = items.Count();
  // A stored entry the list does not hold is no entry.
  if (!Ticked()) DataNoriwaku.RTFrameSelectIndex = kNoValueInt16;
  list.SetReDraw(false);
  list.SetMaxRows(rows);
  // With no entries the ranges would run from row 1 to row 0, so the formatting is skipped.
  if (rows > 0) {
    list.SetCellType({1, 1, kCols, rows}, ui::CellType::Static());
    list.SetCellType({kColTick, 1, kColTick, rows}, ui::CellType::Check());
    list.SetAlignment({1, 1, kCols, rows}, Qt::AlignCenter);
    // Everything is locked first and the tick column opened again after it; the other way round
    // the ticks would be locked too. Grade combos are unlocked per row further down.
    list.SetLock({1, 1, kCols, rows}, true);
    list.SetLock({kColTick, 1, kColTick, rows}, false);
    // Takes away the white and grey an earlier fill may have left on rows that no longer need
    // them.
    list.SetBackColor({1, 1, kCols, rows}, QColor());
    list.SetBackColor({kColName, 1, kColName, rows}, ui::VbColor(kNameBack));
  }
  const QString gradeItems = GradeItems();
  const CDataSDList& grades = DataNoriwaku.RTFrameSDData();
  for (int row = 1; row <= rows; ++row) {
    const CDataRTFrameItem& e = items.Item(static_cast<int16_t>(row));
    // The tick follows the stored index, so at most one row is ticked, and none when the index was
    // reset above.
    list.SetChecked(kColTick, row, row == DataNoriwaku.RTFrameSelectIndex);
    list.SetText(kColName, row, QString::fromStdString(e.KikakuName));
    list.SetText(3, row, Whole(e.b1));
    list.SetText(4, row, Whole(e.b2));
    list.SetText(5, row, Whole(e.h));
    list.SetText(6, row, Whole(e.b));
    list.SetText(7, row, Whole(e.d));
    list.SetText(8, row, page::IntText(e.kaburi));
    list.SetText(kColSyuTekkin, row, BarName(e.SyuTekkin));
    // From row 4 on the main bar grade is a combo. Rows 1 to 3 show the grade as locked text,
    // looked up in the frame's own grade list.
    if (row >= kFirstGradeChoice) {
      list.SetCellType({kColSyuSD, row}, ui::CellType::Combo(gradeItems));
      list.SetLock({kColSyuSD, row}, false);
      list.SetBackColor({kColSyuSD, row}, ui::VbColor(ui::kWhite));
      list.SetComboIndex(kColSyuSD, row, e.SyuSDtype);
    } else {
      list.SetText(kColSyuSD, row, GradeName(grades, e.SyuSDtype));
    }
    list.SetText(11, row, page::IntText(e.SyuHonsuu));
    if (e.IsStarwrap == kTrue) {
      list.SetText(kColStarTekkin, row, BarName(e.StarTekkin));
      // For the stirrups the stored grade decides, not the row: index 0 shows as fixed text and
      // any other index as a combo.
      if (e.StarSDtype != 0) {
        list.SetCellType({kColStarSD, row}, ui::CellType::Combo(gradeItems));
        list.SetLock({kColStarSD, row}, false);
        list.SetBackColor({kColStarSD, row}, ui::VbColor(ui::kWhite));
        list.SetComboIndex(kColStarSD, row, e.StarSDtype);
      } else {
        list.SetText(kColStarSD, row, GradeName(grades, e.StarSDtype));
      }
      list.SetText(14, row, page::IntText(e.StarHonsuu));
      list.SetText(kColStarLast, row, Whole(e.StarPich));
    } else {
      // An entry without stirrups has its four stirrup cells emptied and greyed, so values from an
      // earlier fill do not stay behind.
      list.ClearRange({kColStarTekkin, row, kColStarLast, row});
      list.SetBackColor({kColStarTekkin, row, kColStarLast, row}, ui::VbColor(ui::kDisabledGray));
    }
  }
  // The last entry stays in the list but its row is hidden: of 5 entries, rows 1 to 4 show. Each
  // row is set either way, so a row hidden by an earlier, shorter list appears again.
  for (int row = 1; row <= rows; ++row) list.SetRowHidden(row, row == rows);
  FrameYokusei->setVisible(true);
  // Columns 12 to 15 are filled but not shown. GetData takes the stirrup values from the entry,
  // not from these cells.
  for (int col = kColStarTekkin; col <= kColStarLast; ++col) list.SetColHidden(col, true);
  list.SetReDraw(true);
  // Taken anew on each fill, as the number of rows can change with the list.
  list.setFixedSize(list.sizeHint());
}

void frmNoriwakuRTFrame::FillOverall() {
  ssWakuZentai->SetText(ui::kSpreadHeader, ui::kSpreadHeader, "項目");
  ssWakuZentai->SetText(ui::kSpreadHeader + 1, ui::kSpreadHeader, "記号");
  const auto text = [](double value) {
    return QString::fromStdString(basImTextCheck::FormatImText(value, kNoValue, "0.000"));
  };
  // The column order is y first, then x: ly goes into column 1 and lx into column 2, to match the
  // headers set in the constructor.
  ssWakuZentai->SetText(1, 1, text(DataNoriwaku.ly));
  ssWakuZentai->SetText(2, 1, text(DataNoriwaku.lx));
}

void frmNoriwakuRTFrame::ShowPicture() {
  // The first entry has a figure of its own, whether or not it has stirrups. Other entries take
  // figure 3 with stirrups and 2 without, and 2 also stands when nothing is ticked.
  const CDataRTFrameItem* e = Ticked();
  int image = 2;
  if (e && DataNoriwaku.RTFrameSelectIndex == 1)
    image = 1;
  else if (e && e->IsStarwrap == kTrue)
    image = 3;
  PicRTFrame->SetImageListPicture("frmNoriwakuRTFrame/PicRTFrame", image);
}

void frmNoriwakuRTFrame::CalTotals() { FollowSlope(DataNoriwaku, DataTikei); }

// --- the page operations ---------------------------------------------------------------

void frmNoriwakuRTFrame::SetData(CDataNoriwaku& vNoriwaku, CDataTikei& vTikei, CDataSeinouKeisuu& vSeinouKeisuu) {
  // 1. This frame has no overhangs: the case's own frame loses them and gets
  // its span count and totals afresh. No later change check sees that, so it
  // marks the case here when it changed anything.
  CDataNoriwaku before;
  // The copy must be taken before the overhangs are zeroed, since the comparison below finds the
  // change only against the untouched state.
  before.Copy(vNoriwaku);
  for (double* overhang : {&vNoriwaku.la, &vNoriwaku.lb, &vNoriwaku.lc, &vNoriwaku.ld, &vNoriwaku.La2, &vNoriwaku.lb2,
                           &vNoriwaku.lc2, &vNoriwaku.ld2})
    *overhang = 0;
  // Runs after the zeroing, so that the totals are worked out for the frame without overhangs.
  FollowSlope(vNoriwaku, vTikei);
  if (before.CheckModify(vNoriwaku)) page::MarkChanged();
  // Copied only after the case's frame has been adjusted, so the page starts from the same state
  // as the case. The terrain and the other data are copied without being changed.
  DataNoriwaku.Copy(vNoriwaku);
  DataTikei.Copy(vTikei);
  DataSeinouKeisuu.Copy(vSeinouKeisuu);
  // 2. The page is filled as it is loaded for showing.
  Form_Load();
}

int16_t frmNoriwakuRTFrame::CheckData() {
  // Returns -1 when the page is in order and 0 after the message. One missing span length is
  // enough to fail, but with nothing ticked the check passes and GetData then clears the bar
  // materials.
  if (Ticked() && (DataNoriwaku.lx == kNoValue || DataNoriwaku.ly == kNoValue)) {
    ui::MsgBox("スパン長が未選択です。選択してください。", ui::MsgButtons::Ok, ui::MsgIcon::Information, AppTitle);
    return 0;
  }
  return -1;
}

// Works in four steps: bar materials, member data, layout, commit. The derived values are written
// to the working copies first, so the case is not touched before the last step.
void frmNoriwakuRTFrame::GetData(CDataNoriwaku& vNoriwaku, CDataStarrap& vStarrap,
                                 CDataSeinouKeisuu& vSeinouKeisuu, CDataHaiti& vHaiti, CDataYokusi& vYokusi) {
  CDataSeinouKeisuu& s = DataSeinouKeisuu;
  const CDataRTFrameItem* e = Ticked();
  if (!e) {
    // 1. No entry: no bar materials.
    s.TekkinZai.clear();
    s.StirrupZai.clear();
    s.fyk = kNoValue;
    s.fwyk = kNoValue;
  } else {
    // 2. The member data of the entry.
    const CDataSDList& grades = DataNoriwaku.RTFrameSDData();
    DataStarrap.IsStarrap = e->IsStarwrap;
    // A grade index outside the list gives an empty material name and no strength, instead of
    // keeping the values of an earlier choice.
    const CDataSDItem* main = Grade(grades, e->SyuSDtype);
    s.TekkinZai = main ? main->SDName : std::string();
    s.fyk = main ? main->SDValue : kNoValue;
    if (DataStarrap.IsStarrap == kTrue) {
      DataStarrap.StarrapNo = e->StarTekkin;
      // The pitch is held as a double in the entry and as a 16-bit integer in the stirrup data. An
      // unset pitch, or one the conversion gives no result for, becomes the integer no-value mark.
      const int16_t pitch = e->StarPich == kNoValue ? kNoValueInt16 : vb::CInt(e->StarPich).value_or(kNoValueInt16);
      // The catalogue gives one fixed pitch, so the smallest and largest spacing are set equal.
      DataStarrap.KankakuMin = pitch;
      DataStarrap.KankakuMax = pitch;
      DataStarrap.Honsuu = e->StarHonsuu;
      const CDataSDItem* stirrup = Grade(grades, e->StarSDtype);
      s.StirrupZai = stirrup ? stirrup->SDName : std::string();
      s.fwyk = stirrup ? stirrup->SDValue : kNoValue;
    } else {
      DataStarrap.InitData();
      s.StirrupZai.clear();
      s.fwyk = kNoValue;
    }
    // The section is the same in both directions, so one effective depth and one height serve x
    // and y alike.
    DataNoriwaku.dx = DataNoriwaku.dy = e->d;
    DataNoriwaku.hx = DataNoriwaku.hy = e->h;
    DataNoriwaku.MaxTekkin = e->SyuHonsuu;
    DataNoriwaku.MinKaburi = e->kaburi;
  }
  // 3. The layout follows the frame, with the span count and totals of the
  // span chosen last.
  CalTotals();
  CDataHaiti haiti;
  // The layout and bolt data are worked on as local copies. SetHaitiFromFrame can change them
  // freely while the case keeps its old state until the commits below.
  haiti.Copy(vHaiti);
  CDataYokusi yokusi;
  yokusi.Copy(vYokusi);
  SetHaitiFromFrame(DataNoriwaku, true, FrameBoltRows::Layout, haiti, yokusi);
  // 4. Back into the case, marking what changed.
  page::Commit(vNoriwaku, DataNoriwaku);
  page::Commit(vStarrap, DataStarrap);
  page::Commit(vSeinouKeisuu, DataSeinouKeisuu);
  page::Commit(vHaiti, haiti);
  page::Commit(vYokusi, yokusi);
}

// --- handlers ---------------------------------------------------------------------------

void frmNoriwakuRTFrame::sprdRTFrameList_Click(int col, int row) {
  // Only unticks the other rows. Ticking this row and storing its index is left to
  // sprdRTFrameList_ButtonClicked, which calls this function itself.
  if (col != kColTick || row < 1 || row > sprdRTFrameList->MaxRows()) return;
  // While this flag is up, sprdRTFrameList_ButtonClicked leaves out its closing CalTotals. It must
  // be lowered again after the loop, or later ticks would skip the totals.
  exclusive_ = true;
  for (int other = 1; other <= sprdRTFrameList->MaxRows(); ++other)
    if (other != row) sprdRTFrameList->SetChecked(kColTick, other, false);
  exclusive_ = false;
}

void frmNoriwakuRTFrame::sprdRTFrameList_ButtonClicked(int col, int row, int buttonDown) {
  // The upper limit is the number of entries in the working list, since the row becomes the index
  // into it.
  if (col != kColTick || row < 1 || row > DataNoriwaku.RTFrameData().Count()) return;
  if (buttonDown != 0) {
    // A tick from the keyboard comes without the click: one row stays ticked.
    sprdRTFrameList_Click(col, row);
    // Stored after the other rows are unticked, because the untick branch below resets this same
    // index and would wipe the new choice if it ran later.
    DataNoriwaku.RTFrameSelectIndex = static_cast<int16_t>(row);
  } else {
    // Unticking drops the spans along with the entry, as a span is chosen for a given frame type.
    // The totals and the layout row are refreshed at once so that no old lengths stay on view.
    DataNoriwaku.RTFrameSelectIndex = kNoValueInt16;
    DataNoriwaku.lx = DataNoriwaku.ly = DataNoriwaku.lx2 = DataNoriwaku.ly2 = kNoValue;
    CalTotals();
    FillOverall();
  }
  if (!exclusive_) CalTotals();
  ShowPicture();
}

void frmNoriwakuRTFrame::sprdRTFrameList_ComboSelChange(int col, int row) {
  if (row < 1 || row > DataNoriwaku.RTFrameData().Count()) return;
  // A reference into the working list, so the choice changes the entry itself and reaches the case
  // with GetData. Picking the second grade stores 1, which Grade reads as Item(2).
  CDataRTFrameItem& e = DataNoriwaku.RTFrameData().Item(static_cast<int16_t>(row));
  const int16_t index = static_cast<int16_t>(sprdRTFrameList->ComboIndex(col, row));
  switch (col) {
    case kColSyuTekkin: e.SyuTekkin = index; break;
    case kColSyuSD: e.SyuSDtype = index; break;
    case kColStarTekkin: e.StarTekkin = index; break;
    case kColStarSD: e.StarSDtype = index; break;
    default: break;
  }
}

void frmNoriwakuRTFrame::CmdSelectSpan_Click() {
  // The dialog is given the index of the ticked entry, so an entry has to be chosen first.
  if (!Ticked()) {
    ui::MsgBox("規格を選択してから、スパン長の選択を行ってください。", ui::MsgButtons::Ok, ui::MsgIcon::Information,
               AppTitle);
    return;
  }
  // Below the button, from the main window's place.
  const QPoint button = CmdSelectSpan->mapTo(FrameYokusei, QPoint(0, 0));
  // The dialog position is in twips: the main window's place, plus the button's pixel offset
  // inside FrameYokusei converted to twips, plus a fixed distance.
  const auto top = static_cast<float>(MainFrame::TopTwips() + ui::PixelsToTwips(button.y()) + 6300);
  const auto left = static_cast<float>(MainFrame::LeftTwips() + ui::PixelsToTwips(button.x()) + 3400);
  double span = kNoValue;
  // Any result other than kTrue leaves the former spans as they were.
  if (DlgRTFrameSpan::Select(window(), top, left, DataNoriwaku.RTFrameSelectIndex, span) != kTrue) return;
  // One value serves both directions, as the standard spans are square: picking 1.5 sets lx and ly
  // to 1.5. The totals are not renewed here; GetData calls CalTotals before it lays out the bolts.
  DataNoriwaku.lx = DataNoriwaku.ly = span;
  FillOverall();
}

void frmNoriwakuRTFrame::cmdReset_Click() {
  if (ui::MsgBox("鉄筋材質を初期設定に戻しますか？", ui::MsgButtons::YesNo, ui::MsgIcon::Information, AppTitle) !=
      ui::MsgResult::Yes)
    return;
  IniFile::SetDefaultRTFrame();
  // Replaces the whole working list, so every grade picked in the combos is lost. The selected
  // index and the spans stay, and FillCatalogue ticks the same row again, or drops the index if
  // the new list does not reach it.
  DataNoriwaku.RTFrameData().Copy(DefaultRTFrameList);
  FillCatalogue();
}
