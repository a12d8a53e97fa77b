/*
 * Turns a row's condition mask into a yes or no for the current case. Walk calls Holds for each
 * row that passes its rendering and full-report filters; Holds puts each set bit to HoldsOne,
 * which reads the report's method and design method, the case number and the current slope's data.
 * Nothing is cached here, so those shared settings must be in place before a walk starts and stay
 * unchanged while it draws.
 */
#include "report/chapters/chapter_order.h"

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/gtframe/gtframe_choices.h"
#include "report/member/member_choices.h"
#include "report/stability/combined_report_choices.h"
#include "report/stability/rockbolt_report_choices.h"
#include "report/summary/summary_sequencers.h"

namespace chapters {

namespace {

// The method as ReportMethod maps it. Conditions such as kRTFrame compare ReportKouhouType()
// unmapped, so kNotRTFrame is not defined as the negation of kRTFrame.
int16_t Method() { return rockbolt_report::ReportMethod(ReportKouhouType()); }

const CDataGTFrame& GT() { return CurNori().DataGTFrame(); }

// Without a collapse record the surcharge flag reads as 0.
int16_t IsJyousai() {
  const CDataGTFHoukaiInf* h = GT().GETHoukaiTikei();
  return h ? h->IsJyousai : 0;
}

// The chosen candidate's lw in metres; none without a candidate.
double LwMetres() {
  // A candidate whose lw is null counts like a missing one.
  const CDataGTFKekkaItem* k = GT().GETKekkaItem();
  return k && !k->lw.IsNull() ? k->lw.M() : kNoValue;
}

bool Catalogue() { return ReportKouhouType() == kKouhouSoilCrete || ReportKouhouType() == kKouhouEasyShelf; }

// Whether the method designs the case's horizontal frame; the main anchor
// is checked under that frame's load, so it goes with it.
bool Yokowaku() { return MainModule2::DesignsYokowaku(KouhouType, CurNoriNo); }

bool HoldsOne(When condition, int16_t stage) {
  switch (condition) {
    case kPlannedSlope:
      return combined_report::DrawsPlannedSlope();
    case kLoadGiven:
      return combined_report::LoadGiven();
    case kLoadComputed:
      return !combined_report::LoadGiven();
    case kWeightSelected:
      return combined_report::WeightSelected();
    case kAllowableStress:
      return ReportSyousaType != 0;
    case kLimitState:
      return ReportSyousaType == 0;
    case kSoilCrete:
      return Method() == kKouhouSoilCrete;
    case kNotSoilCrete:
      return Method() != kKouhouSoilCrete;
    case kNotRTFrame:
      return Method() != kKouhouRTFrame;
    case kLimitStateOrRTFrame:
      return ReportSyousaType == 0 || Method() == kKouhouRTFrame;
    // The one condition that reads stage: the RT frame passes at stage 2 only, other methods at
    // any stage.
    case kNotRTFrameOrStageB:
      return Method() != kKouhouRTFrame || stage == 2;
    case kGTSpanRow:
      return gtframe::ShowsYokoWaku(GT().DataHaiti().CalcPaternType, GT().DataHaiti().YokoSpanType);
    case kGTSurcharge:
      return gtframe::ShowsSurcharge(IsJyousai());
    case kGTMinusNote:
      return gtframe::ShowsMinusNote(LwMetres());
    case kSprayedFrame:
      return ReportKouhouType() == kKouhouFukituke;
    case kRTFrame:
      return ReportKouhouType() == kKouhouRTFrame;
    case kEasyShelf:
      return ReportKouhouType() == kKouhouEasyShelf;
    case kCatalogueFrame:
      return Catalogue();
    case kNotCatalogueFrame:
      return !Catalogue();
    // Yokowaku() goes by KouhouType and CurNoriNo, not by the report's method.
    case kYokowaku:
      return Yokowaku();
    case kNotYokowaku:
      return !Yokowaku();
    case kMainAnchorBar:
      return member::DrawsMainAnchorBar(CurNori().DataAncBar().IsAncBar, CurNori().DataAncBar().Sendan);
    case kSideSpans:
      return CurNori().DataNoriwaku().la != 0 || CurNori().DataNoriwaku().lb != 0;
    case kAlways:
      return true;
  }
  // A bit without a case above fails, so its row is left out.
  return false;
}

}  // namespace

bool Holds(When when, int16_t stage) {
  // For kSprayedFrame | kAllowableStress (0x4010) bits 4 and 14 are asked, and the loop ends at
  // 0x8000. kAlways never enters it. The test for 0 stops the loop once the shift runs past bit
  // 31.
  for (uint32_t bit = 1; bit != 0 && bit <= when; bit <<= 1)
    if ((when & bit) && !HoldsOne(static_cast<When>(bit), stage)) return false;
  return true;
}

}  // namespace chapters
