/*
 * Handles the input of a slope in two stages and shows the lengths and slip-surface gradients
 * computed from it in read-only boxes. In the Heiyou arrays of sizes, index 0 is the lower stage
 * and index 1 the upper. Leaving a size box or a box of the upper slope pair stores the value and
 * runs RecomputeStages, while the lower slope pair goes through the base class. Fill and the copy
 * button show the results that came with the terrain without recomputing them. Check compares
 * typed and computed boxes with each other, so it relies on the computed ones being current.
 */
#include "pages/terrain/two_stage_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/input_checks.h"
#include "core/shared_state.h"
#include "pages/terrain/uctrl_jyousai_frame.h"
#include "platform/ui/caption.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

using namespace terrain;

namespace {

// Differs from the shared kThita0 only in its label. Name and limits are the same, which is why
// Check can test this box against kThita0; changing a limit here means changing it there too.
constexpr page::BoxFacts kThita0Lower{"imThita0", "のり勾配", "θ<sub>0</sub> =", "°", "のり勾配", 0.01f, 89.99f,
                                      "#0.00", "#0.00"};
constexpr page::BoxFacts kKoubaiHi1{"imKoubaiHi1", "のり勾配比", "1 :", "", "のり勾配比", 0.01f, 9.99f, "0.00", "0.00"};
constexpr page::BoxFacts kThita1{"imThita1", "のり勾配", "θ<sub>1</sub> =", "°", "のり勾配", 0.01f, 89.99f, "#0.00",
                                 "#0.00"};
// The stage sizes stop at 99.999 m, not at the 999.999 m of the single slope's height and length.
constexpr page::BoxFacts kH1{"imH1", "のり高", "H<sub>1</sub> =", "m", "のり高", 0.001f, 99.999f, "#0.000", "##0.000"};
constexpr page::BoxFacts kH2{"imH2", "のり高", "H<sub>2</sub> =", "m", "のり高", 0.001f, 99.999f, "#0.000", "##0.000"};
constexpr page::BoxFacts kB1{"imB1", "小段幅", "B<sub>1</sub> =", "m", "小段幅", 0.001f, 99.999f, "#0.000", "##0.000"};
constexpr page::BoxFacts kB2{"imB2", "小段幅", "B<sub>2</sub> =", "m", "小段幅", 0.001f, 99.999f, "#0.000", "##0.000"};
constexpr page::BoxFacts kHd1{"imHd1", "すべり面深度", "H<sub>d1</sub> =", "m", "すべり面深度", 0.001f, 99.999f,
                              "#0.000", "##0.000"};
constexpr page::BoxFacts kHd2{"imHd2", "すべり面深度", "H<sub>d2</sub> =", "m", "すべり面深度", 0.001f, 99.999f,
                              "#0.000", "##0.000"};
// The zero limits of this and the following display boxes are not ranges to check: Check leaves
// these boxes out of RecheckAll, and MakeDisplay makes them read-only.
constexpr page::BoxFacts kL1{"imL1", "(のり長", "L<sub>1</sub> =", "m)", "", 0, 0, "", "##0.000"};
constexpr page::BoxFacts kL2{"imL2", "(のり長", "L<sub>2</sub> =", "m)", "", 0, 0, "", "##0.000"};
constexpr page::BoxFacts kAlpha1{"imAlpha1", "すべり面勾配", "α<sub>1</sub> =", "°", "", 0, 0, "", "#0.00"};
constexpr page::BoxFacts kAlpha2{"imAlpha2", "すべり面勾配", "α<sub>2</sub> =", "°", "", 0, 0, "", "#0.00"};
constexpr page::BoxFacts kAlpha3{"imAlpha3", "すべり面勾配", "α<sub>3</sub> =", "°", "", 0, 0, "", "#0.00"};

// These flags run opposite to the shoulder options, where the A type is 0 and the B type 1, so the
// two must not be mixed up.
constexpr int16_t kTypeB = 0;  // the type flag of the two-stage computations
constexpr int16_t kTypeA = 1;


QLabel* StageTitle(const char* text, QWidget* parent) {
  auto* label = new ui::Caption(QString::fromUtf8(text), parent);
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
  return label;
}

}  // namespace

