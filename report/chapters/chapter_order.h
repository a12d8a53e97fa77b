// A case family's chapter order as rows: which chapter, in the short or
// only the full report, under which conditions of the current case, of
// which slope part, and in both renderings or in one. The printed scripts
// and the Word classes walk the same rows, each drawing a chapter its own
// way, so that a chapter added to a family is one row.
#pragma once

#include <cstdint>
#include <span>

#include "report/sections/rendering.h"

namespace chapters {

// The conditions a row's chapter stands under, all of them asked of the
// current case as the walk reaches the row; kAlways: none. A type of its
// own, so that a part is never taken for a condition.
enum When : uint32_t {
  kAlways = 0,
  kPlannedSlope = 1u << 0,     // the planned slope's stability is reported
  kLoadGiven = 1u << 1,        // the design load per bolt or anchor is given
  kLoadComputed = 1u << 2,     // it is computed from the weights
  kWeightSelected = 1u << 3,   // senWaku, senYuki or senTume 1
  kAllowableStress = 1u << 4,  // the report's design method
  kLimitState = 1u << 5,
  kSoilCrete = 1u << 6,  // the method the report composes
  kNotSoilCrete = 1u << 7,
  kNotRTFrame = 1u << 8,
  kLimitStateOrRTFrame = 1u << 9,  // the RT frame's checks are by limit state
  kNotRTFrameOrStageB = 1u << 10,  // two-stage type B has it in the RT frame too
  kGTSpanRow = 1u << 11,           // the GT frame's free horizontal spans
  kGTSurcharge = 1u << 12,         // the GT frame's collapse with a surcharge
  kGTMinusNote = 1u << 13,         // the chosen candidate's lw below 0 m
  kSprayedFrame = 1u << 14,        // the method the report composes (the
  kRTFrame = 1u << 15,             // trapezoid frame's as the sprayed frame)
  kEasyShelf = 1u << 16,
  kCatalogueFrame = 1u << 17,      // the soil-crete or the easy shelf
  kNotCatalogueFrame = 1u << 18,
  kYokowaku = 1u << 19,            // the method designs the case's horizontal frame
  kNotYokowaku = 1u << 20,
  kMainAnchorBar = 1u << 21,       // the main anchor bar is drawn
  kSideSpans = 1u << 22,           // the frame's la or lb is not 0
};

constexpr When operator|(When a, When b) {
  return static_cast<When>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// Whether every condition of when holds for the current case; stage: the
// case's stage kind (1 two-stage A, 2 B, 0 none).
bool Holds(When when, int16_t stage);

// The part a row passes: 0 single slope, 1 lower, 2 upper slope; or the
// case's own stage kind.
constexpr int16_t kCaseStage = -1;

// A row of both renderings, or of one where they differ.
enum class In : uint8_t { Both, Printed, Word };

template <class Chapter>
struct Row {
  Chapter chapter;
  bool fullOnly = false;
  When when = kAlways;
  int16_t part = 0;
  In in = In::Both;
};

// A row of the short report and the full report alike.
template <class Chapter>
constexpr Row<Chapter> Short(Chapter c, When when = kAlways, int16_t part = 0) {
  return {c, false, when, part};
}
// A row of the full report only.
template <class Chapter>
constexpr Row<Chapter> Full(Chapter c, When when = kAlways, int16_t part = 0) {
  return {c, true, when, part};
}
// The row in one rendering only.
template <class Chapter>
constexpr Row<Chapter> Only(report::Rendering rendering, Row<Chapter> row) {
  row.in = rendering == report::Rendering::Printed ? In::Printed : In::Word;
  return row;
}

// Calls draw(chapter, part) for each row the rendering's report holds, in
// order.
template <class Chapter, class Draw>
void Walk(std::span<const Row<Chapter>> rows, report::Rendering rendering, bool full, int16_t stage, Draw&& draw) {
  const In own = rendering == report::Rendering::Printed ? In::Printed : In::Word;
  for (const Row<Chapter>& row : rows) {
    if (row.in != In::Both && row.in != own) continue;
    if (row.fullOnly && !full) continue;
    if (!Holds(row.when, stage)) continue;
    draw(row.chapter, row.part == kCaseStage ? stage : row.part);
  }
}

}  // namespace chapters
