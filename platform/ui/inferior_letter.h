// A letter with a lowered index, such as Vx: Text1Label and Text2Label.
#pragma once

#include "platform/ui/index_letter.h"

namespace ui {

class InferiorLetter : public IndexLetter {
 public:
  explicit InferiorLetter(QWidget* parent = nullptr);
};

}  // namespace ui
