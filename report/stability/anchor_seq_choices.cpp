/*
 * Answers which pages a stability or anchor sequencer writes, by reading the current case and
 * passing its switches and values to the page rules of stability, surcharges, design_loads and
 * checks. Where a function takes the rendering, Word differs by comparing dimensions through their
 * decimal texts. The two-stage pages follow a stage kind given by the caller, while the restraint
 * pages follow CurNoriNo.
 */
#include "report/stability/anchor_seq_choices.h"

#include <optional>

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/member/bearing_texts.h"
#include "report/stability/checks_choices.h"
#include "report/stability/design_loads_choices.h"
#include "report/stability/shapes_choices.h"
#include "report/stability/stability_choices.h"
#include "report/stability/surcharges_choices.h"

namespace anchor_seq {

namespace {

// The representative case of a two-stage type: 11 for type A, 13 for B.
int16_t TwoStageCase(int16_t stageKind) { return stageKind == 1 ? 11 : 13; }

// Fs given, as the two-stage scripts draw the planned slope only then.
constexpr double kFsGiven = 1;

}  // namespace

GanmaPages GanmaPagesOfCase() {
  const CDataYokusi& y = CurNori().DataYokusi();
  return {stability::UnitWeightPage(CurNori().DataJyuuryo().DokaiW),
          stability::StrengthPage(y.senFs, y.senCFai, y.C, CurNori().DataTikei().Cal_Ch(CurNoriNo))};
}

std::vector<std::string> FsPagesOfCase() { return stability::SafetyFactorPages(CurNori().DataYokusi().senFs); }

std::string SSAKekkaFormulaPageOfCase() {
  const CDataYokusi& y = CurNori().DataYokusi();
  return stability::PresentTerrainFormulaPage(y.senFs, y.senCFai, y.C, CurNori().DataTikei().Cal_Ch(CurNoriNo));
}

std::vector<std::string> WakuJyuuryoPagesOfCase(int16_t slopePart, int16_t reportKouhouType, Rendering rendering) {
  surcharges::PageFacts facts = surcharges::CurrentPageFacts(slopePart);
  // The caller's method replaces the one found in the current facts, so this must come before the
  // page rule runs.
  facts.kouhouType = reportKouhouType;
  if (rendering == Rendering::Word) {
    facts.hx = member::ThroughText(facts.hx);
    facts.hy = member::ThroughText(facts.hy);
  }
  return surcharges::WakuJyuuryoPages(facts);
}

std::vector<std::string> WakuKeikakuPagesOfCase(bool twoStage) {
  const CDataJyuuryo& j = CurNori().DataJyuuryo();
  // The module, not the case, names the added-load table: a case of its kind.
  return surcharges::WakuKeikakuPages(twoStage ? 11 : 5, j.senWaku, j.senTume, j.senYuki);
}

// The first argument is false here; anchor_report passes true for the free-shape case.
std::string SekkeiAncPageOfCase() {
  const CDataYokusi& y = CurNori().DataYokusi();
  return design_loads::AnchorLoadPage(false, y.senYokusi, y.senFai, y.senAnzen);
}

KouzaiPages AnchorKouzaiPagesOfCase(Rendering rendering) {
  const CDataTeityaku& t = CurNori().DataTeityaku();
  const bool word = rendering == Rendering::Word;
  const double lla = word ? member::ThroughText(t.LLa) : t.LLa;
  const double llf = word ? member::ThroughText(t.LLf) : t.LLf;
  // The page choice takes the stored lengths in both renderings; the decimal texts affect the test
  // on LLa and LLf alone.
  return {checks::AnchorLengthPage(t.La1, t.La2, t.LLa), checks::DrawsAnchorNagasa(lla, llf)};
}

std::string TwoStageShapePageOfCase(int16_t stageKind) {
  // Any kind but 1 becomes 2, in step with TwoStageCase, which turns the same values into 13.
  return stability::TwoStageShapePage(stageKind == 1 ? 1 : 2, CurNori().DataTikei().JyousaiOption);
}

std::string TwoStagePresentTerrainPage(int16_t stageKind) { return stability::PresentTerrainPage(TwoStageCase(stageKind)); }

std::string TwoStagePlannedSlopePage(int16_t stageKind) {
  // The fixed Fs-given value stands in for the case's senFs, so the caller decides whether this
  // page is due at all.
  return stability::PlannedSlopePage(TwoStageCase(stageKind), kFsGiven);
}

std::string RestraintResultPageOfCase() { return stability::PresentTerrainPage(CurNoriNo); }

std::string RestraintCalcPageOfCase() {
  return stability::PlannedSlopePage(CurNoriNo, CurNori().DataYokusi().senFs);
}

}  // namespace anchor_seq
