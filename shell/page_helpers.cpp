/*
 * Builds the labelled input rows of a page and carries each number between the box or grid cell
 * and the page's stored copy. A BoxFacts record drives every stage: AddRow lays the row out,
 * FillBox or FillCell shows a value, CheckOnLeave or CheckCellOnLeave takes typed text into the
 * stored value, and Recheck or RecheckCell tests the text again before the page is left. An empty
 * text and kNoValue stand for each other throughout. The 16-bit overloads convert their own
 * no-value to kNoValue, run the double version and convert back, so the rules exist once.
 */
#include "shell/page_helpers.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <cmath>
#include <stdexcept>

#include "core/common/im_text.h"
#include "core/common/no_value.h"
#include "core/shared_state.h"
#include "platform/text/vb_number.h"
#include "platform/ui/caption.h"
#include "platform/ui/im_text.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/vb_color.h"
#include "platform/ui/spread.h"
#include "shell/im_text_check.h"

namespace page {

namespace {
// A checked whole number back into its 16-bit property.
int16_t IntegerOf(double value) {
  // Rounds to the nearest whole number, so 2.6 gives 3. The cast does not check the range, so min
  // and max in the facts of a 16-bit property must fit into 16 bits.
  return value == kNoValue ? kNoValueInt16 : static_cast<int16_t>(std::lround(value));
}
}  // namespace

ui::ImText* MakeBox(const BoxFacts& facts, QWidget* parent) {
  auto* box = new ui::ImText(parent);
  box->setObjectName(QString::fromUtf8(facts.name));
  box->SetDisplayFormat(QString::fromUtf8(facts.display));
  // Room for the largest value in the display pattern and a little more.
  const QString widest = QString::fromStdString(vb::Format(facts.max, facts.display));
  const QFontMetrics metrics(box->font());
  // Only max is measured, never min: a max of 9.99 shown as "0.00" is measured as "9.9900" plus 12
  // pixels, and a minus sign has to fit into that spare room.
  box->setFixedWidth(metrics.horizontalAdvance(widest + QStringLiteral("00")) + 12);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return box;
}

Row AddRow(QGridLayout& grid, int row, const BoxFacts& facts, const QString& mark) {
  return AddRow(grid, row, facts, MakeBox(facts, grid.parentWidget()), mark);
}

QLabel* RichLabel(const QString& text, QWidget* parent) {
  auto* l = new ui::Caption(text, parent);
  l->setTextFormat(Qt::RichText);
  return l;
}

ui::ImText* MakeShownBox(const BoxFacts& facts, QWidget* parent) {
  ui::ImText* box = MakeBox(facts, parent);
  box->setReadOnly(true);
  // Read-only alone would still let Tab and clicks put the focus here.
  box->setFocusPolicy(Qt::NoFocus);
  box->SetBackColor(ui::VbColor(ui::kDisabledGray));
  return box;
}

Row AddRow(QGridLayout& grid, int row, const BoxFacts& facts, ui::ImText* box, const QString& mark,
           const RowLook& look) {
  QWidget* parent = grid.parentWidget();
  Row r;
  if (look.rich) {
    r.caption = RichLabel(QString::fromUtf8(facts.caption), parent);
    r.symbol = RichLabel(QString::fromUtf8(facts.symbol), parent);
    r.unit = RichLabel(QString::fromUtf8(facts.unit), parent);
  } else {
    r.caption = new ui::Caption(QString::fromUtf8(facts.caption), parent);
    r.symbol = new ui::Caption(QString::fromUtf8(facts.symbol), parent);
    // Symbols may carry sub tags even in a plain row, so the format is picked from the text
    // itself.
    r.symbol->setTextFormat(ui::FixedTextFormat(r.symbol->text()));
    r.unit = new ui::Caption(QString::fromUtf8(facts.unit), parent);
  }
  r.symbol->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  r.box = box;
  if (look.captionWidth > 0) r.caption->setFixedWidth(look.captionWidth);
  if (look.symbolWidth > 0) r.symbol->setFixedWidth(look.symbolWidth);
  // This applies to the whole grid column, so the last row that asks for a width decides it for
  // all rows.
  if (look.boxColumnWidth > 0) grid.setColumnMinimumWidth(kBoxColumn, look.boxColumnWidth);
  if (look.unitWidth > 0) r.unit->setMinimumWidth(look.unitWidth);
  grid.addWidget(r.caption, row, kCaptionColumn);
  grid.addWidget(r.symbol, row, kSymbolColumn);
  grid.addWidget(r.box, row, kBoxColumn);
  grid.addWidget(r.unit, row, kUnitColumn);
  if (!mark.isEmpty()) {
    r.mark = new ui::Label(mark, parent);
    r.mark->setObjectName(QString::fromUtf8(facts.name) + QStringLiteral("_mark"));
    grid.addWidget(r.mark, row, kMarkColumn);
  }
  return r;
}

// The range is not checked here: a document value outside it is shown as it is, and Recheck
// reports it when the page is left.
void FillBox(ui::ImText& box, const BoxFacts& facts, double value) {
  box.SetText(QString::fromStdString(basImTextCheck::FormatImText(value, kNoValue, facts.display)));
}

Leave CheckOnLeave(ui::ImText& box, const BoxFacts& facts, double& stored) {
  if (!basImTextCheck::CheckImTextOrEmpty(facts.label, box, facts.min, facts.max, facts.check, 0)) {
    FillBox(box, facts, stored);
    return Leave::Refused;
  }
  // Read again after the check, because a pass may have rewritten the text; what is stored is then
  // what the box shows. The comparison is exact, and an empty box over a stored kNoValue counts as
  // Unchanged.
  const double value = BoxValue(box);
  if (value == stored) return Leave::Unchanged;
  stored = value;
  return Leave::Changed;
}

Leave CheckOnLeave(ui::ImText& box, const BoxFacts& facts, int16_t& stored) {
  // Works on a double copy, so a refusal refills the box from the old value and stored is written
  // only on Changed.
  double value = IntValue(stored);
  const Leave result = CheckOnLeave(box, facts, value);
  if (result == Leave::Changed) stored = IntegerOf(value);
  return result;
}

double IntValue(int16_t value) { return value == kNoValueInt16 ? kNoValue : value; }

QString IntText(int16_t value) { return value == kNoValueInt16 ? QString() : QString::number(value); }

double BoxValue(const ui::ImText& box) { return basImTextCheck::TextToDouble(box.Text().toStdString(), kNoValue); }

double CellValue(const ui::Spread& grid, int col, int row) {
  return basImTextCheck::TextToDouble(grid.GetText(col, row).toStdString(), kNoValue);
}

int16_t CellInteger(const ui::Spread& grid, int col, int row) {
  return basImTextCheck::TextToInteger(grid.GetText(col, row).toStdString(), kNoValueInt16);
}

void FillCell(ui::Spread& grid, int col, int row, const BoxFacts& facts, double value) {
  grid.SetText(col, row, QString::fromStdString(basImTextCheck::FormatImText(value, kNoValue, facts.display)));
}

Leave CheckCellOnLeave(ui::Spread& grid, int col, int row, const BoxFacts& facts, double& stored) {
  const std::string text = grid.GetText(col, row).toStdString();
  if (!basImTextCheck::CheckNumericTextOrEmpty(facts.label, text, facts.min, facts.max, facts.check, 0)) {
    FillCell(grid, col, row, facts, stored);
    return Leave::Refused;
  }
  // The value comes from the typed text, not from the redrawn cell. Unlike a box, the cell is
  // rewritten here in the display pattern, even when the value is unchanged.
  const double value = basImTextCheck::TextToDouble(text, kNoValue);
  FillCell(grid, col, row, facts, value);
  if (value == stored) return Leave::Unchanged;
  stored = value;
  return Leave::Changed;
}

Leave CheckCellOnLeave(ui::Spread& grid, int col, int row, const BoxFacts& facts, int16_t& stored) {
  double value = IntValue(stored);
  const Leave result = CheckCellOnLeave(grid, col, row, facts, value);
  if (result == Leave::Changed) stored = IntegerOf(value);
  return result;
}

bool Recheck(ui::ImText& box, const BoxFacts& facts) {
  const std::string text = box.Text().toStdString();
  if (text.empty()) return true;
  // CheckNumericText takes the 0 before the pattern, the reverse of the OrEmpty checks above.
  // Empty text has already passed by this point.
  if (basImTextCheck::CheckNumericText(facts.label, text, facts.min, facts.max, 0, facts.check) ==
      basImTextCheck::kNumericOk)
    return true;
  box.SetFocus();
  return false;
}

namespace {
// Stops at the first failure, so one message appears and the focus stays on that box. Both
// pointers of a pair must be non-null.
template <class Boxes>
bool RecheckEach(const Boxes& boxes) {
  for (const auto& [box, facts] : boxes)
    if (!Recheck(*box, *facts)) return false;
  return true;
}
}  // namespace

bool RecheckAll(std::initializer_list<BoxCheck> boxes) { return RecheckEach(boxes); }
bool RecheckAll(const std::vector<BoxCheck>& boxes) { return RecheckEach(boxes); }

bool RecheckCell(ui::Spread& grid, int col, int row, const BoxFacts& facts) {
  const std::string text = grid.GetText(col, row).toStdString();
  if (text.empty()) return true;
  if (basImTextCheck::CheckNumericText(facts.label, text, facts.min, facts.max, 0, facts.check) ==
      basImTextCheck::kNumericOk)
    return true;
  // The cell is made active first, so the focus arrives on the one that failed.
  grid.SetActiveCell(col, row);
  grid.setFocus(Qt::OtherFocusReason);
  return false;
}

// Does not pull a value to the nearest bound: 12 within 0 to 10 gives kNoValue, not 10. The bounds
// themselves are kept.
double Clamp(double value, double min, double max) {
  if (value == kNoValue || value < min || value > max) return kNoValue;
  return value;
}

// Null entries are skipped, as AddRow leaves mark null for a row without one.
void ShowPairMarks(const std::array<ui::Label*, 2>& marks, int typed) {
  for (int i = 0; i < 2; ++i)
    if (marks[i]) marks[i]->SetBold(typed == i);
}

// An unknown index may show itself as a null button or as out_of_range; both end in clearing the
// current selection without a click.
void Select(ui::OptionArray& options, int index) {
  bool known = false;
  try {
    known = options.Button(index) != nullptr;
  } catch (const std::out_of_range&) {
  }
  if (!known) {
    if (const int selected = options.Selected(); selected >= 0) options.SetValue(selected, false);
    return;
  }
  if (options.Value(index)) {
    // The option is already on, so its handler is called directly to redraw what depends on it.
    if (options.onClick) options.onClick(index);
  } else {
    options.SetValue(index, true);
  }
}

// Replaces any earlier onKeyDown handler of the box. The box keeps typed, so whatever it captures
// must live as long as the box can receive keys.
void OnNumericKey(ui::ImText& box, std::function<void()> typed) {
  box.onKeyDown = [typed = std::move(typed)](int16_t& keyCode, int16_t shift) {
    if (basImTextCheck::IsNumericKey(keyCode, shift) && typed) typed();
  };
}

// Only sets the two flags, never clears them. Commit calls it just when CheckModify reports a
// difference.
void MarkChanged() {
  ModifyFlag = -1;
  InsKekkaDirtyFlag = -1;
}

}  // namespace page
