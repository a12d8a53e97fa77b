/*
 * Edits the table of standard frame sections, one grid row per section, or lets a page pick a row
 * by its index. SetSankouMode copies SankouDanmen and SankouDanmenJouken into the grid and the
 * three boxes, and AcceptOK reads them back by the same column numbers, so a column changed in one
 * must be changed in the other. In select mode AcceptOK only notes the active row and leaves both
 * tables alone. No cell is registered with AddCheckedCell, so the base class's leave check passes
 * them all; number and list cell types are used instead.
 */
#include "reference/dlg_sankou_danmen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/im_text.h"
#include "platform/ui/spread.h"
#include "reference/explain/explain_dialogs.h"
#include "shell/im_text_check.h"
#include "shell/page_helpers.h"

namespace {

// One set of facts per box serves its row on the form, its filling and its check on leaving, so a
// limit changed here applies without further edits.
constexpr page::BoxFacts kMinAki{"imTMinAki", "最小水平あき", "", "（mm）", "最小水平あき", 1, 99, "#0", "0"};
constexpr page::BoxFacts kMinKaburi{"imTMinKaburi", "最小かぶり", "", "（mm）", "最小かぶり", 1, 99, "#0", "0"};
constexpr page::BoxFacts kMarume{"imTMarume", "スターラップの配置丸め", "", "（mm）", "スターラップの配置丸め",
                                 1, 99, "##0", "0"};

constexpr int kRows = kSankouDanmenCount;
constexpr int kCols = 13;
// The three header rows run from group to column. A heading with no level below it spans down to
// the last row.
constexpr int kGroup = ui::kSpreadHeader, kSub = ui::kSpreadHeader + 1, kLeaf = ui::kSpreadHeader + 2;
// Bar-size list columns.
constexpr int kBarCols[] = {6, 7, 10};
constexpr int kPlacedCol = 9;

// Number cells: column, minimum, maximum.
struct NumberCol {
  int col;
  double min, max;
};
// Columns 6, 7 and 10 are missing because they are lists. Column 9 is a flag, so it takes only 0
// or 1.
constexpr NumberCol kNumberCols[] = {{1, 1, 9999}, {2, 1, 9999}, {3, 1, 999},  {4, 0, 9999}, {5, 0, 999},
                                     {8, 1, 99},   {9, 0, 1},    {11, 1, 999}, {12, 1, 999}, {13, 1, 999}};

// A list cell shows nothing for an index outside the bar table.
void SetBar(ui::Spread& grid, int col, int row, int16_t index) {
  // The last valid index is kTekkinCount - 1; kTekkinCount itself already gives -1, which leaves
  // the cell without a choice.
  grid.SetComboIndex(col, row, index >= 0 && index < kTekkinCount ? index : -1);
}

// The limit box's check on leaving: a refused text empties the box.
void CheckLimit(ui::ImText& box, const page::BoxFacts& facts) {
  basImTextCheck::CheckImTextOrEmpty(facts.label, box, facts.min, facts.max, facts.check, 0);
}

}  // namespace

