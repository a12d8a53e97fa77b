/*
 * Edits the numerators and denominators of the moment and shear formulas for one literature set.
 * SetBunken chooses the set and fills the boxes and kept_, the accepted texts; leaving a box
 * checks its entry against kept_. AcceptOK reads kept_, not the boxes, and stores the numbers in
 * the set chosen. Throughout, k is the kind of fraction part and i the span class.
 */
#include "reference/dlg_set_moment_sendan.h"

#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>

#include "core/reference/reference_tables.h"
#include "core/shared_state.h"
#include "platform/ui/im_text.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/vb_color.h"
#include "shell/im_text_check.h"

namespace {

// Indexed by k, in the same order as Array and Box.
constexpr const char* kNames[] = {"Mmax 算出式 の分子", "Mmax 算出式 の分母", "Smax 算出式 の分子",
                                  "Smax 算出式 の分母"};
constexpr const char* kSources[] = {"全国特定法面保護協会(H15計算例)", "フリーフレーム協会(計算例)",
                                    "土木学会構造力学公式集"};
constexpr int kRowsPerClass = 3;  // numerator, rule, denominator

// Returns a reference, so the same lookup serves loading in SetBunken and storing in AcceptOK.
std::array<int16_t, 5>& Array(MomentSendanSet& set, int k) {
  switch (k) {
    case 0: return set.MomentBunsi;
    case 1: return set.MomentBunbo;
    case 2: return set.SendanBunsi;
    default: return set.SendanBunbo;
  }
}

}  // namespace

DlgSetMomentSendan::DlgSetMomentSendan(QWidget* parent)
    : SettingDialog("DlgSetMomentSendan", QStringLiteral("最大曲げモーメント・最大せん断力の算出式"), parent) {
  auto* table = new QFrame(this);
  table->setObjectName(QStringLiteral("ShapeTable"));
  table->setFrameShape(QFrame::Box);
  table->setAutoFillBackground(true);
  QPalette palette = table->palette();
  palette.setColor(QPalette::Window, ui::VbColor(ui::Rgb(224, 254, 247)));
  table->setPalette(palette);
  auto* grid = new QGridLayout(table);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(1);
  QFont bold = font();
  bold.setBold(true);
  auto heading = [&](int col, const QString& text, int span) {
    auto* label = new QLabel(text, table);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    grid->addWidget(label, 0, col, 1, span);
  };
  heading(0, QStringLiteral("スパン数"), 1);
  heading(1, QStringLiteral("Mmax 算出式"), 2);
  heading(4, QStringLiteral("Smax 算出式"), 2);
  grid->setColumnMinimumWidth(3, 24);

  for (int i = 0; i < kClasses; ++i) {
    // Row 0 holds the headings and each class takes three rows below it: class 2 starts at row 7,
    // with its rule at 8 and denominator at 9.
    const int top = 1 + i * kRowsPerClass;
    if (i > 0) grid->setRowMinimumHeight(top, 0);
    QString spans = QString::number(i) + QStringLiteral(" スパン");
    if (i == 0) spans += QStringLiteral("\n片持梁");
    if (i == 4) spans += QStringLiteral("\n以上");
    auto* spanLabel = new QLabel(spans, table);
    spanLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(spanLabel, top, 0, kRowsPerClass, 1);
    // Class 0 is the cantilever, so its formula uses the overhang length instead of the span.
    const QString length = i == 0 ? QStringLiteral("×w×(張出し長)") : QStringLiteral("×w×(スパン長)");
    // Pass 0 places the moment kinds 0 and 1 in column 1, pass 1 the shear kinds 2 and 3 in column
    // 4. Column 3 stays empty as a gap.
    for (int f = 0; f < 2; ++f) {
      const int col = f == 0 ? 1 : 4;
      // These are references to the member pointers, so the assignments below store the new boxes
      // in the arrays.
      ui::ImText*& numerator = Box(f * 2, i);
      ui::ImText*& denominator = Box(f * 2 + 1, i);
      numerator = NumberBox(2);
      denominator = NumberBox(2);
      grid->addWidget(numerator, top, col, Qt::AlignHCenter);
      grid->addWidget(Rule(table), top + 1, col);
      grid->addWidget(denominator, top + 2, col, Qt::AlignHCenter);
      grid->addWidget(Tail(length, f == 0, palette.color(QPalette::Window)), top, col + 1, kRowsPerClass, 1, Qt::AlignVCenter | Qt::AlignLeft);
    }
  }
  // Runs after all boxes exist. Kind 2 of class 3 becomes imSdrBunsi3, and each handler captures
  // its own k and i by value.
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < kClasses; ++i) {
      Box(k, i)->setObjectName(QString::fromLatin1(k == 0 ? "imMmtBunsi" : k == 1 ? "imMmtBunbo"
                                                       : k == 2 ? "imSdrBunsi" : "imSdrBunbo") +
                               QString::number(i));
      Box(k, i)->onLostFocus = [this, k, i] { Box_LostFocus(k, i); };
    }
  body->addWidget(table);
}

ui::ImText*& DlgSetMomentSendan::Box(int k, int i) {
  auto& boxes = k == 0 ? imMmtBunsi : k == 1 ? imMmtBunbo : k == 2 ? imSdrBunsi : imSdrBunbo;
  return boxes[static_cast<size_t>(i)];
}

void DlgSetMomentSendan::SetBunken(int16_t bunken) {
  // Numbers outside the sets fall back to 0, so bunken_ can index both kSources and
  // MomentSendanKeisuu.
  bunken_ = bunken >= 0 && bunken < kMomentSendanSetCount ? bunken : int16_t{0};
  LblTitle->SetCaption(QString::fromUtf8(kSources[bunken_]));
  MomentSendanSet& set = MomentSendanKeisuu[static_cast<size_t>(bunken_)];
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < kClasses; ++i) {
      const int16_t v = Array(set, k)[static_cast<size_t>(i)];
      // kept_ is indexed by class first and kind second, the reverse of Box and Array.
      QString& kept = kept_[static_cast<size_t>(i)][static_cast<size_t>(k)];
      kept = QString::fromStdString(basImTextCheck::FormatImText(int32_t{v}, int32_t{kNoValueInt16}, "0"));
      Box(k, i)->SetText(kept);
    }
}

void DlgSetMomentSendan::Box_LostFocus(int k, int i) {
  // Each part must be a whole number from 1 to 99, which also rules out a zero denominator.
  AcceptBox(*Box(k, i), kept_[static_cast<size_t>(i)][static_cast<size_t>(k)], kNames[k], 1, 99, "0");
}

// All twenty texts are checked before the first is stored, so a refusal leaves the set as it was.
bool DlgSetMomentSendan::AcceptOK() {
  for (const auto& row : kept_)
    for (const QString& kept : row)
      if (kept.isEmpty()) return RefuseEmpty();
  MomentSendanSet& set = MomentSendanKeisuu[static_cast<size_t>(bunken_)];
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < kClasses; ++i)
      Array(set, k)[static_cast<size_t>(i)] = basImTextCheck::TextToInteger(
          kept_[static_cast<size_t>(i)][static_cast<size_t>(k)].toStdString(), kNoValueInt16);
  // The moments and shears of the current case depend on these fractions, so they are marked as
  // out of date.
  MainModule2::MarkMmtSdrDirty(CurNoriNo);
  return true;
}
