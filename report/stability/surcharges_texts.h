// What the surcharge pages of the stability chapter share: the slope part
// a page is written for, and the frame every entry keeps. The section
// frame and the size and per-cent texts are the member chapters' own
// (member_texts.h), so that both areas write them alike.
#pragma once

#include <cstdint>
#include <string>

#include "report/member/member_texts.h"

namespace surcharges {

using member::Rendering;

// The slope part of a two-stage case as the pages read it: 0 a single
// slope, 1 the lower and 2 the upper slope; any other value reads as 2,
// so that no subscript is left unset.
struct SlopePart {
  int16_t part;
  std::size_t k;        // index of the per-slope results: 1 for the upper slope
  std::string sub;      // the weights' subscript: "", "1", "2"
  std::string lengthSub;  // the vertical length's: "y", "y1", "y2"
  bool upper() const { return part == 2; }
};
SlopePart Part(int16_t slopePart);

// One term of a sum of weights: its symbol, subscript and value text.
struct Term {
  std::string name, sub, value;
};

// The harness's registrations of every surcharge section, the slope part
// as argument where a page takes one.
void RegisterSections();

}  // namespace surcharges
