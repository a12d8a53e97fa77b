/*
 * Shows the limit-state member results and recalculates a line when its bar or count is edited.
 * The constructor arranges a grid of trial lines, a two-row grid of chosen lines and a small table
 * of design forces, and connects the cell events to the two change handlers. Each handler writes
 * the edit into a line of DataKekka, clears the old checks, recalculates the line and redraws it
 * through SetSpreadLine, which full redraws use as well. The lines in DataKekka are the source of
 * truth, so a count that was refused or altered is written back to its cell from there. The trial
 * grid follows the direction in view, while the chosen grid keeps Tate in row 1 and Yoko in row 2.
 */
#include "results/uctrl_kekka_seinou.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>

#include "core/common/im_text.h"
#include "core/common/no_value_math.h"
#include "core/data/data_kekka.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_seinou_keisuu.h"
#include "core/data/data_starrap.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/common_control.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/forms.h"
#include "platform/ui/label.h"
#include "platform/ui/spread.h"
#include "reference/explain/explain_dialogs.h"
#include "results/dlg_kekka_hikaku.h"
#include "results/kekka_grids.h"

namespace {

using NoValueMath::Has;

constexpr uint32_t kBlack = 0;
// Colours carry red in the lowest byte and blue in the highest, so 255 is red and 0xFF0000 is
// blue, the reverse of the usual RRGGBB notation.
constexpr uint32_t kRed = 255;
constexpr uint32_t kBlue = 0xFF0000;

// Columns count from 1 and both grids share them. The headers and widths in SetupGrid use plain
// numbers, so moving a column means changing them there too.
constexpr int kColSelect = 1;
constexpr int kColTekkin = 2;
constexpr int kColHonsuu = 3;
constexpr int kColStarrap = 4;
constexpr int kColStarrapHonsuu = 5;
constexpr int kColKankaku = 6;
constexpr int kColP = 7;
constexpr int kColGanmaiM = 8;
constexpr int kColVyd = 9;
constexpr int kColGanmaiV1 = 10;
constexpr int kColGanmaiW = 11;
constexpr int kColGanmaiSigma = 12;
constexpr int kColCanHaiti = 13;

// What a check that is not made shows.
const QString kNone = QString::fromUtf8("－   ");

using results::grids::Fmt;
using results::grids::Put;

// A judgement of 0 is a failed check; anything else is not judged red.
uint32_t Failed(int32_t hantei) { return hantei == 0 ? kRed : kBlack; }

// Decides whether the serviceability figures and their limits are shown, and raises the smallest
// accepted bar count to 2.
bool IsAnchor() { return MainModule2::IsAnchorCase(CurNoriNo); }

}  // namespace

