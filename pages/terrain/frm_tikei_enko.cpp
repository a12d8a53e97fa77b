/*
 * Takes the slope, its shoulder and the size of a collapse for one case and checks them against
 * each other. SetData copies the case into DataTikei and fills the boxes, and each collapse box
 * stores its accepted value there when it loses focus. CheckFukasa handles the depth: it colours
 * the controls and, after an edit, may ask whether to go on, with lastL2_ as the value to return
 * to. CheckData tests the combinations before GetData hands the copy back, and KouhouType decides
 * how strict it is.
 */
#include "pages/terrain/frm_tikei_enko.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/input_checks.h"
#include "core/shared_state.h"
#include "platform/ui/control_color.h"
#include "reference/explain/explain_dialogs.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"
#include "shell/document_file.h"
#include "shell/im_text_check.h"

using namespace terrain;

namespace {

constexpr page::BoxFacts kL1{"imL1", "崩壊の長さ", "L<sub>1</sub> =", "m", "崩壊の長さ", 0.001f, 99.999f, "#0.000",
                             "##0.000"};
// The box accepts depths well above the 1.0 m named in its unit text; that limit is left to
// CheckFukasa and CheckData, which treat it differently by KouhouType.
constexpr page::BoxFacts kL2{"imL2", "崩壊の深さ", "L<sub>2</sub> =", "m ≦ 1.0m", "崩壊の深さ", 0.001f, 99.999f,
                             "#0.000", "##0.000"};
constexpr page::BoxFacts kL3{"imL3", "崩壊までの距離", "L<sub>3</sub> =", "m", "崩壊上端までの距離", 0.001f, 99.999f,
                             "#0.000", "##0.000"};

constexpr double kFukasaLimit = 1.0;  // m, the depth the frames alone are meant for

}  // namespace

frmTikeiEnko::frmTikeiEnko(QWidget* parent) : TerrainPage(kFormName, "のり勾配と崩壊規模", parent) {
  auto* inputs = new QWidget(this);
  auto* grid = new QGridLayout(inputs);
  grid->setContentsMargins(0, 0, 0, 0);
  // Grid rows are numbered by hand: the slope starts at 0, height and length take 2 and 3, the
  // collapse sizes 4 to 6. Inserting a row means shifting the later numbers, including the 5 that
  // puts CmdFukasa beside the depth.
  AddSlopeRows(*grid, 0);
  AddHeightLengthRow(*grid, 2, true);
  AddHeightLengthRow(*grid, 3, false);
  imL1 = page::AddRow(*grid, 4, kL1).box;
  const auto depth = page::AddRow(*grid, 5, kL2);
  imL2 = depth.box;
  imL3 = page::AddRow(*grid, 6, kL3).box;
  CmdFukasa = new QPushButton("補足", inputs);
  CmdFukasa->setObjectName("CmdFukasa");
  grid->addWidget(CmdFukasa, 5, page::kMarkColumn);
  grid->setColumnStretch(page::kRowColumns, 1);

  CmdKaisetu1 = new ui::FlatButton("解説", this);
  CmdKaisetu1->setObjectName("CmdKaisetu1");

  QHBoxLayout* top = BesidePicture({inputs, MakeShoulderBox(), CmdKaisetu1});
  auto* page = new QVBoxLayout(this);
  page->addLayout(top);
  page->addWidget(MakeNote());

  imL1->onLostFocus = [this] { imL1_LostFocus(); };
  imL2->onLostFocus = [this] { imL2_LostFocus(); };
  imL3->onLostFocus = [this] { imL3_LostFocus(); };
  connect(CmdFukasa, &QPushButton::clicked, this, [this] { CmdFukasa_Click(); });
  CmdKaisetu1->onClick = [this] { CmdKaisetu1_Click(); };
  // These two calls come last because they touch controls made above: imL2, CmdFukasa and
  // CmdKaisetu1.
  CheckFukasa(false);
  Load();
}

// Runs at construction and again in SetData, after the copy, because it depends on the shared
// KouhouType and the picture on DataTikei.senKataSyori.
void frmTikeiEnko::Load() {
  PicNorikataSyori->setVisible(KouhouType == kKouhouFukituke);
  CmdKaisetu1->setVisible(KouhouType == kKouhouSoilCrete);
  DrawPicture();
}

void frmTikeiEnko::DrawPicture() {
  // For these two values of KouhouType the picture follows the shoulder: senKataSyori counts from
  // 0 and the images from 1, so 0 shows picture 1. Otherwise a single picture serves.
  if (KouhouType == kKouhouFukituke || KouhouType == kKouhouDaikei)
    ShowPicture("ImageList1", DataTikei.senKataSyori + 1);
  else
    ShowPicture("ImageListKani", 1);
}

void frmTikeiEnko::ShoulderChanged() {
  CheckFukasa(false);
  DrawPicture();
}

