/*
 * Helps the user divide a slope length into a covered part, count times pitch, and the overhangs
 * above and below it. One dialog class serves frames, rock bolts and anchors, and a constant
 * TatehariVariant holds what differs between them. SetData passes the caller's values to Load,
 * which must run before Show. Each accepted entry then recalculates the total and the red marks.
 * OK repeats the checks, and only when they pass does Show return -1, with the results left in
 * SpanY, Pitch, HariUp and HariDown.
 */
#include "reference/dlg_hojyo_tatehari.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/text/vb_number.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "shell/document_file.h"
#include "shell/page_helpers.h"

// What the three aids do differently.
struct TatehariVariant {
  const char* formName;
  const char* caption;
  const char* typeFrameCaption;
  // Spans are counted directly, but n bolts or anchors have only n - 1 gaps between them. With a
  // pitch of 2 m, 4 spans cover 8 m and 4 bolts cover 6 m.
  int coverOffset;  // C = (n - offset) * p
  // When true, the total has to match the slope length exactly; when false, it may be shorter but
  // not longer.
  bool totalMustEqual;
  ui::MsgIcon okIcon;  // of the total-length and minimum messages
  const char* countLabel;
  const char* countCaption;
  const char* countUnit;
  // Only the upper limit is fixed per variant. The lower one depends on the arrangement passed to
  // Load.
  float countMax;
  const char* pitchLabel;
  const char* pitchCaption;
  bool frameMinima;    // 1.5 b at both ends
  bool rtSymbol;       // "b2" under the RT frame
  bool builtLabels;    // minimum labels built from the symbol
  // The frame aid names the same list twice, because there the shoulder treatment is told apart by
  // the picture number.
  const char* imagesWithout;  // without shoulder treatment
  const char* imagesWith;     // with it
};

