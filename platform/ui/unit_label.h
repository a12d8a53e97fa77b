// The unit labels in parentheses with an exponent: (N/mm²), (mm²), (kN/m³)
// and (m³). Each keeps a fixed size: 660 × 180 twips, (mm²) 435 × 180.
#pragma once

#include "platform/ui/letter_control.h"

namespace ui {

class UnitLabel : public LetterControl {
 public:
  enum class Unit { NperMM2, MM2, kNperM3, M3 };
  explicit UnitLabel(Unit unit, QWidget* parent = nullptr);
  Unit GetUnit() const { return unit_; }

 private:
  Unit unit_;
};

class NperMM2UnitLabel : public UnitLabel {
 public:
  explicit NperMM2UnitLabel(QWidget* parent = nullptr) : UnitLabel(Unit::NperMM2, parent) {}
};
class MM2UnitLabel : public UnitLabel {
 public:
  explicit MM2UnitLabel(QWidget* parent = nullptr) : UnitLabel(Unit::MM2, parent) {}
};
class kNperM3UnitLabel : public UnitLabel {
 public:
  explicit kNperM3UnitLabel(QWidget* parent = nullptr) : UnitLabel(Unit::kNperM3, parent) {}
};
class M3UnitLabel : public UnitLabel {
 public:
  explicit M3UnitLabel(QWidget* parent = nullptr) : UnitLabel(Unit::M3, parent) {}
};

}  // namespace ui
