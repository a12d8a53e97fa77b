/*
 * Edits the unit weights of soil, frame, fill and snow, together with fill thickness, snow depth
 * and the safety factor increase, on private copies of the caller's data. SetData copies the data
 * in, lets Load choose what the current case and method show, then fills the grid and boxes.
 * Focus, click and change handlers work on the copies while the user edits. CheckData tests the
 * input, and GetData reads the grid and commits the copies to the caller. Ticks decide which cells
 * and boxes are open, through ApplyRowCheck.
 */
#include "pages/conditions/frm_ganma.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/im_text.h"
#include "core/data/data_noriwaku.h"
#include "core/input_checks.h"
#include "core/shared_state.h"
#include "pages/conditions/material_dialogs.h"
#include "platform/ui/caption.h"
#include "platform/ui/common_control.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/spread.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"
#include "reference/explain/explain_dialogs.h"
#include "shell/document_file.h"
#include "shell/im_text_check.h"
#include "shell/page_helpers.h"

namespace {

// The unit weight of each grid row: soil, frame, fill, snow.
constexpr page::BoxFacts kWeights[4] = {
    {"", "移動土塊：t", "", "", "移動土塊の単位体積重量", 0.1f, 99.9f, "#0.0", "#0.0"},
    {"", "のり枠　：c", "", "", "のり枠の単位体積重量", 0.1f, 99.9f, "#0.0", "#0.0"},
    {"", "中詰め材：e", "", "", "中詰め材の単位体積重量", 0.1f, 99.9f, "#0.0", "#0.0"},
    {"", "積　雪　：s", "", "", "積雪の単位体積重量", 0.1f, 99.9f, "#0.0", "#0.0"},
};
// Fill thickness is entered in mm but snow depth in m, as the labels beside the boxes show, so the
// two limits are not on the same scale: 0.001 for snow is 1 mm.
constexpr page::BoxFacts kHe{"imT_he", "", "", "", "中詰め厚", 1.0f, 1000.0f, "###0", "###0"};
constexpr page::BoxFacts kHs{"imT_hs", "", "", "", "積雪深", 0.001f, 10.0f, "#0.000", "0.000"};
constexpr page::BoxFacts kDeltaFs{"imDeltaFs", "", "", "", "すべり面に対して増加させる安全率", 0.01f, 1.0f, "0.00",
                                  "0.00"};

// Grid columns and rows count from 1, since row 0 and column 0 hold the headings. kWeights counts
// from 0, so grid row r uses kWeights[r - 1]; the snow row 4 uses entry 3.
constexpr int kCheckCol = 1, kNameCol = 2, kWeightCol = 3, kSankouCol = 4;
constexpr int kSoil = 1, kFrame = 2, kFill = 3, kSnow = 4;
constexpr const char* kCheckCaption = "する";

ui::FlatButton* Kaisetu(QWidget* parent) {
  auto* b = new ui::FlatButton("解説", parent);
  return b;
}

}  // namespace