namespace {

constexpr TatehariVariant kFrame{"DlgHojyoTatehari", "縦枠の入力補助", "横枠の設置タイプ", 0, true,
                                 ui::MsgIcon::Information, "スパン数", "スパン数", "スパン", 98.0f,
                                 "スパン長", "スパン長", true, false, false,
                                 "DlgHojyoTatehari/ImageList1", "DlgHojyoTatehari/ImageList1"};
constexpr TatehariVariant kRock{"DlgHojyoTatehariRock", "ロックボルト縦配置の入力補助", "ロックボルトの設置タイプ", 1,
                                false, ui::MsgIcon::None, "ロックボルト本数", "(本数-1)", "本", 99.0f,
                                "ロックボルトピッチ", "ピッチ", false, true, true,
                                "DlgHojyoTatehariRock/ImageList1", "DlgHojyoTatehariRock/ImageList2"};
constexpr TatehariVariant kAnchor{"DlgHojyoTatehariAnchor", "アンカー縦配置の入力補助", "横枠の設置タイプ", 1, false,
                                  ui::MsgIcon::None, "アンカー本数", "(本数-1)", "本", 99.0f, "アンカーピッチ", "ピッチ",
                                  false, false, false, "DlgHojyoTatehariAnchor/ImageList1",
                                  "DlgHojyoTatehariAnchor/ImageList2"};

// One pattern serves both rounding and display, so two lengths that look the same on screen also
// compare as equal.
constexpr const char* kLength = "0.000";
constexpr page::BoxFacts kHariUp{"imHariUp", "上張出し長", "", "m", "上張出し長", 0.0f, 9.999f, "0.000", "0.000"};
constexpr page::BoxFacts kHariDown{"imHariDown", "下張出し長", "", "m", "下張出し長", 0.0f, 9.999f, "0.000", "0.000"};
// An overhang worked out by "調整" does not pass through the leave check of its box, so OK tests
// this limit once more.
constexpr double kMaxHari = 9.999;
const QColor kGreyBack = ui::VbColor(ui::Rgb(224, 224, 224));
const QColor kWindowBack = ui::VbColor(ui::Rgb(255, 255, 255));
// VB colours keep red in the lowest byte, so 255 is pure red.
const QColor kRed = ui::VbColor(255);
const QColor kBlack = ui::VbColor(0);

bool IsSet(double v) { return v != kNoValue; }
// Lengths are decided by their text in "0.000", never by binary arithmetic.
double Round(double v) { return IsSet(v) ? vb::RoundByPattern(v, kLength) : kNoValue; }
QString Text(double v) { return QString::fromStdString(basImTextCheck::FormatImText(v, kNoValue, kLength)); }

// The minimum is a parameter because it is known only after Load; the constructor uses 1 as a
// starting value.
page::BoxFacts CountFacts(const TatehariVariant& v, float minimum) {
  return {"imSpanY", v.countCaption, "", v.countUnit, v.countLabel, minimum, v.countMax, "#0", "#0"};
}
page::BoxFacts PitchFacts(const TatehariVariant& v) {
  return {"imPitch", v.pitchCaption, "", "m", v.pitchLabel, 0.001f, 9.999f, "0.000", "0.000"};
}

// A box the user cannot change; it keeps its own colours (a disabled box
// would grey its red text).
void SetInputEnabled(ui::ImText& box, bool enabled) {
  box.setReadOnly(!enabled);
  // Without focus the user cannot tab or click into a read-only box.
  box.setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
}

ui::ImText* ShownBox(const char* name, QWidget* parent) {
  auto* box = new ui::ImText(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setAlignment(Qt::AlignRight);
  box->setFixedWidth(80);
  SetInputEnabled(*box, false);
  box->SetBackColor(kGreyBack);
  return box;
}

}  // namespace

DlgHojyoTatehariAid::DlgHojyoTatehariAid(const TatehariVariant& variant, QWidget* parent)
    : QDialog(parent),
      Pitch(kNoValue),
      HariUp(kNoValue),
      HariDown(kNoValue),
      variant_(variant),
      slopeLength_(kNoValue),
      total_(kNoValue),
      b_(kNoValue) {
  setObjectName(QString::fromLatin1(variant.formName));
  setWindowTitle(QString::fromUtf8(variant.caption));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  LabelLDash = new QLabel(QStringLiteral("のり長"), this);
  imLDash = ShownBox("imLDash", this);
  imTotalLy = ShownBox("imTotalLy", this);

  auto* typeFrame = new QGroupBox(QString::fromUtf8(variant.typeFrameCaption), this);
  auto* typeLayout = new QVBoxLayout(typeFrame);
  const char* typeCaptions[] = {"のり尻から配置", "のり肩から配置", "任意（上下に張出しを考慮）"};
  for (int i = 0; i < 3; ++i) {
    typeLayout->addWidget(OptionTateHari.Add(i, QString::fromUtf8(typeCaptions[i]), typeFrame));
    OptionTateHari[i].setObjectName(QStringLiteral("OptionTateHari%1").arg(i));
  }
  // The handler uses boxes, pictures and buttons that are created further down, so no option may
  // be selected before the constructor has finished.
  OptionTateHari.onClick = [this](int index) { OptionTateHari_Click(index); };

  const page::BoxFacts count = CountFacts(variant, 1.0f);
  const page::BoxFacts pitch = PitchFacts(variant);
  imSpanY = page::MakeBox(count, this);
  imPitch = page::MakeBox(pitch, this);
  imSpanY->onLostFocus = [this] { imSpanY_LostFocus(); };
  imPitch->onLostFocus = [this] { imPitch_LostFocus(); };

  auto* inputs = new QGridLayout;
  inputs->addWidget(LabelLDash, 0, 0);
  inputs->addWidget(imLDash, 0, 1);
  inputs->addWidget(new QLabel(QStringLiteral("m"), this), 0, 2);
  inputs->addWidget(new QLabel(QString::fromUtf8(variant.countCaption), this), 1, 0);
  inputs->addWidget(imSpanY, 1, 1);
  inputs->addWidget(new QLabel(QString::fromUtf8(variant.countUnit), this), 1, 2);
  inputs->addWidget(new QLabel(QString::fromUtf8(variant.pitchCaption), this), 2, 0);
  inputs->addWidget(imPitch, 2, 1);
  inputs->addWidget(new QLabel(QStringLiteral("m"), this), 2, 2);

  // The frame, box and picture pointers are passed by reference, so the lambda fills the dialog's
  // members for either side.
  auto makeHari = [this](const page::BoxFacts& facts, QGroupBox*& frame, ui::ImText*& box, ui::PictureBox*& hidden,
                         const char* frameName, const char* pictureName) {
    frame = new QGroupBox(this);
    frame->setObjectName(QString::fromLatin1(frameName));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(6, 2, 6, 2);
    auto* caption = new QLabel(QString::fromUtf8(facts.caption), frame);
    caption->setMinimumWidth(90);
    row->addWidget(caption);
    box = page::MakeBox(facts, frame);
    row->addWidget(box);
    // Stands in for the box while the overhang is not one the type has.
    hidden = new ui::PictureBox(frame);
    hidden->setObjectName(QString::fromLatin1(pictureName));
    hidden->SetBackColor(kGreyBack);
    // Taking the size of the box keeps the row from shifting when one replaces the other, so the
    // box has to be made first.
    hidden->setFixedSize(box->sizeHint());
    row->addWidget(hidden);
    row->addWidget(new QLabel(QStringLiteral("m"), frame));
  };
  makeHari(kHariUp, FrameHariUp, imHariUp, PictureHariUp, "FrameHariUp", "PictureHariUp");
  makeHari(kHariDown, FrameHariDown, imHariDown, PictureHariDown, "FrameHariDown", "PictureHariDown");
  imHariUp->onLostFocus = [this] { imHariUp_LostFocus(); };
  imHariDown->onLostFocus = [this] { imHariDown_LostFocus(); };
  CommandUp = new QPushButton(QStringLiteral("調整"), this);
  CommandDown = new QPushButton(QStringLiteral("調整"), this);
  CommandUp->setObjectName(QStringLiteral("CommandUp"));
  CommandDown->setObjectName(QStringLiteral("CommandDown"));
  // In a QDialog, push buttons are auto-default unless told otherwise, and Enter in an input box
  // would then press one of them.
  for (QPushButton* button : {CommandUp, CommandDown}) button->setAutoDefault(false);
  connect(CommandUp, &QPushButton::clicked, this, [this] { CommandUp_Click(); });
  connect(CommandDown, &QPushButton::clicked, this, [this] { CommandDown_Click(); });
  inputs->addWidget(FrameHariUp, 3, 0, 1, 3);
  inputs->addWidget(CommandUp, 3, 3);
  inputs->addWidget(FrameHariDown, 4, 0, 1, 3);
  inputs->addWidget(CommandDown, 4, 3);
  inputs->addWidget(new QLabel(QStringLiteral("縦枠の全長"), this), 5, 0);
  inputs->addWidget(imTotalLy, 5, 1);
  inputs->addWidget(new QLabel(QStringLiteral("m"), this), 5, 2);
  // The buttons keep their column whether or not they are shown.
  inputs->setColumnMinimumWidth(3, CommandUp->sizeHint().width());

  LabelSetumei2 = new QLabel(this);
  LabelSetumei = new QLabel(this);
  auto* notes = new QVBoxLayout;
  notes->setSpacing(2);
  notes->addWidget(LabelSetumei2);
  notes->addWidget(LabelSetumei);
  // This line ends the sentences begun in the labels above. It says "larger than", which matches
  // the tests: an overhang equal to the minimum is still refused.
  notes->addWidget(new QLabel(QStringLiteral("より大きくなければいけません。"), this));

  Image1 = new ui::PictureBox(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(300, 330);
  Image1->SetBorder(true);

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
  for (QPushButton* button : {cmdOK, cmdCancel}) {
    button->setAutoDefault(false);
    button->setMinimumWidth(96);
  }
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });

