/*
 * Lays out the two-stage page as two layout grids that share one arrangement and one set of copied
 * data. SetData takes the copies, fills both grids and the L' boxes and then calculates; GetData
 * reads the grids back before it commits the copies to the caller. The upper face works with the
 * members ending in 2, such as ny2 and lpy2, and the lower face with the plain ones. When a cell
 * is left or an input aid is confirmed, the shared values are copied to the other face before
 * Cal_WakuZentai runs.
 */
#include "pages/frame/frm_haiti3.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/ui/caption.h"
#include "platform/ui/common_control.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/spread.h"
#include "reference/explain/explain_dialogs.h"
#include "shell/document_file.h"
#include "shell/page_helpers.h"

namespace {

using frame::kAllPoints;
using frame::kColBoltX;
using frame::kColBoltY;
using frame::kColSpanX;
using frame::kColSpanY;
using frame::kFree;
using frame::kRowCount;
using frame::kRowLower;
using frame::kRowPitch;

constexpr const char* kSharedNote =
    "※上位のり面と下位のり面の縦枠のピッチ、スパン長および横枠の形状は同じとなります。";

// The grid, the L' box and the button are created with the page as parent; the layout installed on
// the group box makes them its children, so the box owns them from here on.
QGroupBox* FaceFrame(QWidget* parent, const char* caption, ui::Spread* grid, ui::ImText* ldash, QPushButton* aid) {
  auto* frame = new QGroupBox(caption, parent);
  auto* row = frame::LDashRow(frame, ldash);
  row->addSpacing(24);
  row->addWidget(aid);
  row->addStretch();
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(grid, 0, Qt::AlignLeft);
  layout->addLayout(row);
  return frame;
}

}  // namespace

frmHaiti3::frmHaiti3(QWidget* parent) : LayoutPage(parent) {
  setObjectName(kFormName);
  setWindowTitle("配置計画");

  auto* arrangement = frame::MakeArrangementFrame(this, senHaiti);
  auto* ends = frame::MakeEndFrames(this, senWakuUp, senWakuDown);
  // Both grids get the same DataHaiti and DataNoriwaku; the flag selects the second layout (true)
  // or the first (false). They must exist before the ssHaiti pointers are taken from them below.
  upper = std::make_unique<frame::LayoutGrid>(this, DataHaiti, DataNoriwaku, true, frame::LayoutGrid::Role::Whole);
  lower = std::make_unique<frame::LayoutGrid>(this, DataHaiti, DataNoriwaku, false, frame::LayoutGrid::Role::Lower);
  ssHaitiUp = upper->ssHaiti;
  ssHaitiUp->setObjectName("ssHaitiUp");
  ssHaitiDown = lower->ssHaiti;
  ssHaitiDown->setObjectName("ssHaitiDown");
  imLDashUp = frame::MakeLDashBox(this, "imLDashUp");
  imLDashDown = frame::MakeLDashBox(this, "imLDashDown");
  CommandInputTateUp = new QPushButton("縦配置入力補助", this);
  CommandInputTateUp->setObjectName("CommandInputTateUp");
  CommandInputTateDown = new QPushButton("縦配置入力補助", this);
  CommandInputTateDown->setObjectName("CommandInputTateDown");
  CmdKaisetu = new ui::FlatButton("解説", this);
  CmdKaisetu->setObjectName("CmdKaisetu");
  LComment = new ui::Caption(frame::kEndNote, this);
  LComment->setWordWrap(true);

  auto* options = new QHBoxLayout;
  options->addWidget(arrangement);
  options->addWidget(ends);
  options->addStretch();
  options->addWidget(CmdKaisetu, 0, Qt::AlignBottom);
  auto* page = new QVBoxLayout(this);
  page->addLayout(options);
  page->addWidget(FaceFrame(this, "上位のり面", ssHaitiUp, imLDashUp, CommandInputTateUp));
  page->addWidget(FaceFrame(this, "下位のり面", ssHaitiDown, imLDashDown, CommandInputTateDown));
  page->addWidget(new ui::Caption(kSharedNote, this));
  page->addWidget(new ui::Caption(frame::kTotalNote, this));
  page->addWidget(LComment);
  page->addStretch();

  ConnectArrangement();
  // The target cell and the cancel flag of the event are ignored, so these handlers don't hold the
  // cursor in a cell themselves.
  ssHaitiUp->onLeaveCell = [this](int col, int row, int, int, bool&) { ssHaitiUp_LeaveCell(col, row); };
  ssHaitiDown->onLeaveCell = [this](int col, int row, int, int, bool&) { ssHaitiDown_LeaveCell(col, row); };
  connect(CommandInputTateUp, &QPushButton::clicked, this, [this] { CommandInputTateUp_Click(); });
  connect(CommandInputTateDown, &QPushButton::clicked, this, [this] { CommandInputTateDown_Click(); });
  CmdKaisetu->onClick = [this] { DlgKaisetuTanbuKouzou::Show(window()); };
}

