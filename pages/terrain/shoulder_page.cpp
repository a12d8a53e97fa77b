/*
 * Builds and runs one form for the straight, wedge and upper-slope shapes; the shape given to the
 * constructor decides which boxes exist, and the pointers of the others stay null. A changed box
 * is stored in the working copy and the values that depend on it are recomputed in a fixed order:
 * slope pair, slope height and length, collapse size H1 and L1, then the slip. The input method
 * decides whether α or the depth is the computed one. Most edits end in DepthStep, which may ask
 * the user and put back the values last saved. Check tests the boxes and then the relations
 * between them.
 */
#include "pages/terrain/shoulder_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/input_checks.h"
#include "core/shared_state.h"
#include "pages/terrain/uctrl_jyousai_frame.h"
#include "platform/text/vb_number.h"
#include "platform/ui/caption.h"
#include "platform/ui/control_color.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/label.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"
#include "reference/explain/explain_dialogs.h"
#include "shell/document_file.h"
#include "shell/main_frame.h"

using namespace terrain;

namespace {

constexpr page::BoxFacts kH1{"imH1", "崩壊の高さ", "H<sub>1</sub> =", "m", "崩壊の高さ", 0.001f, 99.999f, "#0.000",
                             "##0.000"};
constexpr page::BoxFacts kL1{"imL1", "崩壊の長さ", "L<sub>1</sub> =", "m", "崩壊の長さ", 0.001f, 99.999f, "#0.000",
                             "##0.000"};
constexpr page::BoxFacts kAlpha{"imAlpha", "すべり面勾配", "α =", "°", "すべり面勾配", 0.01f, 89.99f, "#0.00", "#0.00"};
constexpr page::BoxFacts kBeta{"imBeta", "小段勾配", "θ<sub>1</sub> =", "°", "小段勾配", 0.01f, 89.99f, "#0.00",
                               "#0.00"};
constexpr page::BoxFacts kL2{"imL2", "崩壊の深さ", "L<sub>2</sub> =", "m", "崩壊の深さ", 0.001f, 99.999f, "#0.000",
                             "##0.000"};
// The wedge under the upper slope names its width and depth with index 1.
constexpr page::BoxFacts kB1Upper{"imB1", "小段幅", "B<sub>1</sub> =", "m", "小段幅", 0.001f, 99.999f, "#0.000",
                                  "##0.000"};
constexpr page::BoxFacts kHd1Upper{"imHd1", "すべり面深度", "H<sub>d1</sub> =", "m", "すべり面深度", 0.001f, 99.999f,
                                   "#0.000", "##0.000"};
constexpr page::BoxFacts kB1{"imB1", "小段幅", "B =", "m", "小段幅", 0.001f, 99.999f, "#0.000", "##0.000"};
constexpr page::BoxFacts kHd1{"imHd1", "すべり面深度", "H<sub>d</sub> =", "m", "すべり面深度", 0.001f, 99.999f,
                              "#0.000", "##0.000"};

constexpr double kFukasaLimit = 1.5;  // m, the depth square to the face the frames alone are meant for

}  // namespace

