#include "report/chapters/frame_only_chapters.h"

#include <array>

#include "core/shared_state.h"

namespace frame_only_chapters {

namespace {

using namespace chapters;
using C = Chapter;
using report::Rendering;

// The printed report checks the anchor bar only with the bar drawn, the
// Word report with the horizontal frame alone, as the pages were made.
#define TARVO_ANCHOR_BAR_CHECK                                                 \
  Only(Rendering::Printed, Short(C::AncBarKento, kYokowaku | kMainAnchorBar)), \
      Only(Rendering::Word, Short(C::AncBarKento, kYokowaku))

// The summary of the sprayed frame by its design method; the RT frame's is
// the limit-state head.
#define TARVO_COLLAPSE_SUMMARY                                                                         \
  Short(C::HoukaiHyou, kSprayedFrame | kAllowableStress), Short(C::Head, kSprayedFrame | kLimitState), \
      Short(C::Head, kRTFrame)

// The sprayed frame's horizontal frame, member checks and lap joints; of
// its Word reports only those with the bar have the main anchor bar.
#define TARVO_SPRAYED_FRAME_TAIL                                                                          \
  Full(C::YokoJyuuryo, kSprayedFrame | kYokowaku), Full(C::YokoMmtSdr, kSprayedFrame | kYokowaku),        \
      Full(C::MmtSdrHyou, kSprayedFrame | kYokowaku), Full(C::Ouryoku, kSprayedFrame | kAllowableStress), \
      Full(C::Genkai, kSprayedFrame | kLimitState),                                                       \
      Only(Rendering::Printed, Full(C::SyuAncBar, kSprayedFrame | kYokowaku)),                            \
      Only(Rendering::Word, Full(C::SyuAncBar, kSprayedFrame | kYokowaku | kMainAnchorBar)),              \
      Full(C::Tugite, kSprayedFrame)

constexpr std::array kFrameSide = {
    Short(C::SideHoukaiHyou, kAllowableStress), Short(C::SideDokei, kAllowableStress | kYokowaku),
    Short(C::Head, kLimitState), Short(C::NoriKeijyou), TARVO_ANCHOR_BAR_CHECK, Short(C::BuzaiNasi, kNotYokowaku),
    Full(C::YokoJyuuryo, kYokowaku), Full(C::YokoMmtSdr, kYokowaku), Full(C::SideMmtSdrHyou, kYokowaku | kSideSpans),
    Full(C::Ouryoku, kYokowaku | kAllowableStress), Full(C::Genkai, kYokowaku | kLimitState),
    Only(Rendering::Printed, Full(C::SyuAncBar, kYokowaku)),
    Only(Rendering::Word, Full(C::SyuAncBar, kYokowaku | kMainAnchorBar)), Full(C::Tugite, kYokowaku),
};

// Cases 1, 3, 22, 10 and 23: the catalogue frames have the shape below the
// front table and end with their own checks; the RT frame is checked by
// limit states whatever the design method.
constexpr std::array kCollapse = {
    TARVO_COLLAPSE_SUMMARY, Short(C::Shape, kNotCatalogueFrame), Short(C::FrontTable, kCatalogueFrame),
    Short(C::ShapeOnFront, kCatalogueFrame), TARVO_ANCHOR_BAR_CHECK, Short(C::HyouSoil, kCatalogueFrame),
    Full(C::Weights), Full(C::Loads), Full(C::Moments), TARVO_SPRAYED_FRAME_TAIL, Full(C::RptSoil, kSoilCrete),
    Full(C::YokoJyuuryo, kEasyShelf | kMainAnchorBar), Full(C::RptEasyShelf, kEasyShelf),
    Only(Rendering::Printed, Full(C::SyuAncBar, kEasyShelf)),
    Only(Rendering::Word, Full(C::SyuAncBar, kEasyShelf | kMainAnchorBar)),
    Full(C::YokoJyuuryo, kRTFrame | kMainAnchorBar), Full(C::Genkai, kRTFrame),
    Only(Rendering::Printed, Full(C::SyuAncBar, kRTFrame)),
    Only(Rendering::Word, Full(C::SyuAncBar, kRTFrame | kMainAnchorBar)), Full(C::Tugite, kRTFrame),
};

// Case 2: the sprayed frame and the RT frame only, whose main anchor bar
// goes with the bar in both renderings.
constexpr std::array kKusabi = {
    TARVO_COLLAPSE_SUMMARY, Short(C::Shape), TARVO_ANCHOR_BAR_CHECK, Full(C::Weights), Full(C::Loads),
    Full(C::Moments), TARVO_SPRAYED_FRAME_TAIL, Full(C::YokoJyuuryo, kRTFrame | kMainAnchorBar),
    Full(C::Genkai, kRTFrame), Full(C::SyuAncBar, kRTFrame | kMainAnchorBar), Full(C::Tugite, kRTFrame),
};

#undef TARVO_ANCHOR_BAR_CHECK
#undef TARVO_COLLAPSE_SUMMARY
#undef TARVO_SPRAYED_FRAME_TAIL

}  // namespace

std::span<const Row> FrameSide() { return kFrameSide; }

std::span<const Row> Rows(Collapse collapse) {
  if (collapse == Collapse::Kusabi) return kKusabi;
  return kCollapse;
}

bool Offers(Collapse collapse, int16_t method) {
  switch (collapse) {
    case Collapse::Kusabi: return method == kKouhouFukituke || method == kKouhouRTFrame;
    case Collapse::Jyoubu: return method == kKouhouFukituke || method == kKouhouSoilCrete || method == kKouhouRTFrame;
    case Collapse::Arc:
    case Collapse::Wedge:
      return method == kKouhouFukituke || method == kKouhouSoilCrete || method == kKouhouEasyShelf ||
             method == kKouhouRTFrame;
  }
  return false;
}

}  // namespace frame_only_chapters
