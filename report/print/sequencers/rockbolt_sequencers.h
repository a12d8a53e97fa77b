// The rock-bolt chapters of the printed report: the first page of the
// single-stage cases, the rock-bolt check table, the existing- and
// planned-slope stability pages by the collapse shape, the design-load
// chapter with its drawing steps, and the rock-bolt check chapter or the
// soil-crete sheets. Each chooses its pages through the rock-bolt
// sequencer choices, as its Word twin does, and places them at the
// heights of the design; the fillers belong to the stability chapters.
#pragma once

#include <cstdint>

struct SeqArgs;

namespace BranchRocboltModule {
// No page start: the report head, the shape page and the summary row.
void DrawNoriKeijyou(SeqArgs& a);
// newPage -1: a page first; any other value continues at Top.
void DrawHyouRockKento(SeqArgs& a, int16_t newPage);
void DrawSSAKekka(SeqArgs& a);
void DrawSSACalc(SeqArgs& a);
// The free-shape case's design loads; its caller has started the page.
void DrawSekkeiRock(SeqArgs& a);
// Nothing, not even a page, for check type 0.
void DrawSekkeiRockKentou(SeqArgs& a);
// The drawing steps: the title at r itself, the others at WidthRatio x r;
// each moves r on by its height in template twips.
void DrawSekkeiRockTitle(SeqArgs& a, int16_t& r);
void DrawSekkeiRockTan(SeqArgs& a, int16_t& r);
void DrawSekkeiRockFai(SeqArgs& a, int16_t& r);
void DrawSekkeiRockDeltaPr(SeqArgs& a, int16_t& r);
void DrawSekkeiRockS(SeqArgs& a, int16_t& r);
// The tensile-force page at WidthRatio x r; r stays.
void DrawRYokusi(SeqArgs& a, int16_t& r);
void DrawRockTyou(SeqArgs& a);
}  // namespace BranchRocboltModule

namespace sequencers {
// The harness's registrations of both renderings' rock-bolt chapters.
void RegisterRockboltChapters();
}  // namespace sequencers
