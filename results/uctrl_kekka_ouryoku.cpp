/*
 * Fills and edits the two grids of the allowable-stress results. SetupGrid fixes their columns,
 * cell types and locks once; SetSpreadLine then writes one result line into one row of either
 * grid, and all later fills and edits go through it. An edit runs from the grid's callback to
 * EditLine, which stores the value in the line, has CDataKekka recalculate it and writes the
 * outcome back to the same row. Trial lines and chosen lines are separate objects, so
 * CopyToChosenLine must copy one to the other before a trial result becomes the print target.
 */
#include "results/uctrl_kekka_ouryoku.h"

#include <QPushButton>
#include <cstddef>

#include "core/common/im_text.h"
#include "core/common/no_value_math.h"
#include "core/data/data_kekka.h"
#include "core/data/data_kyodo.h"
#include "core/data/data_mmtsdr.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_starrap.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/common_control.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/label.h"
#include "platform/ui/spread.h"
#include "results/dlg_kekka_hikaku.h"
#include "results/kekka_grids.h"

namespace {

using NoValueMath::Has;

constexpr uint32_t kBlack = 0;
constexpr uint32_t kRed = 255;
constexpr uint32_t kGreen = 0x8000;

// The columns that react: bar, count, stirrup bar, stirrup legs.
constexpr int kColSelect = 1;
constexpr int kColTekkin = 2;
constexpr int kColHonsuu = 3;
constexpr int kColStarrap = 9;
constexpr int kColStarrapHonsuu = 10;
constexpr int kColKankaku = 11;
constexpr int kColKankakuPure = 12;

using results::grids::Fmt;
using results::grids::Put;

// A value above its allowable one is red; a missing one is not judged.
uint32_t Over(double allowable, double value) {
  // Reaching the limit exactly still passes: with an allowable value of 160, 160 stays black and
  // 160.1 turns red.
  return Has(allowable) && Has(value) && allowable < value ? kRed : kBlack;
}

// Any number outside the bar list, the no-value marker included, becomes -1, so the combo box is
// never given an index beyond its entries.
void PutCombo(ui::Spread& g, int col, int row, int16_t no) {
  g.SetComboIndex(col, row, no >= 0 && no < kTekkinCount ? no : -1);
}

}  // namespace

UCtrlKekkaOuryoku::UCtrlKekkaOuryoku(QWidget* parent) : UCtrlKekkaBase(parent) {
  CmdSyousa->setText("限界状態設計法　計算結果");
  // The named members point to the buttons the base created, in its order: print short, print
  // full, Word short, Word full. The base still owns their click handling.
  CommandPrintEasy = reportButtons_[0];
  CommandPrintAll = reportButtons_[1];
  CommandPrintEasyWord = reportButtons_[2];
  CommandPrintAllWord = reportButtons_[3];
  CommandPrintEasy->setObjectName("CommandPrintEasy");
  CommandPrintAll->setObjectName("CommandPrintAll");
  CommandPrintEasyWord->setObjectName("CommandPrintEasyWord");
  CommandPrintAllWord->setObjectName("CommandPrintAllWord");
  SetupGrid(*ssKekka, false);
  SetupGrid(*ssSenKekka, true);
  // The two bar columns are combo boxes and are handled by onComboSelChange alone, so one choice
  // cannot lead to two recalculations.
  ssKekka->onChange = [this](int col, int row) {
    if (col != kColTekkin && col != kColStarrap) ssKekka_Change(col, row);
  };
  ssKekka->onComboSelChange = [this](int col, int row) { ssKekka_Change(col, row); };
  ssKekka->onClick = [this](int col, int row) {
    // Cells that are buttons are left to the base's onButtonClicked, which selects the line and
    // also starts the nudge.
    if (col == kColSelect && row >= 1 && row <= CDataKekka::kLineCount &&
        ssKekka->GetCellType(col, row).kind != ui::CellKind::Button)
      SelectKekkaLine(col, row);
  };
  ssSenKekka->onChange = [this](int col, int row) {
    if (col != kColTekkin && col != kColStarrap) ssSenKekka_Change(col, row);
  };
  ssSenKekka->onComboSelChange = [this](int col, int row) { ssSenKekka_Change(col, row); };
}

