/*
 * Displays the fixed moment formula of the soil-crete method as two fractions that cannot be
 * edited. All the work happens in the constructor, and nothing is written back. The denominators
 * come from GetMmtBunbo rather than from literals, so the table shows what that function returns.
 */
#include "reference/dlg_set_moment_soil_crete.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/data/data_mmtsdr.h"
#include "platform/ui/im_text.h"
#include "platform/ui/shape_label.h"
#include "platform/ui/vb_color.h"

DlgSetMomentSoilCrete::DlgSetMomentSoilCrete(QWidget* parent)
    : SettingDialog("DlgSetMomentSoilCrete", QStringLiteral("最大曲げモーメンの算出式"), parent) {
  LblTitle->SetCaption(QStringLiteral("ソイルクリート工法"));
  ViewOnly();
  body->addWidget(new QLabel(QStringLiteral("一般に、ソイルクリート工法では、下表の値を用いてよい。"), this));

  auto* table = new QFrame(this);
  table->setFrameShape(QFrame::Box);
  table->setAutoFillBackground(true);
  QPalette palette = table->palette();
  palette.setColor(QPalette::Window, ui::VbColor(ui::Rgb(224, 254, 247)));
  table->setPalette(palette);
  auto* grid = new QGridLayout(table);
  grid->setVerticalSpacing(1);
  grid->setHorizontalSpacing(8);
  QFont bold = font();
  bold.setBold(true);
  auto* spanHead = new QLabel(QStringLiteral("スパン数"), table);
  auto* formulaHead = new QLabel(QStringLiteral("Mmax 算出式"), table);
  for (QLabel* l : {spanHead, formulaHead}) {
    l->setFont(bold);
    l->setAlignment(Qt::AlignCenter);
  }
  grid->addWidget(spanHead, 0, 0);
  grid->addWidget(formulaHead, 0, 1, 1, 2);
  const QString spans[] = {QStringLiteral("1～2 スパン"), QStringLiteral("3 スパン\n以上")};
  for (int i = 0; i < 2; ++i) {
    // Row 0 holds the headings; each fraction then takes three rows for numerator, rule and
    // denominator, so the second starts at row 4.
    const int top = 1 + i * 3;
    auto* label = new QLabel(spans[i], table);
    label->setAlignment(Qt::AlignCenter);
    grid->addWidget(label, top, 0, 3, 1);
    imBunsi[static_cast<size_t>(i)] = NumberBox(2);
    imBunbo[static_cast<size_t>(i)] = NumberBox(2);
    // The number boxes are made to look like plain text: flat, frameless and in the table's
    // colour. Read-only stops typing, and without a focus policy neither a click nor the Tab key
    // enters them.
    for (ui::ImText* box : {imBunsi[static_cast<size_t>(i)], imBunbo[static_cast<size_t>(i)]}) {
      box->SetAppearance(ui::Appearance::Flat);
      box->setFrame(false);
      box->setReadOnly(true);
      box->setFocusPolicy(Qt::NoFocus);
      box->SetBackColor(palette.color(QPalette::Window));
    }
    imBunsi[static_cast<size_t>(i)]->SetText(QStringLiteral("1"));
    // i + 2 asks for one span count per line: 2 stands for the line of one to two spans, 3 for
    // three or more.
    imBunbo[static_cast<size_t>(i)]->SetText(QString::number(MainModule2::GetMmtBunbo(static_cast<int16_t>(i + 2))));
    grid->addWidget(imBunsi[static_cast<size_t>(i)], top, 1, Qt::AlignHCenter);
    grid->addWidget(Rule(table), top + 1, 1);
    grid->addWidget(imBunbo[static_cast<size_t>(i)], top + 2, 1, Qt::AlignHCenter);
    grid->addWidget(Tail(QStringLiteral("×w×(スパン長)"), true, palette.color(QPalette::Window)), top, 2, 3, 1, Qt::AlignVCenter | Qt::AlignLeft);
  }
  body->addWidget(table);
  body->addWidget(new QLabel(QStringLiteral("参考文献 ： ソイルクリート工法　設計・施工指針（案）　平成22年4月"), this));
}
