/*
 * Edits the spacing conditions of a frame on a working copy and shows the member counts as they
 * change. SetData loads the copy, fills the controls and arranges them; GetData hands the copy
 * back. In between, handlers store a control's value in the copy and then refresh the count that
 * depends on it, Ny or Nx. The shape decides whether individual spacings are possible, and the
 * calculation pattern swaps the spacing frames for the trial ranges. The shape has to be applied
 * before the pattern, which places the frames by the height the shape gave them.
 */
#include "pages/frame/frm_gt_frame_haiti.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/calc/gt_frame_calc.h"
#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/ui/caption.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/common_control.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_number.h"
#include "platform/ui/im_text.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/spread.h"
#include "platform/ui/twips.h"
#include "reference/explain/explain_dialogs.h"
#include "shell/im_text_check.h"
#include "shell/number_box.h"
#include "shell/page_helpers.h"

namespace {

constexpr float kSpanMin = 0.01f, kSpanMax = 9.99f;  // m, every spacing and range value
// Stands in a result box while the input does not yet allow a count.
constexpr const char* kNoCount = "**";
// The position in this list is the value stored as NyType and NxType, so the order must not
// change.
constexpr const char* kHasuuItems[] = {"最小本数とする", "最大本数とする"};
constexpr const char* kPictures = "frmGTFrameHaiti/ImageList";
// Gaps between the frames of the body, in pixels.
constexpr int kGap = 8;
constexpr int kFrameWidth = 330;

// Every spacing and range value, m: a length box that empties what it does
// not hold on leaving.
constexpr page::BoxFacts kSpan{"", "", "", "", "", kSpanMin, kSpanMax, "#0.00", "#0.00"};
constexpr page::BoxFacts kYokoHonsuu{"imNYokoHonsuu", "", "", "", "横枠本数", 2, 99, "0", "0"};

ui::ImNumber* LengthBox(const char* name, QWidget* parent) {
  page::BoxFacts facts = kSpan;
  facts.name = name;
  return page::MakeNumberBox(facts, parent);
}

void ShowLength(ui::ImNumber& box, const MLength& length) { page::FillLength(box, length); }

MLength ReadLength(const ui::ImNumber& box) { return page::ReadLength(box); }

QLabel* Label(const char* text, QWidget* parent) { return new ui::Caption(QString::fromUtf8(text), parent); }

QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  // Inside a QDialog an auto-default button can be pressed by Enter; switched off, Enter in a box
  // does not open the explanation.
  button->setAutoDefault(false);
  return button;
}

ui::ComboBox* HasuuCombo(const char* name, QWidget* parent) {
  auto* combo = new ui::ComboBox(parent);
  combo->setObjectName(name);
  for (const char* item : kHasuuItems) combo->AddItem(QString::fromUtf8(item));
  return combo;
}

ui::ImText* ResultBox(const char* name, QWidget* parent) {
  auto* box = new ui::ImText(parent);
  box->setObjectName(name);
  box->SetReadOnlyLook(true);
  box->SetBackColor(QColor(255, 255, 193));
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box->setFixedWidth(56);
  return box;
}

// A row "caption symbol [box] unit" of a spacing frame.
void AddLengthRow(QGridLayout& grid, int row, const char* caption, const char* symbol, ui::ImNumber* box,
                  QWidget* parent) {
  ui::SetItemName(*box, QString::fromUtf8(caption));
  grid.addWidget(Label(caption, parent), row, 0);
  grid.addWidget(Label(symbol, parent), row, 1);
  grid.addWidget(box, row, 2);
  grid.addWidget(Label("(m)", parent), row, 3);
  // An empty fifth column takes the spare width, which keeps the four used ones together at the
  // left.
  grid.setColumnStretch(4, 1);
}

}  // namespace

