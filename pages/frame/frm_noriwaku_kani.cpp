/*
 * Lets the user pick a ready-made frame, soil-crete or easy-shelf, and type the number of spans,
 * and derives the frame totals and the bolt layout from them. SetData takes page copies of the
 * document's data, Form_Load fills the widgets from the copies when the page is shown, and the
 * click and change handlers edit the copies and redraw the parts they affect. Nothing typed
 * reaches the caller's objects until GetData commits the copies. CheckData compares the vertical
 * totals with the slope lengths. The widgets of both frame kinds and of both stage layouts exist
 * all the time; the global case and method numbers decide which are visible.
 */
#include "pages/frame/frm_noriwaku_kani.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "core/catalogue/easy_shelf_catalogue.h"
#include "core/catalogue/soil_crete_catalogue.h"
#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "core/data/haiti_from_frame.h"
#include "core/shared_state.h"
#include "platform/text/vb_number.h"
#include "platform/ui/caption.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/common_control.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "reference/explain/explain_dialogs.h"
#include "shell/document_file.h"
#include "shell/page_helpers.h"

namespace {

// Layout grids: row 1 the typed span counts, then span, the two overhang
// rows (always "―" here) and the totals.
constexpr int kRowSpans = 1;
// Rows 3 and 4, between this one and the totals, are the overhang rows; they are written by number
// where they are used.
constexpr int kRowSpan = 2;
constexpr int kRowTotal = 5;

// Shared by each span count cell of both grids, so a change here changes the entry check of all of
// them.
constexpr page::BoxFacts kSpans{"", "スパン数", "－", "", "スパン数", 1, 98, "#0", "#0"};

constexpr const char* kRowCaptions[5][2] = {{"スパン数", "－"},
                                            {"スパン長", "l (m)"},
                                            {"張出し長 (c:上,a:左)", "l (m)"},
                                            {"　〃　　 (d:下,b:右)", "l (m)"},
                                            {"枠全長※", "L (m)"}};

// VB colour numbers keep red in the lowest byte, so 255 is pure red and not blue.
constexpr uint32_t kRed = 255;
constexpr uint32_t kBlack = 0;

bool RockBoltCase() { return MainModule2::CaseKind(CurNoriNo) == 1; }
// Decides which of the two layout groups is visible and which derivation Form_Load runs; the two
// must agree, because each derivation fills the row counts its group shows.
bool TwoStageLoad() { return CurNoriNo == 11 || CurNoriNo == 13; }
bool TwoStageCheck() { return CurNoriNo >= 11 && CurNoriNo <= 14; }
// Selects the whole wording and content of the soil-crete table: design resistance with its
// partial factors when true, resisting moment without them when false.
bool LimitState() { return CurSyousaType == 0; }

QString Text(double value, const char* pattern) {
  return QString::fromStdString(basImTextCheck::FormatImText(value, kNoValue, pattern));
}
// The count and its no-value marker are widened together, so an unset count still equals the
// marker after the conversion to 32 bits.
QString Count(int16_t value, const char* pattern) {
  return QString::fromStdString(basImTextCheck::FormatImText(int32_t{value}, int32_t{kNoValueInt16}, pattern));
}
// Width x height in their shortest texts ("350×150").
QString Size(double b, double h) {
  return QString::fromStdString(vb::CStr(b)) + "×" + QString::fromStdString(vb::CStr(h));
}

// Makes a box for derived values: the user can't type in it, and the page refreshes it with
// SetText whenever its source changes. The default width suits lengths and sizes; the row counts
// pass a smaller one.
ui::ImText* ShownBox(QWidget* parent, const char* name, int width = 80) {
  auto* box = new ui::ImText(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->SetReadOnlyLook(true);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box->setFixedWidth(width);
  return box;
}

// The layout grid of one stage (two data columns) or of both (four, under
// two header rows).
ui::Spread* LayoutGrid(QWidget* parent, const char* name, bool twoStages) {
  auto* grid = new ui::Spread(parent);
  grid->setObjectName(name);
  // Two header columns: the item's name and its symbol with the unit, taken from the two halves of
  // kRowCaptions.
  grid->SetRowHeaderCols(2);
  grid->SetColHeaderRows(twoStages ? 2 : 1);
  grid->SetMaxCols(twoStages ? 4 : 2);
  grid->SetMaxRows(5);
  grid->SetCellType(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), ui::CellType::Edit(5));
  grid->SetAlignment(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), Qt::AlignRight | Qt::AlignVCenter);
  // The overhang rows hold a dash in place of a number, so they are centred after the whole grid
  // was set to the right; the order of the two calls matters.
  grid->SetAlignment(ui::CellRange(ui::kSpreadAll, 3, ui::kSpreadAll, 4), Qt::AlignCenter);
  for (int row = 1; row <= 5; ++row) {
    grid->SetText(ui::kSpreadHeader, row, kRowCaptions[row - 1][0]);
    grid->SetText(ui::kSpreadHeader + 1, row, kRowCaptions[row - 1][1]);
  }
  // The axis captions belong in the lowest header row, directly above the data. With two stages
  // the row above it carries the slope names, so the captions move down by one.
  const int top = twoStages ? ui::kSpreadHeader + 1 : ui::kSpreadHeader;
  // Odd columns are vertical frames and even ones horizontal. With two stages, columns 1 and 2 are
  // the lower slope and 3 and 4 the upper, and the handlers and refresh methods rely on this
  // order.
  for (int col = 1; col <= grid->MaxCols(); ++col) grid->SetText(col, top, col % 2 == 1 ? "y：縦枠" : "x：横枠");
  if (twoStages) {
    grid->SetText(1, ui::kSpreadHeader, "下位のり面");
    grid->AddCellSpan(1, ui::kSpreadHeader, 2, 1);
    grid->SetText(3, ui::kSpreadHeader, "上位のり面");
    grid->AddCellSpan(3, ui::kSpreadHeader, 2, 1);
    // The two corner headers run over both header rows, since the item and symbol titles have no
    // second level.
    grid->AddCellSpan(ui::kSpreadHeader, ui::kSpreadHeader, 1, 2);
    grid->AddCellSpan(ui::kSpreadHeader + 1, ui::kSpreadHeader, 1, 2);
  }
  // Locks rows 2 to 5, which are derived, and leaves the span counts in row 1 as the cells to type
  // in.
  grid->SetLock(ui::CellRange(ui::kSpreadAll, kRowSpan, ui::kSpreadAll, kRowTotal), true);
  // Both slopes have the same horizontal spans: the upper one follows the lower.
  if (twoStages) grid->SetLock(ui::CellRange(4, kRowSpans), true);
  grid->SetColWidth(ui::kSpreadHeader, 140);
  grid->SetColWidth(ui::kSpreadHeader + 1, 44);
  for (int col = 1; col <= grid->MaxCols(); ++col) grid->SetColWidth(col, twoStages ? 60 : 76);
  return grid;
}

QLabel* Note(const char* text, QWidget* parent) {
  auto* label = new ui::Caption(QString::fromUtf8(text), parent);
  label->setWordWrap(true);
  return label;
}

