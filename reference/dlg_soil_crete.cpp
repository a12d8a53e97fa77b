/*
 * Shows the frame catalogue as a table: the headers and number formats are set first, then one row
 * is written for each size, and the grid is disabled before Loaded() ends the setup.
 */
#include "reference/dlg_soil_crete.h"

#include "core/catalogue/soil_crete_catalogue.h"
#include "platform/ui/spread.h"

DlgSoilCrete::DlgSoilCrete(QWidget* parent)
    : CatalogueView("DlgSoilCrete", QStringLiteral("ソイルクリート規格"),
                    QStringLiteral("※協会指定の寸法なので変更できません。"), parent) {
  ui::Spread& grid = *SprdSoilCrete;
  grid.SetMaxCols(4);
  grid.SetMaxRows(kSoilCreteWakuCount);
  Header(1, ui::kSpreadHeader, "規格名");
  Header(2, ui::kSpreadHeader, "枠幅\nb (mm)");
  Header(3, ui::kSpreadHeader, "枠高\nh (mm)");
  Header(4, ui::kSpreadHeader, "枠断面積\nAc (m2)");
  NumberColumn(2, 0);
  NumberColumn(3, 0);
  NumberColumn(4, 4);
  // Rows and catalogue entries both count from 1, so row 1 shows SoilCreteWaku[1].
  for (int row = 1; row <= kSoilCreteWakuCount; ++row) {
    const SoilCreteWakuKikaku& w = SoilCreteWaku[static_cast<size_t>(row)];
    grid.SetText(1, row, QString::fromStdString(w.KikakuName));
    grid.SetText(2, row, QString::number(w.b));
    grid.SetText(3, row, QString::number(w.h));
    grid.SetText(4, row, QString::number(w.Ac));
  }
  grid.setEnabled(false);
  Loaded();
}
