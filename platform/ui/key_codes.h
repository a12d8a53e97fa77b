// Key codes and shift states as the pages test them (the Windows virtual
// key codes: 46 Delete, 13 Enter, 48-57 digits, 96-105 keypad digits, 190
// and 110 the decimal points; shift state 1 Shift, 2 Ctrl, 4 Alt).
#pragma once

#include <QKeyEvent>
#include <cstdint>

namespace ui {

inline constexpr int16_t kKeyBack = 8;
inline constexpr int16_t kKeyTab = 9;
inline constexpr int16_t kKeyReturn = 13;
inline constexpr int16_t kKeyEscape = 27;
inline constexpr int16_t kKeySpace = 32;
inline constexpr int16_t kKeyDelete = 46;
inline constexpr int16_t kKeyDecimal = 110;  // keypad "."
inline constexpr int16_t kKeyPeriod = 190;   // main "."

inline constexpr int16_t kShiftMask = 1;
inline constexpr int16_t kCtrlMask = 2;
inline constexpr int16_t kAltMask = 4;

// The key code of a key event, 0 for a key without one.
int16_t WindowsKeyCode(const QKeyEvent& event);
int16_t ShiftState(Qt::KeyboardModifiers modifiers);
// The character code a key press hands to a KeyPress handler: 13 Enter,
// 8 Backspace, 27 Escape, 1-26 Ctrl+letter, else the character typed; 0
// when the key types nothing.
int KeyAscii(const QKeyEvent& event);

}  // namespace ui