UCtrlKekkaSeinou::UCtrlKekkaSeinou(QWidget* parent) : UCtrlKekkaBase(parent) {
  HideStirrupNotes();
  CmdSyousa->setText("許容応力度法　計算結果");
  // The base keeps the two preview buttons before the two Word buttons, so i = 1 takes slot 1 for
  // CmdPreview and slot 3 for CmdWord.
  for (int i = 0; i < 2; ++i) {
    CmdPreview[i] = reportButtons_[static_cast<std::size_t>(i)];
    CmdWord[i] = reportButtons_[static_cast<std::size_t>(i + 2)];
    CmdPreview[i]->setObjectName(QString("CmdPreview%1").arg(i));
    CmdWord[i]->setObjectName(QString("CmdWord%1").arg(i));
  }
  ssMomentSendan = new ui::Spread(PictureTab);
  ssMomentSendan->setObjectName("ssMomentSendan");
  CmdKaisetu = new ui::FlatButton("解説", PictureTab);
  CmdKaisetu->setObjectName("CmdKaisetu");
  CmdKaisetu->onClick = [this] { CmdKaisetu_Click(); };

  // The section label shares its line with the explanation; the design
  // forces stand beside the grid, so the page keeps to the window's height.
  auto* panel = static_cast<QVBoxLayout*>(PictureTab->layout());
  // Both widgets leave the panel's layout before they join the new ones, since a widget is managed
  // by one layout at a time. The cast above relies on the tab having a vertical box layout.
  panel->removeWidget(LabelDanmen);
  panel->removeWidget(ssKekka);
  auto* head = new QHBoxLayout;
  head->addWidget(LabelDanmen, 0, Qt::AlignBottom);
  head->addStretch(1);
  head->addWidget(CmdKaisetu, 0, Qt::AlignBottom);
  auto* checks = new QVBoxLayout;
  checks->addLayout(head);
  checks->addWidget(ssKekka);
  auto* beside = new QHBoxLayout;
  beside->addLayout(checks);
  beside->addSpacing(12);
  beside->addWidget(ssMomentSendan, 0, Qt::AlignTop);
  beside->addStretch(1);
  // Position 0 puts the combined block above whatever the panel still holds.
  panel->insertLayout(0, beside);

  SetupGrid(*ssKekka, false);
  SetupGrid(*ssSenKekka, true);
  SetupMomentSendan();
  // The change event serves only the count column and the combo event only the bar column, so a
  // combo choice that also raises a change event is not calculated twice.
  ssKekka->onChange = [this](int col, int row) {
    if (col == kColHonsuu) ssKekka_Change(col, row);
  };
  ssKekka->onComboSelChange = [this](int col, int row) {
    if (col == kColTekkin) ssKekka_Change(col, row);
  };
  // Clicks on headers and on the limit row are ignored. SetupGrid makes these cells buttons, so
  // this path acts only once a cell has been given another kind.
  ssKekka->onClick = [this](int col, int row) {
    if (col == kColSelect && row >= 1 && row <= CDataKekka::kLineCount &&
        ssKekka->GetCellType(col, row).kind != ui::CellKind::Button)
      SelectKekkaLine(col, row);
  };
  ssSenKekka->onChange = [this](int col, int row) {
    if (col == kColHonsuu) ssSenKekka_Change(col, row);
  };
  ssSenKekka->onComboSelChange = [this](int col, int row) {
    if (col == kColTekkin) ssSenKekka_Change(col, row);
  };
}

