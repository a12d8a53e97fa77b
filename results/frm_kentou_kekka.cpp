/*
 * Shows a study's two frame patterns in either the arc or the shoulder grid, recalculates the
 * collapse sizes after accepted input, and starts the reports. Edits go into the page's own
 * DataKentou; the case receives them only through GetData, which the report buttons also reach.
 * Grid events lead to FillKekka, which recalculates one pattern and rewrites its columns. IsEnko
 * selects the grid, the picture and the column mapping together, so the handlers ignore events
 * from the grid that is not shown.
 */
#include "results/frm_kentou_kekka.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/common_control.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_sankou_span.h"
#include "results/disabled_while.h"
#include "shell/morvane2.h"
#include "shell/page_helpers.h"
#include "shell/report_seam.h"
#include "shell/word_out.h"

namespace {

// Rows of both grids.
enum Row {
  kRowSankou = 1,
  kRowLx = 2,
  kRowLy = 3,
  kRowLc = 4,
  kRowBb = 5,
  kRowHh = 6,
  kRowDd = 7,
  kRowTumeH = 8,
  kRowTekkin = 9,
  kRowHonsuu = 10,
  kRowHoukaiHead = 11,
  kRowDepth = 12,  // the four depths, rows 12 to 15
  kRows = 15,
};
constexpr int kDepths = 4;
constexpr int kColItem = 1;

// The cells typed in: what their input check calls them, the range, the
// check's and the display's pictures.
constexpr page::BoxFacts kDepth{"L2", "", "", "", "深さ", 0.1f, 9.9f, "0.0", "0.0"};
constexpr page::BoxFacts kLx{"lx", "", "", "", "横枠スパン長", 0.001f, 9.999f, "0.000", "#0.000"};
constexpr page::BoxFacts kLy{"ly", "", "", "", "縦枠スパン長", 0.001f, 9.999f, "0.000", "#0.000"};
// The overhang is the only typed value that may be 0.
constexpr page::BoxFacts kLc{"lc", "", "", "", "上張出し長", 0.0f, 9.999f, "0.000", "#0.000"};
constexpr page::BoxFacts kBb{"bb", "", "", "", "枠幅", 1.0f, 1000.0f, "###0", "##0"};
constexpr page::BoxFacts kHh{"hh", "", "", "", "枠高", 1.0f, 1000.0f, "###0", "##0"};
constexpr page::BoxFacts kDd{"dd", "", "", "", "有効高", 1.0f, 1000.0f, "###0", "##0"};
constexpr page::BoxFacts kTumeH{"TumeH", "", "", "", "中詰め厚", 1.0f, 1000.0f, "###0", "##0"};
constexpr page::BoxFacts kHonsuu{"TekkinHonsuu", "", "", "", "本数", 1.0f, 99.0f, "#0", "#0"};
constexpr const char* kKekka = "##0.00";
// L1 of a collapse restrained at any size.
constexpr double kUnlimited = 10000;
constexpr const char* kUnlimitedText = "****";

constexpr uint32_t kBlack = 0;
constexpr uint32_t kRed = 255;
constexpr uint32_t kNoFilling = 0x808080;
constexpr uint32_t kHeadFace = 0xF7FEE0;  // the grids' header face

// Gives null for rows without a typed number, such as the button and the bar name. The depth rows
// are also left out, since Cell_Change handles them first with kDepth.
const page::BoxFacts* FactsOf(int row) {
  switch (row) {
    case kRowLx: return &kLx;
    case kRowLy: return &kLy;
    case kRowLc: return &kLc;
    case kRowBb: return &kBb;
    case kRowHh: return &kHh;
    case kRowDd: return &kDd;
    case kRowTumeH: return &kTumeH;
    case kRowHonsuu: return &kHonsuu;
    default: return nullptr;
  }
}

// The bar count has no entry because it is an integer field. Every other row known to FactsOf
// needs one here, since Cell_Change dereferences the result without testing it.
double* RealOf(CDataKentouKekka& f, int row) {
  switch (row) {
    case kRowLx: return &f.lx;
    case kRowLy: return &f.ly;
    case kRowLc: return &f.lc;
    case kRowBb: return &f.bb;
    case kRowHh: return &f.hh;
    case kRowDd: return &f.dd;
    case kRowTumeH: return &f.TumeH;
    default: return nullptr;
  }
}

// The study's own comparison leaves the standard frames out; the page
// compares their inputs too, so an edited frame is not closed unsaved.
bool FramesDiffer(const CDataKentou& a, const CDataKentou& b) {
  // Only inputs are compared, not the calculated sizes. Exact comparison is enough, because an
  // untouched value is a plain copy. Both arrays must have the same length.
  for (size_t i = 0; i < a.KentouKekka.size(); ++i) {
    const CDataKentouKekka& x = a.KentouKekka[i];
    const CDataKentouKekka& y = b.KentouKekka[i];
    if (x.lx != y.lx || x.ly != y.ly || x.lc != y.lc || x.bb != y.bb || x.hh != y.hh || x.dd != y.dd ||
        x.TumeH != y.TumeH || x.TekkinNo != y.TekkinNo || x.TekkinHonsuu != y.TekkinHonsuu)
      return true;
  }
  return false;
}

QString Kekka(double value) { return QString::fromStdString(basImTextCheck::FormatImText(value, kNoValue, kKekka)); }

// Columns of a pattern: the arc grid has one, the shoulder grid a length
// and a height column, the frame data spanning both.
int EnkoCol(int16_t p) { return p + 2; }
// Patterns 0 and 1 start at columns 2 and 4 here, against 2 and 3 in the arc grid; the height
// column is the next one to the right.
int NorikataCol(int16_t p) { return 2 * p + 2; }

void SetupGrid(ui::Spread& g, bool enko) {
  const int patternCols = enko ? 1 : 2;
  // Makes three columns for the arc grid and five for the shoulder grid.
  g.SetMaxCols(1 + 2 * patternCols);
  g.SetMaxRows(kRows);
  g.SetColHeaderRows(1);
  g.SetRowHeaderCols(1);
  const int head = ui::kSpreadHeader;
  g.SetText(kColItem, head, "項目");
  const char* patterns[] = {"パターン１", "パターン２"};
  for (int16_t p = 0; p < 2; ++p) {
    const int col = enko ? EnkoCol(p) : NorikataCol(p);
    g.SetText(col, head, patterns[p]);
    if (!enko) g.AddCellSpan(col, head, 2, 1);
  }
  struct Group {
    int row, rows;
    const char* text;
  };
  for (const Group& gr : {Group{kRowSankou, 1, "のり枠諸元"}, Group{kRowLx, 3, "枠スパン"},
                          Group{kRowBb, 4, "枠断面"}, Group{kRowTekkin, 2, "鉄筋"},
                          Group{kRowHoukaiHead, 5, "崩壊\n規模"}}) {
    // Here kSpreadHeader is the column index, so the group names land in the row header.
    g.SetText(head, gr.row, QString::fromUtf8(gr.text));
    if (gr.rows > 1) g.AddCellSpan(head, gr.row, 1, gr.rows);
  }
  const char* items[] = {"標準断面",     "横枠スパン長(m)", "縦枠スパン長(m)",  "上張出し長(m)", "枠幅(mm)",
                         "枠高(mm)",     "有効高(mm)",      "中詰め材厚さ(mm)", "呼び名",        "本数(本)",
                         "深さ d(m)"};
  // The texts must stay in row order, because row r takes entry r - 1.
  for (int r = kRowSankou; r <= kRowHoukaiHead; ++r) g.SetText(kColItem, r, QString::fromUtf8(items[r - 1]));

  const ui::CellRange all(ui::kSpreadAll, ui::kSpreadAll);
  g.SetCellType(all, ui::CellType::Static());
  // Everything is locked first and the input cells are opened afterwards; the other way round,
  // this call would close them again.
  g.SetLock(all, true);
  g.SetAlignment(ui::CellRange(kColItem, kRowSankou, kColItem, kRowHonsuu), Qt::AlignLeft | Qt::AlignVCenter);
  g.SetBackColor(ui::CellRange(ui::kSpreadAll, kRowHoukaiHead), ui::VbColor(kHeadFace));
  g.SetAlignment(ui::CellRange(ui::kSpreadAll, kRowHoukaiHead), Qt::AlignCenter);

  const ui::CellRange depths(kColItem, kRowDepth, kColItem, kRows);
  g.SetCellType(depths, ui::CellType::Edit());
  g.SetLock(depths, false);
  g.SetAlignment(depths, Qt::AlignRight | Qt::AlignVCenter);
  for (int16_t p = 0; p < 2; ++p) {
    const int col = enko ? EnkoCol(p) : NorikataCol(p);
    // Each frame value occupies one merged cell over the length and height columns and is
    // addressed by its left column. The two columns separate from the collapse heading down.
    if (!enko)
      for (int r = kRowSankou; r <= kRowHonsuu; ++r) g.AddCellSpan(col, r, 2, 1);
    g.SetCellType(ui::CellRange(col, kRowSankou), ui::CellType::Button("参考値"));
    g.SetLock(ui::CellRange(col, kRowSankou), false);
    // The filling thickness is missing from this list because EnableNakatume opens or closes it
    // according to the study.
    for (int r : {kRowLx, kRowLy, kRowLc, kRowBb, kRowHh, kRowDd, kRowHonsuu})
      frmKentouKekka::ChangeCellType(g, col, r, true);
    g.SetLock(ui::CellRange(col, kRowTekkin), false);
    g.SetText(col, kRowHoukaiHead, "長さ L(m)");
    if (!enko) g.SetText(col + 1, kRowHoukaiHead, "高さ H(m)");
    g.SetAlignment(ui::CellRange(col, kRowDepth, col + patternCols - 1, kRows), Qt::AlignRight | Qt::AlignVCenter);
  }

  g.SetColWidth(head, 84);
  g.SetColWidth(kColItem, 130);
  for (int c = 2; c <= g.MaxCols(); ++c) g.SetColWidth(c, enko ? 110 : 84);
  g.SetRowHeight(head, 26);
  for (int r = 1; r <= kRows; ++r) g.SetRowHeight(r, 24);
  CommonControl::SetSpreadColor(g);
  // The size is fixed last, once all widths and heights are set.
  g.setFixedSize(g.sizeHint());
}

ui::PictureBox* MakePicture(QWidget* parent, const char* name) {
  auto* p = new ui::PictureBox(parent);
  p->setObjectName(name);
  p->SetBackColor(Qt::white);
  p->SetBorder(true);
  p->SetPreferredSize({520, 290});
  p->setFixedSize(520, 290);
  // The object name also selects the image, so renaming the widget changes which picture is looked
  // up.
  p->SetImageListPicture(QStringLiteral("frmKentouKekka/%1").arg(name), 1);
  return p;
}

}  // namespace

