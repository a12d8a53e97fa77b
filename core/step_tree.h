// The column of twelve step buttons of the main window, as the design
// cases caption it: one caption, visibility and enabled flag per page.
// The main window draws it; the cases only describe it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

inline constexpr int kStepCount = 12;

struct StepItem {
  std::string caption;     // lines joined by CR LF
  bool visible = false;    // the button and the connector line above it
  int16_t enabled = 0;     // StepEnabled: -1 enabled
};

inline std::array<StepItem, kStepCount> StepItems{};

// Called whenever a step changes, so the main window redraws it.
inline std::function<void(int16_t index)> OnStepItemChanged;

namespace MainModule2 {

// A non-empty caption shows the button with that caption; an empty one
// hides it and keeps its old caption. The enabled flag is stored either way.
void SetStepItem(int16_t index, const std::string& caption, int16_t enabled);

// Captions steps 0.. in order, every step enabled, and hides the rest; the
// index of the last captioned step. Every case family captions through it.
int16_t CaptionSteps(std::initializer_list<std::string> captions);
// The strength step's caption under the design method (1: allowable stress).
std::string StrengthStep(int16_t syousaType);
inline const std::string kBearingAndPlateStep = "支圧応力度の照査\r\nプレートの検討";

// The steps of the rock-bolt combined cases and of the frame-only cases
// under the current construction method; the index of the last step, or 0
// (nothing captioned) for a method without such steps.
int16_t SetRockStepTree(int16_t syousaType);
int16_t SetBasicStepTree(int16_t syousaType);

}  // namespace MainModule2