// Builds either grid. The trial grid has the limit row as its last row; the chosen grid has two
// lines and no limits. Redrawing is held off until the layout is complete.
void UCtrlKekkaSeinou::SetupGrid(ui::Spread& g, bool chosen) {
  const int rows = chosen ? 2 : kLimitRow;
  g.SetReDraw(false);
  g.SetMaxCols(kCols);
  g.SetMaxRows(rows);
  g.SetColHeaderRows(3);
  g.SetRowHeadersShow(false);
  const int top = ui::kSpreadHeader, mid = ui::kSpreadHeader + 1, low = ui::kSpreadHeader + 2;
  // Line breaks in the header texts are written as carriage returns and turned into newlines here.
  // A span is added only when the header covers more than one cell.
  auto head = [&g](int col, int row, const char* text, int cols, int rowsSpanned) {
    g.SetText(col, row, QString::fromUtf8(text).replace('\r', '\n'));
    if (cols > 1 || rowsSpanned > 1) g.AddCellSpan(col, row, cols, rowsSpanned);
  };
  head(1, top, chosen ? "対象" : "対象※", 1, 3);
  head(2, top, "主鉄筋", 2, 1);
  head(2, mid, "径", 1, 2);
  head(3, mid, "本数\r(片側)", 1, 2);
  head(4, top, "スターラップ", 3, 1);
  head(4, mid, "径", 1, 2);
  head(5, mid, "本数", 1, 2);
  head(6, mid, "間隔\r(mm)", 1, 2);
  head(7, top, "終局限界状態", 4, 1);
  head(7, mid, "曲げモーメント", 2, 1);
  head(9, mid, "せん断力", 2, 1);
  head(7, low, "鉄筋比", 1, 1);
  head(8, low, "安全性", 1, 1);
  head(9, low, "斜め圧縮\r破壊", 1, 1);
  head(10, low, "安全性", 1, 1);
  head(11, top, "使用限界状態", 2, 1);
  head(11, mid, chosen ? "曲げ\rひび割れ" : " 曲げ \rひび割れ", 1, 2);
  head(12, mid, "せん断\rひび割れ", 1, 2);
  head(13, top, "総合\r判定", 1, 3);
  g.SetRowHeight(top, 22);
  g.SetRowHeight(mid, 22);
  g.SetRowHeight(low, 34);

  // One width per column, read at c - 1, so kCols must not exceed the length of this list.
  const int widths[] = {40, 54, 48, 54, 44, 48, 70, 54, 62, 54, 60, 60, 48};
  for (int c = 1; c <= kCols; ++c) g.SetColWidth(c, widths[c - 1]);

  // Leaves out the limit row, which therefore stays static and locked when the editable columns
  // are opened below.
  const int lines = chosen ? 2 : CDataKekka::kLineCount;
  // Everything is made static and locked first, then single columns are opened. In the opposite
  // order this step would close them again.
  g.SetCellType(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), ui::CellType::Static());
  g.SetLock(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), true);
  if (!chosen) {
    g.SetCellType(ui::CellRange(kColSelect, 1, kColSelect, lines), ui::CellType::Button("▽"));
    g.SetLock(ui::CellRange(kColSelect, 1, kColSelect, lines), false);
  }
  g.SetCellType(ui::CellRange(kColHonsuu, 1, kColHonsuu, lines), ui::CellType::Number(0, 99, 0));
  g.SetLock(ui::CellRange(kColHonsuu, 1, kColHonsuu, lines), false);
  tekkinNames_ = QString::fromStdString(MainModule2::GetTekkinNameList());
  g.SetCellType(ui::CellRange(kColTekkin, 1, kColTekkin, lines), ui::CellType::Combo(tekkinNames_));
  g.SetLock(ui::CellRange(kColTekkin, 1, kColTekkin, lines), false);
  // This range runs through the judgement column, which is centred afterwards; the order of these
  // calls matters.
  g.SetAlignment(ui::CellRange(kColStarrapHonsuu, 1, kColCanHaiti, rows), Qt::AlignRight | Qt::AlignVCenter);
  g.SetAlignment(ui::CellRange(kColStarrap, 1, kColStarrap, rows), Qt::AlignCenter);
  g.SetAlignment(ui::CellRange(kColCanHaiti, 1, kColCanHaiti, rows), Qt::AlignCenter);
  g.SetAlignment(ui::CellRange(kColSelect, 1, kColSelect, rows), Qt::AlignCenter);

  if (!chosen) {
    // The limits of the template; the ratios are checked against 1.
    g.AddCellSpan(1, kLimitRow, 6, 1);
    g.SetText(1, kLimitRow, "制限値");
    g.SetAlignment(ui::CellRange(1, kLimitRow), Qt::AlignCenter);
    // Starting texts. SetLimitRow later fills in the ratio and Vyd limits and sets the last two
    // check columns by case, while the judgement column keeps its dash.
    for (int c : {kColP, kColVyd, kColCanHaiti}) g.SetText(c, kLimitRow, "－");
    for (int c : {kColGanmaiM, kColGanmaiV1, kColGanmaiW, kColGanmaiSigma}) g.SetText(c, kLimitRow, "≦ 1.00");
    g.SetAlignment(ui::CellRange(kColCanHaiti, kLimitRow), Qt::AlignCenter);
  }
  g.SetReDraw(true);
  // Taken last, because the size hint depends on the rows, columns and heights set above and the
  // fixed size does not follow later changes.
  g.setFixedSize(g.sizeHint());
}

void UCtrlKekkaSeinou::SetupMomentSendan() {
  ui::Spread& g = *ssMomentSendan;
  g.SetMaxCols(2);
  g.SetMaxRows(2);
  g.SetColHeaderRows(1);
  g.SetRowHeaderCols(1);
  g.SetText(1, ui::kSpreadHeader, "設計曲げモーメント Md");
  g.SetText(2, ui::kSpreadHeader, "設計せん断力 Vd");
  g.SetText(ui::kSpreadHeader, 1, "終局限界");
  g.SetText(ui::kSpreadHeader, 2, "使用限界");
  g.SetColWidth(ui::kSpreadHeader, 70);
  g.SetColWidth(1, 150);
  g.SetColWidth(2, 120);
  g.SetCellType(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), ui::CellType::Static());
  g.SetLock(ui::CellRange(ui::kSpreadAll, ui::kSpreadAll), true);
  g.SetAlignment(ui::CellRange(1, 1, 2, 2), Qt::AlignRight | Qt::AlignVCenter);
  g.setFixedSize(g.sizeHint());
}

