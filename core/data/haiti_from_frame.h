// The bolt layout of a catalogue frame (soil-crete, easy-shelf, RT frame):
// a bolt stands at every frame crossing, so the layout is the frame's own
// spans and end lengths and cannot be typed.
#pragma once

#include "core/data/data_haiti.h"
#include "core/data/data_noriwaku.h"
#include "core/data/data_yokusi.h"

// What the stability calculation counts as bolt rows (Yokusi.Dansuu).
enum class FrameBoltRows {
  Members,     // the members of the first layout (ny), whatever the layout type
  Layout,      // the first layout by its type (Cal_Dansuu)
  BothLayouts  // both layouts by their type (Cal_Dansuu2)
};

// Spans, end lengths and member counts of the frame into the layout: the
// first layout always, the second when withSecond; then the horizontal
// spacing (Cal_Suihei) and the rows into the stability data. The frame is
// read only: its totals are the caller's.
void SetHaitiFromFrame(const CDataNoriwaku& waku, bool withSecond, FrameBoltRows rows, CDataHaiti& haiti,
                       CDataYokusi& yokusi);