// "L'=" box "(m)" and the like.
QHBoxLayout* BoxRow(QWidget* parent, const QString& caption, ui::ImText* box, const QString& unit) {
  auto* row = new QHBoxLayout;
  row->addWidget(new ui::Caption(caption, parent));
  row->addWidget(box);
  row->addWidget(new ui::Caption(unit, parent));
  row->addStretch();
  return row;
}

// The soil-crete capacity grid's row headers, as the catalogue's families.
constexpr const char* kSoilFamilies[] = {"Mタイプ", "ダイザタイプ", "ダイザタイプR"};
// A block of table rows under one row header: index into kSoilFamilies, first row, and number of
// rows.
struct FamilySpan {
  int family, row, rows;
};
// The blocks cover rows 1 to 2, 3 to 6 and 7 to 8 without gaps. The last one matches the rows
// ShowSoilTairyoku keeps for the rock bolt cases, so a change of the row split has to be made in
// both places.
constexpr FamilySpan kSoilFamilyRows[] = {{0, 1, 2}, {1, 3, 4}, {2, 7, 2}};

}  // namespace

// Creates the widgets of all cases and the layouts around them, without reading the document or
// the current case. Texts and visibility that depend on the case are left to Form_Load, which can
// run again for another case on the same widgets.
frmNoriwakuKani::frmNoriwakuKani(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);

  // --- soil-crete ---
  FrameSoilCrete = new QWidget(this);
  FrameSoilCrete->setObjectName("FrameSoilCrete");
  CmbSoilType = new ui::ComboBox(FrameSoilCrete);
  CmbSoilType->setObjectName("CmbSoilType");
  CmbSoilType->setFixedWidth(190);
  CmbSpan = new ui::ComboBox(FrameSoilCrete);
  CmbSpan->setObjectName("CmbSpan");
  CmbSpan->setFixedWidth(90);
  imTSoilKikaku = ShownBox(FrameSoilCrete, "imTSoilKikaku");
  imTSoilAc = ShownBox(FrameSoilCrete, "imTSoilAc");
  imTSoilM = ShownBox(FrameSoilCrete, "imTSoilM");
  LblMoment = new ui::Caption(FrameSoilCrete);
  LblTitle = new ui::Caption(FrameSoilCrete);

  sprdSoilList = new ui::Spread(FrameSoilCrete);
  sprdSoilList->setObjectName("sprdSoilList");
  sprdSoilList->SetRowHeaderCols(1);
  sprdSoilList->SetColHeaderRows(2);
  sprdSoilList->SetMaxCols(8);
  sprdSoilList->SetMaxRows(kSoilCreteTairyokuCount);
  sprdSoilList->SetCellType(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), ui::CellType::Static());
  sprdSoilList->SetAlignment(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), Qt::AlignCenter);
  // Columns 3 to 8 hold numbers and go to the right; columns 1 and 2, bar size and bending
  // direction, keep the centring set just before.
  sprdSoilList->SetAlignment(ui::CellRange(3, ui::kSpreadAll, 8, ui::kSpreadAll), Qt::AlignRight | Qt::AlignVCenter);
  sprdSoilList->SetLock(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), true);
  sprdSoilList->SetOperationMode(ui::SpreadMode::ReadOnly);
  sprdSoilList->SetColWidth(ui::kSpreadHeader, 90);
  const int soilWidths[] = {44, 58, 58, 44, 44, 44, 44, 80};
  for (int col = 1; col <= 8; ++col) sprdSoilList->SetColWidth(col, soilWidths[col - 1]);
  sprdSoilList->SetRowHeight(ui::kSpreadHeader, 24);
  sprdSoilList->SetRowHeight(ui::kSpreadHeader + 1, 40);
  // Each family name goes into the first row of its block. The header cells are joined later, in
  // ShowSoilTairyoku, because the joins depend on which rows are hidden.
  for (const FamilySpan& f : kSoilFamilyRows) sprdSoilList->SetText(ui::kSpreadHeader, f.row, kSoilFamilies[f.family]);

  CmdSoilKikaku = new ui::FlatButton("枠の規格・配置について", FrameSoilCrete);
  CmdSoilKikaku->setObjectName("CmdSoilKikaku");
  CmdKeisuu = new ui::FlatButton("係数について", FrameSoilCrete);
  CmdKeisuu->setObjectName("CmdKeisuu");
  // Stays hidden and serves as the holder of the note panel's background colour, which
  // ShowSoilTairyoku reads back into the palette of FrameMoji.
  ShapeWaku = new ui::ShapeLabel(FrameSoilCrete);
  ShapeWaku->setObjectName("ShapeWaku");
  ShapeWaku->SetBackColor(ui::VbColor(0xFFF4E8));
  ShapeWaku->hide();
  FrameMoji = new QWidget(FrameSoilCrete);
  FrameMoji->setObjectName("FrameMoji");
  FrameMoji->setAutoFillBackground(true);
  auto* moji = new QVBoxLayout(FrameMoji);
  moji->setContentsMargins(8, 6, 8, 6);
  moji->setSpacing(2);
  // ShowSoilTairyoku indexes a list of four texts with the position in this array, so a longer
  // array would read past the end of that list.
  for (std::size_t i = 0; i < LblSoilComment.size(); ++i) {
    LblSoilComment[i] = new ui::Caption(FrameMoji);
    LblSoilComment[i]->setObjectName(QString("LblSoilComment%1").arg(i));
    moji->addWidget(LblSoilComment[i]);
  }

  auto* soilChoice = new QHBoxLayout;
  soilChoice->addWidget(new ui::Caption("規格", FrameSoilCrete));
  soilChoice->addWidget(CmbSoilType);
  soilChoice->addSpacing(16);
  soilChoice->addWidget(new ui::Caption("スパン長（縦横）", FrameSoilCrete));
  soilChoice->addWidget(CmbSpan);
  soilChoice->addStretch();
  auto* Frame4 = new QGroupBox("枠の情報", FrameSoilCrete);
  auto* info = new QGridLayout(Frame4);
  info->addWidget(new ui::Caption("枠寸法    b × h ：", Frame4), 0, 0);
  info->addWidget(imTSoilKikaku, 0, 1);
  info->addWidget(new ui::Caption("(mm)", Frame4), 0, 2);
  info->addWidget(new ui::Caption("枠断面積　　 Ac  ：", Frame4), 1, 0);
  info->addWidget(imTSoilAc, 1, 1);
  info->addWidget(new ui::Caption("(m2)", Frame4), 1, 2);
  info->addWidget(LblMoment, 2, 0);
  info->addWidget(imTSoilM, 2, 1);
  info->addWidget(new ui::Caption("(kN・m)", Frame4), 2, 2);
  // The facts and notes stand in a column beside the table, the buttons
  // under it, so the page keeps to the main window's height.
  auto* soilFacts = new QVBoxLayout;
  soilFacts->addWidget(Frame4, 0, Qt::AlignLeft);
  soilFacts->addWidget(FrameMoji);
  soilFacts->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CmdSoilKikaku);
  buttons->addWidget(CmdKeisuu);
  buttons->addStretch();
  auto* table = new QVBoxLayout;
  table->addWidget(LblTitle);
  table->addWidget(sprdSoilList, 0, Qt::AlignLeft);
  table->addLayout(buttons);
  table->addStretch();
  auto* soilInfo = new QHBoxLayout;
  soilInfo->addLayout(table);
  soilInfo->addLayout(soilFacts);
  soilInfo->addStretch();
  auto* soil = new QVBoxLayout(FrameSoilCrete);
  soil->setContentsMargins(0, 0, 0, 0);
  soil->addLayout(soilChoice);
  soil->addLayout(soilInfo);
  soil->addStretch();

  // --- easy-shelf ---
  FrameEasyShelf = new QWidget(this);
  FrameEasyShelf->setObjectName("FrameEasyShelf");
  CmbEasyType = new ui::ComboBox(FrameEasyShelf);
  CmbEasyType->setObjectName("CmbEasyType");
  CmbEasyType->setFixedWidth(200);
  imTEasyKikaku = ShownBox(FrameEasyShelf, "imTEasyKikaku");
  imTEasyAc = ShownBox(FrameEasyShelf, "imTEasyAc");
  imTEasySpanL = ShownBox(FrameEasyShelf, "imTEasySpanL");
  sprdEasyList = new ui::Spread(FrameEasyShelf);
  sprdEasyList->setObjectName("sprdEasyList");
  sprdEasyList->SetRowHeaderCols(0);
  sprdEasyList->SetRowHeadersShow(false);
  sprdEasyList->SetColHeaderRows(1);
  sprdEasyList->SetMaxCols(6);
  sprdEasyList->SetMaxRows(8);
  sprdEasyList->SetCellType(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), ui::CellType::Static(true));
  sprdEasyList->SetAlignment(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), Qt::AlignCenter);
  sprdEasyList->SetAlignment(ui::CellRange(6, ui::kSpreadAll), Qt::AlignRight | Qt::AlignVCenter);
  sprdEasyList->SetLock(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), true);
  sprdEasyList->SetOperationMode(ui::SpreadMode::ReadOnly);
  const int easyWidths[] = {110, 78, 64, 76, 90, 76};
  for (int col = 1; col <= 6; ++col) sprdEasyList->SetColWidth(col, easyWidths[col - 1]);
  // Type, size and area are joined over the rows they apply to: two rows for the blocks at rows 1
  // and 3, four for the block at row 5, which holds two kinds of main bars. ShowEasyKikakuList
  // writes into the first row of each join.
  for (int row : {1, 3, 5}) {
    for (int col : {1, 2, 3}) sprdEasyList->AddCellSpan(col, row, 1, row == 5 ? 4 : 2);
  }
  // The main bars change every two rows, so the last block, rows 5 to 8, has two entries here
  // against one in the columns to its left.
  for (int row : {1, 3, 5, 7}) sprdEasyList->AddCellSpan(4, row, 1, 2);
  sprdEasyList->SetRowHeight(1, 26);
  sprdEasyList->SetRowHeight(2, 26);
  sprdEasyList->SetText(1, 1, "Aタイプ (1.5m)\rCタイプ (2.0m)\rDタイプ (1.3m)");
  sprdEasyList->SetText(1, 3, "Bタイプ (1.3m)");
  sprdEasyList->SetText(1, 5, "サンボタイプ\rS1300 (1.3m)\rS1500 (1.5m)");
  // Each pair of rows is one frame: the odd row is the positive direction and the even row the
  // negative, the order in which the two moments are written.
  for (int row = 1; row <= 8; ++row) sprdEasyList->SetText(5, row, row % 2 == 1 ? "表裏方向(正)" : "表裏方向(負)");
  sprdEasyList->setFixedSize(sprdEasyList->sizeHint());
  // The labels are counted from 1, and element 0 gets no widget. Loops over this array must start
  // at 1, as the one that adds the labels to the layout does.
  for (std::size_t i = 1; i < LblEasyshelfComment.size(); ++i) {
    LblEasyshelfComment[i] = new ui::Caption(FrameEasyShelf);
    LblEasyshelfComment[i]->setObjectName(QString("LblEasyshelfComment%1").arg(i));
  }
  auto* easyChoice = new QHBoxLayout;
  easyChoice->addWidget(new ui::Caption("規格", FrameEasyShelf));
  easyChoice->addWidget(CmbEasyType);
  easyChoice->addStretch();
  auto* Frame1 = new QGroupBox("枠の情報", FrameEasyShelf);
  auto* easyInfo = new QGridLayout(Frame1);
  const std::pair<const char*, const char*> easyRows[] = {{"枠寸法", "b × h ："}, {"枠断面積", "Ac ："}, {"スパン長", "："}};
  // The captions, boxes and units are parallel lists read with one index, so their order has to be
  // changed together.
  ui::ImText* easyBoxes[] = {imTEasyKikaku, imTEasyAc, imTEasySpanL};
  const char* easyUnits[] = {"(mm)", "(m2)", "(m)"};
  for (int i = 0; i < 3; ++i) {
    easyInfo->addWidget(new ui::Caption(easyRows[i].first, Frame1), i, 0);
    easyInfo->addWidget(new ui::Caption(easyRows[i].second, Frame1), i, 1, Qt::AlignRight);
    easyInfo->addWidget(easyBoxes[i], i, 2);
    easyInfo->addWidget(new ui::Caption(easyUnits[i], Frame1), i, 3);
  }
  auto* notes = new QVBoxLayout;
  for (std::size_t i = 1; i < LblEasyshelfComment.size(); ++i) notes->addWidget(LblEasyshelfComment[i]);
  notes->addWidget(new ui::Caption("※表裏方向  ：　（正）のり肩崩壊 , （負）のり中間崩壊", FrameEasyShelf));
  // As for the soil-crete frames: the facts and notes beside the table.
  auto* easyFacts = new QVBoxLayout;
  easyFacts->addWidget(Frame1, 0, Qt::AlignLeft);
  easyFacts->addLayout(notes);
  easyFacts->addStretch();
  auto* easyTable = new QVBoxLayout;
  easyTable->addWidget(new ui::Caption("許容値一覧", FrameEasyShelf));
  easyTable->addWidget(sprdEasyList, 0, Qt::AlignLeft);
  easyTable->addStretch();
  auto* easyInfo2 = new QHBoxLayout;
  easyInfo2->addLayout(easyTable);
  easyInfo2->addSpacing(8);
  easyInfo2->addLayout(easyFacts);
  easyInfo2->addStretch();
  auto* easy = new QVBoxLayout(FrameEasyShelf);
  easy->setContentsMargins(0, 0, 0, 0);
  easy->addLayout(easyChoice);
  easy->addLayout(easyInfo2);

  FrameWaku = new QGroupBox("枠の条件", this);
  FrameWaku->setObjectName("FrameWaku");
  auto* waku = new QVBoxLayout(FrameWaku);
  // Both frame kinds sit one above the other in the same group; Form_Load hides one of them, and
  // the layout closes up over it.
  waku->addWidget(FrameSoilCrete);
  waku->addWidget(FrameEasyShelf);

  // --- one stage ---
  Frame1Dan = new QGroupBox("縦・横枠の外形", this);
  Frame1Dan->setObjectName("Frame1Dan");
  imLDash = ShownBox(Frame1Dan, "imLDash", 80);
  PicImage = new ui::PictureBox(Frame1Dan);
  PicImage->setObjectName("PicImage");
  PicImage->setFixedSize(280, 220);
  ssWakuZentai = LayoutGrid(Frame1Dan, "ssWakuZentai", false);
  LblImn = new ui::Caption("ロックボルト段数　　　 　　n =", Frame1Dan);
  imn = ShownBox(Frame1Dan, "imn", 60);
  LblImnUnit = new ui::Caption("(段)", Frame1Dan);
  LblCommentYokowaku = Note("※横枠のスパン数は計算結果には影響しません。", Frame1Dan);
  auto* rows1 = new QHBoxLayout;
  rows1->addWidget(LblImn);
  rows1->addWidget(imn);
  rows1->addWidget(LblImnUnit);
  rows1->addStretch();
  auto* oneRight = new QVBoxLayout;
  oneRight->addLayout(BoxRow(Frame1Dan, "有効のり長　L'=", imLDash, "(m)"));
  oneRight->addWidget(ssWakuZentai, 0, Qt::AlignLeft);
  oneRight->addLayout(rows1);
  oneRight->addWidget(Note("※縦枠の全長は有効のり長以下となるようにしてください。", Frame1Dan));
  oneRight->addWidget(Note("※枠全長には上下に枠幅の半分が加算されます。", Frame1Dan));
  oneRight->addWidget(LblCommentYokowaku);
  oneRight->addStretch();
  auto* one = new QHBoxLayout(Frame1Dan);
  one->addWidget(PicImage, 0, Qt::AlignTop);
  one->addLayout(oneRight);

  // --- two stages ---
  Frame2Dan = new QGroupBox("縦・横枠の外形", this);
  Frame2Dan->setObjectName("Frame2Dan");
  imL1Dash2 = ShownBox(Frame2Dan, "imL1Dash2", 80);
  imL2Dash2 = ShownBox(Frame2Dan, "imL2Dash2", 80);
  Picture2 = new ui::PictureBox(Frame2Dan);
  Picture2->setObjectName("Picture2");
  Picture2->setFixedSize(280, 230);
  ssWakuZentai2 = LayoutGrid(Frame2Dan, "ssWakuZentai2", true);
  imny1 = ShownBox(Frame2Dan, "imny1", 40);
  imny2 = ShownBox(Frame2Dan, "imny2", 40);
  imn2 = ShownBox(Frame2Dan, "imn2", 40);
  auto* ldash2 = new QHBoxLayout;
  ldash2->addWidget(new ui::Caption("有効のり長　L1'=", Frame2Dan));
  ldash2->addWidget(imL1Dash2);
  ldash2->addWidget(new ui::Caption("(m)", Frame2Dan));
  ldash2->addSpacing(16);
  ldash2->addWidget(new ui::Caption("L2'=", Frame2Dan));
  ldash2->addWidget(imL2Dash2);
  ldash2->addWidget(new ui::Caption("(m)", Frame2Dan));
  ldash2->addStretch();
  auto* rows2 = new QHBoxLayout;
  const std::pair<const char*, ui::ImText*> levels[] = {{"ロックボルト段数　   ny1 =", imny1}, {"ny2=", imny2}, {"n =", imn2}};
  for (const auto& [caption, box] : levels) {
    rows2->addWidget(new ui::Caption(caption, Frame2Dan));
    rows2->addWidget(box);
    rows2->addWidget(new ui::Caption("(段)", Frame2Dan));
    rows2->addSpacing(4);
  }
  rows2->addStretch();
  auto* twoRight = new QVBoxLayout;
  twoRight->addLayout(ldash2);
  twoRight->addWidget(ssWakuZentai2, 0, Qt::AlignLeft);
  twoRight->addLayout(rows2);
  twoRight->addWidget(Note("※枠の全長は有効のり長以下となるようにしてください。", Frame2Dan));
  twoRight->addWidget(Note("※下位のり面と上位のり面の横枠スパン数は同じとなります。", Frame2Dan));
  twoRight->addWidget(Note("※枠全長には上下に枠幅の半分が加算されます。", Frame2Dan));
  twoRight->addStretch();
  auto* two = new QHBoxLayout(Frame2Dan);
  two->addWidget(Picture2, 0, Qt::AlignTop);
  two->addLayout(twoRight);

  auto* page = new QVBoxLayout(this);
  page->addWidget(FrameWaku);
  page->addWidget(Frame1Dan);
  page->addWidget(Frame2Dan);
  page->addStretch();

  // The handlers are connected last, when each widget they read or write exists.
  CmbSoilType->onClick = [this] { CmbSoilType_Click(); };
  CmbSpan->onClick = [this] { CmbSpan_Click(); };
  CmbEasyType->onClick = [this] { CmbEasyType_Click(); };
  ssWakuZentai->onChange = [this](int col, int row) { ssWakuZentai_Change(col, row); };
  ssWakuZentai2->onChange = [this](int col, int row) { ssWakuZentai2_Change(col, row); };
  CmdSoilKikaku->onClick = [this] { CmdSoilKikaku_Click(); };
  CmdKeisuu->onClick = [this] { CmdKeisuu_Click(); };
}

