/*
 * Shows the ground pressure q beside its allowable value qa and judges whether q ≦ qa. The page
 * first calls Bind with its own data copies and then ShowValues. From then on, typing or picking
 * qa writes straight into the bound data and judges again, while q is only displayed. Until Bind
 * has run there is no data, and the methods skip the work that needs it.
 */
#include "pages/conditions/jibanshiji_frame.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "core/common/no_value.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_teityaku.h"
#include "core/shared_state.h"
#include "pages/conditions/material_dialogs.h"
#include "platform/ui/caption.h"
#include "platform/ui/control_color.h"
#include "platform/ui/im_text.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/vb_color.h"
#include "reference/dlg_sankou_jibanshiji.h"
#include "shell/im_text_check.h"
#include "shell/judgement.h"

namespace conditions {

namespace {

constexpr page::BoxFacts kTq{"imTq", "地盤の支持力", "q =", "(kN/m<sup>2</sup>)", "地盤の支持力", 0, 9999, "###0",
                             "###0"};
// The lower limit is 1 here but 0 for q; both end at 9999 and show whole numbers.
constexpr page::BoxFacts kTqa{"imTqa", "地盤の許容支持力", "qa =", "(kN/m<sup>2</sup>)", "地盤の許容支持力", 1, 9999,
                              "###0", "###0"};

// qa is stored as an integer with its own marker for no value, while the boxes use a double with
// another. Without this step the integer marker would be taken for a real capacity.
double Qa(int32_t qa) { return qa == kNoValueInt32 ? kNoValue : qa; }

}  // namespace

JibanshijiFrame::JibanshijiFrame(QWidget* parent) : QGroupBox(QStringLiteral("地盤の支持力"), parent) {
  setObjectName("FrameJibanshiji");
  pickJibanshiji = &DlgSankouJibanshiji::Select;
  auto* grid = new QGridLayout(this);
  auto label = [this](int index, const QString& text) {
    auto* l = new ui::Caption(text, this);
    l->setTextFormat(Qt::RichText);
    // Each label is kept under its index so that EnableJibanshiji can switch them all in one loop;
    // the index must stay within the nine places of LabJiban.
    LabJiban[static_cast<size_t>(index)] = l;
    return l;
  };
  ChkJibanshiji = new ui::CheckBox(QStringLiteral("地盤の支持力を検討する"), this);
  ChkJibanshiji->setObjectName("ChkJibanshiji");
  grid->addWidget(ChkJibanshiji, 0, 0, 1, 6);
  imTq = page::MakeShownBox(kTq, this);
  imTqa = page::MakeBox(kTqa, this);
  CmdJibanshiji = SankouButton(this);
  CmdJibanshiji->setObjectName("CmdJibanshiji");
  grid->addWidget(label(0, QString::fromUtf8(kTq.caption)), 1, 0);
  grid->addWidget(label(1, QString::fromUtf8(kTq.symbol)), 1, 1, Qt::AlignRight);
  grid->addWidget(imTq, 1, 2);
  grid->addWidget(label(2, QString::fromUtf8(kTq.unit)), 1, 3);
  grid->addWidget(label(3, QString::fromUtf8(kTqa.caption)), 2, 0);
  grid->addWidget(label(4, QString::fromUtf8(kTqa.symbol)), 2, 1, Qt::AlignRight);
  grid->addWidget(imTqa, 2, 2);
  grid->addWidget(label(5, QString::fromUtf8(kTqa.unit)), 2, 3);
  grid->addWidget(CmdJibanshiji, 2, 4);
  grid->addWidget(label(6, QStringLiteral("判定")), 3, 0);
  grid->addWidget(label(7, QStringLiteral("q ≦ qa")), 3, 1, Qt::AlignRight);
  grid->addWidget(label(8, QStringLiteral("・・・")), 3, 2);
  LabJiban9 = new ui::Label(QStringLiteral("?"), this);
  LabJiban9->setObjectName("LabJiban9");
  grid->addWidget(LabJiban9, 3, 3);
  grid->setColumnMinimumWidth(0, 150);
  grid->setColumnStretch(5, 1);

  imTqa->onLostFocus = [this] { imTqa_LostFocus(); };
  connect(CmdJibanshiji, &QPushButton::clicked, this, [this] { CmdJibanshiji_Click(); });
  ChkJibanshiji->onClick = [this] {
    // The flag is stored before onCheck runs, so the page's handler already finds the new state in
    // its data.
    EnableJibanshiji(ChkJibanshiji->Value() == 1, true);
    if (onCheck) onCheck();
  };
}

void JibanshijiFrame::Bind(CDataTeityaku& teityaku, CDataNoriwaku& noriwaku) {
  // Only the addresses are kept, so later changes to the page's copies are seen here without
  // binding again.
  teityaku_ = &teityaku;
  noriwaku_ = &noriwaku;
}

void JibanshijiFrame::EnableJibanshiji(bool on, bool store) {
  for (QLabel* l : LabJiban) l->setEnabled(on);
  LabJiban9->setEnabled(on);
  CmdJibanshiji->setEnabled(on);
  basImTextCheck::EnableWithColor(*imTqa, on, ui::kWhite, ui::kButtonFace);
  basImTextCheck::EnableWithColor(*imTq, on, ui::kDisabledGray, ui::kButtonFace);
  // With store false the controls follow the state and the data stays untouched, which suits
  // showing a flag that was just read.
  if (store && teityaku_) teityaku_->Jibanshiji = on ? 1 : 0;
}

void JibanshijiFrame::ShowValues() {
  if (!teityaku_ || !noriwaku_) return;
  page::FillBox(*imTqa, kTqa, Qa(teityaku_->qa));
  page::FillBox(*imTq, kTq, noriwaku_->q);
  HanteiJibanshiji();
}

void JibanshijiFrame::HanteiJibanshiji() {
  if (!teityaku_ || !noriwaku_) return;
  const double q = noriwaku_->q, qa = Qa(teityaku_->qa);
  // A missing value is ruled out before the comparison, since its marker is no real number.
  // Equality passes: q = 120 with qa = 120 gives 1, and q = 121 with qa = 120 gives 0.
  const int16_t hantei = q == kNoValue || qa == kNoValue ? -1 : (qa >= q ? 1 : 0);
  shell::ShowJudgement(*LabJiban9, hantei, 0);
}

void JibanshijiFrame::imTqa_LostFocus() {
  if (!teityaku_) return;
  // CheckOnLeave works on a double, so qa passes through a local and goes back as an integer only
  // when it changed.
  double qa = Qa(teityaku_->qa);
  if (page::CheckOnLeave(*imTqa, kTqa, qa) == page::Leave::Changed)
    teityaku_->qa = qa == kNoValue ? kNoValueInt32 : static_cast<int32_t>(std::lround(qa));
  HanteiJibanshiji();
}

void JibanshijiFrame::CmdJibanshiji_Click() {
  if (!teityaku_ || !pickJibanshiji) return;
  double value = Qa(teityaku_->qa);
  if (pickJibanshiji(window(), value) != -1) return;
  // The table's value as a whole number, or none for an empty cell.
  teityaku_->qa = value == kNoValue ? kNoValueInt32 : static_cast<int32_t>(std::lround(value));
  // The box is filled from the stored integer, not from the picked value: a picked 120.5 is
  // rounded to 121, and 121 is both shown and judged.
  page::FillBox(*imTqa, kTqa, Qa(teityaku_->qa));
  HanteiJibanshiji();
}

}  // namespace conditions
