/*
 * Provides the common window of the setting dialogs and the steps from OK to the caller's result.
 * The constructor leaves an empty body layout between title and buttons for the derived class to
 * fill. During input, AcceptBox checks a box and restores the last accepted text on refusal; on
 * OK, cmdOK_Click first finishes the box being edited and then asks the derived AcceptOK. Show
 * returns bOKCancel, which becomes -1 only when both have passed.
 */
#include "reference/setting_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "platform/ui/forms.h"
#include "platform/ui/im_text.h"
#include "platform/ui/message_service.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/superior_letter.h"
#include "platform/ui/vb_color.h"
#include "shell/document_file.h"
#include "shell/im_text_check.h"

SettingDialog::SettingDialog(const char* formName, const QString& caption, QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromLatin1(formName));
  setWindowTitle(caption);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  LblTitle = new ui::ShapeLabel(this);
  LblTitle->SetBackColor(ui::VbColor(ui::Rgb(0, 0, 128)));
  LblTitle->SetForeColor(ui::VbColor(ui::kWhite));
  LblTitle->SetBorderColor(ui::VbColor(ui::Rgb(0, 0, 64)));
  QFont titleFont = LblTitle->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
  titleFont.setBold(true);
  LblTitle->setFont(titleFont);
  LblTitle->setMinimumHeight(36);

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
  for (QPushButton* b : {cmdOK, cmdCancel}) {
    b->setAutoDefault(false);
    b->setMinimumWidth(96);
  }
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(LblTitle);
  body = new QVBoxLayout;
  layout->addLayout(body);
  buttonRow = new QHBoxLayout;
  buttonRow->addStretch(1);
  buttonRow->addWidget(cmdOK);
  buttonRow->addWidget(cmdCancel);
  layout->addLayout(buttonRow);
}

int16_t SettingDialog::Show() {
  // Reset at every showing, so that Cancel or the title bar after an earlier OK still gives 0.
  bOKCancel = 0;
  ui::ShowModal(*this, parentWidget());
  return bOKCancel;
}

void SettingDialog::ViewOnly() {
  // OK is hidden rather than deleted, so cmdOK stays a valid pointer. The remaining button still
  // rejects, and Show returns 0.
  cmdOK->hide();
  cmdCancel->setText(QStringLiteral("閉じる"));
}

ui::ImText* SettingDialog::NumberBox(int chars) {
  auto* box = new ui::ImText(this);
  box->setAlignment(Qt::AlignCenter);
  box->SetMaxByteLength(8);
  // chars sets the width only: NumberBox(5) is five zeros plus 18 pixels wide, but still takes up
  // to 8 bytes.
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 18);
  return box;
}

QWidget* SettingDialog::Rule(QWidget* parent) {
  auto* rule = new QFrame(parent);
  rule->setFrameShape(QFrame::NoFrame);
  rule->setFixedHeight(2);
  // A plain QFrame paints no background of its own; without this the black palette colour would
  // not show.
  rule->setAutoFillBackground(true);
  QPalette palette = rule->palette();
  palette.setColor(QPalette::Window, Qt::black);
  rule->setPalette(palette);
  return rule;
}

QWidget* SettingDialog::Tail(const QString& text, bool squared, const QColor& back) {
  auto* tail = new QWidget(this);
  auto* row = new QHBoxLayout(tail);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  row->addWidget(new QLabel(text, tail), 0, Qt::AlignVCenter);
  if (squared) {
    auto* exponent = new ui::SuperiorLetter(tail);
    exponent->setObjectName(QStringLiteral("Superior"));
    exponent->SetText1(QString());
    exponent->SetText2(QStringLiteral("2"));
    exponent->SetBackColor(back);
    // The 2 stands at the height of the text's top.
    row->addWidget(exponent, 0, Qt::AlignTop);
  }
  row->addStretch(1);
  return tail;
}

bool SettingDialog::AcceptBox(ui::ImText& box, QString& kept, const char* name, float minimum, float maximum,
                              const char* pattern) {
  const std::string text = box.Text().trimmed().toStdString();
  // kept changes only after a pass. If it holds "1.50" and the new entry is refused, the box shows
  // "1.50" again and kept stays as it was.
  if (!basImTextCheck::CheckNumericTextOrEmpty(name, text, minimum, maximum, pattern, 0)) {
    box.SetText(kept);
    return false;
  }
  kept = QString::fromStdString(
      basImTextCheck::FormatImText(basImTextCheck::TextToDouble(text, kNoValue), kNoValue, pattern));
  box.SetText(kept);
  return true;
}

bool SettingDialog::RefuseEmpty() {
  ui::MsgBox(kEmptyInput, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, AppTitle);
  return false;
}

void SettingDialog::cmdOK_Click() {
  // The box being edited runs its check first, as if it had been left.
  if (QWidget* focus = focusWidget(); focus && focus != cmdOK) {
    // Moving the focus makes the edited box run its leave check now, before AcceptOK reads the
    // values.
    cmdOK->setFocus(Qt::OtherFocusReason);
    if (focusWidget() != cmdOK) return;  // the check kept the focus
  }
  if (!AcceptOK()) return;
  // accept() only ends the modal loop; Show returns this field and not the dialog's result code,
  // so both are needed.
  bOKCancel = -1;
  accept();
}
