/*
 * Lets the user choose how the force of one rock bolt or anchor is shared out on the frame.
 * SetData copies the load and arrangement records, ApplyLayout shows the choices that suit the
 * case and method, and the stored options are then selected. Each click writes straight into
 * DataKajyu, which GetData commits to the caller's record. The two length options also pick the
 * load picture, and leaving out the overhang rules out their full-length variants. CurNoriNo and
 * KouhouType are read when the layout is applied, so a change to them shows after the next
 * SetData.
 */
#include "pages/conditions/frm_kajyu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "shell/document_file.h"
#include "core/shared_state.h"
#include "platform/ui/caption.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/vb_color.h"
#include "reference/explain/explain_dialogs.h"
#include "shell/page_helpers.h"

namespace {

// Shown when ChkHaridashi_Click refuses the overhang option.
constexpr const char* kStaggered = "千鳥配置にする場合は、「張出し部を考慮しない」は選択できません。";

// Rich text is set explicitly so that subscripts such as l<sub>1</sub> are rendered.
ui::Label* Caption(const QString& text, QWidget* parent) {
  auto* label = new ui::Label(text, parent);
  label->setTextFormat(Qt::RichText);
  return label;
}

// One direction's sharing length: the whole frame length over the bolt
// count, or the pitch.
struct Direction {
  // The full labels form an equation: full[1] stands before a fraction with full[2] above the line
  // and full[0] below it, and full[3] follows as a note. In pitch, the symbol comes first and its
  // text second.
  QGroupBox* frame;
  std::array<ui::Label*, 4> full;
  std::array<ui::Label*, 2> pitch;
  ui::Line* line;
};

// Builds the group for one direction and adds options 0 (full length) and 1 (pitch) to the
// caller's option array. The returned struct only carries pointers; the widgets belong to the
// group, and the group to parent.
Direction MakeDirection(const char* title, const char* fullCaption, const char* sub, const char* length,
                        ui::OptionArray& options, QWidget* parent) {
  Direction d{};
  d.frame = new QGroupBox(QString::fromUtf8(title), parent);
  auto* grid = new QGridLayout(d.frame);
  grid->addWidget(options.Add(0, QString::fromUtf8(fullCaption), d.frame), 0, 0, 1, 3);
  const QString symbol = QStringLiteral("l<sub>%1</sub> =").arg(QString::fromUtf8(sub));
  d.full[1] = Caption(symbol, d.frame);
  d.full[2] = Caption(QString::fromUtf8(length), d.frame);
  // Left empty here because the wording depends on the case; ApplyLayout fills in the bolt or
  // anchor count.
  d.full[0] = Caption(QString(), d.frame);
  d.full[3] = Caption("（張出し長を含む）", d.frame);
  // A thin horizontal line between two centred labels draws the fraction bar.
  d.line = new ui::Line(ui::Line::Direction::Horizontal, d.frame);
  d.line->setFixedHeight(3);
  auto* fraction = new QVBoxLayout;
  fraction->setSpacing(0);
  fraction->addWidget(d.full[2], 0, Qt::AlignHCenter);
  fraction->addWidget(d.line);
  fraction->addWidget(d.full[0], 0, Qt::AlignHCenter);
  for (ui::Label* l : d.full) l->setAlignment(Qt::AlignCenter);
  grid->addWidget(d.full[1], 1, 0, Qt::AlignRight);
  grid->addLayout(fraction, 1, 1);
  grid->addWidget(d.full[3], 1, 2);
  grid->addWidget(options.Add(1, "ピッチで均等配分", d.frame), 2, 0, 1, 3);
  d.pitch[0] = Caption(symbol, d.frame);
  d.pitch[1] = Caption(QString(), d.frame);
  grid->addWidget(d.pitch[0], 3, 0, Qt::AlignRight);
  grid->addWidget(d.pitch[1], 3, 1, 1, 2);
  grid->setColumnMinimumWidth(0, 60);
  grid->setColumnStretch(3, 1);
  return d;
}

}  // namespace