ShoulderPage::ShoulderPage(const char* formName, const char* caption, Shape shape, QWidget* parent)
    : TerrainPage(formName, caption, parent), shape_(shape) {
  const bool upper = shape == Shape::UpperSlope || shape == Shape::UpperSlopeWedge;
  auto* inputs = new QWidget(this);
  auto* grid = new QGridLayout(inputs);
  grid->setContentsMargins(0, 0, 0, 0);
  // The rows must exist before the leave handlers are assigned at the end of the constructor,
  // since those assignments go through the box pointers made here.
  AddSlopeRows(*grid, 0);
  AddHeightLengthRow(*grid, 2, true);
  AddHeightLengthRow(*grid, 3, false);
  const auto [h1, l1] = AddCollapseRows(*grid, 4, kH1, kL1, "※3");
  imH1 = h1.box;
  imL1 = l1.box;
  LabKome2 = {h1.mark, l1.mark};
  imAlpha = page::AddRow(*grid, 6, kAlpha).box;
  // Rows 0 to 6 are common; the counter then places only what the shape has. The wedge under an
  // upper slope gets θ1 in row 7, the width in 8 and the depth in 9, while the straight shape gets
  // L2 in row 7.
  int row = 7;
  if (upper) imBeta = page::AddRow(*grid, row++, kBeta).box;
  if (shape == Shape::Straight) imL2 = page::AddRow(*grid, row++, kL2).box;
  if (Wedge()) {
    // The chosen facts are kept in members because leaving, filling and checking must use the same
    // range and name as the row built here.
    facts_B1_ = upper ? &kB1Upper : &kB1;
    facts_Hd1_ = upper ? &kHd1Upper : &kHd1;
    imB1 = page::AddRow(*grid, row++, *facts_B1_).box;
    imHd1 = page::AddRow(*grid, row++, *facts_Hd1_).box;
  }
  if (HasDepthStep()) {
    // The depth square to the face: value, limit and the button that
    // explains it.
    grid->addWidget(new ui::Caption("崩壊の深さ(のり面直角)", inputs), row, page::kCaptionColumn);
    auto* depth = new QWidget(inputs);
    auto* line = new QHBoxLayout(depth);
    line->setContentsMargins(0, 0, 0, 0);
    LblFukasa = new ui::Caption(depth);
    LblFukasa->setObjectName("LblFukasa");
    LblFukasa->setMinimumWidth(70);
    LblFukasa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(new ui::Caption("d =", depth));
    line->addWidget(LblFukasa);
    line->addWidget(new ui::Caption("≦ 1.5m", depth));
    grid->addWidget(depth, row, page::kSymbolColumn, 1, 3);
    CmdFukasa = new QPushButton("補足", inputs);
    CmdFukasa->setObjectName("CmdFukasa");
    grid->addWidget(CmdFukasa, row, page::kMarkColumn);
    ++row;
  }
  grid->setColumnStretch(page::kRowColumns, 1);

  QWidget* method = nullptr;
  // UpperSlope has no depth box to choose instead of α, so it gets no selector and FrameInput
  // stays null.
  if (shape != Shape::UpperSlope) {
    FrameInput = new QGroupBox("入力方法", this);
    auto* options = new QHBoxLayout(FrameInput);
    if (shape == Shape::Straight) {
      // The option index is stored unchanged as InputOption: 0 means the depth is typed and α
      // computed, 1 the reverse. Renumbering the buttons would change the meaning of stored data.
      options->addWidget(OptInput.Add(0, "崩壊の深さ L2", FrameInput));
    } else {
      options->addWidget(OptInput.Add(0, "すべり面深度 Hd1", FrameInput));
    }
    options->addWidget(OptInput.Add(1, "すべり面勾配 α", FrameInput));
    options->addStretch();
    OptInput.onClick = [this](int index) { OptInput_Click(index); };
    method = FrameInput;
  }

  auto* buttons = new QWidget(this);
  auto* buttonRow = new QHBoxLayout(buttons);
  buttonRow->setContentsMargins(0, 0, 0, 0);
  if (HasDepthStep()) {
    CmdKaisetu1 = new ui::FlatButton("解説", buttons);
    CmdKaisetu1->setObjectName("CmdKaisetu1");
    CmdKaisetu1->setToolTip(shape == Shape::Straight ? "小崩壊について" : "");
    buttonRow->addWidget(CmdKaisetu1);
    CmdKaisetu1->onClick = [this] { DlgKaisetuSoirCreteHoukaikibo::Show(window()); };
    if (shape == Shape::Straight) {
      CmdKaisetu2 = new ui::FlatButton("解説", buttons);
      CmdKaisetu2->setObjectName("CmdKaisetu2");
      CmdKaisetu2->setToolTip("上載荷重");
      buttonRow->addWidget(CmdKaisetu2);
      CmdKaisetu2->onClick = [this] { DlgKaisetuSoirCreteJyousai::Show(window()); };
    }
  }
  buttonRow->addStretch();

  JyousaiFrame = MakeSurcharge(false);
  QHBoxLayout* top = method ? BesidePicture({inputs, method, MakeShoulderBox(), buttons})
                            : BesidePicture({inputs, MakeShoulderBox(), buttons});
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(JyousaiFrame);
  bottom->addStretch();
  auto* page = new QVBoxLayout(this);
  page->addLayout(top);
  page->addWidget(MakeNote());
  page->addLayout(bottom);

  // These pages recompute only after a change of the slope pair, and take
  // their own depth step.
  imKoubaiHi->onLostFocus = [this] { LeaveSlope(true); };
  imThita0->onLostFocus = [this] { LeaveSlope(false); };
  imH0->onLostFocus = [this] { LeaveSlopeSize(true); };
  imL0->onLostFocus = [this] { LeaveSlopeSize(false); };
  imH1->onLostFocus = [this] { LeaveCollapse(true); };
  imL1->onLostFocus = [this] { LeaveCollapse(false); };
  imAlpha->onLostFocus = [this] { LeaveAlpha(); };
  // Boxes that the shape lacks are null, so each of these handlers is set only where its box was
  // made.
  if (imBeta) imBeta->onLostFocus = [this] { LeaveBeta(); };
  if (imL2) imL2->onLostFocus = [this] { LeaveShape(*imL2, kL2, DataTikei.L2); };
  if (imB1) imB1->onLostFocus = [this] { LeaveShape(*imB1, *facts_B1_, DataTikei.HeiyouB[0]); };
  if (imHd1) imHd1->onLostFocus = [this] { LeaveShape(*imHd1, *facts_Hd1_, DataTikei.HeiyouHd[0]); };
  if (CmdFukasa) connect(CmdFukasa, &QPushButton::clicked, this, [this] { CmdFukasa_Click(); });
  // The form's own picture, kept by the methods that draw none.
  ShowPicture("ImageList1", 1);
  // Load comes last because it draws, and drawing may write to the depth label and button. Called
  // from a constructor, the virtual DrawPicture resolves to this class's version, not to an
  // override further down.
  Load();
}

