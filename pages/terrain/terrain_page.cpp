#include "pages/terrain/terrain_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/label.h"
#include "platform/ui/message_service.h"
#include "pages/terrain/uctrl_jyousai_frame.h"
#include "platform/ui/picture_box.h"
#include "shell/document_file.h"
#include "shell/im_text_check.h"
#include "shell/page_helpers.h"

using namespace terrain;

void terrain::Refuse(const char* message) { ui::MsgBox(message, ui::MsgButtons::Ok, ui::MsgIcon::None, AppTitle); }

TerrainPage::TerrainPage(const char* formName, const char* caption, QWidget* parent)
    : QWidget(parent), caption_(QString::fromUtf8(caption)) {
  setObjectName(QString::fromUtf8(formName));
  senKataSyori.onClick = [this](int index) { senKataSyori_Click(index); };
}

// --- layout -----------------------------------------------------------------

void TerrainPage::AddSlopeRows(QGridLayout& grid, int row, const page::BoxFacts& angleFacts) {
  const auto ratio = page::AddRow(grid, row, kKoubaiHi, "※1");
  const auto angle = page::AddRow(grid, row + 1, angleFacts, "※1");
  imKoubaiHi = ratio.box;
  imThita0 = angle.box;
  LabKome0 = {ratio.mark, angle.mark};
  imKoubaiHi->onLostFocus = [this] { imKoubaiHi_LostFocus(); };
  imThita0->onLostFocus = [this] { imThita0_LostFocus(); };
  page::OnNumericKey(*imKoubaiHi, [this] {
    DataTikei.senKoubai = kRatioTyped;
    ShowSlopeMarks();
  });
  page::OnNumericKey(*imThita0, [this] {
    DataTikei.senKoubai = kAngleTyped;
    ShowSlopeMarks();
  });
}

void TerrainPage::AddHeightLengthRow(QGridLayout& grid, int row, bool height) {
  const auto r = page::AddRow(grid, row, height ? kH0 : kL0, "※2");
  if (height) {
    imH0 = r.box;
    LabKome1[0] = r.mark;
    imH0->onLostFocus = [this] { imH0_LostFocus(); };
  } else {
    imL0 = r.box;
    LabKome1[1] = r.mark;
    imL0->onLostFocus = [this] { imL0_LostFocus(); };
  }
  page::OnNumericKey(*r.box, [this, height] {
    DataTikei.senHL0 = height ? 0 : 1;
    ShowHeightLengthMarks();
  });
}

QWidget* TerrainPage::MakeShoulderBox() {
  PicNorikataSyori = new QWidget(this);
  PicNorikataSyori->setObjectName("PicNorikataSyori");
  auto* row = new QHBoxLayout(PicNorikataSyori);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel("のり肩処理", PicNorikataSyori));
  row->addWidget(senKataSyori.Add(0, "Aタイプ", PicNorikataSyori));
  row->addWidget(senKataSyori.Add(1, "Bタイプ", PicNorikataSyori));
  row->addStretch();
  return PicNorikataSyori;
}

ui::FlatButton* TerrainPage::MakeCopyButton() {
  ShapeCopy = new ui::FlatButton("地形のコピー", this);
  ShapeCopy->setObjectName("ShapeCopy");
  return ShapeCopy;
}

QLabel* TerrainPage::MakeNote() {
  LabNote = new QLabel(page::kPairNote, this);
  LabNote->setWordWrap(true);
  return LabNote;
}

ui::PictureBox* TerrainPage::MakePicture() {
  Image1 = new ui::PictureBox(this);
  Image1->setObjectName("Image1");
  Image1->SetPreferredSize({360, 300});
  Image1->setMinimumSize(300, 250);
  Image1->SetBackColor(Qt::white);
  Image1->SetBorder(true);
  return Image1;
}

QHBoxLayout* TerrainPage::BesidePicture(std::initializer_list<QWidget*> column) {
  auto* left = new QVBoxLayout;
  for (QWidget* w : column) left->addWidget(w, 0, Qt::AlignLeft);
  left->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(MakePicture(), 1);
  return top;
}

// --- the slope pair ※1 ------------------------------------------------------

void TerrainPage::ShowSlopeMarks() { page::ShowPairMarks(LabKome0, DataTikei.senKoubai == kRatioTyped ? 0 : 1); }

void TerrainPage::RecomputeSlope() {
  if (DataTikei.senKoubai == kRatioTyped) {
    DataTikei.Cal_Thita0();
    DataTikei.thita0 = page::Clamp(DataTikei.thita0, 0.01, 89.99);
    page::FillBox(*imThita0, kThita0, DataTikei.thita0);
  } else {
    DataTikei.Cal_KoubaiHi();
    DataTikei.koubaiHi = page::Clamp(DataTikei.koubaiHi, 0.01, 9.99);
    page::FillBox(*imKoubaiHi, kKoubaiHi, DataTikei.koubaiHi);
  }
}

void TerrainPage::FillSlope() {
  page::FillBox(*imKoubaiHi, kKoubaiHi, DataTikei.koubaiHi);
  page::FillBox(*imThita0, kThita0, DataTikei.thita0);
}

bool TerrainPage::LeaveSlopeBox(bool ratio) {
  ui::ImText& box = ratio ? *imKoubaiHi : *imThita0;
  double& stored = ratio ? DataTikei.koubaiHi : DataTikei.thita0;
  const page::Leave result = page::CheckOnLeave(box, ratio ? kKoubaiHi : kThita0, stored);
  if (result == page::Leave::Refused) return false;
  if (result == page::Leave::Changed) {
    DataTikei.senKoubai = ratio ? kRatioTyped : kAngleTyped;
    ShowSlopeMarks();
  }
  RecomputeSlope();
  return true;
}

