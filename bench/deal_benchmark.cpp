// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a deal takes, re-seeding from the steady clock before every draw, beside a plain
// std::shuffle of the same 50 values.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "fake_window.h"
#include "play.h"

namespace {

void BM_Deal(benchmark::State& bench) {
  play::PlayState state;
  fake::Window window;
  play::ClockSeededRandom random;
  for (auto _ : bench) {
    play::Deal(state, window, random);
    benchmark::DoNotOptimize(state.deck);
  }
}
BENCHMARK(BM_Deal);

void BM_DealFrozenClock(benchmark::State& bench) {
  play::PlayState state;
  fake::Window window;
  play::ClockSeededRandom random([] { return std::uint64_t{12345}; });
  for (auto _ : bench) {
    play::Deal(state, window, random);
    benchmark::DoNotOptimize(state.deck);
  }
}
BENCHMARK(BM_DealFrozenClock);

void BM_StdShuffle(benchmark::State& bench) {
  std::array<std::int16_t, play::kCardCount> deck{};
  for (int p = 0; p < play::kCardCount; ++p) deck[p] = static_cast<std::int16_t>(p / 2 + 1);
  std::mt19937 engine(std::random_device{}());
  for (auto _ : bench) {
    std::shuffle(deck.begin(), deck.end(), engine);
    benchmark::DoNotOptimize(deck);
  }
}
BENCHMARK(BM_StdShuffle);

}  // namespace
