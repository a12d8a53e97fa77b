/*
 * Holds the frame section, the geogrid form and the soil cohesion of a GT-frame case in a working
 * copy, DataGTFWakuInf, and shows them in boxes. SetData copies the caller's record in and Load
 * displays it. From then on values move from a box to the copy when the box loses focus, and from
 * a reference dialog to the copy and then to the boxes when a button is clicked. GetData commits
 * the copy, not the boxes, so a typed value counts once its box has been left.
 */
#include "pages/frame/frm_gt_frame_waku.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "platform/ui/caption.h"
#include "platform/ui/common_control.h"
#include "platform/ui/im_number.h"
#include "platform/ui/im_text.h"
#include "platform/ui/picture_box.h"
#include "reference/dlg_gt_form_grid.h"
#include "reference/dlg_gt_frame.h"
#include "reference/explain/explain_dialogs.h"
#include "shell/number_box.h"

namespace {

// In these six entries the lower limit is one step of the number format, which keeps zero out of
// range: 0.01 with two decimals for the lengths, 0.001 with three for the area, 0.1 with one for
// the strength and the cohesion.
constexpr page::BoxFacts kNWakuHaba{"imNWakuHaba", "枠幅", "b =", "(m)", "", 0.01f, 9.99f, "#0.00", "#0.00"};
constexpr page::BoxFacts kNWakuTakasa{"imNWakuTakasa", "枠高", "h =", "(m)", "", 0.01f, 9.99f, "#0.00", "#0.00"};
constexpr page::BoxFacts kNWakuMenseki{"imNWakuMenseki", "枠断面積", "A =", "(m<sup>2</sup>)", "", 0.001f, 9.999f,
                                       "0.000", "0.000"};
constexpr page::BoxFacts kNGTBuzaihaba{"imNGTBuzaihaba", "部材幅", "b<sub>GT</sub> =", "(m)", "", 0.01f, 9.99f,
                                       "#0.00", "#0.00"};
constexpr page::BoxFacts kNGTKyoudo{"imNGTKyoudo", "製品基準強度", "T<sub>GT</sub> =", "(kN/m)", "", 0.1f, 99.9f,
                                    "0.0", "0.0"};
constexpr page::BoxFacts kNNentyaku{"imNNentyaku", "粘着力", "c<sub>GT</sub> =", "(kN/m<sup>2</sup>)", "", 0.1f,
                                    99.9f, "0.0", "0.0"};

constexpr int kGTNameCharacters = 10;  // full-width characters of the type box

// The parent given here owns the button. The captions are UTF-8 literals, hence fromUtf8.
QPushButton* MakeButton(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromUtf8(name));
  return button;
}

QGroupBox* MakeFrame(const char* name, const char* caption, QWidget* parent) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setObjectName(QString::fromUtf8(name));
  return frame;
}

}  // namespace

// Load comes last because it writes into the boxes built here; it shows the default values of the
// copy until SetData brings a case.
frmGTFrameWaku::frmGTFrameWaku(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("枠の設定");

  FraWaku = MakeFrame("FraWaku", "GTフレーム枠断面", this);
  auto* waku = new QGridLayout(FraWaku);
  imNWakuHaba = page::AddNumberRow(*waku, 0, kNWakuHaba);
  imNWakuTakasa = page::AddNumberRow(*waku, 1, kNWakuTakasa);
  imNWakuMenseki = page::AddNumberRow(*waku, 2, kNWakuMenseki);
  CmdGTFrame = MakeButton("CmdGTFrame", "参考値", FraWaku);
  waku->addWidget(CmdGTFrame, 0, page::kMarkColumn);
  // The column after those of the rows takes the spare width, so captions, boxes and units keep
  // their own size when the page is widened.
  waku->setColumnStretch(page::kRowColumns, 1);

  FraGTForm = MakeFrame("FraGTForm", "ジオグリッド（GTフォーム)", this);
  auto* form = new QGridLayout(FraGTForm);
  imTGTForm = new ui::ImText(FraGTForm);
  imTGTForm->setObjectName("imTGTForm");
  CommonControl::SetImTextLength(*imTGTForm, kGTNameCharacters);
  // Room for ten full-width characters: the advance of one such character (U+5F62) repeated ten
  // times in the box's own font, plus 16 pixels.
  imTGTForm->setMinimumWidth(imTGTForm->fontMetrics().horizontalAdvance(QString(kGTNameCharacters, QChar(0x5F62))) + 16);
  form->addWidget(new ui::Caption("種別", FraGTForm), 0, page::kCaptionColumn);
  // The type is text without symbol or unit, so its box starts in the symbol column and spans
  // three.
  form->addWidget(imTGTForm, 0, page::kSymbolColumn, 1, 3);
  imNGTBuzaihaba = page::AddNumberRow(*form, 1, kNGTBuzaihaba);
  imNGTKyoudo = page::AddNumberRow(*form, 2, kNGTKyoudo);
  CmdGTForm = MakeButton("CmdGTForm", "参考値", FraGTForm);
  form->addWidget(CmdGTForm, 1, page::kMarkColumn);
  form->setColumnStretch(page::kRowColumns, 1);

  FraNentyaku = MakeFrame("FraNentyaku", "改良土　（短繊維混合補強砂)", this);
  auto* soil = new QGridLayout(FraNentyaku);
  imNNentyaku = page::AddNumberRow(*soil, 0, kNNentyaku);
  CmdNentyaku = MakeButton("CmdNentyaku", "参考", FraNentyaku);
  soil->addWidget(CmdNentyaku, 0, page::kMarkColumn);
  soil->setColumnStretch(page::kRowColumns, 1);

  PicDanmen = new ui::PictureBox(this);
  PicDanmen->setObjectName("PicDanmen");
  PicDanmen->SetPreferredSize({400, 300});
  PicDanmen->setMinimumSize(340, 260);
  PicDanmen->SetBackColor(Qt::white);
  PicDanmen->SetBorder(true);
  PicDanmen->SetImageListPicture(QStringLiteral("frmGTFrameWaku/ImageList"), 1);

  auto* column = new QVBoxLayout;
  for (QGroupBox* frame : {FraWaku, FraGTForm, FraNentyaku}) column->addWidget(frame);
  column->addStretch();
  auto* top = new QHBoxLayout(this);
  top->addLayout(column);
  top->addWidget(PicDanmen, 1);

  // Leaving a box stores it; nothing depends on it on this page.
  const std::pair<ui::ImNumber*, MLength CDataGTFWakuInf::*> lengths[] = {
      {imNWakuHaba, &CDataGTFWakuInf::WakuHaba},
      {imNWakuTakasa, &CDataGTFWakuInf::WakuTakasa},
      {imNGTBuzaihaba, &CDataGTFWakuInf::GTBuzaihaba}};
  // A pointer to member tells which field a box feeds, so one handler body serves the three
  // lengths. Box and member are captured by value, because the handlers outlive this loop and the
  // local table.
  for (const auto& [box, member] : lengths)
    box->onLostFocus = [this, box = box, member = member] { DataGTFWakuInf.*member = page::ReadLength(*box); };
  const std::pair<ui::ImNumber*, double CDataGTFWakuInf::*> reals[] = {
      {imNWakuMenseki, &CDataGTFWakuInf::WakuMenseki},
      {imNGTKyoudo, &CDataGTFWakuInf::GTKyoudo},
      {imNNentyaku, &CDataGTFWakuInf::Nentyaku}};
  // The same scheme for fields of type double; the table above needs ReadLength because its fields
  // are MLength.
  for (const auto& [box, member] : reals)
    box->onLostFocus = [this, box = box, member = member] { DataGTFWakuInf.*member = page::ReadNumber(*box); };
  // The name is kept as UTF-8 in a std::string; ShowGTForm converts it back with fromStdString.
  imTGTForm->onLostFocus = [this] { DataGTFWakuInf.GTName = imTGTForm->Text().toStdString(); };
  connect(CmdGTFrame, &QPushButton::clicked, this, [this] { CmdGTFrame_Click(); });
  connect(CmdGTForm, &QPushButton::clicked, this, [this] { CmdGTForm_Click(); });
  connect(CmdNentyaku, &QPushButton::clicked, this, [this] { CmdNentyaku_Click(); });
  Load();
}

