// The chapter order of the ground-anchor reports: the single-stage cases
// 5, 7, 9 and 18, the two-stage cases 12 and 14 and the free-shape case 16.
// The order is the same in every construction method; the chapters branch
// on the method where their pages differ.
#pragma once

#include <cstdint>
#include <span>

#include "report/chapters/chapter_order.h"

namespace anchor_chapters {

// By the printed sequencers' names.
enum class Chapter : uint8_t {
  NoriKeijyou,        // the first page: the case's collapse and slope
  NoriKeijyou2,       // the two-stage cases' first page (stage kind)
  SSA,                // the two-stage stability summary
  Hyou,               // the conditions and results summary (part)
  AnchorKento,
  Ganma,
  Fs,
  SSAKekka,           // the present terrain with its back-calculation
  SSAKekka2,          // the two-stage present terrain (stage kind)
  SSAKekkaOnOff,      // the back-calculation on a page of its own
  SSACalc,            // the planned slope
  SSACalc2,           // the two-stage planned slope (stage kind)
  WakuJyuuryo,        // the surcharges (part)
  WakuKeikaku,        // the restraint force
  WakuKeikaku2,
  SekkeiAnc,          // the anchor design load
  AnchorKouzai,       // the tendon and its length
  Jibanshiji,         // the ground's bearing
  FreeFirstPage,      // case 16's first page
  FreeSlopeAndAnchor, // case 16's slope and anchor pages
  FreeWeights,        // the weights; with no weight the design loads
  FreeDesignLoads,
  ToubunpuPt,         // the load spread of a given load
  Toubunpu,           // the load spread (part)
  MmtSdrTate,         // the vertical member's forces (part)
  MmtSdrYoko,         // the horizontal member's forces (part)
  MmtSdrHyou,         // the member-force table
  MmtSdrHyou2,
  Ouryoku,            // the allowable-stress member checks
  Siatu,              // the bearing pressure
  Genkai,             // the limit-state member checks, with the bearing page
  Plate,              // the bearing plate, whatever the plate-check setting
  Tugite,             // the lap joints
};

using Row = chapters::Row<Chapter>;

std::span<const Row> SingleStage();
std::span<const Row> TwoStage();
std::span<const Row> FreeShape();

}  // namespace anchor_chapters