frmGanma::frmGanma(QWidget* parent) : QWidget(parent) {
  // The dialogs are held as replaceable functions. The click handlers test them for empty before
  // calling, so a page without a picker ignores the button.
  pickJyuuryo = &conditions::PickJyuuryo;
  pickZoukaAnzen = &conditions::PickZoukaAnzen;
  setObjectName(kFormName);
  setWindowTitle("単位体積重量");

  FrameWakuzai = new QGroupBox("のり枠の材料", this);
  auto* wakuzai = new QHBoxLayout(FrameWakuzai);
  imWakuzai = new ui::ImText(FrameWakuzai);
  imWakuzai->setObjectName("imWakuzai");
  imWakuzai->setFixedWidth(240);
  CmdWakuzai = Kaisetu(FrameWakuzai);
  wakuzai->addWidget(new ui::Caption("枠材", FrameWakuzai));
  wakuzai->addWidget(imWakuzai);
  wakuzai->addWidget(CmdWakuzai);
  wakuzai->addStretch();

  FrameDeltaFs = new QGroupBox(this);
  auto* delta = new QHBoxLayout(FrameDeltaFs);
  imDeltaFs = page::MakeBox(kDeltaFs, FrameDeltaFs);
  CmdDeltaFsSankou = conditions::SankouButton(FrameDeltaFs);
  CmdDeltaFs = Kaisetu(FrameDeltaFs);
  delta->addWidget(new ui::Caption("すべり面に対して増加させる安全率", FrameDeltaFs));
  delta->addSpacing(12);
  delta->addWidget(new ui::Caption("⊿Fs =", FrameDeltaFs));
  delta->addWidget(imDeltaFs);
  delta->addWidget(CmdDeltaFsSankou);
  delta->addWidget(CmdDeltaFs);
  delta->addStretch();

  FrameGamma = new QGroupBox("単位体積重量 γ", this);
  ssWeight = new ui::Spread(FrameGamma);
  ssWeight->setObjectName("ssWeight");
  ui::Spread& grid = *ssWeight;
  grid.SetMaxCols(4);
  grid.SetMaxRows(4);
  CommonControl::SetSpreadColor(grid);
  grid.SetText(kCheckCol, 0, "考慮");
  grid.SetText(kNameCol, 0, "名称\r(土質,材料名,備考)");
  grid.SetText(kWeightCol, 0, "単体重量\r(kN/m3)");
  grid.SetText(kSankouCol, 0, "参考");
  for (int row = 1; row <= 4; ++row) {
    grid.SetText(0, row, QString::fromUtf8(kWeights[row - 1].caption));
    grid.SetCellType({kNameCol, row}, ui::CellType::Edit(40));
    grid.SetCellType({kWeightCol, row}, ui::CellType::Edit(6));
    grid.SetAlignment({kWeightCol, row}, Qt::AlignRight | Qt::AlignVCenter);
    grid.SetCellType({kSankouCol, row}, ui::CellType::Button("参考値"));
    grid.SetRowHeight(row, 26);
  }
  // The soil and frame rows start without a tick box. SetData turns the frame cell into one when
  // FrameCheckable() holds, and GetData looks at the cell type to know whether there is a tick to
  // read.
  grid.SetCellType({kCheckCol, 1, kCheckCol, 2}, ui::CellType::Static());
  grid.SetLock({kCheckCol, 1, kCheckCol, 2}, true);
  grid.SetCellType({kCheckCol, kFill, kCheckCol, kSnow}, ui::CellType::Check(kCheckCaption));
  grid.SetColWidth(0, 96);
  grid.SetColWidth(kCheckCol, 56);
  grid.SetColWidth(kNameCol, 250);
  grid.SetColWidth(kWeightCol, 80);
  grid.SetColWidth(kSankouCol, 64);
  auto* gamma = new QHBoxLayout(FrameGamma);
  gamma->addWidget(ssWeight);
  gamma->addStretch();

  FrameNaka = new QGroupBox("中詰め材・積雪の設定", this);
  auto* naka = new QGridLayout(FrameNaka);
  LblHe = new ui::Caption("中詰め厚 　he  =", FrameNaka);
  LblHs = new ui::Caption("積雪深　  　hs  =", FrameNaka);
  imT_he = page::MakeBox(kHe, FrameNaka);
  imT_hs = page::MakeBox(kHs, FrameNaka);
  naka->addWidget(LblHe, 0, 0);
  naka->addWidget(imT_he, 0, 1);
  naka->addWidget(new ui::Caption("(mm)", FrameNaka), 0, 2);
  naka->addWidget(LblHs, 1, 0);
  naka->addWidget(imT_hs, 1, 1);
  naka->addWidget(new ui::Caption("(m)", FrameNaka), 1, 2);
  naka->setRowStretch(2, 1);
  PicImage = new ui::PictureBox(FrameNaka);
  PicImage->setObjectName("PicImage");
  PicImage->SetPreferredSize({330, 220});
  PicImage->setFixedSize(330, 220);
  PicImage->SetBackColor(Qt::white);
  PicImage->SetBorder(true);
  naka->setColumnMinimumWidth(3, 24);
  naka->addWidget(PicImage, 0, 4, 3, 1);
  naka->setColumnStretch(5, 1);

  FrameYuki = new QGroupBox("積雪重量設定", this);
  auto* yuki = new QVBoxLayout(FrameYuki);
  yuki->addWidget(OptYuki.Add(0, "横枠のみ計上する", FrameYuki));
  yuki->addWidget(OptYuki.Add(1, "縦枠、横枠に計上する", FrameYuki));

  CmdYuki = Kaisetu(this);
  LblSoilComment = new ui::Caption("※ソイルクリート工法では、一般的には積雪荷重を考慮する必要がありません。", this);

  auto* top = new QHBoxLayout;
  top->addWidget(FrameWakuzai);
  top->addWidget(FrameDeltaFs);
  top->addStretch();
  auto* snow = new QHBoxLayout;
  snow->addWidget(LblSoilComment);
  snow->addWidget(CmdYuki);
  snow->addStretch();
  auto* page = new QVBoxLayout(this);
  page->addLayout(top);
  page->addWidget(FrameGamma);
  auto* middle = new QHBoxLayout;
  middle->addWidget(FrameNaka);
  middle->addWidget(FrameYuki, 0, Qt::AlignBottom);
  middle->addStretch();
  page->addLayout(middle);
  page->addLayout(snow);
  page->addStretch();

  // GetData does not read this box, so the text has to reach DataJyuuryo on each change.
  imWakuzai->onChange = [this] { DataJyuuryo.Wakuzai = imWakuzai->Text().toStdString(); };
  imT_he->onLostFocus = [this] { imT_he_LostFocus(); };
  imT_hs->onLostFocus = [this] { imT_hs_LostFocus(); };
  imDeltaFs->onLostFocus = [this] { imDeltaFs_LostFocus(); };
  OptYuki.onClick = [this](int index) { OptYuki_Click(index); };
  grid.onChange = [this](int col, int row) { ssWeight_Change(col, row); };
  grid.onButtonClicked = [this](int col, int row, int) { ssWeight_ButtonClicked(col, row); };
  connect(CmdDeltaFsSankou, &QPushButton::clicked, this, [this] { CmdDeltaFsSankou_Click(); });
  CmdWakuzai->onClick = [this] { CmdWakuzai_Click(); };
  CmdDeltaFs->onClick = [this] { conditions::ShowExplanation(window(), "DlgKaisetuSoirCreteDeltaFs"); };
  CmdYuki->onClick = [this] { conditions::ShowExplanation(window(), "DlgKaisetuSoirCreteYuki"); };
  // Must come last: Load uses the grid, the option buttons and the labels, all of which have to
  // exist by then.
  Load();
}