DlgSankouDanmen::DlgSankouDanmen(QWidget* parent) : DlgSankouBase("DlgSankouDanmen", parent) {
  SetHeading(QStringLiteral("標準枠断面"));
  SprdDanmenList = vaSpread1;
  ui::Spread& grid = *SprdDanmenList;
  grid.SetMaxCols(kCols);
  grid.SetMaxRows(kRows);
  grid.SetColHeaderRows(3);

  // cols and rows give the size of the heading, and a single cell needs no merge. The spacing
  // heading at column 12 with size 2 by 1 covers columns 12 and 13, above their own minimum and
  // maximum.
  auto header = [&](int col, int row, const char* text, int cols, int rows) {
    grid.SetText(col, row, QString::fromUtf8(text));
    if (cols > 1 || rows > 1) grid.AddCellSpan(col, row, cols, rows);
  };
  header(1, kGroup, "枠形状 (mm)", 5, 1);
  header(1, kSub, "枠幅", 1, 2);
  header(2, kSub, "枠高", 1, 2);
  header(3, kSub, "有効高", 1, 2);
  header(4, kSub, "鉄筋の\n配置長", 1, 2);
  header(5, kSub, "芯\nかぶり", 1, 2);
  header(6, kGroup, "主鉄筋", 3, 1);
  header(6, kSub, "呼び径範囲", 2, 1);
  header(6, kLeaf, "最小", 1, 1);
  header(7, kLeaf, "最大", 1, 1);
  header(8, kSub, "最大\n本数", 1, 2);
  header(9, kGroup, "スターラップ", 5, 1);
  header(9, kSub, "配置", 1, 2);
  header(10, kSub, "呼び径", 1, 2);
  header(11, kSub, "本数", 1, 2);
  header(12, kSub, "配置間隔（mm）", 2, 1);
  header(12, kLeaf, "最小", 1, 1);
  header(13, kLeaf, "最大", 1, 1);

  // A block is given as first column, first row, last column, last row, so each call sets a whole
  // column.
  for (const NumberCol& n : kNumberCols) grid.SetCellType({n.col, 1, n.col, kRows}, ui::CellType::Number(n.min, n.max, 0));
  // SetBar selects an entry by its index in the bar table, so the names must come in the order of
  // that table.
  const ui::CellType bars = ui::CellType::Combo(QString::fromStdString(MainModule2::GetTekkinNameList()));
  for (int col : kBarCols) {
    grid.SetCellType({col, 1, col, kRows}, bars);
    grid.SetAlignment({col, 1, col, kRows}, Qt::AlignCenter);
  }
  grid.SetAlignment({kPlacedCol, 1, kPlacedCol, kRows}, Qt::AlignCenter);
  // The row labels count from 1, while the index handed to a page counts from 0.
  for (int row = 1; row <= kRows; ++row) grid.SetText(ui::kSpreadHeader, row, QString::number(row));
  grid.onKeyDown = [this](int16_t& keyCode, int16_t) { SprdDanmenList_KeyDown(keyCode); };

  // Below the grid: the limits with their explanations, and the note on the
  // largest number of main bars with its own.
  auto* limits = new QWidget(this);
  auto* boxes = new QGridLayout(limits);
  boxes->setContentsMargins(0, 0, 0, 0);
  imTMinAki = page::AddRow(*boxes, 0, kMinAki).box;
  imTMinKaburi = page::AddRow(*boxes, 1, kMinKaburi).box;
  imTMarume = page::AddRow(*boxes, 2, kMarume).box;
  CmdKaburi = new QPushButton(QStringLiteral("解説"), limits);
  CmdStirrup = new QPushButton(QStringLiteral("解説"), limits);
  // This button spans rows 0 and 1, as one explanation serves both the spacing and the cover.
  boxes->addWidget(CmdKaburi, 0, page::kMarkColumn, 2, 1, Qt::AlignVCenter);
  boxes->addWidget(CmdStirrup, 2, page::kMarkColumn);

  auto* note = new QGroupBox(this);
  auto* noteLayout = new QHBoxLayout(note);
  auto* noteText = new QLabel(QStringLiteral("※主鉄筋の最大本数(片側)について\n"
                                             "・入力した最大本数（空白の場合は無視する）\n"
                                             "・最小かぶりおよび水平あきにより求まる最大本数\n"
                                             "以上の2つのうち小さいほうで制限する。"),
                              note);
  CmdHonsuu = new QPushButton(QStringLiteral("解説"), note);
  noteLayout->addWidget(noteText);
  noteLayout->addWidget(CmdHonsuu, 0, Qt::AlignBottom);

  auto* below = new QHBoxLayout;
  below->addWidget(limits);
  below->addSpacing(24);
  below->addWidget(note);
  below->addStretch(1);
  body->addLayout(below);

  // Push buttons in a dialog are auto-default in Qt; without this, Enter in a box could open an
  // explanation.
  for (QPushButton* b : {CmdKaburi, CmdStirrup, CmdHonsuu}) b->setAutoDefault(false);
  connect(CmdHonsuu, &QPushButton::clicked, this, [this] { DlgSetTekkinHonsuu::Show(this); });
  connect(CmdKaburi, &QPushButton::clicked, this, [this] { DlgKaisetuKaburi::Show(this); });
  connect(CmdStirrup, &QPushButton::clicked, this, [this] { DlgKaisetuStirrup::Show(this); });
  imTMinAki->onLostFocus = [this] { imTMinAki_LostFocus(); };
  imTMinKaburi->onLostFocus = [this] { imTMinKaburi_LostFocus(); };
  imTMarume->onLostFocus = [this] { imTMarume_LostFocus(); };
}