  auto* left = new QVBoxLayout;
  left->addWidget(typeFrame);
  left->addLayout(inputs);
  left->addLayout(notes);
  left->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(Image1, 0, Qt::AlignTop);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  // The window follows its layout's size hint, so the user cannot resize it and it adapts when
  // parts are shown or hidden.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(top);
  layout->addLayout(buttons);
}

// Runs the dialog modally and returns -1 after OK, 0 otherwise. It fills in nothing itself, so
// Load must have been called. Without an owner, the main form's window is used if there is one.
int16_t DlgHojyoTatehariAid::Show(QWidget* owner) {
  bOKCancel = 0;
  if (!owner && ui::FormHost()) owner = ui::FormHost()->window();
  ui::ShowModal(*this, owner);
  return bOKCancel;
}

void DlgHojyoTatehariAid::Load(int16_t vKataSyori, double vLDash, double vTotalL, double vbx, int16_t vSpanY,
                               double vPitch, double vHariUp, double vHariDown, int16_t vWakuUp, int16_t vWakuDown,
                               int16_t senHaiti) {
  bOKCancel = 0;
  kataSyori_ = vKataSyori;
  // The lengths are rounded on entry so that later comparisons with the rounded total are exact.
  slopeLength_ = Round(vLDash);
  total_ = Round(vTotalL);
  // The width comes in millimetres and is used in metres: 300 becomes 0.3.
  b_ = IsSet(vbx) ? vbx / 1000.0 : kNoValue;
  SpanY = vSpanY;
  Pitch = Round(vPitch);
  HariUp = Round(vHariUp);
  HariDown = Round(vHariDown);
  wakuUp_ = vWakuUp;
  wakuDown_ = vWakuDown;
  // Bolts and anchors need at least one piece if senHaiti is 0 and at least two otherwise, as a
  // single piece covers no length. The frame aid accepts 0 spans.
  if (variant_.coverOffset != 0) minCount_ = senHaiti == 0 ? 1.0f : 2.0f;
  else minCount_ = 0.0f;

  LabelLDash->setText(QString::fromUtf8(vKataSyori != 0 ? "有効のり長" : "のり長"));
  imLDash->SetText(Text(slopeLength_));
  imSpanY->SetText(QString::fromStdString(basImTextCheck::FormatImText(int32_t{vSpanY}, int32_t{-32768}, "#0")));
  imPitch->SetText(Text(Pitch));

  // The placement type is not stored but read from the overhangs. Upper 0.800 with lower 0 gives
  // type 0, the reverse gives type 1, and both zero or both non-zero give type 2. This works
  // because OK sets the overhang of the unused side to 0.
  int type = 2;
  if (HariDown == 0 && HariUp != 0) type = 0;
  else if (HariUp == 0 && HariDown != 0) type = 1;
  // The click handler reads the fields stored above, so the option is selected only after they are
  // set.
  page::Select(OptionTateHari, type);
  imHariUp->SetText(Text(HariUp));
  imHariDown->SetText(Text(HariDown));

  // Minimum overhangs and their labels.
  const double b = b_;
  // With b = 0.3 the factor 1.5 gives 0.450 and 0.5 gives 0.150. Without a width there is no
  // minimum.
  auto times = [b](double f) { return IsSet(b) ? Round(f * b) : kNoValue; };
  auto setumei = [](const std::string& head, double value) {
    return QString::fromStdString(head + basImTextCheck::FormatImText(value, kNoValue, kLength) + " m");
  };
  if (variant_.frameMinima) {
    minUp_ = minDown_ = times(1.5);
    LabelSetumei->setText(setumei("張出し長は b + b/2 =  ", minUp_));
    LabelSetumei2->clear();
  } else {
    // Each end has its own minimum: one and a half widths where a frame member is present, half a
    // width where it is not.
    minUp_ = times(wakuUp_ != 0 ? 1.5 : 0.5);
    minDown_ = times(wakuDown_ != 0 ? 1.5 : 0.5);
    // Only the rock-bolt aid under the RT-frame method writes b2; the number behind the symbol is
    // b_ in either case.
    const std::string symbol = variant_.rtSymbol && KouhouType == kKouhouRTFrame ? "b2" : "b";
    auto head = [&](const char* side, bool member) {
      return std::string(side) + (member ? symbol + " + " + symbol : symbol) + "/2 =  ";
    };
    LabelSetumei2->setText(setumei(head("上張出し長は ", wakuUp_ != 0), minUp_));
    LabelSetumei->setText(setumei(head("下張出し長は ", wakuDown_ != 0), minDown_));
  }
  imTotalLy->SetText(Text(total_));
  // The colours depend on minUp_ and minDown_, so this call has to follow their calculation.
  SetColors();
}