// Controls are built first, then measured, then connected; only at the end are the shape and
// pattern applied, which hide some of them. The measuring depends on this order, since a hidden
// widget no longer counts in a layout's size hint.
frmGTFrameHaiti::frmGTFrameHaiti(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("枠の配置条件");

  OptOnePatern = new ui::OptionButton("標準計算（配置間隔：1パターン）", this);
  OptOnePatern->setObjectName("OptOnePatern");
  OptTrialPatern = new ui::OptionButton("トライアル計算（配置間隔：複数パターン）", this);
  OptTrialPatern->setObjectName("OptTrialPatern");
  CmdKaisetu = new ui::FlatButton("解説", this);
  CmdKaisetu->setObjectName("CmdKaisetu");

  // Has no layout of its own: PlaceFrames positions its children and sets its size.
  FrameBody = new QWidget(this);

  FrameYokoSpan = new QGroupBox("縦枠間隔 （横方向）", FrameBody);
  imNTateSpan = LengthBox("imNTateSpan", FrameYokoSpan);
  auto* tate = new QGridLayout(FrameYokoSpan);
  AddLengthRow(*tate, 0, "縦枠間隔", "ｌx　　=", imNTateSpan, FrameYokoSpan);

  Frame1Patern = new QGroupBox("横枠間隔 （縦方向）", FrameBody);
  auto* options = new QHBoxLayout;
  options->addWidget(OptSpanType.Add(0, "一定間隔", Frame1Patern));
  options->addWidget(OptSpanType.Add(1, "任意の間隔", Frame1Patern));
  options->addStretch();
  FrameTateSpan = new QWidget(Frame1Patern);
  imNYokoSpan = LengthBox("imNYokoSpan", FrameTateSpan);
  auto* yoko = new QGridLayout(FrameTateSpan);
  yoko->setContentsMargins(0, 0, 0, 0);
  AddLengthRow(*yoko, 0, "横枠間隔", "ｌｙ　　=", imNYokoSpan, FrameTateSpan);
  imNYokoHonsuu = page::MakeNumberBox(kYokoHonsuu, Frame1Patern);
  LblYokoHonsuu = {Label("横枠本数", Frame1Patern), Label("=", Frame1Patern), Label("(本)", Frame1Patern)};
  auto* count = new QHBoxLayout;
  count->addWidget(LblYokoHonsuu[0]);
  count->addWidget(LblYokoHonsuu[1]);
  count->addWidget(imNYokoHonsuu);
  count->addWidget(LblYokoHonsuu[2]);
  count->addStretch();
  SpdSpan = new ui::Spread(Frame1Patern);
  SpdSpan->setObjectName("SpdSpan");
  {
    ui::Spread& grid = *SpdSpan;
    grid.SetMaxCols(1);
    // Starts without rows; BuildSpanRows makes one per spacing once the number is known.
    grid.SetMaxRows(0);
    CommonControl::SetSpreadColor(grid);
    grid.SetText(1, 0, "横枠間隔 ly\r(m)");
    grid.SetColWidth(0, 64);
    grid.SetColWidth(1, 110);
    grid.setFixedSize(grid.ColWidth(0) + grid.ColWidth(1) + 24, 200);
  }
  auto* frame1 = new QVBoxLayout(Frame1Patern);
  frame1->addLayout(options);
  frame1->addWidget(FrameTateSpan);
  frame1->addLayout(count);
  frame1->addWidget(SpdSpan, 0, Qt::AlignLeft);
  frame1->addStretch();

  FrameTrialPatern = new QGroupBox("枠間隔", FrameBody);
  auto* trial = new QGridLayout(FrameTrialPatern);
  // Builds one range row. The boxes are indexed 0 start, 1 end, 2 pitch, an order that
  // FillControls and the two trial handlers rely on.
  auto addRange = [&](int row, const char* caption, const char* symbol, std::array<ui::ImNumber*, 3>& boxes,
                      const char* name) {
    for (int i = 0; i < 3; ++i) {
      // Named as an element of the control array ("imNTateTrial0").
      const QByteArray element = QByteArray(name) + QByteArray::number(i);
      // The name's buffer ends with this pass of the loop, so it may be used during the call but
      // not kept.
      boxes[static_cast<std::size_t>(i)] = LengthBox(element.constData(), FrameTrialPatern);
      ui::SetItemName(*boxes[static_cast<std::size_t>(i)], QString::fromUtf8(caption));
    }
    trial->addWidget(Label(caption, FrameTrialPatern), row, 0);
    trial->addWidget(Label(symbol, FrameTrialPatern), row, 1);
    trial->addWidget(boxes[0], row, 2);
    trial->addWidget(Label("～", FrameTrialPatern), row, 3);
    trial->addWidget(boxes[1], row, 4);
    trial->addWidget(Label("(ピッチ)", FrameTrialPatern), row, 5);
    trial->addWidget(boxes[2], row, 6);
    trial->addWidget(Label("(m)", FrameTrialPatern), row, 7);
  };
  addRange(0, "縦枠間隔", "ｌx　　=", imNTateTrial, "imNTateTrial");
  addRange(1, "横枠間隔", "ｌｙ　　=", imNYokoTrial, "imNYokoTrial");
  trial->setColumnStretch(8, 1);

  PicWaku = new ui::PictureBox(FrameBody);
  PicWaku->setObjectName("PicWaku");
  PicWaku->setFixedSize(360, 300);
  PicWaku->SetBackColor(Qt::white);
  PicWaku->SetBorder(true);

  FrameHasuu = new QGroupBox("すべり部分に含まれる枠本数の計算条件", this);
  CmbHasuuNy = HasuuCombo("CmbHasuuNy", FrameHasuu);
  CmbHasuuNx = HasuuCombo("CmbHasuuNx", FrameHasuu);
  LblHasuuNx = Label("横枠本数 Nx    計算値", FrameHasuu);
  CmdNyKaisetu = Button("参考", "CmdNyKaisetu", FrameHasuu);
  CmdNxKaisetu = Button("参考", "CmdNxKaisetu", FrameHasuu);
  auto* hasuu = new QGridLayout(FrameHasuu);
  hasuu->addWidget(Label("縦枠本数 Ny", FrameHasuu), 0, 0);
  hasuu->addWidget(CmbHasuuNy, 0, 1);
  hasuu->addWidget(CmdNyKaisetu, 0, 2);
  hasuu->addWidget(LblHasuuNx, 1, 0);
  hasuu->addWidget(CmbHasuuNx, 1, 1);
  hasuu->addWidget(CmdNxKaisetu, 1, 2);
  hasuu->setColumnStretch(3, 1);

  FrameKekkaNxNy = new QGroupBox("（計算結果）", this);
  imTNy = ResultBox("imTNy", FrameKekkaNxNy);
  imTNx = ResultBox("imTNx", FrameKekkaNxNy);
  auto* kekka = new QGridLayout(FrameKekkaNxNy);
  kekka->addWidget(Label("Ny　　=", FrameKekkaNxNy), 0, 0);
  kekka->addWidget(imTNy, 0, 1);
  kekka->addWidget(Label("（本）", FrameKekkaNxNy), 0, 2);
  kekka->addWidget(Label("Nx　　=", FrameKekkaNxNy), 1, 0);
  kekka->addWidget(imTNx, 1, 1);
  kekka->addWidget(Label("（本）", FrameKekkaNxNy), 1, 2);

  auto* patern = new QHBoxLayout;
  patern->addWidget(OptOnePatern);
  patern->addSpacing(24);
  patern->addWidget(OptTrialPatern);
  patern->addSpacing(24);
  patern->addWidget(CmdKaisetu);
  patern->addStretch();
  auto* counts = new QHBoxLayout;
  counts->addWidget(FrameHasuu);
  counts->addWidget(FrameKekkaNxNy);
  counts->addStretch();
  auto* page = new QVBoxLayout(this);
  page->addLayout(patern);
  page->addWidget(FrameBody, 0, Qt::AlignLeft | Qt::AlignTop);
  page->addLayout(counts);
  page->addStretch();

  // The frames keep one width, so that the picture beside them and the
  // trial frame above the picture line up in every pattern.
  for (QGroupBox* frame : {FrameYokoSpan, Frame1Patern}) frame->setFixedWidth(kFrameWidth);
  // Fixed now because ApplyShape copies this height to the frame below it.
  FrameYokoSpan->setFixedHeight(FrameYokoSpan->sizeHint().height());
  // Taken while the options, the count row and the grid are all still shown, so it is the full
  // height that ApplyShape gives back for shapes with individual spacings.
  frame1Height_ = Frame1Patern->sizeHint().height();
  FrameTrialPatern->setFixedSize(FrameTrialPatern->sizeHint());

  OptOnePatern->onClick = [this] { OptOnePatern_Click(); };
  OptTrialPatern->onClick = [this] { OptTrialPatern_Click(); };
  OptSpanType.onClick = [this](int index) { OptSpanType_Click(index); };
  CmbHasuuNy->onClick = [this] { CmbHasuuNy_Click(); };
  CmbHasuuNx->onClick = [this] { CmbHasuuNx_Click(); };
  imNTateSpan->onLostFocus = [this] { imNTateSpan_LostFocus(); };
  imNYokoSpan->onLostFocus = [this] { imNYokoSpan_LostFocus(); };
  imNYokoHonsuu->onLostFocus = [this] { imNYokoHonsuu_LostFocus(); };
  // Delete empties the box and stores at once, so the count follows without waiting for the focus
  // to leave.
  imNTateSpan->onKeyDown = [this](int16_t& key, int16_t) {
    OnDelete(*imNTateSpan, key, &frmGTFrameHaiti::imNTateSpan_LostFocus);
  };
  imNYokoSpan->onKeyDown = [this](int16_t& key, int16_t) {
    OnDelete(*imNYokoSpan, key, &frmGTFrameHaiti::imNYokoSpan_LostFocus);
  };
  imNYokoHonsuu->onKeyDown = [this](int16_t& key, int16_t) {
    OnDelete(*imNYokoHonsuu, key, &frmGTFrameHaiti::imNYokoHonsuu_LostFocus);
  };
  for (int i = 0; i < 3; ++i) {
    ui::ImNumber* tateBox = imNTateTrial[static_cast<std::size_t>(i)];
    ui::ImNumber* yokoBox = imNYokoTrial[static_cast<std::size_t>(i)];
    tateBox->onLostFocus = [this, i] { imNTateTrial_LostFocus(i); };
    yokoBox->onLostFocus = [this, i] { imNYokoTrial_LostFocus(i); };
    // OnDelete cannot serve here, because its store method takes no index; the steps are the same.
    tateBox->onKeyDown = [this, i, tateBox](int16_t& key, int16_t) {
      if (key != ui::kKeyDelete) return;
      CommonControl::ClearTextOnDelete(key, *tateBox);
      imNTateTrial_LostFocus(i);
    };
    yokoBox->onKeyDown = [this, i, yokoBox](int16_t& key, int16_t) {
      if (key != ui::kKeyDelete) return;
      CommonControl::ClearTextOnDelete(key, *yokoBox);
      imNYokoTrial_LostFocus(i);
    };
  }
  SpdSpan->onChange = [this](int col, int row) { SpdSpan_Change(col, row); };
  SpdSpan->onLeaveCell = [this](int col, int row, int, int, bool&) { SpdSpan_LeaveCell(col, row); };
  SpdSpan->onKeyDown = [this](int16_t& keyCode, int16_t) { SpdSpan_KeyDown(keyCode); };
  connect(CmdNyKaisetu, &QPushButton::clicked, this, [this] { CmdNyKaisetu_Click(); });
  connect(CmdNxKaisetu, &QPushButton::clicked, this, [this] { CmdNxKaisetu_Click(); });
  CmdKaisetu->onClick = [this] { CmdKaisetu_Click(); };

  // No data has been set yet, so this lays the page out for the initial values; SetData does the
  // same again with the loaded ones.
  ApplyShape();
  ApplyPatern(0);
}