// --- the page operations -----------------------------------------------------------------

void frmNoriwakuKani::SetData(CDataNoriwaku& vNoriwaku, CDataTikei& vTikei, CDataHaiti& vHaiti,
                              CDataYokusi& vYokusi) {
  // The frame has no overhangs: the case's own frame takes 0 and fresh
  // totals at once. No page copy sees that change, so it is marked here.
  CDataNoriwaku before;
  // The copy has to be taken before the overhangs are set to 0, because it is what the comparison
  // below measures the change against.
  before.Copy(vNoriwaku);
  for (double* end : {&vNoriwaku.la, &vNoriwaku.lb, &vNoriwaku.lc, &vNoriwaku.ld, &vNoriwaku.La2, &vNoriwaku.lb2,
                      &vNoriwaku.lc2, &vNoriwaku.ld2})
    *end = 0;
  // The totals include the overhangs, so they are worked out again after the zeroing and before
  // the comparison, for both directions and both slopes.
  vNoriwaku.Cal_TotalLx();
  vNoriwaku.Cal_TotalLy();
  vNoriwaku.Cal_TotalLx2();
  vNoriwaku.Cal_TotalLy2();
  if (vNoriwaku.CheckModify(before)) page::MarkChanged();
  // From here on the page works on its own copies, taken after the correction above, so they start
  // out equal to the document.
  DataNoriwaku.Copy(vNoriwaku);
  DataTikei.Copy(vTikei);
  DataHaiti.Copy(vHaiti);
  DataYokusi.Copy(vYokusi);
  // Marks the widgets as out of date. A hidden page waits for its next showEvent, while a visible
  // one gets no such event and has to be loaded at once.
  loaded_ = false;
  if (isVisible()) Form_Load();
}

