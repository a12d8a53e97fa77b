// The guard every report and drafting run stands under: the window that
// hosts the page off meanwhile, the page's buttons with it, and each back
// at every way out; guards nest, and a page closed meanwhile is left alone.
#include <gtest/gtest.h>

#include <QWidget>
#include <stdexcept>

#include "results/disabled_while.h"

namespace {

TEST(DisabledWhile, NestedGuardsKeepTheWindowOffUntilTheOuterEnds) {
  QWidget window;
  auto* page = new QWidget(&window);
  int buttonsOff = 0;
  {
    const results::DisabledWhile outer(&window);
    EXPECT_FALSE(window.isEnabled());
    {
      const results::DisabledWhile inner(*page, [&](bool on) { buttonsOff += on ? -1 : 1; });
      EXPECT_FALSE(window.isEnabled());
      EXPECT_EQ(buttonsOff, 1);
    }
    EXPECT_FALSE(window.isEnabled());  // the outer guard still holds it
    EXPECT_EQ(buttonsOff, 0);
  }
  EXPECT_TRUE(window.isEnabled());
}

TEST(DisabledWhile, AnErrorRestoresAndAPageOnItsOwnHasNoHostToSwitch) {
  QWidget window;
  auto* page = new QWidget(&window);
  bool buttons = true;
  try {
    const results::DisabledWhile during(*page, [&](bool on) { buttons = on; });
    throw std::runtime_error("report failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(window.isEnabled());
  EXPECT_TRUE(buttons);

  QWidget alone;
  {
    const results::DisabledWhile during(alone, [&](bool on) { buttons = on; });
    EXPECT_TRUE(alone.isEnabled());
    EXPECT_FALSE(buttons);
  }
  EXPECT_TRUE(buttons);
}

TEST(DisabledWhile, APageClosedMeanwhileKeepsItsButtonsUntouched) {
  QWidget window;
  auto* page = new QWidget(&window);
  int calls = 0;
  {
    const results::DisabledWhile during(*page, [&](bool) { ++calls; });
    delete page;
  }
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(window.isEnabled());
}

}  // namespace