TwoStagePage::TwoStagePage(const char* formName, const char* caption, bool typeA, QWidget* parent)
    : TerrainPage(formName, caption, parent), typeA_(typeA) {
  auto* inputs = new QWidget(this);
  auto* grid = new QGridLayout(inputs);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(StageTitle("上位のり面", inputs), 0, 0, 1, page::kRowColumns);
  // This page has no slope height and length pair, so the ※2 mark and LabKome1 serve the upper
  // slope here. Adding AddHeightLengthRow to the page would give two pairs the same mark.
  const auto [ratio1, angle1] = upperSlope_.AddRows(*grid, 1, kKoubaiHi1, kThita1, "※2");
  imKoubaiHi1 = ratio1.box;
  imThita1 = angle1.box;
  LabKome1 = upperSlope_.Marks();
  imH2 = page::AddRow(*grid, 3, kH2).box;
  imB2 = page::AddRow(*grid, 4, kB2).box;
  imHd2 = page::AddRow(*grid, 5, kHd2).box;
  imL2 = page::AddRow(*grid, 6, kL2).box;
  grid->addWidget(StageTitle("下位のり面", inputs), 7, 0, 1, page::kRowColumns);
  // The pair fills rows 8 and 9, so the lower height starts at row 10.
  AddSlopeRows(*grid, 8, kThita0Lower);
  imH1 = page::AddRow(*grid, 10, kH1).box;
  imB1 = page::AddRow(*grid, 11, kB1).box;
  imHd1 = page::AddRow(*grid, 12, kHd1).box;
  imL1 = page::AddRow(*grid, 13, kL1).box;
  grid->addWidget(StageTitle("すべり面", inputs), 14, 0, 1, page::kRowColumns);
  imAlpha1 = page::AddRow(*grid, 15, kAlpha1).box;
  imAlpha2 = page::AddRow(*grid, 16, kAlpha2).box;
  // Type A has no third gradient. The pointer then stays null, and every use of it has to test for
  // that.
  imAlpha3 = typeA ? nullptr : page::AddRow(*grid, 17, kAlpha3).box;
  for (ui::ImText* shown : {imL1, imL2, imAlpha1, imAlpha2, imAlpha3})
    if (shown) MakeDisplay(*shown);
  grid->setColumnStretch(page::kRowColumns, 1);

  // The two stages' rows make a tall column: the surcharge and the copy
  // button stand under the picture beside it, so the page keeps to the main
  // window's height.
  JyousaiFrame = MakeSurcharge(true);
  auto* left = new QVBoxLayout;
  left->addWidget(inputs, 0, Qt::AlignLeft);
  left->addWidget(MakeShoulderBox(), 0, Qt::AlignLeft);
  left->addStretch();
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(JyousaiFrame);
  bottom->addStretch();
  bottom->addWidget(MakeCopyButton(), 0, Qt::AlignBottom);
  auto* right = new QVBoxLayout;
  right->addWidget(MakePicture(), 1);
  right->addLayout(bottom);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addLayout(right, 1);
  auto* page = new QVBoxLayout(this);
  page->addLayout(top);
  page->addWidget(MakeNote());

  imKoubaiHi1->onLostFocus = [this] { imKoubaiHi1_LostFocus(); };
  imThita1->onLostFocus = [this] { imThita1_LostFocus(); };
  // Ties each size box to its limits and to the address of its value; box suffix 1 goes with index
  // 0 and suffix 2 with index 1. The handlers keep these addresses for the life of the page, so
  // the values must not move in memory.
  const std::pair<ui::ImText*, std::pair<const page::BoxFacts*, double*>> stageBoxes[] = {
      {imH1, {&kH1, &DataTikei.HeiyouH[0]}},   {imB1, {&kB1, &DataTikei.HeiyouB[0]}},
      {imHd1, {&kHd1, &DataTikei.HeiyouHd[0]}}, {imH2, {&kH2, &DataTikei.HeiyouH[1]}},
      {imB2, {&kB2, &DataTikei.HeiyouB[1]}},   {imHd2, {&kHd2, &DataTikei.HeiyouHd[1]}}};
  for (const auto& [box, what] : stageBoxes) {
    const auto [facts, stored] = what;
    // The pointers are captured by value because the table ends with the constructor. They are
    // named again in the capture list because C++17 does not let a lambda capture structured
    // bindings directly.
    box->onLostFocus = [this, box = box, facts = facts, stored = stored] {
      if (page::CheckOnLeave(*box, *facts, *stored) != page::Leave::Refused) RecomputeStages();
    };
  }
  ShapeCopy->onClick = [this] { ShapeCopy_Click(); };
  // The form's own picture, kept by the methods that draw none.
  ShowPicture("ImageList1", 1);
  // Comes last because it uses the shoulder box, the copy button and the picture. Fill repeats it,
  // so the page follows a method chosen after it was built.
  Load();
}

