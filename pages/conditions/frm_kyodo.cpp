/*
 * Holds five strength and stress values in a one-row grid, with two pairs of option buttons for
 * the shear formulas, and works on its own copy of the record. SetData fills the copy and then the
 * controls. Cell edits, option clicks and the reference picker write to that copy, and GetData
 * reads the cells once more before committing it to the caller's record. The cell facts, the
 * pointers from Values and the grid columns share one order, so a change to one has to be made in
 * all three.
 */
#include "pages/conditions/frm_kyodo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/caption.h"
#include "platform/ui/common_control.h"
#include "platform/ui/fraction_label.h"
#include "platform/ui/spread.h"
#include "reference/dlg_sankou_ouryoku.h"
#include "shell/page_helpers.h"

namespace {

// One cell a column: σck, σca, τca, τoa, σsa.
constexpr page::BoxFacts kCells[5] = {
    {"", "設計基準\r強度", "σck", "", "設計基準強度", 1.0f, 99.0f, "#0", "#0"},
    {"", "許容圧縮\r応力度", "σca", "", "許容圧縮応力度", 0.1f, 99.9f, "#0.0", "#0.0"},
    {"", "許容せん断\r応力度", "τca", "", "許容せん断応力度", 0.01f, 0.99f, "0.00", "0.00"},
    {"", "許容付着\r応力度", "τoa", "", "許容付着応力度", 0.1f, 9.9f, "0.0", "0.0"},
    {"", "許容引張\r応力度", "σsa", "", "許容引張応力度", 1.0f, 999.0f, "##0", "##0"},
};
// Grid columns count from 1: the values take 1 to 5 and the button takes 6, which therefore also
// serves as the column count.
constexpr int kButtonCol = 6;
constexpr int kRow = 1;

// "τc = " and its fraction, or "Sc = " and its fraction, in one row.
QWidget* Formula(const char* lead, ui::FractionLabel* fraction, QWidget* parent) {
  auto* w = new QWidget(parent);
  auto* row = new QHBoxLayout(w);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  // An empty lead adds no caption. The Sc rows rely on this, because their option buttons already
  // carry the "Sc = " text.
  if (*lead) row->addWidget(new ui::Caption(QString::fromUtf8(lead), w));
  row->addWidget(fraction);
  row->addStretch();
  return w;
}

// One line of the legend: its formulas after a lead text.
QWidget* LegendLine(QWidget* parent, const char* smaxOver, const char* scOver) {
  auto* w = new QWidget(parent);
  auto* row = new QHBoxLayout(w);
  row->setContentsMargins(16, 0, 0, 0);
  row->setSpacing(2);
  row->addWidget(new ui::Caption("τc =", w));
  row->addWidget(new ui::FractionLabel("Smax", QString::fromUtf8(smaxOver), w));
  row->addSpacing(16);
  row->addWidget(new ui::Caption("Sc =", w));
  row->addWidget(new ui::FractionLabel(QString::fromUtf8(scOver), "2", w));
  row->addSpacing(8);
  row->addWidget(new ui::Caption("を選択します。", w));
  row->addStretch();
  return w;
}

}  // namespace

