#include "random_source.h"

#include <chrono>
#include <utility>

namespace play {
namespace {

constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15ULL;

// SplitMix64's finaliser: a bijection that spreads every input bit over the whole output.
std::uint64_t mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t steadyNanoseconds() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

}  // namespace

ClockSeededRandom::ClockSeededRandom() : ClockSeededRandom(steadyNanoseconds) {}

ClockSeededRandom::ClockSeededRandom(Clock clock)
    : clock_(std::move(clock)), state_(mix(clock_() + kGolden)) {}

void ClockSeededRandom::reseedFromClock() { state_ ^= mix(clock_()); }

float ClockSeededRandom::next() {
  state_ += kGolden;
  // The top 24 bits fill a float's mantissa exactly, so the result stays below 1.
  return static_cast<float>(mix(state_) >> 40) * (1.0f / 16777216.0f);
}

}  // namespace play
