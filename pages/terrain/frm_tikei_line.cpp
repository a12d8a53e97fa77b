/*
 * Lays out the page of the straight collapse, where the user types either the slip angle α or the
 * depth L2 and the page computes the other. DataTikei holds the values, and its InputOption
 * decides the direction: 0 means L2 is typed, 1 means α is typed. Edits of slope, height or length
 * pass through RecomputeCollapse, which updates the collapse size and then the computed one of the
 * two. SetData and ShapeCopy_Click both fill the page through FillFromShoulderToInputMethod, and
 * GetData commits the terrain.
 */
#include "pages/terrain/frm_tikei_line.h"

#include <QGridLayout>
#include <QGroupBox>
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
#include "shell/document_file.h"

using namespace terrain;

namespace {

constexpr page::BoxFacts kAlpha{"imAlpha", "すべり面勾配", "α =", "°", "崩壊の角度", 0.01f, 89.99f, "#0.00", "#0.00"};
constexpr page::BoxFacts kH1{"imH1", "崩壊の高さ(のり高)", "H<sub>1</sub> =", "m", "崩壊の高さ",
                             0.001f, 99.999f, "#0.000", "##0.000"};
constexpr page::BoxFacts kL1{"imL1", "崩壊の長さ(のり長)", "L<sub>1</sub> =", "m", "崩壊の長さ",
                             0.001f, 99.999f, "#0.000", "##0.000"};
constexpr page::BoxFacts kL2{"imL2", "崩壊の深さ", "L<sub>2</sub> =", "m", "崩壊の深さ", 0.001f, 99.999f, "#0.000",
                             "##0.000"};


}  // namespace

frmTikeiLine::frmTikeiLine(QWidget* parent) : TerrainPage(kFormName, "のり勾配と崩壊規模", parent) {
  auto* inputs = new QWidget(this);
  auto* grid = new QGridLayout(inputs);
  grid->setContentsMargins(0, 0, 0, 0);
  AddSlopeRows(*grid, 0);
  imAlpha = page::AddRow(*grid, 2, kAlpha).box;
  const auto [h1, l1] = AddCollapseRows(*grid, 3, kH1, kL1, "※2");
  imH1 = h1.box;
  imL1 = l1.box;
  LabKome2 = {h1.mark, l1.mark};
  imL2 = page::AddRow(*grid, 5, kL2).box;
  grid->setColumnStretch(page::kRowColumns, 1);

  FrameInput = new QGroupBox("入力方法", this);
  auto* method = new QHBoxLayout(FrameInput);
  // The indices 1 and 0 are stored as InputOption and compared in the code below, so they must not
  // be renumbered; the order on screen is free.
  method->addWidget(OptInput.Add(1, "すべり面勾配 α", FrameInput));
  method->addWidget(OptInput.Add(0, "崩壊の深さ L2", FrameInput));
  method->addStretch();

  JyousaiFrame = MakeSurcharge(true);

  QHBoxLayout* top = BesidePicture({inputs, FrameInput, MakeShoulderBox()});
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(JyousaiFrame);
  bottom->addStretch();
  bottom->addWidget(MakeCopyButton(), 0, Qt::AlignBottom);
  auto* page = new QVBoxLayout(this);
  page->addLayout(top);
  page->addLayout(bottom);
  page->addWidget(MakeNote());

  imH1->onLostFocus = [this] { imH1_LostFocus(); };
  imL1->onLostFocus = [this] { imL1_LostFocus(); };
  imAlpha->onLostFocus = [this] { imAlpha_LostFocus(); };
  imL2->onLostFocus = [this] { imL2_LostFocus(); };
  OptInput.onClick = [this](int index) { OptInput_Click(index); };
  ShapeCopy->onClick = [this] { ShapeCopy_Click(); };
  Load();
}

void frmTikeiLine::Load() {
  ShowShoulderAndCopy(MethodWithShoulder());
}

// --- recomputation --------------------------------------------------------------

void frmTikeiLine::SlopeChanged() { RecomputeCollapse(); }

// Goes on to α or L2 only when the collapse size could be recomputed; otherwise both keep their
// values.
void frmTikeiLine::RecomputeCollapse() {
  if (RecomputeCollapseSize()) RecomputeAlphaDepth();
}

// Derives whichever of α and L2 is not typed, and writes it to both terrain and box so that the
// two agree. Calling it again without a new input starts from the same typed value.
void frmTikeiLine::RecomputeAlphaDepth() {
  if (DataTikei.InputOption != 0) {
    DataTikei.Cal_L2();
    // The calculation can give a depth of zero or less, which the box does not accept; -0.5
    // becomes 0.001 here.
    DataTikei.L2 = page::Clamp(DataTikei.L2, 0.001, 999.999);
    page::FillBox(*imL2, kL2, DataTikei.L2);
  } else {
    DataTikei.Cal_Alpha();
    // Keeps the computed angle within the limits of its box: 89.995 becomes 89.99, and 0 becomes
    // 0.01.
    DataTikei.Alpha = page::Clamp(DataTikei.Alpha, 0.01, 89.99);
    page::FillBox(*imAlpha, kAlpha, DataTikei.Alpha);
  }
}

