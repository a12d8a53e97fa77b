/*
 * Edits the coefficients of a GT-frame case: names and unit weights of three materials, the
 * sprayed thickness, seven partial safety factors and the safety factor increase. SetData copies
 * the caller's record into DataGTFKeisuu and fills the controls from it. From then on the handlers
 * keep that copy in step with the controls, and GetData passes it back. Grid edits re-read their
 * whole grid, while each number box stores its own field. The reference buttons open dialogs, and
 * the results of three of them are written to both the controls and the copy.
 */
#include "pages/frame/frm_gt_frame_keisuu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/ui/caption.h"
#include "platform/ui/common_control.h"
#include "platform/ui/im_number.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/spread.h"
#include "reference/dlg_anzen_keisuu.h"
#include "reference/dlg_fukituke_atu.h"
#include "reference/dlg_sankou_jyuuryo.h"
#include "reference/explain/explain_dialogs.h"
#include "shell/im_text_check.h"
#include "shell/number_box.h"
#include "shell/page_helpers.h"

namespace {

// Column 0 holds the row captions and row 0 the column headings, so the data cells of the grid
// count from 1.
constexpr int kNameCol = 1, kWeightCol = 2, kSankouCol = 3;
constexpr int kWeightRows = 3;
constexpr int kFactorCols = 7;
constexpr double kWeightMax = 99.9;   // kN/m3, one decimal
constexpr double kFactorMax = 9.99;   // two decimals, as the factor table holds them
constexpr int16_t kGTFrameKousyu = 1;  // the GT-frame method's set of unit weights
// Boxes that empty what they do not hold on leaving.
constexpr page::BoxFacts kFukituke{"imNFukituke", "", "", "", "", 0.0f, 0.99f, "#0.00", "#0.00"};
constexpr page::BoxFacts kDeltaFs{"imNDeltaFs", "", "", "", "", 0.01f, 1.0f, "0.00", "0.00"};

constexpr const char* kWeightRowCaptions[kWeightRows] = {"すべり土塊γ1", "のり枠　　γ2", "植生基材　γ3"};

// An empty cell, one that is no number and a zero give no value.
double CellValue(const ui::Spread& grid, int col, int row) {
  const double value = page::CellValue(grid, col, row);
  // The stored data knows no zero weight or factor: a cell showing 0.0 reads back exactly like an
  // empty one.
  return value == 0 ? kNoValue : value;
}

// Counterpart of CellValue: kNoValue becomes an empty cell, so the marker itself is never shown as
// a number. A 0 is not caught here; a caller that wants it blank must turn it into kNoValue first.
void FillCell(ui::Spread& grid, int col, int row, double value) {
  if (value == kNoValue) grid.SetText(col, row, QString());
  else CommonControl::SetSpreadText(grid, value, col, row);
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  // Qt makes push buttons inside a dialog auto-default, and Enter pressed in an entry field could
  // then open a reference dialog.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

frmGTFrameKeisuu::frmGTFrameKeisuu(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("係数の設定");

  FrameJyuuryou = new QGroupBox("単位体積重量", this);
  SpdJyuuryou = new ui::Spread(FrameJyuuryou);
  SpdJyuuryou->setObjectName("SpdJyuuryou");
  {
    ui::Spread& grid = *SpdJyuuryou;
    grid.SetMaxCols(3);
    grid.SetMaxRows(kWeightRows);
    CommonControl::SetSpreadColor(grid);
    grid.SetText(kNameCol, 0, "名称\r(土質,材料名,備考)");
    grid.SetText(kWeightCol, 0, "単体重量\r(kN/m3)");
    grid.SetText(kSankouCol, 0, "参考");
    for (int row = 1; row <= kWeightRows; ++row) {
      // Grid rows count from 1 and the caption array from 0, so row 1 takes caption 0.
      grid.SetText(0, row, QString::fromUtf8(kWeightRowCaptions[row - 1]));
      grid.SetCellType({kNameCol, row}, ui::CellType::Edit(40));
      grid.SetCellType({kWeightCol, row}, ui::CellType::Number(0, kWeightMax, 1));
      grid.SetCellType({kSankouCol, row}, ui::CellType::Button("参考値"));
      grid.SetRowHeight(row, 26);
    }
    grid.SetColWidth(0, 120);
    grid.SetColWidth(kNameCol, 250);
    grid.SetColWidth(kWeightCol, 90);
    grid.SetColWidth(kSankouCol, 70);
    // The size is taken only after the columns, rows and their sizes are set, as the grid is then
    // fixed to it.
    grid.setFixedSize(grid.sizeHint());
  }
  auto* weights = new QHBoxLayout(FrameJyuuryou);
  weights->addWidget(SpdJyuuryou);
  weights->addStretch();

  FrameFukituke = new QGroupBox("植生基材", this);
  imNFukituke = page::MakeNumberBox(kFukituke, FrameFukituke);
  CmdFukitukeAtu = Button("参考値", "CmdFukitukeAtu", FrameFukituke);
  PicFukituke = new ui::PictureBox(FrameFukituke);
  PicFukituke->setObjectName("PicFukituke");
  PicFukituke->SetPreferredSize({300, 200});
  PicFukituke->setFixedSize(300, 200);
  PicFukituke->SetBackColor(Qt::white);
  PicFukituke->SetBorder(true);
  PicFukituke->SetImageListPicture("frmGTFrameKeisuu/PicFukituke", 1);
  auto* thickness = new QGridLayout(FrameFukituke);
  thickness->addWidget(new ui::Caption("植生基材の吹付厚", FrameFukituke), 0, 0, 1, 4);
  thickness->addWidget(new ui::Caption("d =", FrameFukituke), 1, 0);
  thickness->addWidget(imNFukituke, 1, 1);
  thickness->addWidget(new ui::Caption("(m)", FrameFukituke), 1, 2);
  thickness->addWidget(CmdFukitukeAtu, 1, 3);
  // The empty third row takes the spare height, which keeps the entry line at the top beside the
  // picture; the picture spans all three rows.
  thickness->setRowStretch(2, 1);
  thickness->setColumnMinimumWidth(4, 24);
  thickness->addWidget(PicFukituke, 0, 5, 3, 1);
  thickness->setColumnStretch(6, 1);

  FrameAnzen = new QGroupBox("部分安全係数", this);
  SpdAnzen = new ui::Spread(FrameAnzen);
  SpdAnzen->setObjectName("SpdAnzen");
  {
    ui::Spread& grid = *SpdAnzen;
    // This grid has two heading rows, addressed from kSpreadHeader on: kTop for the group
    // headings, kSecond for the single factors below them.
    constexpr int kTop = ui::kSpreadHeader, kSecond = kTop + 1;
    grid.SetColHeaderRows(2);
    grid.SetMaxCols(kFactorCols);
    grid.SetMaxRows(1);
    grid.SetRowHeadersShow(false);
    CommonControl::SetSpreadColor(grid);
    grid.SetText(1, kTop, "材料係数");
    // The group heading covers columns 1 and 2 of the upper row only, leaving the lower row free
    // for γmg and γms.
    grid.AddCellSpan(1, kTop, 2, 1);
    grid.SetText(1, kSecond, "GTフォーム\rγmg");
    grid.SetText(2, kSecond, "改良土\rγms");
    grid.SetText(3, kTop, "部材係数");
    grid.AddCellSpan(3, kTop, 2, 1);
    grid.SetText(3, kSecond, "GTフォーム\rγbg");
    grid.SetText(4, kSecond, "改良土\rγbs");
    grid.SetText(5, kTop, "構造解析\r係数\rγa");
    grid.SetText(6, kTop, "荷重係数\r\rγf");
    grid.SetText(7, kTop, "構造物\r係数\rγi");
    // Columns 5 to 7 belong to no group, so their heading fills both heading rows.
    for (int col = 5; col <= kFactorCols; ++col) grid.AddCellSpan(col, kTop, 1, 2);
    // The cell type accepts 0 to 9.99; the lower limit of 1.0 is applied separately by
    // ClearBelowOne once an edit ends.
    grid.SetCellType({1, 1, kFactorCols, 1}, ui::CellType::Number(0, kFactorMax, 2));
    grid.SetRowHeight(1, 26);
    for (int col = 1; col <= kFactorCols; ++col) grid.SetColWidth(col, 78);
    grid.setFixedSize(grid.sizeHint());
  }
  CmdAnzenKeisuu = Button("参考値", "CmdAnzenKeisuu", FrameAnzen);
  auto* factors = new QHBoxLayout(FrameAnzen);
  factors->addWidget(SpdAnzen);
  factors->addWidget(CmdAnzenKeisuu, 0, Qt::AlignBottom);
  factors->addStretch();

  imNDeltaFs = page::MakeNumberBox(kDeltaFs, this);
  CmdDeltaFs = Button("参考", "CmdDeltaFs", this);
  auto* delta = new QHBoxLayout;
  delta->addWidget(new ui::Caption("増加させる安全率", this));
  delta->addSpacing(12);
  delta->addWidget(new ui::Caption("⊿Fs", this));
  delta->addWidget(new ui::Caption("=", this));
  delta->addWidget(imNDeltaFs);
  delta->addWidget(CmdDeltaFs);
  delta->addStretch();

  auto* page = new QVBoxLayout(this);
  page->addWidget(FrameJyuuryou);
  page->addWidget(FrameFukituke);
  page->addWidget(FrameAnzen);
  page->addLayout(delta);
  page->addStretch();

  imNDeltaFs->onLostFocus = [this] { imNDeltaFs_LostFocus(); };
  imNDeltaFs->onKeyDown = [this](int16_t& keyCode, int16_t) {
    // Other keys must not reach the store below, or each keystroke would save a half-typed number.
    if (keyCode != ui::kKeyDelete) return;
    CommonControl::ClearTextOnDelete(keyCode, *imNDeltaFs);
    // Delete empties the box while the focus stays in it, so the lost-focus handler is called by
    // hand to store the empty value at once.
    imNDeltaFs_LostFocus();
  };
  imNFukituke->onLostFocus = [this] { imNFukituke_LostFocus(); };
  imNFukituke->onKeyDown = [this](int16_t& keyCode, int16_t) {
    if (keyCode != ui::kKeyDelete) return;
    CommonControl::ClearTextOnDelete(keyCode, *imNFukituke);
    imNFukituke_LostFocus();
  };
  SpdJyuuryou->onChange = [this](int col, int row) { SpdJyuuryou_Change(col, row); };
  SpdJyuuryou->onLeaveCell = [this](int col, int row, int, int, bool&) { SpdJyuuryou_LeaveCell(col, row); };
  SpdJyuuryou->onKeyDown = [this](int16_t& keyCode, int16_t) { SpdJyuuryou_KeyDown(keyCode); };
  SpdJyuuryou->onButtonClicked = [this](int col, int row, int) { SpdJyuuryou_ButtonClicked(col, row); };
  SpdAnzen->onChange = [this](int col, int row) { SpdAnzen_Change(col, row); };
  SpdAnzen->onLeaveCell = [this](int col, int row, int, int, bool&) { SpdAnzen_LeaveCell(col, row); };
  SpdAnzen->onKeyDown = [this](int16_t& keyCode, int16_t) { SpdAnzen_KeyDown(keyCode); };
  connect(CmdAnzenKeisuu, &QPushButton::clicked, this, [this] { CmdAnzenKeisuu_Click(); });
  connect(CmdFukitukeAtu, &QPushButton::clicked, this, [this] { CmdFukitukeAtu_Click(); });
  connect(CmdDeltaFs, &QPushButton::clicked, this, [this] { CmdDeltaFs_Click(); });
}

// Returns a reference into the page's copy, so one row mapping serves both filling and reading the
// grid. The row is not checked: anything other than 1 or 2 gives the third material.
double& frmGTFrameKeisuu::Gamma(int row) {
  if (row == 1) return DataGTFKeisuu.SuberiGamma;
  if (row == 2) return DataGTFKeisuu.WakuGamma;
  return DataGTFKeisuu.SyokuseiGamma;
}

std::string& frmGTFrameKeisuu::Name(int row) {
  if (row == 1) return DataGTFKeisuu.SuberiName;
  if (row == 2) return DataGTFKeisuu.WakuName;
  return DataGTFKeisuu.SyokuseiName;
}

// Ties grid columns to fields in the order of the headings. Column 7, like any number outside 1 to
// 6, gives Gamma_i, so callers keep to 1 to kFactorCols.
double& frmGTFrameKeisuu::Factor(int col) {
  CDataGTFKeisuu& k = DataGTFKeisuu;
  switch (col) {
    case 1: return k.Gamma_mg;
    case 2: return k.Gamma_ms;
    case 3: return k.Gamma_bg;
    case 4: return k.Gamma_bs;
    case 5: return k.Gamma_a;
    case 6: return k.Gamma_f;
    default: return k.Gamma_i;
  }
}

// The copy comes first because FillControls reads only DataGTFKeisuu; later edits work on that
// copy and not on vData.
void frmGTFrameKeisuu::SetData(CDataGTFKeisuu& vData) {
  DataGTFKeisuu.Copy(vData);
  FillControls();
  move(0, 0);
}

void frmGTFrameKeisuu::FillControls() {
  for (int row = 1; row <= kWeightRows; ++row) {
    SpdJyuuryou->SetText(kNameCol, row, QString::fromStdString(Name(row)));
    FillCell(*SpdJyuuryou, kWeightCol, row, Gamma(row));
  }
  const MLength& d = DataGTFKeisuu.FukitukeAtu;
  // The box works in metres and takes nullopt for an empty entry, so a null length has to be
  // tested before M() is used.
  imNFukituke->SetValue(d.IsNull() ? std::nullopt : std::optional<double>(d.M()));
  for (int col = 1; col <= kFactorCols; ++col) FillCell(*SpdAnzen, col, 1, Factor(col));
  const double deltaFs = DataGTFKeisuu.deltaFs;
  imNDeltaFs->SetValue(deltaFs == kNoValue ? std::nullopt : std::optional<double>(deltaFs));
}

// Reads no control: vData receives what the handlers have stored so far.
void frmGTFrameKeisuu::GetData(CDataGTFKeisuu& vData) {
  page::Commit(vData, DataGTFKeisuu);
}

// Takes all three rows whichever cell changed, so a Delete over a block of cells needs no separate
// handling.
void frmGTFrameKeisuu::GetSpreadJyuuryou() {
  for (int row = 1; row <= kWeightRows; ++row) {
    Gamma(row) = CellValue(*SpdJyuuryou, kWeightCol, row);
    Name(row) = SpdJyuuryou->GetText(kNameCol, row).toStdString();
  }
}

void frmGTFrameKeisuu::GetSpreadAnzen() {
  for (int col = 1; col <= kFactorCols; ++col) Factor(col) = CellValue(*SpdAnzen, col, 1);
}

void frmGTFrameKeisuu::imNDeltaFs_LostFocus() { DataGTFKeisuu.deltaFs = page::ReadNumber(*imNDeltaFs); }

void frmGTFrameKeisuu::imNFukituke_LostFocus() { DataGTFKeisuu.FukitukeAtu = page::ReadLength(*imNFukituke); }

void frmGTFrameKeisuu::SpdJyuuryou_Change(int, int) { GetSpreadJyuuryou(); }

void frmGTFrameKeisuu::SpdJyuuryou_LeaveCell(int col, int row) {
  // A unit weight of 0 is stored as none, so it is not shown either.
  if (col == kNameCol || col == kWeightCol) CommonControl::ClearSpreadZero(*SpdJyuuryou, col, row);
  GetSpreadJyuuryou();
}

void frmGTFrameKeisuu::SpdJyuuryou_KeyDown(int16_t& keyCode) {
  // The grid is read again only when the call reports that it cleared cells; other keys leave the
  // stored data alone.
  if (CommonControl::ClearSpreadBlockOnDelete(*SpdJyuuryou, keyCode)) GetSpreadJyuuryou();
}

void frmGTFrameKeisuu::SpdJyuuryou_ButtonClicked(int col, int row) {
  // Only the button column of the three material rows opens the dialog.
  if (col != kSankouCol || row < 1 || row > kWeightRows) return;
  double weight = kNoValue;
  std::string title, bikou;
  // The dialog counts materials from 0, so the button in row 1 asks for material 0. Any result but
  // -1 leaves grid and data as they were.
  if (DlgSankouJyuuryo::Select(window(), static_cast<int16_t>(row - 1), kGTFrameKousyu, weight, title, bikou) != -1)
    return;
  FillCell(*SpdJyuuryou, kWeightCol, row, weight == 0 ? kNoValue : weight);
  SpdJyuuryou->SetText(kNameCol, row, QString::fromStdString(title));
  // The cells were filled by code, so the copy is brought in line here explicitly.
  GetSpreadJyuuryou();
}

void frmGTFrameKeisuu::ClearBelowOne(int col, int row) {
  if (col < 1 || col > kFactorCols || row != 1) return;
  // Uses the page helper and not the local CellValue, which would turn 0 into kNoValue and leave a
  // visible 0 in the cell. For example, 0 and 0.95 are emptied, while 1.00 and an empty cell stay
  // as they are.
  const double value = page::CellValue(*SpdAnzen, col, row);
  if (value != kNoValue && value < 1.0) SpdAnzen->SetText(col, row, QString());
}

// A factor below 1.0 is emptied as soon as its edit ends, so that leaving
// the grid for another control never keeps it either.
void frmGTFrameKeisuu::SpdAnzen_Change(int col, int row) {
  // Clearing must precede the read: an entry of 0.95 is emptied first and then stored as kNoValue.
  // In the reverse order 0.95 would remain in the copy.
  ClearBelowOne(col, row);
  GetSpreadAnzen();
}

void frmGTFrameKeisuu::SpdAnzen_LeaveCell(int col, int row) {
  ClearBelowOne(col, row);
  GetSpreadAnzen();
}

void frmGTFrameKeisuu::SpdAnzen_KeyDown(int16_t& keyCode) {
  if (CommonControl::ClearSpreadBlockOnDelete(*SpdAnzen, keyCode)) GetSpreadAnzen();
}

void frmGTFrameKeisuu::CmdAnzenKeisuu_Click() {
  // Starts with no value throughout, so a factor the dialog does not set ends up as an empty cell.
  double f[kFactorCols] = {kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue};
  if (DlgAnzenKeisuu::Select(window(), f[0], f[1], f[2], f[3], f[4], f[5], f[6]) != -1) return;
  // Column 1 takes f[0] and column 7 takes f[6], the same order as in Factor.
  for (int col = 1; col <= kFactorCols; ++col) FillCell(*SpdAnzen, col, 1, f[col - 1]);
  GetSpreadAnzen();
}

void frmGTFrameKeisuu::CmdFukitukeAtu_Click() {
  MLength d;
  if (DlgFukitukeAtu::Select(window(), d) != -1) return;
  // Stored directly, since filling the box below does not go through its lost-focus handler here.
  DataGTFKeisuu.FukitukeAtu = d;
  page::FillLength(*imNFukituke, d);
}

// Only shows its dialog: no value comes back, and the entered increase stays unchanged.
void frmGTFrameKeisuu::CmdDeltaFs_Click() { DlgDeltaFs::Show(window()); }