frmKentouKekka::frmKentouKekka(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("計算結果");
  // The picker is held in a replaceable member, so another function can stand in for the dialog.
  pickSankouSpan = &DlgSankouSpan::Select;

  ssKekkaEnko = new ui::Spread(this);
  ssKekkaEnko->setObjectName("ssKekkaEnko");
  SetupGrid(*ssKekkaEnko, true);
  ssKekkaNorikata = new ui::Spread(this);
  ssKekkaNorikata->setObjectName("ssKekkaNorikata");
  SetupGrid(*ssKekkaNorikata, false);
  PictureEnko = MakePicture(this, "PictureEnko");
  PictureNorikata = MakePicture(this, "PictureNorikata");
  CommandPrintAll = new QPushButton("計算書印刷", this);
  CommandPrintAll->setObjectName("CommandPrintAll");
  CommandPrintWord = new QPushButton("Word出力", this);
  CommandPrintWord->setObjectName("CommandPrintWord");

  // The figure beside the grid and the buttons under the figure, so the
  // page keeps to the main window's height.
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(CommandPrintAll);
  buttons->addWidget(CommandPrintWord);
  buttons->addStretch();
  auto* figures = new QVBoxLayout;
  figures->addWidget(PictureEnko);
  figures->addWidget(PictureNorikata);
  figures->addLayout(buttons);
  figures->addStretch();
  auto* grids = new QVBoxLayout;
  grids->addWidget(ssKekkaEnko);
  grids->addWidget(ssKekkaNorikata);
  grids->addStretch();
  auto* page = new QHBoxLayout(this);
  page->addLayout(grids);
  page->addSpacing(8);
  page->addLayout(figures);
  page->addStretch();

  for (ui::Spread* g : {ssKekkaEnko, ssKekkaNorikata}) {
    // Each grid passes itself to the handler, so one set of handlers serves both and can tell
    // which grid sent the event.
    g->onChange = [this, g](int col, int row) { Cell_Change(*g, col, row); };
    g->onComboSelChange = [this, g](int col, int row) { Combo_SelChange(*g, col, row); };
    g->onButtonClicked = [this, g](int col, int row, int) { Button_Clicked(*g, col, row); };
  }
  connect(CommandPrintAll, &QPushButton::clicked, this, [this] { CommandPrintAll_Click(); });
  connect(CommandPrintWord, &QPushButton::clicked, this, [this] { CommandPrintWord_Click(); });

  // The bar names must be in the combo cells before Fill selects one by its index.
  SetTekkinCombo();
  Fill();
}

