/*
 * Runs a catalogue grid in one of two modes, while the derived class supplies the file access and
 * the columns. Load stores the mode, has the catalogue read, fills the grid and locks it unless
 * editing; ShowLoaded then shows the result. On OK, edit mode gathers the grid and writes the
 * file, and select mode passes on the active row. Load has to come first, since it sets the mode
 * that AcceptOK and the Delete handler test.
 */
#include "reference/gt_catalogue_dialog.h"

#include <string>

#include "core/common/no_value.h"
#include "platform/ui/common_control.h"
#include "platform/ui/message_service.h"
#include "platform/ui/spread.h"
#include "shell/document_file.h"
#include "shell/im_text_check.h"
#include "shell/page_helpers.h"

GTCatalogueDialog::GTCatalogueDialog(const char* formName, const char* caption, QWidget* parent)
    : DlgSankouBase(formName, parent), caption_(caption) {
  SetHeading(QString::fromUtf8(caption));
  vaSpread1->onChange = [this](int col, int row) { CellChanged(col, row); };
  vaSpread1->onKeyDown = [this](int16_t& keyCode, int16_t) {
    if (IsEdit() && CommonControl::ClearSpreadBlockOnDelete(*vaSpread1, keyCode)) Deleted();
  };
}

void GTCatalogueDialog::Load(int16_t Change) {
  change_ = Change;
  bOKCancel = 0;
  ui::Spread& grid = *vaSpread1;
  CommonControl::SetSpreadColor(grid);
  setWindowTitle(QString::fromUtf8(caption_) + (IsEdit() ? QStringLiteral("の編集") : QStringLiteral("の選択")));
  CommonControl::SetSpreadRowMode(grid, IsEdit() ? 0 : -1);
  ReadCatalogue();
  grid.SetReDraw(false);
  for (int row = 1; row <= grid.MaxRows(); ++row) grid.SetText(ui::kSpreadHeader, row, QString::number(row));
  Fill();
  grid.SetReDraw(true);
  CommonControl::SetSpreadLockAll(grid, !IsEdit());
  Loaded();
}

int16_t GTCatalogueDialog::ShowLoaded() { return Show(); }

bool GTCatalogueDialog::AcceptOK() {
  if (!IsEdit()) {
    const int row = vaSpread1->ActiveRow();
    // With no valid active row TakeRow is skipped and the outputs keep their values, yet OK still
    // closes the dialog.
    if (row >= 1 && row <= vaSpread1->MaxRows()) TakeRow(row);
    return true;
  }
  Gather();
  if (!WriteCatalogue())
    ui::MsgBox("ファイルに書き込めません。 :" + std::string(FileName()), ui::MsgButtons::Ok, ui::MsgIcon::Exclamation,
               AppTitle);
  return true;
}

double GTCatalogueDialog::CellValue(int col, int row) const {
  return page::CellValue(*vaSpread1, col, row);
}

void GTCatalogueDialog::SetCellValue(int col, int row, double value) {
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is shown as 0.3.
  vaSpread1->SetText(col, row, value == kNoValue ? QString() : QString::number(value, 'g', 15));
}