// Returns false only when the user cancels. A missing depth or exactly 1.0 counts as not deep;
// 1.001 turns the text red and the button yellow. With kKouhouSoilCrete nothing is asked, because
// CheckData refuses such a depth outright.
bool frmTikeiEnko::CheckFukasa(bool ask) {
  const bool deep = DataTikei.L2 != kNoValue && DataTikei.L2 > kFukasaLimit;
  imL2->SetForeColor(ui::VbColor(deep ? 255 : 0));
  ui::SetControlBackColor(*CmdFukasa, ui::VbColor(deep ? 0xFFFFu : uint32_t{ui::kButtonFace}));
  if (!deep || !ask || KouhouType == kKouhouSoilCrete) return true;
  return ui::MsgBox("崩壊深さが 1.0m を越えましたが計算を続けますか？", ui::MsgButtons::OkCancel,
                    ui::MsgIcon::Information, AppTitle) != ui::MsgResult::Cancel;
}

void frmTikeiEnko::imL1_LostFocus() { page::CheckOnLeave(*imL1, kL1, DataTikei.L1); }
void frmTikeiEnko::imL3_LostFocus() { page::CheckOnLeave(*imL3, kL3, DataTikei.L3); }

void frmTikeiEnko::imL2_LostFocus() {
  if (page::CheckOnLeave(*imL2, kL2, DataTikei.L2) != page::Leave::Changed) return;
  if (CheckFukasa(true)) {
    lastL2_ = DataTikei.L2;
    return;
  }
  // CheckOnLeave has already stored the new depth, so a cancelled one has to be taken back in both
  // data and box. With 0.8 accepted before and 1.2 typed, Cancel brings back 0.8, and the colours
  // are then set again without a second question.
  DataTikei.L2 = lastL2_;
  page::FillBox(*imL2, kL2, DataTikei.L2);
  CheckFukasa(false);
  imL2->SetFocus();
}

void frmTikeiEnko::CmdFukasa_Click() {
  // Beside the inputs, at the button's height, from the main window's place.
  QWidget* mainWindow = window();
  // ShowForm takes the top before the left, both in twips, so the pixel positions are converted
  // before the offsets are added.
  const int buttonTop = ui::PixelsToTwips(CmdFukasa->mapTo(this, QPoint(0, 0)).y());
  DlgKaisetuFukasaSeigen::ShowForm(static_cast<float>(ui::PixelsToTwips(mainWindow->y()) + 2500 + buttonTop),
                                   static_cast<float>(ui::PixelsToTwips(mainWindow->x()) + 6000), mainWindow);
}

void frmTikeiEnko::CmdKaisetu1_Click() { DlgKaisetuSoirCreteHoukaikibo::Show(window()); }

void frmTikeiEnko::SetData(CDataTikei& vData) {
  DataTikei.Copy(vData);
  Load();
  SelectShoulder();
  ShowSlopeMarks();
  FillSlope();
  ShowHeightLengthMarks();
  page::FillBox(*imH0, kH0, DataTikei.H0);
  page::FillBox(*imL0, kL0, DataTikei.L0);
  page::FillBox(*imL1, kL1, DataTikei.L1);
  page::FillBox(*imL2, kL2, DataTikei.L2);
  page::FillBox(*imL3, kL3, DataTikei.L3);
  // The loaded depth is the first value to return to. The call below only colours, so opening a
  // case with a deep collapse raises no question.
  lastL2_ = DataTikei.L2;
  CheckFukasa(false);
}

void frmTikeiEnko::GetData(CDataTikei& vData) { Commit(vData); }

int16_t frmTikeiEnko::CheckData() {
  // Each box is checked alone first, so the comparisons below work on accepted values. 0 keeps the
  // page open, -1 lets it go.
  if (!page::RecheckAll({
      {imKoubaiHi, &kKoubaiHi}, {imThita0, &kThita0}, {imH0, &kH0}, {imL0, &kL0},
      {imL1, &kL1},             {imL2, &kL2},         {imL3, &kL3}}))
    return 0;
  double l1 = page::BoxValue(*imL1);
  double l3 = page::BoxValue(*imL3);
  if (ErrModule::ErrL1L3(page::BoxValue(*imL0), l1, l3)) {
    Refuse("［崩壊の長さ L1］+［崩壊上端までの距離 L3］が［のり長 L］を超えています。");
    return 0;
  }
  if (ErrModule::ErrL2(page::BoxValue(*imL1), page::BoxValue(*imL2))) {
    Refuse("［崩壊の深さ L2］が［円の半径（のり長 L1/2)］を超えています。");
    return 0;
  }
  // The two limits below apply to kKouhouSoilCrete only. Missing values skip them, and a value
  // equal to its limit passes.
  if (KouhouType != kKouhouSoilCrete) return -1;
  const double limit = DataTikei.Cal_L0_2Per3();
  if (limit != kNoValue && DataTikei.L1 != kNoValue && limit < DataTikei.L1) {
    Refuse("［崩壊の長さ L1］が［のり長 L］の2/3を超えています。");
    return 0;
  }
  if (DataTikei.L2 != kNoValue && DataTikei.L2 > kFukasaLimit) {
    Refuse("崩壊部分の深さが 1.0m をを超えています。");
    return 0;
  }
  return -1;
}