void UCtrlKekkaOuryoku::SetupGrid(ui::Spread& g, bool chosen) {
  // The trial grid ends with its lower summary row, so that row's number is also the row count;
  // the chosen grid has just its vertical and horizontal lines.
  const int rows = chosen ? 2 : kSummaryKyodo;
  g.SetReDraw(false);
  g.SetMaxCols(kCols);
  g.SetMaxRows(rows);
  g.SetColHeaderRows(2);
  g.SetRowHeadersShow(false);
  const int top = ui::kSpreadHeader, low = ui::kSpreadHeader + 1;
  // Columns without a group span both header rows.
  const char* const single[] = {chosen ? "対象" : "対象※", "径", "本数\r(片側)", "鉄筋量\rAs(mm2)"};
  for (int c = 1; c <= 4; ++c) {
    g.SetText(c, top, QString::fromUtf8(single[c - 1]).replace('\r', '\n'));
    g.AddCellSpan(c, top, 1, 2);
  }
  g.SetText(5, top, "応力度 (N/mm2)");
  g.AddCellSpan(5, top, 4, 1);
  g.SetText(9, top, "スターラップ");
  g.AddCellSpan(9, top, 4, 1);
  const char* const low_[] = {"引張 σs", "圧縮 σc", "せん断τc", "付着 τo", "径", "本数", "間隔(mm)※"};
  for (int c = 5; c <= 11; ++c) g.SetText(c, low, QString::fromUtf8(low_[c - 5]));
  // The header of the spacing covers columns 11 and 12, because the used spacing and the
  // calculated one in brackets stand side by side under it.
  g.AddCellSpan(11, low, 2, 1);
  g.SetRowHeight(top, 22);
  g.SetRowHeight(low, 34);

  const int widths[] = {40, 54, 48, 66, 58, 58, 62, 52, 54, 44, 66, 50};
  for (int c = 1; c <= kCols; ++c) g.SetColWidth(c, widths[c - 1]);

  const int lines = chosen ? 2 : CDataKekka::kLineCount;
  // The whole grid is made static and locked first, and the editable columns are then opened one
  // by one. The order matters, as this call would undo any cell type or lock set before it.
  g.SetCellType(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), ui::CellType::Static());
  g.SetLock(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), true);
  if (!chosen) g.SetCellType(ui::CellRange(kColSelect, 1, kColSelect, lines), ui::CellType::Button("▽"));
  for (int c : {kColHonsuu, kColStarrapHonsuu}) {
    g.SetCellType(ui::CellRange(c, 1, c, lines), ui::CellType::Number(0, 99, 0));
    g.SetLock(ui::CellRange(c, 1, c, lines), false);
  }
  tekkinNames_ = QString::fromStdString(MainModule2::GetTekkinNameList());
  for (int c : {kColTekkin, kColStarrap}) {
    g.SetCellType(ui::CellRange(c, 1, c, lines), ui::CellType::Combo(tekkinNames_));
    g.SetLock(ui::CellRange(c, 1, c, lines), false);
  }
  if (!chosen) g.SetLock(ui::CellRange(kColSelect, 1, kColSelect, lines), false);
  g.SetAlignment(ui::CellRange(4, 1, 8, rows), Qt::AlignRight | Qt::AlignVCenter);
  g.SetAlignment(ui::CellRange(kColKankaku, 1, kColKankakuPure, rows), Qt::AlignRight | Qt::AlignVCenter);
  g.SetAlignment(ui::CellRange(kColSelect, 1, kColSelect, rows), Qt::AlignCenter);

  if (!chosen) {
    // The summary rows of the template.
    for (int r : {kSummaryAs, kSummaryKyodo}) {
      // Every cell gets a dash first, and the labels below and the values from SetSpreadKekka
      // overwrite some. The dashes that remain mark what does not apply: stresses in the
      // required-area row and the bar area in the allowable-stress row.
      for (int c = 1; c <= kCols; ++c) g.SetText(c, r, "－");
      g.AddCellSpan(1, r, 3, 1);
      g.AddCellSpan(9, r, 2, 1);
      g.AddCellSpan(11, r, 2, 1);
      // Centres the whole row before the number columns are set back to the right; the other way
      // round, this call would override them.
      g.SetAlignment(ui::CellRange(1, r, kCols, r), Qt::AlignCenter);
      g.SetAlignment(ui::CellRange(4, r, 8, r), Qt::AlignRight | Qt::AlignVCenter);
      g.SetAlignment(ui::CellRange(11, r, 11, r), Qt::AlignRight | Qt::AlignVCenter);
    }
    g.SetText(1, kSummaryAs, "必要鉄筋量");
    g.SetText(1, kSummaryKyodo, "許容応力度");
    g.SetText(9, kSummaryAs, "Mmax(kN･m)");
    g.SetText(9, kSummaryKyodo, "Smax (kN)");
  }
  g.SetReDraw(true);
  g.setFixedSize(g.sizeHint());
}

