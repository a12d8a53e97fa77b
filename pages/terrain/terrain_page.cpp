/*
 * Builds the parts that terrain pages have in common and keeps their paired inputs consistent.
 * When the user leaves a box, its pair checks the value and stores it in the working copy
 * DataTikei; unless it was refused, the member that was not typed is recomputed and shown. The
 * slope pair then passes control to SlopeChanged, so that a page can update what depends on the
 * angle. The Add and Make methods create the widgets that later calls such as FillSlope and
 * ShowPicture dereference, so a page must finish its layout before it fills or draws. Terrain data
 * comes in through TakeTerrains or TakeCompanion and goes back through Commit.
 */
#include "pages/terrain/terrain_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/ui/caption.h"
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
  // The object name is also part of the picture key: FormName returns it to ShowPicture, so
  // renaming the widget later changes which pictures are looked up.
  setObjectName(QString::fromUtf8(formName));
  senKataSyori.onClick = [this](int index) { senKataSyori_Click(index); };
}

// --- layout -----------------------------------------------------------------

void TerrainPage::AddSlopeRows(QGridLayout& grid, int row, const page::BoxFacts& angleFacts) {
  const auto [ratio, angle] = slope_.AddRows(grid, row, kKoubaiHi, angleFacts, "※1");
  imKoubaiHi = ratio.box;
  imThita0 = angle.box;
  LabKome0 = slope_.Marks();
  imKoubaiHi->onLostFocus = [this] { imKoubaiHi_LostFocus(); };
  imThita0->onLostFocus = [this] { imThita0_LostFocus(); };
}

// Index 0 of the pair is the height and 1 the length, whatever order the rows are added in;
// SlopePage puts the length first. The indices match the values of senHL0 that name the typed
// member.
void TerrainPage::AddHeightLengthRow(QGridLayout& grid, int row, bool height) {
  const auto r = heightLength_.AddRow(height ? 0 : 1, grid, row, height ? kH0 : kL0, "※2");
  if (height) {
    imH0 = r.box;
    imH0->onLostFocus = [this] { imH0_LostFocus(); };
  } else {
    imL0 = r.box;
    imL0->onLostFocus = [this] { imL0_LostFocus(); };
  }
  LabKome1 = heightLength_.Marks();
}

// Sets no lost-focus handlers. The caller gets the rows back and has to connect their boxes to
// LeaveCollapseBox itself.
std::array<page::Row, 2> TerrainPage::AddCollapseRows(QGridLayout& grid, int row, const page::BoxFacts& h1,
                                                      const page::BoxFacts& l1, const char* mark) {
  return collapse_.AddRows(grid, row, h1, l1, QString::fromUtf8(mark));
}

QWidget* TerrainPage::MakeShoulderBox() {
  PicNorikataSyori = new QWidget(this);
  PicNorikataSyori->setObjectName("PicNorikataSyori");
  auto* row = new QHBoxLayout(PicNorikataSyori);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new ui::Caption("のり肩処理", PicNorikataSyori));
  // The option index is the value stored in senKataSyori, and DrawSurchargePicture adds 1 to it:
  // the A type (0) shows picture 1, the B type (1) picture 2.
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
  LabNote = new ui::Caption(page::kPairNote, this);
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

// Makes the picture as well, so a page calls either this or MakePicture, and only once: a second
// call would repoint Image1 and leave the first box on the page. The caller must add the returned
// layout to its own.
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

void TerrainPage::ShowSlopeMarks() { slope_.ShowMarks(); }

// Every selector value other than kRatioTyped is treated as a typed angle. The clamp limits are
// those of the boxes, so a computed ratio of 12.5 is stored and shown as 9.99, and the two members
// then no longer correspond exactly.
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