void frmHaiti3::Load() {
  // Uses heiyou for the bolt caption, so SetData calls it after TakeCopies, and before FillLayout
  // because the grids are cleared here.
  for (frame::LayoutGrid* grid : {upper.get(), lower.get()}) {
    CommonControl::SetSpreadColor(*grid->ssHaiti);
    grid->SetBoltCaption(heiyou);
    grid->ClearLayout();
  }
}

// Handed to LeaveCell as a callback, so the staggering test runs with the arrangement in force at
// the time of the edit.
bool frmHaiti3::ChidoriOk() { return frame::CheckChidori(heiyou, DataKajyu, DataHaiti.senHaiti); }

void frmHaiti3::Cal_WakuZentai() {
  // Both frames are calculated before anything is shown. FillFrame takes L' from the boxes, which
  // is why SetData fills these before its first call.
  upper->CalFrame();
  lower->CalFrame();
  DataYokusi.Suihei = DataHaiti.Cal_Suihei();
  DataYokusi.Dansuu = DataHaiti.Cal_Dansuu2();
  upper->FillFrame(page::BoxValue(*imLDashUp));
  lower->FillFrame(page::BoxValue(*imLDashDown));
  upper->ColourEnds();
  lower->ColourEnds();
}

// --- the page operations -----------------------------------------------------------------

void frmHaiti3::SetData(int16_t vHeiyou, CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi,
                        CDataKajyu& vKajyu, CDataTikei& vTikei) {
  TakeCopies(vHeiyou, vNoriwaku, vHaiti, vYokusi, vKajyu, vTikei);
  Load();
  ShowArrangement();
  upper->FillLayout();
  lower->FillLayout();
  frame::ShowLDash(*imLDashUp, DataTikei.Cal_LDashUp(DataNoriwaku));
  frame::ShowLDash(*imLDashDown, DataTikei.Cal_LDashDown(DataNoriwaku));
  Cal_WakuZentai();
}

void frmHaiti3::GetData(CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi) {
  // Both grids must be read back first, because CommitCopies passes on what the page's copies hold
  // at that moment.
  upper->ReadBack();
  lower->ReadBack();
  CommitCopies(vNoriwaku, vHaiti, vYokusi);
}

int16_t frmHaiti3::CheckData() {
  // The upper face is rechecked first and a failure there skips the lower one. The frame spans are
  // checked only when both grids pass; the result is -1 for good input and 0 for refused input.
  if (!upper->Recheck(DataHaiti.senHaiti) || !lower->Recheck(DataHaiti.senHaiti)) return 0;
  return frame::CheckFrameSpans(DataNoriwaku, 2) ? -1 : 0;
}

// --- handlers ------------------------------------------------------------------------------

void frmHaiti3::ArrangeLayouts() {
  upper->ApplyArrangement(DataHaiti.senHaiti);
  lower->ApplyArrangement(DataHaiti.senHaiti);
}

