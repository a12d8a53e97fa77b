/*
 * Edits the layout of bolts or anchors together with the spans of the frame, and shows a figure
 * and a worked example that match the chosen arrangement and ends. SetData takes working copies,
 * fills the grid and recalculates; cell edits and the vertical input aid later lead to
 * Cal_WakuZentai as well. No loads are computed here: DataKajyu serves the stagger check. GetData
 * reads the grid back and then commits the copies.
 */
#include "pages/frame/frm_haiti2.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/ui/caption.h"
#include "platform/ui/common_control.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/spread.h"
#include "reference/explain/explain_dialogs.h"
#include "shell/document_file.h"
#include "shell/page_helpers.h"

namespace {

using frame::kAllPoints;
using frame::kFree;
using frame::kStaggered;

// The worked example of each arrangement: bolts (count, pitch, top,
// bottom), spans (pitch, top, bottom) and the number of levels.
struct Sample {
  const char* bolts[4];
  const char* spans[3];
  const char* levels;
};
// In the order all points, staggered, free, which SetSpreadSample relies on. The last two differ
// in the levels alone: two bolts per column make four levels when neighbouring columns are offset,
// and two when they are not.
constexpr Sample kSamples[3] = {
    {{"4", "3.000", "1.500", "1.500"}, {"1", "0", "0"}, "4"},
    {{"2", "3.000", "0.750", "2.250"}, {"2", "0", "1"}, "4"},
    {{"2", "3.000", "0.750", "2.250"}, {"2", "0", "1"}, "2"},
};

}  // namespace

