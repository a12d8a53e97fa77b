/*
 * Runs the rock-bolt grid in two modes: editing writes every cell back to KikakuRockbolt, while
 * selecting hands one bar's name, diameter and area to the caller. Load fills the cells from the
 * table, and in select mode ChkFusyoku_Click then decides which pair of size columns is live.
 * AcceptOK leaves the picked bar in kei_, ds_ and menseki_, which ShowForm copies out once the
 * dialog has closed. Select runs all this on a temporary dialog and keeps a cancelled run away
 * from the caller's arguments.
 */
#include "reference/dlg_kikaku_rockbolt.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "core/reference/reference_tables.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "shell/im_text_check.h"

namespace {

constexpr int kRows = DlgKikakuRockbolt::kRows;
constexpr int kCols = 6;
// Load and AcceptOK index KikakuRockbolt with row - 1 for rows up to kRows, so the table must hold
// at least that many bars.
static_assert(kRows <= kRockboltCount);

constexpr SankouCellCheck kWeight{"単位質量", 0.01f, 99.99f, "#0.00", 2};
constexpr SankouCellCheck kDs{"公称直径", 0.1f, 99.9f, "#0.0", 1};
constexpr SankouCellCheck kAs{"公称断面積", 0.001f, 99.999f, "#0.000", 3};
// Columns 2 to 6.
const SankouCellCheck* const kChecks[] = {&kWeight, &kDs, &kAs, &kDs, &kAs};

// Column 1 is the free-text name and gives null, as does a column past the last. Column 4, for
// example, gives kChecks[2], the area check. The constructor dereferences the result, so its loop
// must stay within columns 2 to 6.
const SankouCellCheck* CheckOf(int col) { return col >= 2 && col <= kCols ? kChecks[col - 2] : nullptr; }

double CellValue(const ui::Spread& grid, int col, int row) {
  return basImTextCheck::TextToDouble(CtrlModule::GetSpreadText(grid, col, row).trimmed().toStdString(), kNoValue);
}

}  // namespace

DlgKikakuRockbolt::DlgKikakuRockbolt(QWidget* parent) : DlgSankouBase("DlgKikakuRockbolt", parent) {
  SetHeading(QStringLiteral("ロックボルト材"));
  cmdCancel->setText(QStringLiteral("ｷｬﾝｾﾙ"));
  ui::Spread& grid = *ssRockbolt;
  grid.SetMaxCols(kCols);
  grid.SetMaxRows(kRows);
  grid.SetColHeaderRows(2);
  grid.SetRowHeadersShow(false);
  constexpr int kUpper = ui::kSpreadHeader, kLower = ui::kSpreadHeader + 1;
  grid.SetText(1, kUpper, QStringLiteral("呼び径"));
  grid.AddCellSpan(1, kUpper, 1, 2);
  grid.SetText(2, kUpper, QStringLiteral("単位質量 w(kg/m)"));
  grid.AddCellSpan(2, kUpper, 1, 2);
  grid.SetText(3, kUpper, QStringLiteral("一般の場合"));
  grid.AddCellSpan(3, kUpper, 2, 1);
  grid.SetText(5, kUpper, QStringLiteral("腐食環境下の場合"));
  grid.AddCellSpan(5, kUpper, 2, 1);
  // Each pass heads one pair: 3 covers columns 3 and 4, and 5 covers columns 5 and 6.
  for (int col : {3, 5}) {
    grid.SetText(col, kLower, QStringLiteral("公称直径\nds(mm)"));
    grid.SetText(col + 1, kLower, QStringLiteral("公称断面積\nAs(cm2)"));
  }
  grid.SetCellType({1, 1, 1, kRows}, ui::CellType::Edit(10));
  grid.SetAlignment({1, 1, 1, kRows}, Qt::AlignCenter);
  for (int row = 1; row <= kRows; ++row)
    for (int col = 2; col <= kCols; ++col) AddCheckedCell(col, row, *CheckOf(col));

  ChkFusyoku = new QCheckBox(QStringLiteral("腐食しろを考慮する"), this);
  buttonRow->insertWidget(0, ChkFusyoku);
  connect(ChkFusyoku, &QCheckBox::clicked, this, [this] { ChkFusyoku_Click(); });
  // Limited to edit mode, because in select mode the live pair of columns is unlocked and Delete
  // would otherwise blank a figure that AcceptOK reads.
  grid.onKeyDown = [this](int16_t& keyCode, int16_t) {
    if (IsEditMode()) CtrlModule::ClearSpreadCellOnDelete(*ssRockbolt, keyCode);
  };
}

