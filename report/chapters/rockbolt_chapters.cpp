#include "report/chapters/rockbolt_chapters.h"

#include <array>

namespace rockbolt_chapters {

namespace {

using namespace chapters;
using C = Chapter;
using report::Rendering;

// The member checks of the report's design method (the RT frame's always
// by limit state), the bearing pages and the lap joints: the end of every
// rock-bolt report but the soil-crete's, which ends with its own checks.
#define TARVO_CLOSING_CHAPTERS                                                                   \
  Full(C::Ouryoku, kNotSoilCrete | kAllowableStress | kNotRTFrame),                              \
      Full(C::Genkai, kNotSoilCrete | kLimitStateOrRTFrame), Full(C::Siatu, kNotSoilCrete),      \
      Full(C::Tugite, kNotSoilCrete)

constexpr std::array kSingleStage = {
    Short(C::NoriKeijyou), Short(C::HyouSoil, kSoilCrete, 0), Short(C::Hyou, kNotSoilCrete, 0),
    Short(C::HyouRockKento), Full(C::Ganma), Full(C::Fs), Full(C::SSAKekka), Full(C::SSACalc, kPlannedSlope),
    Full(C::WakuJyuuryo, kAlways, 0), Full(C::WakuKeikaku), Full(C::SekkeiRockKentou), Full(C::RockTyou),
    // The RT frame's report has no ground-bearing page.
    Full(C::Jibanshiji, kNotRTFrame), Full(C::Toubunpu, kAlways, 0), Full(C::MmtSdrTate, kAlways, 0),
    Full(C::RptSoil, kSoilCrete), Full(C::MmtSdrYoko, kNotSoilCrete, 0), Full(C::MmtSdrHyou, kNotSoilCrete),
    TARVO_CLOSING_CHAPTERS,
};

constexpr std::array kTwoStage = {
    Short(C::NoriKeijyou2, kAlways, kCaseStage), Short(C::SSA), Short(C::HyouSoil, kSoilCrete, 0),
    // The upper slope's summary first.
    Short(C::Hyou, kNotSoilCrete, 2), Short(C::Hyou, kNotSoilCrete, 1), Short(C::HyouRockKento),
    Full(C::Ganma), Full(C::Fs), Full(C::SSAKekka2, kAlways, kCaseStage), Full(C::SSAKekkaOnOff),
    Full(C::SSACalc2, kPlannedSlope, kCaseStage),
    // The surcharges lower slope first, the loads and forces upper first.
    Full(C::WakuJyuuryo, kAlways, 1), Full(C::WakuJyuuryo, kAlways, 2), Full(C::WakuKeikaku2),
    Full(C::SekkeiRockKentou), Full(C::RockTyou),
    // Of the RT frame's printed reports type B's has the ground-bearing
    // page; of its Word reports neither.
    Only(Rendering::Printed, Full(C::Jibanshiji, kNotRTFrameOrStageB)),
    Only(Rendering::Word, Full(C::Jibanshiji, kNotRTFrame)),
    Full(C::Toubunpu, kAlways, 2), Full(C::MmtSdrTate, kAlways, 2), Full(C::MmtSdrYoko, kNotSoilCrete, 2),
    Full(C::Toubunpu, kAlways, 1), Full(C::MmtSdrTate, kAlways, 1), Full(C::MmtSdrYoko, kNotSoilCrete, 1),
    Full(C::MmaxOnlyHyou, kSoilCrete), Full(C::RptSoil, kSoilCrete), Full(C::MmtSdrHyou2, kNotSoilCrete),
    TARVO_CLOSING_CHAPTERS,
};

// A given design load skips the check table, weights and bolt pages for
// its own load spread.
constexpr std::array kFreeShape = {
    Short(C::FreeSoilHead, kSoilCrete), Short(C::FreeFirstPage, kNotSoilCrete),
    // The soil-crete report has the slope page with the load given too.
    Short(C::FreeSlope, kSoilCrete), Short(C::FreeSlope, kNotSoilCrete | kLoadComputed),
    Short(C::FreeCheckTable, kLoadComputed), Full(C::ToubunpuPt, kLoadGiven), Full(C::FreeWeights, kLoadComputed),
    Full(C::FreeDesignLoads, kLoadComputed | kWeightSelected), Full(C::RockTyou, kLoadComputed),
    // The RT frame's Word report has no ground-bearing page here.
    Only(Rendering::Printed, Full(C::Jibanshiji, kLoadComputed)),
    Only(Rendering::Word, Full(C::Jibanshiji, kLoadComputed | kNotRTFrame)),
    Full(C::Toubunpu, kLoadComputed, 0), Full(C::MmtSdrTate, kAlways, 0), Full(C::RptSoil, kSoilCrete),
    Full(C::MmtSdrYoko, kNotSoilCrete, 0), Full(C::MmtSdrHyou, kNotSoilCrete), TARVO_CLOSING_CHAPTERS,
};

#undef TARVO_CLOSING_CHAPTERS

}  // namespace

std::span<const Row> SingleStage() { return kSingleStage; }
std::span<const Row> TwoStage() { return kTwoStage; }
std::span<const Row> FreeShape() { return kFreeShape; }

}  // namespace rockbolt_chapters
