/*
 * Builds a two-tab settings page for material strengths, safety factors and crack-check values,
 * and keeps its edits in a private copy, DataSeinouKeisuu. SetData first shows, hides or locks
 * controls to suit the job, then loads the copy and fills the boxes and the factor grid from it.
 * Boxes and cells are checked against that copy when an edit ends, and the pick buttons write to
 * the copy and the display together. GetData reads the strengths, steel names and factors back
 * from the display before committing the copy, so a value changed only in the copy would be lost
 * there. Index tables tie each box or grid cell to its field.
 */
#include "pages/conditions/frm_seinou_keisuu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "core/data/data_starrap.h"
#include "core/shared_state.h"
#include "pages/conditions/material_dialogs.h"
#include "platform/ui/caption.h"
#include "platform/ui/common_control.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "platform/ui/spread.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_sankou_anzen_keisuu.h"
#include "shell/page_helpers.h"

namespace {

// The order is shared by kMaterialFacts, materials_ and MaterialValue, so a new material needs its
// place in all three. kMaterials is the count and must stay last.
enum Material { kFck, kEc, kFyk, kEs, kFwyk, kMaterials };
constexpr page::BoxFacts kMaterialFacts[kMaterials] = {
    {"imTfck", "設計基準強度", "f'ck =", "N/mm<sup>2</sup>", "圧縮強度の特性値", 1.0f, 50.0f, "#0", "0"},
    {"imTEc", "ヤング係数", "Ec =", "kN/mm<sup>2</sup>", "枠材のヤング係数", 1.0f, 99.9f, "#0.0", "0.0"},
    {"imTfyk", "引張降伏強度の特性値", "fyk =", "N/mm<sup>2</sup>", "主鉄筋の引張降伏強度の特性値", 1.0f, 999.0f,
     "##0", "0"},
    {"imTEs", "ヤング係数", "Es =", "kN/mm<sup>2</sup>", "主鉄筋のヤング係数", 1.0f, 999.0f, "#####0", "0"},
    {"imTfwyk", "引張降伏強度の特性値", "fwyk =", "N/mm<sup>2</sup>", "スターラップの引張降伏強度の特性値", 1.0f,
     999.0f, "##0", "0"},
};

// Same arrangement as Material: the position selects the row of kCrackFacts, the box in cracks_
// and the field in CrackValue.
enum Crack { kEcsd, kK2, kK1, kSigmaa, kCracks };
constexpr page::BoxFacts kCrackFacts[kCracks] = {
    {"imEcsd", "ひび割れ幅の増加を考慮する係数", "ε'csd =", "×10<sup>-6</sup>", "ひび割れ幅の増加を考慮する係数", 0.0f,
     999.0f, "0", "0"},
    {"imk2", "枠材の品質がひび割れ幅に及ぼす影響係数", "k<sub>2</sub> =", "", "枠材の品質がひび割れ幅に及ぼす影響係数",
     0.01f, 9.99f, "0.00", "0.00"},
    {"imk1", "鋼材の表面形状がひび割れに及ぼす影響係数", "k<sub>1</sub> =", "",
     "鋼材の表面形状がひび割れに及ぼす影響係数", 0.01f, 9.99f, "0.00", "0.00"},
    {"imSigmaa", "せん断補強鉄筋の応力度の制限値", "σa =", "N/mm<sup>2</sup>", "せん断補強鉄筋の応力度の制限値", 1.0f,
     999.0f, "##0", "##0"},
};
// Kept out of kCrackFacts because k4 is read through k4() and written through Setk4(), so
// CrackValue could not return a reference to it.
constexpr page::BoxFacts kK4{"imk4", "", "wa =", "", "許容ひび割れ幅に関する係数", 0.0001f, 0.0099f, "0.0000",
                             "0.0000"};

// The factor cells: where each factor lives, the label its check names.
struct FactorCell {
  // Cells count from 1. Where a factor's cell is merged, this is the top-left cell of the merged
  // area, the one that carries the text.
  int col, row;
  const char* label;
};
// The position here is the factor index used by Factor, FactorAt and FactorFacts. Reordering the
// rows without changing Factor and the fixed numbers in FactorAt would send values to the wrong
// fields.
constexpr FactorCell kFactorCells[14] = {
    {1, 1, "材料係数（枠材）"}, {1, 5, "材料係数（枠材）"}, {2, 1, "材料係数（鋼材）"}, {4, 1, "部材係数"},
    {4, 2, "部材係数"},         {4, 3, "部材係数"},         {4, 4, "部材係数"},         {3, 5, "部材係数"},
    {5, 1, "構造解析係数"},     {5, 5, "構造解析係数"},     {6, 1, "荷重係数"},         {6, 5, "荷重係数"},
    {7, 1, "構造物係数"},       {7, 5, "構造物係数"},
};

// Factor i of the page's copy, in the order of kFactorCells.
double& Factor(CDataSeinouKeisuu& d, int i) {
  // Returns a reference, so filling, checking and reading back share one mapping. In the two-state
  // groups element 1 is the ultimate state and element 2 the serviceability state; element 0 is
  // not reached from here.
  switch (i) {
    case 0: return d.GanmaC[1];
    case 1: return d.GanmaC[2];
    case 2: return d.GanmaS;
    // Indices 3 to 6 become Ganmab[1] to Ganmab[4], one for each of grid rows 1 to 4. The
    // serviceability member factor follows as Ganmab[5].
    case 3: case 4: case 5: case 6: return d.Ganmab[static_cast<size_t>(i - 2)];
    case 7: return d.Ganmab[5];
    case 8: return d.Ganmaa[1];
    case 9: return d.Ganmaa[2];
    case 10: return d.Ganmaf[1];
    case 11: return d.Ganmaf[2];
    case 12: return d.Ganmai[1];
    default: return d.Ganmai[2];
  }
}

// The factor a cell edit concerns: -1 for the labels and the "－" cell.
int FactorAt(int col, int row) {
  if (row < 1 || row > 5) return -1;
  const bool service = row == 5;
  // Columns 3 and 4 are merged in row 5, so either one means factor 7 there. In rows 1 to 4 column
  // 3 holds only the labels, and column 4 maps row 1 to factor 3 and row 4 to factor 6.
  if (col == 3 || col == 4) {
    if (service) return 7;
    return col == 4 ? 2 + row : -1;
  }
  if (col == 2) return service ? -1 : 2;
  // Columns 1, 5, 6 and 7 have one factor for rows 1 to 4 and another for row 5, so only the state
  // has to match, not the exact row. Column 6, row 3 finds entry 10; column 6, row 5 finds entry
  // 11.
  for (int i = 0; i < 14; ++i)
    if (kFactorCells[i].col == col && (kFactorCells[i].row == 5) == service) return i;
  return -1;
}

// The factors share one range and format; only the label varies, so that a message can name the
// factor concerned.
page::BoxFacts FactorFacts(int i) {
  return {"", "", "", "", kFactorCells[i].label, 0.01f, 9.99f, "0.00", "0.00"};
}

// These values hold blue in the high byte and red in the low one: 0xC1FFFF is blue 193, green 255,
// red 255. They go through ui::VbColor before use and would come out cyan if read as ordinary
// RRGGBB.
constexpr uint32_t kReadOnlyPale = 0xC1FFFF;   // RGB(255, 255, 193)
constexpr uint32_t kComputedPale = 0xDFFFFF;   // RGB(255, 255, 223)
constexpr uint32_t kLockedGray = 0xE0E0E0;     // RGB(224, 224, 224)

QLabel* TextCaption(const char* text, QWidget* parent) { return new ui::Caption(QString::fromUtf8(text), parent); }

ui::ImText* TextBox(const char* name, QWidget* parent) {
  auto* box = new ui::ImText(parent);
  box->setObjectName(QString::fromUtf8(name));
  box->setFixedWidth(130);
  return box;
}

}  // namespace

