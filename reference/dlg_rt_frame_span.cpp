/*
 * Offers the standard spans of one RT-frame section and returns the picked one. Load finds the
 * section, asks Spans for the list belonging to its kind and writes each span twice: as readable
 * text in column 1 and as a plain number in hidden column 2. AcceptOK parses that number from the
 * active row into span_, and ShowForm passes it on only after OK.
 */
#include "reference/dlg_rt_frame_span.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/catalogue/rtframe_catalogue.h"
#include "platform/ui/common_control.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/placement.h"
#include "platform/ui/spread.h"
#include "shell/im_text_check.h"

DlgRTFrameSpan::DlgRTFrameSpan(QWidget* parent) : DlgSankouBase("DlgRTFrameSpan", parent) {
  setWindowTitle(QStringLiteral("RTフレーム標準スパン"));
  SetHeading(QStringLiteral("標準スパン"));
  cmdOK->setText(QStringLiteral("選択"));
  LblKikaku = new QLabel(this);
  LblKikaku->setObjectName(QStringLiteral("LblKikaku"));
  QFont bold = LblKikaku->font();
  bold.setBold(true);
  LblKikaku->setFont(bold);
  body->insertWidget(0, LblKikaku);
  ui::Spread& grid = *SprdSpan;
  grid.SetMaxCols(2);
  grid.SetText(1, ui::kSpreadHeader, QStringLiteral("標準スパン"));
  grid.SetColHidden(2, true);
  grid.onDblClick = [this](int, int row) {
    // Rows below 1 are not data rows and are ignored. Going through cmdOK gives a double click the
    // same path as the button.
    if (row >= 1) cmdOK->click();
  };
}

std::vector<double> DlgRTFrameSpan::Spans(int16_t kikakuType) {
  switch (kikakuType) {
    case 0: return {1.0, 1.2, 1.3, 1.5};
    case 1: return {1.2, 1.3, 1.5, 1.7, 2.0};
    case 2:
    case 3: return {1.3, 1.5, 1.7, 2.0};
    default: return {};
  }
}

void DlgRTFrameSpan::Load(int16_t kikakuIndex) {
  // Catalogue positions start at 1. An index outside the list leaves the label empty and passes
  // kNoValueInt16 to Spans, which returns no spans, so the grid has no rows.
  const bool known = kikakuIndex >= 1 && kikakuIndex <= DefaultRTFrameList.Count();
  const CDataRTFrameItem* section = known ? &DefaultRTFrameList.Item(kikakuIndex) : nullptr;
  LblKikaku->setText(section ? QString::fromStdString(section->KikakuName) : QString());
  const std::vector<double> spans = Spans(section ? section->KikakuType : kNoValueInt16);
  ui::Spread& grid = *SprdSpan;
  grid.SetMaxRows(static_cast<int>(spans.size()));
  // Only a row is picked: every cell locked.
  LoadFrame(0, true);
  setWindowTitle(QStringLiteral("RTフレーム標準スパン"));
  grid.SetAlignment({1, 1, 1, grid.MaxRows()}, Qt::AlignCenter);
  for (int row = 1; row <= static_cast<int>(spans.size()); ++row) {
    const QString s = FormatValue(spans[static_cast<size_t>(row - 1)], 3);
    grid.SetText(1, row, s + QStringLiteral("×") + s);
    // For 1.2 this cell holds "1.2", while column 1 repeats the formatted span around a "×" and
    // could not be parsed as one number.
    grid.SetText(2, row, QString::number(spans[static_cast<size_t>(row - 1)]));
  }
  FitGrid({{1, 160}});
}

int16_t DlgRTFrameSpan::ShowForm(float& Ftop, float& FLeft, int16_t& KikakuIndex, double& span) {
  bOKCancel = 0;
  Load(KikakuIndex);
  // The size must be settled after Load has fitted the grid and before the dialog is placed, since
  // keeping it on the screen depends on its size.
  adjustSize();
  ui::PlaceOnScreen(*this, Ftop, FLeft);
  Show();
  if (bOKCancel == -1) span = span_;
  return bOKCancel;
}

bool DlgRTFrameSpan::AcceptOK() {
  const ui::Spread& grid = *SprdSpan;
  // Without rows there is no span to read, so OK is refused.
  if (grid.MaxRows() < 1) return false;
  span_ = basImTextCheck::TextToDouble(CtrlModule::GetSpreadText(grid, 2, grid.ActiveRow()).toStdString(), 0.0);
  return true;
}

int16_t DlgRTFrameSpan::Select(QWidget* owner, float top, float left, int16_t kikakuIndex, double& span) {
  DlgRTFrameSpan dialog(owner);
  return dialog.ShowForm(top, left, kikakuIndex, span);
}
