/*
 * Builds a label from three text parts, base, exponent and closing parenthesis, placed by a fixed
 * layout that the constructor looks up from the unit.
 */
#include "platform/ui/unit_label.h"

namespace ui {

namespace {

struct Layout {
  const char* base;
  QRect baseRect;
  const char* exponent;
  QRect exponentRect;
  QRect closingRect;
  QSize size;
};

// The exponent may start inside the base's rectangle: for MM2 the base spans 0 to 315 and the
// exponent starts at 270.
Layout LayoutOf(UnitLabel::Unit unit) {
  switch (unit) {
    case UnitLabel::Unit::NperMM2:
      return {"(N/mm", {0, 0, 615, 135}, "2", {450, 0, 135, 135}, {540, 0, 60, 135}, {660, 180}};
    case UnitLabel::Unit::MM2:
      return {"(mm", {0, 0, 315, 135}, "2", {270, 0, 135, 135}, {330, 0, 60, 135}, {435, 180}};
    case UnitLabel::Unit::kNperM3:
      return {"(kN/m", {0, 0, 450, 135}, "3", {450, 0, 135, 135}, {545, 0, 60, 135}, {660, 180}};
    case UnitLabel::Unit::M3: break;
  }
  // M3 lands here, so the function returns a layout on each path, also for a value outside the
  // enum.
  return {"(m", {0, 0, 210, 255}, "3", {190, 0, 135, 135}, {260, 0, 60, 135}, {660, 180}};
}

}  // namespace

UnitLabel::UnitLabel(Unit unit, QWidget* parent) : LetterControl(parent), unit_(unit) {
  const Layout layout = LayoutOf(unit);
  Parts() = {
      {LetterPart::Kind::Label, QStringLiteral("base"), QString::fromLatin1(layout.base), layout.baseRect,
       kLetterBasePoints},
      {LetterPart::Kind::Label, QStringLiteral("exponent"), QString::fromLatin1(layout.exponent),
       layout.exponentRect, kLetterSmallPoints},
      {LetterPart::Kind::Label, QStringLiteral("closing"), QStringLiteral(")"), layout.closingRect,
       kLetterBasePoints},
  };
  SetOwnSize(layout.size);
}

}  // namespace ui
