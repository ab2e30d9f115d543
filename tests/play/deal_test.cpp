// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "play_fixture.h"

namespace {

using play::kCardCount;
using play::kValueCount;

std::array<int, kValueCount + 2> faceValueCounts(fake::Window& window) {
  std::array<int, kValueCount + 2> counts{};
  for (int p = 1; p <= kCardCount; ++p) {
    const int v = std::stoi(window.face(p).text());
    counts.at(static_cast<std::size_t>(v >= 1 && v <= kValueCount ? v : kValueCount + 1))++;
  }
  return counts;
}

// A deal places every value 1..25 under exactly two faces, whatever the random source yields.
void expectTwentyFivePairs(const play::PlayState& state, fake::Window& window) {
  const auto counts = faceValueCounts(window);
  for (int v = 1; v <= kValueCount; ++v) EXPECT_EQ(counts[v], 2) << "value " << v;
  EXPECT_EQ(counts[kValueCount + 1], 0) << "faces outside 1..25";
  for (int v = 1; v <= kValueCount; ++v) EXPECT_EQ(state.dealtCount[v], 2) << "dealtCount " << v;
  for (int v = kValueCount + 1; v <= kCardCount; ++v) EXPECT_EQ(state.dealtCount[v], 0);
  for (int p = 1; p <= kCardCount; ++p) {
    EXPECT_EQ(window.face(p).text(), std::to_string(state.deck[p])) << "position " << p;
  }
}

TEST_F(PlayTest, DealPlacesTwentyFivePairsAndArmsTheCountdown) {
  // Values in a scrambled cycle, so that many draws are thrown away.
  std::vector<float> cycle;
  for (int i = 0; i < 400; ++i) cycle.push_back(static_cast<float>((i * 7) % 25) / 25.0f + 0.01f);
  random = fake::ScriptedRandom(cycle);
  deal();

  expectTwentyFivePairs(state, window);
  EXPECT_FALSE(window.command1.enabled);
  EXPECT_TRUE(window.timer1.ticking());
  EXPECT_EQ(window.timer1.interval, 1000);
  EXPECT_EQ(state.timeLeft, 60);
  EXPECT_EQ(window.label4.text(), "") << "the first tick shows the time, not the deal";
  EXPECT_EQ(faceUpCount(), 0) << "a deal turns no card";
  EXPECT_EQ(enabledBackCount(), kCardCount);
}

// A random source that gives up, by throwing, after `limit` draws: a deal caught in a cycle of
// values it cannot place fails the test instead of hanging it.
class DrawLimit : public play::RandomSource {
 public:
  DrawLimit(play::RandomSource& source, int limit) : source_(source), left_(limit) {}
  void reseedFromClock() override { source_.reseedFromClock(); }
  float next() override {
    if (left_-- <= 0) throw std::runtime_error("the deal drew without end");
    return source_.next();
  }

