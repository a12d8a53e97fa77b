/*
 * Edits the pipe sizes of three kinds or picks one outer diameter, showing one kind at a time.
 * SetSankouMode copies the tables of every kind into kept_ as text, and the combo box decides
 * which of them ShowKind draws. Before the kind changes, the edited cell is checked against the
 * kind still shown, which is why shownKind_ is held apart from the combo's index. In select mode
 * the grey background drawn by ShowKind is also what AcceptOK tests to refuse a row.
 */
#include "reference/dlg_sankou_hakonuki.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/message_service.h"
#include "platform/ui/spread.h"
#include "reference/explain/explain_dialogs.h"
#include "shell/document_file.h"
#include "shell/im_text_check.h"
#include "shell/page_helpers.h"

namespace {

// Indexed by grid column - 1, so the order must follow the columns.
constexpr SankouCellCheck kChecks[] = {
    {"呼び径", 1, 999, "##0", 0},
    {"近似内径", 1, 999, "##0", 0},
    {"外径", 1, 999, "##0", 0},
};
constexpr int kRows = kHakonukiRowCount;
const QColor kGrey(224, 224, 224);

int16_t TextInt(const QString& text) { return basImTextCheck::TextToInteger(text.toStdString(), kNoValueInt16); }

}  // namespace

DlgSankouHakonuki::DlgSankouHakonuki(QWidget* parent) : DlgSankouBase("DlgSankouHakonuki", parent) {
  SetHeading(QStringLiteral("箱抜き径"));
  ssHakonuki = vaSpread1;
  ui::Spread& grid = *ssHakonuki;
  grid.SetMaxCols(3);
  grid.SetMaxRows(kRows);
  grid.SetText(1, ui::kSpreadHeader, QStringLiteral("呼び径"));
  grid.SetText(2, ui::kSpreadHeader, QStringLiteral("近似内径\n(mm)"));
  grid.SetText(3, ui::kSpreadHeader, QStringLiteral("外径\n(mm)"));
  // The nominal size names the row.
  grid.SetRowHeadersShow(false);

  CmbTypeHakonuki = new ui::ComboBox(this);
  CmbTypeHakonuki->setObjectName(QStringLiteral("CmbTypeHakonuki"));
  for (const char* kind : {"VU(薄肉管)", "VP(厚肉管)", "ボイド管(小口径)"}) CmbTypeHakonuki->AddItem(QString::fromUtf8(kind));
  CmbTypeHakonuki->onClick = [this] { CmbTypeHakonuki_Click(); };
  body->insertWidget(0, CmbTypeHakonuki);

  LblRTFrame = new QLabel(QStringLiteral("※RTフレームでは、箱抜き管に制限があります。"), this);
  CmdRTFrame = new QPushButton(QStringLiteral("解説"), this);
  CmdRTFrame->setAutoDefault(false);
  connect(CmdRTFrame, &QPushButton::clicked, this, [this] { DlgKaisetuRTHakonuki::Show(this); });
  auto* note = new QHBoxLayout;
  note->addWidget(LblRTFrame);
  note->addWidget(CmdRTFrame);
  note->addStretch(1);
  body->addLayout(note);
}

// With RT index 3 the limit is 75 for kinds 0 and 1 and 100 for kind 2. The range test must stay
// ahead of the array access, since RTIndex - 2 is used as the index.
int DlgSankouHakonuki::LargestUsable(int RTIndex, int kind) {
  if (RTIndex < 1) return -1;
  static constexpr int kPipes[] = {65, 75, 100};  // VU and VP, RT index 2 to 4
  static constexpr int kVoid[] = {75, 100, 125};
  if (RTIndex < 2 || RTIndex > 4) return 0;
  return (kind == 2 ? kVoid : kPipes)[RTIndex - 2];
}


void DlgSankouHakonuki::SetSankouMode(int16_t Mode, int16_t rtIndex) {
  RTIndex = rtIndex;
  LoadFrame(Mode, true);
  if (!IsEditMode()) HakonukiKei = kNoValueInt16;
  if (IsEditMode()) ssHakonuki->SetCellType({1, 1, 3, kRows}, ui::CellType::Edit(3));
  // Every kind is loaded, not just the one shown, because AcceptOK writes all of them back in edit
  // mode.
  for (int row = 0; row < kRows; ++row)
    for (int kind = 0; kind < kHakonukiGroupCount; ++kind) {
      const HakonukiRow& h = SankouHakonuki[static_cast<size_t>(kind)][static_cast<size_t>(row)];
      kept_[row][kind] = {page::IntText(h.Kei), page::IntText(h.NaiKei), page::IntText(h.GaiKei)};
    }
  const bool rtNote = KouhouType == kKouhouRTFrame && !IsEditMode();
  LblRTFrame->setVisible(rtNote);
  CmdRTFrame->setVisible(rtNote);
  // While this is set the click handler skips CheckLeftCell. Otherwise text still in the grid from
  // before the load could be checked into the freshly filled kept_.
  loading_ = true;
  // If kind 0 is already selected, setting the same index need not raise a click, so the grid is
  // redrawn directly.
  if (CmbTypeHakonuki->ListIndex() == 0) ShowKind();
  CmbTypeHakonuki->SetListIndex(0);
  loading_ = false;
  FitGrid();
}

