/*
 * Keeps a selector in step with the box the user last typed in, and the marks in step with the
 * selector. AddRow must run for a member before its box is checked or filled, since it supplies
 * the pointers those methods dereference. A numeric key and a changed value on leaving both write
 * the selector, then refresh the marks.
 */
#include "shell/page_pair.h"

#include "platform/ui/im_text.h"

namespace page {

Pair::Pair(int16_t& selector, std::array<int16_t, 2> values, Other other)
    : selector_(selector), values_(values), other_(other) {}

std::array<Row, 2> Pair::AddRows(QGridLayout& grid, int row, const BoxFacts& first, const BoxFacts& second,
                                 const QString& mark) {
  return {AddRow(0, grid, row, first, mark), AddRow(1, grid, row + 1, second, mark)};
}

Row Pair::AddRow(int member, QGridLayout& grid, int row, const BoxFacts& facts, const QString& mark) {
  const Row r = page::AddRow(grid, row, facts, mark);
  const auto i = static_cast<std::size_t>(member);
  boxes_[i] = r.box;
  marks_[i] = r.mark;
  // Only the address is kept, so the facts must outlive the pair.
  facts_[i] = &facts;
  OnNumericKey(*r.box, [this, member] { Type(member); });
  return r;
}

int Pair::Typed() const {
  if (selector_ == values_[0]) return 0;
  if (selector_ == values_[1]) return 1;
  // With values {1, 2} and a selector of 0, Second gives 1 and Neither gives -1.
  return other_ == Other::Second ? 1 : -1;
}

void Pair::ShowMarks() const { ShowPairMarks(marks_, Typed()); }

void Pair::Type(int member) {
  selector_ = values_[static_cast<std::size_t>(member)];
  ShowMarks();
}

Leave Pair::CheckOnLeave(int member, double& stored) {
  const auto i = static_cast<std::size_t>(member);
  const Leave result = page::CheckOnLeave(*boxes_[i], *facts_[i], stored);
  if (result == Leave::Changed) {
    selector_ = values_[i];
    ShowMarks();
  }
  return result;
}

void Pair::Fill(int member, double value) const {
  const auto i = static_cast<std::size_t>(member);
  FillBox(*boxes_[i], *facts_[i], value);
}

}  // namespace page
