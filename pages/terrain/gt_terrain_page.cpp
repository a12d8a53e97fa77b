/*
 * Edits one slip of a private terrain copy, picked by the collapse type given to the constructor.
 * Leaving a box stores its value in that copy at once; the length then drives the width while the
 * tick is set, and the angle and the ratio recompute each other. The derived page follows through
 * the LengthChanged, DepthChanged and SlopeChanged hooks, which run after the store. The caller's
 * object stays untouched until Commit. The rows and the picture must be made before the filling
 * methods run, because these use the boxes without a null test.
 */
#include "pages/terrain/gt_terrain_page.h"

#include <QGridLayout>

#include "core/calc/gt_frame_calc.h"
#include "core/common/no_value.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_number.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/picture_box.h"
#include "reference/explain/explain_dialogs.h"
#include "shell/number_box.h"

using namespace gt_terrain;

GTTerrainPage::GTTerrainPage(const char* formName, const char* caption, int16_t houkaiType, const char* note,
                             QWidget* parent)
    : QWidget(parent), houkaiType_(houkaiType) {
  setObjectName(QString::fromUtf8(formName));
  setWindowTitle(QString::fromUtf8(caption));
  LabKome0[2] = new ui::Label(QString::fromUtf8(note), this);
  LabKome0[2]->setObjectName("LabKome0_2");
  LabKome0[2]->setWordWrap(true);
}

// A type other than kCircularSlip yields the shoulder slip. The reference points into the working
// copy, so a write through it is an edit of the page.
CDataGTFHoukaiInf& GTTerrainPage::Houkai() {
  return houkaiType_ == kCircularSlip ? DataGTFTikei.EnkoHoukai : DataGTFTikei.NorikataHoukai;
}

// --- layout -----------------------------------------------------------------

void GTTerrainPage::AddSlipRows(QGridLayout& grid, int row) {
  imNL = page::AddNumberRow(grid, row, kNL);
  imND = page::AddNumberRow(grid, row + 1, kND);
  imNLx = page::AddNumberRow(grid, row + 2, kNLx);
  ChkIsSameL = new ui::CheckBox("表層すべりの長さと同じにする", grid.parentWidget());
  ChkIsSameL->setObjectName("ChkIsSameL");
  grid.addWidget(ChkIsSameL, row + 3, page::kCaptionColumn, 1, page::kRowColumns);
  imNL->onLostFocus = [this] { imNL_LostFocus(); };
  imND->onLostFocus = [this] { imND_LostFocus(); };
  imNLx->onLostFocus = [this] { imNLx_LostFocus(); };
  ChkIsSameL->onClick = [this] { ChkIsSameL_Click(); };
}

void GTTerrainPage::AddSlopeRows(QGridLayout& grid, int row) {
  const page::Row angle = page::AddRow(grid, row, kNThita, page::MakeNumberBox(kNThita, grid.parentWidget()), "※");
  const page::Row ratio =
      page::AddRow(grid, row + 1, kNKoubaiHi, page::MakeNumberBox(kNKoubaiHi, grid.parentWidget()), "※");
  // The casts are unchecked and hold only while MakeNumberBox makes ImNumber boxes.
  imNThita = static_cast<ui::ImNumber*>(angle.box);
  imNKoubaiHi = static_cast<ui::ImNumber*>(ratio.box);
  LabKome0[0] = angle.mark;
  LabKome0[1] = ratio.mark;
  imNThita->onLostFocus = [this] { imNThita_LostFocus(); };
  imNKoubaiHi->onLostFocus = [this] { imNKoubaiHi_LostFocus(); };
}

// The note exists since the constructor, so a repeated call hands out the same label.
ui::Label* GTTerrainPage::MakeNote() { return LabKome0[2]; }

ui::FlatButton* GTTerrainPage::MakeKaisetu() {
  CmdKaisetu = new ui::FlatButton("解説", this);
  CmdKaisetu->setObjectName("CmdKaisetu");
  CmdKaisetu->onClick = [this] { CmdKaisetu_Click(); };
  return CmdKaisetu;
}

ui::PictureBox* GTTerrainPage::MakePicture() {
  PicKeijyou = new ui::PictureBox(this);
  PicKeijyou->setObjectName("PicKeijyou");
  PicKeijyou->SetPreferredSize({380, 300});
  PicKeijyou->setMinimumSize(320, 250);
  PicKeijyou->SetBackColor(Qt::white);
  PicKeijyou->SetBorder(true);
  return PicKeijyou;
}