frmKajyu::frmKajyu(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("作用荷重");

  const Direction tate = MakeDirection("１本あたりの荷重を分担する縦枠長さ", "縦枠の全長で均等配分（張出し長を考慮）",
                                       "1", "縦枠の全長", senTateNaga, this);
  FrameTate = tate.frame;
  LabelTateNaga1 = tate.full;
  LabelTateNaga2 = tate.pitch;
  LineTate = tate.line;
  const Direction yoko = MakeDirection("１本あたりの荷重を分担する横枠長さ", "横枠の全長で均等配分（張出し長を考慮）",
                                       "2", "横枠の全長", senYokoNaga, this);
  FrameYoko = yoko.frame;
  LabelYokoNaga1 = yoko.full;
  LabelYokoNaga2 = yoko.pitch;
  LineYoko = yoko.line;

  // Stands in for both direction groups in the soil-crete case. It holds plain text with no
  // options, as the pitch is the one sharing length offered there.
  FrameSoilCrete = new QGroupBox("１本あたりの荷重を分担する枠長さ", this);
  auto* soil = new QVBoxLayout(FrameSoilCrete);
  soil->addWidget(new ui::Caption("○ ピッチで均等配分", FrameSoilCrete));
  soil->addWidget(Caption("　　l<sub>1</sub> = ロックボルト縦ピッチ", FrameSoilCrete));
  soil->addWidget(Caption("　　l<sub>2</sub> = ロックボルト横ピッチ", FrameSoilCrete));

  FrameBunpu = new QGroupBox("等分布荷重", this);
  auto* bunpu = new QGridLayout(FrameBunpu);
  const char* kinds[] = {"縦・横で均等に算出(交点部を考慮しない)", "縦・横で均等に算出(交点部を考慮する)",
                         "縦・横で各々算出(一方向で荷重負担)", "縦・横で各々算出(二方向で荷重負担)"};
  const char* formulas[] = {"w = Pt / (l<sub>1</sub> + l<sub>2</sub>)",
                            "w = Pt / ((l<sub>1</sub> + l<sub>2</sub>) − b)　　b : 枠幅"};
  // Each kind takes two grid rows, the option and its formula: kind 1 uses rows 2 and 3. Kinds 2
  // and 3 continue by hand on rows 4 to 7.
  for (int i = 0; i < 2; ++i) {
    bunpu->addWidget(senToubunpu.Add(i, QString::fromUtf8(kinds[i]), FrameBunpu), 2 * i, 0, 1, 2);
    bunpu->addWidget(Caption(QString::fromUtf8(formulas[i]), FrameBunpu), 2 * i + 1, 1);
  }
  // Puts the two formulas in one widget rather than a bare layout, so ApplyLayout can hide them
  // with a single call.
  auto perDirection = [this](const char* tateW, const char* yokoW) {
    auto* w = new QWidget(FrameBunpu);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Caption(QString::fromUtf8(tateW), w));
    l->addWidget(Caption(QString::fromUtf8(yokoW), w));
    return w;
  };
  bunpu->addWidget(senToubunpu.Add(2, QString::fromUtf8(kinds[2]), FrameBunpu), 4, 0, 1, 2);
  FrameShiki2 = perDirection("縦枠　w<sub>1</sub> = Pt / l<sub>1</sub>", "横枠　w<sub>2</sub> = Pt / l<sub>2</sub>");
  bunpu->addWidget(FrameShiki2, 5, 1);
  bunpu->addWidget(senToubunpu.Add(3, QString::fromUtf8(kinds[3]), FrameBunpu), 6, 0, 1, 2);
  FrameShiki3 = perDirection("縦枠　w<sub>1</sub> = Pt / (2･l<sub>1</sub>)",
                             "横枠　w<sub>2</sub> = Pt / (2･l<sub>2</sub>)");
  bunpu->addWidget(FrameShiki3, 7, 1);
  // Column 0 stays empty beside the formulas and indents them under their option.
  bunpu->setColumnMinimumWidth(0, 24);
  CmdBunpu = new ui::FlatButton("解説", FrameBunpu);
  bunpu->addWidget(CmdBunpu, 0, 2, Qt::AlignTop | Qt::AlignRight);
  bunpu->setColumnStretch(1, 1);

  PicSayou = new ui::PictureBox(this);
  PicSayou->setObjectName("PicSayou");
  PicSayou->SetPreferredSize({360, 300});
  PicSayou->setFixedSize(360, 300);
  PicSayou->SetBackColor(Qt::white);
  PicSayou->SetBorder(true);

  ChkHaridashi = new ui::CheckBox("張出し部を考慮しない", this);
  ChkHaridashi->setObjectName("ChkHaridashi");
  CmdHaridashi = new ui::FlatButton("解説", this);
  auto* haridashi = new QHBoxLayout;
  haridashi->addWidget(ChkHaridashi);
  haridashi->addWidget(CmdHaridashi);
  haridashi->addStretch();

  auto* left = new QVBoxLayout;
  left->addLayout(haridashi);
  left->addWidget(FrameTate);
  left->addWidget(FrameYoko);
  left->addWidget(FrameSoilCrete);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(FrameBunpu);
  right->addWidget(PicSayou);
  right->addStretch();
  auto* page = new QHBoxLayout(this);
  page->addLayout(left);
  page->addLayout(right);
  page->addStretch();

  // The handlers are attached after all options exist. The choice is stored before ShowPicture,
  // which reads it from DataKajyu and not from the buttons.
  senTateNaga.onClick = [this](int index) {
    DataKajyu.senTateNaga = static_cast<int16_t>(index);
    ShowPicture();
  };
  senYokoNaga.onClick = [this](int index) {
    DataKajyu.senYokoNaga = static_cast<int16_t>(index);
    ShowPicture();
  };
  // No picture update is needed, since the picture depends on the two length choices alone.
  senToubunpu.onClick = [this](int index) { DataKajyu.senToubunpu = static_cast<int16_t>(index); };
  ChkHaridashi->onClick = [this] { ChkHaridashi_Click(); };
  CmdBunpu->onClick = [this] { CmdBunpu_Click(); };
  CmdHaridashi->onClick = [this] { CmdHaridashi_Click(); };
  ApplyLayout();
}

