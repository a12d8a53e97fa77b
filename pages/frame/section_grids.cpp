/*
 * Runs the inputs that frame-section pages share: a grid of section sizes, a one-row stirrup grid,
 * three number boxes, two option groups and a standard-section pick. FillSection copies a case
 * into DataNoriwaku and DataStarrap and shows it; the handlers then store accepted edits in those
 * copies, recompute totals and notify the derived page through its virtual hooks. SectionValue and
 * SectionFacts tie a grid row to its field and its limits, and both follow l1Type for row 5. The
 * Check methods read the grids and return false after a message, while CommitSection checks
 * nothing, so they have to run before it.
 */
#include "pages/frame/section_grids.h"

#include <QGridLayout>
#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/no_value.h"
#include "core/input_checks.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/text/vb_number.h"
#include "platform/ui/caption.h"
#include "platform/ui/common_control.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_sankou_danmen.h"
#include "reference/dlg_sankou_hakonuki.h"
#include "reference/explain/explain_dialogs.h"
#include "shell/document_file.h"
#include "shell/page_helpers.h"

using namespace frame;

namespace frame {

// Mode 0 goes through the static Select; another mode builds the dialog on the stack, so it is
// gone when the call returns. In both cases row is passed by reference and can carry the choice
// back.
std::function<int16_t(QWidget*, int16_t, int16_t&)> SankouDanmenShowForm = [](QWidget* owner, int16_t mode,
                                                                              int16_t& row) -> int16_t {
  if (mode != 0) {
    DlgSankouDanmen dialog(owner);
    return dialog.ShowForm(mode, row);
  }
  return DlgSankouDanmen::Select(owner, row);
};

// The unnamed second parameter is the mode, and this implementation ignores it: whatever is
// passed, the selection opens.
std::function<int16_t(QWidget*, int16_t, int16_t&, int16_t)> SankouHakonukiShowForm =
    [](QWidget* owner, int16_t, int16_t& diameter, int16_t rtIndex) -> int16_t {
  return DlgSankouHakonuki::Select(owner, diameter, rtIndex);
};

}  // namespace frame

namespace {

// These three facts serve several places: MakeBox builds the box from them, MakeSectionFrame takes
// the caption and unit for the labels beside it, and the fill and leave checks use them again. A
// change here therefore reaches them together.
constexpr page::BoxFacts kTMaxTekkin{"imTMaxTekkin", "主鉄筋の最大本数(片側)", "", "(本)", "主鉄筋の最大本数(片側)",
                                     1, 99, "#0", "#0"};
constexpr page::BoxFacts kMinKaburi{"imMinKaburi", "最小かぶり", "", "mm", "最小かぶり", 1, 999, "##0", "##0"};
constexpr page::BoxFacts kSuiheiAki{"imSuiheiAki", "最小水平あき", "", "mm", "最小水平あき", 1, 999, "##0", "##0"};

// Stirrup cells: the fill shows "#0" / "##0", a checked text "0".
constexpr page::BoxFacts kHonsuu{"", "本数", "", "", "本数", 1, 9, "0", "#0"};
constexpr page::BoxFacts kKankakuMin{"", "最小", "", "", "最小間隔", 1, 999, "##0", "##0"};
constexpr page::BoxFacts kKankakuMax{"", "最大", "", "", "最大間隔", 1, 999, "##0", "##0"};
constexpr page::BoxFacts kMarume{"", "丸め", "", "", "丸め", 1, 100, "##0", "##0"};

// The three bytes are equal, so this grey is the same in VB's blue-green-red order as in
// red-green-blue.
constexpr uint32_t kLockedText = 0x808080;

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Narrows a double to the int16 fields of the working copy. kNoValue is caught first so that an
// empty value becomes kNoValueInt16 instead of being converted as a number; a value that vb::CInt
// cannot convert ends as kNoValueInt16 too.
int16_t WholeNumber(double value) {
  if (value == kNoValue) return kNoValueInt16;
  return vb::CInt(value).value_or(kNoValueInt16);
}

}  // namespace