// SetSpreadLine uses TekkinNo directly as the combo index, so the names must be listed in the
// order of the bar numbers.
void UCtrlKekkaSeinou::SetTekkinCombo() {
  tekkinNames_ = QString::fromStdString(MainModule2::GetTekkinNameList());
  ssKekka->SetCellType(ui::CellRange(kColTekkin, 1, kColTekkin, CDataKekka::kLineCount),
                       ui::CellType::Combo(tekkinNames_));
  ssSenKekka->SetCellType(ui::CellRange(kColTekkin, 1, kColTekkin, 2), ui::CellType::Combo(tekkinNames_));
  // A combined case needs two bars at least.
  const int fewest = MainModule2::IsCurHeiyouCase() ? 2 : 0;
  ssSenKekka->SetCellType(ui::CellRange(kColHonsuu, 1, kColHonsuu, 2), ui::CellType::Number(fewest, 99, 0));
  CommonControl::SetSpreadColor(*ssMomentSendan);
}

// Takes the stricter of the anchor rule and the limit of the count cell. An anchor or combined
// case gives 2; any other gives max(1, 0) = 1, so a count of 0 is refused although the cell itself
// allows it.
int UCtrlKekkaSeinou::MinimumCount() const {
  const int rule = IsAnchor() ? 2 : 1;
  return std::max(rule, static_cast<int>(ssSenKekka->GetCellType(kColHonsuu, 1).minimum));
}

void UCtrlKekkaSeinou::SetSpreadLine(ui::Spread& g, int index, const CDataKekkaLineSeinou& L, int editedColumn) {
  const int row = index + 1;
  const int16_t n = L.Tekkin.Honsuu;
  // After an edit the bar and count cells are left as typed, and the change handlers then correct
  // the count cell from the line.
  if (editedColumn == 0) {
    const int16_t no = L.Tekkin.TekkinNo;
    // A number outside the table clears the choice with -1 instead of selecting a wrong bar.
    g.SetComboIndex(kColTekkin, row, no >= 0 && no < kTekkinCount ? no : -1);
    g.SetText(kColHonsuu, row, Fmt(n, "#0"));
  }
  // Both numbers must be present, and reaching the maximum is still allowed: with a maximum of 6,
  // a count of 6 stays black and 7 turns red.
  const bool tooMany = L.Tekkin.MaxHonsuu != kNoValueInt16 && n != kNoValueInt16 && L.Tekkin.MaxHonsuu < n;
  CtrlModule::SetSpreadForeColor(g, kColHonsuu, row, tooMany ? kRed : kBlack);

  const bool stirrups = DataStarrap->IsStarrap == kTrue;
  // A count of zero is treated like a missing one: the line has no bars to judge.
  const bool bars = n != kNoValueInt16 && n > 0;
  // Stirrup data appears only beside bars. Without bars the cells are blank in a combined case and
  // dashed in others; without stirrups they are dashed in both.
  if (stirrups && bars) {
    Put(g, kColStarrap, row, QString::fromStdString(L.Starrap.Namae()), kBlack);
    Put(g, kColStarrapHonsuu, row, Fmt(L.Starrap.Honsuu, "#0"), kBlack);
    Put(g, kColKankaku, row, Fmt(L.Starrap.Kankaku, "##0"), kBlack);
  } else if (stirrups && MainModule2::IsCurHeiyouCase()) {
    for (int c = kColStarrap; c <= kColKankaku; ++c) Put(g, c, row, QString(), kBlack);
  } else {
    Put(g, kColStarrap, row, "－", kBlack);
    Put(g, kColStarrapHonsuu, row, "－ ", kBlack);
    Put(g, kColKankaku, row, "－", kBlack);
  }

  // The ratio judgement decides whether the moment check is shown: a pb75Hantei of 0 turns the
  // ratio red and puts a dash in place of GanmaiM. VwcdHantei does the same for GanmaiV1 further
  // down.
  Put(g, kColP, row, Fmt(L.p, "0.00000"), Failed(L.pb75Hantei));
  if (L.pb75Hantei != 0)
    Put(g, kColGanmaiM, row, Fmt(L.GanmaiM, "0.00"), Failed(L.GanmaiMHantei));
  else
    Put(g, kColGanmaiM, row, kNone, kBlack);
  // A dash means the check does not apply because there are no stirrups; a blank means there are
  // no bars to check yet.
  if (!stirrups)
    Put(g, kColVyd, row, kNone, kBlack);
  else if (!bars)
    Put(g, kColVyd, row, QString(), kBlack);
  else
    Put(g, kColVyd, row, Fmt(L.Vyd, "0.00"), Failed(L.VwcdHantei));
  if (L.VwcdHantei != 0)
    Put(g, kColGanmaiV1, row, Fmt(L.GanmaiV1, "0.00"), Failed(L.GanmaiV1Hantei));
  else
    Put(g, kColGanmaiV1, row, kNone, kBlack);

  // The two serviceability columns carry values only in an anchor case.
  if (!IsAnchor()) {
    Put(g, kColGanmaiW, row, kNone, kBlack);
    Put(g, kColGanmaiSigma, row, kNone, kBlack);
  } else {
    Put(g, kColGanmaiW, row, Fmt(L.GanmaiW, "0.00"), Failed(L.GanmaiWHantei));
    // The order of the tests matters: no bars gives a blank, a check that is not needed shows as
    // omitted, and GanmaiSigma appears only with stirrups. A needed check without stirrups is
    // marked in red as still to be examined.
    const bool needed = L.IsNeedHibiwareKentou == kTrue;
    if (!bars)
      Put(g, kColGanmaiSigma, row, QString(), kBlack);
    else if (!needed)
      Put(g, kColGanmaiSigma, row, "省略　", kBlack);
    else if (stirrups)
      Put(g, kColGanmaiSigma, row, Fmt(L.GanmaiSigma, "0.00"), Failed(L.GanmaiSigmaHantei));
    else
      Put(g, kColGanmaiSigma, row, "要検討 ", kRed);
  }

  // Blue only for an accepted line: a damaged judgement reads as a failure.
  if (!bars)
    Put(g, kColCanHaiti, row, QString(), kBlack);
  else if (L.CanHaiti == kTrue)
    Put(g, kColCanHaiti, row, "OK", kBlue);
  else
    Put(g, kColCanHaiti, row, "OUT", kRed);
}

