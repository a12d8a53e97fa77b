/*
 * Turns a case number and the calculation switches into page and figure names, without keeping any
 * state. ShapeOfCase comes first for the pages that depend on the shape, and ShapeName then
 * supplies the middle of the name: case 11 gives TwoStageA, "2A" and so "InsAnchor2ASSAKekka". An
 * empty name means that the case has no such page.
 */
#include "report/stability/stability_choices.h"

namespace stability {

namespace {

// C taken from the thickness of the sliding mass: compared exactly, as
// stored.
bool CohesionFromThickness(double senCFai, double c, double calCh) { return senCFai != 1 && c == calCh; }

// These texts are parts of page names, so a changed spelling no longer matches the entries of the
// registry table.
const char* ShapeName(Shape shape) {
  switch (shape) {
    case Shape::Straight: return "S";
    case Shape::WedgeA: return "A";
    case Shape::WedgeB: return "B";
    case Shape::UpperSlope: return "Jyobu";
    case Shape::TwoStageA: return "2A";
    case Shape::TwoStageB: return "2B";
  }
  return "";
}

}  // namespace

std::optional<Shape> ShapeOfCase(int16_t caseNo) {
  switch (caseNo) {
    case 4:
    case 5: return Shape::Straight;
    case 6:
    case 7: return Shape::WedgeA;
    case 8:
    case 9: return Shape::WedgeB;
    case 11:
    case 12: return Shape::TwoStageA;
    case 13:
    case 14: return Shape::TwoStageB;
    case 18:
    case 19: return Shape::UpperSlope;
    default: return std::nullopt;
  }
}

bool SurchargeInPresentState(int16_t jyousaiOption, int16_t jyousaiFsOption) {
  return jyousaiOption != 0 && jyousaiFsOption == 0;
}

std::string SlidingMassFigure(Shape shape, bool surcharge) {
  std::string base;
  switch (shape) {
    case Shape::Straight: base = "HeiyouSHoukaiAntei"; break;
    case Shape::WedgeA: base = "HeiyouAAntei"; break;
    case Shape::WedgeB: base = "HeiyouBAntei"; break;
    case Shape::UpperSlope: base = "HoukaiHeiyouJyoubuAntei"; break;
    case Shape::TwoStageA: base = "Heiyou2AAntei"; break;
    case Shape::TwoStageB: base = "Heiyou2BAntei"; break;
  }
  return base + (surcharge ? "W.wmf" : ".wmf");
}

std::string UnitWeightPage(double dokaiW) { return dokaiW == 18 ? "InsAnchorBGanmaNomal" : "InsAnchorBGanmaExcept"; }

std::string StrengthPage(double senFs, double senCFai, double c, double calCh) {
  // Tested first because C and its source matter only with senFs 1; otherwise the last three
  // arguments are ignored.
  if (senFs != 1) return "InsAnchorBNenOFF";
  return CohesionFromThickness(senCFai, c, calCh) ? "InsAnchorBNenSame" : "InsAnchorBNenDiffer";
}

std::vector<std::string> SafetyFactorPages(double senFs) {
  if (senFs == 1) return {"InsAnchorBFs", "InsAnchorBPFs"};
  return {"InsAnchorBPFs"};
}

bool PlannedFactorMakesSection(double senFs) { return senFs != 1; }

std::string PresentTerrainPage(int16_t caseNo) {
  const std::optional<Shape> shape = ShapeOfCase(caseNo);
  if (!shape) return "";
  return std::string("InsAnchor") + ShapeName(*shape) + "SSAKekka";
}

std::string PresentTerrainFormulaPage(double senFs, double senCFai, double c, double calCh) {
  if (senFs != 1) return "InsAnchorBSSAKekkaOFF";
  // This has to precede the thickness test, which is false for senCFai 1 and would lead to the
  // Fai2 page.
  if (senCFai == 1) return "InsAnchorBSSAKekkaON_C";
  return CohesionFromThickness(senCFai, c, calCh) ? "InsAnchorBSSAKekkaON_Fai1" : "InsAnchorBSSAKekkaON_Fai2";
}

std::string PlannedSlopePage(int16_t caseNo, double senFs) {
  const std::optional<Shape> shape = ShapeOfCase(caseNo);
  // Both conditions must hold: case 6 with senFs 1 gives "InsAnchorASSACalc", while case 6 with
  // another senFs, or case 10 with any, gives "".
  if (!shape || senFs != 1) return "";
  return std::string("InsAnchor") + ShapeName(*shape) + "SSACalc";
}

}  // namespace stability
