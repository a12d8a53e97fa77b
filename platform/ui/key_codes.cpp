/*
 * Translates Qt key events into the numbers key handlers compare with. WindowsKeyCode identifies
 * the key, ShiftState packs the modifiers into a bit mask, and KeyAscii gives the character typed;
 * the three share no state.
 */
#include "platform/ui/key_codes.h"

namespace ui {

// Shift with Ctrl gives 1 + 2 = 3; modifiers other than these three leave no bit.
int16_t ShiftState(Qt::KeyboardModifiers modifiers) {
  int16_t shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= kShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= kCtrlMask;
  if (modifiers & Qt::AltModifier) shift |= kAltMask;
  return shift;
}

int16_t WindowsKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  // Qt's values for digits and capital letters already equal the Windows codes, so they pass
  // unchanged. Only keypad digits move: keypad 5 becomes 96 + 5 = 101.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<int16_t>(keypad ? 96 + (key - Qt::Key_0) : key);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<int16_t>(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<int16_t>(112 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace: return kKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return kKeyDelete;
    // Characters sharing a key on a Japanese keyboard share a code: * and : both give 186, + and ;
    // both give 187. The keypad has codes of its own.
    case Qt::Key_Asterisk: return keypad ? 106 : 186;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? kKeyDecimal : kKeyPeriod;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Semicolon: return 187;
    case Qt::Key_Colon: return 186;
    case Qt::Key_NumLock: return 144;
    default: return 0;
  }
}

// These keys are settled before the text is looked at, since the control character they may carry
// would end as 0 below.
int KeyAscii(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;
    default: break;
  }
  const Qt::KeyboardModifiers mods = event.modifiers();
  // Ctrl+C gives 1 + 2 = 3, with or without Shift.
  if ((mods & Qt::ControlModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
    return 1 + (event.key() - Qt::Key_A);
  const QString text = event.text();
  if (text.isEmpty() || text.at(0).category() == QChar::Other_Control) return 0;
  // Going through UCS-4 joins a surrogate pair into one code point, so the result can exceed 16
  // bits. Of a longer text only the first character is reported.
  return static_cast<int>(text.toUcs4().value(0));
}

}  // namespace ui
