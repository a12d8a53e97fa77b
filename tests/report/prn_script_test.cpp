/*
 * Checks a report script against its engine on a surface that records drawing instead of printing.
 * DrawCorrect comes first, since it sets the ratios and the origin read afterwards. The page
 * numbers set next then decide whether a drawn form leaves any operation on the surface.
 */
#include "report/print/engine/prn_script.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/print/recording_surface.h"
#include "report/print/engine/form.h"

namespace {

class Script : public CPrnScript {
 public:
  void DrawReport(print::PageSurface&, int16_t, int16_t) override {}
};

TEST(ReportScript, KeepsItsOriginAndForwardsTheRestToItsEngine) {
  Script script;
  // Before DrawCorrect the origin holds the lowest int16_t, not an empty optional.
  EXPECT_EQ(script.Left(), std::optional<int16_t>(-32768));
  EXPECT_EQ(script.Top(), std::optional<int16_t>(-32768));

  print::RecordingSurface surface;  // A4 portrait, margins 0
  CurrentPrint = &script;
  script.DrawCorrect(surface);
  // Cleared because script is local to this test and the global pointer would outlive it.
  CurrentPrint = nullptr;
  const double widthRatio = 11906 / report::kTemplatePageWidth * 0.985;
  const double heightRatio = 16838 / report::kTemplatePageHeight * 0.985;
  EXPECT_DOUBLE_EQ(script.Engine().WidthRatio(), widthRatio);
  EXPECT_DOUBLE_EQ(script.Engine().HeightRatio(), heightRatio);
  EXPECT_DOUBLE_EQ(script.CharRatio(), std::min(widthRatio, heightRatio));
  // The body 1.35 cm from the left and 0.9 cm from the top of the paper.
  EXPECT_EQ(script.Left(), std::optional<int16_t>(std::floor(widthRatio * 620)));
  EXPECT_EQ(script.Top(), std::optional<int16_t>(std::floor(heightRatio * 420)));
  EXPECT_EQ(script.Left(), std::optional<int16_t>(765));
  EXPECT_EQ(script.Top(), std::optional<int16_t>(509));
  // The engine's own origin stays empty although the script's is now 765.
  EXPECT_EQ(script.Engine().Left(), std::nullopt);

  script.SetLeft(100.5);
  EXPECT_EQ(script.Left(), std::optional<int16_t>(100));
  script.SetCurPage(3);
  script.SetPrintPage(2);
  EXPECT_EQ(script.Engine().CurPage(), 3);
  EXPECT_EQ(script.Engine().PrintPage(), 2);

  // DrawFrm goes to the engine, which skips a page other than PrintPage.
  report::RegisterForm(QStringLiteral("InsScriptTest"), [] {
    auto form = std::make_unique<report::Form>(QStringLiteral("InsScriptTest"));
    form->AddLabel(QStringLiteral("ALabel"), -1, 0, 0, 1000, 200, QStringLiteral("本文"));
    return form;
  });
  surface.StartDoc();
  report::Form* frm = report::Load(QStringLiteral("InsScriptTest"));
  // CurPage is 3 and PrintPage 2, so nothing is drawn, yet frm still comes back null; the second
  // draw therefore loads the form again.
  script.DrawFrm(surface, frm, 765, 509);
  EXPECT_EQ(frm, nullptr);
  EXPECT_TRUE(surface.Pages()[0].ops.empty());
  // With PrintPage 0 page 3 is drawn, and the one label gives one operation.
  script.SetPrintPage(0);
  frm = report::Load(QStringLiteral("InsScriptTest"));
  script.DrawFrm(surface, frm, 765, 509);
  EXPECT_EQ(surface.Pages()[0].ops.size(), 1u);
}

}  // namespace
