/*
 * Runs the input page of a wedge terrain with one height, one bench and one slip depth. Fill takes
 * the host's terrains and shows them, and Take hands the result back. In between, each box left
 * with an accepted value changes DataTikei, and RecomputeWedge renews the slope length and
 * gradients from it; the slope pair gets there through SlopeChanged. Check tests what the boxes
 * hold. The two variants differ in typeA_, which decides the second gradient box, the flag of the
 * gradient computation and the wording of the copy prompt.
 */
#include "pages/terrain/wedge_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/input_checks.h"
#include "core/shared_state.h"
#include "pages/terrain/uctrl_jyousai_frame.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"

using namespace terrain;

namespace {

constexpr page::BoxFacts kH1{"imH1", "のり高", "H =", "m", "のり高", 0.001f, 99.999f, "#0.000", "##0.000"};
constexpr page::BoxFacts kB1{"imB1", "小段幅", "B =", "m", "小段幅", 0.001f, 99.999f, "#0.000", "##0.000"};
constexpr page::BoxFacts kHd1{"imHd1", "すべり面深度", "H<sub>d</sub> =", "m", "すべり面深度", 0.001f, 99.999f,
                              "#0.000", "##0.000"};
// The computed boxes have no limits and no name for messages, because Check does not pass them to
// RecheckAll.
constexpr page::BoxFacts kL1{"imL1", "(のり長", "L =", "m)", "", 0, 0, "", "##0.000"};
constexpr page::BoxFacts kAlpha1{"imAlpha1", "すべり面勾配", "α<sub>1</sub> =", "°", "", 0, 0, "", "#0.00"};
constexpr page::BoxFacts kAlpha2{"imAlpha2", "すべり面勾配", "α<sub>2</sub> =", "°", "", 0, 0, "", "#0.00"};

constexpr int16_t kTypeB = 0;  // the type flag of the wedge computations
constexpr int16_t kTypeA = 1;


}  // namespace

WedgePage::WedgePage(const char* formName, bool typeA, QWidget* parent)
    : TerrainPage(formName, "のり勾配と崩壊規模", parent), typeA_(typeA) {
  auto* inputs = new QWidget(this);
  auto* grid = new QGridLayout(inputs);
  grid->setContentsMargins(0, 0, 0, 0);
  AddSlopeRows(*grid, 0);
  // Rows 0 and 1 are left to the slope pair, so the page's own rows count from 2.
  imH1 = page::AddRow(*grid, 2, kH1).box;
  imB1 = page::AddRow(*grid, 3, kB1).box;
  imHd1 = page::AddRow(*grid, 4, kHd1).box;
  imL1 = page::AddRow(*grid, 5, kL1).box;
  imAlpha1 = page::AddRow(*grid, 6, kAlpha1).box;
  // Null for type A, so every use of this box has to test the pointer first, as the loop below
  // does.
  imAlpha2 = typeA ? nullptr : page::AddRow(*grid, 7, kAlpha2).box;
  for (ui::ImText* shown : {imL1, imAlpha1, imAlpha2})
    if (shown) MakeDisplay(*shown);
  grid->setColumnStretch(page::kRowColumns, 1);

  JyousaiFrame = MakeSurcharge(true);
  QHBoxLayout* top = BesidePicture({inputs, MakeShoulderBox()});
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(JyousaiFrame);
  bottom->addStretch();
  bottom->addWidget(MakeCopyButton(), 0, Qt::AlignBottom);
  auto* page = new QVBoxLayout(this);
  page->addLayout(top);
  page->addLayout(bottom);
  page->addWidget(MakeNote());

  imH1->onLostFocus = [this] { imH1_LostFocus(); };
  imB1->onLostFocus = [this] { imB1_LostFocus(); };
  imHd1->onLostFocus = [this] { imHd1_LostFocus(); };
  ShapeCopy->onClick = [this] { ShapeCopy_Click(); };
  // The form's own picture, kept by the methods that draw none.
  ShowPicture("ImageList1", 1);
  Load();
}

void WedgePage::Load() {
  ShowShoulderAndCopy(MethodWithShoulder());
}

void WedgePage::DrawPicture() {
  DrawSurchargePicture(KouhouType == kKouhouSoilCrete || KouhouType == kKouhouRTFrame);
}

// --- recomputation --------------------------------------------------------------

