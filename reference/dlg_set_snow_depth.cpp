/*
 * Sets the share of snow depth that counts in each of three slope bands. Two bounds divide the
 * bands, and each appears twice: as a box where it is entered and as a label in the next line. The
 * constructor loads the globals into the boxes and into kept texts; the lost-focus handlers
 * maintain those texts, and AcceptOK stores them and marks the case.
 */
#include "reference/dlg_set_snow_depth.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "core/common/no_value.h"
#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/im_text.h"
#include "platform/ui/shape_label.h"
#include "shell/im_text_check.h"

namespace {

constexpr float kKoubaiMin[] = {0.01f, 0.02f};
constexpr float kKoubaiMax[] = {9.98f, 9.99f};

double Value(const QString& text) { return basImTextCheck::TextToDouble(text.toStdString(), kNoValue); }

}  // namespace

DlgSetSnowDepth::DlgSetSnowDepth(QWidget* parent)
    : SettingDialog("DlgSetSnowDepth", QStringLiteral("設計積雪深の設定"), parent) {
  LblTitle->SetCaption(QStringLiteral("のり勾配に応じた積雪荷重"));
  auto* lines = new QGridLayout;
  lines->setHorizontalSpacing(6);
  lines->setVerticalSpacing(10);
  auto text = [&](const QString& t, int row, int col) {
    auto* label = new QLabel(t, this);
    lines->addWidget(label, row, col);
    return label;
  };
  // Label i repeats the bound of box i, so it takes at least the same width.
  for (int i = 0; i < 2; ++i) {
    imKoubai[static_cast<size_t>(i)] = NumberBox(4);
    imKoubai[static_cast<size_t>(i)]->setObjectName(QStringLiteral("imKoubai%1").arg(i));
    LblKoubai[static_cast<size_t>(i)] = new QLabel(this);
    LblKoubai[static_cast<size_t>(i)]->setObjectName(QStringLiteral("LblKoubai%1").arg(i));
    LblKoubai[static_cast<size_t>(i)]->setAlignment(Qt::AlignCenter);
    LblKoubai[static_cast<size_t>(i)]->setMinimumWidth(imKoubai[static_cast<size_t>(i)]->width());
  }
  for (int i = 0; i < 3; ++i) {
    imRitu[static_cast<size_t>(i)] = NumberBox(3);
    imRitu[static_cast<size_t>(i)]->setObjectName(QStringLiteral("imRitu%1").arg(i));
  }
  // Line 1: below the first bound.
  text(QStringLiteral("1 : "), 0, 0);
  lines->addWidget(imKoubai[0], 0, 1);
  text(QStringLiteral("未満"), 0, 2);
  // Line 2: between the bounds.
  text(QStringLiteral("1 : "), 1, 0);
  lines->addWidget(LblKoubai[0], 1, 1);
  text(QStringLiteral("以上～"), 1, 2);
  text(QStringLiteral("1 : "), 1, 3);
  lines->addWidget(imKoubai[1], 1, 4);
  text(QStringLiteral("未満"), 1, 5);
  // Line 3: from the second bound on.
  text(QStringLiteral("1 :"), 2, 0);
  lines->addWidget(LblKoubai[1], 2, 1);
  text(QStringLiteral("以上"), 2, 2);
  lines->setColumnMinimumWidth(6, 36);
  for (int row = 0; row < 3; ++row) {
    text(QStringLiteral("積雪深"), row, 7);
    lines->addWidget(imRitu[static_cast<size_t>(row)], row, 8);
    text(QStringLiteral("％ 考慮"), row, 9);
  }
  body->addLayout(lines);

  for (int i = 0; i < 2; ++i) {
    ShowKoubai(i, SnowDepthKoubai[static_cast<size_t>(i)]);
    imKoubai[static_cast<size_t>(i)]->onLostFocus = [this, i] { imKoubai_LostFocus(i); };
  }
  for (int i = 0; i < 3; ++i) {
    keptRitu_[static_cast<size_t>(i)] = QString::fromStdString(
        basImTextCheck::FormatImText(int32_t{SnowDepthRate[static_cast<size_t>(i)]}, int32_t{kNoValueInt16}, "0"));
    imRitu[static_cast<size_t>(i)]->SetText(keptRitu_[static_cast<size_t>(i)]);
    imRitu[static_cast<size_t>(i)]->onLostFocus = [this, i] { imRitu_LostFocus(i); };
  }
}

// Updates the kept text, the box and its label together, so the three always agree on a bound set
// from code.
void DlgSetSnowDepth::ShowKoubai(int index, double value) {
  QString& kept = keptKoubai_[static_cast<size_t>(index)];
  kept = QString::fromStdString(basImTextCheck::FormatImText(value, kNoValue, "0.00"));
  imKoubai[static_cast<size_t>(index)]->SetText(kept);
  LblKoubai[static_cast<size_t>(index)]->setText(kept);
}

void DlgSetSnowDepth::imKoubai_LostFocus(int index) {
  QString& kept = keptKoubai_[static_cast<size_t>(index)];
  if (!AcceptBox(*imKoubai[static_cast<size_t>(index)], kept, "のり勾配", kKoubaiMin[index], kKoubaiMax[index],
                 "0.00"))
    return;
  // The box already holds the accepted entry; its copy in the next line has to follow.
  LblKoubai[static_cast<size_t>(index)]->setText(kept);
  const double value = Value(kept), g0 = Value(keptKoubai_[0]), g1 = Value(keptKoubai_[1]);
  // Nothing moves unless both bounds are set and the second is below the first. With bounds 0.50
  // and 1.00, entering 1.20 as the first moves the second to 1.21; entering 0.30 as the second
  // moves the first to 0.29.
  if (value == kNoValue || g0 == kNoValue || g1 == kNoValue || !(g1 < g0)) return;
  // The bounds keep their order: the other one moves past the new value.
  if (index == 0) ShowKoubai(1, value + 0.01);
  else ShowKoubai(0, value - 0.01);
}

void DlgSetSnowDepth::imRitu_LostFocus(int index) {
  // Whole percentages from 0 to 100; 0 leaves the snow of that band out.
  AcceptBox(*imRitu[static_cast<size_t>(index)], keptRitu_[static_cast<size_t>(index)], "積雪深の考慮率", 0, 100, "0");
}

// All five texts must be filled before anything is stored, so a refusal leaves both global arrays
// unchanged.
bool DlgSetSnowDepth::AcceptOK() {
  for (const QString& kept : keptKoubai_)
    if (kept.isEmpty()) return RefuseEmpty();
  for (const QString& kept : keptRitu_)
    if (kept.isEmpty()) return RefuseEmpty();
  // The numbers are parsed from the kept texts, so a bound is stored as it was last accepted, not
  // as a box may currently read.
  for (int i = 0; i < 2; ++i) SnowDepthKoubai[static_cast<size_t>(i)] = Value(keptKoubai_[static_cast<size_t>(i)]);
  for (int i = 0; i < 3; ++i)
    SnowDepthRate[static_cast<size_t>(i)] =
        basImTextCheck::TextToInteger(keptRitu_[static_cast<size_t>(i)].toStdString(), kNoValueInt16);
  MainModule2::MarkCaseDirty(CurNoriNo);
  return true;
}
