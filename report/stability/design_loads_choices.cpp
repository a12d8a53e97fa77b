#include "report/stability/design_loads_choices.h"

namespace design_loads {

namespace {

// "Hikitome_PFsNO", "Simetuke_Tan", "Hiki_Sime_Fai_PFsYES" and the like; ""
// for a function that is none of the three.
std::string MemberName(int16_t senYokusi, int16_t senFai, int16_t senAnzen, const char* pfsNo) {
  const std::string friction = senFai == 0 ? "Fai" : "Tan";
  const std::string pfs = senAnzen != 0 ? "PFsYES" : pfsNo;
  switch (senYokusi) {
    case 0: return "Hikitome_" + pfs;
    case 1: return "Simetuke_" + friction;
    case 2: return "Hiki_Sime_" + friction + "_" + pfs;
    default: return {};
  }
}

}  // namespace

std::string AnchorLoadPage(bool withDeltaPr, int16_t senYokusi, int16_t senFai, int16_t senAnzen) {
  const std::string member = MemberName(senYokusi, senFai, senAnzen, "PFsNO");
  if (member.empty()) return {};
  return (withDeltaPr ? "InsA" : "InsAH") + member;
}

std::string RockLoadPage(int16_t senYokusi, int16_t senFai, int16_t senAnzen) {
  // The printed form of the tanφ page without PFs spells "PFsNo".
  const bool tanNoPfs = senYokusi == 2 && senFai != 0 && senAnzen == 0;
  const std::string member = MemberName(senYokusi, senFai, senAnzen, tanNoPfs ? "PFsNo" : "PFsNO");
  return member.empty() ? std::string() : "InsR" + member;
}

std::string DeltaPrPage(bool rockBolt, int16_t senFai) {
  if (senFai != 0 && senFai != 1) return {};
  return std::string(rockBolt ? "InsSekkeiRock" : "InsSekkeiAnc") + (senFai == 0 ? "Fai" : "Tan");
}

}  // namespace design_loads