frmSeinouKeisuu::frmSeinouKeisuu(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("性能照査の設定");
  // The pickers are replaceable members that start out as the real dialogs. The click handlers
  // test them first, so an empty one makes its button do nothing.
  pickAnzenKeisuu = &DlgSankouAnzenKeisuu::Select;
  pickWakuZai = &conditions::PickWakuZai;
  pickTekkin = &conditions::PickTekkin;

  SSTab = new ui::TabStrip(this);
  SSTab->setObjectName("SSTab");
  SSTab->AddTab("部材強度・安全係数");
  SSTab->AddTab("ひび割れ照査");
  tabPages = new QStackedWidget(this);
  auto* tab0 = new QWidget(tabPages);
  auto* tab1 = new QWidget(tabPages);
  tabPages->addWidget(tab0);
  tabPages->addWidget(tab1);

  // Registers the box in materials_ as well as returning it, because filling, checking and GetData
  // all go through that array. The handler captures m by value, since it outlives this call.
  auto addMaterial = [this](QGridLayout& grid, int row, Material m) {
    const page::Row r = page::AddRow(grid, row, kMaterialFacts[m]);
    materials_[m] = r.box;
    r.box->onLostFocus = [this, m] { Material_LostFocus(m); };
    return r;
  };

  // Tab 1: strengths and factors.
  Frame4 = new QGroupBox("枠材", tab0);
  auto* waku = new QGridLayout(Frame4);
  const page::Row fck = addMaterial(*waku, 0, kFck);
  imTfck = fck.box;
  waku->addWidget(TextCaption("（圧縮強度の特性値)", Frame4), 1, page::kCaptionColumn);
  const page::Row ec = addMaterial(*waku, 2, kEc);
  imTEc = ec.box;
  // The caption, symbol and unit are kept so that SetData can hide them together with the Ec box.
  LblEc = {ec.caption, ec.symbol, ec.unit};
  CmdWakuzai = conditions::SankouButton(Frame4);
  waku->addWidget(CmdWakuzai, 0, page::kMarkColumn, 3, 1, Qt::AlignVCenter);
  waku->setColumnStretch(page::kRowColumns, 1);

  Frame2 = new QGroupBox("主鉄筋", tab0);
  auto* bar = new QGridLayout(Frame2);
  imTTekkinZai = TextBox("imTTekkinZai", Frame2);
  bar->addWidget(TextCaption("主鉄筋の材質", Frame2), 0, page::kCaptionColumn);
  bar->addWidget(imTTekkinZai, 0, page::kSymbolColumn, 1, 2);
  imTfyk = addMaterial(*bar, 1, kFyk).box;
  imTEs = addMaterial(*bar, 2, kEs).box;
  CmdTekkin[0] = conditions::SankouButton(Frame2);
  bar->addWidget(CmdTekkin[0], 0, page::kMarkColumn, 3, 1, Qt::AlignVCenter);
  bar->setColumnStretch(page::kRowColumns, 1);

  FrameSturup = new QGroupBox("スターラップ", tab0);
  auto* stirrup = new QGridLayout(FrameSturup);
  imTStirrupZai = TextBox("imTStirrupZai", FrameSturup);
  stirrup->addWidget(TextCaption("スターラップの材質", FrameSturup), 0, page::kCaptionColumn);
  stirrup->addWidget(imTStirrupZai, 0, page::kSymbolColumn, 1, 2);
  imTfwyk = addMaterial(*stirrup, 1, kFwyk).box;
  CmdTekkin[1] = conditions::SankouButton(FrameSturup);
  stirrup->addWidget(CmdTekkin[1], 0, page::kMarkColumn, 2, 1, Qt::AlignVCenter);
  stirrup->setColumnStretch(page::kRowColumns, 1);

  FrameAnzenkeisuu = new QGroupBox("安全係数", tab0);
  SprdAnzenKeisuu = new ui::Spread(FrameAnzenkeisuu);
  SprdAnzenKeisuu->setObjectName("SprdAnzenKeisuu");
  ui::Spread& grid = *SprdAnzenKeisuu;
  // The same header index serves as row and as column. Spans are given as column, row, width,
  // height: (3, kTop, 2, 2) covers columns 3 and 4 over both header rows.
  constexpr int kTop = ui::kSpreadHeader, kSecond = kTop + 1;
  grid.SetColHeaderRows(2);
  grid.SetMaxCols(7);
  grid.SetMaxRows(5);
  CommonControl::SetSpreadColor(grid);
  grid.SetText(1, kTop, "材料係数");
  grid.AddCellSpan(1, kTop, 2, 1);
  grid.SetText(1, kSecond, "枠材\rγc");
  grid.SetText(2, kSecond, "鋼材\rγs");
  grid.SetText(3, kTop, "部材係数\rγb");
  grid.AddCellSpan(3, kTop, 2, 2);
  grid.SetText(5, kTop, "構造解析\r係数\rγa");
  grid.AddCellSpan(5, kTop, 1, 2);
  grid.SetText(6, kTop, "荷重係数\rγf");
  grid.AddCellSpan(6, kTop, 1, 2);
  grid.SetText(7, kTop, "構造物\r係数\rγi");
  grid.AddCellSpan(7, kTop, 1, 2);
  grid.AddCellSpan(kTop, kTop, 1, 2);
  grid.SetText(kTop, 1, "終局限界\r状態");
  grid.AddCellSpan(kTop, 1, 1, 4);
  grid.SetText(kTop, 5, "使用限界状態");
  // The whole body is made editable first; the label cells and the dash cell are turned static and
  // locked afterwards, so this call has to precede them.
  grid.SetCellType({1, 1, 7, 5}, ui::CellType::Edit(6));
  grid.SetAlignment({1, 1, 7, 5}, Qt::AlignRight | Qt::AlignVCenter);
  // One factor covers the whole ultimate state in these columns, whereas column 4 keeps four
  // separate member factors. FactorAt and kFactorCells depend on these merges.
  for (int col : {1, 2, 5, 6, 7}) grid.AddCellSpan(col, 1, 1, 4);
  grid.AddCellSpan(3, 5, 2, 1);
  const char* memberLabels[] = {"曲げ・軸耐力", "枠材が負担するせん断耐力", "せん断補強筋が負担するせん断耐力",
                                "斜め圧縮破壊耐力"};
  for (int row = 1; row <= 4; ++row) {
    grid.SetCellType({3, row}, ui::CellType::Static());
    grid.SetAlignment({3, row}, Qt::AlignLeft | Qt::AlignVCenter);
    grid.SetText(3, row, QString::fromUtf8(memberLabels[row - 1]));
    grid.SetLock({3, row}, true);
    grid.SetRowHeight(row, 26);
  }
  grid.SetRowHeight(5, 26);
  grid.SetCellType({2, 5}, ui::CellType::Static());
  grid.SetAlignment({2, 5}, Qt::AlignCenter);
  grid.SetText(2, 5, "－");
  grid.SetLock({2, 5}, true);
  grid.SetColWidth(kTop, 96);
  for (int col : {1, 2, 4, 5, 6, 7}) grid.SetColWidth(col, 68);
  grid.SetColWidth(3, 230);
  CmdAnzenKeisuu = conditions::SankouButton(FrameAnzenkeisuu);
  auto* factors = new QVBoxLayout(FrameAnzenkeisuu);
  factors->addWidget(CmdAnzenKeisuu, 0, Qt::AlignRight);
  // Exactly its columns and its rows shown: no empty band right of γi, no
  // strip of the row hidden without anchors.
  grid.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  factors->addWidget(SprdAnzenKeisuu, 0, Qt::AlignLeft | Qt::AlignTop);

  auto* materials = new QGridLayout;
  // The stirrup steel under the main bars, so the page keeps to the main
  // window's width.
  materials->addWidget(Frame4, 0, 0);
  materials->addWidget(Frame2, 0, 1);
  materials->addWidget(FrameSturup, 1, 1);
  materials->setColumnStretch(2, 1);
  auto* t0 = new QVBoxLayout(tab0);
  t0->addLayout(materials);
  t0->addWidget(FrameAnzenkeisuu);
  t0->addStretch();

  // Tab 2: crack checks.
  auto addCrack = [this](QGridLayout& grid, int row, Crack c) {
    const page::Row r = page::AddRow(grid, row, kCrackFacts[c]);
    cracks_[c] = r.box;
    r.box->onLostFocus = [this, c] { Crack_LostFocus(c); };
    return r.box;
  };
  FrameShiyou[0] = new QGroupBox("曲げひび割れ照査の条件", tab1);
  auto* bend = new QGridLayout(FrameShiyou[0]);
  imEcsd = addCrack(*bend, 0, kEcsd);
  imk2 = addCrack(*bend, 1, kK2);
  imk1 = addCrack(*bend, 2, kK1);
  CmdMagehibikeisuu = new ui::FlatButton("解説", FrameShiyou[0]);
  bend->addWidget(CmdMagehibikeisuu, 0, page::kMarkColumn);
  Frame10 = new QGroupBox("許容ひび割れ幅", FrameShiyou[0]);
  auto* width = new QGridLayout(Frame10);
  const char* kinds[] = {"一般の環境", "腐食性環境", "特に厳しい腐食性環境", "任意"};
  // The button index is the value stored in k4Type, and index 3 is the free entry that
  // OptWaType_Click unlocks. The buttons fall two to a row: index 3 lands in row 1, column 1.
  for (int i = 0; i < 4; ++i) width->addWidget(OptWaType.Add(i, QString::fromUtf8(kinds[i]), Frame10), i / 2, i % 2);
  auto* wa = new QHBoxLayout;
  imk4 = page::MakeBox(kK4, Frame10);
  wa->addWidget(new ui::Caption("wa =", Frame10));
  wa->addWidget(imk4);
  wa->addWidget(new ui::Caption("・c (mm)", Frame10));
  wa->addSpacing(24);
  wa->addWidget(new ui::Caption("c ： 引張鉄筋かぶり", Frame10));
  wa->addStretch();
  CmdHibiwarehaba = new ui::FlatButton("解説", Frame10);
  wa->addWidget(CmdHibiwarehaba);
  width->addLayout(wa, 2, 0, 1, 2);
  bend->addWidget(Frame10, 3, 0, 1, page::kRowColumns);
  bend->setColumnStretch(page::kRowColumns, 1);

  FrameShiyou[1] = new QGroupBox("せん断ひび割れ照査の条件", tab1);
  auto* shear = new QGridLayout(FrameShiyou[1]);
  imSigmaa = addCrack(*shear, 0, kSigmaa);
  CmdSendanhibiKeisuu = new ui::FlatButton("解説", FrameShiyou[1]);
  shear->addWidget(CmdSendanhibiKeisuu, 0, page::kMarkColumn);
  shear->setColumnStretch(page::kRowColumns, 1);

  auto* t1 = new QVBoxLayout(tab1);
  t1->addWidget(FrameShiyou[0]);
  t1->addWidget(FrameShiyou[1]);
  t1->addStretch();

  auto* page = new QVBoxLayout(this);
  page->setSpacing(0);
  page->addWidget(SSTab, 0, Qt::AlignLeft);
  page->addWidget(tabPages);

  SSTab->onClick = [this] { SSTab_Click(); };
  imk4->onLostFocus = [this] { imk4_LostFocus(); };
  OptWaType.onClick = [this](int index) { OptWaType_Click(index); };
  // Connected after the headings and labels are written, so those SetText calls cannot reach the
  // handler.
  grid.onChange = [this](int col, int row) { SprdAnzenKeisuu_Change(col, row); };
  connect(CmdAnzenKeisuu, &QPushButton::clicked, this, [this] { CmdAnzenKeisuu_Click(); });
  connect(CmdWakuzai, &QPushButton::clicked, this, [this] { CmdWakuzai_Click(); });
  connect(CmdTekkin[0], &QPushButton::clicked, this, [this] { CmdTekkin_Click(0); });
  connect(CmdTekkin[1], &QPushButton::clicked, this, [this] { CmdTekkin_Click(1); });
  // Only the pointer to the name is captured, so callers must pass string literals or other text
  // that outlives the page. window() is evaluated at the click, when the page may sit in a
  // different window than at construction.
  auto explainWith = [this](const char* name) { return [this, name] { conditions::ShowExplanation(window(), name); }; };
  CmdMagehibikeisuu->onClick = explainWith("DlgKaisetuMagehibiKeisuu");
  CmdSendanhibiKeisuu->onClick = explainWith("DlgKaisetuSendanhibiKeisuu");
  CmdHibiwarehaba->onClick = explainWith("DlgSankouHibiwarehabaKeisuu");

  // Form load: the trapezoid frame has no stirrups.
  FrameSturup->setVisible(KouhouType != kKouhouDaikei);
  SSTab->SetSelectedIndex(1);
  SSTab_Click();
}

