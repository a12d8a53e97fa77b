/*
 * Changes a few global settings, then checks that SetDefaultSettings restores them and that the
 * bar name list comes out tab-separated; a second test checks that TzStopWatch adds up only the
 * stretches that end in StopTime.
 */
#include "core/reference/reference_tables.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/common/tz_stopwatch.h"
#include "core/reference/settings_file.h"
#include "core/shared_state.h"

namespace {

TEST(ReferenceTables, DefaultsAndBarNameList) {
  KikakuTekkin[3].Name = "X";
  MainWidth = 1;
  UsedFiles[2] = "/a.tv5";
  UsedFileCount = 2;
  CheckKidouValue = 0;
  IniModule::SetDefaultSettings();
  EXPECT_EQ(MainWidth, 20300);
  EXPECT_EQ(MainHeight, 10900);
  EXPECT_EQ(UsedFileCount, 0);
  EXPECT_EQ(UsedFiles[2], "");
  EXPECT_EQ(CheckKidouValue, 1);
  EXPECT_EQ(KikakuTekkin[11].Name, "D51");
  EXPECT_DOUBLE_EQ(KikakuTekkin[11].Menseki, 20.27);
  EXPECT_DOUBLE_EQ(KikakuTekkin[0].Menseki, 0.7133);
  EXPECT_EQ(MainModule2::GetTekkinNameList(),
            "D10\tD13\tD16\tD19\tD22\tD25\tD29\tD32\tD35\tD38\tD41\tD51");
}

TEST(TzStopWatch, AddsUpTheTimedStretches) {
  TzStopWatch watch;
  watch.StartTime();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const int32_t first = watch.StopTime();
  EXPECT_GE(first, 20);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));  // not timed
  watch.ResumeTime();
  const int32_t second = watch.StopTime();
  EXPECT_GE(second, first);
  // Had the 30 ms pause been counted, the total would be at least first + 30.
  EXPECT_LT(second, first + 25);
  watch.StartTime();
  // The earlier total was at least 20, so this holds only if StartTime clears it.
  EXPECT_LT(watch.StopTime(), 20);
}

}  // namespace
