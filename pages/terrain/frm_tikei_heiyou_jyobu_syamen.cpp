/*
 * Lays out the page of the straight collapse under an upper slope and keeps the derived slip
 * geometry current. The handlers check a box against its terrain field and, unless the value is
 * refused, recompute the collapse size and then L2 in DataTikei. SetData takes the terrain and its
 * companion before anything is shown, and GetData commits the result. CheckData tests the boxes
 * one by one first and then the order of the three angles. ShapeCopy_Click takes over the
 * companion terrain and refills the page.
 */
#include "pages/terrain/frm_tikei_heiyou_jyobu_syamen.h"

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
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

using namespace terrain;

namespace {

constexpr page::BoxFacts kH1{"imH1", "崩壊の高さ(のり高)", "H<sub>1</sub> =", "m", "崩壊の高さ", 0.001f, 99.999f,
                             "#0.000", "##0.000"};
constexpr page::BoxFacts kL1{"imL1", "崩壊の長さ(のり長)", "L<sub>1</sub> =", "m", "崩壊の長さ", 0.001f, 99.999f,
                             "#0.000", "##0.000"};
constexpr page::BoxFacts kAlpha{"imAlpha", "すべり面勾配", "α<sub>1</sub> =", "°", "崩壊の角度", 0.01f, 89.99f,
                                "#0.00", "#0.00"};
constexpr page::BoxFacts kBeta{"imBeta", "小段勾配", "θ<sub>1</sub> =", "°", "小段勾配", 0.01f, 89.99f, "#0.00",
                               "##0.00"};

}  // namespace

frmTikeiHeiyouJyobuSyamen::frmTikeiHeiyouJyobuSyamen(QWidget* parent)
    : TerrainPage(kFormName, "のり勾配と崩壊規模", parent) {
  auto* inputs = new QWidget(this);
  auto* grid = new QGridLayout(inputs);
  grid->setContentsMargins(0, 0, 0, 0);
  AddSlopeRows(*grid, 0);
  // One call builds both rows because H1 and L1 are a linked pair; their ※2 marks are kept so that
  // the page can reach them later.
  const auto [h1, l1] = AddCollapseRows(*grid, 2, kH1, kL1, "※2");
  imH1 = h1.box;
  imL1 = l1.box;
  LabKome2 = {h1.mark, l1.mark};
  imAlpha = page::AddRow(*grid, 4, kAlpha).box;
  imBeta = page::AddRow(*grid, 5, kBeta).box;
  grid->setColumnStretch(page::kRowColumns, 1);

  // The surcharge control is created before Load and SetData use the page, and ShowSurcharge later
  // takes it by reference, so it must not be null.
  JyousaiFrame = MakeSurcharge(true);
  QHBoxLayout* top = BesidePicture({inputs, MakeShoulderBox()});
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(JyousaiFrame);
  bottom->addStretch();
  bottom->addWidget(MakeCopyButton(), 0, Qt::AlignBottom);
  auto* page = new QVBoxLayout(this);
  page->addLayout(top);
  page->addWidget(MakeNote());
  page->addLayout(bottom);

  imH1->onLostFocus = [this] { imH1_LostFocus(); };
  imL1->onLostFocus = [this] { imL1_LostFocus(); };
  imAlpha->onLostFocus = [this] { imAlpha_LostFocus(); };
  imBeta->onLostFocus = [this] { imBeta_LostFocus(); };
  ShapeCopy->onClick = [this] { ShapeCopy_Click(); };
  // The form's own picture, kept by the methods that draw none.
  ShowPicture("ImageList1", 1);
  Load();
}

void frmTikeiHeiyouJyobuSyamen::Load() {
  // Under an upper slope only the sprayed frame treats the shoulder.
  ShowShoulderAndCopy(KouhouType == kKouhouFukituke);
}

void frmTikeiHeiyouJyobuSyamen::DrawPicture() {
  DrawSurchargePicture(KouhouType == kKouhouSoilCrete || KouhouType == kKouhouRTFrame);
}

// --- recomputation --------------------------------------------------------------

void frmTikeiHeiyouJyobuSyamen::SlopeChanged() {
  // Cal_L2 takes no arguments and works from the terrain itself, so the collapse size has to be
  // brought up to date before it. The box handlers below keep the same order.
  RecalcHoukai();
  RecalcL2();
}