// Qt also routes Escape and the window's close button through reject, so each way of leaving
// without OK reports 0.
void DlgHojyoTatehariAid::reject() {
  bOKCancel = 0;
  QDialog::reject();
}

// Adapts the dialog to the placement type. Type 0 shows only the upper overhang, type 1 only the
// lower one, and type 2 shows both and lets the user type them. A hidden overhang keeps its value
// until OK, so switching back brings it up again.
void DlgHojyoTatehariAid::OptionTateHari_Click(int index) {
  type_ = static_cast<int16_t>(index);
  SetPicture();
  const bool up = type_ != 1;
  const bool down = type_ != 0;
  imHariUp->setVisible(up);
  PictureHariUp->setVisible(!up);
  imHariDown->setVisible(down);
  PictureHariDown->setVisible(!down);
  // The overhang the type derives can only come from "調整".
  SetInputEnabled(*imHariUp, type_ == 2);
  SetInputEnabled(*imHariDown, type_ == 2);
  imHariUp->SetBackColor(type_ == 0 ? kGreyBack : kWindowBack);
  imHariDown->SetBackColor(type_ == 1 ? kGreyBack : kWindowBack);
  CommandUp->setVisible(type_ != 1);
  CommandDown->setVisible(type_ != 0);
  // The total has to be redone, because types 0 and 1 count half a width in place of the hidden
  // overhang.
  CalcTotal();
  SetColors();
}