void DlgKikakuRockbolt::Load(int16_t mode) {
  LoadFrame(mode, true);
  setWindowTitle(IsEditMode() ? QStringLiteral("ロックボルト材の編集") : QStringLiteral("ロックボルト材の選択"));
  // The corrosion columns are the ones offered first.
  ChkFusyoku->setChecked(true);
  // Editing covers both pairs of columns, so the choice between them is offered only when
  // selecting.
  ChkFusyoku->setVisible(!IsEditMode());
  ui::Spread& grid = *ssRockbolt;
  grid.SetReDraw(false);
  for (int row = 1; row <= kRows; ++row) {
    const RockboltKikaku& bar = KikakuRockbolt[static_cast<size_t>(row - 1)];
    grid.SetText(1, row, QString::fromStdString(bar.Name));
    ShowKept(2, row, bar.Weight);
    ShowKept(3, row, bar.Kei);
    ShowKept(4, row, bar.Menseki);
    ShowKept(5, row, bar.FusyokuKei);
    ShowKept(6, row, bar.FusyokuMenseki);
  }
  // setChecked does not emit clicked, so the locks and colours have to be applied by a direct
  // call. It comes after the mode is set and before redrawing resumes.
  if (!IsEditMode()) ChkFusyoku_Click();
  grid.SetReDraw(true);
  FitGrid({{1, 72}});
}

// Ticked, columns 3 and 4 turn grey and locked while 5 and 6 turn white and open; unticked, the
// roles swap. AcceptOK reads the same check box, so the white pair is the one handed back.
void DlgKikakuRockbolt::ChkFusyoku_Click() {
  ui::Spread& grid = *ssRockbolt;
  const bool corrosion = ChkFusyoku->isChecked();
  const ui::CellRange general{3, 1, 4, kRows}, corroded{5, 1, 6, kRows};
  const ui::CellRange& off = corrosion ? general : corroded;
  const ui::CellRange& on = corrosion ? corroded : general;
  grid.SetLock(off, true);
  grid.SetBackColor(off, ui::VbColor(ui::kButtonFace));
  grid.SetForeColor(off, ui::VbColor(ui::kGrayText));
  grid.SetLock(on, false);
  grid.SetBackColor(on, ui::VbColor(ui::kWhite));
  grid.SetForeColor(on, ui::VbColor(0x000000));
}

// The three outputs are overwritten whatever the result. After a cancel on a fresh dialog they
// become an empty name and two no-values, which is why Select passes locals.
int16_t DlgKikakuRockbolt::ShowForm(int16_t EditMode, std::string& kei, double& ds, double& Menseki) {
  bOKCancel = 0;
  Load(EditMode);
  Show();
  kei = kei_;
  ds = ds_;
  Menseki = menseki_;
  return bOKCancel;
}

int16_t DlgKikakuRockbolt::Select(QWidget* owner, std::string& kei, double& ds, double& Menseki) {
  DlgKikakuRockbolt dialog(owner);
  std::string name;
  double d = kNoValue, a = kNoValue;
  const int16_t result = dialog.ShowForm(0, name, d, a);
  if (result != -1) return result;
  kei = name;
  ds = d;
  Menseki = a;
  return result;
}

void DlgKikakuRockbolt::vaSpread1_LeaveCell(int col, int row, int, int, bool& cancel) {
  // Setting cancel keeps the user in the refused cell; select mode checks nothing on leaving.
  if (IsEditMode() && !CheckLeftCell(col, row)) cancel = true;
}

bool DlgKikakuRockbolt::CheckLeftCell(int col, int row) {
  if (DlgSankouBase::CheckLeftCell(col, row)) return true;
  // A refused entry empties its cell, which stays the active one.
  ShowKept(col, row, kNoValue);
  ssRockbolt->SetActiveCell(col, row);
  return false;
}

bool DlgKikakuRockbolt::AcceptOK() {
  const ui::Spread& grid = *ssRockbolt;
  if (IsEditMode()) {
    for (int row = 1; row <= kRows; ++row) {
      // Row 1 maps to entry 0. The shared table is changed in place, and an empty number cell is
      // stored as the no-value instead of blocking OK.
      RockboltKikaku& bar = KikakuRockbolt[static_cast<size_t>(row - 1)];
      bar.Name = CtrlModule::GetSpreadText(grid, 1, row).toStdString();
      bar.Weight = CellValue(grid, 2, row);
      bar.Kei = CellValue(grid, 3, row);
      bar.Menseki = CellValue(grid, 4, row);
      bar.FusyokuKei = CellValue(grid, 5, row);
      bar.FusyokuMenseki = CellValue(grid, 6, row);
    }
    return true;
  }
  const int row = grid.ActiveRow();
  const bool corrosion = ChkFusyoku->isChecked();
  kei_ = CtrlModule::GetSpreadText(grid, 1, row).toStdString();
  // With the box ticked the diameter comes from column 5 and the area from column 6, otherwise
  // from 3 and 4; both must come from the same pair to describe one bar.
  ds_ = CellValue(grid, corrosion ? 5 : 3, row);
  menseki_ = CellValue(grid, corrosion ? 6 : 4, row);
  return true;
}