// store is the box's own lost-focus handler, so deleting and leaving take the same path into the
// data.
void frmGTFrameHaiti::OnDelete(ui::ImNumber& box, int16_t keyCode, void (frmGTFrameHaiti::*store)()) {
  if (keyCode != ui::kKeyDelete) return;
  CommonControl::ClearTextOnDelete(keyCode, box);
  (this->*store)();
}

// --- the page operations -----------------------------------------------------------------

void frmGTFrameHaiti::SetData(CDataGTFHaiti& vData, int16_t shapeKind, CDataGTFHoukaiInf& houkaiInf,
                              const MLength& wakuHaba) {
  // Edits go to this copy; the caller's object receives them only through GetData.
  DataGTFHaiti.Copy(vData);
  KeijyouType = shapeKind;
  DataHoukai.Copy(houkaiInf);
  // Through its metre value; a width without value stays without one.
  if (wakuHaba.IsNull()) WakuHaba.InitData();
  else WakuHaba.SetM(wakuHaba.M());
  // Last, because the counts shown while filling need KeijyouType, DataHoukai and WakuHaba as
  // well.
  FillControls();
  move(0, 0);
}

void frmGTFrameHaiti::GetData(CDataGTFHaiti& vData) {
  // Takes the copy as stored, without reading the controls: a value still being typed counts only
  // after its box has lost the focus.
  page::Commit(vData, DataGTFHaiti);
}