void frmTikeiHeiyouJyobuSyamen::imH1_LostFocus() {
  // The argument tells the pair apart: true is the height H1, false the length L1. A refused value
  // ends the handler, so no geometry is derived from it.
  if (LeaveCollapseBox(true) == page::Leave::Refused) return;
  RecalcHoukai();
  RecalcL2();
}

void frmTikeiHeiyouJyobuSyamen::imL1_LostFocus() {
  if (LeaveCollapseBox(false) == page::Leave::Refused) return;
  RecalcHoukai();
  RecalcL2();
}

void frmTikeiHeiyouJyobuSyamen::imAlpha_LostFocus() {
  if (page::CheckOnLeave(*imAlpha, kAlpha, DataTikei.Alpha) == page::Leave::Refused) return;
  RecalcHoukai();
  RecalcL2();
}

void frmTikeiHeiyouJyobuSyamen::imBeta_LostFocus() {
  if (page::CheckOnLeave(*imBeta, kBeta, DataTikei.beta) == page::Leave::Refused) return;
  // The bench gradient does not enter the collapse size, so RecalcHoukai is left out here.
  // Cal_BetaHi goes first to bring the value that belongs to the new angle up to date before L2 is
  // computed.
  DataTikei.Cal_BetaHi();
  RecalcL2();
}

// --- the page operations --------------------------------------------------------

void frmTikeiHeiyouJyobuSyamen::FillFromShoulder() {
  SelectShoulder();
  ShowSlopeMarks();
  FillSlope();
  ShowCollapseMarks();
  page::FillBox(*imAlpha, kAlpha, DataTikei.Alpha);
  FillCollapse();
  page::FillBox(*imBeta, kBeta, DataTikei.beta);
}

void frmTikeiHeiyouJyobuSyamen::SetData(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy) {
  // TakeTerrains must come first: the calls after it show what DataTikei holds, and the copy
  // button later needs the companion terrain and heiyou_.
  TakeTerrains(heiyou, vData, vDataCopy);
  Load();
  FillFromShoulder();
  ShowSurcharge(*JyousaiFrame, 0);
}

void frmTikeiHeiyouJyobuSyamen::GetData(CDataTikei& vData) {
  Commit(vData);
  // The page has no boxes for the whole slope's length and height, so the collapse's own L1 and H1
  // are handed over as L0 and H0. This follows Commit so that these two values stand; DataTikei
  // itself is not changed.
  vData.L0 = vData.L1;
  vData.H0 = vData.H1;
}

int16_t frmTikeiHeiyouJyobuSyamen::CheckData() {
  if (!page::RecheckAll({
      {imKoubaiHi, &kKoubaiHi}, {imThita0, &kThita0}, {imAlpha, &kAlpha},
      {imH1, &kH1},             {imL1, &kL1},         {imBeta, &kBeta}}))
    return 0;
  // The angles are compared only after each box has passed its own check. The messages ask for θ1
  // < α < θ: 10°, 45° and 60° fit, while α = 60° with θ = 60° is refused, since equal counts as
  // too steep.
  const double alpha = page::BoxValue(*imAlpha);
  if (ErrModule::ErrAlpha(page::BoxValue(*imThita0), alpha)) {
    Refuse("［すべり面勾配 α］が［のり勾配 θ］以上となっています。");
    return 0;
  }
  if (ErrModule::ErrThita1(alpha, page::BoxValue(*imBeta))) {
    Refuse("［小段勾配 θ1］が［すべり面勾配 α］以上となっています。");
    return 0;
  }
  return -1;
}

void frmTikeiHeiyouJyobuSyamen::ShapeCopy_Click() {
  const std::string prompt = CopyPrompt(heiyou_, " (上部斜面) [ 直線 ]");
  if (!TakeCompanion(DataTikeiCopy.CheckDataInputTyokusen(), prompt)) return;
  FillFromShoulder();
  // The surcharge control shows the copied values at once, so that leaving
  // its box cannot write the old q' over them.
  ShowSurcharge(*JyousaiFrame, 0);
  DrawPicture();
}