// Tabs count from 1 and stacked pages from 0, so tab 2 shows page 1. The lower bound keeps a
// selection of 0 on the first page.
void frmSeinouKeisuu::SSTab_Click() { tabPages->setCurrentIndex(std::max(0, SSTab->SelectedIndex() - 1)); }

// Gives access to the field in the page's copy, not in the caller's data, which changes only when
// GetData commits.
double& frmSeinouKeisuu::MaterialValue(int index) {
  switch (index) {
    case kFck: return DataSeinouKeisuu.fck;
    case kEc: return DataSeinouKeisuu.Ec;
    case kFyk: return DataSeinouKeisuu.fyk;
    case kEs: return DataSeinouKeisuu.Es;
    default: return DataSeinouKeisuu.fwyk;
  }
}

double& frmSeinouKeisuu::CrackValue(int index) {
  switch (index) {
    case kEcsd: return DataSeinouKeisuu.Ecsd;
    case kK2: return DataSeinouKeisuu.k2;
    case kK1: return DataSeinouKeisuu.k1;
    default: return DataSeinouKeisuu.Sigmaa;
  }
}

void frmSeinouKeisuu::SetData(int16_t heiyou, CDataSeinouKeisuu& data, CDataStarrap& starrap) {
  ui::Spread& grid = *SprdAnzenKeisuu;
  // 1. Serviceability and Ec only with ground anchors; the values stay.
  const bool service = heiyou == 2;
  FrameShiyou[0]->setVisible(service);
  FrameShiyou[1]->setVisible(service);
  SSTab->SetTabVisible(2, service);
  grid.SetRowHidden(5, !service);
  imTEc->setVisible(service);
  for (QLabel* l : LblEc) l->setVisible(service);

  // 2. Stirrups.
  const bool stirrups = starrap.IsStarrap;
  // Column 4, rows 3 and 4: the member factors for shear carried by the stirrups and for diagonal
  // compression failure, which are editable only when there are stirrups.
  grid.SetLock({4, 3, 4, 4}, !stirrups);
  grid.SetBackColor({4, 3, 4, 4}, stirrups ? QColor() : ui::VbColor(kLockedGray));
  CommonControl::EnableControl(stirrups, *imTStirrupZai);
  CommonControl::EnableControl(stirrups, *imTfwyk);
  CmdTekkin[1]->setEnabled(stirrups);

  // 3. The RT frame's bars come from its catalogue.
  if (KouhouType == kKouhouRTFrame) {
    auto readOnly = [](ui::ImText& box) {
      box.setReadOnly(true);
      box.SetBackColor(ui::VbColor(kReadOnlyPale));
    };
    readOnly(*imTTekkinZai);
    readOnly(*imTfyk);
    // Without stirrups these two boxes were already disabled above, so they do not take the
    // read-only colour.
    if (stirrups) {
      readOnly(*imTStirrupZai);
      readOnly(*imTfwyk);
    }
    // The main bar button stays, because a pick there still supplies Es for this frame; see
    // CmdTekkin_Click.
    CmdTekkin[1]->setVisible(false);
  }

  // 4. and 5. The copy, then the fill.
  DataSeinouKeisuu.Copy(data);
  // Must follow the copy, since MaterialValue refers to it; filled earlier, the boxes would show
  // the previous data.
  for (int m = 0; m < kMaterials; ++m) FillMaterial(m, MaterialValue(m));
  imTTekkinZai->SetText(QString::fromStdString(DataSeinouKeisuu.TekkinZai));
  imTStirrupZai->SetText(QString::fromStdString(DataSeinouKeisuu.StirrupZai));
  FillFactors();
  for (int c = 0; c < kCracks; ++c) page::FillBox(*cracks_[c], kCrackFacts[c], CrackValue(c));
  page::Select(OptWaType, DataSeinouKeisuu.k4Type);
  page::FillBox(*imk4, kK4, DataSeinouKeisuu.k4());
}

