// Pseudo-random numbers: the Mersenne Twister MT19937 with its reference
// seeding and output functions. The free functions share one generator for
// the whole process, unguarded: use them from one thread.
#pragma once

#include <array>
#include <cstdint>

namespace varrow {

class MersenneTwister {
 public:
  static constexpr int kStateSize = 624;

  void Seed(uint32_t seed);
  void SeedArray(const uint32_t* keys, int count);
  uint32_t NextUInt32();

 private:
  void Regenerate();

  std::array<uint32_t, kStateSize> state_{};
  int position_ = kStateSize + 1;  // never seeded
};

void RandomSeed(uint32_t seed);
void RandomSeedArray(const uint32_t* keys, int count);
uint32_t RandomUInt32();
uint32_t RandomUInt31();       // 0 to 2^31 - 1
double RandomRealClosed();     // [0, 1]
double RandomRealHalfOpen();   // [0, 1)
double RandomRealOpen();       // (0, 1)
double RandomReal53();         // [0, 1) with 53-bit resolution, from two outputs

}  // namespace varrow