// Refreshes every box from the copy. The section and the geogrid form have methods of their own so
// that a dialog handler can redraw just the group it has changed.
void frmGTFrameWaku::Load() {
  ShowSection();
  ShowGTForm();
  page::FillNumber(*imNNentyaku, kNNentyaku, DataGTFWakuInf.Nentyaku);
  move(0, 0);
}

void frmGTFrameWaku::ShowSection() {
  page::FillLength(*imNWakuHaba, DataGTFWakuInf.WakuHaba);
  page::FillLength(*imNWakuTakasa, DataGTFWakuInf.WakuTakasa);
  page::FillNumber(*imNWakuMenseki, kNWakuMenseki, DataGTFWakuInf.WakuMenseki);
}

void frmGTFrameWaku::ShowGTForm() {
  imTGTForm->SetText(QString::fromStdString(DataGTFWakuInf.GTName));
  page::FillLength(*imNGTBuzaihaba, DataGTFWakuInf.GTBuzaihaba);
  page::FillNumber(*imNGTKyoudo, kNGTKyoudo, DataGTFWakuInf.GTKyoudo);
}

// The dialog fills locals, and any answer but kTrue returns before the first assignment, so
// cancelling leaves the copy as it was. Width, height and area are replaced together; the area is
// the dialog's value and is not worked out from b and h.
void frmGTFrameWaku::CmdGTFrame_Click() {
  MLength b, h;
  double a = kNoValue;
  if (DlgGTFrame::Select(window(), b, h, a) != kTrue) return;
  DataGTFWakuInf.WakuHaba = b;
  DataGTFWakuInf.WakuTakasa = h;
  DataGTFWakuInf.WakuMenseki = a;
  ShowSection();
}

// Same pattern as CmdGTFrame_Click, but the member width arrives as a plain double and is stored
// as metres through setValue.
void frmGTFrameWaku::CmdGTForm_Click() {
  std::string name;
  double haba = kNoValue;
  double kyoudo = kNoValue;
  if (DlgGTFormGrid::Select(window(), name, haba, kyoudo) != kTrue) return;
  DataGTFWakuInf.GTName = name;
  DataGTFWakuInf.GTBuzaihaba.setValue(kMLengthM, haba);
  DataGTFWakuInf.GTKyoudo = kyoudo;
  ShowGTForm();
}

// Explanation only: no value comes back, so neither the copy nor the boxes change.
void frmGTFrameWaku::CmdNentyaku_Click() { DlgNentyaku::Show(window()); }

// The copy is renewed before Load, which reads nothing else.
void frmGTFrameWaku::SetData(CDataGTFWakuInf& vData) {
  DataGTFWakuInf.Copy(vData);
  Load();
}

void frmGTFrameWaku::GetData(CDataGTFWakuInf& vData) { page::Commit(vData, DataGTFWakuInf); }
