/*
 * Shows the easy-shelf standard sizes as a seven-column table the user can look at but not change.
 * All the work happens once, in the constructor: the two header rows are laid out, the cells are
 * copied from EasyShelfKikaku, the grid is disabled and Loaded ends the set-up. Nothing is written
 * back to the table.
 */
#include "reference/dlg_easy_shelf.h"

#include "core/catalogue/easy_shelf_catalogue.h"
#include "platform/ui/spread.h"

DlgEasyShelf::DlgEasyShelf(QWidget* parent)
    : CatalogueView("DlgEasyShelf", QStringLiteral("イージーシェルフ規格"),
                    QStringLiteral("※協会指定の寸法なので変更できません。"), parent) {
  ui::Spread& grid = *SprdEasyShelf;
  constexpr int kUpper = ui::kSpreadHeader, kLower = ui::kSpreadHeader + 1;
  grid.SetMaxCols(7);
  grid.SetMaxRows(kEasyShelfCount);
  grid.SetColHeaderRows(2);
  Header(1, kUpper, "規格名", 1, 2);
  Header(2, kUpper, "スパン\n(m)", 1, 2);
  Header(3, kUpper, "主鉄筋", 2, 1);
  Header(3, kLower, "径");
  Header(4, kLower, "本数");
  Header(5, kUpper, "寸法", 3, 1);
  Header(5, kLower, "枠幅\nb (mm)");
  Header(6, kLower, "枠高\nh (mm)");
  Header(7, kLower, "枠断面積\nAc (m2)");
  NumberColumn(2, 2);
  NumberColumn(4, 0);
  NumberColumn(5, 0);
  NumberColumn(6, 0);
  NumberColumn(7, 4);
  grid.SetAlignment({3, 1, 3, kEasyShelfCount}, Qt::AlignCenter);
  // Grid rows and table entries share the same 1-based number, so entry 0 of EasyShelfKikaku is
  // not shown.
  for (int row = 1; row <= kEasyShelfCount; ++row) {
    const EasyShelfKikakuRow& e = EasyShelfKikaku[static_cast<size_t>(row)];
    grid.SetText(1, row, QString::fromStdString(e.KikakuName));
    grid.SetText(2, row, QString::number(e.Span));
    grid.SetText(3, row, QString::fromStdString(e.SyuTekkin));
    grid.SetText(4, row, QString::number(e.SyuTekkinHonsuu));
    grid.SetText(5, row, QString::number(e.b));
    grid.SetText(6, row, QString::number(e.h));
    grid.SetText(7, row, QString::number(e.Ac));
  }
  // Disabling the grid as a whole makes locks on single cells unnecessary.
  grid.setEnabled(false);
  Loaded();
}