// The visibility depends on the current work type, which may differ from the one in force when the
// page was built, so Fill runs this again.
void ShoulderPage::Load() {
  const bool upper = shape_ == Shape::UpperSlope || shape_ == Shape::UpperSlopeWedge;
  // Under an upper slope the trapezoid frame has no shoulder to treat.
  PicNorikataSyori->setVisible(KouhouType == kKouhouFukituke || (!upper && KouhouType == kKouhouDaikei));
  for (ui::FlatButton* b : {CmdKaisetu1, CmdKaisetu2})
    if (b) b->setVisible(KouhouType == kKouhouSoilCrete);
  DrawPicture();
}

// --- picture and depth -------------------------------------------------------------

void ShoulderPage::DrawPicture() {
  // The shape test comes first because the label update needs controls that only the shapes with a
  // depth step have. Drawing therefore also refreshes the depth label and the button colour.
  const bool deep = HasDepthStep() && UpdateFukasaLabel();
  if (KouhouType == kKouhouFukituke || KouhouType == kKouhouDaikei) {
    // The surcharge picks the list and the shoulder treatment the picture; a deep collapse moves
    // two further. Treatment 1 shows picture 2, or 4 when the depth is over the limit.
    ShowPicture(DataTikei.JyousaiOption == 0 ? "ImageList1" : "ImageListJyousai",
                DataTikei.senKataSyori + (deep ? 3 : 1));
  } else if (HasDepthStep()) {
    // One list holds all four cases: 1 and 2 are without and with surcharge, 3 and 4 the same for
    // a deep collapse.
    ShowPicture("ImageListKani", (DataTikei.JyousaiOption == 0 ? 1 : 2) + (deep ? 2 : 0));
  } else if (shape_ == Shape::UpperSlopeWedge) {
    ShowPicture("ImageListKani", DataTikei.JyousaiOption == 0 ? 1 : 2);
  } else if (KouhouType == kKouhouRTFrame) {
    ShowPicture("ImageListKani", DataTikei.JyousaiOption + 1);
  }
}

// Callers must test HasDepthStep first, as the label and the button are used without a null test.
// A depth without a value shows asterisks and does not count as deep; exactly 1.5 m is still
// within the limit.
bool ShoulderPage::UpdateFukasaLabel() {
  const double d = DataTikei.Cal_Fukasa();
  LblFukasa->setText(d == kNoValue ? QString("***  m") : QString::fromStdString(vb::Format(d, "0.000")) + "m");
  const bool deep = d != kNoValue && d > kFukasaLimit;
  // VB colours hold red in the lowest byte, so 0xFFFF is yellow: the button lights up while the
  // depth is over the limit.
  ui::SetControlBackColor(*CmdFukasa, ui::VbColor(deep ? 0xFFFFu : uint32_t{ui::kButtonFace}));
  return deep;
}