frmKyodo::frmKyodo(QWidget* parent) : QWidget(parent) {
  setObjectName(kFormName);
  setWindowTitle("設計基準強度");
  // The picker is a replaceable member, so ssOuryoku_ButtonClicked tests it for empty before each
  // call.
  pickOuryoku = &DlgSankouOuryoku::Select;

  ssOuryoku = new ui::Spread(this);
  ssOuryoku->setObjectName("ssOuryoku");
  ui::Spread& grid = *ssOuryoku;
  constexpr int kTop = ui::kSpreadHeader, kSecond = kTop + 1, kThird = kTop + 2;
  grid.SetColHeaderRows(3);
  grid.SetMaxCols(kButtonCol);
  grid.SetMaxRows(1);
  grid.SetRowHeadersShow(false);
  CommonControl::SetSpreadColor(grid);
  grid.SetText(1, kTop, "枠材");
  // The last two arguments are columns, then rows: this heading covers columns 1 to 4 of one
  // header row, while the button heading below covers one column over all three header rows.
  grid.AddCellSpan(1, kTop, 4, 1);
  grid.SetText(5, kTop, "鉄筋");
  grid.SetText(kButtonCol, kTop, "参考");
  grid.AddCellSpan(kButtonCol, kTop, 1, 3);
  for (int col = 1; col <= 5; ++col) {
    grid.SetText(col, kSecond, QString::fromUtf8(kCells[col - 1].caption));
    grid.SetText(col, kThird, QString::fromUtf8(kCells[col - 1].symbol));
    grid.SetCellType({col, kRow}, ui::CellType::Edit(8));
    grid.SetAlignment({col, kRow}, Qt::AlignRight | Qt::AlignVCenter);
    grid.SetColWidth(col, 84);
  }
  grid.SetCellType({kButtonCol, kRow}, ui::CellType::Button("参考値"));
  grid.SetColWidth(kButtonCol, 72);
  grid.SetRowHeight(kRow, 28);
  // Taken after the columns, widths and row height are set, so that the hint can account for them.
  grid.setFixedSize(grid.sizeHint());
  grid.onChange = [this](int col, int row) { ssOuryoku_Change(col, row); };
  grid.onButtonClicked = [this](int col, int row, int) { ssOuryoku_ButtonClicked(col, row); };

  auto* unit = new ui::Caption("単位 (N/mm<sup>2</sup>)", this);

  Frame1 = new QGroupBox("せん断応力度 τc の照査方法", this);
  auto* f1 = new QHBoxLayout(Frame1);
  // The number given to Add comes back as the click index and is what the record stores: 0 for the
  // formula with j, 1 for the one without. The Sc pair below is numbered the same way.
  f1->addWidget(senSendanOuryoku.Add(0, "最大せん断応力度　", Frame1));
  f1->addWidget(Formula("τc = ", new ui::FractionLabel("Smax", "b・j・d", Frame1), Frame1));
  f1->addSpacing(40);
  f1->addWidget(senSendanOuryoku.Add(1, "平均せん断応力度", Frame1));
  f1->addWidget(Formula("τc = ", new ui::FractionLabel("Smax", "b・d", Frame1), Frame1));
  f1->addStretch();

  Frame2 = new QGroupBox("枠材が受けるせん断力 Sc の算出式（スターラップ計算）", this);
  auto* f2 = new QHBoxLayout(Frame2);
  LabelStarrap = new ui::FractionLabel("τca・b・d・j", "2", Frame2);
  LabelStarrap1 = new ui::FractionLabel("τca・b・d", "2", Frame2);
  f2->addWidget(senSendanStarrap.Add(0, "Sc = ", Frame2));
  f2->addWidget(Formula("", LabelStarrap, Frame2));
  f2->addSpacing(80);
  f2->addWidget(senSendanStarrap.Add(1, "Sc = ", Frame2));
  f2->addWidget(Formula("", LabelStarrap1, Frame2));
  f2->addStretch();

  auto* legend = new QVBoxLayout;
  legend->setSpacing(2);
  legend->addWidget(new ui::Caption("※「のり枠工の設計・施工指針」　全国特定法面保護協会", this));
  legend->addWidget(new ui::Caption("　「フリーフレーム工法　設計・施工の手引き」　フリーフレーム協会", this));
  legend->addWidget(LegendLine(this, "b・j・d", "τca・b・d・j"));
  legend->addSpacing(6);
  legend->addWidget(new ui::Caption("※「グラウンドアンカー工設計指針」　NEXCO", this));
  legend->addWidget(LegendLine(this, "b・d", "τca・b・d"));

  auto* page = new QVBoxLayout(this);
  page->addWidget(unit);
  page->addWidget(ssOuryoku);
  page->addSpacing(12);
  page->addWidget(Frame1);
  page->addWidget(Frame2);
  page->addSpacing(12);
  page->addLayout(legend);
  page->addStretch();

  senSendanOuryoku.onClick = [this](int index) { senSendanOuryoku_Click(index); };
  senSendanStarrap.onClick = [this](int index) { senSendanStarrap_Click(index); };
  // The fraction is a separate widget beside its option button, so it needs its own handler to
  // select that option when clicked.
  LabelStarrap->onClick = [this] { page::Select(senSendanStarrap, 0); };
  LabelStarrap1->onClick = [this] { page::Select(senSendanStarrap, 1); };
}

