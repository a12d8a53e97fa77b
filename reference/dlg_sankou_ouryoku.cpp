/*
 * Shows one literature set of concrete and reinforcement stresses at a time, while kept_ holds the
 * texts of all the sets. SetSankouMode fills kept_ from SankouOuryoku, and ComboBunken_Click puts
 * the chosen set into the grid. CheckLeftCell files each cell left under the set in shown_, so
 * shown_ has to match the grid whenever a cell is checked. In edit mode AcceptOK turns kept_ back
 * into the table; in select mode it only notes the set and the row.
 */
#include "reference/dlg_sankou_ouryoku.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/spread.h"
#include "platform/ui/unit_label.h"
#include "reference/dlg_sankou_ouryoku_bunken.h"
#include "reference/sankou_grids.h"
#include "shell/im_text_check.h"

namespace {

constexpr SankouCellCheck kChecks[5] = {
    {"設計基準強度", 1.0f, 99.0f, "#0", 0},        {"許容圧縮応力度", 0.1f, 99.9f, "#0.0", 1},
    {"許容せん断応力度", 0.01f, 0.99f, "0.00", 2}, {"許容付着応力度", 0.1f, 9.9f, "0.0", 1},
    {"許容引張応力度", 1.0f, 999.0f, "##0", 0},
};
constexpr int kRemarkCol = 6;
constexpr int kRows = kOuryokuRowCount;

// The set counts from 0 but the row from 1, as in the grid. The result is a reference into
// SankouOuryoku, so assigning to it, as AcceptOK does, changes the table itself.
OuryokuRow& Entry(int set, int row) { return SankouOuryoku[static_cast<size_t>(set)][static_cast<size_t>(row - 1)]; }

// The column must be 1 to 5, in the order of kChecks; the remark column 6 would read past the end
// of the array and is handled apart by the callers.
double Value(const OuryokuRow& r, int col) {
  const double values[] = {r.Sigmack, r.Sigmaca, r.Taua, r.Tauoa, r.Sigmasa};
  return values[col - 1];
}

}  // namespace

DlgSankouOuryoku::DlgSankouOuryoku(QWidget* parent) : DlgSankouBase("DlgSankouOuryoku", parent) {
  ssOuryoku = vaSpread1;
  SetHeading(QStringLiteral("設計基準強度および許容応力度"));
  ui::Spread& grid = *vaSpread1;
  constexpr int kTop = ui::kSpreadHeader, kSecond = kTop + 1, kThird = kTop + 2;
  grid.SetColHeaderRows(3);
  grid.SetMaxCols(kCols);
  grid.SetMaxRows(kRows);
  sankou_grids::SetRowNumbers(grid);
  grid.AddCellSpan(kTop, kTop, 1, 3);
  grid.SetText(1, kTop, QStringLiteral("コンクリート"));
  grid.AddCellSpan(1, kTop, 4, 1);
  grid.SetText(5, kTop, QStringLiteral("鉄筋"));
  grid.SetText(kRemarkCol, kTop, QStringLiteral("備考"));
  grid.AddCellSpan(kRemarkCol, kTop, 1, 3);
  const char* names[] = {"設計基準\n強度", "許容圧縮\n応力度", "許容せん断\n応力度", "許容付着\n応力度",
                         "許容引張\n応力度"};
  const char* symbols[] = {"σck", "σca", "τca", "τoa", "σsa"};
  for (int col = 1; col <= 5; ++col) {
    grid.SetText(col, kSecond, QString::fromUtf8(names[col - 1]));
    grid.SetText(col, kThird, QString::fromUtf8(symbols[col - 1]));
    for (int row = 1; row <= kRows; ++row) AddCheckedCell(col, row, kChecks[col - 1]);
  }

  Label1 = new QLabel(QStringLiteral("文献"), this);
  ComboBunken = new ui::ComboBox(this);
  ComboBunken->setMinimumWidth(360);
  ComboBunken->onClick = [this] { ComboBunken_Click(); };
  CommandBunken = new QPushButton(QStringLiteral("変更"), this);
  CommandBunken->setAutoDefault(false);
  connect(CommandBunken, &QPushButton::clicked, this, [this] { CommandBunken_Click(); });
  Label2 = new QLabel(QStringLiteral("単位"), this);
  UnitLabel1 = new ui::NperMM2UnitLabel(this);
  auto* row = new QHBoxLayout;
  row->addWidget(Label1);
  row->addWidget(ComboBunken);
  row->addWidget(CommandBunken);
  row->addStretch(1);
  row->addWidget(Label2);
  row->addWidget(UnitLabel1);
  body->insertLayout(0, row);
}

