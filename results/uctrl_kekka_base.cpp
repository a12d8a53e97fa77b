/*
 * Builds the widgets shared by both member-result controls and runs what does not depend on the
 * design method. The host sets the data pointers and then calls ShowForm, which resets the chosen
 * grid and, through SetKekkaView, decides from CurNoriNo, KouhouType and senDanmen which tabs and
 * rows appear before the twin's overrides fill the grids. User actions change the result object
 * first and then refill from it, so the grids never hold results of their own. The pointers are
 * not owned, and the edit handlers test HasData before using them.
 */
#include "results/uctrl_kekka_base.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/common/im_text.h"
#include "core/data/data_kekka.h"
#include "core/data/data_noriwaku.h"
#include "core/shared_state.h"
#include "platform/ui/common_control.h"
#include "platform/ui/image_list.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/spread.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"
#include "shell/morvane2.h"

namespace {

constexpr uint32_t kGreen = 0x8000;

ui::TabStrip* MakeTabs(QWidget* parent, const char* name, std::initializer_list<const char*> captions) {
  auto* tabs = new ui::TabStrip(parent);
  tabs->setObjectName(name);
  for (const char* c : captions) tabs->AddTab(QString::fromUtf8(c));
  // Stays hidden until SetKekkaView picks the one strip that suits the case.
  tabs->setVisible(false);
  return tabs;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, bool visible) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(name);
  b->setVisible(visible);
  return b;
}

// A report button: its picture only, named by its tooltip as the other
// result pages caption theirs.
QPushButton* MakePictureButton(QWidget* parent, int picture) {
  static const char* const kTips[] = {"計算書印刷（簡易）", "計算書印刷（詳細）", "Word出力（簡易）", "Word出力（詳細）"};
  auto* b = new QPushButton(parent);
  // picture counts from 1 and the array from 0, so only 1 to 4 are valid.
  b->setToolTip(QString::fromUtf8(kTips[picture - 1]));
  const QSize size(28, 28);
  b->setIcon(QIcon(ui::ImageListPicture("UCtrlKekkaBase", picture, size * 2)));
  b->setIconSize(size);
  b->setFixedSize(40, 36);
  return b;
}

QString Mm(double v) { return QString::fromStdString(basImTextCheck::FormatImText(v, kNoValue, "###0")); }

}  // namespace

