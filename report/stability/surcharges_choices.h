// Which surcharge pages a case shows, one function a choice: the printed
// sequencers and the Word classes both ask here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace surcharges {

// What the choice of the surcharge pages reads of a case.
struct PageFacts {
  int16_t caseNo = 0;
  int16_t kouhouType = 0;
  int16_t senWaku = 1, senTume = 1, senYuki = 0;  // 1: counted
  double hx = 0, hy = 0;                          // Get_hx, Get_hy
  int16_t senDanmen = 0;
  double yukiRitu = 0;  // the snow ratio of the slope part
};

// The current case's, for the slope part (its snow ratio).
PageFacts CurrentPageFacts(int16_t slopePart);

// The pages of the sub-section のり面の上載荷重 for the slope part, by their
// printed forms' names, in order; none unless a weight switch is on. The
// soil-crete method weighs its catalogue frame whatever senWaku is; the
// sprayed and RT frames weigh theirs with senWaku 1 (the deeper horizontal
// members with senDanmen and hx > hy). With snow counted a ratio not 0,
// unset included, shows the snow page, a ratio of 0 the no-snow item and
// the span weight; the unit-width page follows, then the berm with snow
// (the berm gradient's page in cases 18 and 19). Without snow: the span
// weight, the unit width and the berm without snow.
std::vector<std::string> WakuJyuuryoPages(const PageFacts& c);

// The stability after the surcharges: the added-load table when a weight
// switch is on (the four-slice one in the two-stage cases 11 to 14), then
// the restraint force always.
std::vector<std::string> WakuKeikakuPages(int16_t caseNo, int16_t senWaku, int16_t senTume, int16_t senYuki);

}  // namespace surcharges
