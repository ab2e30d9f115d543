// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_source.h"

#include <chrono>
#include <random>
#include <utility>

#if defined(__linux__)
#include <time.h>
#endif

namespace play {
namespace {

constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15ULL;

// SplitMix64's finaliser: a bijection that spreads every input bit over the whole output.
std::uint64_t mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// The deal reads the clock before every draw, some 140 times; Linux's coarse monotonic clock
// costs a quarter of the precise one. Its coarseness does not matter: readings are mixed into the
// state, never a fresh start.
std::uint64_t monotonicNanoseconds() {
#if defined(__linux__) && defined(CLOCK_MONOTONIC_COARSE)
  timespec now{};
  if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0) {
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u +
           static_cast<std::uint64_t>(now.tv_nsec);
  }
#endif
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

}  // namespace

// Two games started within one tick of the coarse clock still deal apart.
ClockSeededRandom::ClockSeededRandom() : ClockSeededRandom(monotonicNanoseconds) {
  state_ ^= mix((std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}());
}

ClockSeededRandom::ClockSeededRandom(Clock clock)
    : clock_(std::move(clock)), state_(mix(clock_() + kGolden)) {}

// The reading is added to the state as an even step: with the odd step that every draw adds, the
// state then moves by an odd amount per draw whatever the reading, so even a clock that stands
// still leaves the full period of 2^64 states, each mixed into a different value. (XOR-ing the
// reading in could send the state back where it was after a couple of draws.) The multiplication
// spreads the reading's low bits, where it changes, over the word.
void ClockSeededRandom::reseedFromClock() {
  state_ += clock_() * (0xd6e8feb86659fd93ULL << 1);
}

float ClockSeededRandom::next() {
  state_ += kGolden;
  return unitInterval(static_cast<std::uint32_t>(mix(state_) >> 40));
}

float unitInterval(std::uint32_t raw24) {
  return static_cast<float>(raw24) * (1.0f / 16777216.0f);
}

}  // namespace play