void DlgSankouDanmen::SetSankouMode(int16_t SankouMode) {
  LoadFrame(SankouMode, true);
  cmdOK->setText(IsEditMode() ? QStringLiteral("OK") : QStringLiteral("代入"));
  if (!IsEditMode()) selectNo = 0;
  ui::Spread& grid = *SprdDanmenList;
  // Drawing stays off while the rows are filled, and has to be switched on again after the loop.
  grid.SetReDraw(false);
  for (int row = 1; row <= kRows; ++row) {
    const SankouDanmenRow& d = SankouDanmen[static_cast<size_t>(row - 1)];
    grid.SetText(1, row, WholeText(d.b));
    grid.SetText(2, row, WholeText(d.h));
    grid.SetText(3, row, WholeText(d.d));
    grid.SetText(4, row, WholeText(d.l1));
    grid.SetText(5, row, WholeText(d.Sinkaburi));
    SetBar(grid, 6, row, d.TekkinNo1);
    SetBar(grid, 7, row, d.TekkinNo2);
    grid.SetText(8, row, page::IntText(d.MaxTekkin));
    // Any value other than kFalse is shown as 1, which AcceptOK turns back into kTrue.
    grid.SetText(kPlacedCol, row, d.IsStarrap != kFalse ? QStringLiteral("1") : QStringLiteral("0"));
    SetBar(grid, 10, row, d.StarrapNo);
    grid.SetText(11, row, page::IntText(d.StarrapHonsuu));
    grid.SetText(12, row, page::IntText(d.KankakuMin));
    grid.SetText(13, row, page::IntText(d.KankakuMax));
  }
  grid.SetReDraw(true);
  page::FillBox(*imTMinAki, kMinAki, SankouDanmenJouken.SuiheiAki);
  page::FillBox(*imTMinKaburi, kMinKaburi, SankouDanmenJouken.Kaburi);
  page::FillBox(*imTMarume, kMarume, SankouDanmenJouken.Marume);
  // Comes after the filling, because the column widths are fitted to the texts in the cells.
  FitGrid();
}

int16_t DlgSankouDanmen::ShowForm(int16_t SankouMode, int16_t& slctNo) {
  SetSankouMode(SankouMode);
  Show();
  // Written after a cancel too, which is why Select passes a local variable and copies it only
  // when the result is -1.
  slctNo = selectNo;
  return bOKCancel;
}

int16_t DlgSankouDanmen::Select(QWidget* owner, int16_t& slctNo) {
  DlgSankouDanmen dialog(owner);
  int16_t chosen = 0;
  const int16_t result = dialog.ShowForm(0, chosen);
  if (result == -1) slctNo = chosen;
  return result;
}

void DlgSankouDanmen::imTMinAki_LostFocus() { CheckLimit(*imTMinAki, kMinAki); }
void DlgSankouDanmen::imTMinKaburi_LostFocus() { CheckLimit(*imTMinKaburi, kMinKaburi); }
void DlgSankouDanmen::imTMarume_LostFocus() { CheckLimit(*imTMarume, kMarume); }

void DlgSankouDanmen::SprdDanmenList_KeyDown(int16_t& keyCode) {
  // In select mode the key is passed over, so Delete does not empty a section that is only being
  // picked.
  if (IsEditMode()) CtrlModule::ClearSpreadCellOnDelete(*SprdDanmenList, keyCode);
}

// Both paths return true, so this dialog does not refuse an OK.
bool DlgSankouDanmen::AcceptOK() {
  ui::Spread& grid = *SprdDanmenList;
  if (!IsEditMode()) {
    // Grid row 1 is index 0 of SankouDanmen. Returning here skips the writes below, so the
    // contents of the limit boxes are dropped as well.
    selectNo = static_cast<int16_t>(grid.ActiveRow() - 1);
    return true;
  }
  auto real = [&](int col, int row) { return page::CellValue(grid, col, row); };
  auto integer = [&](int col, int row) { return page::CellInteger(grid, col, row); };
  // Writes straight into the shared table, row by row; until OK is pressed the edits exist only in
  // the grid.
  for (int row = 1; row <= kRows; ++row) {
    SankouDanmenRow& d = SankouDanmen[static_cast<size_t>(row - 1)];
    d.b = real(1, row);
    d.h = real(2, row);
    d.d = real(3, row);
    d.l1 = real(4, row);
    d.Sinkaburi = real(5, row);
    // The record holds the position in the bar table, not the name shown, so the list columns are
    // read with GetSpreadInt and not like the number cells.
    d.TekkinNo1 = CtrlModule::GetSpreadInt(grid, 6, row);
    d.TekkinNo2 = CtrlModule::GetSpreadInt(grid, 7, row);
    d.MaxTekkin = integer(8, row);
    // Only 1 counts as placed; 0 or anything else in the cell gives kFalse.
    d.IsStarrap = integer(kPlacedCol, row) == 1 ? kTrue : kFalse;
    d.StarrapNo = CtrlModule::GetSpreadInt(grid, 10, row);
    d.StarrapHonsuu = integer(11, row);
    d.KankakuMin = integer(12, row);
    d.KankakuMax = integer(13, row);
  }
  // The limits apply to the table as a whole, so they are stored once, outside the row loop.
  SankouDanmenJouken.SuiheiAki = page::BoxValue(*imTMinAki);
  SankouDanmenJouken.Kaburi = page::BoxValue(*imTMinKaburi);
  SankouDanmenJouken.Marume = page::BoxValue(*imTMarume);
  return true;
}