// Creates the controls but puts them in no layout: a derived page does that through
// MakeSectionFrame and MakeStirrupFrame, and the option buttons are made only there. The handlers
// are attached after the controls exist, because they reach across them; the stirrup check box,
// for example, changes both the stirrup grid and the picture.
SectionPage::SectionPage(const char* formName, const char* caption, const char* imageList, QWidget* parent)
    : QWidget(parent), caption_(Q(caption)), imageList_(Q(imageList)) {
  setObjectName(Q(formName));
  setWindowTitle(caption_);

  ssWakuDanmen = new ui::Spread(this);
  ssWakuDanmen->setObjectName("ssWakuDanmen");
  ssWakuDanmen->SetReDraw(false);  // laid out once, when it is set up
  ssWakuDanmen->SetRowHeaderCols(2);
  ssWakuDanmen->SetColHeaderRows(1);
  ssWakuDanmen->SetMaxCols(2);
  ssWakuDanmen->SetMaxRows(5);
  ssWakuDanmen->SetCellType(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), ui::CellType::Edit(4));
  ssWakuDanmen->SetAlignment(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), Qt::AlignRight | Qt::AlignVCenter);
  const page::BoxFacts* rows[] = {&kWidth, &kHeight, &kDepth};
  ssWakuDanmen->SetText(ui::kSpreadHeader, 1, "標準枠断面");
  ssWakuDanmen->SetText(ui::kSpreadHeader + 1, 1, "－");
  // Rows 2 to 4 take entries 0 to 2 of the array by subtracting kRowWidth. Row 5 is left out
  // because its caption depends on l1Type and is written by ShowRowFiveCaptions.
  for (int r = kRowWidth; r <= kRowDepth; ++r) {
    ssWakuDanmen->SetText(ui::kSpreadHeader, r, Q(rows[r - kRowWidth]->caption));
    ssWakuDanmen->SetText(ui::kSpreadHeader + 1, r, Q(rows[r - kRowWidth]->symbol));
  }
  // Only column 2 gets its heading here; that of column 1 changes with the section option and is
  // written by senDanmen_Click.
  ssWakuDanmen->SetText(2, ui::kSpreadHeader, "x：横枠");
  // With row 1 hidden, the rows the user sees begin at kRowWidth = 2, and the loops over the grid
  // start there as well.
  ssWakuDanmen->SetRowHidden(1, true);
  ssWakuDanmen->SetColWidth(ui::kSpreadHeader, 100);
  ssWakuDanmen->SetColWidth(ui::kSpreadHeader + 1, 70);
  ssWakuDanmen->SetColWidth(1, 80);
  ssWakuDanmen->SetColWidth(2, 80);
  ssWakuDanmen->SetReDraw(true);
  CommonControl::SetSpreadColor(*ssWakuDanmen);

  ssStirrup = new ui::Spread(this);
  ssStirrup->setObjectName("ssStirrup");
  ssStirrup->SetReDraw(false);
  ssStirrup->SetColHeaderRows(2);
  ssStirrup->SetMaxCols(5);
  ssStirrup->SetMaxRows(1);
  ssStirrup->SetRowHeadersShow(false);
  // The upper header row groups the columns: the bar heading spans columns 1 and 2, the spacing
  // heading columns 3 to 5. The loop below names the single columns in the second header row.
  ssStirrup->AddCellSpan(kColBar, ui::kSpreadHeader, 2, 1);
  ssStirrup->SetText(kColBar, ui::kSpreadHeader, "使用鉄筋");
  ssStirrup->AddCellSpan(kColMin, ui::kSpreadHeader, 3, 1);
  ssStirrup->SetText(kColMin, ui::kSpreadHeader, "配置間隔(mm)");
  const char* second[] = {"呼び径", "本数(本)", "最小", "最大", "丸め"};
  for (int c = kColBar; c <= kColRounding; ++c) {
    ssStirrup->SetText(c, ui::kSpreadHeader + 1, Q(second[c - 1]));
    ssStirrup->SetColWidth(c, c == kColBar ? 80 : 64);
  }
  // Column 1 is left out of the number cells because FillSection turns it into a combo box with
  // the bar names.
  ssStirrup->SetCellType(ui::CellRange(kColCount, 1, kColRounding, 1), ui::CellType::Edit(3));
  ssStirrup->SetAlignment(ui::CellRange(kColCount, 1, kColRounding, 1), Qt::AlignRight | Qt::AlignVCenter);
  ssStirrup->SetLockForeColor(ui::VbColor(kLockedText));
  ssStirrup->SetReDraw(true);
  CommonControl::SetSpreadColor(*ssStirrup);
  ssStirrup->setMinimumSize(ssStirrup->sizeHint());

  imTMaxTekkin = page::MakeBox(kTMaxTekkin, this);
  imMinKaburi = page::MakeBox(kMinKaburi, this);
  imSuiheiAki = page::MakeBox(kSuiheiAki, this);
  ChkStarrapKentou = new ui::CheckBox(QString(), this);
  ChkStarrapKentou->setObjectName("ChkStarrapKentou");
  CmdKaisetu = new ui::FlatButton("解説", this);
  CmdHaitiLen = new ui::FlatButton("解説", this);
  CmdDanmen = new QPushButton("標準断面", this);
  CmdDanmen->setObjectName("CmdDanmen");
  PicWAKU = new ui::PictureBox(this);
  PicWAKU->setObjectName("PicWAKU");
  PicWAKU->setMinimumSize(300, 240);

  // Changing and leaving a cell share one handler. It goes on only when CheckCellOnLeave reports a
  // change, so leaving a cell with nothing new does not recompute the totals.
  ssWakuDanmen->onChange = [this](int col, int row) { ssWakuDanmen_Edited(col, row); };
  ssWakuDanmen->onLeaveCell = [this](int col, int row, int, int, bool&) { ssWakuDanmen_Edited(col, row); };
  ssStirrup->onComboSelChange = [this](int col, int row) { ssStirrup_ComboSelChange(col, row); };
  ssStirrup->onLeaveCell = [this](int col, int row, int, int, bool&) { ssStirrup_LeaveCell(col, row); };
  ssStirrup->onKeyDown = [this](int16_t& keyCode, int16_t) { ssStirrup_KeyDown(keyCode); };
  imTMaxTekkin->onLostFocus = [this] { imTMaxTekkin_LostFocus(); };
  imMinKaburi->onLostFocus = [this] { imMinKaburi_LostFocus(); };
  imSuiheiAki->onLostFocus = [this] { imSuiheiAki_LostFocus(); };
  ChkStarrapKentou->onClick = [this] { ChkStarrapKentou_Click(); };
  CmdKaisetu->onClick = [this] { DlgKaisetuStirrup::Show(window()); };
  CmdHaitiLen->onClick = [this] { DlgHaitiLen::Show(window()); };
  connect(CmdDanmen, &QPushButton::clicked, this, [this] { CmdDanmen_Click(); });

  ssWakuDanmen->SetActiveCell(1, kRowWidth);
  CaptionCheckBox();
  ShowStirrupPicture(DataStarrap.IsStarrap == kTrue);
}