void UCtrlKekkaOuryoku::SetStirrupCells(ui::Spread& g, int row, bool editable) {
  const bool isCombo = g.GetCellType(kColStarrap, row).kind == ui::CellKind::ComboBox;
  // Cells that already have the right type are left alone, so an ordinary refill does not replace
  // a combo box the user is working in.
  if (isCombo == editable) return;
  if (editable) {
    g.SetCellType(ui::CellRange(kColStarrap, row), ui::CellType::Combo(tekkinNames_));
    g.SetCellType(ui::CellRange(kColStarrapHonsuu, row), ui::CellType::Number(0, 99, 0));
  } else {
    // Without stirrups the cells only show " － ".
    g.SetCellType(ui::CellRange(kColStarrap, row, kColStarrapHonsuu, row), ui::CellType::Static());
  }
  g.SetLock(ui::CellRange(kColStarrap, row, kColStarrapHonsuu, row), !editable);
}

void UCtrlKekkaOuryoku::SetTekkinCombo() {
  tekkinNames_ = QString::fromStdString(MainModule2::GetTekkinNameList());
  ssSenKekka->SetCellType(ui::CellRange(kColTekkin, 1, kColTekkin, 2), ui::CellType::Combo(tekkinNames_));
  if (DataStarrap && DataStarrap->IsStarrap == -1)
    ssSenKekka->SetCellType(ui::CellRange(kColStarrap, 1, kColStarrap, 2), ui::CellType::Combo(tekkinNames_));
}

