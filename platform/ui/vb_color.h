// Colours as the stored forms and pages give them: a 32-bit value that is
// either blue-green-red (0x00BBGGRR) or a system colour (0x800000nn).
#pragma once

#include <QColor>
#include <cstdint>

namespace ui {

// The value RGB(r, g, b) stands for, blue in the high byte.
constexpr uint32_t Rgb(int r, int g, int b) {
  return static_cast<uint32_t>(r & 0xFF) | (static_cast<uint32_t>(g & 0xFF) << 8) |
         (static_cast<uint32_t>(b & 0xFF) << 16);
}

// System colours by their index in the low byte of 0x800000nn.
enum SystemColor : uint32_t {
  kScrollBars = 0x80000000,
  kDesktop = 0x80000001,
  kActiveTitleBar = 0x80000002,
  kInactiveTitleBar = 0x80000003,
  kMenuBar = 0x80000004,
  kWindowBackground = 0x80000005,
  kWindowFrame = 0x80000006,
  kMenuText = 0x80000007,
  kWindowText = 0x80000008,
  kTitleBarText = 0x80000009,
  kActiveBorder = 0x8000000A,
  kInactiveBorder = 0x8000000B,
  kApplicationWorkspace = 0x8000000C,
  kHighlight = 0x8000000D,
  kHighlightText = 0x8000000E,
  kButtonFace = 0x8000000F,
  kButtonShadow = 0x80000010,
  kGrayText = 0x80000011,
  kButtonText = 0x80000012,
  kInactiveCaptionText = 0x80000013,
  k3DHighlight = 0x80000014,
  k3DDKShadow = 0x80000015,
  k3DLight = 0x80000016,
  kInfoText = 0x80000017,
  kInfoBackground = 0x80000018,
};

// The colour of a stored value. System colours are the desktop defaults the
// program was drawn for (button face 240, 240, 240 and so on), fixed so a
// page looks the same on every desktop. An invalid QColor for a value that
// is neither form.
QColor VbColor(uint32_t value);

// The stored value of a colour (blue-green-red, never a system colour).
uint32_t ToVbColor(const QColor& color);

// The standard colours the pages use by number.
inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kDisabledGray = 0xE0E0E0;  // 14737632: shown, not typed into

}  // namespace ui