int16_t DlgSankouHakonuki::ShowForm(int16_t Mode, int16_t& Hakonuki, int16_t rtIndex) {
  // Reset first, so a result left from an earlier showing is not returned.
  bOKCancel = 0;
  SetSankouMode(Mode, rtIndex);
  Show();
  Hakonuki = HakonukiKei;
  return bOKCancel;
}

int16_t DlgSankouHakonuki::Select(QWidget* owner, int16_t& Hakonuki, int16_t rtIndex) {
  DlgSankouHakonuki dialog(owner);
  // ShowForm assigns its output even without OK, so it gets a local variable and the caller's
  // value changes only on -1.
  int16_t chosen = kNoValueInt16;
  const int16_t result = dialog.ShowForm(0, chosen, rtIndex);
  if (result == -1) Hakonuki = chosen;
  return result;
}

void DlgSankouHakonuki::CmbTypeHakonuki_Click() {
  // The active cell's text belongs to the kind shown until now.
  ssHakonuki->EndEdit();
  // Must run before ShowKind: CheckLeftCell files the text under shownKind_, which still names the
  // old kind here.
  if (IsEditMode() && !loading_) CheckLeftCell(ssHakonuki->ActiveCol(), ssHakonuki->ActiveRow());
  ShowKind();
}

void DlgSankouHakonuki::ShowKind() {
  ui::Spread& grid = *ssHakonuki;
  // No selection (-1) is shown as kind 0, which keeps the index into kept_ valid.
  shownKind_ = std::max(0, CmbTypeHakonuki->ListIndex());
  const int kind = shownKind_;
  const int largest = LargestUsable(RTIndex, kind);
  grid.SetReDraw(false);
  grid.ClearRange({1, 1, 3, kRows});
  grid.SetAlignment({1, 1, 3, kRows}, Qt::AlignRight | Qt::AlignVCenter);
  for (int row = 1; row <= kRows; ++row) {
    const auto& texts = kept_[row - 1][kind];
    if (largest == 0) break;  // an RT type without box-outs: no rows
    // With RT index 2 and kind 0 the limit is 65, so a row of 65 stays usable and one of 75 turns
    // grey. A row without a nominal size is grey too.
    if (largest > 0) {
      const int16_t kei = TextInt(texts[0]);
      const bool usable = kei != kNoValueInt16 && kei <= largest;
      if (usable) {
        grid.SetCellType({1, row, 2, row}, ui::CellType::Static(true));
        grid.SetBackColor({1, row, 3, row}, QColor());
        // Comes after the call for columns 1 to 3, which also covers this column and would remove
        // the white again.
        grid.SetBackColor({3, row}, QColor(Qt::white));
      } else {
        grid.SetCellType({1, row, 2, row}, ui::CellType::Edit());
        grid.SetBackColor({1, row, 3, row}, kGrey);
      }
      grid.SetAlignment({1, row, 2, row}, Qt::AlignCenter);
    }
    for (int col = 1; col <= 3; ++col) grid.SetText(col, row, texts[col - 1]);
  }
  grid.SetReDraw(true);
}

bool DlgSankouHakonuki::CheckLeftCell(int col, int row) {
  // Headers and positions outside the table have nothing to check. Passing them on would index
  // kChecks and kept_ out of range.
  if (col < 1 || col > 3 || row < 1 || row > kRows) return true;
  return CheckCellText(col, row, kChecks[col - 1], kept_[row - 1][shownKind_][col - 1]);
}

bool DlgSankouHakonuki::AcceptOK() {
  if (IsEditMode()) {
    // Writes from kept_ instead of the grid, which holds only the shown kind. The three texts go
    // back in the order in which they were loaded.
    for (int row = 0; row < kRows; ++row)
      for (int kind = 0; kind < kHakonukiGroupCount; ++kind) {
        const auto& t = kept_[row][kind];
        SankouHakonuki[static_cast<size_t>(kind)][static_cast<size_t>(row)] = {TextInt(t[0]), TextInt(t[1]), TextInt(t[2])};
      }
    return true;
  }
  ui::Spread& grid = *ssHakonuki;
  if (grid.BackColor(grid.ActiveCol(), grid.ActiveRow()) == kGrey) {
    ui::MsgBox(kGreyRefused, ui::MsgButtons::Ok, ui::MsgIcon::Information, AppTitle);
    return false;
  }
  // The outer diameter is read from column 3 whichever column of the row is active.
  HakonukiKei = TextInt(grid.GetText(3, grid.ActiveRow()));
  return true;
}
