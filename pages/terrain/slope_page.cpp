#include "pages/terrain/slope_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/shared_state.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"

using namespace terrain;

SlopePage::SlopePage(const char* formName, const char* caption, QWidget* parent)
    : TerrainPage(formName, caption, parent) {
  // The slope length may be typed beyond what its height keeps in range:
  // the height is shown as computed.
  clampHeight_ = false;
  auto* inputs = new QWidget(this);
  auto* grid = new QGridLayout(inputs);
  grid->setContentsMargins(0, 0, 0, 0);
  AddSlopeRows(*grid, 0);
  AddHeightLengthRow(*grid, 2, false);
  AddHeightLengthRow(*grid, 3, true);
  grid->setColumnStretch(page::kRowColumns, 1);

  QHBoxLayout* top = BesidePicture({inputs, MakeShoulderBox()});
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(MakeCopyButton());
  auto* page = new QVBoxLayout(this);
  page->addLayout(top);
  page->addLayout(bottom);
  page->addWidget(MakeNote());
  ShapeCopy->hide();
  // The form's own picture, kept by the methods that draw none.
  ShowPicture("ImageList1", 1);
}

void SlopePage::Load() {
  PicNorikataSyori->setVisible(KouhouType == kKouhouFukituke);
  DrawPicture();
}

void SlopePage::FillPage() {
  SelectShoulder();
  ShowSlopeMarks();
  FillSlope();
  ShowHeightLengthMarks();
  FillHeightLength();
}

bool SlopePage::CheckBoxes() {
  return page::Recheck(*imKoubaiHi, kKoubaiHi) && page::Recheck(*imThita0, kThita0) && page::Recheck(*imL0, kL0) &&
         page::Recheck(*imH0, kH0);
}