// --- layout -------------------------------------------------------------------------

QGroupBox* SectionPage::MakeSectionFrame(QWidget* extra) {
  // The grid and CmdDanmen were created as children of the page; Qt moves them under this frame
  // when the layouts that hold them are installed on it. That is why the constructor can create
  // them before any frame exists.
  auto* frame = new QGroupBox("枠の形状", this);
  auto* options = new QHBoxLayout;
  options->addWidget(senDanmen.Add(0, "同形", frame));
  options->addWidget(senDanmen.Add(1, "異形", frame));
  options->addStretch();
  options->addWidget(CmdDanmen);
  senDanmen.onClick = [this](int index) { senDanmen_Click(index); };

  auto* placement = new QGroupBox("鉄筋の配置長", frame);
  auto* placementRow = new QHBoxLayout(placement);
  placementRow->addWidget(OptHaitiLen.Add(0, "直接入力", placement));
  placementRow->addWidget(OptHaitiLen.Add(1, "芯かぶりから計算", placement));
  placementRow->addStretch();
  placementRow->addWidget(CmdHaitiLen);
  OptHaitiLen.onClick = [this](int index) { OptHaitiLen_Click(index); };

  auto* boxes = new QWidget(frame);
  auto* grid = new QGridLayout(boxes);
  grid->setContentsMargins(0, 0, 0, 0);
  const std::pair<ui::ImText*, const page::BoxFacts*> rows[] = {
      {imSuiheiAki, &kSuiheiAki}, {imMinKaburi, &kMinKaburi}, {imTMaxTekkin, &kTMaxTekkin}};
  int r = 0;
  for (const auto& [box, facts] : rows) {
    box->setParent(boxes);
    grid->addWidget(new ui::Caption(Q(facts->caption), boxes), r, page::kCaptionColumn);
    grid->addWidget(box, r, page::kBoxColumn);
    grid->addWidget(new ui::Caption(Q(facts->unit), boxes), r, page::kUnitColumn);
    ++r;
  }
  grid->setColumnStretch(page::kRowColumns, 1);

  auto* layout = new QVBoxLayout(frame);
  layout->addLayout(options);
  layout->addWidget(ssWakuDanmen, 0, Qt::AlignLeft);
  layout->addWidget(placement);
  layout->addWidget(boxes);
  if (extra) layout->addWidget(extra);
  return frame;
}