// Sets copy and box together. Material_LostFocus checks against the copy, so changing the box
// alone would leave an outdated value to fall back on.
void frmSeinouKeisuu::FillMaterial(int index, double value) {
  MaterialValue(index) = value;
  page::FillBox(*materials_[index], kMaterialFacts[index], value);
}

void frmSeinouKeisuu::FillFactors() {
  for (int i = 0; i < 14; ++i)
    page::FillCell(*SprdAnzenKeisuu, kFactorCells[i].col, kFactorCells[i].row, FactorFacts(i),
                   Factor(DataSeinouKeisuu, i));
}

// Hidden and locked boxes are read too, which is why SetData fills them regardless of the job. The
// crack values and k4 are not read here; they go out as the copy holds them.
void frmSeinouKeisuu::GetData(CDataSeinouKeisuu& data) {
  auto number = [](const QString& text) { return basImTextCheck::TextToDouble(text.toStdString(), kNoValue); };
  for (int m = 0; m < kMaterials; ++m) MaterialValue(m) = number(materials_[m]->Text());
  DataSeinouKeisuu.TekkinZai = imTTekkinZai->Text().toStdString();
  DataSeinouKeisuu.StirrupZai = imTStirrupZai->Text().toStdString();
  for (int i = 0; i < 14; ++i)
    Factor(DataSeinouKeisuu, i) =
        number(CommonControl::GetSpreadText(*SprdAnzenKeisuu, kFactorCells[i].col, kFactorCells[i].row));
  page::Commit(data, DataSeinouKeisuu);
}