// Loads the widgets on the first showing after SetData and leaves them alone on later ones, so
// going to another page and back keeps the user's choices. The load comes before the base call, so
// the page appears filled.
void frmNoriwakuKani::showEvent(QShowEvent* event) {
  if (!loaded_) Form_Load();
  QWidget::showEvent(event);
}

// Refreshes everything from the page copies and the current case. The bolt layout is derived
// first, then the grids and lists are filled, and the totals are written last, once the frame
// choice can no longer change the spans.
void frmNoriwakuKani::Form_Load() {
  loaded_ = true;
  // While this is set, the two type lists' handlers return at once. Otherwise a selection made by
  // the load could count as a choice by the user and overwrite the stored index. CmbSpan_Click has
  // no such test.
  loading_ = true;
  for (ui::Spread* grid : {sprdSoilList, sprdEasyList, ssWakuZentai, ssWakuZentai2})
    CommonControl::SetSpreadColor(*grid);
  sprdSoilList->SetText(1, ui::kSpreadHeader, "鉄筋");
  sprdSoilList->SetText(2, ui::kSpreadHeader, "曲げ方向");
  sprdSoilList->SetText(3, ui::kSpreadHeader, "材料係数");
  sprdSoilList->SetText(3, ui::kSpreadHeader + 1, "モルタル\rγc");
  sprdSoilList->SetText(4, ui::kSpreadHeader + 1, "鉄筋\rγs");
  sprdSoilList->SetText(5, ui::kSpreadHeader, "部材係数\rγb");
  sprdSoilList->SetText(6, ui::kSpreadHeader, "荷重係数\rγf");
  sprdSoilList->SetText(7, ui::kSpreadHeader, "構造係数\rγi");
  sprdSoilList->SetText(8, ui::kSpreadHeader,
                        LimitState() ? "設計曲げ\r耐力\rMud(kN・m)" : "抵抗\rモーメント\rMr(kN・m)");
  sprdSoilList->SetText(ui::kSpreadHeader, ui::kSpreadHeader, "規格");
  sprdSoilList->AddCellSpan(ui::kSpreadHeader, ui::kSpreadHeader, 1, 2);
  sprdSoilList->AddCellSpan(3, ui::kSpreadHeader, 2, 1);
  for (int col : {1, 2, 5, 6, 7, 8}) sprdSoilList->AddCellSpan(col, ui::kSpreadHeader, 1, 2);
  const char* easyHeaders[] = {"タイプ(スパン長)", "寸法\r枠幅×枠高\r(mm)", "枠断面積\r(m2)", "主鉄筋-本数", "作用方向",
                               "許容曲げ\rモーメント\rM(kN・m)"};
  for (int col = 1; col <= 6; ++col) sprdEasyList->SetText(col, ui::kSpreadHeader, easyHeaders[col - 1]);

  const bool rockBolt = RockBoltCase();
  Frame2Dan->setVisible(TwoStageLoad());
  Frame1Dan->setVisible(!TwoStageLoad());
  // Brings the totals, the layout and the row counts in step with the stored spans before they are
  // shown.
  if (TwoStageLoad())
    SetHaitiFromSpan2();
  else
    SetHaitiFromSpan1();

  PicImage->SetImageListPicture("frmNoriwakuKani/PicImage", rockBolt ? 2 : 1);
  Picture2->SetImageListPicture("frmNoriwakuKani/Picture2", 1);
  // With bolts the number of bolt rows takes the place of the remark on horizontal spans; the
  // label, box and unit are switched together with it.
  LblCommentYokowaku->setVisible(!rockBolt);
  LblImn->setVisible(rockBolt);
  LblImnUnit->setVisible(rockBolt);
  imn->setVisible(rockBolt);

  ShowSpreadSpan();

  if (KouhouType == kKouhouSoilCrete) {
    CmbSoilType->Clear();
    // Stores the catalogue number with each entry. CmbSoilType_Click reads it back from there,
    // since the position in the list doesn't identify the catalogue row.
    const auto add = [this](int row) {
      const SoilCreteWakuKikaku& k = SoilCreteWaku[static_cast<std::size_t>(row)];
      CmbSoilType->AddItem(QString::fromStdString(k.KikakuName), k.KikakuNo);
    };
    // With bolts the list has the single catalogue row 4, so index 0 means row 4; without bolts
    // indexes 0 to 2 mean rows 1 to 3. The same stored index thus stands for different frames in
    // the two groups of cases.
    if (rockBolt) {
      add(4);
    } else {
      for (int row = 1; row <= 3; ++row) add(row);
    }
    SetCmbSpanList();
    DataNoriwaku.GetSoilCreteKikaku();
    // The stored positions can be selected now that both lists have their entries.
    CmbSoilType->SetListIndex(DataNoriwaku.KaniFrameKikakuListIndex);
    CmbSpan->SetListIndex(DataNoriwaku.KaniFrameSpanIndex);
    FrameSoilCrete->show();
    FrameEasyShelf->hide();
    ShowSoilTairyoku();
    ShowSoilKikaku();
    CmdKeisuu->setVisible(LimitState());
  } else if (KouhouType == kKouhouEasyShelf) {
    CmbEasyType->Clear();
    // The catalogue array is read from 1 and the list counts from 0, so entry 0 is catalogue row
    // 1.
    for (int row = 1; row <= kEasyShelfCount; ++row) {
      const EasyShelfKikakuRow& k = EasyShelfKikaku[static_cast<std::size_t>(row)];
      CmbEasyType->AddItem(QString::fromStdString(k.KikakuName + " " + k.SyuTekkin));
    }
    CmbEasyType->SetListIndex(DataNoriwaku.KaniFrameKikakuListIndex);
    // Called directly because CmbEasyType_Click does nothing while loading_ is set, and the
    // frame's values for the selected entry are still needed.
    SelectEasyKikaku();
    FrameEasyShelf->show();
    FrameSoilCrete->hide();
    ShowEasyKikakuList();
    ShowEasyKikaku();
  }

  imLDash->SetText(Text(DataTikei.L0, "##0.000"));
  // Index 0 is the lower slope and 1 the upper, the same pairing as in CheckData and in the
  // colouring of the totals.
  imL1Dash2->SetText(Text(DataTikei.HeiyouL[0], "##0.000"));
  imL2Dash2->SetText(Text(DataTikei.HeiyouL[1], "##0.000"));
  ShowSpreadTotal();
  // Cleared at the very end, after the last selection made by the load.
  loading_ = false;
}