QWidget* SectionPage::MakeStirrupFrame() {
  auto* frame = new QGroupBox("スターラップ", this);
  auto* top = new QHBoxLayout;
  top->addWidget(ChkStarrapKentou);
  top->addStretch();
  top->addWidget(CmdKaisetu);
  auto* layout = new QVBoxLayout(frame);
  layout->addLayout(top);
  layout->addWidget(ssStirrup, 0, Qt::AlignLeft);
  return frame;
}

// --- filling ------------------------------------------------------------------------

void SectionPage::CaptionCheckBox() {
  // The text follows CurSyousaType, which is shared state and not part of the working copies. It
  // is therefore read at construction and again at each FillSection.
  ChkStarrapKentou->setText(CurSyousaType == 0 ? "スターラップを配置する"
                                               : "スターラップを検討する(τc＞τcaとなる時に配置)");
}

void SectionPage::ShowStirrupPicture(bool withStirrups) {
  PicWAKU->SetImageListPicture(imageList_, withStirrups ? 2 : 1);
}

// Must choose by l1Type in the same way as SectionValue, or row 5 would be checked and captioned
// as one quantity and stored as the other. The default branch also catches rows outside the grid's
// data, for which SectionValue returns null.
const page::BoxFacts& SectionPage::SectionFacts(int row) const {
  switch (row) {
    case kRowWidth: return kWidth;
    case kRowHeight: return kHeight;
    case kRowDepth: return kDepth;
    default: return DataNoriwaku.l1Type == 1 ? kPlacement : kCoreCover;
  }
}

// Returns a pointer into the working copy, so callers read and write the field directly. Column 1
// gives the y fields and any other column the x fields, so the caller has to check the column.
// Column 1, row 5 gives l1y when l1Type is 1 and Sinkaburiy otherwise; a row outside 2 to 5 gives
// null.
double* SectionPage::SectionValue(int col, int row) {
  CDataNoriwaku& n = DataNoriwaku;
  const bool y = col == 1;
  switch (row) {
    case kRowWidth: return y ? &n.by : &n.bx;
    case kRowHeight: return y ? &n.hy : &n.hx;
    case kRowDepth: return y ? &n.dy : &n.dx;
    case kRowLength:
      if (n.l1Type == 1) return y ? &n.l1y : &n.l1x;
      return y ? &n.Sinkaburiy : &n.Sinkaburix;
    default: return nullptr;
  }
}

void SectionPage::ShowRowFiveCaptions() {
  const page::BoxFacts& facts = SectionFacts(kRowLength);
  ssWakuDanmen->SetText(ui::kSpreadHeader, kRowLength, Q(facts.caption));
  ssWakuDanmen->SetText(ui::kSpreadHeader + 1, kRowLength, Q(facts.symbol));
}

void SectionPage::FillSectionGrid() {
  ssWakuDanmen->SetText(ui::kSpreadHeader, ui::kSpreadHeader, "項目");
  ssWakuDanmen->SetText(ui::kSpreadHeader + 1, ui::kSpreadHeader, "記号(単位)");
  // The pointer is dereferenced without a test because each of rows 2 to 5 has a field in
  // SectionValue.
  for (int col = 1; col <= 2; ++col)
    for (int row = kRowWidth; row <= kRowLength; ++row)
      page::FillCell(*ssWakuDanmen, col, row, SectionFacts(row), *SectionValue(col, row));
  ShowRowFiveCaptions();
}