void UCtrlKekkaSeinou::SetSpreadMomentSendan() {
  ui::Spread& g = *ssMomentSendan;
  const bool yoko = IsYokoView();
  const CDataSeinouKeisuu& k = *DataSeinouKeisuu;
  const auto& md = yoko ? k.YokoMd : k.TateMd;
  const auto& vpd = yoko ? k.YokoVpd : k.TateVpd;
  // Elements 1 and 2 of the arrays match the grid rows, ultimate limit first and serviceability
  // second. The second row holds dashes unless this is an anchor case.
  g.SetText(1, 1, Fmt(md[1], "###0.00"));
  g.SetText(2, 1, Fmt(vpd[1], "###0.00"));
  const bool anchor = MainModule2::IsAnchorCase(CurNoriNo);
  g.SetText(1, 2, anchor ? Fmt(md[2], "###0.00") : kNone);
  g.SetText(2, 2, anchor ? Fmt(vpd[2], "###0.00") : kNone);
}

void UCtrlKekkaSeinou::SetLimitRow() {
  const auto& lines = IsYokoView() ? DataKekka->YokoKekkaLineSeinou : DataKekka->TateKekkaLineSeinou;
  const CDataKekkaLineSeinou& first = lines[1];
  // Without a pb75 value the cell keeps its previous text, which at first is the dash from
  // SetupGrid.
  if (Has(first.pb75)) ssKekka->SetText(kColP, kLimitRow, "≦" + Fmt(first.pb75, "0.00000"));
  // A dash here matches the dashes SetSpreadLine puts in the Vyd column when there are no
  // stirrups.
  if (DataStarrap->IsStarrap != kTrue)
    ssKekka->SetText(kColVyd, kLimitRow, kNone);
  else if (Has(first.Vwcd))
    ssKekka->SetText(kColVyd, kLimitRow, "≦" + Fmt(first.Vwcd, "0.00"));
  // Both outcomes are written out, so the cells are right again when the case changes from anchor
  // to another kind or back.
  const bool anchor = IsAnchor();
  ssKekka->SetText(kColGanmaiW, kLimitRow, anchor ? QString("≦ 1.00") : kNone);
  ssKekka->SetText(kColGanmaiSigma, kLimitRow, anchor ? QString("≦ 1.00") : kNone);
}

