// The argument list of the chapter sequencers and the placing notation of
// their pages.
#include "report/print/frame/sequencer.h"

#include <gtest/gtest.h>

#include "platform/print/recording_surface.h"
#include "report/print/engine/prn_script.h"

namespace {

class Script : public CPrnScript {};

TEST(Sequencer, PositionsAreScaledFromTheirOriginAndRoundedHalfToEven) {
  print::RecordingSurface surface;
  CPrint engine;
  int16_t printPage = 0, left = 765, top = 100;
  double widthRatio = 0.5;
  // `a` refers to the caller's variables, which is why the later change of `top` is seen through
  // it. With the ratio 0.5, a notation of 5 becomes 2.5 before rounding.
  SeqArgs a{surface, printPage, left, top, widthRatio, engine};
  struct Case {
    const char* notation;
    int16_t y, expected;
  };
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The last row scales 140000 to
  // 70000, which must give the lowest 16-bit value; wrapping round would give 4464.
  const Case cases[] = {
      {"at Top", AtTop(a), 100},
      {"at 5 (2.5)", At(a, 5), 2},
      {"at 7 (3.5)", At(a, 7), 4},
      {"at 2900", At(a, 2900), 1450},
      {"at Top + 5 (102.5)", AtTopPlus(a, 5), 102},
      {"at Top + 7 (103.5)", AtTopPlus(a, 7), 104},
      {"Top + 5, not scaled", TopPlus(a, 5), 105},
      {"at 70000, beyond 16 bits", At(a, 140000), -32768},
  };
  for (const Case& c : cases) EXPECT_EQ(c.y, c.expected) << c.notation;

  RunningPos p(a, AtTop(a));
  p += 5;  // 102.5
  EXPECT_EQ(p.Y(), 102);
  // The step starts from the rounded 102, so 102 + 2.5 = 104.5 gives 104. Carrying the fraction
  // along would give 105.
  p += 5;  // 104.5, rounded again
  EXPECT_EQ(p.Y(), 104);
  top = 200;  // the caller's Top moved: the notation reads it afresh
  EXPECT_EQ(AtTopPlus(a, 0), 200);
  EXPECT_EQ(static_cast<int16_t>(p), 104);
}

TEST(Sequencer, StartsAPageAndDrawsAtLeft) {
  report::RegisterForm(QStringLiteral("InsSeqTest"), [] {
    auto form = std::make_unique<report::Form>(QStringLiteral("InsSeqTest"));
    form->AddLabel(QStringLiteral("ALabel"), -1, 0, 0, 1000, 200, QStringLiteral("本文"));
    return form;
  });
  print::RecordingSurface surface;
  Script script;
  // `CurrentPrint` is set just for the `DrawCorrect` call and cleared at once, so no pointer to
  // this local script is left behind.
  CurrentPrint = &script;
  script.DrawCorrect(surface);
  CurrentPrint = nullptr;
  script.SetPrintPage(0);
  script.SetCurPage(1);
  surface.StartDoc();

  ScriptSeqArgs args(script, surface);
  SeqArgs& a = args;
  EXPECT_EQ(a.Left, *script.Left());
  EXPECT_EQ(a.Top, *script.Top());
  EXPECT_EQ(&a.engine, &script.Engine());
  Draw(a, QStringLiteral("InsSeqTest"), AtTop(a));
  StartsPage(a);
  EXPECT_EQ(script.CurPage(), 2);
  ASSERT_EQ(surface.Pages().size(), 2u);
  report::Form* frm = report::Load(QStringLiteral("InsSeqTest"));
  Draw(a, frm, At(a, 3000));
  // Drawing through a form pointer unloads the form and clears the caller's pointer, so the form
  // must be loaded again before another use.
  EXPECT_EQ(frm, nullptr);
  EXPECT_FALSE(report::IsLoaded(QStringLiteral("InsSeqTest")));
  ASSERT_EQ(surface.Pages()[1].ops.size(), 1u);
  const auto* text = std::get_if<print::TextOp>(&surface.Pages()[1].ops[0]);
  ASSERT_NE(text, nullptr);
  EXPECT_NEAR(text->y, At(a, 3000), 1);
  EXPECT_NEAR(surface.Pages()[0].ops.size(), 1u, 0);

  // One page drawn alone: counted, no new sheet, the others only unloaded.
  a.PrintPage = 3;
  // The count goes from 2 to 3 while the surface stays at two pages.
  StartsPage(a);
  EXPECT_EQ(script.CurPage(), 3);
  EXPECT_EQ(surface.Pages().size(), 2u);
  EXPECT_EQ(script.PrintPage(), 0) << "the script keeps its own";
}

}  // namespace