// Reports -1 unconditionally, as the ranges are checked when each box or cell is left.
int16_t frmSeinouKeisuu::CheckData() { return -1; }

// A refused value gives way to the one shown before the edit: GetData reads
// the boxes, so a typo never erases a stored value.
void frmSeinouKeisuu::Material_LostFocus(int index) {
  page::CheckOnLeave(*materials_[index], kMaterialFacts[index], MaterialValue(index));
}

void frmSeinouKeisuu::Crack_LostFocus(int index) {
  page::CheckOnLeave(*cracks_[index], kCrackFacts[index], CrackValue(index));
}

void frmSeinouKeisuu::imk4_LostFocus() {
  // For the fixed environment types the box only displays k4, so leaving it must not store
  // anything.
  if (imk4->isReadOnly()) return;
  // k4() gives no reference to pass on, so the check works on a local value that is stored only if
  // the entry was not refused.
  double k4 = DataSeinouKeisuu.k4();
  if (page::CheckOnLeave(*imk4, kK4, k4) != page::Leave::Refused) DataSeinouKeisuu.Setk4(k4);
}

void frmSeinouKeisuu::OptWaType_Click(int index) {
  // The type is stored before k4() is called, so that the box shows the value belonging to the new
  // choice.
  DataSeinouKeisuu.k4Type = static_cast<int16_t>(index);
  page::FillBox(*imk4, kK4, DataSeinouKeisuu.k4());
  const bool entered = index == 3;
  imk4->setReadOnly(!entered);
  imk4->SetBackColor(ui::VbColor(entered ? ui::kWhite : kComputedPale));
}

