/*
 * Turns values and check results into the texts and colours the rock-bolt sections show. Both
 * judgements choose their verdict elsewhere and share Judge for the wording, differing only in
 * their signs.
 */
#include "report/stability/rockbolt_texts.h"

#include "core/common/no_value.h"
#include "report/common/number_notation.h"
#include "report/common/prn_common_tools.h"

namespace rockbolt {

namespace {

// The rendering is ignored, so print and Word agree. NotMade leaves the switch for the neutral
// texts in black.
Judgement Judge(Rendering, Verdict verdict, const char* satisfied, const char* exceeded) {
  switch (verdict) {
    case Verdict::Satisfied: return {satisfied, "OK", kBlack};
    case Verdict::Exceeded: return {exceeded, "OUT", kRed};
    case Verdict::NotMade: break;
  }
  return {CPrnCommonTools::kNotJudgedSign, CPrnCommonTools::kNotJudged, kBlack};
}

}  // namespace

std::string Raw(double value, int16_t w) { return notation::AlignDbl(value, w); }

std::string RawOrEmpty(double value, int16_t w) { return value == kNoValue ? std::string() : Raw(value, w); }

Judgement StressJudgement(Rendering rendering, double stress, double allowable) {
  return Judge(rendering, StressVerdict(stress, allowable), "≦", "＞");
}

Judgement SafetyJudgement(Rendering rendering, double fs, double plannedFs) {
  return Judge(rendering, SafetyVerdict(fs, plannedFs), "≧", "＜");
}

}  // namespace rockbolt
