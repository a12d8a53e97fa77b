#include <gtest/gtest.h>

#include <random>

#include "tools/update_checker/varrow/random.h"

namespace {

// The published test output of MT19937 seeded by array with the keys 0x123,
// 0x234, 0x345 and 0x456: the first outputs, outputs 996 to 1000, and the
// first five of the half-open reals that follow.
constexpr uint32_t kKeys[] = {0x123, 0x234, 0x345, 0x456};
constexpr uint32_t kFirst[] = {1067595299u, 955945823u, 477289528u, 4107218783u, 4228976476u,
                               3344332714u, 3355579695u, 227628506u, 810200273u,  2591290167u};
constexpr uint32_t kThroughThousand[] = {2643151863u, 3896204135u, 2416995901u, 1397735321u, 3460025646u};
constexpr double kRealsAfter[] = {0.76275443, 0.99000644, 0.98670464, 0.10143112, 0.27933125};

TEST(Random, UnseededGeneratorStartsFromTheDefaultSeed) {
  varrow::MersenneTwister fresh;
  std::mt19937 reference;  // the standard library's MT19937, default seed 5489
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(fresh.NextUInt32(), reference()) << i;
  // The standard's own check: the 10000th output of the default seed.
  varrow::MersenneTwister again;
  uint32_t value = 0;
  for (int i = 0; i < 10000; ++i) value = again.NextUInt32();
  EXPECT_EQ(value, 4123659995u);
}

TEST(Random, ArraySeedGivesThePublishedOutput) {
  varrow::RandomSeedArray(kKeys, 4);
  for (uint32_t expected : kFirst) EXPECT_EQ(varrow::RandomUInt32(), expected);
  for (int i = 10; i < 995; ++i) varrow::RandomUInt32();
  for (uint32_t expected : kThroughThousand) EXPECT_EQ(varrow::RandomUInt32(), expected);
  for (double expected : kRealsAfter) EXPECT_NEAR(varrow::RandomRealHalfOpen(), expected, 5e-9);
}

TEST(Random, OutputFunctions) {
  struct Case {
    const char* name;
    double (*draw)();
    double expected;  // from the first output(s) after the array seed
  };
  const Case cases[] = {
      {"closed", varrow::RandomRealClosed, 1067595299.0 / 4294967295.0},
      {"half open", varrow::RandomRealHalfOpen, 1067595299.0 / 4294967296.0},
      {"open", varrow::RandomRealOpen, 1067595299.5 / 4294967296.0},
      // 53-bit resolution from two outputs, as Python's random() draws it.
      {"53-bit", varrow::RandomReal53, 0.24856890158782508},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    varrow::RandomSeedArray(kKeys, 4);
    EXPECT_DOUBLE_EQ(c.draw(), c.expected);
  }
  varrow::RandomSeedArray(kKeys, 4);
  EXPECT_EQ(varrow::RandomUInt31(), kFirst[0] >> 1);
}

TEST(Random, SameSeedSameSequence) {
  std::mt19937 reference(20240601u);
  varrow::RandomSeed(20240601u);
  std::vector<uint32_t> first;
  for (int i = 0; i < 700; ++i) {  // past one regeneration of the state
    first.push_back(varrow::RandomUInt32());
    ASSERT_EQ(first.back(), reference()) << i;
  }
  varrow::RandomSeed(20240601u);
  for (int i = 0; i < 700; ++i) ASSERT_EQ(varrow::RandomUInt32(), first[static_cast<std::size_t>(i)]) << i;
}

}  // namespace