void SectionPage::FillBoxes() {
  page::FillBox(*imSuiheiAki, kSuiheiAki, page::IntValue(DataNoriwaku.SuiheiAki));
  page::FillBox(*imMinKaburi, kMinKaburi, page::IntValue(DataNoriwaku.MinKaburi));
  page::FillBox(*imTMaxTekkin, kTMaxTekkin, page::IntValue(DataNoriwaku.MaxTekkin));
}

void SectionPage::FillStirrupGrid() {
  // A negative bar number is shown as index -1, which leaves the combo without a selection;
  // CheckStirrupsComplete later treats such an index as a missing bar.
  ssStirrup->SetComboIndex(kColBar, 1, DataStarrap.StarrapNo >= 0 ? DataStarrap.StarrapNo : -1);
  page::FillCell(*ssStirrup, kColCount, 1, kHonsuu, page::IntValue(DataStarrap.Honsuu));
  page::FillCell(*ssStirrup, kColMin, 1, kKankakuMin, page::IntValue(DataStarrap.KankakuMin));
  page::FillCell(*ssStirrup, kColMax, 1, kKankakuMax, page::IntValue(DataStarrap.KankakuMax));
  page::FillCell(*ssStirrup, kColRounding, 1, kMarume, DataStarrap.Marume);
}

// Locks the whole grid unless IsStarrap equals kTrue. The values stay in the locked cells, and
// CommitSection still reads them.
void SectionPage::LockStirrups() {
  ssStirrup->SetLock(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), DataStarrap.IsStarrap != kTrue);
}

// The order matters. The combo list has to exist before FillStirrupGrid selects an entry in it,
// and both copies have to be loaded before the options, grids and boxes, which are filled from
// them and not from the arguments.
void SectionPage::FillSection(const CDataNoriwaku& vNoriwaku, const CDataStarrap& vStarrap) {
  // While this is set, senDanmen_Click adjusts the columns but stops before the totals, so showing
  // a case neither recomputes its stored totals nor calls the page's hooks.
  filling_ = true;
  CaptionCheckBox();
  ssStirrup->SetCellType(ui::CellRange(kColBar, 1), ui::CellType::Combo(QString::fromStdString(MainModule2::GetTekkinNameList())));
  DataNoriwaku.Copy(vNoriwaku);
  DataStarrap.Copy(vStarrap);
  page::Select(senDanmen, DataNoriwaku.senDanmen);
  FillSectionGrid();
  FillBoxes();
  // The option index runs opposite to l1Type: l1Type 1 selects button 0, direct input, and any
  // other value selects button 1.
  page::Select(OptHaitiLen, DataNoriwaku.l1Type == 1 ? 0 : 1);
  ChkStarrapKentou->SetValue(DataStarrap.IsStarrap == kTrue ? ui::kChecked : ui::kUnchecked);
  LockStirrups();
  ChkStarrapKentou->setVisible(true);
  FillStirrupGrid();
  filling_ = false;
}

// --- handlers -----------------------------------------------------------------------

void SectionPage::ssWakuDanmen_Edited(int col, int row) {
  double* value = SectionValue(col, row);
  // The null test drops rows without a field, such as the hidden row 1. The column test is needed
  // as well, because SectionValue would answer any column other than 1 with an x field.
  if (!value || col < 1 || col > 2) return;
  // An accepted value is written through the reference, so the totals below are already computed
  // with the new width.
  if (page::CheckCellOnLeave(*ssWakuDanmen, col, row, SectionFacts(row), *value) != page::Leave::Changed) return;
  if (row == kRowWidth) {
    // The vertical total takes the horizontal frames' width, the horizontal
    // total the vertical frames' width.
    if (col == 1) {
      DataNoriwaku.Cal_TotalLx();
      // With one common section, column 1 stands for both directions, so its width enters the
      // other total too. With separate sections only the total that uses this width is recomputed.
      if (DataNoriwaku.senDanmen == 0) DataNoriwaku.Cal_TotalLy();
    } else {
      DataNoriwaku.Cal_TotalLy();
    }
    TotalsChanged();
  } else if (row == kRowHeight) {
    HeightChanged();
  }
}

