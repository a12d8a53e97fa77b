/*
 * Turns a case number and the surcharge option into the section name that FillShape and WriteShape
 * look up. Cases whose page has a surcharge variant go through WithSurcharge, which appends the
 * "W"; the others return the same name whatever the option. The four two-stage cases share
 * TwoStageShapePage.
 */
#include "report/stability/shapes_choices.h"

#include "report/stability/stability_choices.h"

namespace stability {

namespace {

std::string WithSurcharge(const char* page, int16_t jyousaiOption) {
  return jyousaiOption != 0 ? std::string(page) + "W" : std::string(page);
}

}  // namespace

std::string TwoStageShapePage(int16_t stageType, int16_t jyousaiOption) {
  // The capital K differs between the two names and the page lookup is case-sensitive, so keep
  // both spellings.
  return WithSurcharge(stageType == 1 ? "InsNoriKeijyouAnchor2A" : "InsNorikeijyouAnchor2B", jyousaiOption);
}

std::string ShapePageOfCase(int16_t caseNo, int16_t jyousaiOption) {
  switch (caseNo) {
    case 0: return "InsNoriKeijyou";
    case 1: return "InsHoukaiEnko";
    case 2: return "InsHoukaiKusabi2";
    // Case 3 with option 1 gives InsHoukaiKusabiW, with option 0 plain InsHoukaiKusabi.
    case 3: return WithSurcharge("InsHoukaiKusabi", jyousaiOption);
    case 22: return WithSurcharge("InsHoukaiKusabiT", jyousaiOption);
    case 10: return WithSurcharge("InsHoukaiJyoubu", jyousaiOption);
    case 23: return WithSurcharge("InsHoukaiJyoubuT", jyousaiOption);
    case 4:
    case 5: return WithSurcharge("InsAnchorSHoukai", jyousaiOption);
    case 6:
    case 7: return WithSurcharge("InsAnchorANorikeijyou", jyousaiOption);
    case 8:
    case 9: return WithSurcharge("InsAnchorBNorikeijyou", jyousaiOption);
    case 18:
    case 19: return WithSurcharge("InsHoukaiHeiyouJyobuSyamen", jyousaiOption);
    case 11:
    case 12: return TwoStageShapePage(1, jyousaiOption);
    case 13:
    case 14: return TwoStageShapePage(2, jyousaiOption);
    case 15:
    case 16: return "InsHeiyouNori";
    // PageOf throws std::out_of_range for the empty name, so it must not be passed on to FillShape
    // or WriteShape.
    default: return {};
  }
}

bool HasStabilitySummary(int16_t caseNo) { return ShapeOfCase(caseNo).has_value(); }

}  // namespace stability