void frmSeinouKeisuu::SprdAnzenKeisuu_Change(int col, int row) {
  // A change reported from any cell of a merged area is led back to the cell that holds its text:
  // column 4, row 5 gives factor 7, checked at column 3, row 5. Labels and the dash cell give -1
  // and are ignored.
  const int i = FactorAt(col, row);
  if (i < 0) return;
  page::CheckCellOnLeave(*SprdAnzenKeisuu, kFactorCells[i].col, kFactorCells[i].row, FactorFacts(i),
                         Factor(DataSeinouKeisuu, i));
}

void frmSeinouKeisuu::CmdAnzenKeisuu_Click() {
  if (!pickAnzenKeisuu) return;
  // The picker receives a local record by reference, preset from entry 1 of the table. On any
  // result but -1 it is dropped and the page keeps its factors.
  AnzenKeisuuRec factors = SankouAnzenKeisuu[1];
  if (pickAnzenKeisuu(window(), factors) != -1) return;
  TakeFactors(DataSeinouKeisuu, factors);
  // The grid has to be refilled at once: GetData reads the cells and would otherwise overwrite the
  // chosen factors with the old ones.
  FillFactors();
}

// Replaces all six factor groups whole, both limit states included, and leaves strengths, steel
// names and crack settings alone.
void TakeFactors(CDataSeinouKeisuu& d, const AnzenKeisuuRec& factors) {
  d.GanmaC = factors.GanmaC;
  d.GanmaS = factors.GanmaS;
  d.Ganmab = factors.Ganmab;
  d.Ganmaf = factors.Ganmaf;
  d.Ganmai = factors.Ganmai;
  d.Ganmaa = factors.Ganmaa;
}