// Index 0 hides column 2 and lets column 1 stand for both directions; index 1 shows both. The
// handler does not clear the x values when it hides their column, and CommitSection reads that
// column too.
void SectionPage::senDanmen_Click(int index) {
  DataNoriwaku.senDanmen = static_cast<int16_t>(index);
  ssWakuDanmen->SetColHidden(2, index == 0);
  ssWakuDanmen->SetText(1, ui::kSpreadHeader, index == 0 ? "縦･横枠" : "y：縦枠");
  if (filling_) return;
  // Both totals take their widths by the sections: recompute them at once,
  // so that GetData never saves totals of the other choice.
  DataNoriwaku.Cal_TotalLy();
  DataNoriwaku.Cal_TotalLx();
  TotalsChanged();
  HeightChanged();
}

// Index 0 stores l1Type 1 and index 1 stores 0. Row 5 then belongs to another pair of fields, so
// the grid is refilled from the working copy to bring values and captions into step. The pair no
// longer shown is left as it was.
void SectionPage::OptHaitiLen_Click(int index) {
  DataNoriwaku.l1Type = index == 1 ? 0 : 1;
  FillSectionGrid();
}

void SectionPage::ChkStarrapKentou_Click() {
  DataStarrap.IsStarrap = ToFlag(ChkStarrapKentou->Value() == ui::kChecked);
  LockStirrups();
  ShowStirrupPicture(DataStarrap.IsStarrap == kTrue);
}

void SectionPage::ssStirrup_ComboSelChange(int col, int row) {
  // The combo index itself is stored as the bar number, so the order of the names from
  // GetTekkinNameList decides which bar a saved StarrapNo means.
  if (col == kColBar) DataStarrap.StarrapNo = static_cast<int16_t>(ssStirrup->ComboIndex(col, row));
}

void SectionPage::ssStirrup_LeaveCell(int col, int row) {
  // Accepted values are kept at once, so a refused text returns to the
  // last value accepted in that cell.
  switch (col) {
    case kColCount: page::CheckCellOnLeave(*ssStirrup, col, row, kHonsuu, DataStarrap.Honsuu); break;
    case kColMin: page::CheckCellOnLeave(*ssStirrup, col, row, kKankakuMin, DataStarrap.KankakuMin); break;
    case kColMax: page::CheckCellOnLeave(*ssStirrup, col, row, kKankakuMax, DataStarrap.KankakuMax); break;
    case kColRounding:
      // While ssStirrup_KeyDown is checking this cell, a leave event caused by ending the edit is
      // ignored here; otherwise the same cell could be checked twice and a refused text reported
      // twice.
      if (!enterCheck_) RoundingCheck(col, row);
      break;
    default: break;
  }
}

void SectionPage::RoundingCheck(int col, int row) {
  page::CheckCellOnLeave(*ssStirrup, col, row, kMarume, DataStarrap.Marume);
}

// Enter in the last column checks the rounding on the spot; in other columns the key is left to
// the grid.
void SectionPage::ssStirrup_KeyDown(int16_t& keyCode) {
  if (keyCode != ui::kKeyReturn || ssStirrup->ActiveCol() != kColRounding) return;
  enterCheck_ = true;
  // The text being typed has to reach the cell before RoundingCheck reads it. The flag is raised
  // before this call because ending the edit may itself raise the leave event.
  ssStirrup->EndEdit();
  RoundingCheck(ssStirrup->ActiveCol(), ssStirrup->ActiveRow());
  enterCheck_ = false;
  // The key code is passed by reference; clearing it keeps the grid from acting on Enter after the
  // check.
  keyCode = 0;
}

void SectionPage::imTMaxTekkin_LostFocus() { page::CheckOnLeave(*imTMaxTekkin, kTMaxTekkin, DataNoriwaku.MaxTekkin); }
void SectionPage::imMinKaburi_LostFocus() { page::CheckOnLeave(*imMinKaburi, kMinKaburi, DataNoriwaku.MinKaburi); }
void SectionPage::imSuiheiAki_LostFocus() { page::CheckOnLeave(*imSuiheiAki, kSuiheiAki, DataNoriwaku.SuiheiAki); }

