// What the summary chapter's text builders share: the rendering a builder
// makes its texts for, the number texts of the conditions tables, the
// slope-part rule, the rows several tables show alike, and the frames of
// the printed fillers and the Word writers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "report/sections/rendering.h"
#include "report/sections/section_texts.h"

namespace docout {
class WordPrintOut;
}

namespace summary {

using report::Rendering;

// --- number texts of the tables
// A 16-bit count right-aligned in six (or width) places; five blanks for
// no value.
std::string Count(int16_t value, int16_t width = 6);
// Rounded to d decimals, the part before the point right-aligned in six
// places; five blanks for no value.
std::string Number(double value, int16_t p, int16_t d);
// "―" right-aligned in six places.
std::string Dash();
// Number, or the dash for no value.
std::string NumberOrDash(double value, int16_t p, int16_t d);
// "(name)", or "（name）" in full-width brackets; "" when not shown.
std::string Name(const std::string& name, bool shown, bool fullWidth = false);
// "枠あり" for the switch 1, else "枠なし".
std::string FrameAtEnd(int16_t sen);

// --- the slope part
// Part 0 the single slope, 1 the lower slope, 2 (and any other value) the
// upper slope of a two-stage case.
int16_t SlopePartOf(int16_t slopePart);
// The vertical rows of a slope part: the upper slope's from the case's
// second layout, the others' from the first. The horizontal rows always
// come from the first layout.
struct VerticalRows {
  int16_t spanY;
  double ly, lc, ld, totalLy;
  int16_t ny;
  double lpy, lpc, lpd;
};
VerticalRows VerticalRowsOf(int16_t slopePart);
// The subscript suffix of a slope part: "", "1" or "2".
std::string SlopeSuffix(int16_t slopePart);

// --- rows several tables show alike (added in the order Word sets them)
// 地区名, 測線名, 備考 as stored.
void AddSite(report::SectionTexts& s);
// h, b, d of the vertical and of the horizontal members.
void AddSections(report::SectionTexts& s);
// The materials' allowable stresses: σck, σca, τca, τoa, σsa.
void AddStresses(report::SectionTexts& s);
// The frame material: printed aligned to 15, in Word as stored.
void AddMaterial(report::SectionTexts& s, Rendering rendering);

// A printed filler: the texts, and the ℓ picture in every Pic_l element (a
// picture that cannot be loaded leaves the designed one).
void FillForm(const char* section, const report::SectionTexts& texts);

// The harness's registrations of every summary section.
void RegisterSections();

}  // namespace summary