// SetData, FillGrid and the tick handling of the frame row all depend on this one test, so they
// agree on whether the row has a tick box.
bool frmGanma::FrameCheckable() const { return MainModule2::IsCurHeiyouCase(); }

// What shows depends on the case and the method; a hidden page may be
// filled again for another case, so this runs on every fill as well.
void frmGanma::Load() {
  const bool sprayed = KouhouType == kKouhouFukituke || KouhouType == kKouhouDaikei;
  // Hiding the soil row also takes its weight out of CheckData, which skips hidden rows.
  ssWeight->SetRowHidden(kSoil, CurNoriNo == 0 || MainModule2::IsCurFreeCase());
  FrameWakuzai->setVisible(sprayed);
  // This branch leaves FrameYuki as it was; for these two methods SetData decides whether it
  // shows.
  if (sprayed) {
    FrameDeltaFs->setVisible(false);
    LblSoilComment->setVisible(false);
    CmdYuki->setVisible(false);
  } else {
    const bool soil = KouhouType == kKouhouSoilCrete;
    // The increase is hidden for a free case under every method, and for a heiyou case only with
    // kKouhouSoilCrete. That method gets the explanation button beside the box, the others the
    // reference button.
    FrameDeltaFs->setVisible(!MainModule2::IsCurFreeCase() && !(soil && MainModule2::IsCurHeiyouCase()));
    FrameYuki->setVisible(!soil);
    LblSoilComment->setVisible(soil);
    CmdYuki->setVisible(soil);
    CmdDeltaFs->setVisible(soil);
    CmdDeltaFsSankou->setVisible(!soil);
  }
  PicImage->SetImageListPicture("frmGanma/PicImage", sprayed ? 1 : 2);
  // Sized after the soil row is hidden or shown, so that the hint is taken from the rows in their
  // final state.
  ssWeight->setFixedSize(ssWeight->sizeHint());
  // Both captions are set on either outcome, because the page may last have been filled for a
  // method with the other wording.
  const bool anchors = KouhouType == kKouhouEasyShelf || KouhouType == kKouhouRTFrame;
  OptYuki[0].setText(anchors ? "主アンカーのみ計上する" : "横枠のみ計上する");
  OptYuki[1].setText(anchors ? "縦枠、主アンカーに計上する" : "縦枠、横枠に計上する");
}

