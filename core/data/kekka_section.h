// The member section one direction of the member design works on: sizes,
// l1, the free width and spacing of the bars, the cover and the bar limit,
// taken from the frame data the same way by both design methods.
#pragma once

#include <cstdint>

#include "core/common/no_value.h"

class CDataNoriwaku;
struct TekkinKikaku;

struct KekkaSection {
  double b = kNoValue;  // width, height, effective depth, mm
  double h = kNoValue;
  double d = kNoValue;
  double cover = kNoValue;    // cover to the bar centre
  double l1Given = kNoValue;  // l1 when it is given
  int16_t l1Type = 1;
  int16_t Nuki = kNoValueInt16;  // free width between the two bar groups
  int16_t Aki = kNoValueInt16;   // clear spacing of the bars
  int16_t kaburi = kNoValueInt16;
  int16_t MaxTekkin = kNoValueInt16;

  // Vertical members; horizontal members (their own section only when
  // senDanmen is not 0, the given l1 of case 0 is l1y).
  static KekkaSection Tate(const CDataNoriwaku& DataNoriwaku);
  static KekkaSection Yoko(const CDataNoriwaku& DataNoriwaku);

  // The frame checks both designs make before a direction is designed.
  static bool FrameInputComplete(const CDataNoriwaku& DataNoriwaku);
  // The row of the bar table, or none.
  static const TekkinKikaku* Bar(int16_t tekkinNo);

  // l1 of a bar of diameter phi.
  double L1For(double phi) const;
  // The largest count tried: MaxHonsuu, capped by the user's MaxTekkin.
  int16_t Limit(int16_t maxHonsuu) const;
};