// editedColumn is 0 for a full fill; otherwise it is the column just edited, whose own cells are
// then not rewritten. An edit in column 3 leaves the bar and count cells alone but refreshes the
// stirrup cells, while one in column 9 leaves all four. Results and colours are written in every
// case. DataKyodo and DataStarrap must be set.
void UCtrlKekkaOuryoku::SetSpreadLine(ui::Spread& g, int index, const CDataKekkaLine& L, int editedColumn) {
  const int row = index + 1;
  if (editedColumn == 0) {
    PutCombo(g, kColTekkin, row, L.TekkinNo);
    g.SetText(kColHonsuu, row, Fmt(L.TekkinHonsuu, "#0"));
  }
  // The count is judged only when both numbers exist: with a maximum of 8, 9 bars show red and 8
  // black.
  const bool tooMany = L.MaxHonsuu != kNoValueInt16 && L.TekkinHonsuu != kNoValueInt16 && L.MaxHonsuu < L.TekkinHonsuu;
  CtrlModule::SetSpreadForeColor(g, kColHonsuu, row, tooMany ? kRed : kBlack);
  const CDataKyodo& a = *DataKyodo;
  Put(g, 4, row, Fmt(L.TekkinRyo, "####0.0"), kBlack);
  Put(g, 5, row, Fmt(L.Hippari, "###0.0"), Over(a.Hippari, L.Hippari));
  Put(g, 6, row, Fmt(L.Assyuku, "##0.00"), Over(a.Assyuku, L.Assyuku));
  Put(g, 7, row, Fmt(L.Sendan, "#0.000"), Over(a.Sendan, L.Sendan));
  Put(g, 8, row, Fmt(L.futyaku, "#0.00"), Over(a.futyaku, L.futyaku));

  const bool stirrups = DataStarrap->IsStarrap == -1;
  SetStirrupCells(g, row, stirrups);
  if (!stirrups) {
    for (int c = kColStarrap; c <= kColKankakuPure; ++c) Put(g, c, row, " － ", kBlack);
    return;
  }
  const bool pure = Has(L.KankakuPure);
  if (editedColumn < kColStarrap) {
    // A line without a calculated spacing has no stirrup result, so bar, legs and both spacing
    // cells are emptied.
    if (!pure) {
      g.SetComboIndex(kColStarrap, row, -1);
      g.SetText(kColStarrapHonsuu, row, QString());
    } else {
      if (L.StarrapNo != kNoValueInt16) PutCombo(g, kColStarrap, row, L.StarrapNo);
      g.SetText(kColStarrapHonsuu, row, Fmt(L.StarrapHonsuu, "#0"));
    }
  }
  if (!pure) {
    g.SetText(kColKankaku, row, QString());
    g.SetText(kColKankakuPure, row, QString());
    return;
  }
  const QString pureText = "[" + Fmt(L.KankakuPure, "0") + "]";
  // The minimum is an int16_t with its own no-value marker; it is changed to the double marker so
  // that Has can test it below.
  const double minimum = DataStarrap->KankakuMin == kNoValueInt16 ? kNoValue : DataStarrap->KankakuMin;
  if (Has(L.Kankaku)) {
    Put(g, kColKankaku, row, Fmt(L.Kankaku, "###0"), Has(minimum) && minimum > L.Kankaku ? kRed : kBlack);
    g.SetText(kColKankakuPure, row, pureText);
    // The calculated spacing decides the colour of the shear stress too. With a minimum of 100, a
    // calculated 80 turns both "[80]" and the shear red, even where the shear alone was within its
    // limit. A calculated 166 leaves the spacing black, and a shear above its limit changes from
    // red to green. This has to follow the Put of column 7, which sets the colour replaced here.
    if (Has(minimum) && minimum > L.KankakuPure) {
      CtrlModule::SetSpreadForeColor(g, kColKankakuPure, row, kRed);
      CtrlModule::SetSpreadForeColor(g, 7, row, kRed);
    } else {
      CtrlModule::SetSpreadForeColor(g, kColKankakuPure, row, kBlack);
      // The shear is carried by the stirrups.
      if (Has(a.Sendan) && Has(L.Sendan) && a.Sendan < L.Sendan) CtrlModule::SetSpreadForeColor(g, 7, row, kGreen);
    }
  } else {
    // A calculated spacing without a usable one means the stirrups cannot be placed; the shear
    // then keeps the colour Over gave it.
    Put(g, kColKankaku, row, "配置不可", kRed);
    g.SetText(kColKankakuPure, row, QString());
  }
}