void TerrainPage::imKoubaiHi_LostFocus() {
  if (LeaveSlopeBox(true)) SlopeChanged();
}

void TerrainPage::imThita0_LostFocus() {
  if (LeaveSlopeBox(false)) SlopeChanged();
}

// --- the slope height / length pair ※2 --------------------------------------

void TerrainPage::ShowHeightLengthMarks() { page::ShowPairMarks(LabKome1, DataTikei.senHL0 == 0 ? 0 : 1); }

void TerrainPage::RecomputeHeightLength() {
  if (!imH0 || !imL0) return;
  if (DataTikei.senHL0 == 0) {
    DataTikei.Cal_L0();
    DataTikei.L0 = page::Clamp(DataTikei.L0, 0.001, 999.999);
    page::FillBox(*imL0, kL0, DataTikei.L0);
  } else {
    DataTikei.Cal_H0();
    if (clampHeight_) DataTikei.H0 = page::Clamp(DataTikei.H0, 0.001, 999.999);
    page::FillBox(*imH0, kH0, DataTikei.H0);
  }
}

void TerrainPage::FillHeightLength() {
  page::FillBox(*imL0, kL0, DataTikei.L0);
  page::FillBox(*imH0, kH0, DataTikei.H0);
}

bool TerrainPage::LeaveHeightLengthBox(bool height) {
  ui::ImText& box = height ? *imH0 : *imL0;
  double& stored = height ? DataTikei.H0 : DataTikei.L0;
  const page::Leave result = page::CheckOnLeave(box, height ? kH0 : kL0, stored);
  if (result == page::Leave::Refused) return false;
  if (result == page::Leave::Changed) {
    DataTikei.senHL0 = height ? 0 : 1;
    ShowHeightLengthMarks();
  }
  RecomputeHeightLength();
  return true;
}

void TerrainPage::imH0_LostFocus() { LeaveHeightLengthBox(true); }
void TerrainPage::imL0_LostFocus() { LeaveHeightLengthBox(false); }

// --- shoulder, picture ---------------------------------------------------------

void TerrainPage::senKataSyori_Click(int index) {
  DataTikei.senKataSyori = static_cast<int16_t>(index);
  ShoulderChanged();
}

void TerrainPage::SelectShoulder() {
  page::Select(senKataSyori, DataTikei.senKataSyori);
  // A stored value without an option still draws the picture it names.
  if (senKataSyori.Selected() < 0) ShoulderChanged();
}

bool TerrainPage::MethodWithShoulder() { return KouhouType == kKouhouFukituke || KouhouType == kKouhouDaikei; }

void TerrainPage::ShowShoulderAndCopy(bool shown) {
  PicNorikataSyori->setVisible(shown);
  ShapeCopy->setVisible(shown);
  DrawPicture();
}

void TerrainPage::DrawSurchargePicture(bool catalogue) {
  if (MethodWithShoulder())
    ShowPicture(DataTikei.JyousaiOption == 0 ? "ImageList1" : "ImageListJyousai", DataTikei.senKataSyori + 1);
  else if (catalogue)
    ShowPicture("ImageListKani", DataTikei.JyousaiOption == 0 ? 1 : 2);
}

std::string TerrainPage::CopyPrompt(int16_t heiyou, const char* shape) {
  return std::string(heiyou == 1 ? "ロックボルト工併用" : "グラウンドアンカー工併用") + shape +
         " で入力してある地形データを取り込みます。よろしいですか？";
}

void TerrainPage::ShowPicture(const char* list, int index) {
  Image1->SetImageListPicture(FormName() + QLatin1Char('/') + QString::fromUtf8(list), index);
}

// --- surcharge -----------------------------------------------------------------

UCtrlJyousaiFrame* TerrainPage::MakeSurcharge(bool withFsOption) {
  auto* frame = new UCtrlJyousaiFrame(this);
  frame->ClickChkJyousai = [this, frame] {
    DataTikei.JyousaiOption = frame->JyousaiOption();
    DrawPicture();
  };
  frame->ChangeImtq = [this, frame] { DataTikei.JyousaiKajyuu = frame->JyousaiKajyuu(); };
  if (withFsOption)
    frame->ChangeOpFsType = [this, frame] { DataTikei.JyousaiFsOption = frame->JyousaiFsOption(); };
  return frame;
}

void TerrainPage::ShowSurcharge(UCtrlJyousaiFrame& frame, int16_t formType) {
  frame.SetFormType(formType);
  frame.SetJyousaiOption(DataTikei.JyousaiOption);
  frame.SetJyousaiKajyuu(DataTikei.JyousaiKajyuu);
  frame.SetJyousaiFsOption(DataTikei.JyousaiFsOption);
  frame.Refresh();
}

void TerrainPage::MakeDisplay(ui::ImText& box) {
  box.setReadOnly(true);
  box.setFocusPolicy(Qt::NoFocus);
}

// --- commit and copy -------------------------------------------------------------

void TerrainPage::Commit(CDataTikei& vData) {
  page::Commit(vData, DataTikei);
}

bool TerrainPage::TakeCompanion(bool complete, const std::string& prompt) {
  if (!complete) {
    ui::MsgBox("コピー元のデータが入力されていません。", ui::MsgButtons::Ok, ui::MsgIcon::None, AppTitle);
    return false;
  }
  if (ui::MsgBox(prompt, ui::MsgButtons::YesNo, ui::MsgIcon::Information, AppTitle) != ui::MsgResult::Yes)
    return false;
  DataTikei.Copy(DataTikeiCopy);
  return true;
}
