/*
 * Fills in the fixed parts of a grid: centred static cells, row numbers and the ground-type header
 * block. The functions keep no state and write straight into the caller's grid, with columns and
 * rows counted from 1 for data and from kSpreadHeader for headers.
 */
#include "reference/sankou_grids.h"

#include <QStringList>

#include "platform/ui/spread.h"

namespace sankou_grids {

void SetFixedText(ui::Spread& grid, int col, int row, const QString& text) {
  grid.SetCellType({col, row}, ui::CellType::Static());
  grid.SetAlignment({col, row}, Qt::AlignCenter);
  grid.SetText(col, row, text);
}

void SetRowNumbers(ui::Spread& grid) {
  grid.SetRowHeaderCols(1);
  for (int row = 1; row <= grid.MaxRows(); ++row) grid.SetText(ui::kSpreadHeader, row, QString::number(row));
}

void SetGroundTypeHeaders(ui::Spread& grid, const QString& claySubType) {
  constexpr int kGroup = ui::kSpreadHeader, kSub = ui::kSpreadHeader + 1, kN = ui::kSpreadHeader + 2;
  grid.SetColHeaderRows(1);
  grid.SetRowHeaderCols(3);
  // 4 rock rows + 5 gravel + 5 sand + 1 clay = 15.
  grid.SetMaxRows(15);
  grid.SetText(kGroup, ui::kSpreadHeader, QStringLiteral("地盤の種類"));
  grid.AddCellSpan(kGroup, ui::kSpreadHeader, 3, 1);

  grid.SetText(kGroup, 1, QStringLiteral("岩盤"));
  grid.AddCellSpan(kGroup, 1, 1, 4);
  const QStringList rocks = {QStringLiteral("硬岩"), QStringLiteral("軟岩"), QStringLiteral("風化岩"),
                             QStringLiteral("土丹")};
  for (int i = 0; i < 4; ++i) {
    grid.SetText(kSub, 1 + i, rocks[i]);
    // Rock has no N value, so its name spans both the sub-type and the N column.
    grid.AddCellSpan(kSub, 1 + i, 2, 1);
  }
  const QString soils[] = {QStringLiteral("砂礫"), QStringLiteral("砂")};
  for (int g = 0; g < 2; ++g) {
    // Gravel (g = 0) starts at row 5 and sand (g = 1) at row 10; the five rows of each carry N =
    // 10, 20, 30, 40 and 50.
    const int first = 5 + 5 * g;
    grid.SetText(kGroup, first, soils[g]);
    grid.AddCellSpan(kGroup, first, 1, 5);
    grid.SetText(kSub, first, QStringLiteral("Ｎ値"));
    grid.AddCellSpan(kSub, first, 1, 5);
    for (int i = 0; i < 5; ++i) grid.SetText(kN, first + i, QString::number(10 * (i + 1)));
  }
  grid.SetText(kGroup, 15, QStringLiteral("粘性土"));
  grid.SetText(kSub, 15, claySubType);
  grid.AddCellSpan(kSub, 15, 2, 1);
}

}  // namespace sankou_grids
