// The stability and ground-anchor chapters of the combined cases: the
// anchor conditions and results, the geology constants, the safety
// factors, the back-calculation below the present terrain, the surcharges,
// the restraint force, the anchor design load and the tendon and its
// length; and the two-stage cases' first page, stability summary, present
// terrain, planned slope and restraint force. Each chooses its pages
// through the anchor choices and places them at the heights of the design;
// the fillers belong to the stability chapters.
#pragma once

#include <cstdint>

struct SeqArgs;

namespace BranchAncModule {
void DrawAnchorKento(SeqArgs& a);
void DrawGanma(SeqArgs& a);
void DrawFs(SeqArgs& a);
// newPage 0: below the present terrain's table just drawn at Top; any
// other value: on a page of its own.
void DrawSSAKekkaOnOff(SeqArgs& a, int16_t newPage);
// Nothing, not even a page, unless a weight switch is on. part: 0 single
// slope, 1 lower, 2 upper slope.
void DrawWakuJyuuryo(SeqArgs& a, int16_t part);
void DrawWakuKeikaku(SeqArgs& a);
void DrawSekkeiAnc(SeqArgs& a);
void DrawAnchorKouzai(SeqArgs& a);
}  // namespace BranchAncModule

namespace BranchAnc2BModule {
// The first page of the two-stage cases (no page started; the page count
// restarts at 1). stageKind: 1 type A, any other type B.
void DrawNoriKeijyou(SeqArgs& a, int16_t stageKind);
void DrawSSA(SeqArgs& a);
void DrawSSAKekka(SeqArgs& a, int16_t stageKind);
void DrawSSACalc(SeqArgs& a, int16_t stageKind);
// The added-load table only when a weight switch is on, as the single
// stage's.
void DrawWakuKeikaku(SeqArgs& a);
}  // namespace BranchAnc2BModule

namespace sequencers {
// The harness's registrations of both renderings' stability and anchor
// sequencers, under the printed and the Word module's names.
void RegisterAnchorChapters();
}  // namespace sequencers
