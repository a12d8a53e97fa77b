/*
 * Maps type codes and member counts of a case to figure files, form names and yes/no choices. The
 * functions read their arguments alone, so printed and Word pages given the same case choose
 * alike.
 */
#include "report/gtframe/gtframe_choices.h"

#include "core/common/no_value.h"

namespace gtframe {

namespace {

bool InFigureRange(int16_t n) { return n >= 1 && n <= 3; }

std::string CountsFigure(const char* arcStem, const char* shoulderStem, bool arc, int16_t nx, int16_t ny) {
  std::string key = arc ? "1_1" : "2_2";
  // Both counts must be in range: an arc with 2 and 4 takes "1_1", a shoulder "2_2".
  if (InFigureRange(nx) && InFigureRange(ny)) key = std::to_string(nx) + "_" + std::to_string(ny);
  return std::string(arc ? arcStem : shoulderStem) + key + ".wmf";
}

}  // namespace

std::string SayouFigure(bool arc, int16_t nx, int16_t ny) { return CountsFigure("SayouEnko=", "SayouKusabi=", arc, nx, ny); }

std::string MemberLoadFigure(bool arc, int16_t nx, int16_t ny) {
  return CountsFigure("PEnko_xy=", "PKusabi_xy=", arc, nx, ny);
}

bool ShowsYokoWaku(int16_t calcPaternType, int16_t yokoSpanType) { return calcPaternType == 0 && yokoSpanType == 1; }

bool ConditionsSpanFree(int16_t calcPaternType, int16_t yokoSpanType) { return ShowsYokoWaku(calcPaternType, yokoSpanType); }

bool ResultSpanFree(int16_t yokoSpanType) { return yokoSpanType != 0; }

std::string KusabiShapeTable(int16_t isJyousai) {
  return isJyousai != 0 ? "Rpt_HyouKeijyouKusabiJyousai" : "Rpt_HyouKeijyouKusabi";
}

std::string KusabiWeightForm(int16_t isJyousai) { return isJyousai != 0 ? "Rpt_JyuuryouKusabiJyousai" : "Rpt_JyuuryouKusabi"; }

// Stricter than the form choices above, which take any nonzero value.
bool ShowsSurcharge(int16_t isJyousai) { return isJyousai == kTrue; }

// The no-value is itself negative, so it has to be excluded first.
bool ShowsMinusNote(double lwMetres) { return lwMetres != kNoValue && lwMetres < 0; }

}  // namespace gtframe
