// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

namespace play {

// The deal's random source: re-seeded from a clock before every draw.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void reseedFromClock() = 0;
  // A value u with 0 <= u < 1.
  virtual float next() = 0;
};

// Re-seeding mixes the clock reading into the generator's state instead of restarting a sequence
// fixed by that reading, so draws keep varying while the clock stands still (a coarse clock, or
// many draws within one tick).
class ClockSeededRandom final : public RandomSource {
 public:
  using Clock = std::function<std::uint64_t()>;

  // Reads the monotonic clock in nanoseconds; starts from a state of the system's entropy.
  ClockSeededRandom();
  explicit ClockSeededRandom(Clock clock);

  void reseedFromClock() override;
  float next() override;

 private:
  Clock clock_;
  std::uint64_t state_;
};

// A draw's top 24 bits as a value u with 0 <= u < 1: they fill a float's mantissa exactly, so the
// largest gives the largest float below 1, never 1 itself.
float unitInterval(std::uint32_t raw24);

}  // namespace play
