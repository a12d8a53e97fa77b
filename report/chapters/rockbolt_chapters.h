// The chapter order of the rock-bolt reports: the single-stage cases 4, 6,
// 8 and 19, the two-stage cases 11 and 13 and the free-shape case 15. The
// rows branch on the method the report composes (the sprayed frame, the
// soil-crete, the RT frame); another method composes no page.
#pragma once

#include <cstdint>
#include <span>

#include "report/chapters/chapter_order.h"

namespace rockbolt_chapters {

// By the printed sequencers' names.
enum class Chapter : uint8_t {
  NoriKeijyou,     // the first page: the case's collapse and slope
  NoriKeijyou2,    // the two-stage cases' first page (stage kind)
  SSA,             // the two-stage stability summary
  Hyou,            // the conditions and results summary (part)
  HyouSoil,        // the soil-crete summary (part)
  HyouRockKento,   // the rock-bolt check table
  Ganma,
  Fs,
  SSAKekka,        // the present terrain with its back-calculation
  SSAKekka2,       // the two-stage present terrain (stage kind)
  SSAKekkaOnOff,   // the back-calculation on a page of its own
  SSACalc,         // the planned slope
  SSACalc2,        // the two-stage planned slope (stage kind)
  WakuJyuuryo,     // the surcharges (part)
  WakuKeikaku,     // the restraint force
  WakuKeikaku2,
  SekkeiRockKentou,  // the design load by the check type
  FreeSoilHead,    // case 15's soil-crete head with its summary tables
  FreeFirstPage,   // case 15's first page
  FreeSlope,       // case 15's planned slope
  FreeCheckTable,  // the rock-bolt check table below it
  FreeWeights,     // the weights; with no weight the design loads
  FreeDesignLoads,
  ToubunpuPt,      // the load spread of a given load
  RockTyou,        // the bolt and its length
  Jibanshiji,      // the ground's bearing
  Toubunpu,        // the load spread (part)
  MmtSdrTate,      // the vertical member's forces (part)
  MmtSdrYoko,      // the horizontal member's forces (part)
  MmtSdrHyou,      // the member-force table
  MmtSdrHyou2,
  MmaxOnlyHyou,    // the soil-crete two-stage moment table
  RptSoil,         // the soil-crete member checks
  Ouryoku,         // the allowable-stress member checks
  Genkai,          // the limit-state member checks
  Siatu,           // the bearing pressure
  Tugite,          // the lap joints
};

using Row = chapters::Row<Chapter>;

std::span<const Row> SingleStage();
std::span<const Row> TwoStage();
std::span<const Row> FreeShape();

}  // namespace rockbolt_chapters
