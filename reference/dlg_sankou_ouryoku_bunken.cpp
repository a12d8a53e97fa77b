/*
 * Lists the literature set names in a one-column grid, loaded in edit mode by the constructor
 * itself, so a caller only has to show the dialog. OK copies each row's text into
 * SankouOuryokuName; a caller that may have to undo this must keep its own copy beforehand.
 */
#include "reference/dlg_sankou_ouryoku_bunken.h"

#include "core/reference/reference_tables.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/spread.h"
#include "reference/sankou_grids.h"

DlgSankouOuryokuBunken::DlgSankouOuryokuBunken(QWidget* parent) : DlgSankouBase("DlgSankouOuryokuBunken", parent) {
  ssBunken = vaSpread1;
  ShapeLabel1->hide();
  ui::Spread& grid = *vaSpread1;
  grid.SetColHeaderRows(1);
  grid.SetMaxCols(1);
  grid.SetMaxRows(kOuryokuSetCount);
  sankou_grids::SetRowNumbers(grid);
  grid.SetText(1, ui::kSpreadHeader, QStringLiteral("文献名"));
  LoadFrame(kEditMode, false);
  setWindowTitle(QStringLiteral("文献名の変更"));
  for (int row = 1; row <= kOuryokuSetCount; ++row)
    grid.SetText(1, row, QString::fromStdString(SankouOuryokuName[static_cast<size_t>(row - 1)]));
  FitGrid({{1, 420}});
}

bool DlgSankouOuryokuBunken::AcceptOK() {
  for (int row = 1; row <= kOuryokuSetCount; ++row)
    SankouOuryokuName[static_cast<size_t>(row - 1)] = vaSpread1->GetText(1, row).toStdString();
  return true;
}
