/*
 * Shows the rows of SankouSpan in a grid, either to edit them in place or to pick one.
 * SetSankouMode copies the global table into the cells, and AcceptOK goes the other way: in edit
 * mode it writes every row back, otherwise it only records the active row. Select wraps the pick
 * in a single call. Grid rows count from 1 and table entries from 0, so each crossing between them
 * shifts by one.
 */
#include "reference/dlg_sankou_span.h"

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/spread.h"

namespace {

// Spans are in metres with three decimals; the section sizes below are whole millimetres.
constexpr SankouCellCheck kYoko{"横枠スパン長", 0.001f, 9.999f, "0.000", 3};
constexpr SankouCellCheck kTate{"縦枠スパン長", 0.001f, 9.999f, "0.000", 3};
constexpr SankouCellCheck kHaba{"枠幅", 1, 1000, "###0", 0};
constexpr SankouCellCheck kTakasa{"枠高", 1, 1000, "###0", 0};
constexpr SankouCellCheck kYuukou{"有効高", 1, 1000, "###0", 0};
constexpr SankouCellCheck kHonsuu{"鉄筋本数", 1, 99, "#0", 0};
constexpr int kRows = kSankouSpanCount;
constexpr int kBarCol = 6, kCountCol = 7;

// The double no-value marker has its own int16 counterpart, so it is swapped rather than cast.
// Other values drop their fraction.
int16_t ToInteger(double value) { return value == kNoValue ? kNoValueInt16 : static_cast<int16_t>(value); }

}  // namespace

DlgSankouSpan::DlgSankouSpan(QWidget* parent) : DlgSankouBase("DlgSankouSpan", parent) {
  SetHeading(QStringLiteral("標準枠スパン"));
  ssSpan = vaSpread1;
  ui::Spread& grid = *ssSpan;
  grid.SetMaxCols(7);
  grid.SetMaxRows(kRows);
  grid.SetColHeaderRows(2);
  constexpr int kGroup = ui::kSpreadHeader, kName = ui::kSpreadHeader + 1;
  grid.SetText(1, kGroup, QStringLiteral("スパン長(m)"));
  grid.AddCellSpan(1, kGroup, 2, 1);
  grid.SetText(3, kGroup, QStringLiteral("枠断面 (mm)"));
  grid.AddCellSpan(3, kGroup, 3, 1);
  grid.SetText(6, kGroup, QStringLiteral("鉄筋"));
  grid.AddCellSpan(6, kGroup, 2, 1);
  const char* names[] = {"横枠", "縦枠", "枠幅", "枠高", "有効高", "呼び名", "本数"};
  for (int col = 1; col <= 7; ++col) grid.SetText(col, kName, QString::fromUtf8(names[col - 1]));
  for (int row = 1; row <= kRows; ++row) {
    grid.SetText(ui::kSpreadHeader, row, QString::number(row));
    int col = 1;
    // The checks fill columns 1 to 5 in list order, which must match the column names. Column 6
    // gets none, because SetTekkinCombo turns it into a list.
    for (const SankouCellCheck* check : {&kYoko, &kTate, &kHaba, &kTakasa, &kYuukou}) AddCheckedCell(col++, row, *check);
    AddCheckedCell(kCountCol, row, kHonsuu);
  }
  for (int col = 1; col <= 7; ++col) grid.SetColWidth(col, 56);
}

// Called at each load before the rows are shown, because the list must be there when SetSankouMode
// sets its index.
void DlgSankouSpan::SetTekkinCombo() {
  ssSpan->SetCellType({kBarCol, 1, kBarCol, kRows}, ui::CellType::Combo(QString::fromStdString(MainModule2::GetTekkinNameList())));
  ssSpan->SetAlignment({kBarCol, 1, kBarCol, kRows}, Qt::AlignCenter);
}

void DlgSankouSpan::SetSankouMode(int16_t Mode) {
  LoadFrame(Mode, true);
  if (!IsEditMode()) selectNo = 0;
  SetTekkinCombo();
  ui::Spread& grid = *ssSpan;
  grid.SetReDraw(false);
  for (int row = 1; row <= kRows; ++row) {
    const SankouSpanRow& s = SankouSpan[static_cast<size_t>(row - 1)];
    ShowKept(1, row, s.lx);
    ShowKept(2, row, s.ly);
    ShowKept(3, row, s.bb);
    ShowKept(4, row, s.hh);
    ShowKept(5, row, s.dd);
    // An index outside the bar table shows an empty list cell.
    grid.SetComboIndex(kBarCol, row, s.TekkinNo >= 0 && s.TekkinNo < kTekkinCount ? s.TekkinNo : -1);
    // Translates the int16 marker into the double one; AcceptOK reverses this through ToInteger.
    ShowKept(kCountCol, row, s.TekkinHonsuu == kNoValueInt16 ? kNoValue : s.TekkinHonsuu);
  }
  grid.SetReDraw(true);
  FitGrid();
}

int16_t DlgSankouSpan::Select(QWidget* owner, int16_t& selectNo) {
  DlgSankouSpan dialog(owner);
  dialog.SetSankouMode(0);
  dialog.Show();
  if (dialog.bOKCancel == -1) selectNo = dialog.selectNo;
  return dialog.bOKCancel;
}

bool DlgSankouSpan::AcceptOK() {
  if (!IsEditMode()) {
    // Grid row 3 gives selectNo 2.
    selectNo = static_cast<int16_t>(ssSpan->ActiveRow() - 1);
    return true;
  }
  for (int row = 1; row <= kRows; ++row) {
    SankouSpanRow& s = SankouSpan[static_cast<size_t>(row - 1)];
    s.lx = KeptValue(1, row);
    s.ly = KeptValue(2, row);
    s.bb = KeptValue(3, row);
    s.hh = KeptValue(4, row);
    s.dd = KeptValue(5, row);
    s.TekkinNo = CtrlModule::GetSpreadInt(*ssSpan, kBarCol, row);
    s.TekkinHonsuu = ToInteger(KeptValue(kCountCol, row));
  }
  return true;
}
