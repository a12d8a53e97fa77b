/*
 * Shows the bearing capacity table and hands back one capacity, or stores the edited table.
 * ShowForm fills the grid, runs the dialog and returns setValue_, which AcceptOK takes from the
 * active cell. No separate copy of the texts is kept, so on OK in edit mode the grid itself is the
 * source for the whole table. The caller gets the value itself and not an index.
 */
#include "reference/dlg_sankou_jibanshiji.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/spread.h"
#include "shell/im_text_check.h"
#include "shell/page_helpers.h"

namespace {

constexpr int kJyoujiCol = 1, kJishinCol = 2, kNCol = 3, kQuCol = 4;
constexpr int kRows = kJibanshijiCount;

// A run of rows under one ground heading: first is a 1-based grid row and count the number of rows
// its header cell spans.
struct Group {
  int first, count;
  const char* name;
};
// The groups must cover the rows without gap or overlap: 1 to 3, 4 and 5, 6 and 7, 8 to 10.
// Changing kGrounds means changing these too.
constexpr Group kGroups[] = {{1, 3, "岩盤"}, {4, 2, "れき層"}, {6, 2, "砂質\n地盤"}, {8, 3, "粘性土地盤"}};
constexpr const char* kGrounds[kRows] = {
    "亀裂の少ない均一な硬岩", "亀裂の多い硬岩", "軟岩・土丹", "密実なもの", "密実でないもの", "密なもの", "中位なもの",
    "非常に硬いもの",         "硬いもの",       "中位のもの"};

JibanshijiRow& Entry(int row) { return SankouJibanshiji[static_cast<size_t>(row - 1)]; }

}  // namespace

DlgSankouJibanshiji::DlgSankouJibanshiji(QWidget* parent) : DlgSankouBase("DlgSankouJibanshiji", parent) {
  SetHeading(QStringLiteral("地盤の許容支持力"));
  ui::Spread& grid = *vaSpread1;
  constexpr int kTop = ui::kSpreadHeader, kSecond = ui::kSpreadHeader + 1;
  grid.SetColHeaderRows(2);
  grid.SetRowHeaderCols(2);
  grid.SetMaxCols(4);
  grid.SetMaxRows(kRows);
  // kTop is both the first header column and the first header row, so this joins the 2 by 2
  // corner.
  grid.AddCellSpan(kTop, kTop, 2, 2);
  grid.SetText(kJyoujiCol, kTop, QStringLiteral("常時\n(kN/m2)"));
  grid.AddCellSpan(kJyoujiCol, kTop, 1, 2);
  grid.SetText(kJishinCol, kTop, QStringLiteral("地震時\n(kN/m2)"));
  grid.AddCellSpan(kJishinCol, kTop, 1, 2);
  grid.SetText(kNCol, kTop, QStringLiteral("目安とする値"));
  grid.AddCellSpan(kNCol, kTop, 2, 1);
  grid.SetText(kNCol, kSecond, QStringLiteral("N値"));
  grid.SetText(kQuCol, kSecond, QStringLiteral("一軸圧縮強度 (kN/m2)"));
  for (const Group& g : kGroups) {
    grid.SetText(kTop, g.first, QString::fromUtf8(g.name));
    grid.AddCellSpan(kTop, g.first, 1, g.count);
  }
  for (int row = 1; row <= kRows; ++row) grid.SetText(kSecond, row, QString::fromUtf8(kGrounds[row - 1]));
  grid.SetCellType({kJyoujiCol, 1, kJishinCol, kRows}, ui::CellType::Number(1, 9999, 0));
  grid.SetAlignment({kNCol, 1, kQuCol, kRows}, Qt::AlignCenter);

  Label1 = new QLabel(QStringLiteral("文献"), this);
  Combo1 = new ui::ComboBox(this);
  Combo1->setMinimumWidth(200);
  auto* row = new QHBoxLayout;
  row->addWidget(Label1);
  row->addWidget(Combo1);
  row->addStretch(1);
  body->insertLayout(0, row);
}

int16_t DlgSankouJibanshiji::ShowForm(int16_t mIsHensyu, double& setValue) {
  bOKCancel = 0;
  // Starts from the caller's value, so the assignment after Show gives it back unchanged when
  // AcceptOK has not replaced it.
  setValue_ = setValue;
  LoadFrame(mIsHensyu, false);
  ui::Spread& grid = *vaSpread1;
  // Only the two capacities are ever edited.
  grid.SetLock({kNCol, 1, kQuCol, kRows}, true);
  for (int row = 1; row <= kRows; ++row) {
    const JibanshijiRow& entry = Entry(row);
    grid.SetText(kJyoujiCol, row, FormatValue(entry.Jyouji, 0));
    grid.SetText(kJishinCol, row, FormatValue(entry.Jishin, 0));
    grid.SetText(kNCol, row, QString::fromStdString(entry.Tokusei1));
    grid.SetText(kQuCol, row, QString::fromStdString(entry.Tokusei2));
  }
  // Emptied first, so showing the same dialog again does not add the name twice.
  Combo1->Clear();
  Combo1->AddItem(QString::fromStdString(SankouJibanshijiName));
  Combo1->SetListIndex(0);
  FitGrid({{kJyoujiCol, 80}, {kJishinCol, 80}, {kNCol, 90}, {kQuCol, 150}});
  Show();
  setValue = setValue_;
  return bOKCancel;
}

int16_t DlgSankouJibanshiji::Select(QWidget* owner, double& setValue) {
  DlgSankouJibanshiji dialog(owner);
  return dialog.ShowForm(0, setValue);
}

bool DlgSankouJibanshiji::AcceptOK() {
  const ui::Spread& grid = *vaSpread1;
  const int col = grid.ActiveCol(), row = grid.ActiveRow();
  // The guide columns count as having no number. In select mode an active cell there leaves text
  // empty and is refused just like a blank capacity.
  const bool number = col == kJyoujiCol || col == kJishinCol;
  const QString text = number ? grid.GetText(col, row) : QString();
  // Without a capacity in the active cell a page would store the no-value
  // as its bearing capacity.
  if (!IsEditMode() && text.isEmpty()) return RefuseSelection(kNotSelected);
  setValue_ = basImTextCheck::TextToDouble(text.toStdString(), kNoValue);
  // Select mode changes no cell; the table is left exactly as it was.
  if (!IsEditMode()) return true;
  // Each row is rewritten from the grid, including the locked guide texts, which go back as they
  // were displayed.
  for (int r = 1; r <= kRows; ++r) {
    JibanshijiRow& entry = Entry(r);
    entry.Jyouji = page::CellValue(grid, kJyoujiCol, r);
    entry.Jishin = page::CellValue(grid, kJishinCol, r);
    entry.Tokusei1 = grid.GetText(kNCol, r).toStdString();
    entry.Tokusei2 = grid.GetText(kQuCol, r).toStdString();
  }
  return true;
}
