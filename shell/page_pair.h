// A ※ input pair: two boxes with a ※ mark each, of which the user types one
// and the page computes the other. The page's selector (a field of its
// working copy) names the typed member; its mark is bold, the other's
// regular. A key that enters a number in a box, or a changed value on
// leaving it, makes that box the typed member.
//
//   page::Pair slope_{DataTikei.senKoubai, {kRatioTyped, kAngleTyped}};
//   const auto& [ratio, angle] = slope_.AddRows(grid, 0, kKoubaiHi, kThita0, "※1");
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "shell/page_helpers.h"

class QGridLayout;

namespace page {

class Pair {
 public:
  // What a selector value naming neither member shows bold.
  enum class Other { Second, Neither };

  // `values`: the selector's value for the first and for the second member.
  Pair(int16_t& selector, std::array<int16_t, 2> values, Other other = Other::Second);

  // Rows `row` and `row` + 1 of the grid, each with `mark`.
  std::array<Row, 2> AddRows(QGridLayout& grid, int row, const BoxFacts& first, const BoxFacts& second,
                             const QString& mark);
  // One member's row, where the two stand apart.
  Row AddRow(int member, QGridLayout& grid, int row, const BoxFacts& facts, const QString& mark);
  // The member the selector names: 0, 1, or -1 for neither.
  int Typed() const;
  void ShowMarks() const;
  // The check on leaving a member's box; a changed value makes it the
  // typed member and shows the marks.
  Leave CheckOnLeave(int member, double& stored);
  // The member's box filled from a value in its display pattern.
  void Fill(int member, double value) const;

  ui::ImText* Box(int member) const { return boxes_[static_cast<std::size_t>(member)]; }
  const std::array<ui::Label*, 2>& Marks() const { return marks_; }

 private:
  void Type(int member);

  int16_t& selector_;
  std::array<int16_t, 2> values_;
  Other other_;
  std::array<ui::ImText*, 2> boxes_{};
  std::array<ui::Label*, 2> marks_{};
  std::array<const BoxFacts*, 2> facts_{};
};

}  // namespace page
