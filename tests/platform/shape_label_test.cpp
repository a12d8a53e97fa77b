#include "platform/ui/shape_label.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QVBoxLayout>

#include "platform/ui/flat_button.h"
#include "platform/ui/im_text.h"
#include "tests/platform/qt_test_util.h"

namespace {

using qt_test::Click;

TEST(ShapeLabel, ClicksWhenEnabledAndLeavesTheFocusAlone) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* box = new ui::ImText(&window);
  auto* step = new ui::ShapeLabel(QStringLiteral("支圧応力度の照査\r\nプレートの検討"), &window);
  layout->addWidget(box);
  layout->addWidget(step);
  int clicks = 0, left = 0;
  step->onClick = [&] { ++clicks; };
  box->onLostFocus = [&] { ++left; };
  ASSERT_TRUE(qt_test::ShowActive(window));
  box->setFocus();

  // A real click gives the focus only to a control that takes it.
  EXPECT_EQ(step->focusPolicy(), Qt::NoFocus);
  Click(*step);
  step->setEnabled(false);
  Click(*step);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(left, 0);
  EXPECT_TRUE(box->hasFocus());
  // Two lines of caption make it taller than one.
  const int twoLines = step->sizeHint().height();
  step->SetCaption(QStringLiteral("計算結果"));
  EXPECT_LT(step->sizeHint().height(), twoLines);
}

TEST(ShapeLabel, KeepsTheColoursItIsGiven) {
  ui::ShapeLabel step;
  step.SetBackColor(QColor(217, 216, 208));
  step.SetBorderColor(QColor(128, 128, 128));
  step.SetForeColor(QColor(128, 128, 128));
  step.setEnabled(false);
  step.resize(120, 30);
  const QImage image = step.grab().toImage();
  EXPECT_EQ(QColor(image.pixel(60, 4)), QColor(217, 216, 208));
  EXPECT_EQ(QColor(image.pixel(0, 15)), QColor(128, 128, 128));
}

TEST(FlatButton, ClicksByMouseKeyAndCode) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* box = new ui::ImText(&window);
  auto* button = new ui::FlatButton(QStringLiteral("解説"), &window);
  layout->addWidget(box);
  layout->addWidget(button);
  int clicks = 0, left = 0;
  button->onClick = [&] { ++clicks; };
  box->onLostFocus = [&] { ++left; };
  ASSERT_TRUE(qt_test::ShowActive(window));
  box->setFocus();
  // A real click gives the button the focus before it presses it (a
  // synthetic event skips that step): the box is left first.
  button->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(left, 1);
  Click(*button);
  qt_test::PressKey(*button, Qt::Key_Return);
  button->Click();
  button->setEnabled(false);
  button->Click();
  EXPECT_EQ(clicks, 3);
}

}  // namespace
