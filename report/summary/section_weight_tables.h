// The sections and the unit weights below the frame outline of the
// limit-state summary: one text builder per table for both renderings,
// and the printed fillers and Word writers of the report modules.
#pragma once

#include <cstdint>

#include "report/sections/section_texts.h"
#include "report/summary/summary_texts.h"

namespace docout {
class WordPrintOut;
}

namespace summary {

// h, b, d of the vertical and the horizontal members.
report::SectionTexts HyouWakudanmenTexts(Rendering rendering);
// The RT frame's catalogue entry: its name and widths, h and d.
report::SectionTexts HyouWakudanmenRTTexts(Rendering rendering);
// The unit weights: kind 1 the frame, the infill and the snow; kind 2 the
// moving soil mass first (the dash in cases 0, 15 and 16).
report::SectionTexts HyouJyuryoTexts(Rendering rendering, int16_t kind);
// The unit weights' form of a kind, "" for another kind.
const char* HyouJyuryoSection(int16_t kind);

// The unit-weight rows the tables share, in the order Word sets them: the
// moving soil mass before the others (Soil::First), its value after the
// others' values and its name after theirs (Soil::Among), or none; the
// frame's weight and name whatever its switch (frameAlways); the names in
// full-width brackets (fullWidth).
struct WeightRows {
  enum class Soil { None, First, Among };
  Soil soil = Soil::None;
  bool soilDashed = false;
  bool soilNamed = true;
  bool frameAlways = false;
  bool fullWidth = false;
};
void AddWeights(report::SectionTexts& s, const WeightRows& rows);
// Cases 0, 15 and 16 have no moving soil mass.
bool HasNoMovingSoil(int16_t caseNo);

}  // namespace summary

namespace PrintModule {
void PrnHyouWakudanmen();
void PrnHyouWakudanmenRT();
// Kind 1 fills InsHyouJyuryo1, 2 InsHyouJyuryo2, another nothing.
void PrnHyouJyuryo(int16_t kind);
}  // namespace PrintModule

namespace PrintWordModule {
void WrdHyouWakudanmen(docout::WordPrintOut& WordPrnOut);
void WrdHyouWakudanmenRT(docout::WordPrintOut& WordPrnOut);
// Variant 1 or 2 opens its template; another opens nothing.
void WrdHyouJyuryo(docout::WordPrintOut& WordPrnOut, int16_t variant);
}  // namespace PrintWordModule
