/*
 * Lays out the page of the wedge inside the slope face and checks its boxes. SetData copies the
 * terrain into DataTikei, sets the picture and then fills the boxes; each handler checks one box
 * against its own field, and GetData commits the copy. CheckData first tests the boxes singly and
 * then the two rules that tie them together: α against θ, and L1 with L3 against the slope length.
 */
#include "pages/terrain/frm_tikei_kusabi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/input_checks.h"
#include "core/shared_state.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"

using namespace terrain;

namespace {

// α may be 0: a wedge whose slip plane lies flat.
constexpr page::BoxFacts kAlpha{"imAlpha", "すべり面勾配", "α =", "°", "すべり面勾配", 0.0f, 89.99f, "#0.00", "#0.00"};
constexpr page::BoxFacts kL1{"imL1", "崩壊の長さ", "L<sub>1</sub> =", "m", "崩壊の長さ", 0.001f, 99.999f, "#0.000",
                             "##0.000"};
constexpr page::BoxFacts kL2{"imL2", "崩壊の深さ", "L<sub>2</sub> =", "m", "崩壊の深さ", 0.001f, 99.999f, "#0.000",
                             "##0.000"};
constexpr page::BoxFacts kL3{"imL3", "崩壊までの距離", "L<sub>3</sub> =", "m", "崩壊上端までの距離", 0.001f, 99.999f,
                             "#0.000", "##0.000"};


}  // namespace

frmTikeiKusabi::frmTikeiKusabi(QWidget* parent) : TerrainPage(kFormName, "のり勾配と崩壊規模", parent) {
  auto* inputs = new QWidget(this);
  auto* grid = new QGridLayout(inputs);
  grid->setContentsMargins(0, 0, 0, 0);
  AddSlopeRows(*grid, 0);
  // true builds the row of the slope height H0 and false that of its length L0. CheckData needs L0
  // for the limit on L1 + L3.
  AddHeightLengthRow(*grid, 2, true);
  AddHeightLengthRow(*grid, 3, false);
  imAlpha = page::AddRow(*grid, 4, kAlpha).box;
  imL1 = page::AddRow(*grid, 5, kL1).box;
  imL2 = page::AddRow(*grid, 6, kL2).box;
  imL3 = page::AddRow(*grid, 7, kL3).box;
  grid->setColumnStretch(page::kRowColumns, 1);

  QHBoxLayout* top = BesidePicture({inputs, MakeShoulderBox()});
  auto* page = new QVBoxLayout(this);
  page->addLayout(top);
  page->addWidget(MakeNote());

  imAlpha->onLostFocus = [this] { imAlpha_LostFocus(); };
  imL1->onLostFocus = [this] { imL1_LostFocus(); };
  imL2->onLostFocus = [this] { imL2_LostFocus(); };
  imL3->onLostFocus = [this] { imL3_LostFocus(); };
  // The form's own picture, kept by the methods that draw none.
  ShowPicture("ImageList1", 1);
  Load();
}

// Runs from the constructor and again from SetData, because the picture depends on the shoulder
// treatment stored in the terrain.
void frmTikeiKusabi::Load() {
  PicNorikataSyori->setVisible(MethodWithShoulder());
  DrawPicture();
}

void frmTikeiKusabi::DrawPicture() {
  // The stored treatment counts from 0 and the pictures from 1, so treatment 0 shows picture 1. A
  // method that matches neither branch leaves the present picture standing.
  if (MethodWithShoulder())
    ShowPicture("ImageList1", DataTikei.senKataSyori + 1);
  else if (KouhouType == kKouhouRTFrame)
    ShowPicture("ImageList1", 3);
}

// These four handlers drop the result of the check, as they derive no further value that a refusal
// would have to hold back.
void frmTikeiKusabi::imAlpha_LostFocus() { page::CheckOnLeave(*imAlpha, kAlpha, DataTikei.Alpha); }
void frmTikeiKusabi::imL1_LostFocus() { page::CheckOnLeave(*imL1, kL1, DataTikei.L1); }
void frmTikeiKusabi::imL2_LostFocus() { page::CheckOnLeave(*imL2, kL2, DataTikei.L2); }
void frmTikeiKusabi::imL3_LostFocus() { page::CheckOnLeave(*imL3, kL3, DataTikei.L3); }

void frmTikeiKusabi::SetData(CDataTikei& vData) {
  DataTikei.Copy(vData);
  // Load reads the shoulder treatment from DataTikei, so the copy has to be made before it.
  Load();
  SelectShoulder();
  ShowSlopeMarks();
  FillSlope();
  ShowHeightLengthMarks();
  FillHeightLength();
  page::FillBox(*imAlpha, kAlpha, DataTikei.Alpha);
  page::FillBox(*imL1, kL1, DataTikei.L1);
  page::FillBox(*imL2, kL2, DataTikei.L2);
  page::FillBox(*imL3, kL3, DataTikei.L3);
}

void frmTikeiKusabi::GetData(CDataTikei& vData) { Commit(vData); }

int16_t frmTikeiKusabi::CheckData() {
  // The order matters: the loop stops at the first box that fails, so this list decides which one
  // the user hears about.
  const std::pair<ui::ImText*, const page::BoxFacts*> boxes[] = {
      {imKoubaiHi, &kKoubaiHi}, {imThita0, &kThita0}, {imH0, &kH0}, {imL0, &kL0},
      {imAlpha, &kAlpha},       {imL1, &kL1},         {imL2, &kL2}, {imL3, &kL3}};
  for (const auto& [box, facts] : boxes) {
    if (page::Recheck(*box, *facts)) continue;
    // A bad α is typed again from an empty box.
    if (box == imAlpha) imAlpha->Clear();
    return 0;
  }
  // Equal angles are refused too, by the message: the slip plane must be flatter than the face.
  if (ErrModule::ErrAlpha(page::BoxValue(*imThita0), page::BoxValue(*imAlpha))) {
    Refuse("［すべり面勾配 α］が［のり勾配 θ］以上となっています。");
    return 0;
  }
  // The test counts a missing operand as 0 in its copies; the boxes stay.
  double l1 = page::BoxValue(*imL1);
  double l3 = page::BoxValue(*imL3);
  // The collapse must end within the slope. With L = 10 m, L1 = 6 m and L3 = 5 m make 11 m and are
  // refused; L3 = 3 m makes 9 m and fits.
  if (ErrModule::ErrL1L3(page::BoxValue(*imL0), l1, l3)) {
    Refuse("［崩壊の長さ L1］+［崩壊上端までの距離 L3］が［のり長 L］を超えています。");
    return 0;
  }
  return -1;
}