void UCtrlKekkaOuryoku::SetSpreadKekka() {
  LabelDanmen->SetCaption(DanmenCaption());
  if (!HasData()) return;
  const bool yoko = IsYokoView();
  const auto& lines = yoko ? DataKekka->YokoKekkaLine : DataKekka->TateKekkaLine;
  for (int i = 0; i < CDataKekka::kLineCount; ++i) SetSpreadLine(*ssKekka, i, lines[static_cast<std::size_t>(i)], 0);

  const CDataMmtSdr& f = *DataMmtSdr;
  const bool own = DataNoriwaku->senDanmen != 0;
  // The forces have to match the lines shown: horizontal values for the horizontal view, vertical
  // ones when the sections are separate, and the overall maxima when one section serves both
  // directions.
  const double m = yoko ? f.YokoMmax : own ? f.TateMmax : f.Mmax;
  const double s = yoko ? f.YokoSmax : own ? f.TateSmax : f.Smax;
  ssKekka->SetText(4, kSummaryAs, Fmt(yoko ? DataKekka->YokoAs : DataKekka->TateAs, "####0.0"));
  ssKekka->SetText(11, kSummaryAs, Fmt(m, "####0.00") + " ");
  ssKekka->SetText(11, kSummaryKyodo, Fmt(s, "####0.00") + " ");
  const CDataKyodo& a = *DataKyodo;
  ssKekka->SetText(5, kSummaryKyodo, Fmt(a.Hippari, "##0") + "  ");
  ssKekka->SetText(6, kSummaryKyodo, Fmt(a.Assyuku, "#0.0") + " ");
  ssKekka->SetText(7, kSummaryKyodo, Fmt(a.Sendan, "0.00") + " ");
  ssKekka->SetText(8, kSummaryKyodo, Fmt(a.futyaku, "#0.0") + " ");
}

// Both rows are written even when ShowForm has hidden one, so index 0 stays the vertical line and
// index 1 the horizontal one.
void UCtrlKekkaOuryoku::SetSpreadSenKekka() {
  if (!HasData()) return;
  SetSpreadLine(*ssSenKekka, 0, DataKekka->TateInsKekkaLine, 0);
  SetSpreadLine(*ssSenKekka, 1, DataKekka->YokoInsKekkaLine, 0);
}

void UCtrlKekkaOuryoku::CopyToChosenLine(bool isYoko, int index) {
  const auto& lines = isYoko ? DataKekka->YokoKekkaLine : DataKekka->TateKekkaLine;
  (isYoko ? DataKekka->YokoInsKekkaLine : DataKekka->TateInsKekkaLine).Copy(lines[static_cast<std::size_t>(index)]);
}

void UCtrlKekkaOuryoku::RedoDesign() {
  MainModule2::MarkKekkaOuryokuDirty(CurNoriNo);
  // The final argument is what sets this run apart from the one in OpenOtherMethod: 1 here for the
  // allowable-stress lines, 0 there for the limit-state ones.
  DataKekka->Cal_Kekka(*DataNoriwaku, *DataMmtSdr, *DataSeinouKeisuu, *DataStarrap, *DataKyodo, 1);
}

void UCtrlKekkaOuryoku::OpenOtherMethod() {
  MainModule2::MarkKekkaSeinouDirty(CurNoriNo);
  // The limit-state results are calculated into the same DataKekka before the dialog is shown,
  // since the dialog reads them from there.
  DataKekka->Cal_Kekka(*DataNoriwaku, *DataMmtSdr, *DataSeinouKeisuu, *DataStarrap, *DataKyodo, 0);
  DlgKekkaHikakuSeinou dialog(this);
  dialog.ShowForm(*DataKekka, *DataNoriwaku, *DataStarrap, *DataMmtSdr, *DataSeinouKeisuu, *DataKyodo);
}