// Creates the controls, arranges them and then attaches the handlers. The example table and the
// figure stay empty until SetData calls ChangePicture.
frmHaiti2::frmHaiti2(QWidget* parent) : LayoutPage(parent) {
  setObjectName(kFormName);
  setWindowTitle("配置計画");

  auto* arrangement = frame::MakeArrangementFrame(this, senHaiti);
  auto* ends = frame::MakeEndFrames(this, senWakuUp, senWakuDown);

  layout = std::make_unique<frame::LayoutGrid>(this, DataHaiti, DataNoriwaku, false, frame::LayoutGrid::Role::Whole);
  ssHaiti = layout->ssHaiti;
  ssHaiti->setObjectName("ssHaiti");
  LabelHaiti = new ui::Caption("ロックボルトの配置", this);
  imLDash = frame::MakeLDashBox(this, "imLDash");
  CommandInputTate = new QPushButton("縦配置入力補助", this);
  CommandInputTate->setObjectName("CommandInputTate");
  CmdKaisetu = new ui::FlatButton("解説", this);
  CmdKaisetu->setObjectName("CmdKaisetu");
  LComment = new ui::Caption(frame::kEndNote, this);
  LComment->setWordWrap(true);
  Label5 = new ui::Caption(frame::kTotalNote, this);

  PicFrame = new ui::PictureBox(this);
  PicFrame->setObjectName("PicFrame");
  PicFrame->setFixedSize(395, 233);
  ShapeLabel1 = new ui::ShapeLabel("左図の入力例", this);
  ShapeLabel1->setFixedHeight(24);
  ssHaitiSample = new ui::Spread(this);
  ssHaitiSample->setObjectName("ssHaitiSample");
  ssHaitiSample->SetRowHeaderCols(1);
  ssHaitiSample->SetColHeaderRows(2);
  ssHaitiSample->SetMaxCols(2);
  ssHaitiSample->SetMaxRows(4);
  // In the upper of the two header rows one cell spans both columns, so "y：縦枠" stands above the
  // bolt and the frame heading.
  ssHaitiSample->AddCellSpan(1, ui::kSpreadHeader, 2, 1);
  ssHaitiSample->SetText(1, ui::kSpreadHeader, "y：縦枠");
  ssHaitiSample->SetText(1, ui::kSpreadHeader + 1, "ﾛｯｸﾎﾞﾙﾄ");
  ssHaitiSample->SetText(2, ui::kSpreadHeader + 1, "のり枠");
  const char* sampleRows[] = {"本数", "ピッチ", "上張出し", "下張出し"};
  for (int row = 1; row <= 4; ++row) ssHaitiSample->SetText(ui::kSpreadHeader, row, sampleRows[row - 1]);
  // The frame column has a word in its first row where the bolt column has a count. Sample
  // therefore holds three span values, and SetSpreadSample fills this column from row 2.
  ssHaitiSample->SetText(2, 1, "ｽﾊﾟﾝ数");
  ssHaitiSample->SetAlignment(ui::CellRange(1, 1, 2, 4), Qt::AlignRight | Qt::AlignVCenter);
  // Must follow the alignment of the whole block, which would otherwise set this cell back to the
  // right.
  ssHaitiSample->SetAlignment(ui::CellRange(2, 1), Qt::AlignCenter);
  // The example is for reading only, so its cells are locked.
  ssHaitiSample->SetLock(ui::CellRange(1, 1, 2, 4), true);
  ssHaitiSample->SetColWidth(ui::kSpreadHeader, 72);
  ssHaitiSample->SetColWidth(1, 70);
  ssHaitiSample->SetColWidth(2, 62);
  CommonControl::SetSpreadColor(*ssHaitiSample);
  imDansuuSample = new ui::ImText(this);
  imDansuuSample->setObjectName("imDansuuSample");
  imDansuuSample->setReadOnly(true);
  imDansuuSample->SetReadOnlyLook(true);
  imDansuuSample->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  imDansuuSample->setFixedWidth(50);

  auto* options = new QHBoxLayout;
  options->addWidget(arrangement);
  options->addWidget(ends);
  options->addStretch();
  auto* ldash = frame::LDashRow(this, imLDash);
  ldash->addSpacing(24);
  ldash->addWidget(CommandInputTate);
  ldash->addWidget(CmdKaisetu);
  ldash->addStretch();
  auto* sampleLevels = new QHBoxLayout;
  sampleLevels->addWidget(new ui::Caption("施工段数 ＝", this));
  sampleLevels->addWidget(imDansuuSample);
  sampleLevels->addWidget(new ui::Caption("(段)", this));
  sampleLevels->addStretch();
  auto* sample = new QVBoxLayout;
  sample->addWidget(ShapeLabel1);
  sample->addWidget(ssHaitiSample);
  sample->addLayout(sampleLevels);
  sample->addStretch();
  auto* figure = new QHBoxLayout;
  figure->addWidget(PicFrame, 0, Qt::AlignTop);
  figure->addLayout(sample);
  figure->addStretch();
  auto* page = new QVBoxLayout(this);
  page->addLayout(options);
  page->addWidget(LabelHaiti);
  page->addWidget(ssHaiti, 0, Qt::AlignLeft);
  page->addLayout(ldash);
  page->addWidget(LComment);
  page->addWidget(Label5);
  page->addLayout(figure);
  page->addStretch();

  ConnectArrangement();
  ssHaiti->onLeaveCell = [this](int col, int row, int, int, bool&) { ssHaiti_LeaveCell(col, row); };
  connect(CommandInputTate, &QPushButton::clicked, this, [this] { CommandInputTate_Click(); });
  CmdKaisetu->onClick = [this] { DlgKaisetuTanbuKouzou::Show(window()); };
}

// --- refreshing ---------------------------------------------------------------------------

void frmHaiti2::Load() {
  CommonControl::SetSpreadColor(*ssHaiti);
  layout->SetBoltCaption(heiyou);
  LabelHaiti->setText(heiyou != 0 ? "アンカーの配置" : "ロックボルトの配置");
  ssHaitiSample->SetText(1, ui::kSpreadHeader + 1, heiyou != 0 ? "アンカー" : "ﾛｯｸﾎﾞﾙﾄ");
}

double frmHaiti2::LDash() const { return page::BoxValue(*imLDash); }

// The box is written first because LDash() reads the length back from it for the totals.
void frmHaiti2::SetImLDash() {
  frame::ShowLDash(*imLDash, DataTikei.Cal_LDash(DataNoriwaku));
  layout->FillTotals(LDash());
}

