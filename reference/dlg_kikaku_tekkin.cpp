/*
 * Edits the reinforcing-bar table or picks a row of it, holding the last accepted text of each
 * number in kept_ beside the grid. SetSankouMode fills the cells and kept_ together from
 * KikakuTekkin. CheckLeftCell then either replaces a kept text with the new entry or puts the old
 * one back into the cell. On OK in edit mode AcceptOK takes the numbers from kept_, not from the
 * grid, and marks two sets of results for CurNoriNo as dirty; in select mode it only records the
 * active row.
 */
#include "reference/dlg_kikaku_tekkin.h"

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/message_service.h"
#include "platform/ui/spread.h"
#include "shell/document_file.h"
#include "shell/im_text_check.h"

namespace {

// kept_ is declared with twelve rows and is indexed up to kRows - 1, so kTekkinCount must not grow
// past twelve without enlarging it.
constexpr int kRows = kTekkinCount;
constexpr int kFirstNumberCol = 2, kLastNumberCol = 5;

// Checks of columns 2 to 5.
constexpr SankouCellCheck kChecks[] = {
    {"φ", 1.0f, 99.0f, "#0", 0},
    {"単位質量", 0.001f, 99.9f, "#0.000", 3},
    {"公称断面積", 0.0001f, 99.99f, "#0.0000", 4},
    {"公称周長", 0.1f, 99.9f, "#0.0", 1},
};

// There is no range test here: col must be 2 to 5. CheckLeftCell turns other columns away before
// it calls this.
const SankouCellCheck& CheckOf(int col) { return kChecks[col - kFirstNumberCol]; }

// The decimals and trailing blanks of a value that is shown by its size.
QString BySize(double value, int16_t decimalsFrom10) {
  // Decimals and blanks add up to the same width in all three branches. With decimalsFrom10 = 1, a
  // value of 12 gets one decimal and two blanks, 1.5 gets two decimals and one blank, and 0.5 gets
  // three decimals and none, so three characters follow the point each time.
  if (value >= 10) return DlgSankouBase::FormatValue(value, decimalsFrom10) + QStringLiteral("  ");
  if (value >= 1) return DlgSankouBase::FormatValue(value, static_cast<int16_t>(decimalsFrom10 + 1)) + QStringLiteral(" ");
  return DlgSankouBase::FormatValue(value, static_cast<int16_t>(decimalsFrom10 + 2));
}

double ToValue(const QString& text) { return basImTextCheck::TextToDouble(text.trimmed().toStdString(), kNoValue); }

}  // namespace

QString DlgKikakuTekkin::DisplayText(int col, double value) {
  // Tested before any formatting so that a missing value shows as an empty cell. AcceptOK relies
  // on this, since it recognises a missing number by its empty kept text.
  if (value == kNoValue) return QString();
  switch (col) {
    case 2: return FormatValue(value, 0);
    case 3: return BySize(value, 1);
    case 4: return BySize(value, 2);
    default: return FormatValue(value, 1);
  }
}

DlgKikakuTekkin::DlgKikakuTekkin(QWidget* parent) : DlgSankouBase("DlgKikakuTekkin", parent) {
  SetHeading(QStringLiteral("異形鉄筋の規格"));
  ui::Spread& grid = *ssTekkin;
  grid.SetMaxCols(kLastNumberCol);
  grid.SetMaxRows(kRows);
  grid.SetColHeaderRows(2);
  grid.SetRowHeadersShow(false);
  constexpr int kUpper = ui::kSpreadHeader, kLower = ui::kSpreadHeader + 1;
  grid.SetText(1, kUpper, QStringLiteral("呼び径"));
  grid.AddCellSpan(1, kUpper, 2, 1);
  grid.SetText(1, kLower, QStringLiteral("名称"));
  grid.SetText(2, kLower, QStringLiteral("φ(mm)"));
  const char* headers[] = {"単位質量\n(kg/m)", "公称断面積\n(cm2)", "公称周長\n(cm)"};
  for (int col = 3; col <= kLastNumberCol; ++col) {
    grid.SetText(col, kUpper, QString::fromUtf8(headers[col - 3]));
    grid.AddCellSpan(col, kUpper, 1, 2);
  }
  grid.SetCellType({1, 1, 1, kRows}, ui::CellType::Edit(10));
  grid.SetAlignment({1, 1, 1, kRows}, Qt::AlignCenter);
  for (int row = 1; row <= kRows; ++row)
    for (int col = kFirstNumberCol; col <= kLastNumberCol; ++col) AddCheckedCell(col, row, CheckOf(col));
  grid.onKeyDown = [this](int16_t& keyCode, int16_t) { ssTekkin_KeyDown(keyCode); };
}

