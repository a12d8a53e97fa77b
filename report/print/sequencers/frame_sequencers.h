// The frame chapters every printed report shares: the weights and loads of
// the horizontal frame, the uniform loads of the bolt and anchor cases, the
// moments and shears of both frames, the maxima tables, the moment-only
// pages, the main anchor and the ground bearing. Each chooses its pages
// through the member choices and places them at the heights of the
// design; the fillers belong to the member chapters.
#pragma once

#include <cstdint>

struct SeqArgs;

namespace BranchNoriModule {
void DrawYokoJyuuryo(SeqArgs& a);
void DrawYokoMmtSdr(SeqArgs& a);
void DrawMmtSdrHyou(SeqArgs& a);
void DrawKusabiMmaxOnly(SeqArgs& a);
void DrawEnkoMmaxOnly(SeqArgs& a);
// Only with the main anchor bar: no page is counted without it.
void DrawSyuAncBar(SeqArgs& a);
}  // namespace BranchNoriModule

namespace BranchAncModule {
// part: 0 single slope, 1 lower, 2 upper slope.
void DrawToubunpu(SeqArgs& a, int16_t part);
void DrawToubunpuPt(SeqArgs& a);
void DrawMmtSdrTate(SeqArgs& a, int16_t part);
void DrawMmtSdrYoko(SeqArgs& a, int16_t part);
void DrawMmtSdrHyou(SeqArgs& a);
}  // namespace BranchAncModule

namespace BranchAnc2BModule {
void DrawMmtSdrHyou(SeqArgs& a);
}  // namespace BranchAnc2BModule

namespace BranchRocboltModule {
// Only with the ground-bearing check (Jibanshiji 1).
void DrawJibanshiji(SeqArgs& a);
}  // namespace BranchRocboltModule

namespace sequencers {
// The harness's registrations of both renderings' frame sequencers.
void RegisterFrameChapters();
}  // namespace sequencers