// Copies a picked standard section over the column that is active, and over the shared boxes and
// stirrups. An empty function object, a cancelled dialog or a row outside the table leaves
// everything as it was.
void SectionPage::CmdDanmen_Click() {
  int16_t row = 0;
  if (!SankouDanmenShowForm || SankouDanmenShowForm(window(), 0, row) != kTrue) return;
  if (row < 0 || row >= static_cast<int16_t>(SankouDanmen.size())) return;
  const SankouDanmenRow& R = SankouDanmen[static_cast<size_t>(row)];
  // R is the picked row, J the conditions that go with the whole table: clearance, cover and
  // rounding come from J, the other values from R.
  const SankouDanmenJoukenRec& J = SankouDanmenJouken;
  // Any active column other than 1 counts as column 2, so SectionValue gets only the two columns
  // it knows.
  const int col = ssWakuDanmen->ActiveCol() == 1 ? 1 : 2;
  *SectionValue(col, kRowWidth) = R.b;
  *SectionValue(col, kRowHeight) = R.h;
  *SectionValue(col, kRowDepth) = R.d;
  *SectionValue(col, kRowLength) = DataNoriwaku.l1Type == 1 ? R.l1 : R.Sinkaburi;
  for (int r = kRowWidth; r <= kRowLength; ++r)
    page::FillCell(*ssWakuDanmen, col, r, kWidth, *SectionValue(col, r));

  DataNoriwaku.MaxTekkin = R.MaxTekkin;
  DataNoriwaku.SuiheiAki = WholeNumber(J.SuiheiAki);
  DataNoriwaku.MinKaburi = WholeNumber(J.Kaburi);
  FillBoxes();

  DataStarrap.StarrapNo = R.StarrapNo >= 0 ? R.StarrapNo : int16_t{-1};
  DataStarrap.Honsuu = R.StarrapHonsuu;
  DataStarrap.KankakuMin = R.KankakuMin;
  DataStarrap.KankakuMax = R.KankakuMax;
  DataStarrap.Marume = J.Marume;
  FillStirrupGrid();
  ChkStarrapKentou->SetValue(R.IsStarrap == kTrue ? ui::kChecked : ui::kUnchecked);
  // Written here as well, so that the flag holds the picked value whether or not SetValue raises
  // the click handler.
  DataStarrap.IsStarrap = ToFlag(R.IsStarrap == kTrue);

  // The totals can be computed only now, after the new widths are stored. This path ends in
  // SectionsPicked alone; TotalsChanged and HeightChanged are not called, so a page that relies on
  // their work has to repeat it there.
  DataNoriwaku.Cal_TotalLy();
  DataNoriwaku.Cal_TotalLx();
  SectionsPicked();
}

// --- leaving --------------------------------------------------------------------------

bool SectionPage::RecheckSectionCells(bool placementRow) {
  // Goes down rows 2 to 4 of one column, then of the other, and reaches row 5 only when both have
  // passed. It stops at the first refused cell, so later cells are not tested in that call.
  for (int col = 1; col <= 2; ++col)
    for (int row = kRowWidth; row <= kRowDepth; ++row)
      if (!page::RecheckCell(*ssWakuDanmen, col, row, SectionFacts(row))) return false;
  if (placementRow)
    for (int col = 1; col <= 2; ++col)
      if (!page::RecheckCell(*ssWakuDanmen, col, kRowLength, SectionFacts(kRowLength))) return false;
  return true;
}

// Works on the cells, not on the working copy. With a common section width becomes that of column
// 1; with separate sections it becomes the smaller one, so 200 and 150 give 150. If column 1
// fails, width is not set; if column 2 fails, it already holds the width of column 1, so the
// caller should use it only after a true result.
bool SectionPage::CheckDepths(double& width) {
  const auto depthFails = [this](int col) {
    const double h = page::CellValue(*ssWakuDanmen, col, kRowHeight);
    const double d = page::CellValue(*ssWakuDanmen, col, kRowDepth);
    // ErrD answers true for the faulty case, so false here means that the depth is accepted.
    if (!ErrModule::ErrD(h, d)) return false;
    ui::MsgBox("［有効高 d］が［枠高 h］以上となっています。", ui::MsgButtons::Ok, ui::MsgIcon::None, AppTitle);
    ssWakuDanmen->SetActiveCell(col, kRowDepth);
    ssWakuDanmen->setFocus(Qt::OtherFocusReason);
    return true;
  };
  if (depthFails(1)) return false;
  width = page::CellValue(*ssWakuDanmen, 1, kRowWidth);
  if (DataNoriwaku.senDanmen == 1) {
    if (depthFails(2)) return false;
    const double bx = page::CellValue(*ssWakuDanmen, 2, kRowWidth);
    // The missing-value mark is tested before std::min, which would otherwise compare it as an
    // ordinary number. One missing width makes the result missing.
    width = width == kNoValue || bx == kNoValue ? kNoValue : std::min(width, bx);
  }
  return true;
}