// The picture list is looked up under the form's object name: a form named frmA reads
// frmA/ImageList, so a renamed form needs its list renamed too.
void GTTerrainPage::ShowPicture(int index) {
  PicKeijyou->SetImageListPicture(objectName() + QStringLiteral("/ImageList"), index);
}

// --- loading ------------------------------------------------------------------

void GTTerrainPage::FillSlip() {
  CDataGTFHoukaiInf& slip = Houkai();
  page::FillLength(*imNL, slip.SuberiL);
  page::FillLength(*imND, slip.SuberiD);
  page::FillLength(*imNLx, slip.SuberiLx);
  page::FillNumber(*imNThita, kNThita, slip.NoriShita);
  page::FillNumber(*imNKoubaiHi, kNKoubaiHi, slip.NoriKoubaiHi);
  move(0, 0);
}

void GTTerrainPage::FillWidth() {
  ChkIsSameL->SetValue(Houkai().IsSameL == kTrue ? 1 : 0);
  // Also when the tick did not change (a page filled again).
  UpdateWidth();
}

// --- the slip -----------------------------------------------------------------

void GTTerrainPage::imNL_LostFocus() {
  // The hook runs before the width follows, so an override of LengthChanged still sees the former
  // width in SuberiLx.
  Houkai().SuberiL = page::ReadLength(*imNL);
  LengthChanged();
  UpdateWidth();
}

void GTTerrainPage::imND_LostFocus() {
  Houkai().SuberiD = page::ReadLength(*imND);
  DepthChanged();
}

void GTTerrainPage::imNLx_LostFocus() { Houkai().SuberiLx = page::ReadLength(*imNLx); }

void GTTerrainPage::ChkIsSameL_Click() {
  Houkai().IsSameL = ChkIsSameL->Value() == 1 ? kTrue : kFalse;
  UpdateWidth();
}

void GTTerrainPage::UpdateWidth() {
  CDataGTFHoukaiInf& slip = Houkai();
  const bool same = slip.IsSameL == kTrue;
  // With the tick set the length overwrites the stored width: L 2.50 gives Lx 2.50. Clearing the
  // tick keeps that figure, so a width typed earlier does not come back.
  if (same) {
    slip.SuberiLx.Copy(slip.SuberiL);
    page::FillLength(*imNLx, slip.SuberiLx);
  }
  imNLx->SetReadOnlyLook(same);
}

// --- the slope pair -------------------------------------------------------------

void GTTerrainPage::imNThita_LostFocus() {
  const double value = page::ReadNumber(*imNThita);
  // An equal value ends here, so the ratio is not recomputed and SlopeChanged does not run.
  if (value == Houkai().NoriShita) return;
  Houkai().NoriShita = value;
  if (!converting_) Convert(false);
  SlopeChanged();
}

void GTTerrainPage::imNKoubaiHi_LostFocus() {
  const double value = page::ReadNumber(*imNKoubaiHi);
  if (value == Houkai().NoriKoubaiHi) return;
  Houkai().NoriKoubaiHi = value;
  if (!converting_) Convert(true);
  SlopeChanged();
}

void GTTerrainPage::Convert(bool fromRatio) {
  // Should filling the other box run its leave handler, the flag keeps that handler from
  // converting back and changing the member just typed.
  converting_ = true;
  CDataGTFHoukaiInf& slip = Houkai();
  // The first argument is the direction: 1 computes the angle from the ratio, 0 the ratio from the
  // angle.
  basCalcGTFrame::Cal_Koubai(fromRatio ? 1 : 0, slip.NoriKoubaiHi, slip.NoriShita);
  if (fromRatio)
    page::FillNumber(*imNThita, kNThita, slip.NoriShita);
  else
    page::FillNumber(*imNKoubaiHi, kNKoubaiHi, slip.NoriKoubaiHi);
  converting_ = false;
}

// --- buttons, commit --------------------------------------------------------------

void GTTerrainPage::CmdKaisetu_Click() { DlgTekiyouHani::ShowFrom(houkaiType_, window()); }

void GTTerrainPage::Commit(CDataGTFTikei& vData) { page::Commit(vData, DataGTFTikei); }
