// The run-time label, the picture box, the line and the tab strip's hidden
// tabs: what the pages change on them while the user works.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <vector>

#include "platform/ui/fraction_label.h"
#include "platform/ui/label.h"
#include "platform/ui/line.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/vb_color.h"
#include "tests/platform/qt_test_util.h"

namespace {

// Sends press and release straight to the widget, both at the same point, which may lie outside
// it. The release carries NoButton as its state because the button is already up by then.
void ClickAt(QWidget& w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w.mapToGlobal(QPointF(at)), button, button, Qt::NoModifier);
  QApplication::sendEvent(&w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), w.mapToGlobal(QPointF(at)), button, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&w, &release);
}

TEST(Label, CaptionWeightAndColoursChangeAtRunTime) {
  ui::Label mark("※1");
  EXPECT_FALSE(mark.Bold());
  EXPECT_EQ(mark.focusPolicy(), Qt::NoFocus);  // a click leaves the edited box alone
  struct Step {
    QString caption;
    bool bold;
    uint32_t fore;
  };
  // The steps run on one label, so bold is switched both on and off and each colour has to replace
  // the one before.
  const Step steps[] = {{"※1", true, 0}, {"OK", false, 0xFF0000}, {"OUT", true, 255}, {"?", false, ui::kButtonText}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.caption.toStdString());
    mark.SetCaption(s.caption);
    mark.SetBold(s.bold);
    mark.SetForeColor(ui::VbColor(s.fore));
    EXPECT_EQ(mark.Caption(), s.caption);
    EXPECT_EQ(mark.Bold(), s.bold);
    EXPECT_EQ(mark.palette().color(QPalette::WindowText), ui::VbColor(s.fore));
  }
  // A caption is text, never markup (a value typed by the user may hold "<").
  mark.SetCaption("<b>x</b>");
  EXPECT_EQ(mark.textFormat(), Qt::PlainText);

  // Without a back colour the label shows what lies behind it. A valid colour turns the filling
  // on, and an invalid QColor turns it off again.
  EXPECT_FALSE(mark.autoFillBackground());
  mark.SetBackColor(ui::VbColor(0xFFFF));
  EXPECT_TRUE(mark.autoFillBackground());
  EXPECT_EQ(mark.palette().color(QPalette::Window), ui::VbColor(0xFFFF));
  mark.SetBackColor(QColor());
  EXPECT_FALSE(mark.autoFillBackground());
}

