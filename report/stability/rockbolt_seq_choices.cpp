/*
 * Decides which pages a rock-bolt case gets and returns their names in writing order; nothing is
 * written here. A case number is first reduced to a collapse shape, from which the page names are
 * put together, while the design-load lists ask design_loads for the pages that depend on the
 * settings. The check chapter adjusts a copy of its facts for Word and leaves the list itself to
 * rockbolt::ChapterSections.
 */
#include "report/stability/rockbolt_seq_choices.h"

#include "core/design_case.h"
#include "core/shared_state.h"
#include "report/member/bearing_texts.h"
#include "report/stability/design_loads_choices.h"
#include "report/stability/stability_choices.h"

namespace rockbolt_seq {

namespace {

const char* ShapeName(SingleShape shape) {
  switch (shape) {
    case SingleShape::WedgeA: return "A";
    case SingleShape::WedgeB: return "B";
    case SingleShape::UpperSlope: return "Jyobu";
    case SingleShape::Straight: break;
  }
  return "S";
}

}  // namespace

SingleShape SingleStageShape(int16_t caseNo) {
  if (MainModule2::IsKusabiACase(caseNo)) return SingleShape::WedgeA;
  if (MainModule2::IsKusabiBCase(caseNo)) return SingleShape::WedgeB;
  if (MainModule2::IsHeiyouJyobuSyamenCase(caseNo)) return SingleShape::UpperSlope;
  return SingleShape::Straight;
}

// A wedge A case gives "InsAnchorANorikeijyou" at 10100 without a surcharge and
// "InsAnchorANorikeijyouW" at 10400 with one. The upper slope has its own name stem, so ShapeName
// can't be used here.
FrontPage SingleStageFrontPage(int16_t caseNo, int16_t jyousaiOption) {
  const bool w = jyousaiOption != 0;
  const std::string suffix = w ? "W" : "";
  switch (SingleStageShape(caseNo)) {
    case SingleShape::WedgeA: return {"InsAnchorANorikeijyou" + suffix, w ? 10400 : 10100};
    case SingleShape::WedgeB: return {"InsAnchorBNorikeijyou" + suffix, w ? 10800 : 10500};
    case SingleShape::UpperSlope: return {"InsHoukaiHeiyouJyobuSyamen" + suffix, w ? 10400 : 9600};
    case SingleShape::Straight: break;
  }
  return {"InsAnchorSHoukai" + suffix, w ? 10000 : 9800};
}

std::string ExistingSlopePage(int16_t caseNo) {
  return std::string("InsAnchor") + ShapeName(SingleStageShape(caseNo)) + "SSAKekka";
}

std::string PlannedSlopePage(int16_t caseNo) {
  return std::string("InsAnchor") + ShapeName(SingleStageShape(caseNo)) + "SSACalc";
}

std::vector<checks::RockBlock> CurrentRockKentoBlocks(int16_t method) {
  return checks::RockKentoBlocks(MainModule2::IsCurFreeCase(), CurNori().DataYokusi().KentouType, method);
}

// An empty name from design_loads means no page and must not enter the list. The parameters are
// senFai, senYokusi, whereas RockLoadPage and CheckTypeDesignLoadSections take senYokusi first;
// all are int16_t, so a swap compiles silently.
std::vector<std::string> FreeDesignLoadSections(int16_t senFai, int16_t senYokusi, int16_t senAnzen) {
  std::vector<std::string> out{"InsSekkeiRockTitle"};
  if (const std::string page = design_loads::DeltaPrPage(true, senFai); !page.empty()) out.push_back(page);
  out.push_back("InsSekkeiRockS_DeltaPr");
  if (const std::string load = design_loads::RockLoadPage(senYokusi, senFai, senAnzen); !load.empty())
    out.push_back(load);
  return out;
}

std::vector<std::string> CheckTypeDesignLoadSections(int16_t kentouType, int16_t senYokusi, int16_t senFai,
                                                     int16_t senAnzen) {
  if (kentouType == 0) return {};
  std::vector<std::string> out{"InsSekkeiRockTitle", "InsSekkeiRockS"};
  if (const std::string load = design_loads::RockLoadPage(senYokusi, senFai, senAnzen); !load.empty())
    out.push_back(load);
  return out;
}

std::vector<std::string> RockTyouSections(const rockbolt::ChapterFacts& facts, bool word) {
  rockbolt::ChapterFacts f = facts;
  const rockbolt::Path path = rockbolt::ChapterPath(f.caseNo, f.kentouType, f.kouhouType);
  if (word && path == rockbolt::Path::Reinforcing && f.kouhouType != kKouhouFukituke &&
      f.kouhouType != kKouhouRTFrame)
    return {};
  if (word) {
    // Compared through their decimal texts; the no-value stays not 0.
    f.lla = member::ThroughText(f.lla);
    f.llf = member::ThroughText(f.llf);
  }
  return rockbolt::ChapterSections(f, word);
}

// The method given replaces the stored one, so that the chapter path and Word's method test both
// follow the report's method.
rockbolt::ChapterFacts CurrentRockTyouFacts(int16_t method) {
  rockbolt::ChapterFacts f = rockbolt::CurrentChapterFacts();
  f.kouhouType = method;
  return f;
}

}  // namespace rockbolt_seq