// Closes an edit. A depth within the limit makes the present values the new undo point. A greater
// one needs the user's consent: OK keeps the values and moves the undo point, Cancel goes back to
// the last one. For soil crete the values stay, but the undo point does not move.
void ShoulderPage::DepthStep(ui::ImText* left) {
  if (!HasDepthStep()) return;
  DrawPicture();
  if (!UpdateFukasaLabel()) {
    SaveUndoValues();
    return;
  }
  if (KouhouType == kKouhouSoilCrete) return;  // refused by CheckData instead
  if (ui::MsgBox("崩壊深さが 1.5m を越えましたが計算を続けますか？", ui::MsgButtons::OkCancel, ui::MsgIcon::Information,
                 AppTitle) != ui::MsgResult::Cancel) {
    SaveUndoValues();
    return;
  }
  // The values go back before the focus moves, so the box that regains it already shows the
  // restored figure. After an edit of the ratio the focus goes to the angle box instead.
  RestoreUndoValues();
  (left == imKoubaiHi ? imThita0 : left)->SetFocus();
}

void ShoulderPage::SaveUndoValues() {
  const CDataTikei& d = DataTikei;
  // The list is positional, so its order must stay that of the members of undo_; RestoreUndoValues
  // reads them back by name.
  undo_ = {d.senKoubai, d.senHL1, d.L1, d.L2, d.koubaiHi, d.thita0, d.Alpha, d.H1};
}

void ShoulderPage::RestoreUndoValues() {
  CDataTikei& d = DataTikei;
  // The selectors return together with the numbers, since the marks shown below have to agree with
  // the restored values.
  d.senKoubai = undo_.senKoubai;
  d.senHL1 = undo_.senHL1;
  d.L1 = undo_.L1;
  d.L2 = undo_.L2;
  d.koubaiHi = undo_.koubaiHi;
  d.thita0 = undo_.thita0;
  d.Alpha = undo_.Alpha;
  d.H1 = undo_.H1;
  ShowSlopeMarks();
  FillSlope();
  ShowCollapseMarks();
  page::FillBox(*imAlpha, kAlpha, d.Alpha);
  FillCollapse();
  if (imL2) page::FillBox(*imL2, kL2, d.L2);
  // The slope's computed height or length fits the restored angle again.
  RecomputeHeightLength();
  DrawPicture();
}

void ShoulderPage::CmdFukasa_Click() {
  // Beside the inputs, at the button's height, from the main window's place.
  const int buttonTop = ui::PixelsToTwips(CmdFukasa->mapTo(this, QPoint(0, 0)).y());
  // The form is placed in twips. At 15 twips a pixel, a button 100 pixels down the page adds 1500,
  // which puts the form 3800 below the top of the main window.
  DlgKaisetuFukasaSeigen::ShowForm(static_cast<float>(MainFrame::TopTwips() + 2300 + buttonTop),
                                   static_cast<float>(MainFrame::LeftTwips() + 5000), window());
}

// --- recomputation -------------------------------------------------------------------

void ShoulderPage::RecalcHoukai() {
  CDataTikei& d = DataTikei;
  // Only the straight and wedge shapes stop when the size step returns false, and they leave α and
  // the depth as they were. The upper-slope shapes go on to the slip.
  if (!RecomputeCollapseSize() && (shape_ == Shape::Straight || shape_ == Shape::Wedge)) {
    // A selector neither page writes: both end without a value.
    d.H1 = kNoValue;
    d.Cal_L1();
    page::FillBox(*imH1, kH1, d.H1);
    page::FillBox(*imL1, kL1, d.L1);
    return;
  }
  RecalcSuberi();
}

void ShoulderPage::RecalcSuberi() {
  CDataTikei& d = DataTikei;
  // InputOption sets the direction. Nonzero computes the depth from α and returns inside the case;
  // zero computes α from the depth and leaves the switch for the common limit and display below.
  switch (shape_) {
    case Shape::UpperSlope:
      return;
    case Shape::Straight:
      if (d.InputOption != 0) {
        d.Cal_L2();
        // The computed depth is held to a positive range: a result of 0 is stored as 0.001, and
        // then no longer matches α exactly.
        d.L2 = page::Clamp(d.L2, 0.001, 999.999);
        page::FillBox(*imL2, kL2, d.L2);
        return;
      }
      d.Cal_Alpha();
      break;
    case Shape::UpperSlopeWedge:
    case Shape::Wedge:
      if (d.InputOption != 0) {
        if (shape_ == Shape::Wedge)
          d.Cal_Hd1();
        else
          d.Cal_Hd1_JyoubuSyamen();
        d.HeiyouHd[0] = page::Clamp(d.HeiyouHd[0], 0.001, 999.999);
        page::FillBox(*imHd1, *facts_Hd1_, d.HeiyouHd[0]);
        return;
      }
      if (shape_ == Shape::Wedge)
        d.Cal_Alpha_B1();
      else
        d.Cal_Alpha_B1_JyoubuSyamen();
      break;
  }
  // This is the range the α box accepts for typing; a computed 90 becomes 89.99.
  d.Alpha = page::Clamp(d.Alpha, 0.01, 89.99);
  page::FillBox(*imAlpha, kAlpha, d.Alpha);
}

