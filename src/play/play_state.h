// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace play {

// The numbers that fix the game.
inline constexpr int kCardCount = 50;
inline constexpr int kValueCount = 25;
inline constexpr int kSecondsPerGame = 60;
inline constexpr int kTickMilliseconds = 1000;

// The game's variables beside what the window's controls hold. Every field is a 16-bit signed
// integer and starts at 0 with the window.
struct PlayState {
  // Card value at each card position 1..50; index 0 is never used.
  std::array<std::int16_t, kCardCount + 1> deck{};
  // Copies of each card value 1..25 placed so far by the deal; 26..50 stay 0.
  std::array<std::int16_t, kCardCount + 1> dealtCount{};
  std::int16_t turnCount = 0;  // cards turned since the last judgement
  std::int16_t firstPos = 0;
  std::int16_t secondPos = 0;
  std::int16_t pairCount = 0;
  std::int16_t timeLeft = 0;  // seconds; above 0 exactly while a countdown runs
  std::int16_t gridCols = 0;
  std::int16_t gridRows = 0;
};

}  // namespace play