UCtrlKekkaBase::UCtrlKekkaBase(QWidget* parent) : QWidget(parent) {
  TabKekka1 = MakeTabs(this, "TabKekka1", {"縦・横枠"});
  TabKekka2 = MakeTabs(this, "TabKekka2", {"縦枠", "横枠"});
  TabKekka3 = MakeTabs(this, "TabKekka3", {"横枠"});
  TabKekka2->onClick = [this] { TabKekka2_Click(); };

  PictureTab = new QWidget(this);
  PictureTab->setObjectName("PictureTab");
  LabelBuzaiNasi = new ui::Label(MainModule2::kNoMemberDesign, this);
  LabelBuzaiNasi->setObjectName("LabelBuzaiNasi");
  LabelBuzaiNasi->hide();
  LabelDanmen = new ui::Label(PictureTab);
  LabelDanmen->setObjectName("LabelDanmen");
  ssKekka = new ui::Spread(PictureTab);
  ssKekka->setObjectName("ssKekka");
  ssKekka->onButtonClicked = [this](int col, int row, int) { ssKekka_ButtonClicked(col, row); };

  auto* note1 = new ui::Label("※スターラップ間隔の[ ]内の値は計算上の最大値を表示しています。", PictureTab);
  auto* note2 = new ui::Label("※対象欄の▽ボタンをクリックすると下の印刷対象にデータが設定されます。", PictureTab);
  // The green word stands in the gap of its sentence.
  auto* note3a = new ui::Label("※τcの値が", PictureTab);
  auto* green = new ui::Label("緑色", PictureTab);
  green->setObjectName("LabelGreen");
  green->SetForeColor(ui::VbColor(kGreen));
  auto* note3b = new ui::Label("の場合はスターラップで補強されていることを表しています。", PictureTab);
  auto* senCaption = new ui::Label("印刷対象", PictureTab);
  senCaption->setObjectName("LabelInsatu");

  // The chosen grid sits in a holder without a layout so that the nudge
  // can move it.
  senHolder_ = new QWidget(PictureTab);
  ssSenKekka = new ui::Spread(senHolder_);
  ssSenKekka->setObjectName("ssSenKekka");
  // The holder follows the grid's whole size, with room below for the nudge.
  auto* holder = new QVBoxLayout(senHolder_);
  holder->setSizeConstraint(QLayout::SetFixedSize);
  // The bottom margin is the nudge distance plus one pixel; without it the holder, which is fixed
  // to its content's size, would clip the grid while it is shifted down.
  holder->setContentsMargins(0, 0, 0, ui::TwipsToPixels(kNudgeTwips) + 1);
  holder->addWidget(ssSenKekka);

  ChkTekkinEvenNum = new ui::CheckBox("主鉄筋本数を偶数本に設定する", this);
  ChkTekkinEvenNum->setObjectName("ChkTekkinEvenNum");
  ChkTekkinEvenNum->onClick = [this] { ChkTekkinEvenNum_Click(); };
  CommandCalc = MakeButton(this, "CommandCalc", "初期計算値に戻す", true);
  connect(CommandCalc, &QPushButton::clicked, this, [this] { CommandCalc_Click(); });
  for (int i = 0; i < 4; ++i) {
    reportButtons_[static_cast<std::size_t>(i)] = MakePictureButton(this, i + 1);
    connect(reportButtons_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
      // The button order carries the meaning: 0 and 1 print, 2 and 3 go to Word, and the odd ones
      // are the full reports. Button 3, for example, gets picture 4 and calls WordReport_Click(1).
      // Reordering the pictures means changing this arithmetic too.
      const int16_t full = static_cast<int16_t>(i % 2);
      i < 2 ? PrintReport_Click(full) : WordReport_Click(full);
    });
  }
  CmdDravelo = MakeButton(this, "CmdDravelo", "Draveloで作図", true);
  connect(CmdDravelo, &QPushButton::clicked, this, [this] { CmdDravelo_Click(); });
  CmdSyousa = MakeButton(this, "CmdSyousa", "他の照査方法", false);
  connect(CmdSyousa, &QPushButton::clicked, this, [this] {
    if (HasData()) OpenOtherMethod();
  });

  Timer1 = new QTimer(this);
  Timer1->setInterval(kNudgeIntervalMs);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

  // note2 is left out because it explains the print-target button, which has nothing to do with
  // stirrups, so HideStirrupNotes keeps it on show.
  stirrupNotes_ = {note1, note3a, green, note3b};

  auto* panel = new QVBoxLayout(PictureTab);
  panel->addWidget(LabelDanmen);
  panel->addWidget(ssKekka);
  // The notes read as one paragraph, line under line.
  auto* notes = new QVBoxLayout;
  notes->setSpacing(0);
  notes->addWidget(note1);
  notes->addWidget(note2);
  auto* note3 = new QHBoxLayout;
  note3->setSpacing(0);
  note3->addWidget(note3a);
  note3->addWidget(green);
  note3->addWidget(note3b);
  note3->addStretch(1);
  notes->addLayout(note3);
  panel->addLayout(notes);
  panel->addSpacing(6);
  panel->addWidget(senCaption);
  panel->addWidget(senHolder_);
  panel->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(6);
  buttons->addWidget(ChkTekkinEvenNum);
  buttons->addStretch(1);
  buttons->addWidget(CommandCalc);
  buttons->addWidget(CmdSyousa);
  buttons->addWidget(CmdDravelo);
  buttons->addSpacing(8);
  for (QPushButton* b : reportButtons_) buttons->addWidget(b);

  auto* top = new QVBoxLayout(this);
  top->setSpacing(0);
  top->addWidget(TabKekka1, 0, Qt::AlignLeft);
  top->addWidget(TabKekka2, 0, Qt::AlignLeft);
  top->addWidget(TabKekka3, 0, Qt::AlignLeft);
  top->addWidget(PictureTab);
  top->addWidget(LabelBuzaiNasi);
  top->addLayout(buttons);
  top->addStretch(1);
}

