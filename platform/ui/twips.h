// Screen geometry in twips (1440 to the inch), as the design measures it.
#pragma once

namespace ui {

inline constexpr int kTwipsPerInch = 1440;

// At the primary screen's logical resolution (96 dpi without a screen).
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);

}  // namespace ui