void frmGTFrameHaiti::FillControls() {
  // Held in a local so that the loaded pattern is the one applied at the end, even if setting the
  // options runs handlers that write the field.
  const int16_t patern = DataGTFHaiti.CalcPaternType;
  OptOnePatern->SetValue(patern == 0);
  OptTrialPatern->SetValue(patern == 1);
  CmbHasuuNy->SetListIndex(DataGTFHaiti.NyType);
  CmbHasuuNx->SetListIndex(DataGTFHaiti.NxType);
  const int16_t count = DataGTFHaiti.YokoDanSuu;
  // The no-value number must not appear as a count, so it empties the box.
  imNYokoHonsuu->SetValue(count == kNoValueInt16 ? std::nullopt : std::optional<double>(count));
  ShowLength(*imNTateSpan, DataGTFHaiti.TateSpan);
  ShowLength(*imNYokoSpan, DataGTFHaiti.YokoSpan);
  const CDataGTFTrialRange& tate = DataGTFHaiti.TrialRangeTate;
  const CDataGTFTrialRange& yoko = DataGTFHaiti.TrialRangeYoko;
  const MLength* tateValues[3] = {&tate.StartValue, &tate.EndValue, &tate.Pich};
  const MLength* yokoValues[3] = {&yoko.StartValue, &yoko.EndValue, &yoko.Pich};
  for (std::size_t i = 0; i < 3; ++i) {
    ShowLength(*imNTateTrial[i], *tateValues[i]);
    ShowLength(*imNYokoTrial[i], *yokoValues[i]);
  }
  // Clears every cell, so it has to come before the stored spacings are written.
  BuildSpanRows();
  const CDataGTFHaiti& h = DataGTFHaiti;
  // Bounded by list and grid, since the stored list can be shorter or longer than the number of
  // spacings; with 3 entries and 5 rows the last two rows stay blank.
  for (int32_t i = 1; i <= std::min<int32_t>(h.YokoSpanList.Count(), SpdSpan->MaxRows()); ++i) {
    const MLength& s = h.YokoSpanList.Item(static_cast<int16_t>(i));
    if (s.IsNull()) continue;
    int16_t unit = kMLengthGlobal;
    SpdSpan->SetText(1, static_cast<int>(i), QString::fromStdString(basImTextCheck::MmToText(s.mm(), unit)));
  }
  GetSpreadSpan();
  ApplyShape();
  // After ApplyShape, which may have changed the spacing type that selects the picture and the
  // height that sizes the body.
  ApplyPatern(patern);
}

