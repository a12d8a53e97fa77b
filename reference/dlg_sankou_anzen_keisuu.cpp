/*
 * Edits four sets of partial factors, or picks from them, through one grid that shows one set at a
 * time. A field number ties the parts together: kFields gives its cell and Field() its place in a
 * record. ShowForm copies the shared table into work_; choosing another set checks the active
 * cell, stores the grid into the set being left and then shows the new one. OK stores the grid
 * once more and writes either the user sets to the shared table or the shown values to factors_,
 * so a cancel changes neither the table nor the caller's factors.
 */
#include "reference/dlg_sankou_anzen_keisuu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/common_control.h"
#include "platform/ui/spread.h"
#include "reference/sankou_grids.h"
#include "shell/im_text_check.h"
#include "shell/page_helpers.h"

namespace {

// One range and one format serve all the factors, so CheckLeftCell needs no limits per field.
constexpr float kMin = 0.01f, kMax = 9.99f;
constexpr const char* kPattern = "0.00";
constexpr int kDecimals = 2;
constexpr int kUltimateRows = 4, kServiceRow = 5;
// Columns whose ultimate value is one cell over rows 1 to 4.
constexpr int kSpanCols[] = {1, 2, 5, 6, 7};

constexpr const char* kSets[kAnzenKeisuuCount] = {
    "(一社)全国特定法面保護協会　『のり枠工の設計・施工指針（改訂版第3版）』　平成25年10月　P付4", "ユーザ登録1",
    "ユーザ登録2", "ユーザ登録3"};

}  // namespace

// The position in this list is the field number that Field() switches on, so the two must be
// changed together. A merged cell is listed by its top left cell: {6, 1} stands for rows 1 to 4,
// {3, 5} for columns 3 and 4.
const std::array<DlgSankouAnzenKeisuu::FieldCell, 14> DlgSankouAnzenKeisuu::kFields = {{
    {1, 1, "材料係数（枠材）"},
    {1, 5, "材料係数（枠材）"},
    {2, 1, "材料係数（鋼材）"},
    {4, 1, "部材係数"},
    {4, 2, "部材係数"},
    {4, 3, "部材係数"},
    {4, 4, "部材係数"},
    {3, 5, "部材係数"},
    {6, 1, "荷重係数"},
    {6, 5, "荷重係数"},
    {7, 1, "構造物係数"},
    {7, 5, "構造物係数"},
    {5, 1, "構造解析係数"},
    {5, 5, "構造解析係数"},
}};

// Fields 3 to 7 go to Ganmab[1] to Ganmab[5]; field 5, for example, gives 5 - 2 = 3. The default
// branch serves field 13, and a number out of range would land there too.
double& DlgSankouAnzenKeisuu::Field(AnzenKeisuuRec& rec, int field) {
  switch (field) {
    case 0:
      return rec.GanmaC[1];
    case 1:
      return rec.GanmaC[2];
    case 2:
      return rec.GanmaS;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
      return rec.Ganmab[static_cast<size_t>(field - 2)];
    case 8:
      return rec.Ganmaf[1];
    case 9:
      return rec.Ganmaf[2];
    case 10:
      return rec.Ganmai[1];
    case 11:
      return rec.Ganmai[2];
    case 12:
      return rec.Ganmaa[1];
    default:
      return rec.Ganmaa[2];
  }
}

