#include "report/chapters/anchor_chapters.h"

#include <array>

namespace anchor_chapters {

namespace {

using namespace chapters;
using C = Chapter;

// The member checks of the report's design method, the plate and the lap
// joints: the end of every ground-anchor report.
#define TARVO_CLOSING_CHAPTERS                                                         \
  Full(C::Ouryoku, kAllowableStress), Full(C::Siatu, kAllowableStress), Full(C::Genkai, kLimitState), \
      Full(C::Plate), Full(C::Tugite)

constexpr std::array kSingleStage = {
    Short(C::NoriKeijyou), Short(C::Hyou, kAlways, 0), Short(C::AnchorKento),
    Full(C::Ganma), Full(C::Fs), Full(C::SSAKekka), Full(C::SSACalc, kPlannedSlope),
    Full(C::WakuJyuuryo, kAlways, 0), Full(C::WakuKeikaku), Full(C::SekkeiAnc), Full(C::AnchorKouzai),
    Full(C::Jibanshiji), Full(C::Toubunpu, kAlways, 0), Full(C::MmtSdrTate, kAlways, 0),
    Full(C::MmtSdrYoko, kAlways, 0), Full(C::MmtSdrHyou), TARVO_CLOSING_CHAPTERS,
};

constexpr std::array kTwoStage = {
    Short(C::NoriKeijyou2, kAlways, kCaseStage), Short(C::SSA),
    // The upper slope's summary first.
    Short(C::Hyou, kAlways, 2), Short(C::Hyou, kAlways, 1), Short(C::AnchorKento),
    Full(C::Ganma), Full(C::Fs), Full(C::SSAKekka2, kAlways, kCaseStage), Full(C::SSAKekkaOnOff),
    Full(C::SSACalc2, kPlannedSlope, kCaseStage),
    // The surcharges lower slope first, the loads and forces upper first.
    Full(C::WakuJyuuryo, kAlways, 1), Full(C::WakuJyuuryo, kAlways, 2), Full(C::WakuKeikaku2),
    Full(C::SekkeiAnc), Full(C::AnchorKouzai), Full(C::Jibanshiji),
    Full(C::Toubunpu, kAlways, 2), Full(C::MmtSdrTate, kAlways, 2), Full(C::MmtSdrYoko, kAlways, 2),
    Full(C::Toubunpu, kAlways, 1), Full(C::MmtSdrTate, kAlways, 1), Full(C::MmtSdrYoko, kAlways, 1),
    Full(C::MmtSdrHyou2), TARVO_CLOSING_CHAPTERS,
};

// A given design load skips the slope, weights and anchor pages for its
// own load spread.
constexpr std::array kFreeShape = {
    Short(C::FreeFirstPage), Short(C::FreeSlopeAndAnchor, kLoadComputed), Full(C::ToubunpuPt, kLoadGiven),
    Full(C::FreeWeights, kLoadComputed), Full(C::FreeDesignLoads, kLoadComputed | kWeightSelected),
    Full(C::AnchorKouzai, kLoadComputed), Full(C::Jibanshiji, kLoadComputed),
    Full(C::Toubunpu, kLoadComputed, 0), Full(C::MmtSdrTate, kAlways, 0), Full(C::MmtSdrYoko, kAlways, 0),
    Full(C::MmtSdrHyou), TARVO_CLOSING_CHAPTERS,
};

#undef TARVO_CLOSING_CHAPTERS

}  // namespace

std::span<const Row> SingleStage() { return kSingleStage; }
std::span<const Row> TwoStage() { return kTwoStage; }
std::span<const Row> FreeShape() { return kFreeShape; }

}  // namespace anchor_chapters