// Hands the page copies back. The combined cases derive the bolt layout once more first: choosing
// a frame type or a span length updates the totals but not the layout, so without this step the
// layout would still belong to the previous span length.
void frmNoriwakuKani::GetData(CDataNoriwaku& vNoriwaku, CDataHaiti& vHaiti, CDataYokusi& vYokusi) {
  if (MainModule2::IsCurHeiyouCase()) {
    if (MainModule2::IsCurKusabi2Case())
      SetHaitiFromSpan2();
    else
      SetHaitiFromSpan1();
  }
  page::Commit(vNoriwaku, DataNoriwaku);
  page::Commit(vHaiti, DataHaiti);
  page::Commit(vYokusi, DataYokusi);
}

// Returns -1 when the page may be left and 0 when a vertical total is too long; in that case the
// user gets a message and the focus goes to the vertical span count. The comparison uses the page
// copies, so it doesn't depend on GetData having run.
int16_t frmNoriwakuKani::CheckData() {
  // An unset total or length passes, and so does a total equal to the length. With a length of
  // 10.0, a total of 10.0 is accepted and 10.3 is refused.
  const auto exceeds = [](double total, double length) {
    return total != kNoValue && length != kNoValue && total > length;
  };
  const CDataNoriwaku& n = DataNoriwaku;
  ui::Spread* grid = nullptr;
  if (TwoStageCheck()) {
    // One slope over its own length is enough: the upper total is held against the second length
    // and the lower one against the first.
    if (exceeds(n.TotalLy2, DataTikei.HeiyouL[1]) || exceeds(n.totalLy, DataTikei.HeiyouL[0])) grid = ssWakuZentai2;
  } else if (exceeds(n.totalLy, DataTikei.L0)) {
    grid = ssWakuZentai;
  }
  if (!grid) return -1;
  ui::MsgBox("［縦枠の全長 Ly］が［のり長 L］を超えています。", ui::MsgButtons::Ok, ui::MsgIcon::Information, AppTitle);
  grid->setFocus(Qt::OtherFocusReason);
  // Column 1, row 1 is the number of vertical spans, the value to reduce to shorten the total.
  grid->SetActiveCell(1, 1);
  return 0;
}

