/*
 * Formats values and prepares the two kinds of grid on the result pages, with missing values
 * recognised by their sentinels. The conditions grid is fixed at seven rows by SetupJyouken and
 * then filled by SetFrameRows. The results grid is rebuilt by SetupResultGrid, filled through Put
 * and PutJudgement, and sized last by FitGrid.
 */
#include "results/kekka_grids.h"

#include <QTableView>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "core/common/no_value_math.h"
#include "core/data/data_noriwaku.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/spread.h"

namespace results::grids {

QString Fmt(double v, const char* pattern) {
  return QString::fromStdString(basImTextCheck::FormatImText(v, kNoValue, pattern));
}

// Value and sentinel are widened together, so a missing int16_t still matches. A plain int
// argument would be ambiguous between the two overloads.
QString Fmt(int16_t v, const char* pattern) {
  return QString::fromStdString(
      basImTextCheck::FormatImText(static_cast<int32_t>(v), static_cast<int32_t>(kNoValueInt16), pattern));
}

// The colour is set with each text, so a refilled cell does not keep the red of an earlier "OUT".
void Put(ui::Spread& g, int col, int row, const QString& text, uint32_t color) {
  g.SetText(col, row, text);
  CtrlModule::SetSpreadForeColor(g, col, row, color);
}

void PutJudgement(ui::Spread& g, int col, int row, bool ok) { Put(g, col, row, ok ? "OK" : "OUT", ok ? kBlue : kRed); }

// Nine pixels a character plus 8 of padding: 10 characters give 98.
int CharWidth(int characters) { return characters * 9 + 8; }

void SetupJyouken(ui::Spread& g) {
  g.SetMaxCols(2);
  g.SetMaxRows(7);
  g.SetColHeaderRows(1);
  g.SetRowHeaderCols(1);
  g.SetText(ui::kSpreadHeader, ui::kSpreadHeader, "");
  g.SetText(1, ui::kSpreadHeader, "項目");
  g.SetText(2, ui::kSpreadHeader, "値");
  g.SetText(ui::kSpreadHeader, 1, "のり枠");
  // Rows 1 to 3 belong to the frame and rows 4 to 7 to the shape; the spans of 3 and 4 must add up
  // to the seven rows.
  g.AddCellSpan(ui::kSpreadHeader, 1, 1, 3);
  g.SetText(ui::kSpreadHeader, 4, "形状");
  g.AddCellSpan(ui::kSpreadHeader, 4, 1, 4);
  // The template of the shape rows.
  const char* const shape[] = {"崩壊の長さ", "崩壊の深さ", "崩壊の高さ", "すべり面勾配"};
  for (int i = 0; i < 4; ++i) g.SetText(1, 4 + i, QString::fromUtf8(shape[i]));
  g.SetColWidth(ui::kSpreadHeader, 56);
  g.SetColWidth(1, 190);
  g.SetColWidth(2, 170);
  g.SetCellType(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), ui::CellType::Static());
  g.SetLock(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), true);
  g.SetAlignment(ui::CellRange(2, 1, 2, 7), Qt::AlignRight | Qt::AlignVCenter);
  g.View()->setFocusPolicy(Qt::NoFocus);  // nothing to edit or pick
  g.setFixedSize(g.sizeHint());
}

void SetFrameRows(ui::Spread& g, const char* name1, const QString& value1, const char* name2,
                  const QString& value2, const char* name3, const QString& value3) {
  g.SetText(1, 1, QString::fromUtf8(name1));
  g.SetText(2, 1, value1);
  g.SetText(1, 2, QString::fromUtf8(name2));
  g.SetText(2, 2, value2);
  g.SetText(1, 3, QString::fromUtf8(name3));
  g.SetText(2, 3, value3);
}

// Without by the whole text is empty; without hy only the right side is. For 300 and 400 it reads
// "300 × 400".
QString SectionText(const CDataNoriwaku& w) {
  if (!NoValueMath::Has(w.by)) return {};
  auto plain = [](double v) { return NoValueMath::Has(v) ? QString::number(v) : QString(); };
  return plain(w.by) + " × " + plain(w.hy);
}

void SetupResultGrid(ui::Spread& g, int cols, int rows, int headerRows) {
  // A fresh grid each fill: the columns, rows and spans depend on the case.
  g.SetMaxCols(0);
  g.SetMaxRows(0);
  g.SetColHeaderRows(headerRows);
  g.SetMaxCols(cols);
  g.SetMaxRows(rows);
  g.SetRowHeadersShow(false);
  // Only the lowest header row is 50 high; with two header rows the heights are 22 and 50.
  for (int r = 0; r < headerRows; ++r) g.SetRowHeight(ui::kSpreadHeader + r, r + 1 == headerRows ? 50 : 22);
  for (int c = 1; c <= cols; ++c) {
    g.SetColWidth(c, 84);
    g.SetColHidden(c, false);
  }
  // Columns and rows hidden by an earlier fill are shown again, so a caller must hide its own
  // after this call.
  for (int r = 1; r <= rows; ++r) g.SetRowHidden(r, false);
  g.SetCellType(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), ui::CellType::Static());
  g.SetLock(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), true);
  g.SetAlignment(ui::CellRange(1, 1, cols, rows), Qt::AlignRight | Qt::AlignVCenter);
  g.View()->setFocusPolicy(Qt::NoFocus);  // nothing to edit or pick
}

// The size is fixed as of this call, so it belongs after the last change of widths, rows or hidden
// columns.
void FitGrid(ui::Spread& g) { g.setFixedSize(g.sizeHint()); }

}  // namespace results::grids
