// The chains of numbers a report prints, "W2 ＝ 1.500 × 0.023 × 22.0 ＝
// 22.57", read back and evaluated: each printed number stands for every
// value that rounds to it at its printed digits, so a step reproduces when
// the values its two sides can stand for meet. Sides holding a symbol are
// the formula, not its substitution, and are passed over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace chain {

struct Interval {
  double lo = 0, hi = 0;
};

// A piece of a printed line: a value slot's text (printed, its numbers
// rounded) or the section's own text (its numbers, "2", "1/2", "10^{3}",
// are exact). slot names the slot, for the lists of results.
struct Run {
  std::string text;
  bool printed = true;
  std::string slot;
};

// One "＝" whose sides are both numbers only.
struct Step {
  std::string left, right;  // as printed, trimmed
  Interval leftValue, rightValue;
  bool reproduces = false;
  // The slot of the right side's last printed number (the result), "" when
  // it is the section's own text.
  std::string resultSlot;
  // A right side of one printed number: its value and the unit of its last
  // digit (0.01 for "1.76"); unit 0 otherwise.
  double result = 0, resultUnit = 0;
};

// How a result was rounded to its printed digits: a value rounded up
// stands for the unit below it, one rounded down for the unit above.
enum class Rounding { Nearest, Up, Down };
bool Reproduces(const Step& step, Rounding rounding);

struct Chain {
  std::string text;          // the whole chain as printed
  std::vector<Step> steps;   // the steps with numbers on both sides
  bool Reproduces() const;
};

// The chains of a line: its "＝" sequences, a comparison (＜, ≦, ≒, …),
// "…", "、", ":" and the like ending one. Only chains with a numeric step
// are returned. Operators: + - × ・ / ÷ ^ ² ³ √ ³√ ⁴√, brackets () （）,
// sin cos tan of degrees and sin⁻¹ (sin^(-1)) etc. giving degrees, E
// exponents, full-width digits and signs; the last side may end in a unit
// ("(kN)", "N/mm2", "(°)").
// How "a / b × c" reads: (a / b) × c, or a / (b × c), a denominator of
// factors written without its brackets.
enum class Slash { Standard, OverFactors };
std::vector<Chain> Chains(const std::vector<Run>& line, Slash slash = Slash::Standard);
// Every number in the text printed.
std::vector<Chain> Chains(std::string_view text, Slash slash = Slash::Standard);

}  // namespace chain