// --- what depends on the shape and the pattern -------------------------------------------------

void frmGTFrameHaiti::ApplyShape() {
  // With kEnko only a constant spacing exists: the type options and the count row go, the frame
  // shrinks to the height of the one above, and the choice for Nx appears.
  const bool enko = KeijyouType == kEnko;
  for (int k = 0; k < 2; ++k) OptSpanType[k].setVisible(!enko);
  for (QLabel* label : LblYokoHonsuu) label->setVisible(!enko);
  CmbHasuuNx->setVisible(enko);
  if (enko) {
    Frame1Patern->setFixedHeight(FrameYokoSpan->height());
    // Overwrites a stored individual spacing, so GetData then returns type 0 as well; the spacing
    // list itself is not cleared here.
    DataGTFHaiti.YokoSpanType = 0;
  } else {
    Frame1Patern->setFixedHeight(frame1Height_);
  }
  // Called directly so that visibility, picture and Nx are settled whether or not setting the
  // option runs its handler. Any type but 0 is taken as 1.
  OptSpanType_Click(DataGTFHaiti.YokoSpanType == 0 ? 0 : 1);
  OptSpanType[DataGTFHaiti.YokoSpanType == 0 ? 0 : 1].SetValue(true);
}

void frmGTFrameHaiti::ApplyPatern(int16_t patern) {
  // Anything but 1 becomes the standard calculation, so later tests need to look at 1 only.
  DataGTFHaiti.CalcPaternType = patern == 1 ? 1 : 0;
  const bool trial = DataGTFHaiti.CalcPaternType == 1;
  Frame1Patern->setVisible(!trial);
  FrameYokoSpan->setVisible(!trial);
  FrameKekkaNxNy->setVisible(!trial);
  FrameTrialPatern->setVisible(trial);
  // Pictures count from 1: constant spacing 1, individual spacing 2, trial 3.
  PicWaku->SetImageListPicture(kPictures, trial ? 3 : DataGTFHaiti.YokoSpanType + 1);
  PlaceFrames();
}

