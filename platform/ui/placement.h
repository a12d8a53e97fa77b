// Windows put where their caller asks, in twips, but never past the screen:
// one that would reach past the bottom or right edge is moved up or left so
// that it ends at that edge.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

struct TwipsPlace {
  int top = 0;
  int left = 0;
  bool operator==(const TwipsPlace&) const = default;
};

// Top and left of a window of the given size asked for at (top, left) on a
// screen of the given size, all in twips. Past the bottom or right edge:
// screen size − window size; above or left of the screen (and a window
// larger than the screen): 0.
TwipsPlace KeepOnScreen(double top, double left, QSize windowTwips, QSize screenTwips);

// Moves the window to (top, left) in twips of the desktop (where the main
// window's own top and left are measured), kept on the available area of
// the screen at that place as above.
void PlaceOnScreen(QWidget& window, double top, double left);

}  // namespace ui
