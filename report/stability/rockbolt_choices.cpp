/*
 * Decides which rock-bolt sections appear, in what order, and how the checks turn out. ChapterPath
 * picks the route and ChapterSections expands it into names. Apart from CurrentChapterFacts, which
 * reads the shared state, the functions depend on their arguments alone.
 */
#include "report/stability/rockbolt_choices.h"

#include "core/common/no_value.h"
#include "core/design_case.h"
#include "core/shared_state.h"

namespace rockbolt {

namespace {

bool IsFreeCase(int16_t caseNo) { return caseNo == 15 || caseNo == 16; }

}  // namespace

// The order of the tests matters: case 15 goes to DesignLoads even when kouhouType is soil-crete.
Path ChapterPath(int16_t caseNo, int16_t kentouType, int16_t kouhouType) {
  if (IsFreeCase(caseNo) || kentouType == 1) return Path::DesignLoads;
  if (kouhouType == kKouhouSoilCrete) return Path::SoilCrete;
  return Path::Reinforcing;
}

bool ShowsShearPage(int16_t senSendan) { return senSendan == 1; }

bool ShowsTotalLengthPage(double lla, double llf) { return lla != 0 && llf != 0; }

std::string MovingMassSheet(double myu) { return myu == 1 ? "InsSoilRock3_1" : "InsSoilRock3_2"; }

std::vector<std::string> ChapterSections(const ChapterFacts& f, bool word) {
  std::vector<std::string> out;
  switch (ChapterPath(f.caseNo, f.kentouType, f.kouhouType)) {
    case Path::DesignLoads:
      out.push_back("InsRockTyou");
      if (ShowsShearPage(f.senSendan)) out.push_back("InsRockTyouSendan");
      out.push_back("InsRockTyou2");
      if (ShowsTotalLengthPage(f.lla, f.llf)) out.push_back("InsRockNagasa");
      // Returns at once, because the closing InsRockHokyougoFs belongs to the other two paths.
      return out;
    case Path::SoilCrete:
      out = {"InsSoilRock1", "InsSoilRock2", MovingMassSheet(f.myu), "InsSoilRock4"};
      break;
    case Path::Reinforcing:
      if (!word) out.push_back("InsRockTyou");
      out.insert(out.end(), {"InsRockTyou1_2", "InsRockFutyaku", "InsRockHokyouzai", "InsRockHippari"});
      break;
  }
  out.push_back("InsRockHokyougoFs");
  return out;
}

ChapterFacts CurrentChapterFacts() {
  CNoriBase& nori = CurNori();
  // The values are matched by position, so they must keep the field order of ChapterFacts.
  return {CurNoriNo,
          nori.DataYokusi().KentouType,
          KouhouType,
          nori.DataRockbolt().senSendan,
          nori.DataTeityaku().LLa,
          nori.DataTeityaku().LLf,
          nori.DataYokusi().myu};
}

Verdict StressVerdict(double stress, double allowable) {
  if (stress == kNoValue || allowable == kNoValue) return Verdict::NotMade;
  // Equality passes: 120 against 120 is Satisfied, 121 against 120 Exceeded.
  return allowable < stress ? Verdict::Exceeded : Verdict::Satisfied;
}

Verdict SafetyVerdict(double fs, double plannedFs) {
  if (fs == kNoValue || plannedFs == kNoValue) return Verdict::NotMade;
  // Exceeded here means too small a factor: 1.19 against a planned 1.20.
  return fs >= plannedFs ? Verdict::Satisfied : Verdict::Exceeded;
}

}  // namespace rockbolt