 private:
  play::RandomSource& source_;
  int left_;
};

// The clock-seeded source keeps varying while its clock stands still, whatever the reading, so a
// deal still ends. 3463755963560253285 once sent the generator round a cycle of two draws.
class FrozenClockDeal : public PlayTest, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(FrozenClockDeal, StillPlacesEveryPair) {
  play::ClockSeededRandom frozen([reading = GetParam()] { return reading; });
  for (int game = 0; game < 20; ++game) {
    DrawLimit limited(frozen, 100'000);
    ASSERT_NO_THROW(play::Deal(state, window, limited)) << "game " << game;
    expectTwentyFivePairs(state, window);
  }
}

INSTANTIATE_TEST_SUITE_P(ClockReadings, FrozenClockDeal,
                         ::testing::Values(0u, 1u, 2u, 3'463'755'963'560'253'285u,
                                           1'700'000'000'000'000'000u, (1ull << 32) - 1, 1ull << 32,
                                           (1ull << 32) + 1, (1ull << 63) - 1, 1ull << 63,
                                           (1ull << 63) + 1, UINT64_MAX - 1, UINT64_MAX));

// Real games, with the real clock, deal differently each time and from one window to the next.
TEST_F(PlayTest, ClockSeededDealsDiffer) {
  play::ClockSeededRandom one, other;
  play::Deal(state, window, one);
  const auto first = state.deck;
  play::Deal(state, window, one);
  EXPECT_NE(state.deck, first);
  play::Deal(state, window, other);
  EXPECT_NE(state.deck, first);
}

// The draw's 24 bits span the unit interval up to, and never including, 1.
TEST(ClockSeededRandom, RawDrawsSpanTheUnitInterval) {
  EXPECT_EQ(play::unitInterval(0), 0.0f);
  EXPECT_EQ(play::unitInterval(0xFFFFFF), std::nextafter(1.0f, 0.0f));
}

TEST(ClockSeededRandom, YieldsValuesInTheUnitInterval) {
  play::ClockSeededRandom random([] { return std::uint64_t{42}; });
  std::array<int, kValueCount> seen{};
  for (int i = 0; i < 10000; ++i) {
    random.reseedFromClock();
    const float u = random.next();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
    seen[static_cast<std::size_t>(u * kValueCount)]++;
  }
  for (int v = 0; v < kValueCount; ++v) EXPECT_GT(seen[v], 250) << "band " << v + 1;
}

TEST_F(PlayTest, EveryDrawIsPrecededByAReseed) {
  // Values 1, 1, 1 (thrown away), 2, 2, ...: one retry in all.
  std::vector<float> values{fake::uFor(1), fake::uFor(1), fake::uFor(1)};
  for (int p = 3; p <= kCardCount; ++p) values.push_back(fake::uFor((p + 1) / 2));
  random = fake::ScriptedRandom(values);
  deal();
  EXPECT_EQ(random.reseeds, kCardCount + 1);
  EXPECT_EQ(window.face(3).text(), "2");
}

// The draw maps u to v = integer part of (u * 25) + 1, worked in double precision.
struct DrawCase {
  const char* name;
  float u;
  const char* value;
};

void PrintTo(const DrawCase& c, std::ostream* out) {
  *out << c.name;
}

class DrawMapping : public PlayTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawMapping, FirstPositionGetsTheDrawnValue) {
  // Only the first position matters; the rest fill from a cycle of every value.
  std::vector<float> values{GetParam().u};
  for (int i = 0; i < 200; ++i) values.push_back(fake::uFor(i % kValueCount + 1));
  random = fake::ScriptedRandom(values);
  deal();
  EXPECT_EQ(window.face(1).text(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, DrawMapping,
    ::testing::Values(DrawCase{"Zero", 0.0f, "1"},
                      // 0.04f lies just below 0.04, so u * 25 falls short of 1 in double precision.
                      DrawCase{"JustBelowTheSecondBand", 0.04f, "1"},
                      DrawCase{"SecondBand", 0.0400001f, "2"}, DrawCase{"Half", 0.5f, "13"},
                      DrawCase{"LargestBelowOne", std::nextafter(1.0f, 0.0f), "25"},
                      // A draw of 1 would give 26, a number without a partner.
                      DrawCase{"LargestRawDraw", play::unitInterval(0xFFFFFF), "25"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayTest, LastPositionGetsTheOnlyValueLeftWithOneCopy) {
  // Positions 1..49 as in order, leaving value 25 with one copy; then draws of 3 and 7 are
  // thrown away until 25 comes up.
  std::vector<float> values;
  for (int p = 1; p <= 49; ++p) values.push_back(fake::uFor((p + 1) / 2));
  values.insert(values.end(), {fake::uFor(3), fake::uFor(7), fake::uFor(25)});
  random = fake::ScriptedRandom(values);
  deal();
  EXPECT_EQ(window.face(50).text(), "25");
  EXPECT_EQ(random.reseeds, kCardCount + 2);
}

TEST_F(PlayTest, DealRewritesTheNumberOfACardLyingFaceUp) {
  deal();
  tick(5);
  playAgain();  // mid-countdown: the deal button comes back while turns still count
  turn(1);
  ASSERT_TRUE(window.faceUp(1));
  std::vector<float> values;
  for (int p = 1; p <= kCardCount; ++p) values.push_back(fake::uFor(kValueCount - (p - 1) / 2));
  random = fake::ScriptedRandom(values);
  deal();
  EXPECT_TRUE(window.faceUp(1));
  EXPECT_EQ(window.face(1).text(), "25");
}

TEST_F(PlayTest, DealDuringARunningCountdownStartsItAgain) {
  deal();
  tick(20);
  playAgain();
  window.timer1.interval = 0;  // only the deal sets the period again
  deal();
  EXPECT_EQ(state.timeLeft, 60);
  EXPECT_EQ(window.timer1.interval, 1000);
  EXPECT_EQ(window.label4.text(), "40") << "the shown time changes only with the next tick";
  tick();
  EXPECT_EQ(window.label4.text(), "59");
}

TEST_F(PlayTest, DealLeavesTheCountAndTheOtherButtons) {
  deal();
  turn(1);
  turn(2);
  judge();
  deal();  // a direct call: the deal button is disabled during a countdown
  EXPECT_EQ(state.pairCount, 1);
  EXPECT_EQ(window.label3.text(), "1");
  EXPECT_FALSE(window.command3.enabled);
  EXPECT_FALSE(window.command2.enabled);
}

}  // namespace