// The case kind and the method decide what the page offers.
void frmKajyu::ApplyLayout() {
  // SetValue on the check box runs its click handler. The flag makes that handler return at once,
  // so filling the page neither shows the staggered message nor changes the length options.
  loading_ = true;
  const bool rock = MainModule2::CaseKind(CurNoriNo) == 1;
  // The method counts as soil-crete only together with a rock-bolt case; an anchor case keeps the
  // normal groups whatever the method is.
  const bool soilCrete = rock && KouhouType == kKouhouSoilCrete;
  const QString word = rock ? QStringLiteral("ロックボルト") : QStringLiteral("アンカー");
  ChkHaridashi->setVisible(rock && !soilCrete);
  CmdHaridashi->setVisible(rock && !soilCrete);
  FrameSoilCrete->setVisible(soilCrete);
  FrameTate->setVisible(!soilCrete);
  FrameYoko->setVisible(!soilCrete);
  FrameShiki2->setVisible(!soilCrete);
  FrameShiki3->setVisible(!soilCrete);
  // Kinds 2 and 3 are hidden together with their formulas, which leaves soil-crete the two kinds
  // that spread the load evenly over both directions.
  senToubunpu[2].setVisible(!soilCrete);
  senToubunpu[3].setVisible(!soilCrete);
  if (rock && !soilCrete) ChkHaridashi->SetValue(DataKajyu.IsRockNonHaridashi ? ui::kChecked : ui::kUnchecked);
  // The same labels serve both case kinds, for example ロックボルト本数 for rock bolts and アンカー本数 for
  // anchors.
  LabelTateNaga1[0]->SetCaption(word + "本数");
  LabelYokoNaga1[0]->SetCaption(word + "本数");
  LabelTateNaga2[1]->SetCaption(word + "縦ピッチ");
  LabelYokoNaga2[1]->SetCaption(word + "横ピッチ");
  EnableFullLength(!DataKajyu.IsRockNonHaridashi);
  loading_ = false;
}

// The copies and heiyou_ are set first because ApplyLayout reads the overhang flag from DataKajyu,
// and later clicks on the check box test heiyou_ and DataHaiti.
void frmKajyu::SetData(int16_t heiyou, CDataKajyu& kajyu, CDataHaiti& haiti) {
  DataKajyu.Copy(kajyu);
  DataHaiti.Copy(haiti);
  heiyou_ = heiyou;
  ApplyLayout();
  page::Select(senTateNaga, DataKajyu.senTateNaga);
  page::Select(senYokoNaga, DataKajyu.senYokoNaga);
  page::Select(senToubunpu, DataKajyu.senToubunpu);
}