// α typed: what the input method computes from it.
void ShoulderPage::RecalcFromAlpha() {
  // For this shape a new α can only affect the collapse size, because RecalcSuberi returns at
  // once.
  if (shape_ == Shape::UpperSlope) {
    RecalcHoukai();
    return;
  }
  CDataTikei& d = DataTikei;
  // InputOption is not tested here: α has the read-only look under option 0, so a changed α means
  // that the depth is the value to compute.
  if (shape_ == Shape::Straight) {
    d.Cal_L2();
    d.L2 = page::Clamp(d.L2, 0.001, 999.999);
    page::FillBox(*imL2, kL2, d.L2);
  } else {
    if (shape_ == Shape::Wedge)
      d.Cal_Hd1();
    else
      d.Cal_Hd1_JyoubuSyamen();
    d.HeiyouHd[0] = page::Clamp(d.HeiyouHd[0], 0.001, 999.999);
    page::FillBox(*imHd1, *facts_Hd1_, d.HeiyouHd[0]);
  }
}

// --- leaving the boxes --------------------------------------------------------------------

void ShoulderPage::LeaveSlope(bool ratio) {
  double& stored = ratio ? DataTikei.koubaiHi : DataTikei.thita0;
  // The stored value is a reference into the working copy, so an accepted entry is already in
  // place when the recomputation starts. Refused and unchanged entries end here.
  if (slope_.CheckOnLeave(ratio ? 0 : 1, stored) != page::Leave::Changed) return;
  ui::ImText& box = ratio ? *imKoubaiHi : *imThita0;
  // Each step uses the result of the one before: the other member of the slope pair, the slope's
  // height and length, the collapse and slip, and finally the depth, which is judged on the
  // finished geometry.
  RecomputeSlope();
  RecomputeHeightLength();
  RecalcHoukai();
  DepthStep(&box);
}

void ShoulderPage::LeaveSlopeSize(bool height) {
  if (height)
    imH0_LostFocus();
  else
    imL0_LostFocus();
  // No depth question follows a change of the slope's size; the present values simply become the
  // undo point.
  if (HasDepthStep()) SaveUndoValues();
}

void ShoulderPage::LeaveCollapse(bool height) {
  if (LeaveCollapseBox(height) != page::Leave::Changed) return;
  RecalcHoukai();
  DepthStep(height ? imH1 : imL1);
}

void ShoulderPage::LeaveAlpha() {
  if (page::CheckOnLeave(*imAlpha, kAlpha, DataTikei.Alpha) != page::Leave::Changed) return;
  RecalcFromAlpha();
  DepthStep(imAlpha);
}

void ShoulderPage::LeaveBeta() {
  // Only a refused entry stops here. Unlike the other boxes, an unchanged θ1 still runs the
  // recomputation.
  if (page::CheckOnLeave(*imBeta, kBeta, DataTikei.beta) == page::Leave::Refused) return;
  // This must precede RecalcHoukai, so that what it derives from θ1 is up to date for the
  // collapse.
  DataTikei.Cal_BetaHi();
  RecalcHoukai();
  if (HasDepthStep()) SaveUndoValues();
}

void ShoulderPage::LeaveShape(ui::ImText& box, const page::BoxFacts& facts, double& stored) {
  if (page::CheckOnLeave(box, facts, stored) != page::Leave::Changed) return;
  // L2, B1 and Hd1 come after the collapse size in the chain, so H1 and L1 stay and only the slip
  // is recomputed.
  RecalcSuberi();
  DepthStep(&box);
}

void ShoulderPage::OptInput_Click(int index) {
  DataTikei.InputOption = static_cast<int16_t>(index);
  ui::ImText* depth = shape_ == Shape::Straight ? imL2 : imHd1;
  // The computed member gets the read-only look: α under option 0, the depth under option 1. The
  // depth pointer is not null, because only shapes with such a box have the selector.
  imAlpha->SetReadOnlyLook(index == 0);
  depth->SetReadOnlyLook(index != 0);
  if (!filling_) RecalcSuberi();
}