void frmHaiti3::ssHaitiUp_LeaveCell(int col, int row) {
  // LeaveCell reports two separate results: accepted allows the copying to the other face,
  // recompute asks for a new calculation. The typed value is read from DataHaiti afterwards.
  const auto edit = upper->LeaveCell(col, row, [this] { return ChidoriOk(); });
  if (edit.accepted) {
    CDataHaiti& h = DataHaiti;
    // What both faces share goes to the lower face as typed.
    if (col == kColBoltY && row == kRowPitch && h.lpy2 != kNoValue && h.ny != 1) {
      // The test is on ny, the count of the receiving face: with ny = 1 the lower face keeps its
      // own lpy, whatever is typed above. An unset pitch isn't passed on either.
      h.lpy = h.lpy2;
      lower->ShowCell(kColBoltY, kRowPitch);
    }
    if (col == kColSpanY && row == kRowPitch) {
      h.Spanlpy = h.Spanlpy2;
      lower->ShowCell(kColSpanY, kRowPitch);
    }
    // The horizontal bolt values are entered for the upper face and only follow on the lower one;
    // the down handler has no copy in the other direction.
    if (col == kColBoltX) {
      if (row == kRowCount) h.nx = h.nx2;
      if (row == kRowPitch) h.lpx = h.lpx2;
      if (row == frame::kRowUpper) h.lpa = h.lpa2;
      if (row == kRowLower) h.lpb = h.lpb2;
      lower->ShowCell(col, row);
    }
    if (col == kColSpanX) {
      if (row == kRowPitch) h.Spanlpx = h.Spanlpx2;
      if (row == frame::kRowUpper) h.Spanlpa = h.Spanlpa2;
      if (row == kRowLower) h.Spanlpb = h.Spanlpb2;
      lower->ShowCell(col, row);
    }
  }
  // Comes after the copying, so that the lower frame is calculated with the values just taken
  // over.
  if (edit.recompute) Cal_WakuZentai();
}

void frmHaiti3::ssHaitiDown_LeaveCell(int col, int row) {
  const auto edit = lower->LeaveCell(col, row, [this] { return ChidoriOk(); });
  // The mirror image of the upper rule: ny2 = 1 keeps lpy2 unchanged. The vertical bolt pitch is
  // the only value this handler sends upwards.
  if (edit.accepted && col == kColBoltY && row == kRowPitch && DataHaiti.lpy != kNoValue && DataHaiti.ny2 != 1) {
    DataHaiti.lpy2 = DataHaiti.lpy;
    upper->ShowCell(kColBoltY, kRowPitch);
  }
  if (edit.recompute) Cal_WakuZentai();
}

void frmHaiti3::CommandInputTateUp_Click() {
  CDataHaiti& h = DataHaiti;
  // The aid gets pointers to the upper face's count, pitch and end distances, together with that
  // face's L' and total length TotalLy2.
  frame::TateAid aid{heiyou, page::BoxValue(*imLDashUp), DataNoriwaku.TotalLy2, h.senHaiti,
                     &h.ny2, &h.lpy2,                      &h.lpc2,               &h.lpd2};
  // When the aid reports false, neither grid is refreshed and nothing is calculated.
  if (!frame::InputTate(window(), DataTikei, DataNoriwaku, aid)) return;
  upper->FillColumn1();
  h.lpy = h.lpy2;
  lower->ShowCell(kColBoltY, kRowPitch);
  Cal_WakuZentai();
}

void frmHaiti3::CommandInputTateDown_Click() {
  CDataHaiti& h = DataHaiti;
  // Same steps as for the upper face, but with the plain members and totalLy; the shared pitch
  // then goes up into lpy2.
  frame::TateAid aid{heiyou, page::BoxValue(*imLDashDown), DataNoriwaku.totalLy, h.senHaiti,
                     &h.ny,  &h.lpy,                          &h.lpc,               &h.lpd};
  if (!frame::InputTate(window(), DataTikei, DataNoriwaku, aid)) return;
  lower->FillColumn1();
  h.lpy2 = h.lpy;
  upper->ShowCell(kColBoltY, kRowPitch);
  Cal_WakuZentai();
}