// The frames stand at fixed places of the body: lx above ly, the trial
// frame at their top left; the picture beside lx in one layout, below the
// trial frame in the trial calculation.
void frmGTFrameHaiti::PlaceFrames() {
  FrameYokoSpan->move(0, 0);
  Frame1Patern->move(0, FrameYokoSpan->height() + kGap);
  FrameTrialPatern->move(Frame1Patern->x(), FrameYokoSpan->y());
  QPoint picture;
  QRect used;
  if (DataGTFHaiti.CalcPaternType == 1) {
    // At 96 dpi a pixel is 15 twips, so 250 twips are about 17 pixels.
    picture = {FrameTrialPatern->x(), FrameTrialPatern->y() + FrameTrialPatern->height() + ui::TwipsToPixels(250)};
    used = FrameTrialPatern->geometry();
  } else {
    picture = {FrameYokoSpan->x() + FrameYokoSpan->width() + ui::TwipsToPixels(200),
               FrameYokoSpan->y() + ui::TwipsToPixels(500)};
    // Covers both spacing frames, because the lower one can reach below the picture.
    used = FrameYokoSpan->geometry().united(Frame1Patern->geometry());
  }
  PicWaku->move(picture);
  used = used.united(PicWaku->geometry());
  // QRect::right is the last pixel inside, so a frame at x = 0 of width 330 reports 329 and needs
  // 1 added.
  FrameBody->setFixedSize(used.right() + 1, used.bottom() + 1);
}

// --- events ------------------------------------------------------------------------------------

void frmGTFrameHaiti::OptOnePatern_Click() {
  ApplyPatern(0);
  // The boxes may be stale, because both functions return early in the trial pattern; they work
  // again only after ApplyPatern has reset it.
  ShowNy();
  ShowNx();
}