DlgSankouAnzenKeisuu::DlgSankouAnzenKeisuu(QWidget* parent) : DlgSankouBase("DlgSankouAnzenKeisuu", parent) {
  SprdAnzenKeisuu = vaSpread1;
  CmdClose = cmdCancel;
  SetHeading(QStringLiteral("安全係数"));
  ui::Spread& grid = *vaSpread1;
  // The same two constants address header columns and header rows, so (kTop, kTop) is the corner
  // cell.
  constexpr int kTop = ui::kSpreadHeader, kSecond = ui::kSpreadHeader + 1;
  grid.SetColHeaderRows(2);
  grid.SetRowHeaderCols(1);
  grid.SetMaxCols(7);
  grid.SetMaxRows(5);
  // The arguments are the column and row of the first cell, then the width in columns and the
  // height in rows.
  grid.AddCellSpan(kTop, kTop, 1, 2);
  grid.SetText(1, kTop, QStringLiteral("材料係数"));
  grid.AddCellSpan(1, kTop, 2, 1);
  grid.SetText(1, kSecond, QStringLiteral("枠材 γc"));
  grid.SetText(2, kSecond, QStringLiteral("鋼材 γs"));
  grid.SetText(3, kTop, QStringLiteral("部材係数 γb"));
  grid.AddCellSpan(3, kTop, 2, 2);
  const char* spanning[] = {"構造解析\n係数\nγa", "荷重係数\nγf", "構造物\n係数\nγi"};
  for (int i = 0; i < 3; ++i) {
    grid.SetText(5 + i, kTop, QString::fromUtf8(spanning[i]));
    grid.AddCellSpan(5 + i, kTop, 1, 2);
  }
  grid.SetText(kTop, 1, QStringLiteral("終局限界\n状態"));
  grid.AddCellSpan(kTop, 1, 1, kUltimateRows);
  grid.SetText(kTop, kServiceRow, QStringLiteral("使用限界状態"));

  const char* labels[] = {"曲げ・軸耐力", "枠材が負担するせん断耐力", "せん断補強筋が負担するせん断耐力",
                          "斜め圧縮破壊耐力"};
  for (int row = 1; row <= kUltimateRows; ++row) {
    grid.SetCellType({3, row}, ui::CellType::Static());
    grid.SetText(3, row, QString::fromUtf8(labels[row - 1]));
  }
  for (const int col : kSpanCols) grid.AddCellSpan(col, 1, 1, kUltimateRows);
  // Steel has no factor in the service state. This cell is not in kFields, so FieldAt gives -1 for
  // it and it is neither checked nor stored.
  sankou_grids::SetFixedText(grid, 2, kServiceRow, QStringLiteral("－"));
  grid.AddCellSpan(3, kServiceRow, 2, 1);
  // These are text cells, so the range check and the two-decimal display are left to
  // CheckLeftCell.
  for (const FieldCell& f : kFields) {
    grid.SetCellType({f.col, f.row}, ui::CellType::Edit());
    grid.SetAlignment({f.col, f.row}, Qt::AlignCenter);
  }
  grid.onKeyDown = [this](int16_t& keyCode, int16_t) { CommonControl::ClearSpreadBlockOnDelete(*vaSpread1, keyCode); };

  Label1 = new QLabel(QStringLiteral("出典："), this);
  CmbSelect = new ui::ComboBox(this);
  for (const char* set : kSets) CmbSelect->AddItem(QString::fromUtf8(set));
  CmbSelect->onClick = [this] { CmbSelect_Click(); };
  auto* row = new QHBoxLayout;
  row->addWidget(Label1);
  row->addWidget(CmbSelect, 1);
  body->addLayout(row);
}

int16_t DlgSankouAnzenKeisuu::ShowForm(int16_t IsEdit, AnzenKeisuuRec& factors) {
  // The shared table counts from 1 and work_ from 0: SankouAnzenKeisuu[1] goes to work_[0].
  for (int set = 0; set < kAnzenKeisuuCount; ++set)
    work_[static_cast<size_t>(set)] = SankouAnzenKeisuu[static_cast<size_t>(set + 1)];
  bOKCancel = 0;
  shown_ = 0;
  factors_ = factors;

  LoadFrame(IsEdit, false);
  setWindowTitle(IsEditMode() ? QStringLiteral("参考値 編集") : QStringLiteral("参考値"));
  ShowSet(factors_);
  // The click handler ignores index -1, and with shown_ at 0 StoreGrid returns at once, so setting
  // up the list cannot write the caller's factors into a set.
  CmbSelect->SetListIndex(-1);
  CmbSelect->SetListIndex(0);
  FitGrid({{1, 70}, {2, 70}, {3, 230}, {4, 70}, {5, 70}, {6, 70}, {7, 70}});
  // Keeps the long source titles from making the dialog wider than the grid. It has to follow
  // FitGrid, which fixes the grid's width.
  CmbSelect->setMaximumWidth(vaSpread1->width() - Label1->sizeHint().width());
  Show();
  // After a cancel factors_ is still the copy taken on entry, so the caller gets its own values
  // back.
  factors = factors_;
  return bOKCancel;
}

int16_t DlgSankouAnzenKeisuu::Select(QWidget* owner, AnzenKeisuuRec& factors) {
  DlgSankouAnzenKeisuu dialog(owner);
  return dialog.ShowForm(0, factors);
}