void UCtrlKekkaSeinou::SetSpreadKekka() {
  // Set before the data test, so the caption is updated even when there are no results to show.
  LabelDanmen->SetCaption(DanmenCaption());
  if (!HasData()) return;
  const auto& lines = IsYokoView() ? DataKekka->YokoKekkaLineSeinou : DataKekka->TateKekkaLineSeinou;
  // The lines count from 0 and the grid rows from 1; SetSpreadLine adds the one. The final 0 asks
  // for the whole row, bar and count included.
  for (int i = 0; i < CDataKekka::kLineCount; ++i) SetSpreadLine(*ssKekka, i, lines[static_cast<std::size_t>(i)], 0);
  SetSpreadMomentSendan();
  SetLimitRow();
}

// Both directions are filled whatever the view shows, always Tate first, which is the order
// ssSenKekka_Change relies on.
void UCtrlKekkaSeinou::SetSpreadSenKekka() {
  if (!HasData()) return;
  SetSpreadLine(*ssSenKekka, 0, DataKekka->TateInsKekkaLineSeinou, 0);
  SetSpreadLine(*ssSenKekka, 1, DataKekka->YokoInsKekkaLineSeinou, 0);
}

// The index counts from 0 and is not checked here, so the caller must pass a valid trial line.
// Only the data changes; redrawing the chosen grid is a separate call.
void UCtrlKekkaSeinou::CopyToChosenLine(bool isYoko, int index) {
  const auto& lines = isYoko ? DataKekka->YokoKekkaLineSeinou : DataKekka->TateKekkaLineSeinou;
  (isYoko ? DataKekka->YokoInsKekkaLineSeinou : DataKekka->TateInsKekkaLineSeinou)
      .Copy(lines[static_cast<std::size_t>(index)]);
}

// The last argument selects the method to calculate: 0 for the limit-state results shown here, 1
// in OpenOtherMethod for the allowable-stress results.
void UCtrlKekkaSeinou::RedoDesign() {
  MainModule2::MarkKekkaSeinouDirty(CurNoriNo);
  DataKekka->Cal_Kekka(*DataNoriwaku, *DataMmtSdr, *DataSeinouKeisuu, *DataStarrap, *DataKyodo, 0);
}

// The other method is calculated before the dialog receives the data, so the comparison opens on
// results that match the current input.
void UCtrlKekkaSeinou::OpenOtherMethod() {
  MainModule2::MarkKekkaOuryokuDirty(CurNoriNo);
  DataKekka->Cal_Kekka(*DataNoriwaku, *DataMmtSdr, *DataSeinouKeisuu, *DataStarrap, *DataKyodo, 1);
  DlgKekkaHikaku dialog(this);
  dialog.ShowForm(*DataKekka, *DataNoriwaku, *DataStarrap, *DataMmtSdr, *DataSeinouKeisuu, *DataKyodo);
}

void UCtrlKekkaSeinou::CmdKaisetu_Click() { DlgKaisetuKekka::Show(ui::FindForm("MainFrame")); }

// Recalculates one line in place and leaves the other trial lines as they are, unlike Cal_Kekka in
// RedoDesign.
void UCtrlKekkaSeinou::RecalcKekkaLine(bool isYoko, CDataKekkaLineSeinou& line) {
  CDataKekka::RecalcKekkaLineSeinou(isYoko, line, *DataNoriwaku, *DataSeinouKeisuu, *DataStarrap);
}

