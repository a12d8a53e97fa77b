// The frame of the four GT-frame catalogue dialogs: each reads its catalogue
// file at every opening, edits it from the menu (Change -1; OK writes the
// file) or hands the chosen row to a page (Change 0), with the Delete key
// and the cell rules every grid of the program shares.
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

#include "reference/dlg_sankou_base.h"

class GTCatalogueDialog : public DlgSankouBase {
 protected:
  // caption: the design caption, "の編集" or "の選択" follows it.
  GTCatalogueDialog(const char* formName, const char* caption, QWidget* parent);

  // Reads the catalogue file and fills the grid in the caller's mode.
  void Load(int16_t Change);
  // Shows the loaded dialog; -1 after OK.
  int16_t ShowLoaded();

  virtual void ReadCatalogue() = 0;
  virtual void Fill() = 0;
  // Edit mode: the grid into the catalogue, then the file; false when the
  // file could not be written (the message is shown here).
  virtual void Gather() = 0;
  virtual bool WriteCatalogue() = 0;
  virtual std::string_view FileName() const = 0;
  // Select mode: the active row's values into the dialog's own outputs.
  virtual void TakeRow(int row) = 0;
  // A cell's rule once its edit has ended.
  virtual void CellChanged(int, int) {}
  // After Delete has emptied cells.
  virtual void Deleted() {}
  // The end of a load, once the cells are locked or unlocked by the mode.
  virtual void Loaded() {}

  bool AcceptOK() override;
  bool IsEdit() const { return change_ != 0; }

  // The value of a number cell; -1e308 for an empty one.
  double CellValue(int col, int row) const;
  // A number into a number cell; the no-value leaves it empty.
  void SetCellValue(int col, int row, double value);

  int16_t change_ = 0;

 private:
  const char* caption_;
};
