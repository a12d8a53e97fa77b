// The frame of the read-only catalogue lists (RT frame, soil-crete, easy
// shelf): the heading, the grid, an optional picture beside it, the note
// that the sizes are fixed, and "閉じる".
#pragma once

#include <QString>

#include "reference/dlg_sankou_base.h"

namespace ui {
class PictureBox;
}

class CatalogueView : public DlgSankouBase {
 protected:
  CatalogueView(const char* formName, const QString& caption, const QString& note, QWidget* parent);

  // Puts a picture (1-based image of the dialog's list) right of the grid.
  void AddPicture(int index, QSize size);
  // Sizes the grid to what it shows; call after filling.
  void Loaded();
  bool AcceptOK() override { return true; }

  // A header cell (row ui::kSpreadHeader or the one below) over cols × rows.
  void Header(int col, int row, const char* text, int cols = 1, int rows = 1);
  // Number cells shown with the given decimals over a column's rows.
  void NumberColumn(int col, int decimals);

  ui::PictureBox* picture_ = nullptr;
};