void frmKentouKekka::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  CommonControl::SetSpreadColor(*ssKekkaEnko);
  CommonControl::SetSpreadColor(*ssKekkaNorikata);
  Shown().setFocus(Qt::OtherFocusReason);
}

// Keeps the address of the case's study for the report buttons and edits only a copy. The study
// must therefore outlive its use by this page.
void frmKentouKekka::SetData(CDataKentou& data) {
  caseKentou_ = &data;
  DataKentou.Copy(data);
  SetTekkinCombo();
  Fill();
  // The first cell typed in: the first pattern's horizontal span.
  Shown().SetActiveCell(DataCol(0), kRowLx);
}

// Both comparisons run before Copy, which would remove the differences. ModifyFlag is only ever
// raised here, never cleared, so a change noted elsewhere survives.
void frmKentouKekka::GetData(CDataKentou& data) {
  const bool frames = FramesDiffer(data, DataKentou);
  if (data.CheckModify(DataKentou) || frames) ModifyFlag = -1;
  data.Copy(DataKentou);
}

// Accepts unconditionally; typed cells are checked one by one in Cell_Change.
int16_t frmKentouKekka::CheckData() { return -1; }

// Fills only the grid that fits the study type, then sets the filling cells in both. Each pattern
// is recalculated on the way, so this also refreshes results after new data arrives.
void frmKentouKekka::Fill() {
  const bool enko = IsEnko();
  ssKekkaEnko->setVisible(enko);
  PictureEnko->setVisible(enko);
  ssKekkaNorikata->setVisible(!enko);
  PictureNorikata->setVisible(!enko);
  if (enko)
    SetSpreadEnko();
  else
    SetSpreadNorikata();
  EnableNakatume();
  // A page refilled while shown keeps the focus in the grid it shows.
  if (isVisible()) Shown().setFocus(Qt::OtherFocusReason);
}

