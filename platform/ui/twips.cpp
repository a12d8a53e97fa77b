/*
 * Converts between twips and pixels at the primary screen's logical resolution, rounding to the
 * nearest: at 96 dpi, 660 twips are 44 pixels.
 */
#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace ui {

namespace {
double LogicalDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->logicalDotsPerInch() : 96.0;
}
}  // namespace

int TwipsToPixels(int twips) { return static_cast<int>(std::lround(twips * LogicalDpi() / kTwipsPerInch)); }
int PixelsToTwips(int pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerInch / LogicalDpi())); }

}  // namespace ui