// Returns a reference into DataJyuuryo, so callers both read and store through it. Rows outside 1
// to 3 fall to the snow weight, so a caller must rule out heading rows first.
double& frmGanma::Weight(int row) {
  switch (row) {
    case kSoil: return DataJyuuryo.DokaiW;
    case kFrame: return DataJyuuryo.WakuW;
    case kFill: return DataJyuuryo.TumeW;
    default: return DataJyuuryo.YukiW;
  }
}

// Pairs with Weight(): the same row number must lead to the name and the weight of the same
// material.
std::string& frmGanma::Name(int row) {
  switch (row) {
    case kSoil: return DataJyuuryo.DokaiName;
    case kFrame: return DataJyuuryo.WakuName;
    case kFill: return DataJyuuryo.TumeName;
    default: return DataJyuuryo.YukiName;
  }
}

// kajyu may be null; the safety factor box is then left unfilled and GetData writes no load data
// back.
void frmGanma::SetData(CDataJyuuryo& jyuuryo, CDataKajyu* kajyu, CDataNoriwaku& noriwaku) {
  DataJyuuryo.Copy(jyuuryo);
  const double hy = noriwaku.Get_hy(), hx = noriwaku.Get_hx();
  // The smaller side limits the fill thickness in CheckData: hy 500 and hx 300 give 300. If either
  // side is missing the limit is missing too, as std::min would otherwise pick one of the two
  // values as if both were known.
  frameHeight_ = hy == kNoValue || hx == kNoValue ? kNoValue : std::min(hy, hx);
  // Load has to run before the branches below. It shows FrameYuki for methods other than
  // kKouhouSoilCrete and the sprayed ones, and would undo the hiding done here if it came later.
  Load();
  ui::Spread& grid = *ssWeight;
  if (CurNoriNo == 0) {
    FrameYuki->setVisible(false);
  } else if (FrameCheckable()) {
    FrameYuki->setVisible(false);
    grid.SetCellType({kCheckCol, kFrame}, ui::CellType::Check(kCheckCaption));
    grid.SetLock({kCheckCol, kFrame}, false);
    grid.SetBackColor({kCheckCol, kFrame}, ui::VbColor(ui::kWhite));
  } else {
    // Load does not touch this frame for the two sprayed methods, so it is shown again here after
    // an earlier fill may have hidden it.
    if (KouhouType == kKouhouFukituke || KouhouType == kKouhouDaikei) FrameYuki->setVisible(true);
    page::Select(OptYuki, DataJyuuryo.senYukiWakuHoukou);
  }
  FillGrid();
  imWakuzai->SetText(QString::fromStdString(DataJyuuryo.Wakuzai));
  page::FillBox(*imT_he, kHe, DataJyuuryo.TumeH);
  page::FillBox(*imT_hs, kHs, DataJyuuryo.YukiH);
  // Remembered for GetData, which commits DataKajyu only if it was really loaded.
  hasKajyu_ = kajyu != nullptr;
  if (kajyu) {
    DataKajyu.Copy(*kajyu);
    page::FillBox(*imDeltaFs, kDeltaFs, DataKajyu.deltaFs);
  }
}