void frmKentouKekka::SetTekkinCombo() {
  const QString names = QString::fromStdString(MainModule2::GetTekkinNameList());
  // Both grids get the list, including the hidden one, so switching the study type needs no
  // further setup.
  for (int16_t p = 0; p < 2; ++p) {
    ssKekkaEnko->SetCellType(ui::CellRange(EnkoCol(p), kRowTekkin), ui::CellType::Combo(names));
    ssKekkaNorikata->SetCellType(ui::CellRange(NorikataCol(p), kRowTekkin), ui::CellType::Combo(names));
  }
}

void frmKentouKekka::SetSpreadNorikata() {
  for (int i = 0; i < kDepths; ++i)
    page::FillCell(*ssKekkaNorikata, kColItem, kRowDepth + i, kDepth, DataKentou.L2[static_cast<size_t>(i)]);
  for (int16_t p = 0; p < 2; ++p) SetSpreadNorikataKekka(p);
}

void frmKentouKekka::SetSpreadEnko() {
  for (int i = 0; i < kDepths; ++i)
    page::FillCell(*ssKekkaEnko, kColItem, kRowDepth + i, kDepth, DataKentou.L2[static_cast<size_t>(i)]);
  for (int16_t p = 0; p < 2; ++p) SetSpreadEnkoKekka(p);
}