TEST(Label, ClickFiresForAnEnabledLabelAndTheLeftButtonOnly) {
  ui::Label link("参考値");
  link.resize(80, 20);
  int clicks = 0;
  link.onClick = [&] { ++clicks; };
  struct Case {
    bool enabled;
    Qt::MouseButton button;
    QPoint at;
    int clicks;
  };
  // The counts are running totals, not clicks per row: the three middle rows add nothing, and the
  // last one shows that a label enabled again still reacts. The label is 80 by 20, so x = 500 is
  // outside and (70, 15) inside.
  const Case cases[] = {
      {true, Qt::LeftButton, {5, 5}, 1},
      {true, Qt::RightButton, {5, 5}, 1},
      {true, Qt::LeftButton, {500, 5}, 1},  // released outside
      {false, Qt::LeftButton, {5, 5}, 1},
      {true, Qt::LeftButton, {70, 15}, 2},
  };
  for (const auto& c : cases) {
    link.setEnabled(c.enabled);
    ClickAt(link, c.at, c.button);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST(PictureBox, ShowsAListPictureAtItsSizeAndReportsClicks) {
  ui::PictureBox box;
  box.resize(200, 100);
  box.SetImageListPicture("frmSplash", 1);
  ASSERT_EQ(box.ImageIndex(), 1) << "the splash picture is compiled in";
  EXPECT_EQ(box.ImageList(), "frmSplash");
  const QPixmap shown = box.Picture();
  ASSERT_FALSE(shown.isNull());
  // Fitted into the box, proportions kept.
  EXPECT_TRUE(shown.width() == 200 || shown.height() == 100) << shown.width() << "x" << shown.height();
  EXPECT_LE(shown.width(), 200);
  EXPECT_LE(shown.height(), 100);

  box.resize(400, 400);
  // Set again after the resize, so the picture is fitted to the new 400 by 400 box and must come
  // out wider than before.
  box.SetImageListPicture("frmSplash", 1);
  EXPECT_GT(box.Picture().width(), shown.width());

  // A list without such a picture leaves the box empty, not the old picture.
  box.SetImageListPicture("frmSplash", 99);
  // Index 0 stands for no picture.
  EXPECT_EQ(box.ImageIndex(), 0);
  EXPECT_TRUE(box.Picture().isNull());

  QPixmap plain(10, 10);
  plain.fill(Qt::red);
  box.SetPicture(plain);
  // A picture given directly keeps its own size, 10 by 10 in a box of 400 by 400, and clears the
  // list name.
  EXPECT_EQ(box.Picture().size(), QSize(10, 10));
  EXPECT_TRUE(box.ImageList().isEmpty());

  int clicks = 0;
  box.onClick = [&] { ++clicks; };
  ClickAt(box, {10, 10});
  box.setEnabled(false);
  ClickAt(box, {10, 10});
  EXPECT_EQ(clicks, 1);
}

// A fixed caption is drawn as plain text unless it holds markup; plain or
// not, it looks as the rich text would.
TEST(Label, FixedTextIsRichOnlyWhereItHoldsMarkup) {
  struct Case {
    const char* text;
    Qt::TextFormat format;
  };
  // Tags and entities are not the only reason for rich text. A leading blank, a run of blanks or a
  // line break is collapsed when drawn as HTML, so " a" and "a\nb" would look different as plain
  // text.
  const Case cases[] = {
      {"H =", Qt::PlainText},           {"t' ≧", Qt::PlainText},          {"", Qt::PlainText},
      {"のり勾配 1 : n", Qt::PlainText},   {"L<sub>1</sub> =", Qt::RichText}, {"q' &gt; 0", Qt::RichText},
      {"上載荷重   q' =", Qt::RichText},  {" a", Qt::RichText},             {"a\nb", Qt::RichText},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(ui::FixedTextFormat(text), c.format) << c.text;
    QLabel plain(text), rich(text);
    plain.setTextFormat(Qt::PlainText);
    rich.setTextFormat(Qt::RichText);
    // Same alignment and size for both, so that the images can differ only through the text
    // format.
    for (QLabel* l : {&plain, &rich}) {
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->resize(160, 24);
    }
    // Only texts drawn plain have to match their rich version. For the others a difference is
    // expected, and it is the reason they stay rich.
    if (c.format == Qt::PlainText) {
      EXPECT_EQ(plain.sizeHint(), rich.sizeHint()) << c.text;
      EXPECT_EQ(plain.grab().toImage(), rich.grab().toImage()) << c.text;
    }
  }
}

// Pages are built again on every entry: their figures are drawn once per
// size and shared, and look as drawn afresh.
TEST(PictureBox, AListPictureIsDrawnOncePerSizeForEveryBox) {
  ui::PictureBox first, second;
  for (ui::PictureBox* box : {&first, &second}) {
    box->resize(200, 100);
    box->SetImageListPicture("frmSplash", 1);
  }
  const QPixmap shown = first.Picture();
  ASSERT_FALSE(shown.isNull());
  // Equal cache keys mean that both boxes hold the same pixmap data, not merely pictures that look
  // alike.
  EXPECT_EQ(second.Picture().cacheKey(), shown.cacheKey());

  QSvgRenderer renderer(QStringLiteral(":/images/frmSplash/1.svg"));
  QPixmap fresh(shown.size());
  // A new pixmap has undefined content, so it is cleared before the drawing leaves parts of it
  // untouched.
  fresh.fill(Qt::transparent);
  {
    // The painter has to end before the pixmap is read below, hence the scope of its own.
    QPainter painter(&fresh);
    renderer.render(&painter);
  }
  EXPECT_EQ(shown.toImage(), fresh.toImage());
}

TEST(Line, RecolouredAtRunTime) {
  ui::Line line(ui::Line::Direction::Vertical);
  EXPECT_EQ(line.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
  line.resize(3, 50);
  for (const uint32_t colour : {uint32_t{255}, uint32_t{0xFF0000}, uint32_t{0}}) {
    line.SetBorderColor(ui::VbColor(colour));
    line.SetBorderWidth(3);
    EXPECT_EQ(line.BorderColor(), ui::VbColor(colour));
    const QImage drawn = line.grab().toImage();
    // The line is 3 wide and 50 high, so (1, 25) is in the middle of it, away from the edges.
    EXPECT_EQ(QColor(drawn.pixel(1, 25)), ui::VbColor(colour));
  }
  line.SetBorderWidth(0);
  // A width of 0 still gives a line one pixel wide.
  EXPECT_EQ(line.BorderWidth(), 1);
}

TEST(TabStrip, HiddenTabsKeepTheirIndices) {
  ui::TabStrip tabs;
  for (const char* c : {"縦枠", "横枠", "縦横"}) tabs.AddTab(c);
  std::vector<int> clicks;
  // Records the selection as a handler sees it, so the new index must be set before onClick is
  // called.
  tabs.onClick = [&] { clicks.push_back(tabs.SelectedIndex()); };
  // Selecting from code fires onClick too; this is the 2 that opens the expected list at the end.
  tabs.SetSelectedIndex(2);
  struct Step {
    int index;
    bool visible;
    int selected;
  };
  // Each row builds on the ones before. When tab 2 is hidden, 3 is hidden already, so only 1 is
  // left to select; showing 3 again does not move the selection back.
  const Step steps[] = {
      {3, false, 2},   // another tab: the selection stays
      {2, false, 1},   // the selected tab: the nearest visible one
      {0, false, 1},   // out of range: nothing
      {4, false, 1},
      {3, true, 1},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.index);
    tabs.SetTabVisible(s.index, s.visible);
    EXPECT_EQ(tabs.SelectedIndex(), s.selected);
    // Visibility is asked only for indices 1 to 3, which exist; 0 and 4 are there to show that the
    // selection does not change.
    if (s.index >= 1 && s.index <= 3) {
      EXPECT_EQ(tabs.TabVisible(s.index), s.visible);
    }
  }
  EXPECT_EQ(tabs.Caption(3), "縦横");  // still 3 while 2 is hidden
  // Two calls in all: the selection from code and the move off the hidden tab. Steps that leave
  // the selection alone must not fire.
  EXPECT_EQ(clicks, (std::vector<int>{2, 1}));
}

}  // namespace

namespace {

TEST(FractionLabel, EitherPartClicksAnEnabledFraction) {
  ui::FractionLabel formula("τca・b・d", "2");
  EXPECT_EQ(formula.Numerator()->Caption(), "τca・b・d");
  EXPECT_EQ(formula.Denominator()->Caption(), "2");
  EXPECT_EQ(formula.focusPolicy(), Qt::NoFocus);
  int clicks = 0;
  formula.onClick = [&] { ++clicks; };
  // Both parts pass their click on to the one handler of the whole label, so a page need not know
  // which part was hit.
  formula.Numerator()->Click();
  formula.Denominator()->Click();
  EXPECT_EQ(clicks, 2);
  // Disabling the whole has to reach its parts: the numerator's Click then leaves the count at 2.
  formula.setEnabled(false);
  formula.Numerator()->Click();
  EXPECT_EQ(clicks, 2);
}

}  // namespace
