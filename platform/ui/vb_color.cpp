#include "platform/ui/vb_color.h"

#include <array>

namespace ui {

namespace {

// The desktop's default system colours, by index.
constexpr std::array<uint32_t, 31> kSystemColors = {
    Rgb(200, 200, 200),  // scroll bars
    Rgb(0, 0, 0),        // desktop
    Rgb(153, 180, 209),  // active title bar
    Rgb(191, 205, 219),  // inactive title bar
    Rgb(240, 240, 240),  // menu bar
    Rgb(255, 255, 255),  // window background
    Rgb(100, 100, 100),  // window frame
    Rgb(0, 0, 0),        // menu text
    Rgb(0, 0, 0),        // window text
    Rgb(0, 0, 0),        // title bar text
    Rgb(180, 180, 180),  // active border
    Rgb(244, 247, 252),  // inactive border
    Rgb(171, 171, 171),  // application workspace
    Rgb(0, 120, 215),    // highlight
    Rgb(255, 255, 255),  // highlight text
    Rgb(240, 240, 240),  // button face
    Rgb(160, 160, 160),  // button shadow
    Rgb(109, 109, 109),  // gray text
    Rgb(0, 0, 0),        // button text
    Rgb(0, 0, 0),        // inactive caption text
    Rgb(255, 255, 255),  // 3-D highlight
    Rgb(105, 105, 105),  // 3-D dark shadow
    Rgb(227, 227, 227),  // 3-D light
    Rgb(0, 0, 0),        // tooltip text
    Rgb(255, 255, 225),  // tooltip background
    Rgb(0, 0, 0),        // (unused index 25)
    Rgb(0, 102, 204),    // hot-tracked item
    Rgb(185, 209, 234),  // active title gradient
    Rgb(215, 228, 242),  // inactive title gradient
    Rgb(0, 120, 215),    // menu highlight
    Rgb(240, 240, 240),  // flat menu bar
};

QColor FromBgr(uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace

QColor VbColor(uint32_t value) {
  const uint32_t kind = value & 0xFF000000u;
  if (kind == 0) return FromBgr(value);
  if (kind == 0x80000000u) {
    const uint32_t index = value & 0x00FFFFFFu;
    if (index < kSystemColors.size()) return FromBgr(kSystemColors[index]);
  }
  return QColor();
}

uint32_t ToVbColor(const QColor& color) { return Rgb(color.red(), color.green(), color.blue()); }

}  // namespace ui