void frmGanma::FillGrid() {
  ui::Spread& grid = *ssWeight;
  // Without a tick box in the frame row there is nothing to set, and senWaku keeps its loaded
  // value.
  if (FrameCheckable()) grid.SetChecked(kCheckCol, kFrame, DataJyuuryo.senWaku == 1);
  grid.SetChecked(kCheckCol, kFill, DataJyuuryo.senTume == 1);
  grid.SetChecked(kCheckCol, kSnow, DataJyuuryo.senYuki == 1);
  for (int row = 1; row <= 4; ++row) {
    grid.SetText(kNameCol, row, QString::fromStdString(Name(row)));
    page::FillCell(grid, kWeightCol, row, kWeights[row - 1], Weight(row));
  }
  // Ticks set from code fire no click: the locks follow here.
  if (FrameCheckable()) ApplyRowCheck(kFrame);
  ApplyRowCheck(kFill);
  ApplyRowCheck(kSnow);
}

// Brings a row in line with its tick: name, weight and reference button are locked and greyed when
// it is off, while the tick cell stays usable so the row can be switched on again. The fill row
// also governs the he box, the snow row the hs box and the snow direction options.
void frmGanma::ApplyRowCheck(int row) {
  ui::Spread& grid = *ssWeight;
  const bool on = grid.Checked(kCheckCol, row);
  grid.SetLock({kNameCol, row, kSankouCol, row}, !on);
  grid.SetForeColor({kNameCol, row, kSankouCol, row}, on ? QColor() : ui::VbColor(ui::kGrayText));
  auto enableBox = [on](ui::ImText& box, QLabel& label) {
    basImTextCheck::EnableWithColor(box, on, ui::kWindowBackground, ui::kButtonFace);
    label.setEnabled(on);
  };
  if (row == kFill) enableBox(*imT_he, *LblHe);
  if (row == kSnow) {
    enableBox(*imT_hs, *LblHs);
    FrameYuki->setEnabled(on);
  }
}

// Names typed into the grid are stored nowhere else, so names and weights are read from the cells
// here. The he, hs and safety factor boxes are not read; their values come from the copies their
// handlers work on.
void frmGanma::GetData(CDataJyuuryo& jyuuryo, CDataKajyu* kajyu) {
  const ui::Spread& grid = *ssWeight;
  // When the frame cell is no tick box, senWaku goes back as SetData loaded it.
  if (grid.GetCellType(kCheckCol, kFrame).kind == ui::CellKind::CheckBox)
    DataJyuuryo.senWaku = basImTextCheck::TextToInteger(grid.Value(kCheckCol, kFrame).toStdString(), 0);
  DataJyuuryo.senTume = basImTextCheck::TextToInteger(grid.Value(kCheckCol, kFill).toStdString(), 0);
  DataJyuuryo.senYuki = basImTextCheck::TextToInteger(grid.Value(kCheckCol, kSnow).toStdString(), 0);
  for (int row = 1; row <= 4; ++row) {
    Name(row) = grid.GetText(kNameCol, row).toStdString();
    Weight(row) = page::CellValue(grid, kWeightCol, row);
  }
  page::Commit(jyuuryo, DataJyuuryo);
  // Both tests are needed: the caller must want the load data, and SetData must have received
  // some, or an unfilled copy would overwrite the caller's.
  if (kajyu && hasKajyu_) {
    page::Commit(*kajyu, DataKajyu);
  }
}