// --- the page operations --------------------------------------------------------------------

void ShoulderPage::Fill(CDataTikei& vData) {
  DataTikei.Copy(vData);
  // Load draws from the working copy, so it has to follow Copy.
  Load();
  SelectShoulder();
  ShowSlopeMarks();
  FillSlope();
  ShowHeightLengthMarks();
  FillHeightLength();
  ShowCollapseMarks();
  page::FillBox(*imAlpha, kAlpha, DataTikei.Alpha);
  if (imBeta) page::FillBox(*imBeta, kBeta, DataTikei.beta);
  FillCollapse();
  if (imL2) page::FillBox(*imL2, kL2, DataTikei.L2);
  if (imB1) page::FillBox(*imB1, *facts_B1_, DataTikei.HeiyouB[0]);
  if (imHd1) page::FillBox(*imHd1, *facts_Hd1_, DataTikei.HeiyouHd[0]);
  if (FrameInput) {
    // Opening a page shows the stored slip geometry; only the user's choice
    // of the input method recomputes it.
    filling_ = true;
    page::Select(OptInput, DataTikei.InputOption);
    filling_ = false;
  }
  ShowSurcharge(*JyousaiFrame, 1);
  if (HasDepthStep()) {
    DrawPicture();
    // The loaded values become the first undo point. Without this, Cancel after the first edit
    // would bring back figures from before the page was filled.
    SaveUndoValues();
  }
}

int16_t ShoulderPage::Check() {
  // Returns -1 for a pass and 0 for a refusal, ending at the first test that fails. The boxes are
  // checked one by one first, so the comparisons below work on entries that passed their own
  // check.
  std::vector<page::BoxCheck> boxes = {
      {imKoubaiHi, &kKoubaiHi}, {imThita0, &kThita0}, {imH0, &kH0}, {imL0, &kL0}, {imAlpha, &kAlpha}};
  if (imBeta) boxes.emplace_back(imBeta, &kBeta);
  boxes.insert(boxes.end(), {{imH1, &kH1}, {imL1, &kL1}});
  if (imL2) boxes.emplace_back(imL2, &kL2);
  if (imB1) boxes.insert(boxes.end(), {{imB1, facts_B1_}, {imHd1, facts_Hd1_}});
  if (!page::RecheckAll(boxes)) return 0;
  const double alpha = page::BoxValue(*imAlpha);
  // With the next test this keeps θ1 < α < θ: angles of 20, 40 and 60 pass, while equal ones are
  // refused, as the messages say. The order of the arguments matters in both calls.
  if (ErrModule::ErrAlpha(page::BoxValue(*imThita0), alpha)) {
    Refuse("［すべり面勾配 α］が［のり勾配 θ］以上となっています。");
    return 0;
  }
  if (imBeta && ErrModule::ErrThita1(alpha, page::BoxValue(*imBeta))) {
    Refuse("［小段勾配 θ1］が［すべり面勾配 α］以上となっています。");
    return 0;
  }
  if (ErrModule::ErrL1(page::BoxValue(*imL0), page::BoxValue(*imL1))) {
    Refuse("［崩壊の長さ L1］が［のり長 L］を超えています。");
    return 0;
  }
  if (ErrModule::ErrH1(page::BoxValue(*imH0), page::BoxValue(*imH1))) {
    Refuse("［崩壊の高さ H1］が［のり高 H］を超えています。");
    return 0;
  }
  // The last two limits apply to soil crete only, and the wedge is exempt from them.
  if (KouhouType != kKouhouSoilCrete || shape_ == Shape::Wedge) return -1;
  const double limit = DataTikei.Cal_L0_2Per3();
  // A slope length of 9 m allows a collapse length of up to 6 m, the limit itself included. If
  // either figure has no value, the test is skipped.
  if (limit != kNoValue && DataTikei.L1 != kNoValue && limit < DataTikei.L1) {
    Refuse("［崩壊の長さ L1］が［のり長 L］の2/3を超えています。");
    return 0;
  }
  const double depth = DataTikei.Cal_Fukasa();
  // This is where a depth that DepthStep let stand for soil crete without a question is refused.
  if (depth != kNoValue && depth > kFukasaLimit) {
    Refuse("崩壊部分の深さが 1.5m をを超えています。");
    return 0;
  }
  return -1;
}
