/*
 * Checks the ErrModule predicates that compare two or three related inputs and return true when
 * they contradict each other. An input that is not set cannot contradict anything, so a
 * half-filled form raises no error. The first test covers predicates that only read their
 * arguments, with cases on or next to the limit. The second covers ErrL1L3, which also writes to
 * its arguments and so needs its after-values checked.
 */
#include "core/input_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/common/no_value.h"

namespace {

TEST(ErrModuleTest, InconsistencyOnlyBetweenValuesThatAreSet) {
  struct Case {
    const char* what;
    // Wrapping each call in a function lets predicates with different numbers of arguments share
    // one table.
    std::function<bool()> check;
    bool inconsistent;
  };
  const double nv = kNoValue;
  // Whether equality is an error differs between predicates and must be kept. ErrAlpha, ErrThita1,
  // ErrHd, ErrHd2, ErrD and ErrHakonuki reject equal values, for example 3 + 1 against 4 in
  // ErrHd2. ErrAlpha1, ErrH1, ErrL2, ErrHe, ErrAtusa, ErrLLa and ErrTotalLyOver accept them, for
  // example a depth of 2 for a length of 4. ErrLLa still compares the length that is set when the
  // other is missing: 3 is shorter than 3.5.
  const Case cases[] = {
      {"slip surface as steep as the slope", [] { return ErrModule::ErrAlpha(45, 45); }, true},
      {"slip surface flatter", [] { return ErrModule::ErrAlpha(45, 44.99); }, false},
      {"slip surface unset", [=] { return ErrModule::ErrAlpha(45, nv); }, false},
      {"bench as steep as the slip surface", [] { return ErrModule::ErrThita1(30, 30); }, true},
      {"bench flatter", [] { return ErrModule::ErrThita1(30, 20); }, false},
      {"first plane steeper", [] { return ErrModule::ErrAlpha1(40, 30); }, true},
      {"first plane as steep", [] { return ErrModule::ErrAlpha1(30, 30); }, false},
      {"collapse higher than the slope", [] { return ErrModule::ErrH1(5, 5.001); }, true},
      {"collapse as high", [] { return ErrModule::ErrH1(5, 5); }, false},
      {"collapse longer than the slope", [] { return ErrModule::ErrL1(10, 10.5); }, true},
      {"slope length unset", [=] { return ErrModule::ErrL1(nv, 10.5); }, false},
      {"depth reaching the height", [] { return ErrModule::ErrHd(5, 5); }, true},
      {"depth below the height", [] { return ErrModule::ErrHd(5, 4.9); }, false},
      {"upper depth beyond the upper height and depth", [] { return ErrModule::ErrHd2(3, 1, 4); }, true},
      {"upper depth within", [] { return ErrModule::ErrHd2(3, 1, 3.9); }, false},
      {"upper height unset", [=] { return ErrModule::ErrHd2(nv, 1, 4); }, false},
      {"depth beyond half the length", [] { return ErrModule::ErrL2(4, 2.01); }, true},
      {"depth of half the length", [] { return ErrModule::ErrL2(4, 2); }, false},
      {"fill thicker than the frame", [] { return ErrModule::ErrHe(150, 200); }, true},
      {"fill as thick", [] { return ErrModule::ErrHe(150, 150); }, false},
      {"effective depth reaching the height", [] { return ErrModule::ErrD(300, 300); }, true},
      {"effective depth below", [] { return ErrModule::ErrD(300, 250); }, false},
      {"box-out as wide as the member", [] { return ErrModule::ErrHakonuki(100, 100); }, true},
      {"box-out narrower", [] { return ErrModule::ErrHakonuki(300, 100); }, false},
      {"box-out unset", [] { return ErrModule::ErrHakonuki(300, kNoValueInt16); }, false},
      {"member width unset", [=] { return ErrModule::ErrHakonuki(nv, 100); }, false},
      {"plate thinner than required", [] { return ErrModule::ErrAtusa(9, 9.5); }, true},
      {"plate as thick", [] { return ErrModule::ErrAtusa(9, 9); }, false},
      {"anchorage shorter than the first length", [] { return ErrModule::ErrLLa(3, 3.5, 2); }, true},
      {"anchorage shorter than the second length", [] { return ErrModule::ErrLLa(3, 2, 3.5); }, true},
      {"anchorage long enough", [] { return ErrModule::ErrLLa(3.5, 3.5, 3); }, false},
      {"anchorage with one length unset", [=] { return ErrModule::ErrLLa(3, nv, 3.5); }, true},
      {"anchorage unset", [=] { return ErrModule::ErrLLa(nv, 3.5, 3.5); }, false},
      {"frame longer than the slope", [] { return ErrModule::ErrTotalLyOver(10.001, 10.0); }, true},
      {"frame as long", [] { return ErrModule::ErrTotalLyOver(10.0, 10.0); }, false},
      {"frame length differs", [] { return ErrModule::ErrTotalLyDiffer(10.000, 10.001); }, true},
      {"frame length equal", [] { return ErrModule::ErrTotalLyDiffer(10.0, 10.0); }, false},
      {"frame length unset", [=] { return ErrModule::ErrTotalLyDiffer(nv, 10.0); }, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.check(), c.inconsistent) << c.what;
}

// Only this predicate writes: a missing one of L1 and L3 becomes 0.
TEST(ErrModuleTest, L1L3CountsAMissingLengthAsZero) {
  struct Case {
    double l, l1, l3;
    bool inconsistent;
    double l1After, l3After;
  };
  const double nv = kNoValue;
  // The sum may reach l but not pass it: 6 + 4 against 10 is accepted, 6 + 5 is not. The zero is
  // written only if l and one of the two lengths are set. With both lengths missing, or with l
  // missing, the arguments keep their markers.
  const Case cases[] = {
      {10, 6, nv, false, 6, 0},
      {10, 6, 5, true, 6, 5},
      {10, nv, 11, true, 0, 11},
      {10, 6, 4, false, 6, 4},
      {10, nv, nv, false, nv, nv},
      {nv, 6, nv, false, 6, nv},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.l << " " << c.l1 << " " << c.l3);
    // Copies, because ErrL1L3 changes the variables it is given and the case itself is const.
    double l1 = c.l1;
    double l3 = c.l3;
    EXPECT_EQ(ErrModule::ErrL1L3(c.l, l1, l3), c.inconsistent);
    EXPECT_EQ(l1, c.l1After);
    EXPECT_EQ(l3, c.l3After);
  }
}

}  // namespace