// Gives the length between the first and last position. With a pitch of 2.000, a count of 5 gives
// 10.000 for spans and 8.000 for bolts or anchors. If the count or pitch is unset, the result is
// kNoValue.
double DlgHojyoTatehariAid::Covered() const {
  if (SpanY == kUnsetCount || !IsSet(Pitch)) return kNoValue;
  return Round((SpanY - variant_.coverOffset) * Pitch);
}

// Sets one overhang to whatever the slope length leaves over. If a value it needs is unset, it
// returns without changing anything.
void DlgHojyoTatehariAid::Derive(bool upper) {
  const double c = Covered();
  if (!IsSet(c) || !IsSet(slopeLength_)) return;
  const double d = slopeLength_ - c;
  const double half = IsSet(b_) ? b_ / 2 : kNoValue;
  // Here the type decides which overhang is set and the argument is ignored. A slope of 12.000
  // with 10.000 covered and b = 0.3 gives 12 - 10 - 0.15 = 1.850. The result is negative when the
  // covered part is too long; it is then shown in red and refused at OK.
  if (type_ == 0 || type_ == 1) {
    if (!IsSet(half)) return;
    double& hari = type_ == 0 ? HariUp : HariDown;
    hari = Round(d - half);
    (type_ == 0 ? imHariUp : imHariDown)->SetText(Text(hari));
  } else {
    // With free placement the other overhang is kept and this one takes the rest: 12.000 - 10.000
    // - 0.800 gives 1.200.
    const double other = upper ? HariDown : HariUp;
    if (!IsSet(other)) return;
    double& hari = upper ? HariUp : HariDown;
    hari = Round(d - other);
    (upper ? imHariUp : imHariDown)->SetText(Text(hari));
  }
  CalcTotal();
  SetColors();
}

void DlgHojyoTatehariAid::CommandUp_Click() { Derive(true); }
void DlgHojyoTatehariAid::CommandDown_Click() { Derive(false); }

// Adds the covered length and both ends. For type 0, 10.000 covered, b = 0.3 and an upper overhang
// of 1.850 give 12.000. Unset ends count as zero, but without a count or pitch the previous total
// stays.
void DlgHojyoTatehariAid::CalcTotal() {
  const double c = Covered();
  if (!IsSet(c)) return;
  const double half = IsSet(b_) ? b_ / 2 : 0.0;
  double t = c;
  if (type_ == 0) t += half + (IsSet(HariUp) ? HariUp : 0.0);
  else if (type_ == 1) t += half + (IsSet(HariDown) ? HariDown : 0.0);
  else t += (IsSet(HariUp) ? HariUp : 0.0) + (IsSet(HariDown) ? HariDown : 0.0);
  // Rounding with the same pattern as slopeLength_ is what allows the two to be compared with ==
  // and !=.
  total_ = Round(t);
  imTotalLy->SetText(Text(total_));
}

