// What the rock-bolt chapter's text builders share: the raw number texts
// and the judgement texts of its checks.
#pragma once

#include <cstdint>
#include <string>

#include "report/stability/rockbolt_choices.h"
#include "report/stability/stability_texts.h"

namespace rockbolt {

using stability::Rendering;

inline constexpr uint32_t kRed = 255;
inline constexpr uint32_t kBlack = 0;

// The value's shortest decimal text aligned to w; five blanks for no value.
std::string Raw(double value, int16_t w);
// The same, but the empty text for no value (the bond lengths in mm).
std::string RawOrEmpty(double value, int16_t w);

// The sign between a value and its limit, the verdict and the colour of
// the verdict and the value: red when the check fails; without a value no
// check made: the texts of CPrnCommonTools::kNotJudged in both renderings.
struct Judgement {
  std::string sign;
  std::string verdict;
  uint32_t color = kBlack;
};
// A stress against its allowable value: "≦" or "＞".
Judgement StressJudgement(Rendering rendering, double stress, double allowable);
// Fs after reinforcement against the planned factor: "≧" or "＜".
Judgement SafetyJudgement(Rendering rendering, double fs, double plannedFs);

// The harness's registrations of every rock-bolt section and the
// self-filling sheets' fillers.
void RegisterSections();

}  // namespace rockbolt
