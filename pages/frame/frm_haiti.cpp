/*
 * Edits the layout of bolts or anchors and the design load of one of them, and keeps the computed
 * forces in step with the entries. SetData takes working copies, fills the controls without firing
 * the option handlers and ends with a full recalculation. Later, a handler stores its value in a
 * copy and calls LoadsChanged if it affects the loads, or Cal_WakuZentai if it affects the layout,
 * which renews spacing and levels before the loads. CheckData tests grid, boxes and frame spans in
 * that order, and GetData reads the grid back before it commits the copies.
 */
#include "pages/frame/frm_haiti.h"

#include <QGridLayout>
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
#include "shell/main_frame.h"
#include "shell/page_helpers.h"

namespace frame {
// The main window's step tree, asked to enable a step (tests record it).
std::function<void(int16_t index, int16_t selNum, int16_t bEnable)> ChangeTreeBoxEnabled =
    [](int16_t index, int16_t selNum, int16_t bEnable) {
      // Without a shown main window the pointer is null and the request is dropped.
      if (MainFrame* main = MainFrame::Shown()) main->ChangeTreeBoxEnabled(index, selNum, bEnable);
    };
}  // namespace frame

namespace {

using page::BoxFacts;

// The fifth string repeats the caption, except for kFai and kTanFai: these have no caption, as
// their option buttons label them, and carry a name only there.
constexpr BoxFacts kPt{"imPt", "設計荷重", "Pt =", "(kN/本)", "設計荷重", 0.1f, 9999.9f, "###0.0", "###0.0"};
constexpr BoxFacts kPr{"imPr", "必要抑止力", "Pr =", "(kN/m)", "必要抑止力", 0.1f, 9999.9f, "###0.0", "###0.0"};
constexpr BoxFacts kPFs{"imPFs", "のり面の計画安全率", "PFs =", "", "のり面の計画安全率", 0.01f, 9.99f, "0.00", "0.00"};
// Zero is a valid angle here, whereas the slope of the slip surface below starts at 0.01.
constexpr BoxFacts kAlpha{"imAlpha", "打設傾角", "δ =", "(°)", "打設傾角", 0, 90, "#0.00", "#0.00"};
constexpr BoxFacts kThita{"imThita", "すべり面勾配", "α'=", "(°)", "すべり面勾配", 0.01f, 90, "#0.00", "#0.00"};
// The upper limits of angle and tangent belong together: tan 84.28° is about 9.983, while tan
// 84.29° is about 10.001 and would exceed the 9.99999 allowed for the tangent. Change them as a
// pair.
constexpr BoxFacts kFai{"imFai", "", "", "(°)", "内部摩擦角", 0.01f, 84.28f, "#0.00", "#0.00"};
constexpr BoxFacts kTanFai{"imTanFai", "", "", "", "tanφ", 0.001f, 9.99999f, "0.00000", "0.00000"};
constexpr BoxFacts kDansuu{"imDansuu", "施工段数", "n =", "(段)", "施工段数", 0, 32767, "#0", "#0"};
constexpr BoxFacts kSuihei{"imSuihei", "水平間隔", "＠ =", "(m)", "水平間隔", 0, 9.999f, "0.000", "0.000"};
// Supplies just the number format of the result boxes. They are read-only, so name, texts and
// range stay empty.
constexpr BoxFacts kForce{"", "", "", "", "", 0, 0, "###0.0", "###0.0"};

const QColor kGrey(224, 224, 224);

// The three result boxes share kForce, which has no object name, so each gets its own name after
// MakeBox.
ui::ImText* ResultBox(QWidget* parent, const char* name) {
  auto* box = page::MakeBox(kForce, parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->SetReadOnlyLook(true);
  box->setFixedWidth(80);
  return box;
}

// "(Pr+ΔPr)･＠ / n ･ formula" above "= result (kN/本)".
QVBoxLayout* ForceRow(QWidget* parent, const char* caption, ui::ImText* box, QLabel* formula) {
  auto* rows = new QVBoxLayout;
  auto* first = new QHBoxLayout;
  first->addWidget(new ui::Caption(caption, parent));
  QHBoxLayout* second = first;  // one line without the formula
  // With a formula, second becomes a new line and first is added to rows inside this branch.
  // Without one, both names mean the same layout, which the addLayout at the end adds once.
  if (formula) {
    second = new QHBoxLayout;
    first->addWidget(new ui::Caption("(Pr+ΔPr)･", parent));
    first->addWidget(new ui::Caption("＠", parent));
    first->addWidget(new ui::Caption("/", parent));
    first->addWidget(new ui::Caption("n", parent));
    first->addWidget(new ui::Caption("･", parent));
    first->addWidget(formula);
    first->addStretch();
    rows->addLayout(first);
    second->addSpacing(40);
    second->addWidget(new ui::Caption("=", parent));
  }
  second->addWidget(box);
  second->addWidget(new ui::Caption("(kN/本)", parent));
  second->addStretch();
  rows->addLayout(second);
  return rows;
}

}  // namespace

// Builds the layout part, then the load part, and attaches the handlers last. The values
// themselves arrive with SetData.
frmHaiti::frmHaiti(QWidget* parent) : LayoutPage(parent) {
  setObjectName(kFormName);
  setWindowTitle("ロックボルトの配置計画");

  FrameHaiti = new QGroupBox(this);
  FrameHaiti->setObjectName("FrameHaiti");
  auto* arrangement = frame::MakeArrangementFrame(FrameHaiti, senHaiti);
  auto* ends = frame::MakeEndFrames(FrameHaiti, senWakuUp, senWakuDown);
  // The grid works on the page's own DataHaiti and DataNoriwaku, which is why later calls such as
  // FillLayout, CalFrame and ReadBack pass no data.
  layout = std::make_unique<frame::LayoutGrid>(FrameHaiti, DataHaiti, DataNoriwaku, false,
                                               frame::LayoutGrid::Role::Whole);
  ssHaiti = layout->ssHaiti;
  ssHaiti->setObjectName("ssHaiti");
  LabelHaiti = new ui::Caption("ロックボルトの配置", FrameHaiti);
  imLDash = frame::MakeLDashBox(FrameHaiti, "imLDash");
  CommandInputTate = new QPushButton("縦配置入力補助", FrameHaiti);
  CommandInputTate->setObjectName("CommandInputTate");
  CmdKaisetu = new ui::FlatButton("解説", FrameHaiti);
  CmdKaisetu->setObjectName("CmdKaisetu");
  LComment = new ui::Caption(frame::kEndNote, FrameHaiti);
  LComment->setWordWrap(true);
  Label5 = new ui::Caption(frame::kTotalNote, FrameHaiti);

  auto* options = new QHBoxLayout;
  options->addWidget(arrangement);
  options->addWidget(ends);
  options->addStretch();
  auto* ldash = frame::LDashRow(FrameHaiti, imLDash);
  ldash->addSpacing(24);
  ldash->addWidget(CommandInputTate);
  ldash->addWidget(CmdKaisetu);
  ldash->addStretch();
  auto* grid = new QVBoxLayout;
  grid->addWidget(LabelHaiti);
  grid->addWidget(ssHaiti, 0, Qt::AlignLeft);
  grid->addLayout(ldash);
  grid->addWidget(LComment);
  grid->addWidget(Label5);
  auto* haiti = new QHBoxLayout(FrameHaiti);
  haiti->addLayout(options);
  haiti->addLayout(grid, 1);
  // The options were collected in a row and are turned into a column here, standing to the left of
  // the grid.
  options->setDirection(QBoxLayout::TopToBottom);

  auto* page = new QVBoxLayout(this);
  page->addWidget(FrameHaiti);
  // Has to run before the handlers are attached below: CheckPt, CheckAnzen, the buttons of senFai
  // and senYokusi and the load boxes are created in it.
  page->addWidget(MakeLoadFrame());
  page->addStretch();

  ConnectArrangement();
  // The handler needs just the cell being left, so the other arguments are dropped.
  ssHaiti->onLeaveCell = [this](int col, int row, int, int, bool&) { ssHaiti_LeaveCell(col, row); };
  connect(CommandInputTate, &QPushButton::clicked, this, [this] { CommandInputTate_Click(); });
  CmdKaisetu->onClick = [this] { DlgKaisetuTanbuKouzou::Show(window()); };
  CheckPt->onClick = [this] { CheckPt_Click(); };
  senFai.onClick = [this](int index) { senFai_Click(index); };
  senYokusi.onClick = [this](int index) { senYokusi_Click(index); };
  CheckAnzen->onClick = [this] { CheckAnzen_Click(); };
  imPt->onLostFocus = [this] { imPt_LostFocus(); };
  imPr->onLostFocus = [this] { imPr_LostFocus(); };
  imPFs->onLostFocus = [this] { imPFs_LostFocus(); };
  imAlpha->onLostFocus = [this] { imAlpha_LostFocus(); };
  imThita->onLostFocus = [this] { imThita_LostFocus(); };
  imFai->onLostFocus = [this] { imFai_LostFocus(); };
  imTanFai->onLostFocus = [this] { imTanFai_LostFocus(); };
}

// Builds the frames for the entered and the computed load side by side; VisiblePt later shows one
// of them. Row 4 is assembled by hand because it holds two options, each with its own box, where
// AddRow makes one box per row.
QWidget* frmHaiti::MakeLoadFrame() {
  FramePt = new QGroupBox("設計荷重", this);
  FramePt->setObjectName("FramePt");
  CheckPt = new ui::CheckBox("設計荷重を直接入力する", FramePt);
  CheckPt->setObjectName("CheckPt");

  FrameYokusi[1] = new QGroupBox(FramePt);
  auto* entered = new QGridLayout(FrameYokusi[1]);
  imPt = page::AddRow(*entered, 0, kPt).box;
  entered->setColumnStretch(page::kRowColumns, 1);

  FrameYokusi[0] = new QGroupBox(FramePt);
  auto* computed = new QGridLayout(FrameYokusi[0]);
  imPr = page::AddRow(*computed, 0, kPr).box;
  imPFs = page::AddRow(*computed, 1, kPFs).box;
  imAlpha = page::AddRow(*computed, 2, kAlpha).box;
  imThita = page::AddRow(*computed, 3, kThita).box;
  computed->addWidget(new ui::Caption("表層部の内部摩擦角", FrameYokusi[0]), 4, page::kCaptionColumn);
  // Both options in one frame, one control array; each box in its own frame.
  FrameFai = new QWidget(FrameYokusi[0]);
  auto* fai = new QHBoxLayout(FrameFai);
  fai->setContentsMargins(0, 0, 0, 0);
  imFai = page::MakeBox(kFai, FrameFai);
  fai->addWidget(imFai);
  fai->addWidget(new ui::Caption("(°)", FrameFai));
  FrameTanFai = new QWidget(FrameYokusi[0]);
  auto* tanFai = new QHBoxLayout(FrameTanFai);
  tanFai->setContentsMargins(0, 0, 0, 0);
  imTanFai = page::MakeBox(kTanFai, FrameTanFai);
  tanFai->addWidget(imTanFai);
  auto* faiRow = new QHBoxLayout;
  faiRow->addWidget(senFai.Add(0, "φ = ", FrameYokusi[0]));
  faiRow->addWidget(FrameFai);
  faiRow->addSpacing(12);
  faiRow->addWidget(senFai.Add(1, "tanφ = ", FrameYokusi[0]));
  faiRow->addWidget(FrameTanFai);
  faiRow->addStretch();
  computed->addLayout(faiRow, 4, page::kSymbolColumn, 1, page::kRowColumns - page::kSymbolColumn);
  imDansuu = page::AddRow(*computed, 5, kDansuu).box;
  imSuihei = page::AddRow(*computed, 6, kSuihei).box;
  // Levels and spacing follow from the layout: Cal_WakuZentai writes them, the user cannot.
  for (ui::ImText* box : {imDansuu, imSuihei}) {
    box->setReadOnly(true);
    box->SetReadOnlyLook(true);
  }
  computed->setColumnStretch(page::kRowColumns, 1);

  FrameYokusiKouka = new QGroupBox("抑止効果", FramePt);
  auto* kouka = new QVBoxLayout(FrameYokusiKouka);
  kouka->addWidget(senYokusi.Add(0, "引き止め", FrameYokusiKouka));
  kouka->addWidget(senYokusi.Add(1, "締め付け", FrameYokusiKouka));
  kouka->addWidget(senYokusi.Add(2, "引き止め＋締め付け", FrameYokusiKouka));
  CheckAnzen = new ui::CheckBox("計画安全率を考慮する", FramePt);
  CheckAnzen->setObjectName("CheckAnzen");

  FrameRockbolt = new QGroupBox(FramePt);
  auto* rock = new QVBoxLayout(FrameRockbolt);
  imHippari = ResultBox(FrameRockbolt, "imHippari");
  imSendan = ResultBox(FrameRockbolt, "imSendan");
  // Left empty here, because the formula depends on the chosen effect and is written by
  // ChangeLabelHippari. Passing the label also makes ForceRow use two lines; the shear force
  // passes nullptr and gets one.
  LabelHippari = new ui::Caption(FrameRockbolt);
  rock->addLayout(ForceRow(FrameRockbolt, "引張力  Pt = ", imHippari, LabelHippari));
  rock->addLayout(ForceRow(FrameRockbolt, "せん断力 S =", imSendan, nullptr));
  FrameAnchor = new QGroupBox(FramePt);
  auto* anchor = new QVBoxLayout(FrameAnchor);
  imHippariA = ResultBox(FrameAnchor, "imHippariA");
  LabelHippariA = new ui::Caption(FrameAnchor);
  anchor->addLayout(ForceRow(FrameAnchor, "Pt = ", imHippariA, LabelHippariA));

  auto* left = new QVBoxLayout;
  left->addWidget(CheckPt);
  left->addWidget(FrameYokusi[1]);
  left->addWidget(FrameYokusi[0]);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(FrameYokusiKouka);
  right->addWidget(CheckAnzen);
  right->addWidget(FrameRockbolt);
  right->addWidget(FrameAnchor);
  right->addStretch();
  auto* frameLayout = new QHBoxLayout(FramePt);
  frameLayout->addLayout(left);
  frameLayout->addLayout(right, 1);
  return FramePt;
}

// --- refreshing ---------------------------------------------------------------------------

void frmHaiti::Load() {
  CommonControl::SetSpreadColor(*ssHaiti);
  const bool anchor = heiyou != 0;
  setWindowTitle(anchor ? "アンカーの配置計画" : "ロックボルトの配置計画");
  layout->SetBoltCaption(heiyou);
  LabelHaiti->setText(anchor ? "アンカーの配置" : "ロックボルトの配置");
  // heiyou picks the result frame, 0 for bolts and anything else for anchors. VisiblePt runs later
  // in SetData and hides both when the load is entered directly.
  FrameRockbolt->setVisible(!anchor);
  FrameAnchor->setVisible(anchor);
  // The soil-crete method writes its bolt layout on its frame page.
  const bool soilCrete = KouhouType == kKouhouSoilCrete;
  FrameHaiti->setVisible(!soilCrete);
  FrameYokusiKouka->setVisible(!soilCrete);
  CheckAnzen->setVisible(!soilCrete);
  // Emptying the grid belongs here, before SetData calls FillLayout; after it, the new values
  // would be lost.
  layout->ClearLayout();
}

double frmHaiti::LDash() const { return page::BoxValue(*imLDash); }

// PtCalc goes to the bolt box and the anchor box alike. VisiblePt shows at most one of their
// frames, so no choice by heiyou is needed here.
void frmHaiti::SetImSendanHippari() {
  page::FillBox(*imSendan, kForce, DataKajyu.SSCalc);
  page::FillBox(*imHippari, kForce, DataKajyu.PtCalc);
  page::FillBox(*imHippariA, kForce, DataKajyu.PtCalc);
}

// Computes the forces into DataKajyu from the other working copies, so those must be up to date
// before the call. It marks nothing as changed; that is left to LoadsChanged.
void frmHaiti::Cal_KajyuHeiyou() {
  DataKajyu.Cal_KajyuHeiyou(heiyou, DataTikei, DataNoriwaku, DataJyuuryo, DataHaiti, DataYokusi);
  SetImSendanHippari();
}

// The common end of the load edits: marks the current case and renews the forces. SetData gets
// here too, through Cal_WakuZentai.
void frmHaiti::LoadsChanged() {
  MainModule2::MarkKajyuDirty(CurNoriNo);
  Cal_KajyuHeiyou();
}

// To be called after any change of the layout. The order matters, because later steps use what
// earlier ones have stored.
void frmHaiti::Cal_WakuZentai() {
  layout->CalFrame();
  // Spacing and levels are inputs of the load, so they are renewed before LoadsChanged; otherwise
  // it would use those from before the edit. By the formula on the page, Pr+ΔPr = 60, a spacing of
  // 1.5 and n = 3 give 60 × 1.5 / 3 = 30, still to be multiplied by the angle term.
  DataYokusi.Suihei = DataHaiti.Cal_Suihei();
  DataYokusi.Dansuu = DataHaiti.Cal_Dansuu();
  layout->FillFrame(LDash());
  page::FillBox(*imSuihei, kSuihei, DataYokusi.Suihei);
  page::FillBox(*imDansuu, kDansuu, page::IntValue(DataYokusi.Dansuu));
  LoadsChanged();
  layout->ColourEnds();
}

// Shows the controls for one way of giving the load: 0 means computed, any other value entered
// directly. For a computed anchor load outside the soil-crete method, the input frame, the effect
// options, the safety check box and FrameAnchor are visible, while FrameRockbolt is hidden.
void frmHaiti::VisiblePt(int16_t senInput) {
  const bool soilCrete = KouhouType == kKouhouSoilCrete;
  const bool computed = senInput == 0;
  // The function object can be replaced, and calling an empty std::function throws, hence the
  // test. The -1 is the page's value for true, as in CheckData.
  if (computed && frame::ChangeTreeBoxEnabled) frame::ChangeTreeBoxEnabled(5, CurStepNo, -1);
  FrameYokusi[0]->setVisible(computed);
  FrameYokusi[1]->setVisible(!computed);
  FrameYokusiKouka->setVisible(computed && !soilCrete);
  FrameAnchor->setVisible(computed && heiyou != 0);
  FrameRockbolt->setVisible(computed && heiyou == 0);
  CheckAnzen->setVisible(computed && !soilCrete);
}

// Just one of the two boxes takes input: index 0 selects the angle, any other value the tangent.
// The disabled box is greyed but goes on showing the converted value.
void frmHaiti::EnableFai(int16_t index) {
  FrameFai->setEnabled(index == 0);
  FrameTanFai->setEnabled(index != 0);
  imFai->SetBackColor(index == 0 ? palette().color(QPalette::Base) : kGrey);
  imTanFai->SetBackColor(index != 0 ? palette().color(QPalette::Base) : kGrey);
}

// Writes the angle term for the chosen effect into both result frames. PFs appears only where cosβ
// does and senAnzen is 1: effect 2 then reads "sinβ･tanφ+cosβ･PFs", otherwise "sinβ･tanφ+cosβ".
void frmHaiti::ChangeLabelHippari() {
  QString text;
  switch (DataYokusi.senYokusi) {
    case 0:
      CheckAnzen->setEnabled(true);
      text = DataYokusi.senAnzen == 1 ? "cosβ･PFs" : "cosβ";
      break;
    case 1:
      // This term has no PFs, so the check box is disabled. senAnzen keeps its value and applies
      // again when another effect is chosen.
      CheckAnzen->setEnabled(false);
      text = "sinβ･tanφ";
      break;
    case 2:
      CheckAnzen->setEnabled(true);
      text = DataYokusi.senAnzen == 1 ? "sinβ･tanφ+cosβ･PFs" : "sinβ･tanφ+cosβ";
      break;
    // Any other value leaves both labels empty and the check box as it was.
    default: break;
  }
  LabelHippari->setText(text);
  LabelHippariA->setText(text);
}

// --- the page operations -----------------------------------------------------------------

void frmHaiti::SetData(int16_t vHeiyou, CDataNoriwaku& vNoriwaku, CDataJyuuryo& vJyuuryo, CDataHaiti& vHaiti,
                       CDataYokusi& vYokusi, CDataKajyu& vKajyu, CDataTikei& vTikei) {
  // The copies come first because everything below reads the page's members. DataJyuuryo is taken
  // separately, as it belongs to this page and not to the LayoutPage base.
  TakeCopies(vHeiyou, vNoriwaku, vHaiti, vYokusi, vKajyu, vTikei);
  DataJyuuryo.Copy(vJyuuryo);
  Load();
  ShowArrangement();
  layout->FillLayout();
  // LDash() reads this box, so the length must be in it before FillFrame asks for it.
  frame::ShowLDash(*imLDash, DataTikei.Cal_LDash(DataNoriwaku));
  layout->FillFrame(LDash());
  // Setting options and check boxes quietly keeps their handlers from acting on a half-filled
  // page. What the handlers would have done is therefore called here by hand: VisiblePt, EnableFai
  // and ChangeLabelHippari.
  CheckQuietly(*CheckPt, DataKajyu.senPt == 1);
  VisiblePt(DataKajyu.senPt);
  page::FillBox(*imPt, kPt, DataKajyu.PtInput);
  page::FillBox(*imPFs, kPFs, DataYokusi.PFs);
  page::FillBox(*imPr, kPr, DataYokusi.Pr);
  page::FillBox(*imThita, kThita, DataYokusi.Thita);
  page::FillBox(*imAlpha, kAlpha, DataYokusi.Alpha);
  // Any value but 0 selects the tangent option, in line with EnableFai.
  frame::SelectQuietly(senFai, DataYokusi.senFai != 0 ? 1 : 0, quiet_);
  EnableFai(DataYokusi.senFai);
  page::FillBox(*imFai, kFai, DataYokusi.Fai);
  page::FillBox(*imTanFai, kTanFai, DataYokusi.TanFai);
  frame::SelectQuietly(senYokusi, DataYokusi.senYokusi, quiet_);
  CheckQuietly(*CheckAnzen, DataYokusi.senAnzen == 1);
  ChangeLabelHippari();
  // Showing the page recomputes the loads as the handlers of its options do.
  Cal_WakuZentai();
}

// Grid values go into the copies before these are committed. DataKajyu needs a commit of its own
// because CommitCopies does not take it, and DataJyuuryo is not handed back.
void frmHaiti::GetData(CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi, CDataKajyu& vKajyu) {
  layout->ReadBack();
  CommitCopies(vNoriwaku, vHaiti, vYokusi);
  page::Commit(vKajyu, DataKajyu);
}

// Returns -1 when everything passes and 0 at the first failure, so a later test does not run once
// an earlier one has failed.
int16_t frmHaiti::CheckData() {
  if (!layout->Recheck(DataHaiti.senHaiti)) return 0;
  // imDansuu and imSuihei are not in the list: they are read-only and hold derived values.
  if (!page::RecheckAll({{imAlpha, &kAlpha},
                         {imFai, &kFai},
                         {imPFs, &kPFs},
                         {imPr, &kPr},
                         {imPt, &kPt},
                         {imTanFai, &kTanFai},
                         {imThita, &kThita}}))
    return 0;
  return frame::CheckFrameSpans(DataNoriwaku, 1) ? -1 : 0;
}

// --- handlers ------------------------------------------------------------------------------

void frmHaiti::ssHaiti_LeaveCell(int col, int row) {
  // The stagger check is handed over as a function, so it runs when LeaveCell calls it and reads
  // the arrangement of that moment. An edit that reports no need to recompute ends here.
  const auto edit =
      layout->LeaveCell(col, row, [this] { return frame::CheckChidori(heiyou, DataKajyu, DataHaiti.senHaiti); });
  if (edit.recompute) Cal_WakuZentai();
}

void frmHaiti::CommandInputTate_Click() {
  // The aid carries the addresses of four DataHaiti fields, so accepted values land directly in
  // the working copy. FillColumn1 then shows them before the recalculation; a false result skips
  // both.
  frame::TateAid aid{heiyou,         LDash(),        DataNoriwaku.totalLy, DataHaiti.senHaiti,
                     &DataHaiti.ny, &DataHaiti.lpy, &DataHaiti.lpc,       &DataHaiti.lpd};
  if (!frame::InputTate(window(), DataTikei, DataNoriwaku, aid)) return;
  layout->FillColumn1();
  Cal_WakuZentai();
}

void frmHaiti::CheckPt_Click() {
  // quiet_ is raised while the page sets its own controls. Without this test, filling the page
  // would count as a user's edit.
  if (quiet_) return;
  DataKajyu.senPt = CheckPt->Value() == ui::kChecked ? 1 : 0;
  VisiblePt(DataKajyu.senPt);
  LoadsChanged();
}

void frmHaiti::senFai_Click(int index) {
  if (quiet_) return;
  DataYokusi.senFai = static_cast<int16_t>(index);
  EnableFai(DataYokusi.senFai);
  LoadsChanged();
}

// The effect changes both the formula shown and the forces, so the labels are renewed along with
// the loads.
void frmHaiti::senYokusi_Click(int index) {
  if (quiet_) return;
  DataYokusi.senYokusi = static_cast<int16_t>(index);
  ChangeLabelHippari();
  LoadsChanged();
  Cal_WakuZentai();
}

// Switches PFs in or out of the formula: with effect 0 the label changes between "cosβ" and
// "cosβ･PFs".
void frmHaiti::CheckAnzen_Click() {
  if (quiet_) return;
  DataYokusi.senAnzen = CheckAnzen->Value() == ui::kChecked ? 1 : 0;
  ChangeLabelHippari();
  LoadsChanged();
}

// Marks the case without renewing the forces: this box is visible for an entered load only, and
// the frames showing PtCalc and SSCalc are hidden then.
void frmHaiti::imPt_LostFocus() {
  if (page::CheckOnLeave(*imPt, kPt, DataKajyu.PtInput) != page::Leave::Changed) return;
  MainModule2::MarkKajyuDirty(CurNoriNo);
}

// CheckOnLeave gets the field that belongs to the box. Only the answer Changed leads on, so
// tabbing through the boxes neither marks the case nor recomputes; the handlers below rely on the
// same rule.
void frmHaiti::imPr_LostFocus() {
  if (page::CheckOnLeave(*imPr, kPr, DataYokusi.Pr) == page::Leave::Changed) LoadsChanged();
}

void frmHaiti::imPFs_LostFocus() {
  if (page::CheckOnLeave(*imPFs, kPFs, DataYokusi.PFs) == page::Leave::Changed) LoadsChanged();
}

void frmHaiti::imAlpha_LostFocus() {
  if (page::CheckOnLeave(*imAlpha, kAlpha, DataYokusi.Alpha) == page::Leave::Changed) LoadsChanged();
}

void frmHaiti::imThita_LostFocus() {
  if (page::CheckOnLeave(*imThita, kThita, DataYokusi.Thita) == page::Leave::Changed) LoadsChanged();
}

// Angle and tangent describe one quantity, so the partner is converted and shown before the loads
// are renewed. An angle of 30 appears in the other box as 0.57735.
void frmHaiti::imFai_LostFocus() {
  if (page::CheckOnLeave(*imFai, kFai, DataYokusi.Fai) != page::Leave::Changed) return;
  DataYokusi.Cal_Fai_TanFai();
  page::FillBox(*imTanFai, kTanFai, DataYokusi.TanFai);
  LoadsChanged();
}

// The mirror of imFai_LostFocus: the same conversion call, after which the angle box is refreshed.
void frmHaiti::imTanFai_LostFocus() {
  if (page::CheckOnLeave(*imTanFai, kTanFai, DataYokusi.TanFai) != page::Leave::Changed) return;
  DataYokusi.Cal_Fai_TanFai();
  page::FillBox(*imFai, kFai, DataYokusi.Fai);
  LoadsChanged();
}
