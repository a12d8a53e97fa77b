#include "platform/ui/inferior_letter.h"

namespace ui {

// The index tucks under a letter that leaves room at its foot.
InferiorLetter::InferiorLetter(QWidget* parent)
    : IndexLetter(parent, QRect(0, 0, 90, 165), QRect(120, 60, 60, 120),
                  {{QChar(0x2019), 120}, {QChar(0x03B3), 20}, {QChar(0x03C3), 20}, {QChar(0x03B2), 20}}) {
  SetText1(QStringLiteral("V"));
  SetText2(QStringLiteral("x"));
}

}  // namespace ui