void TwoStagePage::Load() {
  ShowShoulderAndCopy(MethodWithShoulder());
}

void TwoStagePage::DrawPicture() {
  DrawSurchargePicture(KouhouType == kKouhouSoilCrete || KouhouType == kKouhouRTFrame);
}

// --- recomputation --------------------------------------------------------------

void TwoStagePage::RecomputeStages() {
  DataTikei.Cal_Heiyou2_L();
  DataTikei.Cal_Heiyou2_Alpha(typeA_ ? kTypeA : kTypeB);
  page::FillBox(*imL1, kL1, DataTikei.HeiyouL[0]);
  page::FillBox(*imL2, kL2, DataTikei.HeiyouL[1]);
  page::FillBox(*imAlpha1, kAlpha1, DataTikei.HeiyouAlpha[0]);
  page::FillBox(*imAlpha2, kAlpha2, DataTikei.HeiyouAlpha[1]);
  if (imAlpha3) page::FillBox(*imAlpha3, kAlpha3, DataTikei.HeiyouAlpha[2]);
}

void TwoStagePage::ShowUpperMarks() { upperSlope_.ShowMarks(); }

// Works as RecomputeSlope does, but on senKoubai1 and the upper pair: with the ratio typed, a
// computed angle of 89.997 is stored and shown as 89.99.
void TwoStagePage::RecomputeUpperSlope() {
  if (DataTikei.senKoubai1 == kRatioTyped) {
    DataTikei.Cal_Thita1();
    DataTikei.Thita1 = page::Clamp(DataTikei.Thita1, 0.01, 89.99);
    page::FillBox(*imThita1, kThita1, DataTikei.Thita1);
  } else {
    DataTikei.Cal_KoubaiHi1();
    DataTikei.KoubaiHi1 = page::Clamp(DataTikei.KoubaiHi1, 0.01, 9.99);
    page::FillBox(*imKoubaiHi1, kKoubaiHi1, DataTikei.KoubaiHi1);
  }
}

// False means the value was refused; the handlers then leave the lengths and gradients as they
// were.
bool TwoStagePage::LeaveUpperSlopeBox(bool ratio) {
  double& stored = ratio ? DataTikei.KoubaiHi1 : DataTikei.Thita1;
  if (upperSlope_.CheckOnLeave(ratio ? 0 : 1, stored) == page::Leave::Refused) return false;
  RecomputeUpperSlope();
  return true;
}

void TwoStagePage::imKoubaiHi1_LostFocus() {
  if (LeaveUpperSlopeBox(true)) RecomputeStages();
}

void TwoStagePage::imThita1_LostFocus() {
  if (LeaveUpperSlopeBox(false)) RecomputeStages();
}

// --- the page operations --------------------------------------------------------

void TwoStagePage::FillFromShoulder() {
  SelectShoulder();
  ShowSlopeMarks();
  FillSlope();
  page::FillBox(*imH1, kH1, DataTikei.HeiyouH[0]);
  page::FillBox(*imB1, kB1, DataTikei.HeiyouB[0]);
  page::FillBox(*imHd1, kHd1, DataTikei.HeiyouHd[0]);
  ShowUpperMarks();
  page::FillBox(*imKoubaiHi1, kKoubaiHi1, DataTikei.KoubaiHi1);
  page::FillBox(*imThita1, kThita1, DataTikei.Thita1);
  page::FillBox(*imH2, kH2, DataTikei.HeiyouH[1]);
  page::FillBox(*imB2, kB2, DataTikei.HeiyouB[1]);
  page::FillBox(*imHd2, kHd2, DataTikei.HeiyouHd[1]);
  page::FillBox(*imL1, kL1, DataTikei.HeiyouL[0]);
  page::FillBox(*imL2, kL2, DataTikei.HeiyouL[1]);
  page::FillBox(*imAlpha1, kAlpha1, DataTikei.HeiyouAlpha[0]);
  page::FillBox(*imAlpha2, kAlpha2, DataTikei.HeiyouAlpha[1]);
  if (imAlpha3) page::FillBox(*imAlpha3, kAlpha3, DataTikei.HeiyouAlpha[2]);
}