// The pair works on the working copy's own member through `stored`. After a refusal nothing is
// recomputed, and the false result keeps the handlers from calling SlopeChanged.
bool TerrainPage::LeaveSlopeBox(bool ratio) {
  double& stored = ratio ? DataTikei.koubaiHi : DataTikei.thita0;
  if (slope_.CheckOnLeave(ratio ? 0 : 1, stored) == page::Leave::Refused) return false;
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

void TerrainPage::ShowHeightLengthMarks() { heightLength_.ShowMarks(); }

// The default SlopeChanged calls this on pages without these rows too, so a missing box ends it
// before the working copy is touched. A senHL0 of 0 means the height was typed and the length
// follows from it.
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
  double& stored = height ? DataTikei.H0 : DataTikei.L0;
  if (heightLength_.CheckOnLeave(height ? 0 : 1, stored) == page::Leave::Refused) return false;
  RecomputeHeightLength();
  return true;
}

void TerrainPage::imH0_LostFocus() { LeaveHeightLengthBox(true); }
void TerrainPage::imL0_LostFocus() { LeaveHeightLengthBox(false); }

// --- the collapse pair H1 / L1 ------------------------------------------------

void TerrainPage::ShowCollapseMarks() { collapse_.ShowMarks(); }

// Unlike the ※2 pair, which takes everything but 0 as a typed length, this one accepts only 0 and
// 1. With a senHL1 of 2, neither H1 nor L1 is changed, and the caller has to obtain them some
// other way.
bool TerrainPage::RecomputeCollapseSize() {
  if (DataTikei.senHL1 == 0) {
    DataTikei.Cal_L1();
    DataTikei.L1 = page::Clamp(DataTikei.L1, 0.001, 999.999);
    collapse_.Fill(1, DataTikei.L1);
  } else if (DataTikei.senHL1 == 1) {
    DataTikei.Cal_H1();
    DataTikei.H1 = page::Clamp(DataTikei.H1, 0.001, 999.999);
    collapse_.Fill(0, DataTikei.H1);
  } else {
    return false;
  }
  return true;
}

void TerrainPage::FillCollapse() {
  collapse_.Fill(0, DataTikei.H1);
  collapse_.Fill(1, DataTikei.L1);
}

// Only checks the box; recomputing the other member is left to the caller, which has the outcome
// to decide by.
page::Leave TerrainPage::LeaveCollapseBox(bool height) {
  return collapse_.CheckOnLeave(height ? 0 : 1, height ? DataTikei.H1 : DataTikei.L1);
}

// --- shoulder, picture ---------------------------------------------------------

void TerrainPage::senKataSyori_Click(int index) {
  // Stored before the redraw, because the picture is chosen from the working copy and not from the
  // option buttons.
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

// With a method that treats the shoulder, a surcharge option of 1 and the B type, this shows
// picture 2 of ImageListJyousai. When neither branch applies, the picture shown last stays.
void TerrainPage::DrawSurchargePicture(bool catalogue) {
  if (MethodWithShoulder())
    ShowPicture(DataTikei.JyousaiOption == 0 ? "ImageList1" : "ImageListJyousai", DataTikei.senKataSyori + 1);
  else if (catalogue)
    ShowPicture("ImageListKani", DataTikei.JyousaiOption == 0 ? 1 : 2);
}

// `heiyou` is the asking page's own case and the text names the other one: the anchor page (1)
// offers the rock-bolt data. `shape` is joined on directly, so it brings its own leading space.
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
  // No redraw is needed here, since DrawSurchargePicture depends on the surcharge option but not
  // on the load.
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

// The working copy is refilled in place and never replaced, because the pairs and the box handlers
// stay bound to its members.
void TerrainPage::TakeTerrains(int16_t heiyou, CDataTikei& vData, CDataTikei& vDataCopy) {
  heiyou_ = heiyou;
  DataTikei.Copy(vData);
  DataTikeiCopy.Copy(vDataCopy);
}

// On true only the data has changed: the boxes still show the old values until the caller fills
// them again. Completeness is tested before the question, so the user is not asked about a copy
// that cannot be made. On false the working copy is untouched.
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
