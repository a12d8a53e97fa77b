/*
 * Runs the load, check, OK and cancel sequence for dialogs built around one grid, and leaves the
 * meaning of the data to the derived class. A derived class can register number cells with
 * AddCheckedCell and fill them with ShowKept; checked_ then holds the rule and the last good text
 * of each. Leaving a cell in edit mode leads to CheckLeftCell, which replaces or restores that
 * text. OK ends the edit, repeats the check for the active cell and only then calls AcceptOK,
 * while a cancel ends the edit and calls CancelEdits.
 */
#include "reference/dlg_sankou_base.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/common/type_module.h"
#include "platform/ui/common_control.h"
#include "platform/ui/ctrl_module.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_service.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "shell/im_text_check.h"

DlgSankouBase::DlgSankouBase(const char* formName, QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromLatin1(formName));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  ShapeLabel1 = new ui::ShapeLabel(this);
  ShapeLabel1->SetBackColor(ui::VbColor(ui::Rgb(0, 0, 128)));
  ShapeLabel1->SetForeColor(ui::VbColor(ui::kWhite));
  ShapeLabel1->SetBorderColor(ui::VbColor(ui::Rgb(0, 0, 64)));
  QFont headingFont = ShapeLabel1->font();
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
  headingFont.setBold(true);
  ShapeLabel1->setFont(headingFont);
  ShapeLabel1->setMinimumHeight(36);

  vaSpread1 = new ui::Spread(this);
  vaSpread1->onLeaveCell = [this](int col, int row, int newCol, int newRow, bool& cancel) {
    vaSpread1_LeaveCell(col, row, newCol, newRow, cancel);
  };

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
  // With neither button as default, Enter typed in the grid does not press OK or キャンセル.
  cmdOK->setDefault(false);
  cmdOK->setAutoDefault(false);
  cmdCancel->setAutoDefault(false);
  cmdOK->setMinimumWidth(96);
  cmdCancel->setMinimumWidth(96);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });

  auto* layout = new QVBoxLayout(this);
  // The dialog follows the size hint of its content and cannot be resized by hand, so it adapts
  // when FitGrid changes the grid.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(ShapeLabel1);
  body = new QVBoxLayout;
  body->addWidget(vaSpread1);
  layout->addLayout(body);
  buttonRow = new QHBoxLayout;
  buttonRow->addStretch(1);
  buttonRow->addWidget(cmdOK);
  buttonRow->addWidget(cmdCancel);
  layout->addLayout(buttonRow);
}

int16_t DlgSankouBase::Show() { return ui::ShowModal(*this, parentWidget()); }

QString DlgSankouBase::FormatValue(double value, int16_t decimals) {
  return QString::fromStdString(TypeModule::FormatDigits(value, kNoValue, 0, 0, decimals));
}

void DlgSankouBase::LoadFrame(int16_t mode, bool rowSelect) {
  mode_ = mode;
  setWindowTitle(QString::fromUtf8(IsEditMode() ? kEditCaption : kSelectCaption));
  if (!IsEditMode()) bOKCancel = 0;
  CommonControl::SetSpreadColor(*vaSpread1);
  CtrlModule::SetSpreadEditable(*vaSpread1, IsEditMode(), rowSelect);
}

void DlgSankouBase::SetHeading(const QString& caption) { ShapeLabel1->SetCaption(caption); }

void DlgSankouBase::AddCheckedCell(int col, int row, const SankouCellCheck& check) {
  vaSpread1->SetCellType({col, row}, ui::CellType::Edit());
  vaSpread1->SetAlignment({col, row}, Qt::AlignRight | Qt::AlignVCenter);
  // The kept text starts empty, so a refusal before ShowKept has run empties the cell. Registering
  // a cell again discards its kept text.
  checked_[{col, row}] = Kept{check, QString()};
}

void DlgSankouBase::ShowKept(int col, int row, double value) {
  const auto it = checked_.find({col, row});
  if (it == checked_.end()) return;
  // The rounded text is what is kept, so KeptValue returns the displayed figure: 1.234 with two
  // decimals comes back as 1.23. A cell that was not registered is left alone.
  it->second.text = FormatValue(value, it->second.check.decimals);
  vaSpread1->SetText(col, row, it->second.text);
}

double DlgSankouBase::KeptValue(int col, int row) const {
  const auto it = checked_.find({col, row});
  if (it == checked_.end()) return kNoValue;
  return basImTextCheck::TextToDouble(it->second.text.toStdString(), kNoValue);
}

bool DlgSankouBase::CheckCellText(int col, int row, const SankouCellCheck& check, QString& kept) {
  const std::string text = vaSpread1->GetText(col, row).toStdString();
  if (!basImTextCheck::CheckNumericTextOrEmpty(check.name, text, check.minimum, check.maximum, check.pattern, 0)) {
    vaSpread1->SetText(col, row, kept);
    return false;
  }
  // Formatting the accepted text again makes cell and kept text the same: with two decimals "1.5"
  // becomes "1.50". An empty text becomes the no-value and is shown as empty again.
  kept = FormatValue(basImTextCheck::TextToDouble(text, kNoValue), check.decimals);
  vaSpread1->SetText(col, row, kept);
  return true;
}

void DlgSankouBase::FitGrid(std::initializer_list<std::pair<int, int>> fixedWidths) {
  // The order matters: the given widths replace the fitted ones, and the size hint is taken last,
  // when the column widths are final.
  vaSpread1->FitColWidths();
  for (const auto& [col, pixels] : fixedWidths) vaSpread1->SetColWidth(col, pixels);
  vaSpread1->setFixedSize(vaSpread1->sizeHint());
}

// The cancel flag is not used, so a refused entry is put right but the user still moves on to the
// next cell.
void DlgSankouBase::vaSpread1_LeaveCell(int col, int row, int, int, bool&) {
  if (IsEditMode()) CheckLeftCell(col, row);
}

bool DlgSankouBase::CheckLeftCell(int col, int row) {
  const auto it = checked_.find({col, row});
  if (it == checked_.end()) return true;
  return CheckCellText(col, row, it->second.check, it->second.text);
}

void DlgSankouBase::cmdOK_Click() {
  // A value typed just before OK is checked as if its cell had been left.
  vaSpread1->EndEdit();
  if (IsEditMode() && !CheckLeftCell(vaSpread1->ActiveCol(), vaSpread1->ActiveRow())) return;
  if (!AcceptOK()) return;
  bOKCancel = -1;
  accept();
}

bool DlgSankouBase::RefuseSelection(const char* message) {
  ui::MsgBox(message, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, kSelectErrorTitle);
  return false;
}

void DlgSankouBase::reject() {
  // Closes an open cell editor first, so that CancelEdits works on a grid with no entry half
  // typed.
  vaSpread1->EndEdit();
  CancelEdits();
  QDialog::reject();
}