bool SectionPage::CheckStirrupSpacing() {
  const CDataNoriwaku& n = DataNoriwaku;
  // A common section needs only the y depth, separate sections need both. Without them, or without
  // stirrups, the spacings are not compared and the check passes.
  const bool depths = n.senDanmen == 0 ? n.dy != kNoValue : n.dy != kNoValue && n.dx != kNoValue;
  if (!depths || DataStarrap.IsStarrap != kTrue) return true;
  const int16_t minimum = page::CellInteger(*ssStirrup, kColMin, 1);
  const int16_t maximum = page::CellInteger(*ssStirrup, kColMax, 1);
  // Equal spacings are allowed: 150 and 150 pass, while a minimum of 200 with a maximum of 150 is
  // refused.
  if (maximum >= minimum) return true;
  ui::MsgBox("最小間隔は最大間隔以下にしてください。", ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, AppTitle);
  ssStirrup->SetActiveCell(kColMin, 1);
  ssStirrup->setFocus(Qt::OtherFocusReason);
  return false;
}

// Placed stirrups without their bar, legs, spacings or rounding stop the
// member design: say which is missing before the page is left.
bool SectionPage::CheckStirrupsComplete() {
  // A copy takes the values now in the cells, so the test covers what the user sees while
  // DataStarrap stays unchanged if the page is not left.
  CDataStarrap entered = DataStarrap;
  entered.StarrapNo = static_cast<int16_t>(ssStirrup->ComboIndex(kColBar, 1));
  entered.Honsuu = page::CellInteger(*ssStirrup, kColCount, 1);
  entered.KankakuMin = page::CellInteger(*ssStirrup, kColMin, 1);
  entered.KankakuMax = page::CellInteger(*ssStirrup, kColMax, 1);
  entered.Marume = page::CellValue(*ssStirrup, kColRounding, 1);
  const std::string missing = entered.MissingInput();
  if (missing.empty()) return true;
  // The cursor goes to the first empty column from the left. Rounding is the fallback, reached
  // when the four columns before it are filled.
  int col = kColRounding;
  if (entered.StarrapNo < 0)
    col = kColBar;
  else if (entered.Honsuu == kNoValueInt16)
    col = kColCount;
  else if (entered.KankakuMin == kNoValueInt16)
    col = kColMin;
  else if (entered.KankakuMax == kNoValueInt16)
    col = kColMax;
  ui::MsgBox("［" + missing + "］が未入力です。", ui::MsgButtons::Ok, ui::MsgIcon::None, AppTitle);
  ssStirrup->SetActiveCell(col, 1);
  ssStirrup->setFocus(Qt::OtherFocusReason);
  return false;
}

// Reads the cells once more and then commits both copies. The bar number is not read, since
// ssStirrup_ComboSelChange has already stored it, and the three boxes store theirs when they lose
// focus. Row 5 reaches only the pair of fields that l1Type selects.
void SectionPage::CommitSection(CDataNoriwaku& vNoriwaku, CDataStarrap& vStarrap) {
  for (int col = 1; col <= 2; ++col)
    for (int row = kRowWidth; row <= kRowLength; ++row)
      *SectionValue(col, row) = page::CellValue(*ssWakuDanmen, col, row);
  DataStarrap.Honsuu = page::CellInteger(*ssStirrup, kColCount, 1);
  DataStarrap.KankakuMin = page::CellInteger(*ssStirrup, kColMin, 1);
  DataStarrap.KankakuMax = page::CellInteger(*ssStirrup, kColMax, 1);
  DataStarrap.Marume = page::CellValue(*ssStirrup, kColRounding, 1);
  page::Commit(vNoriwaku, DataNoriwaku);
  page::Commit(vStarrap, DataStarrap);
}