// Reads nothing from the widgets, because the click handlers have kept DataKajyu up to date.
void frmKajyu::GetData(CDataKajyu& kajyu) {
  page::Commit(kajyu, DataKajyu);
}

// The page has no typed input to check; the combination it forbids is refused in
// ChkHaridashi_Click.
int16_t frmKajyu::CheckData() { return -1; }

void frmKajyu::ShowPicture() {
  // Picture numbers by choice: full length both ways gives 4, pitch both ways 1, pitch for tate
  // alone 3 and pitch for yoko alone 2.
  static constexpr int kItem[2][2] = {{4, 2}, {3, 1}};  // [tate][yoko]
  // Any nonzero choice counts as pitch, which keeps both indexes inside the 2 by 2 table.
  const int tate = DataKajyu.senTateNaga != 0 ? 1 : 0;
  const int yoko = DataKajyu.senYokoNaga != 0 ? 1 : 0;
  PicSayou->SetImageListPicture("frmKajyu/PicSayou", kItem[tate][yoko]);
}

// Switches option 0 of both directions along with its formula labels and fraction line. The pitch
// options are left alone, so each direction keeps a usable choice.
void frmKajyu::EnableFullLength(bool enabled) {
  senTateNaga[0].setEnabled(enabled);
  senYokoNaga[0].setEnabled(enabled);
  for (auto* labels : {&LabelTateNaga1, &LabelYokoNaga1})
    for (ui::Label* l : *labels) {
      l->setEnabled(enabled);
      l->SetBackColor(ui::VbColor(enabled ? ui::kWindowBackground : ui::kButtonFace));
    }
  for (ui::Line* line : {LineTate, LineYoko})
    line->SetBorderColor(enabled ? QColor(Qt::black) : ui::VbColor(ui::kButtonShadow));
}

// Leaving out the overhang is refused when heiyou_ is 0 and senHaiti is 1, the staggered
// arrangement. Otherwise the flag is stored and the full-length options are switched to match.
void frmKajyu::ChkHaridashi_Click() {
  if (loading_) return;
  const bool checked = ChkHaridashi->Value() == ui::kChecked;
  if (checked && heiyou_ == 0 && DataHaiti.senHaiti == 1) {
    ui::MsgBox(kStaggered, ui::MsgButtons::Ok, ui::MsgIcon::Information, AppTitle);
    ChkHaridashi->SetValue(ui::kUnchecked);  // runs this once more, which stores False
    return;
  }
  // Both directions move to pitch before option 0 is disabled, so no disabled option stays
  // selected. Clearing the box enables option 0 again but does not bring back an earlier
  // full-length choice.
  if (checked) {
    page::Select(senTateNaga, 1);
    page::Select(senYokoNaga, 1);
  }
  DataKajyu.IsRockNonHaridashi = checked ? kTrue : kFalse;
  EnableFullLength(!checked);
}

// Soil-crete has an explanation of its own, matching the shorter list of load kinds it is offered.
void frmKajyu::CmdBunpu_Click() {
  if (KouhouType == kKouhouSoilCrete) DlgKaisetuSoirCreteToubunpu::Show(window());
  else DlgKaisetuBunpu::Show(window());
}

void frmKajyu::CmdHaridashi_Click() {
  QWidget* mainWindow = window();
  const QPoint at = CmdHaridashi->mapTo(this, QPoint(0, 0));
  // The vertical position is passed first, then the horizontal, both in twips. Each adds the main
  // window's position, a fixed offset and the button's position in the page. At 15 twips per
  // pixel, a window at y = 100 and a button at y = 20 give 1500 + 1500 + 300 = 3300.
  DlgKaisetuHaridashi::ShowForm(static_cast<float>(ui::PixelsToTwips(mainWindow->y()) + 1500 + ui::PixelsToTwips(at.y())),
                                static_cast<float>(ui::PixelsToTwips(mainWindow->x()) + 1000 + ui::PixelsToTwips(at.x())),
                                mainWindow);
}