void WedgePage::RecomputeWedge() {
  DataTikei.Cal_Heiyou1_L();
  // The flag must match the boxes built: with kTypeB the second gradient is shown too, from
  // HeiyouAlpha[1].
  DataTikei.Cal_Heiyou1_Alpha(typeA_ ? kTypeA : kTypeB);
  page::FillBox(*imL1, kL1, DataTikei.HeiyouL[0]);
  page::FillBox(*imAlpha1, kAlpha1, DataTikei.HeiyouAlpha[0]);
  if (imAlpha2) page::FillBox(*imAlpha2, kAlpha2, DataTikei.HeiyouAlpha[1]);
}

// `stored` refers to the field inside DataTikei, so the value accepted here is the one
// RecomputeWedge then calculates with.
void WedgePage::LeaveWedgeBox(ui::ImText& box, const page::BoxFacts& facts, double& stored) {
  // After a refusal the computed boxes keep the results of the last accepted input.
  if (page::CheckOnLeave(box, facts, stored) == page::Leave::Refused) return;
  RecomputeWedge();
}

void WedgePage::imH1_LostFocus() { LeaveWedgeBox(*imH1, kH1, DataTikei.HeiyouH[0]); }
void WedgePage::imB1_LostFocus() { LeaveWedgeBox(*imB1, kB1, DataTikei.HeiyouB[0]); }
void WedgePage::imHd1_LostFocus() { LeaveWedgeBox(*imHd1, kHd1, DataTikei.HeiyouHd[0]); }

// --- the page operations --------------------------------------------------------

void WedgePage::FillFromShoulder() {
  SelectShoulder();
  ShowSlopeMarks();
  FillSlope();
  page::FillBox(*imH1, kH1, DataTikei.HeiyouH[0]);
  page::FillBox(*imB1, kB1, DataTikei.HeiyouB[0]);
  page::FillBox(*imHd1, kHd1, DataTikei.HeiyouHd[0]);
  // The computed boxes are filled from the stored results without a call to RecomputeWedge, so a
  // terrain is shown with the length and gradients it came with.
  page::FillBox(*imL1, kL1, DataTikei.HeiyouL[0]);
  page::FillBox(*imAlpha1, kAlpha1, DataTikei.HeiyouAlpha[0]);
  if (imAlpha2) page::FillBox(*imAlpha2, kAlpha2, DataTikei.HeiyouAlpha[1]);
}

void WedgePage::Fill(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy) {
  // This has to come first, since the steps after it show what DataTikei holds.
  TakeTerrains(heiyou, vData, vDataCopy);
  Load();
  FillFromShoulder();
  ShowSurcharge(*JyousaiFrame, 0);
}

void WedgePage::Take(CDataTikei& vData) {
  Commit(vData);
  // L0 and H0 repeat the first stage's length and height. They are copied after Commit so that
  // they follow the committed values, not those vData came in with.
  vData.L0 = vData.HeiyouL[0];
  vData.H0 = vData.HeiyouH[0];
}

int16_t WedgePage::Check() {
  // Each box is checked by itself before the boxes are compared with each other. The result is 0
  // at the first failure, so at most one of the messages below appears, and -1 when everything
  // passes.
  if (!page::RecheckAll({
      {imKoubaiHi, &kKoubaiHi}, {imThita0, &kThita0}, {imH1, &kH1}, {imB1, &kB1}, {imHd1, &kHd1}}))
    return 0;
  const double alpha1 = page::BoxValue(*imAlpha1);
  if (ErrModule::ErrAlpha(page::BoxValue(*imThita0), alpha1)) {
    Refuse("［すべり面勾配 α］が［のり勾配 θ］以上となっています。");
    return 0;
  }
  if (ErrModule::ErrHd(page::BoxValue(*imH1), page::BoxValue(*imHd1))) {
    Refuse("［すべり面深度 Hd］が［のり高 H］以上となっています。");
    return 0;
  }
  if (imAlpha2 && ErrModule::ErrAlpha1(alpha1, page::BoxValue(*imAlpha2))) {
    Refuse("［すべり面勾配 α1］＞［すべり面勾配 α2］以上となっています。");
    return 0;
  }
  return -1;
}

void WedgePage::ShapeCopy_Click() {
  const std::string prompt = CopyPrompt(heiyou_, typeA_ ? " [ くさびＡ ]" : " [ くさびＢ ]");
  // If this returns false, the boxes and the picture are left as they are.
  if (!TakeCompanion(DataTikeiCopy.CheckDataInputKusabi1(), prompt)) return;
  FillFromShoulder();
  // The surcharge control shows the copied values at once, so that leaving
  // its box cannot write the old q' over them.
  ShowSurcharge(*JyousaiFrame, 0);
  DrawPicture();
}