void frmSeinouKeisuu::CmdWakuzai_Click() {
  double fck = kNoValue, ec = kNoValue;
  if (!pickWakuZai || pickWakuZai(window(), fck, ec) != -1) return;
  // Strength and modulus are taken as a pair or not at all, so an incomplete pick cannot combine a
  // new f'ck with the old Ec.
  if (fck == kNoValue || ec == kNoValue) return;
  FillMaterial(kFck, fck);
  FillMaterial(kEc, ec);
}

void frmSeinouKeisuu::CmdTekkin_Click(int index) {
  double fyk = kNoValue, fyk2 = kNoValue, es = kNoValue;
  std::string name;
  if (!pickTekkin || pickTekkin(window(), fyk, fyk2, es, name) != -1) return;
  // Index 1 is the stirrups. The picked fyk becomes fwyk, while Es is left alone because the
  // page's only Es box belongs to the main bars.
  if (index == 1) {
    imTStirrupZai->SetText(QString::fromStdString(name));
    if (fyk != kNoValue) FillMaterial(kFwyk, fyk);
    return;
  }
  // The name and fyk of this frame's bars are read-only here, so only Es is taken from the pick.
  if (KouhouType == kKouhouRTFrame) {
    if (es != kNoValue) FillMaterial(kEs, es);
    return;
  }
  // The name goes only into the box; GetData moves it to the copy.
  imTTekkinZai->SetText(QString::fromStdString(name));
  // Both values must be present, so fyk and Es change together; if either is missing, only the
  // name changes.
  if (fyk != kNoValue && es != kNoValue) {
    FillMaterial(kFyk, fyk);
    FillMaterial(kEs, es);
  }
}
