#include "platform/ui/vb_color.h"

#include <gtest/gtest.h>

#include "tests/platform/qt_test_util.h"

namespace {

TEST(VbColor, MapsBlueGreenRedAndSystemColours) {
  struct Case {
    uint32_t value;
    QColor expected;
  };
  const Case cases[] = {
      {0x000000, QColor(0, 0, 0)},
      {0x0000FF, QColor(255, 0, 0)},          // red is the low byte
      {0xFF0000, QColor(0, 0, 255)},
      {0xF7FEE0, QColor(224, 254, 247)},      // the grid header face
      {0xC1FFFF, QColor(255, 255, 193)},      // the pale yellow of computed boxes
      {0xE0E0E0, QColor(224, 224, 224)},
      {ui::Rgb(221, 126, 21), QColor(221, 126, 21)},
      {0x8000000F, QColor(240, 240, 240)},    // button face
      {0x80000005, QColor(255, 255, 255)},    // window background
      {0x80000008, QColor(0, 0, 0)},          // window text
      {0x8000000D, QColor(0, 120, 215)},      // highlight
      {0x80000010, QColor(160, 160, 160)},    // button shadow
      {0x80000011, QColor(109, 109, 109)},    // gray text
      {0x80000018, QColor(255, 255, 225)},    // tooltip background
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ui::VbColor(c.value), c.expected);
  }
}

TEST(VbColor, RejectsValuesOfNeitherForm) {
  for (const uint32_t value : {0x01000000u, 0x80000040u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(value);
    EXPECT_FALSE(ui::VbColor(value).isValid());
  }
}

TEST(VbColor, RoundTripsThroughTheStoredValue) {
  EXPECT_EQ(ui::ToVbColor(QColor(224, 254, 247)), 0xF7FEE0u);
  EXPECT_EQ(ui::Rgb(255, 0, 0), 255u);
  // A signed 32-bit system colour read from a file means the same.
  const int32_t stored = static_cast<int32_t>(0x8000000Fu);
  EXPECT_EQ(ui::VbColor(static_cast<uint32_t>(stored)), QColor(240, 240, 240));
}

}  // namespace