void frmKentouKekka::SetSpreadNorikataKekka(int16_t p) {
  CDataKentouKekka& f = DataKentou.KentouKekka[static_cast<size_t>(p)];
  // Recalculates the pattern in the page's copy before its lengths and heights are read.
  DataKentou.Cal_KekkaLine(f);
  ui::Spread& g = *ssKekkaNorikata;
  const int col = NorikataCol(p);
  for (int i = 0; i < kDepths; ++i) {
    const auto k = static_cast<size_t>(i);
    // The exact comparison works because 10000 is a marker, not a measured length. It masks the
    // height as well: L1 of 10000 puts **** in both cells.
    const bool unlimited = f.L1[k] == kUnlimited;
    g.SetText(col, kRowDepth + i, unlimited ? kUnlimitedText : Kekka(f.L1[k]));
    g.SetText(col + 1, kRowDepth + i, unlimited ? kUnlimitedText : Kekka(f.H1[k]));
  }
  // The frame data follow the calculation because the colour of the bar count depends on
  // MaxHonsuu.
  SetSpreadNorikataData(p);
}

void frmKentouKekka::SetSpreadEnkoKekka(int16_t p) {
  CDataKentouKekka& f = DataKentou.KentouKekka[static_cast<size_t>(p)];
  DataKentou.Cal_KekkaLine(f);
  ui::Spread& g = *ssKekkaEnko;
  const int col = EnkoCol(p);
  for (int i = 0; i < kDepths; ++i) {
    // The arc grid has no height column, so only the length is shown.
    const double l1 = f.L1[static_cast<size_t>(i)];
    g.SetText(col, kRowDepth + i, l1 == kUnlimited ? kUnlimitedText : Kekka(l1));
  }
  SetSpreadEnkoData(p);
}

namespace {

// The frame data rows of one pattern column.
void FillData(ui::Spread& g, int col, const CDataKentouKekka& f) {
  page::FillCell(g, col, kRowLx, kLx, f.lx);
  page::FillCell(g, col, kRowLy, kLy, f.ly);
  page::FillCell(g, col, kRowLc, kLc, f.lc);
  page::FillCell(g, col, kRowBb, kBb, f.bb);
  page::FillCell(g, col, kRowHh, kHh, f.hh);
  page::FillCell(g, col, kRowDd, kDd, f.dd);
  page::FillCell(g, col, kRowTumeH, kTumeH, f.TumeH);
  // A bar outside the table (a damaged document) shows no name.
  g.SetComboIndex(col, kRowTekkin, f.TekkinNo >= 0 && f.TekkinNo < kTekkinCount ? f.TekkinNo : -1);
  page::FillCell(g, col, kRowHonsuu, kHonsuu, page::IntValue(f.TekkinHonsuu));
  // Without a fitting count (the section is incomplete) nothing is judged.
  const bool over = f.MaxHonsuu != kNoValueInt16 && f.MaxHonsuuOver();
  // Coloured in place: the cell being left keeps the user's active cell.
  g.SetForeColor(ui::CellRange(col, kRowHonsuu), ui::VbColor(over ? kRed : kBlack));
}

}  // namespace