// Returns pointers into the page's copy in column order, so the same list serves for showing cells
// and for writing them back. Entry 0 belongs to column 1 and to kCells[0].
std::array<double*, 5> frmKyodo::Values() {
  return {&DataKyodo.Kyodo, &DataKyodo.Assyuku, &DataKyodo.Sendan, &DataKyodo.futyaku, &DataKyodo.Hippari};
}

void frmKyodo::FillGrid() {
  const auto values = Values();
  for (int col = 1; col <= 5; ++col) page::FillCell(*ssOuryoku, col, kRow, kCells[col - 1], *values[col - 1]);
}

// The copy comes first, because FillGrid and both selections read from it and not from the
// argument.
void frmKyodo::SetData(CDataKyodo& data) {
  DataKyodo.Copy(data);
  FillGrid();
  page::Select(senSendanOuryoku, DataKyodo.senSendanOuryoku);
  page::Select(senSendanStarrap, DataKyodo.senSendanStarrap);
}

// Takes the text of all five cells into the copy before committing, so that the grid's present
// contents are what the caller receives. The option choices are already in the copy from their
// click handlers.
void frmKyodo::GetData(CDataKyodo& data) {
  const auto values = Values();
  for (int col = 1; col <= 5; ++col)
    *values[col - 1] = basImTextCheck::TextToDouble(CommonControl::GetSpreadText(*ssOuryoku, col, kRow).toStdString(),
                                                    kNoValue);
  page::Commit(data, DataKyodo);
}

// Stops at the first cell that fails and returns 0; -1 means that all five passed.
int16_t frmKyodo::CheckData() {
  for (int col = 1; col <= 5; ++col)
    if (!page::RecheckCell(*ssOuryoku, col, kRow, kCells[col - 1])) return 0;
  return -1;
}

void frmKyodo::ssOuryoku_Change(int col, int row) {
  // Besides filtering out the button column, this keeps the two lookups below in bounds: column 0
  // would give index -1 and column 6 would give index 5 of five entries.
  if (col < 1 || col > 5 || row != kRow) return;
  page::CheckCellOnLeave(*ssOuryoku, col, row, kCells[col - 1], *Values()[col - 1]);
}

void frmKyodo::ssOuryoku_ButtonClicked(int col, int row) {
  if (col != kButtonCol || row != kRow || !pickOuryoku) return;
  int16_t bunken = 0, no = 0;
  // Any answer other than -1 leaves the copy and the grid as they were.
  if (pickOuryoku(this, bunken, no) != -1) return;
  // The range is tested before the casts, since a negative number cast to size_t would become a
  // huge index.
  if (bunken < 0 || bunken >= kOuryokuSetCount || no < 0 || no >= kOuryokuRowCount) return;
  const OuryokuRow& r = SankouOuryoku[static_cast<size_t>(bunken)][static_cast<size_t>(no)];
  // The chosen row goes into the copy first and FillGrid then shows it, which keeps cells and copy
  // in step.
  DataKyodo.Kyodo = r.Sigmack;
  DataKyodo.Assyuku = r.Sigmaca;
  DataKyodo.Sendan = r.Taua;
  DataKyodo.futyaku = r.Tauoa;
  DataKyodo.Hippari = r.Sigmasa;
  FillGrid();
}

void frmKyodo::senSendanOuryoku_Click(int index) { DataKyodo.senSendanOuryoku = static_cast<int16_t>(index); }

void frmKyodo::senSendanStarrap_Click(int index) { DataKyodo.senSendanStarrap = static_cast<int16_t>(index); }