// Marks in red what OK would refuse, without stopping the user. An overhang exactly at its minimum
// is already red.
void DlgHojyoTatehariAid::SetColors() {
  imHariUp->SetForeColor(IsSet(HariUp) && HariUp <= minUp_ ? kRed : kBlack);
  imHariDown->SetForeColor(IsSet(HariDown) && HariDown <= minDown_ ? kRed : kBlack);
  // This must stay the same test as in cmdOK_Click, or the colour and the message would disagree.
  const bool wrong = variant_.totalMustEqual ? total_ != slopeLength_ : total_ > slopeLength_;
  imTotalLy->SetForeColor(wrong ? kRed : kBlack);
}

void DlgHojyoTatehariAid::SetPicture() {
  int index = 0;
  if (variant_.frameMinima) {
    // Pictures 1 to 3 are the three types without shoulder treatment and 4 to 6 the same with it,
    // so type 1 with treatment uses picture 5.
    index = type_ + (kataSyori_ == 0 ? 1 : 4);
  } else if (type_ == 0) {
    index = wakuUp_ == -1 ? 1 : 2;
  } else if (type_ == 1) {
    index = wakuDown_ == -1 ? 3 : 4;
  } else {
    const bool up = wakuUp_ != 0, down = wakuDown_ != 0;
    // Free placement has four pictures, one for each combination of members at the ends: both 5,
    // upper only 6, lower only 7, none 8.
    index = up && down ? 5 : up ? 6 : down ? 7 : 8;
  }
  Image1->SetImageListPicture(QString::fromLatin1(kataSyori_ != 0 ? variant_.imagesWith : variant_.imagesWithout),
                              index);
}

std::string DlgHojyoTatehariAid::LengthName() const { return kataSyori_ != 0 ? "有効のり長" : "のり長"; }

// Shows the message with a plain OK button. The range messages force the information icon, while
// the others use the variant's own. The callers drop the result and simply leave the click
// handler, so the dialog stays open.
bool DlgHojyoTatehariAid::Refuse(const std::string& message, bool information) {
  ui::MsgBox(message, ui::MsgButtons::Ok, information ? ui::MsgIcon::Information : variant_.okIcon, AppTitle);
  return false;
}

// Runs the checks in order and stops at the first that fails: overhang range, total length, then
// minimum overhang. The total is recalculated first so that the checks work on the current fields.
void DlgHojyoTatehariAid::cmdOK_Click() {
  CalcTotal();
  SetColors();
  auto range = [](const char* name) {
    return std::string(name) + "に範囲外の数値が入力されました。\n\n入力範囲：　0.000 ～ 9.999";
  };
  if (IsSet(HariUp) && HariUp > kMaxHari) return void(Refuse(range("上張出し長"), true));
  if (IsSet(HariDown) && HariDown > kMaxHari) return void(Refuse(range("下張出し長"), true));
  // For a slope of 12.000, a total of 11.900 is refused by the frame aid but accepted for bolts
  // and anchors; 12.100 is refused by all three.
  if (variant_.totalMustEqual ? slopeLength_ != total_ : slopeLength_ < total_) {
    const char* tail = variant_.totalMustEqual ? " と一致していません。" : " を超えています。";
    return void(Refuse("縦枠の全長 が " + LengthName() + tail, false));
  }
  // An unset overhang counts as below its minimum.
  auto tooShort = [](double hari, double minimum) { return !IsSet(hari) || hari <= minimum; };
  auto invalid = [](const char* side, int16_t member) {
    return std::string(side) + " が " + (member != 0 ? "b + b/2" : "b/2") + " 以下となっているため張出しとしては無効です。";
  };
  // Only an overhang the type really has is tested; the hidden one may hold an old value.
  if (type_ != 1 && tooShort(HariUp, minUp_)) return void(Refuse(invalid("上張出し長", wakuUp_), false));
  if (type_ != 0 && tooShort(HariDown, minDown_)) return void(Refuse(invalid("下張出し長", wakuDown_), false));
  // The unused side is cleared only after the checks, so a refused OK does not lose its value. The
  // zero also lets Load recognise the type next time.
  if (type_ == 0) HariDown = 0;
  if (type_ == 1) HariUp = 0;
  // This has to be set before the dialog closes, because Show returns it as soon as the modal loop
  // ends.
  bOKCancel = -1;
  accept();
}