UCtrlKekkaBase::~UCtrlKekkaBase() = default;

// All six are required together, because a redesign in the twin dereferences nearly all of them in
// a single call.
bool UCtrlKekkaBase::HasData() const {
  return DataKekka && DataNoriwaku && DataStarrap && DataMmtSdr && DataKyodo && DataSeinouKeisuu;
}

// Case 0 is always horizontal. Otherwise horizontal needs separate sections (senDanmen not 0) and
// a TabKekka2 selection other than tab 1, so a common section counts as vertical whatever tab was
// selected before.
bool UCtrlKekkaBase::IsYokoView() const {
  if (CurNoriNo == 0) return true;
  return DataNoriwaku && DataNoriwaku->senDanmen != 0 && TabKekka2->SelectedIndex() != 1;
}

// Takes the section from the direction IsYokoView reports: the bx and hx getters for horizontal,
// by and hy for vertical. It needs only DataNoriwaku and gives an empty text without it.
QString UCtrlKekkaBase::DanmenCaption() const {
  if (!DataNoriwaku) return {};
  const bool yoko = IsYokoView();
  const double b = yoko ? DataNoriwaku->Get_bx() : DataNoriwaku->Get_by();
  const double h = yoko ? DataNoriwaku->Get_hx() : DataNoriwaku->Get_hy();
  return QString("枠断面  B%1 × H%2 mm").arg(Mm(b), Mm(h));
}

void UCtrlKekkaBase::ShowForm() {
  CommonControl::SetSpreadColor(*ssKekka);
  CommonControl::SetSpreadColor(*ssSenKekka);
  // A nudge still running from the previous fill is stopped and the grid put back first; otherwise
  // the shifted position could be saved as the resting one.
  Timer1->stop();
  nudgeTick_ = 0;
  ssSenKekka->move(0, 0);
  savedSenPos_ = ssSenKekka->pos();
  const bool caseZero = CurNoriNo == 0;
  const bool common = !caseZero && DataNoriwaku && DataNoriwaku->senDanmen == 0;
  const bool yoko = MainModule2::DesignsYokowaku(KouhouType, CurNoriNo);
  ssSenKekka->SetRowHidden(1, caseZero);
  // Row 1 is the vertical line and row 2 the horizontal one. Case 0 shows at most row 2, a common
  // section only row 1, and separate sections both, unless the method designs no horizontal frame.
  ssSenKekka->SetRowHidden(2, common || !yoko);
  // The grid shows its shown rows, no empty row under them.
  ssSenKekka->setFixedSize(ssSenKekka->sizeHint());
  CmdSyousa->setVisible(IsCmdSyousa);  // a comparison window opens no further window
  ChkTekkinEvenNum->setEnabled(IsCmdSyousa);
  SetKekkaView();
}