// The images come in blocks of four: 1 to 4 for all points, 5 to 8 staggered, 9 to 12 free. Within
// a block, senWakuUp equal to 1 adds 1 and senWakuDown equal to 1 adds 2, so staggered with both
// gives 5 + 1 + 2 = 8, and free with the lower one alone 9 + 2 = 11. The image list must keep this
// order.
void frmHaiti2::ChangePicture() {
  const int base = DataHaiti.senHaiti == kStaggered ? 5 : DataHaiti.senHaiti == kFree ? 9 : 1;
  const int image = base + (DataNoriwaku.senWakuUp == 1 ? 1 : 0) + (DataNoriwaku.senWakuDown == 1 ? 2 : 0);
  PicFrame->SetImageListPicture("frmHaiti2/ImageList1", image);
  SetSpreadSample();
}

void frmHaiti2::SetSpreadSample() {
  const int16_t k = DataHaiti.senHaiti;
  // Any value other than staggered or free uses the first example, just as ChangePicture falls
  // back to the first block. For the staggered case, row 3 gets "0.750" from bolts[2] and "0" from
  // spans[1].
  const Sample& s = kSamples[k == kStaggered ? 1 : k == kFree ? 2 : 0];
  for (int row = 1; row <= 4; ++row) ssHaitiSample->SetText(1, row, s.bolts[row - 1]);
  for (int row = 2; row <= 4; ++row) ssHaitiSample->SetText(2, row, s.spans[row - 2]);
  imDansuuSample->SetText(s.levels);
}

// To be called after each change of the layout. This page has no boxes for spacing and levels, but
// they are stored in DataYokusi, which GetData returns to the caller.
void frmHaiti2::Cal_WakuZentai() {
  layout->CalFrame();
  DataYokusi.Suihei = DataHaiti.Cal_Suihei();
  DataYokusi.Dansuu = DataHaiti.Cal_Dansuu();
  layout->FillFrame(LDash());
  layout->ColourEnds();
}

// --- the page operations -----------------------------------------------------------------

void frmHaiti2::SetData(int16_t vHeiyou, CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi,
                        CDataKajyu& vKajyu, CDataTikei& vTikei) {
  // Later steps read the page's members, so the copies come first. The grid is emptied before
  // FillLayout writes to it, and ChangePicture needs the arrangement and the end settings of the
  // new case.
  TakeCopies(vHeiyou, vNoriwaku, vHaiti, vYokusi, vKajyu, vTikei);
  Load();
  layout->ClearLayout();
  ShowArrangement();
  layout->FillLayout();
  Cal_WakuZentai();
  SetImLDash();
  ChangePicture();
}

// Without ReadBack first, the commit would pass on the copies without what the grid holds. The
// loads and the terrain data were taken in for reading and are not returned.
void frmHaiti2::GetData(CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi) {
  layout->ReadBack();
  CommitCopies(vNoriwaku, vHaiti, vYokusi);
}

// -1 means the page may be left, 0 that a test failed. The frame spans are tested only after the
// grid has passed.
int16_t frmHaiti2::CheckData() {
  if (!layout->Recheck(DataHaiti.senHaiti)) return 0;
  return frame::CheckFrameSpans(DataNoriwaku, 1) ? -1 : 0;
}

// --- handlers ------------------------------------------------------------------------------

void frmHaiti2::ssHaiti_LeaveCell(int col, int row) {
  // Passing the check as a lambda leaves it to LeaveCell whether and when to run it. Levels,
  // spacing and frame are renewed only if the edit asks for it.
  const auto edit = layout->LeaveCell(col, row, [this] { return frame::CheckChidori(heiyou, DataKajyu, DataHaiti.senHaiti); });
  if (edit.recompute) Cal_WakuZentai();
}

void frmHaiti2::CommandInputTate_Click() {
  // ny, lpy, lpc and lpd are passed by address, so the aid writes to DataHaiti itself. The first
  // grid column is then redrawn from there; if the aid returns false, grid and results stay as
  // they are.
  frame::TateAid aid{heiyou,         LDash(),        DataNoriwaku.totalLy, DataHaiti.senHaiti,
                     &DataHaiti.ny, &DataHaiti.lpy, &DataHaiti.lpc,       &DataHaiti.lpd};
  if (!frame::InputTate(window(), DataTikei, DataNoriwaku, aid)) return;
  layout->FillColumn1();
  Cal_WakuZentai();
}
