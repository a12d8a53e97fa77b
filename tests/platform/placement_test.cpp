#include "platform/ui/placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <limits>

#include "platform/ui/twips.h"
#include "tests/platform/qt_test_util.h"

namespace {

TEST(KeepOnScreen, EndsAtTheEdgeItWouldReachPast) {
  const QSize screen(19200, 14400);
  const QSize window(6000, 4000);
  struct Case {
    double top, left;
    ui::TwipsPlace expected;
  };
  const Case cases[] = {
      {3000, 2000, {3000, 2000}},                    // well inside: where asked
      {14000, 18000, {14400 - 4000, 19200 - 6000}},  // near the lower right corner
      {10400, 13200, {10400, 13200}},                // ends exactly at both edges
      {10401, 100, {10400, 100}},
      {100, 13201, {100, 13200}},
      {-500, -1, {0, 0}},  // above and left of the screen
      {1e30, 1e30, {10400, 13200}},
      {std::numeric_limits<double>::quiet_NaN(), 500, {0, 500}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::KeepOnScreen(c.top, c.left, window, screen), c.expected) << c.top << ", " << c.left;
  }
  // A window larger than the screen starts at its top left corner.
  EXPECT_EQ(ui::KeepOnScreen(5000, 5000, QSize(30000, 20000), screen), (ui::TwipsPlace{0, 0}));
}

TEST(PlaceOnScreen, KeepsTheWholeWindowOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window;
  window.resize(300, 200);
  struct Case {
    double top, left;
  };
  const Case cases[] = {{1e9, 1e9}, {-1e9, -1e9}, {ui::PixelsToTwips(area.height()) - 10.0, 0}, {0, 1e6}};
  for (const Case& c : cases) {
    ui::PlaceOnScreen(window, c.top, c.left);
    EXPECT_TRUE(area.contains(window.geometry())) << c.top << ", " << c.left;
  }
  // Asked for near the lower right corner: it ends exactly at both edges.
  ui::PlaceOnScreen(window, ui::PixelsToTwips(area.height()) - 100.0, ui::PixelsToTwips(area.width()) - 100.0);
  EXPECT_EQ(window.geometry().bottomRight(), area.bottomRight());
  // Well inside: at the given twips.
  ui::PlaceOnScreen(window, 1500, 3000);
  EXPECT_EQ(window.pos(), area.topLeft() + QPoint(ui::TwipsToPixels(3000), ui::TwipsToPixels(1500)));
}

}  // namespace
