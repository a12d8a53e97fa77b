/*
 * Decides from the lengths and type codes it is given which check sections a case shows, and for
 * the rock-bolt table keeps a running offset so that each block stands below the one before it.
 */
#include "report/stability/checks_choices.h"

#include "core/shared_state.h"
#include "report/member/bearing_texts.h"

namespace checks {

std::string AnchorLengthPage(double la1, double la2, double lla) {
  const bool raised = member::ThroughText(la1) < 3 && member::ThroughText(la2) < 3 && member::ThroughText(lla) >= 3;
  return raised ? "InsAnchorTeityaku" : "InsAnchorTyou";
}

bool DrawsAnchorNagasa(double lla, double llf) { return lla != 0 && llf != 0; }

std::vector<RockBlock> RockKentoBlocks(bool freeCase, int16_t kentouType, int16_t kouhouType) {
  const bool typed = kentouType != 0 || freeCase;
  const bool soilCrete = kouhouType == kKouhouSoilCrete;
  const bool rtFrame = kouhouType == kKouhouRTFrame;
  std::vector<RockBlock> out{{"InsHyouRockKentoTitle", 0}};
  int p = 660;
  // A block stands at p before its own advance: in the free case InsHyouRockKentoGaikei is at 660
  // and InsHyouRockKentoHaiti at 1560.
  auto add = [&](const char* section, int advance) {
    out.push_back({section, p});
    p += advance;
  };
  if (freeCase) add("InsHyouRockKentoGaikei", 900);
  add("InsHyouRockKentoHaiti", 1200);
  if (typed) add("InsHyouRockKentoKouzai2", 1200);
  else add("InsHyouRockKentoKouzai1", 900);
  if (!soilCrete || freeCase) add("InsHyouRockKentoTeityaku2", 1500);
  else add("InsHyouRockKentoTeityaku1", 1800);
  if (!typed) {
    if (soilCrete) add("InsHyouRockKentoTeigen1", 600);
    else add("InsHyouRockKentoTeigen2", 300);
  }
  if (kouhouType == kKouhouFukituke || rtFrame) add("InsHyouRockKentoHakonuki", 300);
  // The box-out's 300 and these 300 make the 600 of a bearing block, so the results start level
  // with a method that has the bearing rows and no box-out.
  if (rtFrame) p += 300;
  else add("InsHyouRockKentoJiban", 600);
  if (typed) {
    add("InsHyouRockKentoKekka2", 3000);
  } else if (soilCrete) {
    // Its texts hold q themselves, so the closing InsHyouRockKentoJiban_q is left out.
    add("InsHyouRockKentoKekka1Soil", 0);
    return out;
  } else {
    add("InsHyouRockKentoKekka1", 2400);
  }
  if (!rtFrame) add("InsHyouRockKentoJiban_q", 300);
  return out;
}

}  // namespace checks