// --- the layout from the frame -----------------------------------------------------------

void frmNoriwakuKani::SetHaitiFromSpan1() {
  DataNoriwaku.Cal_TotalLy();
  DataNoriwaku.Cal_TotalLx();
  SetHaitiFromFrame(DataNoriwaku, false, FrameBoltRows::Members, DataHaiti, DataYokusi);
  ShowSpreadTotal();
}

// The counterpart for two slopes: it renews the totals of both before the derivation, and the flag
// and row mode passed on ask for both layouts.
void frmNoriwakuKani::SetHaitiFromSpan2() {
  DataNoriwaku.Cal_TotalLy2();
  DataNoriwaku.Cal_TotalLx2();
  DataNoriwaku.Cal_TotalLy();
  DataNoriwaku.Cal_TotalLx();
  SetHaitiFromFrame(DataNoriwaku, true, FrameBoltRows::BothLayouts, DataHaiti, DataYokusi);
  ShowSpreadTotal();
}

// --- refreshing ----------------------------------------------------------------------------

void frmNoriwakuKani::ShowSpreadSpan() {
  const CDataNoriwaku& n = DataNoriwaku;
  for (ui::Spread* grid : {ssWakuZentai, ssWakuZentai2}) {
    grid->SetText(ui::kSpreadHeader, ui::kSpreadHeader, "項目");
    grid->SetText(ui::kSpreadHeader + 1, ui::kSpreadHeader, "記号");
    for (int col = 1; col <= grid->MaxCols(); ++col) {
      grid->SetText(col, 3, "―");
      grid->SetText(col, 4, "―");
    }
  }
  // The single-slope grid and the lower half of the two-slope grid show the same fields; the upper
  // slope has its own set, ending in 2.
  ssWakuZentai->SetText(1, kRowSpans, Count(n.SpanY, "#0"));
  ssWakuZentai->SetText(2, kRowSpans, Count(n.SpanX, "#0"));
  ssWakuZentai2->SetText(1, kRowSpans, Count(n.SpanY, "#0"));
  ssWakuZentai2->SetText(2, kRowSpans, Count(n.SpanX, "#0"));
  ssWakuZentai2->SetText(3, kRowSpans, Count(n.SpanY2, "#0"));
  ssWakuZentai2->SetText(4, kRowSpans, Count(n.SpanX2, "#0"));
  ShowSpanLength();
  ShowSpreadTotal();
}

// Separate from the span counts because a new span length leaves the counts as they are; the list
// handlers call this part alone, followed by the totals.
void frmNoriwakuKani::ShowSpanLength() {
  const CDataNoriwaku& n = DataNoriwaku;
  ssWakuZentai->SetText(1, kRowSpan, Text(n.ly, "0.000"));
  ssWakuZentai->SetText(2, kRowSpan, Text(n.lx, "0.000"));
  ssWakuZentai2->SetText(1, kRowSpan, Text(n.ly, "0.000"));
  ssWakuZentai2->SetText(2, kRowSpan, Text(n.lx, "0.000"));
  ssWakuZentai2->SetText(3, kRowSpan, Text(n.ly2, "0.000"));
  ssWakuZentai2->SetText(4, kRowSpan, Text(n.lx2, "0.000"));
}

// Shows the totals and row counts as they stand and calculates nothing, so callers must have
// renewed the totals beforehand.
void frmNoriwakuKani::ShowSpreadTotal() {
  const CDataNoriwaku& n = DataNoriwaku;
  const auto colour = [](ui::Spread& grid, int col, double total, double length) {
    // The colour alone: the active cell stays where the user is.
    const bool over = total != kNoValue && length != kNoValue && total > length;
    // Black is set explicitly as well, or a total that was once too long would stay red after it
    // was corrected. For a length of 12.0, a total of 12.6 turns red, and 11.1 turns it back.
    grid.SetForeColor(ui::CellRange(col, kRowTotal), ui::VbColor(over ? kRed : kBlack));
  };
  ssWakuZentai->SetText(1, kRowTotal, Text(n.totalLy, "0.000"));
  ssWakuZentai->SetText(2, kRowTotal, Text(n.TotalLx, "0.000"));
  // The vertical total is the one with a limit; the horizontal totals aren't compared with
  // anything and keep their colour.
  colour(*ssWakuZentai, 1, n.totalLy, DataTikei.L0);
  imn->SetText(Count(DataYokusi.Dansuu, "0"));
  ssWakuZentai2->SetText(1, kRowTotal, Text(n.totalLy, "#0.000"));
  ssWakuZentai2->SetText(2, kRowTotal, Text(n.TotalLx, "#0.000"));
  ssWakuZentai2->SetText(3, kRowTotal, Text(n.TotalLy2, "#0.000"));
  ssWakuZentai2->SetText(4, kRowTotal, Text(n.TotalLx2, "#0.000"));
  colour(*ssWakuZentai2, 1, n.totalLy, DataTikei.HeiyouL[0]);
  colour(*ssWakuZentai2, 3, n.TotalLy2, DataTikei.HeiyouL[1]);
  imny1->SetText(Count(DataHaiti.ny, "0"));
  imny2->SetText(Count(DataHaiti.ny2, "0"));
  imn2->SetText(Count(DataYokusi.Dansuu, "0"));
}

void frmNoriwakuKani::ShowSoilKikaku() {
  // The sizes of the stored number, which the calculation uses (the chosen
  // entry's own in every document the page wrote); none when the list
  // shows no entry or the catalogue lacks the number.
  const SoilCreteWakuKikaku* k =
      CmbSoilType->ListIndex() < 0 ? nullptr : IniFile::FindSoilCreteWaku(DataNoriwaku.KaniFrameIDKikakuNo);
  if (!k) {
    imTSoilKikaku->Clear();
    imTSoilAc->Clear();
  } else {
    imTSoilKikaku->SetText(Size(k->b, k->h));
    imTSoilAc->SetText(Text(k->Ac, "0.0000"));
  }
  // The moment comes from the frame data and not from the catalogue entry, so it is written in
  // both branches.
  imTSoilM->SetText(Text(DataNoriwaku.SoilCreteMoment(), "0.00"));
}

