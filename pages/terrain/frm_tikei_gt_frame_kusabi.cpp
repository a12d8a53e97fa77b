/*
 * Lays out the shoulder-slip page and keeps its computed height and angle and its surcharge in
 * step with the terrain. Everything works on DataGTFTikei, which SetData fills and GetData
 * commits; Houkai() gives the slip data the handlers read and write. The base class's change hooks
 * lead to ShowHeightAngle, so the two computed fields follow edits of length, depth and slope. The
 * surcharge tick goes into the slip data first, and ShowSurcharge then sets the load box, its
 * labels and the picture from there.
 */
#include "pages/terrain/frm_tikei_gt_frame_kusabi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "platform/text/vb_number.h"
#include "platform/ui/caption.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_number.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/vb_color.h"
#include "shell/im_text_check.h"
#include "shell/number_box.h"

namespace {

constexpr page::BoxFacts kNJyousaiKajyuu{"imNJyousaiKajyuu", "上載荷重", "q  =", "(kN/m<sup>2</sup>)", "",
                                         0.01f, 999.99f, "0.00", "0.00"};

// Stands in for a height or angle that has no value yet, so that it cannot be mistaken for a
// result of 0.
constexpr const char* kNotComputed = "***";

// A computed value in a sunken field, the way a read-only result shows.
ui::Label* MakeValueLabel(const char* name, QWidget* parent) {
  auto* label = new ui::Label(parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(70);
  return label;
}

void AddValueRow(QGridLayout& grid, int row, const char* caption, const char* symbol, ui::Label* value,
                 const char* unit) {
  QWidget* parent = grid.parentWidget();
  auto* symbolLabel = new ui::Caption(QString::fromUtf8(symbol), parent);
  symbolLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid.addWidget(new ui::Caption(QString::fromUtf8(caption), parent), row, page::kCaptionColumn);
  grid.addWidget(symbolLabel, row, page::kSymbolColumn);
  grid.addWidget(value, row, page::kBoxColumn);
  grid.addWidget(new ui::Caption(QString::fromUtf8(unit), parent), row, page::kUnitColumn);
}

}  // namespace

frmTikeiGTFrameKusabi::frmTikeiGTFrameKusabi(QWidget* parent)
    : GTTerrainPage(kFormName, "GTフレームくさび", gt_terrain::kShoulderSlip,
                    "※印の値はどちらかの値を入力すると片方の値が計算されます。", parent) {
  auto* inputs = new QWidget(this);
  auto* grid = new QGridLayout(inputs);
  grid->setContentsMargins(0, 0, 0, 0);
  AddSlipRows(*grid, 0);
  grid->setRowMinimumHeight(4, 12);
  AddSlopeRows(*grid, 5);
  grid->addWidget(MakeNote(), 7, page::kCaptionColumn, 1, page::kRowColumns);
  grid->setRowMinimumHeight(8, 12);
  LblHoukaiH = MakeValueLabel("LblHoukaiH", inputs);
  LblHoukaiAlpha = MakeValueLabel("LblHoukaiAlpha", inputs);
  AddValueRow(*grid, 9, "表層すべりの高さ", "H  =", LblHoukaiH, "(m)");
  AddValueRow(*grid, 10, "すべり面角度", "α =", LblHoukaiAlpha, "（°）");
  grid->setColumnStretch(page::kRowColumns, 1);

  FraJyousai = new QGroupBox("上載荷重の設定", this);
  FraJyousai->setObjectName("FraJyousai");
  auto* load = new QGridLayout(FraJyousai);
  ChkJyousai = new ui::CheckBox("上載荷重を考慮する", FraJyousai);
  ChkJyousai->setObjectName("ChkJyousai");
  load->addWidget(ChkJyousai, 0, page::kCaptionColumn, 1, page::kRowColumns);
  const page::Row q =
      page::AddRow(*load, 1, kNJyousaiKajyuu, page::MakeNumberBox(kNJyousaiKajyuu, FraJyousai), QString());
  // The cast is unchecked: it holds because the box handed to AddRow was made by MakeNumberBox as
  // a number box. Another kind of box in that call would break it.
  imNJyousaiKajyuu = static_cast<ui::ImNumber*>(q.box);
  // ShowSurcharge walks these three labels without a null test, and Load calls it, so they must be
  // set before the constructor reaches Load.
  Lblq = {q.caption, q.symbol, q.unit};
  load->setColumnStretch(page::kRowColumns, 1);

  auto* column = new QVBoxLayout;
  column->addWidget(inputs);
  column->addSpacing(6);
  column->addWidget(FraJyousai);
  column->addSpacing(6);
  column->addWidget(MakeKaisetu(), 0, Qt::AlignLeft);
  column->addStretch();
  auto* top = new QHBoxLayout(this);
  top->addLayout(column);
  top->addWidget(MakePicture(), 1);

  imNJyousaiKajyuu->onLostFocus = [this] { imNJyousaiKajyuu_LostFocus(); };
  ChkJyousai->onClick = [this] { ChkJyousai_Click(); };
  Load();
}

// Fills the page from the terrain copy. The tick and the load are both set before ShowSurcharge,
// which reads the flag from the slip data and not from the check box.
void frmTikeiGTFrameKusabi::Load() {
  FillSlip();
  ShowHeightAngle();
  ChkJyousai->SetValue(Houkai().IsJyousai == kTrue ? 1 : 0);
  page::FillNumber(*imNJyousaiKajyuu, kNJyousaiKajyuu, Houkai().JyousaiKajyuu);
  ShowSurcharge();
  FillWidth();
}

// Asks the slip data for height and angle afresh at each call and stores neither, so it can run
// after an edit or a load alike. The two are tested apart: one may show a number while the other
// shows the placeholder.
void frmTikeiGTFrameKusabi::ShowHeightAngle() {
  const CDataGTFHoukaiInf& slip = Houkai();
  const MLength& height = slip.HoukaiH();
  int16_t unit = kMLengthGlobal;
  LblHoukaiH->SetCaption(height.IsNull() ? QString::fromLatin1(kNotComputed)
                                         : QString::fromStdString(basImTextCheck::MmToText(height.mm(), unit)));
  // kNoValue is a marker and must be tested before formatting, or it would be printed as if it
  // were an angle.
  const double alpha = slip.SuberiAlpha();
  LblHoukaiAlpha->SetCaption(alpha == kNoValue ? QString::fromLatin1(kNotComputed)
                                               : QString::fromStdString(vb::Format(alpha, ProjectFormat::angle())));
}

void frmTikeiGTFrameKusabi::imNJyousaiKajyuu_LostFocus() {
  Houkai().JyousaiKajyuu = page::ReadNumber(*imNJyousaiKajyuu);
}

void frmTikeiGTFrameKusabi::ChkJyousai_Click() {
  // Only the value 1 counts as ticked; any other state is stored as kFalse. The flag must be
  // written before ShowSurcharge reads it back.
  Houkai().IsJyousai = ChkJyousai->Value() == 1 ? kTrue : kFalse;
  ShowSurcharge();
}

// Switching off only disables the box and its labels. The load stays in the slip data and in the
// box, so ticking again brings back the same number.
void frmTikeiGTFrameKusabi::ShowSurcharge() {
  const bool on = Houkai().IsJyousai == kTrue;
  basImTextCheck::EnableWithColor(*imNJyousaiKajyuu, on, ui::kWhite, ui::k3DLight);
  for (QLabel* label : Lblq) label->setEnabled(on);
  ShowPicture(on ? 2 : 1);
}

void frmTikeiGTFrameKusabi::SetData(CDataGTFTikei& vData) {
  DataGTFTikei.Copy(vData);
  Load();
}

void frmTikeiGTFrameKusabi::GetData(CDataGTFTikei& vData) { Commit(vData); }