void TwoStagePage::Fill(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy) {
  // Must come first, since everything after it reads the working copy: Load picks the picture from
  // the shoulder and surcharge options just copied.
  TakeTerrains(heiyou, vData, vDataCopy);
  Load();
  FillFromShoulder();
  ShowSurcharge(*JyousaiFrame, 0);
}

// Returns -1, not 1, when everything holds, and 0 at the first failure, so later relations go
// untested until the earlier ones are met. The relations are compared only after each typed box
// has passed its own range check.
int16_t TwoStagePage::Check() {
  if (!page::RecheckAll({
      {imKoubaiHi, &kKoubaiHi}, {imThita0, &kThita0}, {imKoubaiHi1, &kKoubaiHi1}, {imThita1, &kThita1},
      {imH1, &kH1},             {imB1, &kB1},         {imHd1, &kHd1},             {imH2, &kH2},
      {imB2, &kB2},             {imHd2, &kHd2}}))
    return 0;
  // The comparisons read the boxes and not DataTikei, so computed gradients count only once they
  // have been filled in.
  const double alpha1 = page::BoxValue(*imAlpha1);
  const double alpha2 = page::BoxValue(*imAlpha2);
  const double hd1 = page::BoxValue(*imHd1);
  if (ErrModule::ErrAlpha(page::BoxValue(*imThita0), alpha1)) {
    Refuse("［すべり面勾配 α］が［のり勾配 θ］以上となっています。");
    return 0;
  }
  // A lower depth reaching the lower height would give the stability
  // calculation a slip surface that does not rise.
  if (ErrModule::ErrHd(page::BoxValue(*imH1), hd1)) {
    Refuse("［すべり面深度 Hd］が［のり高 H］以上となっています。");
    return 0;
  }
  // The bound is the upper height plus the lower depth, so the upper depth may exceed H2 alone. By
  // the rule in the message, H2 = 5 and Hd1 = 1 give a bound of 6 m, which leaves room for a depth
  // of 5.5 m.
  if (ErrModule::ErrHd2(page::BoxValue(*imH2), hd1, page::BoxValue(*imHd2))) {
    Refuse("［すべり面深度 Hd2］が［のり高 H2］+［すべり面深度 Hd］以上となっています。");
    return 0;
  }
  if (ErrModule::ErrAlpha1(alpha1, alpha2)) {
    Refuse("［すべり面勾配 α1］＞［すべり面勾配 α2］以上となっています。");
    return 0;
  }
  // Type A ends with the comparison of α1 and α2; type B puts its next pair of gradients through
  // the same test.
  if (imAlpha3 && ErrModule::ErrAlpha1(alpha2, page::BoxValue(*imAlpha3))) {
    Refuse("［すべり面勾配 α2］＞［すべり面勾配 α3］以上となっています。");
    return 0;
  }
  return -1;
}

// The snapshot is tested with the two-stage completeness check before anything is asked. Accepting
// changes only the working copy, so the case's own terrain stays as it is until the page is
// committed.
void TwoStagePage::ShapeCopy_Click() {
  const std::string prompt = CopyPrompt(heiyou_, typeA_ ? " [ ２段Ａ ]" : " [ ２段Ｂ ]");
  if (!TakeCompanion(DataTikeiCopy.CheckDataInputKusabi2(), prompt)) return;
  FillFromShoulder();
  // The surcharge control shows the copied values at once, so that leaving
  // its box cannot write the old q' over them.
  ShowSurcharge(*JyousaiFrame, 0);
  // Drawn last, because the copied shoulder and surcharge options decide which picture belongs to
  // the page.
  DrawPicture();
}