// Returns true only if the line was changed and recalculated, which the caller uses to decide
// whether the document counts as modified. The switch writes a single field, and everything that
// depends on it comes from RecalcKekkaLine.
bool UCtrlKekkaOuryoku::EditLine(ui::Spread& g, int col, int row, CDataKekkaLine& line, bool isYoko) {
  const int16_t value = CtrlModule::GetSpreadInt(g, col, row);
  switch (col) {
    case kColTekkin: line.TekkinNo = value; break;
    case kColHonsuu: line.TekkinHonsuu = value; break;
    case kColStarrap: line.StarrapNo = value; break;
    case kColStarrapHonsuu:
      if (value == 0) {  // refused without a message
        // The cell still holds the typed 0, so the stored count is written back. Zero is refused
        // only for stirrup legs; a main bar count of 0 goes on to the recalculation.
        g.SetText(col, row, Fmt(line.StarrapHonsuu, "#0"));
        return false;
      }
      line.StarrapHonsuu = value;
      break;
    default: return false;
  }
  // Taken before the recalculation, which may change the count. SetSpreadLine does not rewrite the
  // count after an edit, so comparing with this value is how a cleared count reaches its cell.
  const int16_t typedCount = line.TekkinHonsuu;
  CDataKekka::RecalcKekkaLine(isYoko, line, *DataNoriwaku, *DataMmtSdr, *DataKyodo, *DataStarrap);
  SetSpreadLine(g, row - 1, line, col);
  // Bars that do not fit leave the line without bars: the cell shows it.
  if (line.TekkinHonsuu != typedCount) g.SetText(kColHonsuu, row, Fmt(line.TekkinHonsuu, "#0"));
  // A stirrup edit shows the line's stirrup as it now is.
  if (col >= kColStarrap && DataStarrap->IsStarrap == -1 && Has(line.KankakuPure)) {
    if (line.StarrapNo != kNoValueInt16) PutCombo(g, kColStarrap, row, line.StarrapNo);
    g.SetText(kColStarrapHonsuu, row, Fmt(line.StarrapHonsuu, "#0"));
  }
  return true;
}

void UCtrlKekkaOuryoku::ssKekka_Change(int col, int row) {
  // Rows below the result lines are the summary rows and have no line behind them, so row - 1
  // would run past the array.
  if (!HasData() || row < 1 || row > CDataKekka::kLineCount) return;
  const bool yoko = IsYokoView();
  auto& lines = yoko ? DataKekka->YokoKekkaLine : DataKekka->TateKekkaLine;
  // The result is not used here: editing a trial line does not mark the document as changed, in
  // contrast to a chosen line.
  EditLine(*ssKekka, col, row, lines[static_cast<std::size_t>(row - 1)], yoko);
}

void UCtrlKekkaOuryoku::ssSenKekka_Change(int col, int row) {
  if (!HasData() || row < 1 || row > 2) return;
  const bool yoko = row != 1;
  CDataKekkaLine& line = yoko ? DataKekka->YokoInsKekkaLine : DataKekka->TateInsKekkaLine;
  // The chosen line is stored with the document.
  if (EditLine(*ssSenKekka, col, row, line, yoko)) ModifyFlag = -1;
}

void UCtrlKekkaOuryoku::PrintKekkaButtonEnabled(bool enabled) { SetButtonsEnabled(enabled); }

// A line is complete with a bar, a count and a bar area. Which lines are asked for follows the
// case: the horizontal one in case 0, both with separate sections, otherwise the vertical one. If
// the method designs no horizontal frame, case 0 has nothing to check and passes, and other cases
// need just the vertical line. DataKekka and DataNoriwaku are used untested, so the caller must
// have made sure of them.
bool UCtrlKekkaOuryoku::ChosenLinesComplete() const {
  auto complete = [](const CDataKekkaLine& l) {
    return l.TekkinNo != kNoValueInt16 && l.TekkinHonsuu != kNoValueInt16 && Has(l.TekkinRyo);
  };
  const CDataKekka& k = *DataKekka;
  // Only the frames the method designs have a print target.
  if (!MainModule2::DesignsYokowaku(KouhouType, CurNoriNo)) return CurNoriNo == 0 || complete(k.TateInsKekkaLine);
  if (CurNoriNo == 0) return complete(k.YokoInsKekkaLine);
  if (DataNoriwaku->senDanmen != 0) return complete(k.TateInsKekkaLine) && complete(k.YokoInsKekkaLine);
  return complete(k.TateInsKekkaLine);
}