// Looks the row up by the position in the list, unlike ShowSoilKikaku, which goes by the stored
// number. The list holds the whole catalogue in order, so here the position is sufficient.
void frmNoriwakuKani::ShowEasyKikaku() {
  const EasyShelfKikakuRow* k =
      CmbEasyType->ListIndex() < 0 ? nullptr : IniFile::EasyShelfRow(static_cast<int16_t>(CmbEasyType->ListIndex()));
  if (!k) {
    imTEasyKikaku->Clear();
    imTEasyAc->Clear();
    imTEasySpanL->Clear();
    return;
  }
  imTEasyKikaku->SetText(Size(k->b, k->h));
  imTEasyAc->SetText(Text(k->Ac, "0.0000"));
  imTEasySpanL->SetText(Text(k->Span, "0.000"));
}

// Fills the capacity table and its notes for the current design method and case. All rows are
// written, and those of the other cases are then hidden, so row numbers stay equal to catalogue
// positions whichever rows are visible.
void frmNoriwakuKani::ShowSoilTairyoku() {
  const bool limitState = LimitState();
  const bool rockBolt = RockBoltCase();
  for (int row = 1; row <= kSoilCreteTairyokuCount; ++row) {
    const SoilCreteTairyokuKikaku& t = SoilCreteTairyoku[static_cast<std::size_t>(row)];
    sprdSoilList->SetText(1, row, t.TekkinTypeIndex == 1 ? "D13" : "D10");
    sprdSoilList->SetText(2, row, t.MageHoukouIndex == 1 ? "負" : "正");
    const double factors[] = {t.GanmaC, t.GanmaS, t.Ganmab, t.Ganmaf, t.Ganmai};
    for (int col = 3; col <= 7; ++col) sprdSoilList->SetText(col, row, limitState ? Text(factors[col - 3], "0.00") : "");
    sprdSoilList->SetText(8, row, Text(limitState ? t.Mud : t.Mr, "0.00"));
    // With bolts rows 1 to 6 are hidden and 7 and 8 remain; without bolts it is the other way
    // round.
    sprdSoilList->SetRowHidden(row, rockBolt ? row < 7 : row > 6);
  }
  // Joined cells only over shown rows: a join over hidden rows would still draw.
  for (const FamilySpan& f : kSoilFamilyRows) {
    // Joins from an earlier load are removed first, since the same page may have been filled for a
    // case with other rows visible.
    sprdSoilList->RemoveCellSpan(ui::kSpreadHeader, f.row);
    if (!sprdSoilList->RowHidden(f.row)) sprdSoilList->AddCellSpan(ui::kSpreadHeader, f.row, 1, f.rows);
  }
  // Rows go in pairs that share bar size and most factors, so those columns are joined two by two.
  // Columns 2, 5 and 8 are left out and show a value for each row: direction, member factor and
  // resistance.
  for (int row = 1; row < kSoilCreteTairyokuCount; row += 2)
    for (int col : {1, 3, 4, 6, 7}) {
      sprdSoilList->RemoveCellSpan(col, row);
      if (!sprdSoilList->RowHidden(row)) sprdSoilList->AddCellSpan(col, row, 1, 2);
    }
  for (int col = 3; col <= 7; ++col) sprdSoilList->SetColHidden(col, !limitState);
  // Taken after the rows and columns are hidden, so that the fixed size follows what is left
  // visible.
  sprdSoilList->setFixedSize(sprdSoilList->sizeHint());

  LblTitle->setText(limitState ? "部分安全係数および設計断面耐力一覧表" : "抵抗モーメント一覧");
  LblMoment->setText(limitState ? "設計曲げ耐力 Mud ：" : "抵抗モーメント Mr：");
  const char* texts[4];
  if (limitState) {
    texts[0] = "・モルタルの設計基準強度 f'ck =  18(N/mm2)";
    texts[1] = "・鉄筋の降伏強度　　　　 fyk  = 295(N/mm2) , 345(N/mm2) ともに同じ";
    texts[2] = rockBolt ? "・曲げ方向：併用工は連続梁のモデルとなり、正負交互に曲げが発生するため負曲げ時とする。"
                        : "・曲げ方向 ：正曲げ時 円弧部圧縮[のり肩崩壊]";
    texts[3] = rockBolt ? "" : "             負曲げ時 底面部圧縮[のり中間崩壊]";
  } else {
    texts[0] = "・モルタルの設計基準強度（σck）       :  18(N/mm2)";
    texts[1] = "・モルタルの許容曲げ圧縮応力度（σca） :   7(N/mm2)";
    texts[2] = "・鉄筋の許容引張応力度（σsa）         : 176(N/mm2)";
    texts[3] = rockBolt ? " ※曲げ方向：併用工は連続梁のモデルとなり、正負交互に曲げが発生するため負曲げ時とする。"
                        : " ※曲げ方向：正曲げ時 円弧部圧縮[のり肩崩壊] / 負曲げ時  底面部圧縮[のり中間崩壊]";
  }
  for (std::size_t i = 0; i < LblSoilComment.size(); ++i) {
    LblSoilComment[i]->setText(QString::fromUtf8(texts[i]));
    LblSoilComment[i]->setWordWrap(true);
    // An empty text hides its label, so the panel leaves no blank line. This happens to the fourth
    // note in the limit state design with bolts.
    LblSoilComment[i]->setVisible(*texts[i] != '\0');
  }
  // The material lines read on one line each; the direction notes wrap.
  int lines = 0;
  // Measures the first two labels, in their own fonts, and keeps the wider one.
  for (std::size_t i = 0; i < 2; ++i)
    lines = std::max(lines, LblSoilComment[i]->fontMetrics().horizontalAdvance(LblSoilComment[i]->text()));
  const QMargins m = FrameMoji->layout()->contentsMargins();
  // Side margins of 8 each and 2 spare pixels are added to the text: a line of 300 pixels gives a
  // minimum of 318. Without this the word wrap could break the material lines.
  FrameMoji->setMinimumWidth(lines + m.left() + m.right() + 2);
  QPalette palette = FrameMoji->palette();
  palette.setColor(QPalette::Window, ShapeWaku->BackColor());
  FrameMoji->setPalette(palette);
}