// Edits a trial line of the direction in view. Unlike an edit of a chosen line, it does not set
// ModifyFlag.
void UCtrlKekkaSeinou::ssKekka_Change(int col, int row) {
  // Rejects headers and the limit row, so row - 1 below is a valid line index.
  if (!HasData() || row < 1 || row > CDataKekka::kLineCount) return;
  if (col != kColTekkin && col != kColHonsuu) return;
  const bool yoko = IsYokoView();
  auto& lines = yoko ? DataKekka->YokoKekkaLineSeinou : DataKekka->TateKekkaLineSeinou;
  CDataKekkaLineSeinou& line = lines[static_cast<std::size_t>(row - 1)];
  const int16_t value = CtrlModule::GetSpreadInt(*ssKekka, col, row);
  if (col == kColTekkin)
    line.Tekkin.TekkinNo = value;
  else
    line.Tekkin.Honsuu = value;
  // A line the calculation leaves early must not keep the checks of its
  // previous bars.
  line.InitData2();
  RecalcKekkaLine(yoko, line);
  SetSpreadLine(*ssKekka, row - 1, line, col);
  // Bars that do not fit leave the line without bars: the cell shows it.
  if (col == kColHonsuu && line.Tekkin.Honsuu != value) ssKekka->SetText(kColHonsuu, row, Fmt(line.Tekkin.Honsuu, "#0"));
  // The recalculation may change the count for the new bar, and SetSpreadLine leaves that cell
  // alone after an edit, so it is written here.
  if (col == kColTekkin) ssKekka->SetText(kColHonsuu, row, Fmt(line.Tekkin.Honsuu, "#0"));
}

// Works in two passes: the bar is applied with the line's present count, then the count from the
// cell if it is acceptable. Both cells are read whichever was edited.
void UCtrlKekkaSeinou::ssSenKekka_Change(int col, int row) {
  if (!HasData() || row < 1 || row > 2) return;
  if (col != kColTekkin && col != kColHonsuu) return;
  const bool yoko = row != 1;
  CDataKekkaLineSeinou& line = yoko ? DataKekka->YokoInsKekkaLineSeinou : DataKekka->TateInsKekkaLineSeinou;
  ui::Spread& g = *ssSenKekka;
  line.InitData2();
  line.Tekkin.TekkinNo = CtrlModule::GetSpreadInt(g, kColTekkin, row);
  RecalcKekkaLine(yoko, line);
  SetSpreadLine(g, row - 1, line, kColTekkin);
  // The redraw above leaves the count cell untouched, so this still reads what the user typed and
  // not the line's count.
  const int16_t count = CtrlModule::GetSpreadInt(g, kColHonsuu, row);
  // A refused count skips the second pass. In an anchor case a typed 1 is below the minimum of 2,
  // so the line keeps the count it had after the first pass.
  if (count != kNoValueInt16 && count >= MinimumCount() && count <= 99) {
    line.Tekkin.Honsuu = count;
    line.InitData2();
    RecalcKekkaLine(yoko, line);
    SetSpreadLine(g, row - 1, line, kColHonsuu);
  }
  // The count cell shows the line's count: a refused count, or bars that
  // no longer fit.
  g.SetText(kColHonsuu, row, Fmt(line.Tekkin.Honsuu, "#0"));
  ModifyFlag = -1;  // the chosen line is stored with the document
}

void UCtrlKekkaSeinou::SetPrintButtonsEnabled(bool enabled) { SetButtonsEnabled(enabled); }

bool UCtrlKekkaSeinou::ChosenLinesComplete() const {
  // A line counts as complete when it has a bar number and a calculated ratio; the judgement plays
  // no part, so a line marked OUT can still be printed.
  auto complete = [](const CDataKekkaLineSeinou& l) { return l.Tekkin.TekkinNo != kNoValueInt16 && Has(l.p); };
  // Case 0 depends on the Yoko line alone: where Yoko is not designed there is nothing to wait for
  // and the answer is true, otherwise that line must be complete.
  const CDataKekka& k = *DataKekka;
  // Only the frames the method designs have a print target.
  if (!MainModule2::DesignsYokowaku(KouhouType, CurNoriNo)) return CurNoriNo == 0 || complete(k.TateInsKekkaLineSeinou);
  if (CurNoriNo == 0) return complete(k.YokoInsKekkaLineSeinou);
  // A nonzero senDanmen requires both directions to be complete; with 0 the Tate line is enough.
  if (DataNoriwaku->senDanmen != 0) return complete(k.TateInsKekkaLineSeinou) && complete(k.YokoInsKekkaLineSeinou);
  return complete(k.TateInsKekkaLineSeinou);
}