// The check works on a double with kNoValue as its unset mark, so the count is converted before it
// and back after it. A refused entry leaves SpanY and the total as they were.
void DlgHojyoTatehariAid::imSpanY_LostFocus() {
  double count = SpanY == kUnsetCount ? kNoValue : SpanY;
  if (page::CheckOnLeave(*imSpanY, CountFacts(variant_, minCount_), count) == page::Leave::Refused) return;
  SpanY = IsSet(count) ? count : kUnsetCount;
  CalcTotal();
  SetColors();
}

void DlgHojyoTatehariAid::imPitch_LostFocus() {
  // Pitch already uses kNoValue for unset, so it is passed directly and needs no conversion like
  // the count.
  if (page::CheckOnLeave(*imPitch, PitchFacts(variant_), Pitch) == page::Leave::Refused) return;
  CalcTotal();
  SetColors();
}

void DlgHojyoTatehariAid::imHariUp_LostFocus() {
  // Only the range 0 to 9.999 is enforced here. An overhang below its minimum is accepted for now
  // and turns red, so the user can still adjust the other values.
  if (page::CheckOnLeave(*imHariUp, kHariUp, HariUp) == page::Leave::Refused) return;
  CalcTotal();
  SetColors();
}

void DlgHojyoTatehariAid::imHariDown_LostFocus() {
  if (page::CheckOnLeave(*imHariDown, kHariDown, HariDown) == page::Leave::Refused) return;
  CalcTotal();
  SetColors();
}

DlgHojyoTatehari::DlgHojyoTatehari(QWidget* parent) : DlgHojyoTatehariAid(kFrame, parent) {}

void DlgHojyoTatehari::SetData(int16_t& vKataSyori, double& vLDash, double& vTotalL, double& vbx, int16_t& vSpanY,
                               double& vPitch, double& vHariUp, double& vHariDown, int16_t& vWakuUp,
                               int16_t& vWakuDown) {
  // Load takes its arguments by value, so the caller's variables stay unchanged. The closing 0
  // stands for senHaiti, which Load ignores when the variant's coverOffset is 0.
  Load(vKataSyori, vLDash, vTotalL, vbx, vSpanY, vPitch, vHariUp, vHariDown, vWakuUp, vWakuDown, 0);
}

DlgHojyoTatehariRock::DlgHojyoTatehariRock(QWidget* parent) : DlgHojyoTatehariAid(kRock, parent) {}

// Differs from the frame aid in the last argument: senHaiti decides whether a single bolt is
// enough or two are required.
void DlgHojyoTatehariRock::SetData(int16_t& vKataSyori, double& vLDash, double& vTotalL, double& vbx,
                                   int16_t& vSpanY, double& vPitch, double& vHariUp, double& vHariDown,
                                   int16_t& vWakuUp, int16_t& vWakuDown, int16_t& senHaiti) {
  Load(vKataSyori, vLDash, vTotalL, vbx, vSpanY, vPitch, vHariUp, vHariDown, vWakuUp, vWakuDown, senHaiti);
}

DlgHojyoTatehariAnchor::DlgHojyoTatehariAnchor(QWidget* parent) : DlgHojyoTatehariAid(kAnchor, parent) {}

// Follows the same path as the rock-bolt aid, including the lower limit on the count taken from
// senHaiti; only the captions, pictures and the b2 symbol differ.
void DlgHojyoTatehariAnchor::SetData(int16_t& vKataSyori, double& vLDash, double& vTotalL, double& vbx,
                                     int16_t& vSpanY, double& vPitch, double& vHariUp, double& vHariDown,
                                     int16_t& vWakuUp, int16_t& vWakuDown, int16_t& senHaiti) {
  Load(vKataSyori, vLDash, vTotalL, vbx, vSpanY, vPitch, vHariUp, vHariDown, vWakuUp, vWakuDown, senHaiti);
}