void UCtrlKekkaBase::SetKekkaView() {
  const bool caseZero = CurNoriNo == 0;
  const bool separate = !caseZero && DataNoriwaku && DataNoriwaku->senDanmen != 0;
  // A horizontal frame the method does not design has no tab and no line;
  // case 0 then has no member at all, and the page says so.
  const bool yoko = MainModule2::DesignsYokowaku(KouhouType, CurNoriNo);
  const bool none = caseZero && !yoko;
  TabKekka1->setVisible(!caseZero && !separate);
  TabKekka2->setVisible(separate);
  TabKekka2->SetTabVisible(2, yoko);
  // Tabs count from 1. With tab 2 hidden the selection must be on the vertical tab before the
  // grids are filled, because IsYokoView reads it to choose the lines.
  if (!yoko) TabKekka2->SetSelectedIndex(1);
  TabKekka3->setVisible(caseZero && !none);
  PictureTab->setVisible(!none);
  LabelBuzaiNasi->setVisible(none);
  ChkTekkinEvenNum->setVisible(!none);
  CommandCalc->setVisible(!none);
  CmdDravelo->setVisible(!none);
  // The direction labels appear only where they tell something: both with separate sections, "横"
  // alone in case 0, and neither with a common section, whose single line serves both directions.
  ssSenKekka->SetText(1, 1, caseZero ? QString() : separate ? QString("縦") : QString());
  ssSenKekka->SetText(1, 2, caseZero || separate ? QString("横") : QString());
  ChkTekkinEvenNum->SetValue(DataKekka && DataKekka->TekkinEvenNum == 1 ? ui::kChecked : ui::kUnchecked);
  // The bar lists have to be in place before the fillers below select entries in them by index.
  SetTekkinCombo();
  SetSpreadKekka();
  SetSpreadSenKekka();
}

void UCtrlKekkaBase::CopyResultsTo(CDataKekka& kekka) const {
  // Copying is skipped when both are the same object, and a control that was never given data
  // leaves kekka as it is.
  if (DataKekka && DataKekka != &kekka) kekka.Copy(*DataKekka);
}

void UCtrlKekkaBase::TabKekka2_Click() {
  if (HasData()) SetSpreadKekka();
}

void UCtrlKekkaBase::ssKekka_ButtonClicked(int col, int row) {
  if (col != 1) return;
  SelectKekkaLine(col, row);
  // The nudge makes the chosen grid redraw at once.
  nudgeTick_ = 0;
  Timer1->start();
}

void UCtrlKekkaBase::SelectKekkaLine(int col, int row) {
  if (col != 1 || row < 1 || row > CDataKekka::kLineCount || !HasData()) return;
  // Grid rows count from 1 and the result lines from 0, so row 12 is index 11. The range test
  // above keeps the summary rows under the lines from being taken as a line.
  CopyToChosenLine(IsYokoView(), row - 1);
  ModifyFlag = -1;  // the print target is stored with the document
  SetSpreadSenKekka();
  SetSpreadKekka();
  // Refilling leaves the grid's current cell on its last cell written: the
  // chosen line stays the current one.
  ssKekka->SetActiveCell(col, row);
}

void UCtrlKekkaBase::CommandCalc_Click() {
  if (!HasData()) return;
  RedoDesign();
  SetSpreadKekka();
}

void UCtrlKekkaBase::ChkTekkinEvenNum_Click() {
  if (!HasData()) return;
  const int16_t even = ChkTekkinEvenNum->Value() == ui::kChecked ? 1 : 0;
  // Leaving here also keeps a refill from running the design again and from marking the document
  // as changed.
  if (even == DataKekka->TekkinEvenNum) return;  // a refill, not the user
  DataKekka->TekkinEvenNum = even;
  ModifyFlag = -1;  // the option is stored with the document
  RedoDesign();
  SetSpreadKekka();
}

void UCtrlKekkaBase::HideStirrupNotes() {
  for (QWidget* w : stirrupNotes_) w->hide();
}

bool UCtrlKekkaBase::NudgeRunning() const { return Timer1->isActive(); }

// One nudge takes three ticks of 80 ms: the first moves the grid down, the second puts it back,
// the third resets the counter and stops the timer. Both moves start from savedSenPos_ rather than
// from the current position, so a click during a running nudge restarts it without the grid
// drifting.
void UCtrlKekkaBase::Timer1_Timer() {
  if (nudgeTick_ > 1) {
    nudgeTick_ = 0;
    Timer1->stop();
    return;
  }
  if (nudgeTick_ == 0)
    ssSenKekka->move(savedSenPos_.x(), savedSenPos_.y() + ui::TwipsToPixels(kNudgeTwips));
  else
    ssSenKekka->move(savedSenPos_);
  ++nudgeTick_;
}