void DlgSankouOuryoku::SetSankouMode(int16_t mode) {
  LoadFrame(mode, true);
  if (!IsEditMode()) selectNo = selectBunken = 0;
  CommandBunken->setVisible(IsEditMode());
  // The rename dialog writes SankouOuryokuName at once on its own OK, so the names are copied here
  // for CancelEdits to put back.
  names_ = SankouOuryokuName;
  // With -1, CheckLeftCell returns at once, so text still in the grid from before this load is not
  // filed under a set.
  shown_ = -1;
  // Each set is kept now, not just the first one shown, because AcceptOK writes them all back,
  // including those never opened.
  for (int set = 0; set < kOuryokuSetCount; ++set) KeepSet(set);
  FillList();
  ComboBunken->SetListIndex(0);
  FitGrid({{1, 70}, {2, 70}, {3, 80}, {4, 70}, {5, 70}, {kRemarkCol, 260}});
}

int16_t DlgSankouOuryoku::Select(QWidget* owner, int16_t& selectBunken, int16_t& selectNo) {
  return SelectWith<DlgSankouOuryoku>(owner, [&](DlgSankouOuryoku& d) {
    selectBunken = d.selectBunken;
    selectNo = d.selectNo;
  });
}

void DlgSankouOuryoku::FillList() {
  ComboBunken->Clear();
  for (const std::string& name : SankouOuryokuName) ComboBunken->AddItem(QString::fromStdString(name));
}

// The kept texts of a set as the table holds it.
void DlgSankouOuryoku::KeepSet(int set) {
  for (int row = 1; row <= kRows; ++row) {
    const OuryokuRow& entry = Entry(set, row);
    auto& kept = kept_[static_cast<size_t>(set)][static_cast<size_t>(row - 1)];
    for (int col = 1; col <= 5; ++col)
      kept[static_cast<size_t>(col - 1)] = FormatValue(Value(entry, col), kChecks[col - 1].decimals);
    kept[kRemarkCol - 1] = QString::fromStdString(entry.Bikou);
  }
}

void DlgSankouOuryoku::ComboBunken_Click() {
  const int set = ComboBunken->ListIndex();
  if (set < 0) return;
  // A value typed just before the switch belongs to the set it was typed
  // into.
  vaSpread1->EndEdit();
  if (IsEditMode()) CheckLeftCell(vaSpread1->ActiveCol(), vaSpread1->ActiveRow());
  // Changed only after the check above, which files the old cell by shown_; set earlier, it would
  // put that value into the newly chosen set.
  shown_ = set;
  // The chosen set is read afresh from SankouOuryoku, which changes only on OK, so its own earlier
  // edits give way to the stored values. The kept texts of the other sets stay as they are.
  KeepSet(set);
  for (int row = 1; row <= kRows; ++row)
    for (int col = 1; col <= kCols; ++col)
      vaSpread1->SetText(col, row,
                         kept_[static_cast<size_t>(set)][static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)]);
}

void DlgSankouOuryoku::CommandBunken_Click() {
  vaSpread1->EndEdit();
  CheckLeftCell(vaSpread1->ActiveCol(), vaSpread1->ActiveRow());
  DlgSankouOuryokuBunken dialog(this);
  dialog.Show();
  if (dialog.bOKCancel == 0) return;
  // Read before FillList, which clears the list; the index then brings the same set back under its
  // new name.
  const int chosen = ComboBunken->ListIndex();
  FillList();
  ComboBunken->SetListIndex(chosen);
}

// Files the cell's text under the shown set. A cell outside the table, or a call before a set is
// shown, passes with nothing stored. Remarks are kept as typed, while the five value columns go
// through CheckCellText with the limits in kChecks.
bool DlgSankouOuryoku::CheckLeftCell(int col, int row) {
  const int set = shown_;
  if (set < 0 || row < 1 || row > kRows || col < 1 || col > kCols) return true;
  QString& kept = kept_[static_cast<size_t>(set)][static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)];
  if (col == kRemarkCol) {
    kept = vaSpread1->GetText(col, row);
    return true;
  }
  return CheckCellText(col, row, kChecks[col - 1], kept);
}

bool DlgSankouOuryoku::AcceptOK() {
  if (!IsEditMode()) {
    // The second set with row 3 active gives selectBunken 1 and selectNo 2, which index
    // SankouOuryoku directly.
    selectBunken = static_cast<int16_t>(ComboBunken->ListIndex());
    selectNo = static_cast<int16_t>(vaSpread1->ActiveRow() - 1);
    return true;
  }
  for (int set = 0; set < kOuryokuSetCount; ++set)
    for (int row = 1; row <= kRows; ++row) {
      // The values come from the kept texts and not from the grid, which holds only one of the
      // sets.
      const auto& kept = kept_[static_cast<size_t>(set)][static_cast<size_t>(row - 1)];
      auto value = [&](int col) {
        return basImTextCheck::TextToDouble(kept[static_cast<size_t>(col - 1)].toStdString(), kNoValue);
      };
      Entry(set, row) = {value(1), value(2), value(3), value(4), value(5), kept[kRemarkCol - 1].toStdString()};
    }
  return true;
}

void DlgSankouOuryoku::CancelEdits() {
  // Only the names need restoring, since the values reach SankouOuryoku in AcceptOK alone.
  if (IsEditMode()) SankouOuryokuName = names_;
}