void DlgSankouAnzenKeisuu::ShowSet(const AnzenKeisuuRec& rec) {
  // Field() returns a reference it can be written through and so needs a record that is not const.
  AnzenKeisuuRec copy = rec;
  for (int field = 0; field < static_cast<int>(kFields.size()); ++field) {
    const FieldCell& f = kFields[static_cast<size_t>(field)];
    vaSpread1->SetText(f.col, f.row, FormatValue(Field(copy, field), kDecimals));
  }
}

// Takes all the fields from the grid, not just the last one edited, so it must run while the grid
// still shows this set.
void DlgSankouAnzenKeisuu::StoreGrid(int set) {
  if (set == 0) return;  // the guideline's set
  AnzenKeisuuRec& rec = work_[static_cast<size_t>(set)];
  for (int field = 0; field < static_cast<int>(kFields.size()); ++field) {
    const FieldCell& f = kFields[static_cast<size_t>(field)];
    Field(rec, field) = page::CellValue(*vaSpread1, f.col, f.row);
  }
}

void DlgSankouAnzenKeisuu::CmbSelect_Click() {
  const int chosen = CmbSelect->ListIndex();
  if (chosen < 0) return;
  // A value typed just before the switch is checked as if its cell had been
  // left, and belongs to the set it was typed into.
  vaSpread1->EndEdit();
  // The result is not needed: a refused value has been emptied in the cell and in the set, and the
  // switch goes on.
  CheckLeftCell(vaSpread1->ActiveCol(), vaSpread1->ActiveRow());
  // The first set stays locked even in edit mode; select mode locks them all.
  CommonControl::SetSpreadLockAll(*vaSpread1, chosen == 0 || !IsEditMode());
  // shown_ still names the set being left. Storing after ShowSet would copy the new set's values
  // over the old one.
  StoreGrid(shown_);
  ShowSet(work_[static_cast<size_t>(chosen)]);
  shown_ = chosen;
}

// Turns a cell that was left into its field number, or -1 for labels and the dash. Column 6 at row
// 3 is read as row 1 and gives field 8; column 4 in the service row is read as column 3 and gives
// field 7.
int DlgSankouAnzenKeisuu::FieldAt(int col, int row) const {
  // A spanning ultimate cell is read at row 1, whatever row was left.
  for (const int c : kSpanCols)
    if (col == c && row <= kUltimateRows) row = 1;
  if (row == kServiceRow && col == 4) col = 3;
  for (int field = 0; field < static_cast<int>(kFields.size()); ++field)
    if (kFields[static_cast<size_t>(field)].col == col && kFields[static_cast<size_t>(field)].row == row) return field;
  return -1;
}

bool DlgSankouAnzenKeisuu::CheckLeftCell(int col, int row) {
  // Nothing can be typed in select mode or in the first set, so there is nothing to check.
  if (!IsEditMode() || shown_ == 0) return true;
  const int field = FieldAt(col, row);
  if (field < 0) return true;
  const FieldCell& f = kFields[static_cast<size_t>(field)];
  const std::string text = vaSpread1->GetText(f.col, f.row).toStdString();
  // A refused entry counts as empty, in the cell as in the set.
  const bool ok = basImTextCheck::CheckNumericTextOrEmpty(f.name, text, kMin, kMax, kPattern, 0);
  const double value = ok ? basImTextCheck::TextToDouble(text, kNoValue) : kNoValue;
  vaSpread1->SetText(f.col, f.row, FormatValue(value, kDecimals));
  Field(work_[static_cast<size_t>(shown_)], field) = value;
  // On OK, false keeps the dialog open, with the refused cell already empty.
  return ok;
}

bool DlgSankouAnzenKeisuu::AcceptOK() {
  StoreGrid(shown_);
  // Select mode hands back what the grid shows, so the factors carry the two decimals of the
  // display.
  if (!IsEditMode()) {
    for (int field = 0; field < static_cast<int>(kFields.size()); ++field) {
      const FieldCell& f = kFields[static_cast<size_t>(field)];
      Field(factors_, field) = page::CellValue(*vaSpread1, f.col, f.row);
    }
    return true;
  }
  // Starting at 1 leaves the first set out: work_[1] goes to SankouAnzenKeisuu[2], and
  // SankouAnzenKeisuu[1] is not written.
  for (int set = 1; set < kAnzenKeisuuCount; ++set)
    SankouAnzenKeisuu[static_cast<size_t>(set + 1)] = work_[static_cast<size_t>(set)];
  return true;
}