void DlgKikakuTekkin::SetSankouMode(int16_t SankouMode) {
  LoadFrame(SankouMode, true);
  setWindowTitle(IsEditMode() ? QStringLiteral("異形鉄筋の編集") : QStringLiteral("異形鉄筋の選択"));
  if (!IsEditMode()) selectNo = 0;
  ui::Spread& grid = *ssTekkin;
  grid.SetReDraw(false);
  for (int row = 1; row <= kRows; ++row) {
    const TekkinKikaku& bar = KikakuTekkin[static_cast<size_t>(row - 1)];
    grid.SetText(1, row, QString::fromStdString(bar.Name));
    // The order must follow columns 2 to 5, because the same positions are used for kept_ here and
    // for kept[0] to kept[3] when AcceptOK writes the bar back.
    const double values[] = {bar.Kei, bar.Weight, bar.Menseki, bar.Syuutyou};
    for (int col = kFirstNumberCol; col <= kLastNumberCol; ++col) {
      QString& kept = kept_[static_cast<size_t>(row - 1)][static_cast<size_t>(col - kFirstNumberCol)];
      kept = DisplayText(col, values[col - kFirstNumberCol]);
      grid.SetText(col, row, kept);
    }
  }
  grid.SetReDraw(true);
  FitGrid({{1, 72}});
}

int16_t DlgKikakuTekkin::Select(QWidget* owner, int16_t& slctNo) {
  // selectNo counts from zero, so the value handed out indexes KikakuTekkin directly: the third
  // grid row gives 2.
  return SelectWith<DlgKikakuTekkin>(owner, [&](const DlgKikakuTekkin& d) { slctNo = d.selectNo; });
}

bool DlgKikakuTekkin::CheckLeftCell(int col, int row) {
  // The name column and positions outside the table have no numeric rule and no slot in kept_, so
  // they pass before either is indexed.
  if (col < kFirstNumberCol || col > kLastNumberCol || row < 1 || row > kRows) return true;
  QString& kept = kept_[static_cast<size_t>(row - 1)][static_cast<size_t>(col - kFirstNumberCol)];
  const QString text = ssTekkin->GetText(col, row);
  // The kept text's own blanks are the display's, not the user's.
  const std::string entry = text.trimmed().toStdString();
  const SankouCellCheck& check = CheckOf(col);
  if (!basImTextCheck::CheckNumericTextOrEmpty(check.name, entry, check.minimum, check.maximum, check.pattern, 0)) {
    // The refused entry is replaced by the last accepted text, so the cell and kept_ agree again.
    ssTekkin->SetText(col, row, kept);
    return false;
  }
  // An entry is reformatted before it is kept. An emptied cell passes the check, becomes the
  // no-value and then an empty kept text, which is allowed here but stops a later OK.
  kept = DisplayText(col, ToValue(text));
  ssTekkin->SetText(col, row, kept);
  return true;
}

void DlgKikakuTekkin::ssTekkin_KeyDown(int16_t& keyCode) {
  if (IsEditMode()) CtrlModule::ClearSpreadCellOnDelete(*ssTekkin, keyCode);
}

bool DlgKikakuTekkin::AcceptOK() {
  ui::Spread& grid = *ssTekkin;
  if (!IsEditMode()) {
    selectNo = static_cast<int16_t>(grid.ActiveRow() - 1);
    return true;
  }
  // All rows are examined before the first write, so a refusal leaves KikakuTekkin exactly as it
  // was. The name is read from the grid because kept_ covers only the numbers.
  for (int row = 1; row <= kRows; ++row) {
    bool empty = CtrlModule::GetSpreadText(grid, 1, row).isEmpty();
    for (const QString& kept : kept_[static_cast<size_t>(row - 1)]) empty = empty || kept.isEmpty();
    if (empty) {
      ui::MsgBox("未入力のテキストがあります。値を入れて下さい。", ui::MsgButtons::Ok, ui::MsgIcon::Exclamation,
                 AppTitle);
      return false;
    }
  }
  for (int row = 1; row <= kRows; ++row) {
    const auto& kept = kept_[static_cast<size_t>(row - 1)];
    TekkinKikaku& bar = KikakuTekkin[static_cast<size_t>(row - 1)];
    bar.Name = CtrlModule::GetSpreadText(grid, 1, row).toStdString();
    // These texts carry the display's rounding and blanks; ToValue trims the blanks, and the table
    // receives the value at its displayed precision.
    bar.Kei = ToValue(kept[0]);
    bar.Weight = ToValue(kept[1]);
    bar.Menseki = ToValue(kept[2]);
    bar.Syuutyou = ToValue(kept[3]);
  }
  // The bar areas feed both member designs.
  MainModule2::MarkKekkaOuryokuDirty(CurNoriNo);
  MainModule2::MarkKekkaSeinouDirty(CurNoriNo);
  return true;
}
