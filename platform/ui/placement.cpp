#include "platform/ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/ui/twips.h"

namespace ui {

namespace {

int Place(double wanted, int extent, int screen) {
  const double last = std::max(0, screen - extent);
  if (!(wanted > 0)) return 0;  // negative and NaN as well
  return static_cast<int>(std::lround(std::min(wanted, last)));
}

}  // namespace

TwipsPlace KeepOnScreen(double top, double left, QSize windowTwips, QSize screenTwips) {
  return {Place(top, windowTwips.height(), screenTwips.height()), Place(left, windowTwips.width(), screenTwips.width())};
}

void PlaceOnScreen(QWidget& window, double top, double left) {
  // The place is one of the desktop, as the main window's own place is:
  // the window stays on the screen it is asked for.
  const auto px = [](double twips) { return twips == twips ? TwipsToPixels(static_cast<int>(std::clamp(twips, -1e9, 1e9))) : 0; };
  const QPoint wanted(px(left), px(top));
  const QScreen* screen = QGuiApplication::screenAt(wanted);
  if (!screen) screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // The frame counts once the window has one; before, its inner size.
  const QSize size = window.frameGeometry().size().expandedTo(window.size());
  const TwipsPlace place =
      KeepOnScreen(top - PixelsToTwips(area.top()), left - PixelsToTwips(area.left()),
                   {PixelsToTwips(size.width()), PixelsToTwips(size.height())},
                   {PixelsToTwips(area.width()), PixelsToTwips(area.height())});
  QPoint at(area.left() + TwipsToPixels(place.left), area.top() + TwipsToPixels(place.top));
  // Rounding twips to pixels must not push the window one pixel past an edge.
  at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
  at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
  window.move(at);
}

}  // namespace ui
