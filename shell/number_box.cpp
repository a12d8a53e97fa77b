/*
 * Builds number boxes from a facts record and carries values in and out of them as text. The
 * conversions go through basImTextCheck, while the range and pattern are set once, when the box is
 * made.
 */
#include "shell/number_box.h"

#include <QFontMetrics>
#include <QGridLayout>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "platform/text/vb_number.h"
#include "platform/ui/common_control.h"
#include "platform/ui/im_number.h"
#include "shell/im_text_check.h"

namespace page {

ui::ImNumber* MakeNumberBox(const BoxFacts& facts, QWidget* parent) {
  auto* box = new ui::ImNumber(parent);
  box->setObjectName(QString::fromUtf8(facts.name));
  // Tests the first character, so an empty label falls back to the caption; label itself must not
  // be null.
  ui::SetItemName(*box, QString::fromUtf8(*facts.label ? facts.label : facts.caption));
  CommonControl::SetImNumberRange(*box, facts.min, facts.max, facts.check);
  box->SetClearOutOfRange(true);
  // Room for the largest value in the display pattern and a little more.
  const QString widest = QString::fromStdString(vb::Format(facts.max, facts.display));
  // Measured with the font at creation; a later font change doesn't resize the box. A maximum
  // shown as 999.9 is measured as 999.900, plus 12 pixels.
  const QFontMetrics metrics(box->font());
  box->setFixedWidth(metrics.horizontalAdvance(widest + QStringLiteral("00")) + 12);
  // The box stores this handler itself, so the captured pointer lives as long as it is needed.
  box->onKeyDown = [box](int16_t& keyCode, int16_t) { CommonControl::ClearTextOnDelete(keyCode, *box); };
  return box;
}

ui::ImNumber* AddNumberRow(QGridLayout& grid, int row, const BoxFacts& facts, const QString& mark) {
  // A grid not yet set on a widget gives a null parent here.
  ui::ImNumber* box = MakeNumberBox(facts, grid.parentWidget());
  AddRow(grid, row, facts, box, mark);
  return box;
}

void FillNumber(ui::ImNumber& box, const BoxFacts& facts, double value) {
  box.SetText(QString::fromStdString(basImTextCheck::FormatImText(value, kNoValue, facts.display)));
}

void FillLength(ui::ImNumber& box, const MLength& value) {
  int16_t unit = kMLengthGlobal;
  box.SetText(QString::fromStdString(basImTextCheck::MmToText(value.mm(), unit)));
}

double ReadNumber(const ui::ImNumber& box) { return basImTextCheck::ImNumberToDouble(box); }

MLength ReadLength(const ui::ImNumber& box) {
  int16_t unit = kMLengthM;
  return basImTextCheck::ImNumberToMLength(box, unit);
}

}  // namespace page
