// A number with a raised exponent, such as 10⁻³: Text1Label and Text2Label.
#pragma once

#include "platform/ui/index_letter.h"

namespace ui {

class SuperiorLetter : public IndexLetter {
 public:
  explicit SuperiorLetter(QWidget* parent = nullptr);
};

}  // namespace ui