void frmNoriwakuKani::ShowEasyKikakuList() {
  // Writes one catalogue entry over two table rows: bars and positive moment in the first,
  // negative moment in the second. The sizes flag tells whether the size and area cells start at
  // this row.
  const auto write = [this](int tableRow, const EasyShelfKikakuRow& k, bool sizes) {
    if (sizes) {
      sprdEasyList->SetText(2, tableRow, Size(k.b, k.h));
      sprdEasyList->SetText(3, tableRow, Text(k.Ac, "0.0000"));
    }
    sprdEasyList->SetText(4, tableRow, QString::fromStdString(k.SyuTekkin) + "－" + QString::number(k.SyuTekkinHonsuu));
    sprdEasyList->SetText(6, tableRow, Text(k.MomentSei, "0.000"));
    sprdEasyList->SetText(6, tableRow + 1, Text(k.MomentFu, "0.000"));
  };
  write(1, EasyShelfKikaku[1], true);
  write(3, EasyShelfKikaku[2], true);
  write(5, EasyShelfKikaku[5], true);
  // Row 7 lies inside the joins that start at row 5 in the size and area columns, so this entry
  // adds just its bars and moments.
  write(7, EasyShelfKikaku[6], false);
  LblEasyshelfComment[1]->setText("・ 設計基準強度 σck = 18(N/mm2)");
  LblEasyshelfComment[2]->setText("・ 許容圧縮応力度 σca = 7(N/mm2)");
  LblEasyshelfComment[3]->setText("・ 鉄筋の許容引張応力度(SD295A) σsa = 176(N/mm2)");
  // The headers and values set the rows' heights: the table shows them whole.
  sprdEasyList->setFixedSize(sprdEasyList->sizeHint());
}

// --- choices ----------------------------------------------------------------------------------

void frmNoriwakuKani::SetCmbSpanList() {
  CmbSpan->Clear();
  CmbSpan->AddItem("1.3(m)", 1300);
  CmbSpan->AddItem("1.5(m)", 1500);
}

// Takes over a newly chosen soil-crete frame: stores position and number, fetches its data, puts
// the span back to 1.5 m, and then renews the sizes, totals and grids in that order.
void frmNoriwakuKani::CmbSoilType_Click() {
  if (loading_) return;
  DataNoriwaku.KaniFrameKikakuListIndex = static_cast<int16_t>(CmbSoilType->ListIndex());
  // The number is stored beside the position because ShowSoilKikaku looks the sizes up by it.
  DataNoriwaku.KaniFrameIDKikakuNo = static_cast<int16_t>(CmbSoilType->ItemData(CmbSoilType->ListIndex()));
  // Runs after both keys are stored, so that the lookup works with the new choice and not the
  // previous one.
  DataNoriwaku.GetSoilCreteKikaku();
  SetCmbSpanList();
  CmbSpan->SetListIndex(1);
  DataNoriwaku.KaniFrameSpanIndex = 1;
  ShowSoilKikaku();
  DataNoriwaku.Cal_TotalLx();
  DataNoriwaku.Cal_TotalLy();
  ShowSpanLength();
  ShowSpreadTotal();
}

void frmNoriwakuKani::CmbSpan_Click() {
  const int index = CmbSpan->ListIndex();
  // A list without a selection reports a negative index, for which there is no length to read.
  if (index < 0) return;
  DataNoriwaku.KaniFrameSpanIndex = static_cast<int16_t>(index);
  // Millimetres to metres; the divisor is a double, so 1300 gives 1.3, where a whole-number
  // division would give 1.
  const double span = CmbSpan->ItemData(index) / 1000.0;
  // The frame is square and the same on both slopes, so one choice sets all four lengths, and all
  // four totals have to follow.
  DataNoriwaku.ly = DataNoriwaku.lx = DataNoriwaku.ly2 = DataNoriwaku.lx2 = span;
  DataNoriwaku.Cal_TotalLx();
  DataNoriwaku.Cal_TotalLy();
  DataNoriwaku.Cal_TotalLx2();
  DataNoriwaku.Cal_TotalLy2();
  ShowSpanLength();
  ShowSpreadTotal();
}

void frmNoriwakuKani::CmbEasyType_Click() {
  if (loading_) return;
  DataNoriwaku.KaniFrameKikakuListIndex = static_cast<int16_t>(CmbEasyType->ListIndex());
  SelectEasyKikaku();
}

// Shared by the list's handler and Form_Load, and expects the stored list index to be up to date.
// The first refresh shows the frame's new spans; lengths and totals are written again afterwards
// because the totals are recalculated in between.
void frmNoriwakuKani::SelectEasyKikaku() {
  DataNoriwaku.GetEasyShelfKikaku();
  ShowSpreadSpan();
  ShowEasyKikaku();
  DataNoriwaku.Cal_TotalLx();
  DataNoriwaku.Cal_TotalLy();
  ShowSpanLength();
  ShowSpreadTotal();
}

void frmNoriwakuKani::CmdSoilKikaku_Click() { DlgKaisetuSoirCreteKikaku::Show(window()); }

void frmNoriwakuKani::CmdKeisuu_Click() { DlgKaisetuSoirCreteKeisuu::Show(window()); }

// --- grid edits -------------------------------------------------------------------------------

void frmNoriwakuKani::ssWakuZentai_Change(int col, int row) {
  if (col < 1 || col > 2 || row < 1 || row > kRowTotal) return;
  // A reference, so the entry check below writes straight into the frame's own count for the
  // edited direction.
  int16_t& spans = col == 1 ? DataNoriwaku.SpanY : DataNoriwaku.SpanX;
  if (row == kRowSpans) {
    page::CheckCellOnLeave(*ssWakuZentai, col, row, kSpans, spans);
    // Writes the stored count back, so the cell shows what the frame really holds in the standard
    // format, whatever was typed.
    ssWakuZentai->SetText(col, row, Count(spans, "#0"));
  }
  if (col == 1)
    DataNoriwaku.Cal_TotalLy();
  else
    DataNoriwaku.Cal_TotalLx();
  // Carries the new count on into the bolt layout and the row count, and redraws the totals.
  SetHaitiFromSpan1();
}

void frmNoriwakuKani::ssWakuZentai2_Change(int col, int row) {
  // In this grid just the span counts are typed, so changes in the derived rows end here and don't
  // start a new derivation.
  if (row != kRowSpans || col < 1 || col > 4) return;
  CDataNoriwaku& n = DataNoriwaku;
  switch (col) {
    case 1:
      page::CheckCellOnLeave(*ssWakuZentai2, col, row, kSpans, n.SpanY);
      ssWakuZentai2->SetText(1, row, Count(n.SpanY, "#0"));
      n.Cal_TotalLy();
      break;
    case 2:
      // The upper slope takes over the horizontal count unless the entry was refused. Typing 12 in
      // column 2 sets both counts to 12, and column 4, which is locked, is rewritten to show it.
      if (page::CheckCellOnLeave(*ssWakuZentai2, col, row, kSpans, n.SpanX) != page::Leave::Refused) n.SpanX2 = n.SpanX;
      ssWakuZentai2->SetText(2, row, Count(n.SpanX, "#0"));
      ssWakuZentai2->SetText(4, row, Count(n.SpanX2, "#0"));
      // Both horizontal totals depend on the shared count, so both are renewed; the vertical cases
      // each touch the total of their own slope.
      n.Cal_TotalLx();
      n.Cal_TotalLx2();
      break;
    case 3:
      page::CheckCellOnLeave(*ssWakuZentai2, col, row, kSpans, n.SpanY2);
      ssWakuZentai2->SetText(3, row, Count(n.SpanY2, "#0"));
      n.Cal_TotalLy2();
      break;
    default:
      break;
  }
  // Runs for each column, since a count on either slope affects the combined layout and the total
  // number of bolt rows.
  SetHaitiFromSpan2();
}