void frmKentouKekka::SetSpreadNorikataData(int16_t p) {
  FillData(*ssKekkaNorikata, NorikataCol(p), DataKentou.KentouKekka[static_cast<size_t>(p)]);
}

void frmKentouKekka::SetSpreadEnkoData(int16_t p) {
  FillData(*ssKekkaEnko, EnkoCol(p), DataKentou.KentouKekka[static_cast<size_t>(p)]);
}

void frmKentouKekka::EnableNakatume() {
  // Only a senTume of 1 opens the thickness cells; otherwise they turn grey and locked, while the
  // stored thickness is left as it is.
  const bool filling = DataKentou.senTume == 1;
  for (int16_t p = 0; p < 2; ++p) {
    ChangeCellType(*ssKekkaEnko, EnkoCol(p), kRowTumeH, filling);
    ChangeCellType(*ssKekkaNorikata, NorikataCol(p), kRowTumeH, filling);
  }
}

// Type, lock and colour change together. The lock matters beyond the display, since Cell_Change
// refuses locked cells. An editable cell gets an empty QColor in place of the grey.
void frmKentouKekka::ChangeCellType(ui::Spread& grid, int col, int row, bool editable) {
  const ui::CellRange cell(col, row);
  grid.SetCellType(cell, editable ? ui::CellType::Edit() : ui::CellType::Static());
  grid.SetLock(cell, !editable);
  grid.SetBackColor(cell, editable ? QColor() : ui::VbColor(kNoFilling));
  grid.SetAlignment(cell, Qt::AlignRight | Qt::AlignVCenter);
}

// Only the left column of a pattern matches: in the shoulder grid column 4 gives 1, while the
// height columns 3 and 5 give -1.
int16_t frmKentouKekka::PatternOf(int col) const {
  for (int16_t p = 0; p < 2; ++p)
    if (col == DataCol(p)) return p;
  return -1;
}

int frmKentouKekka::DataCol(int16_t p) const { return IsEnko() ? EnkoCol(p) : NorikataCol(p); }

// The common way back after any edit: recalculates one pattern and rewrites its cells in the grid
// shown.
void frmKentouKekka::FillKekka(int16_t p) {
  if (IsEnko())
    SetSpreadEnkoKekka(p);
  else
    SetSpreadNorikataKekka(p);
}

void frmKentouKekka::Cell_Change(ui::Spread& grid, int col, int row) {
  // PatternOf uses the columns of the grid shown, so an event from the other grid could be
  // credited to the wrong pattern.
  if (&grid != &Shown()) return;
  if (col == kColItem && row >= kRowDepth && row <= kRows) {
    // Row 12 maps to depth 0 and row 15 to depth 3. The reference lets the check store the
    // accepted value straight into the page's copy.
    double& depth = DataKentou.L2[static_cast<size_t>(row - kRowDepth)];
    if (page::CheckCellOnLeave(grid, col, row, kDepth, depth) != page::Leave::Changed) return;
    // The depths are shared, so both patterns are recalculated; an edit in a pattern column
    // affects only that pattern.
    for (int16_t p = 0; p < 2; ++p) FillKekka(p);
    return;
  }
  const int16_t p = PatternOf(col);
  const page::BoxFacts* facts = FactsOf(row);
  // Rows without facts, height columns and the closed thickness cell all stop here, before
  // anything is read or stored.
  if (p < 0 || !facts || grid.Locked(col, row)) return;
  CDataKentouKekka& f = DataKentou.KentouKekka[static_cast<size_t>(p)];
  // The count is passed as its own integer field and the rest through RealOf, which has an entry
  // for each of the remaining rows in FactsOf.
  const page::Leave left = row == kRowHonsuu ? page::CheckCellOnLeave(grid, col, row, *facts, f.TekkinHonsuu)
                                             : page::CheckCellOnLeave(grid, col, row, *facts, *RealOf(f, row));
  // A cell left without an accepted change needs no recalculation.
  if (left == page::Leave::Changed) FillKekka(p);
}