void frmGTFrameHaiti::OptTrialPatern_Click() { ApplyPatern(1); }

void frmGTFrameHaiti::OptSpanType_Click(int index) {
  DataGTFHaiti.YokoSpanType = static_cast<int16_t>(index);
  const bool constant = index == 0;
  FrameTateSpan->setVisible(constant);
  SpdSpan->setVisible(!constant);
  imNYokoHonsuu->setVisible(!constant);
  for (QLabel* label : LblYokoHonsuu) label->setVisible(!constant && KeijyouType != kEnko);
  // In the trial pattern picture 3 stays; ApplyPatern picks the spacing picture on return.
  if (DataGTFHaiti.CalcPaternType != 1) PicWaku->SetImageListPicture(kPictures, index + 1);
  ShowNx();
}

void frmGTFrameHaiti::CmbHasuuNy_Click() {
  // A combo without a selection may report a negative index; it is stored as 0, the first choice.
  DataGTFHaiti.NyType = static_cast<int16_t>(std::max(0, CmbHasuuNy->ListIndex()));
  ShowNy();
}

void frmGTFrameHaiti::CmbHasuuNx_Click() {
  DataGTFHaiti.NxType = static_cast<int16_t>(std::max(0, CmbHasuuNx->ListIndex()));
  ShowNx();
}

void frmGTFrameHaiti::imNTateSpan_LostFocus() {
  DataGTFHaiti.TateSpan = ReadLength(*imNTateSpan);
  // This spacing feeds Ny, the one between the horizontal members feeds Nx, so one recount is
  // enough.
  ShowNy();
}

void frmGTFrameHaiti::imNYokoSpan_LostFocus() {
  DataGTFHaiti.YokoSpan = ReadLength(*imNYokoSpan);
  ShowNx();
}

void frmGTFrameHaiti::imNYokoHonsuu_LostFocus() {
  const int16_t count = basImTextCheck::ImNumberToInteger(*imNYokoHonsuu);
  // Passing through the box without a change must not lose the typed spacings: 5 left as 5 returns
  // here, 5 changed to 6 empties the list.
  if (count == DataGTFHaiti.YokoDanSuu) return;
  // Another count: the spacings typed for the old one are dropped.
  DataGTFHaiti.YokoSpanList.Clear();
  DataGTFHaiti.YokoDanSuu = count;
  // One entry per spacing, as many as BuildSpanRows makes rows, so that row i and entry i belong
  // together.
  for (int16_t i = 1; i <= DataGTFHaiti.YokoSpanSuu(); ++i) DataGTFHaiti.YokoSpanList.AddNew();
  BuildSpanRows();
  GetSpreadSpan();
  ShowNx();
}

// No count follows, as the result frame is hidden in the trial pattern.
void frmGTFrameHaiti::imNTateTrial_LostFocus(int index) {
  CDataGTFTrialRange& range = DataGTFHaiti.TrialRangeTate;
  MLength* values[3] = {&range.StartValue, &range.EndValue, &range.Pich};
  *values[index] = ReadLength(*imNTateTrial[static_cast<std::size_t>(index)]);
}

void frmGTFrameHaiti::imNYokoTrial_LostFocus(int index) {
  CDataGTFTrialRange& range = DataGTFHaiti.TrialRangeYoko;
  MLength* values[3] = {&range.StartValue, &range.EndValue, &range.Pich};
  *values[index] = ReadLength(*imNYokoTrial[static_cast<std::size_t>(index)]);
}

void frmGTFrameHaiti::SpdSpan_Change(int, int) {
  GetSpreadSpan();
  ShowNx();
}

void frmGTFrameHaiti::SpdSpan_LeaveCell(int col, int row) {
  // The number cell accepts 0, which is below the smallest spacing of 0.01, so a zero is cleared
  // before the list is read.
  if (col == 1) CommonControl::ClearSpreadZero(*SpdSpan, col, row);
  GetSpreadSpan();
  ShowNx();
}