// Returns -1 when the input passes and 0 at the first failure, so the user sees one problem at a
// time. Fill and snow are examined only when ticked.
int16_t frmGanma::CheckData() {
  ui::Spread& grid = *ssWeight;
  auto weightOk = [&](int row) {
    // A row the case does not show cannot be corrected: it is not checked.
    return grid.RowHidden(row) || page::RecheckCell(grid, kWeightCol, row, kWeights[row - 1]);
  };
  auto missing = [](const char* text) {
    ui::MsgBox(text, ui::MsgButtons::Ok, ui::MsgIcon::None, AppTitle);
    return int16_t{0};
  };
  if (!weightOk(kSoil) || !weightOk(kFrame)) return 0;
  if (grid.Checked(kCheckCol, kFill)) {
    if (!weightOk(kFill) || !page::Recheck(*imT_he, kHe)) return 0;
    // The thickness is demanded only once a weight is entered; with both blank this test raises no
    // message. Snow depth follows the same rule below.
    if (!grid.GetText(kWeightCol, kFill).isEmpty() && imT_he->Text().isEmpty()) {
      imT_he->SetFocus();
      return missing("［中詰厚］が未入力です。");
    }
    const double he = page::BoxValue(*imT_he);
    // Compares against the smaller frame side kept by SetData, so a changed frame size counts only
    // after the page is filled again.
    if (ErrModule::ErrHe(frameHeight_, he)) {
      imT_he->SetFocus();
      return missing("［中詰め材の厚さ he］が　［枠高 h］を超えています。");
    }
  }
  if (grid.Checked(kCheckCol, kSnow)) {
    if (!weightOk(kSnow) || !page::Recheck(*imT_hs, kHs)) return 0;
    if (!grid.GetText(kWeightCol, kSnow).isEmpty() && imT_hs->Text().isEmpty()) {
      imT_hs->SetFocus();
      return missing("［積雪深］が未入力です。");
    }
  }
  return -1;
}

void frmGanma::ssWeight_Change(int col, int row) {
  // Heading rows must be turned away before row - 1 is used as an index into kWeights.
  if (row < 1 || row > 4) return;
  if (col == kWeightCol) page::CheckCellOnLeave(*ssWeight, col, row, kWeights[row - 1], Weight(row));
}

void frmGanma::ssWeight_ButtonClicked(int col, int row) {
  if (row < 1 || row > 4) return;
  if (col == kCheckCol) {
    // A user's click changes the tick alone; the locks and the linked boxes have to be updated
    // here.
    ApplyRowCheck(row);
    return;
  }
  if (col != kSankouCol || !pickJyuuryo) return;
  double weight = kNoValue;
  std::string title, bikou;
  // Any result but -1 leaves both the copy and the grid untouched. The dialog takes the material
  // counted from 0, so the fill row 3 is passed as 2.
  if (pickJyuuryo(window(), static_cast<int16_t>(row - 1), weight, title, bikou) != -1) return;
  Name(row) = title;
  Weight(row) = weight;
  ssWeight->SetText(kNameCol, row, QString::fromStdString(title));
  page::FillCell(*ssWeight, kWeightCol, row, kWeights[row - 1], weight);
}

// Works directly on the field that GetData later commits, with the same limits CheckData applies
// again.
void frmGanma::imT_he_LostFocus() { page::CheckOnLeave(*imT_he, kHe, DataJyuuryo.TumeH); }

void frmGanma::imT_hs_LostFocus() { page::CheckOnLeave(*imT_hs, kHs, DataJyuuryo.YukiH); }

void frmGanma::imDeltaFs_LostFocus() { page::CheckOnLeave(*imDeltaFs, kDeltaFs, DataKajyu.deltaFs); }

// Index 0 stores 0 and any other index stores 1, matching the order in which the two options were
// added.
void frmGanma::OptYuki_Click(int index) { DataJyuuryo.senYukiWakuHoukou = index == 0 ? 0 : 1; }

void frmGanma::CmdDeltaFsSankou_Click() {
  // The dialog works on a local value that starts from the current increase, so cancelling cannot
  // alter DataKajyu.
  double value = DataKajyu.deltaFs;
  if (!pickZoukaAnzen || pickZoukaAnzen(window(), value) != -1) return;
  DataKajyu.deltaFs = value;
  page::FillBox(*imDeltaFs, kDeltaFs, value);
}

void frmGanma::CmdWakuzai_Click() {
  // Below the material frame, as twips from the main window's corner.
  const QWidget* main = window();
  // The point is the lower left corner of the material frame inside the main window. Window
  // position and this point are both converted to twips before adding, and the vertical position
  // is passed first.
  const QPoint at = FrameWakuzai->mapTo(main, QPoint(0, FrameWakuzai->height()));
  DlgKaisetuWakuzai::ShowForm(static_cast<float>(ui::PixelsToTwips(main->y()) + 1000 + ui::PixelsToTwips(at.y())),
                              static_cast<float>(ui::PixelsToTwips(main->x()) + 4000 + ui::PixelsToTwips(at.x())),
                              window());
}