void frmKentouKekka::Combo_SelChange(ui::Spread& grid, int col, int row) {
  const int16_t p = PatternOf(col);
  if (&grid != &Shown() || row != kRowTekkin || p < 0) return;
  const int index = grid.ComboIndex(col, row);
  // No selection is stored as the no-value mark, not as -1; FillData turns it back into an empty
  // choice.
  DataKentou.KentouKekka[static_cast<size_t>(p)].TekkinNo = index < 0 ? kNoValueInt16 : static_cast<int16_t>(index);
  FillKekka(p);
}

void frmKentouKekka::Button_Clicked(ui::Spread& grid, int col, int row) {
  const int16_t p = PatternOf(col);
  if (&grid != &Shown() || row != kRowSankou || p < 0) return;
  CommandSankou_Click(p);
}

// Copies a reference frame into one pattern. The picker must return -1 for a choice to count; any
// other answer leaves the pattern untouched.
void frmKentouKekka::CommandSankou_Click(int16_t p) {
  int16_t no = 0;
  if (!pickSankouSpan || pickSankouSpan(window(), no) != -1) return;
  // The number indexes the reference table directly, so one outside it is dropped.
  if (no < 0 || no >= kSankouSpanCount) return;
  const SankouSpanRow& r = SankouSpan[static_cast<size_t>(no)];
  CDataKentouKekka& f = DataKentou.KentouKekka[static_cast<size_t>(p)];
  // The overhang and the filling thickness are not among the copied values and keep what the user
  // entered.
  f.lx = r.lx;
  f.ly = r.ly;
  f.bb = r.bb;
  f.hh = r.hh;
  f.dd = r.dd;
  f.TekkinNo = r.TekkinNo;
  f.TekkinHonsuu = r.TekkinHonsuu;
  FillKekka(p);
}

// Does nothing until SetData has supplied a case. Since it goes through GetData, pressing a report
// button can also raise ModifyFlag.
void frmKentouKekka::CopyToCase() {
  if (caseKentou_) GetData(*caseKentou_);
}

void frmKentouKekka::CommandPrintAll_Click() {
  // The report call takes nothing from the page, so the edits have to reach the case first.
  CopyToCase();
  const results::DisabledWhile during(*this, [this](bool on) { ReportButtonsEnabled(on); });
  shell::PrintSankouReport();
}

void frmKentouKekka::CommandPrintWord_Click() {
  CopyToCase();
  std::unique_ptr<shell::WaitWindow> wait = shell::NewWaitWindow();
  // The cancel handler is attached before the window appears, so it is in place for the first
  // click.
  wait->OnCancelButtonClicked = [this] { objWaitForm_OnCancelButtonClicked(); };
  wait->Show(this);
  {
    // The inner block ends the lifetime of this object before the wait window is closed.
    const results::DisabledWhile during(*this, [this](bool on) { ReportButtonsEnabled(on); });
    shell::PrintSankouWordReport(1);
  }
  wait->Close();
}

// Only passes the request on; CommandPrintWord_Click still closes the window once the report call
// returns.
void frmKentouKekka::objWaitForm_OnCancelButtonClicked() { shell::CancelSankouWordOut(); }

// Both buttons switch together, so neither report can be started from here while the other is
// running.
void frmKentouKekka::ReportButtonsEnabled(bool enabled) {
  CommandPrintAll->setEnabled(enabled);
  CommandPrintWord->setEnabled(enabled);
}
