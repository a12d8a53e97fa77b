/*
 * Maps a slope part number to its result index and its two subscripts.
 */
#include "report/stability/surcharges_texts.h"

namespace surcharges {

SlopePart Part(int16_t slopePart) {
  if (slopePart == 0) return {0, 0, "", "y"};
  if (slopePart == 1) return {1, 0, "1", "y1"};
  return {2, 1, "2", "y2"};
}

}  // namespace surcharges