void frmGTFrameHaiti::SpdSpan_KeyDown(int16_t& keyCode) {
  // A key that deletes nothing ends here; typed text arrives through the change event.
  if (!CommonControl::ClearSpreadBlockOnDelete(*SpdSpan, keyCode)) return;
  GetSpreadSpan();
  ShowNx();
}

void frmGTFrameHaiti::CmdNyKaisetu_Click() { DlgNyTate::ShowForm(KeijyouType, window()); }

void frmGTFrameHaiti::CmdNxKaisetu_Click() {
  if (KeijyouType == kEnko) DlgNxYoko::Show(window());
  else DlgNx::Show(window());
}

void frmGTFrameHaiti::CmdKaisetu_Click() { DlgKaisetuGTFrameKankaku::ShowForm(KeijyouType, window()); }

// --- the spacing grid --------------------------------------------------------------------------

void frmGTFrameHaiti::BuildSpanRows() {
  ui::Spread& grid = *SpdSpan;
  const int rows = std::max<int>(0, DataGTFHaiti.YokoSpanSuu());
  // Redrawing is off until all rows are set, which spares a repaint per cell; it has to be
  // switched on again before returning.
  grid.SetReDraw(false);
  grid.SetMaxRows(rows);
  for (int row = 1; row <= rows; ++row) {
    grid.SetText(0, row, QString::number(row) + "段目");
    grid.SetCellType({1, row}, ui::CellType::Number(0, kSpanMax, 2));
    grid.SetText(1, row, QString());
  }
  grid.SetReDraw(true);
}

// Each cell gives its spacing; an emptied cell leaves its spacing without
// value, so that no spacing the user deleted reaches the count.
void frmGTFrameHaiti::GetSpreadSpan() {
  MLengthList& list = DataGTFHaiti.YokoSpanList;
  // The smaller of the two, so neither an entry without a row nor a row without an entry is
  // touched.
  const int32_t rows = std::min<int32_t>(list.Count(), SpdSpan->MaxRows());
  for (int32_t i = 1; i <= rows; ++i) {
    int16_t unit = kMLengthM;
    list.Item(static_cast<int16_t>(i)) =
        basImTextCheck::TextToMLength(SpdSpan->GetText(1, static_cast<int>(i)).toStdString(), unit);
  }
}

// --- the counts --------------------------------------------------------------------------------

void frmGTFrameHaiti::ShowNy() {
  if (DataGTFHaiti.CalcPaternType == 1) return;
  const CDataGTFHaiti& h = DataGTFHaiti;
  // Asked first because Cal_Ny is to run only on complete data; otherwise the box shows **.
  const bool ready = basCalcGTFrame::IsCalcDataNy(DataHoukai, h) == kTrue;
  imTNy->SetText(ready ? QString::number(basCalcGTFrame::Cal_Ny(DataHoukai, h)) : QString(kNoCount));
}

void frmGTFrameHaiti::ShowNx() {
  if (DataGTFHaiti.CalcPaternType == 1) return;
  const CDataGTFHaiti& h = DataGTFHaiti;
  // The general check comes first; the tests below can only withdraw its consent.
  bool ready = basCalcGTFrame::IsCalcDataNx(DataHoukai, h, KeijyouType) == kTrue;
  if (KeijyouType == kNorikata) {
    // The count along the shoulder slip steps from the frame width, and
    // individual spacings need their number of frames.
    if (WakuHaba.IsNull()) ready = false;
    // With constant spacing a missing number of frames is no obstacle and is not tested.
    if (h.YokoSpanType != 0 && h.YokoDanSuu == kNoValueInt16) ready = false;
  }
  imTNx->SetText(ready ? QString::number(basCalcGTFrame::Cal_Nx(DataHoukai, h, KeijyouType, WakuHaba))
                       : QString(kNoCount));
}