// --- handlers ---------------------------------------------------------------------

void frmTikeiLine::imH1_LostFocus() {
  if (LeaveCollapseBox(true) != page::Leave::Refused) RecomputeCollapse();
}

void frmTikeiLine::imL1_LostFocus() {
  if (LeaveCollapseBox(false) == page::Leave::Refused) return;
  RecomputeCollapse();
  // RecomputeCollapse skips this step when the collapse size could not be recomputed. The call
  // here makes α or L2 follow the new length in that case as well.
  RecomputeAlphaDepth();
}

// Computes L2 straight from the new α without asking InputOption, since an edit of α can only mean
// that α is the given value.
void frmTikeiLine::imAlpha_LostFocus() {
  if (page::CheckOnLeave(*imAlpha, kAlpha, DataTikei.Alpha) == page::Leave::Refused) return;
  DataTikei.Cal_L2();
  DataTikei.L2 = page::Clamp(DataTikei.L2, 0.001, 999.999);
  page::FillBox(*imL2, kL2, DataTikei.L2);
}

void frmTikeiLine::imL2_LostFocus() {
  if (page::CheckOnLeave(*imL2, kL2, DataTikei.L2) == page::Leave::Refused) return;
  // With InputOption 0 this turns the typed depth into α. With 1 it computes L2 from α again, so α
  // keeps the last word.
  RecomputeAlphaDepth();
}

// The option is stored first because RecomputeAlphaDepth reads it. The box of the computed value
// takes the read-only look: α for index 0, L2 for index 1.
void frmTikeiLine::OptInput_Click(int index) {
  DataTikei.InputOption = static_cast<int16_t>(index);
  imAlpha->SetReadOnlyLook(index == 0);
  imL2->SetReadOnlyLook(index != 0);
  RecomputeAlphaDepth();
}

void frmTikeiLine::DrawPicture() {
  DrawSurchargePicture(true);
}

// --- the page operations --------------------------------------------------------

void frmTikeiLine::FillFromShoulderToInputMethod() {
  // The input method is selected last, when α and L2 are already in their boxes, so that a
  // recomputation set off by the choice starts from a filled page.
  SelectShoulder();
  ShowSlopeMarks();
  FillSlope();
  ShowCollapseMarks();
  page::FillBox(*imAlpha, kAlpha, DataTikei.Alpha);
  FillCollapse();
  page::FillBox(*imL2, kL2, DataTikei.L2);
  page::Select(OptInput, DataTikei.InputOption);
}

void frmTikeiLine::SetData(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy) {
  TakeTerrains(heiyou, vData, vDataCopy);
  Load();
  FillFromShoulderToInputMethod();
  ShowSurcharge(*JyousaiFrame, 0);
}

void frmTikeiLine::GetData(CDataTikei& vData) {
  Commit(vData);
  // This page asks only for the collapse's height and length, so these also serve as the whole
  // slope's H0 and L0. They are set after Commit and only in the caller's terrain.
  vData.L0 = vData.L1;
  vData.H0 = vData.H1;
}

int16_t frmTikeiLine::CheckData() {
  // α and L2 are both tested, the computed one included. Only then is α compared with θ, where an
  // equal angle is refused as well.
  if (!page::RecheckAll({
      {imKoubaiHi, &kKoubaiHi}, {imThita0, &kThita0}, {imAlpha, &kAlpha},
      {imH1, &kH1},             {imL1, &kL1},         {imL2, &kL2}}))
    return 0;
  if (ErrModule::ErrAlpha(page::BoxValue(*imThita0), page::BoxValue(*imAlpha))) {
    Refuse("［すべり面勾配 α］が［のり勾配 θ］以上となっています。");
    return 0;
  }
  return -1;
}

void frmTikeiLine::ShapeCopy_Click() {
  const std::string prompt = CopyPrompt(heiyou_, " [ 直線 ]");
  // The companion must pass the check for the straight shape; when TakeCompanion answers false the
  // page is left untouched.
  if (!TakeCompanion(DataTikeiCopy.CheckDataInputTyokusen(), prompt)) return;
  FillFromShoulderToInputMethod();
  // The surcharge control shows the copied values at once, so that leaving
  // its box cannot write the old q' over them.
  ShowSurcharge(*JyousaiFrame, 0);
  // The picture comes last, once the copied terrain has reached the boxes and the surcharge
  // control.
  DrawPicture();
}
