// The chapter order of the frame-only reports: case 0 (greening
// foundation) and the collapse cases 1 (arc), 2 (wedge), 3 and 22 (slope
// shoulder), 10 and 23 (below an upper slope). The collapse rows branch on
// the method the report composes; a method the case does not offer
// composes no page. The collapse's own pages (its shape, weights, loads and
// moments) are one row each, which every case draws its own way.
#pragma once

#include <cstdint>
#include <span>

#include "report/chapters/chapter_order.h"

namespace frame_only_chapters {

enum class Chapter : uint8_t {
  SideHoukaiHyou,  // case 0's allowable-stress summary
  SideDokei,       // the horizontal frame's forces and results below it
  Head,            // the limit-state head: the front table, the summary below
  HoukaiHyou,      // the sprayed frame's allowable-stress summary
  FrontTable,      // the front table alone, the shape below it
  NoriKeijyou,     // case 0's slope page
  Shape,           // the collapse shape on a page of its own
  ShapeOnFront,    // the collapse shape below the front table
  AncBarKento,     // the anchor bar's check below the shape or the slope
  HyouSoil,        // the catalogue frames' summary
  BuzaiNasi,       // no member designed
  Weights,         // the collapse's weights, with the snow and the sum
  Loads,
  Moments,         // the vertical frame's moments (and shears)
  YokoJyuuryo,     // the horizontal frame's weights
  YokoMmtSdr,
  MmtSdrHyou,      // the horizontal frame's maxima
  SideMmtSdrHyou,  // case 0's member-force table with its maxima
  Ouryoku,         // the allowable-stress member checks
  Genkai,          // the limit-state member checks
  RptSoil,
  RptEasyShelf,
  SyuAncBar,       // the main anchor bar
  Tugite,          // the lap joints
};

using Row = chapters::Row<Chapter>;

// The collapse cases by their pages.
enum class Collapse : uint8_t { Arc, Kusabi, Wedge, Jyoubu };

std::span<const Row> FrameSide();
std::span<const Row> Rows(Collapse collapse);

// Whether the case's report has pages in the method the report composes.
bool Offers(Collapse collapse, int16_t method);

}  // namespace frame_only_chapters
