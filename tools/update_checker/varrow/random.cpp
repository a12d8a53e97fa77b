/*
 * Produces 32-bit random numbers with the Mersenne Twister and scales them into other ranges.
 * Seeding fills the state and moves the position to its end, so the next draw renews the whole
 * block before taking a word from it. The free functions draw from one shared generator, so each
 * draw or seed affects the sequence that later callers see.
 */
#include "tools/update_checker/varrow/random.h"

#include <algorithm>

namespace varrow {

namespace {

constexpr int kShift = 397;
constexpr uint32_t kMatrix = 0x9908B0DFu;
constexpr uint32_t kUpperMask = 0x80000000u;
constexpr uint32_t kLowerMask = 0x7FFFFFFFu;
constexpr uint32_t kDefaultSeed = 5489u;

// Made at first use, so it does not depend on the order in which static objects are initialised.
MersenneTwister& SharedGenerator() {
  static MersenneTwister generator;
  return generator;
}

}  // namespace

void MersenneTwister::Seed(uint32_t seed) {
  state_[0] = seed;
  for (int i = 1; i < kStateSize; ++i) {
    state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<uint32_t>(i);
  }
  position_ = kStateSize;
}

void MersenneTwister::SeedArray(const uint32_t* keys, int count) {
  // Gives each state word a start value and sets the position that forces a renewal; the keys are
  // then mixed into it.
  Seed(19650218u);
  int i = 1;
  int j = 0;
  // The larger count ensures that each key is used; a shorter key list is repeated.
  for (int k = std::max(kStateSize, count); k > 0; --k) {
    // An empty key list mixes in nothing rather than reading past it.
    const uint32_t key = count > 0 ? keys[j] : 0u;
    state_[i] = (state_[i] ^ ((state_[i - 1] ^ (state_[i - 1] >> 30)) * 1664525u)) + key + static_cast<uint32_t>(j);
    ++i;
    ++j;
    if (i >= kStateSize) {
      state_[0] = state_[kStateSize - 1];
      i = 1;
    }
    if (j >= count) j = 0;
  }
  for (int k = kStateSize - 1; k > 0; --k) {
    state_[i] = (state_[i] ^ ((state_[i - 1] ^ (state_[i - 1] >> 30)) * 1566083941u)) - static_cast<uint32_t>(i);
    ++i;
    if (i >= kStateSize) {
      state_[0] = state_[kStateSize - 1];
      i = 1;
    }
  }
  state_[0] = 0x80000000u;  // the state is never all zeros
}

void MersenneTwister::Regenerate() {
  auto twist = [](uint32_t upper, uint32_t lower, uint32_t ahead) {
    const uint32_t y = (upper & kUpperMask) | (lower & kLowerMask);
    return ahead ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
  };
  int k = 0;
  for (; k < kStateSize - kShift; ++k) state_[k] = twist(state_[k], state_[k + 1], state_[k + kShift]);
  // The index has wrapped round: these words build on ones already renewed in this pass, so the
  // ascending order matters.
  for (; k < kStateSize - 1; ++k) state_[k] = twist(state_[k], state_[k + 1], state_[k + kShift - kStateSize]);
  state_[kStateSize - 1] = twist(state_[kStateSize - 1], state_[0], state_[kShift - 1]);
  position_ = 0;
}

uint32_t MersenneTwister::NextUInt32() {
  if (position_ >= kStateSize) {
    // One past the end marks a generator not yet seeded.
    if (position_ == kStateSize + 1) Seed(kDefaultSeed);
    Regenerate();
  }
  uint32_t y = state_[position_++];
  // Tempering changes only the returned value; the stored word stays as it is for the next
  // renewal.
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

void RandomSeed(uint32_t seed) { SharedGenerator().Seed(seed); }
void RandomSeedArray(const uint32_t* keys, int count) { SharedGenerator().SeedArray(keys, count); }
uint32_t RandomUInt32() { return SharedGenerator().NextUInt32(); }
uint32_t RandomUInt31() { return RandomUInt32() >> 1; }
// Scaling by 2^32 - 1 lets the largest draw reach 1, while 2^32 in the next function keeps it
// below. The added half in RandomRealOpen also keeps 0 out.
double RandomRealClosed() { return RandomUInt32() * (1.0 / 4294967295.0); }
double RandomRealHalfOpen() { return RandomUInt32() * (1.0 / 4294967296.0); }
double RandomRealOpen() { return (static_cast<double>(RandomUInt32()) + 0.5) * (1.0 / 4294967296.0); }

double RandomReal53() {
  // 27 and 26 bits join into a 53-bit integer, a * 2^26 + b, which a double holds exactly;
  // dividing by 2^53 keeps it below 1. Separate statements fix the order of the two draws.
  const uint32_t a = RandomUInt32() >> 5;
  const uint32_t b = RandomUInt32() >> 6;
  return (a * 67108864.0 + b) * (1.0 / 9007199254740992.0);
}

}  // namespace varrow
