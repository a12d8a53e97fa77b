/*
 * Passes two rectangles and two characters with numbers to IndexLetter, then sets the texts 10 and
 * -3.
 */
#include "platform/ui/superior_letter.h"

namespace ui {

SuperiorLetter::SuperiorLetter(QWidget* parent)
    : IndexLetter(parent, QRect(0, 60, 180, 165), QRect(180, 0, 120, 120),
                  {{QChar(0x2019), 120}, {QChar(0x03B3), 60}}) {
  SetText1(QStringLiteral("10"));
  SetText2(QStringLiteral("-3"));
}

}  // namespace ui
