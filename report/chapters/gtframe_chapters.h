// The chapter order of the GT-frame reports: case 20 (circular collapse in
// the middle of the slope) and case 21 (planar collapse from the
// shoulder). Each row is a page's form; the short report is the summary
// and the collapse shape.
#pragma once

#include <cstdint>
#include <span>

#include "report/chapters/chapter_order.h"

namespace gtframe_chapters {

// By the printed forms' names, without the collapse's ending.
enum class Chapter : uint8_t {
  // The summary page: the site block, the conditions, the span row and,
  // below, the result list.
  HyouTitle,
  HyouJyouken,
  HyouYokoWaku,
  HyouKekkaList,
  HyouKeijyou,    // the collapse shape, on a page of its own
  Sayou1,         // the loads chapter: its conditions page
  Sayou2,
  Sayou3,
  Sayou4Jyousai,
  JyuuryouShape,  // the weights page: the sliding soil, then the total
  Jyuuryou,
  PdSyousa1,
  PdSyousa2,
  PdSyousa3,       // the required anchorage length, with the note below
  PdSyousa4Minus,
  WakuSayouKajyu,
  GTHippari1,      // the tension check, by the collapse
  GTHippari1Shape,
  GTHippari1Model,  // the model, with the check below it
  GTHippari2,
  GTHippari2Enko,  // the arc's vertical members
  GTMasatu,        // the friction check
};

using Row = chapters::Row<Chapter>;

std::span<const Row> Enko();
std::span<const Row> Kusabi();

}  // namespace gtframe_chapters
