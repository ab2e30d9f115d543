// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play_fixture.h"

namespace {

using play::kCardCount;

TEST_F(PlayTest, CountdownShowsFiftyNineDownToZero) {
  deal();
  tick();
  EXPECT_EQ(window.label4.text(), "59");
  tick(58);
  EXPECT_EQ(window.label4.text(), "1");
  EXPECT_TRUE(window.timer1.ticking());
  EXPECT_FALSE(window.command3.enabled);
  tick();
  EXPECT_EQ(window.label4.text(), "0");
  EXPECT_FALSE(window.timer1.ticking()) << "the sixtieth tick is the last";
  EXPECT_FALSE(window.timer1.enabled);
  EXPECT_EQ(window.timer1.interval, 0);
}

// A game ends at the time-out, or at once when its last pair is found: the judgement, the timer
// and every back stop, play again is offered with the keyboard focus on it, and the next game
// starts from a first turn and a count of 0. The boxes keep what the player reads: the seconds
// left and the pairs found. Until then every second counts, the last one too. The window is told
// once, and why, after play again has the focus.
struct Ending {
  const char* name;
  int ticksBefore;  // before the first turn; 59 leaves the last second
  int pairsFound;   // 25: the game ends with the last judgement
  const char* secondsShown;
  const char* pairsShown;
  play::GameEnd told;
};

void PrintTo(const Ending& row, std::ostream* out) {
  *out << row.name;
}

class EndingTest : public PlayTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndingTest, LocksTheGameAndOffersPlayAgain) {
  const Ending& row = GetParam();
  deal();
  tick(row.ticksBefore);
  for (int v = 1; v <= row.pairsFound; ++v) {
    turn(2 * v - 1);
    turn(2 * v);
    judge();
  }
  if (state.timeLeft > 0) {
    turn(49);
    turn(47);
    ASSERT_TRUE(window.command2.enabled) << "two cards wait for the judgement";
    runOut();
  }
  EXPECT_EQ(enabledBackCount(), 0);
  EXPECT_FALSE(window.command2.enabled) << "the judgement is no longer offered";
  EXPECT_TRUE(window.command3.enabled);
  EXPECT_EQ(window.command3.focusGiven, 1);
  EXPECT_FALSE(window.timer1.enabled);
  EXPECT_EQ(window.timer1.interval, 0);
  EXPECT_EQ(state.pairCount, 0);
  EXPECT_EQ(state.turnCount, 0);
  EXPECT_EQ(window.label4.text(), row.secondsShown);
  EXPECT_EQ(window.label3.text(), row.pairsShown) << "the last count stays shown until play again";
  EXPECT_TRUE(window.faceUp(49)) << "the end leaves every card as it lies";
  ASSERT_EQ(window.ends.size(), 1u);
  EXPECT_EQ(window.ends[0].end, row.told);
  EXPECT_TRUE(window.ends[0].playAgainOffered);
  EXPECT_EQ(window.ends[0].playAgainFocused, 1) << "told after play again has the focus";
  tick();
  EXPECT_EQ(window.label4.text(), row.secondsShown) << "a late tick changes nothing";
  turn(50);
  judge();
  EXPECT_EQ(state.turnCount, 0) << "no turn after the end";
  EXPECT_EQ(window.ends.size(), 1u) << "a late tick or judgement tells no second end";
}

using Reason = play::GameEnd::Reason;

INSTANTIATE_TEST_SUITE_P(
    Games, EndingTest,
    ::testing::Values(
        Ending{"TimeOutWithAPairFound", 5, 1, "0", "1", {Reason::TimeOut, 0}},
        Ending{"TimeOutWithNoPairFound", 5, 0, "0", "", {Reason::TimeOut, 0}},
        Ending{"AllPairsFound", 5, 25, "55", "25", {Reason::AllPairsFound, 55}},
        Ending{"AllPairsFoundInTheLastSecond", 59, 25, "1", "25", {Reason::AllPairsFound, 1}},
        Ending{"PairFoundInTheLastSecond", 59, 1, "0", "1", {Reason::TimeOut, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayTest, LateTickAfterTheTimeOutChangesNothing) {
  deal();
  runOut();
  tick();
  EXPECT_EQ(state.timeLeft, 0);
  EXPECT_EQ(window.label4.text(), "0");
}

// A pair left waiting for its judgement at the time-out or at play again is dropped: the next
// game starts with a first turn, can be judged, and no card pairs with itself.
struct DroppedTurnCase {
  const char* name;
  int turnsBefore;
  bool timeOut;  // otherwise play again during the countdown
};

void PrintTo(const DroppedTurnCase& c, std::ostream* out) {
  *out << c.name;
}

class DroppedTurns : public PlayTest, public ::testing::WithParamInterface<DroppedTurnCase> {};

TEST_P(DroppedTurns, NextGameStartsWithAFirstTurn) {
  const DroppedTurnCase& c = GetParam();
  deal();
  for (int i = 1; i <= c.turnsBefore; ++i) turn(i == 1 ? 1 : 3);
  if (c.timeOut) runOut();
  playAgain();
  EXPECT_FALSE(window.command2.enabled);
  EXPECT_EQ(faceUpCount(), 0);
  if (c.timeOut) deal();

  turn(1);  // the card turned first in the game before
  EXPECT_EQ(state.turnCount, 1);
  EXPECT_FALSE(window.command2.enabled) << "one card alone is never judged";
  turn(2);
  judge();
  EXPECT_TRUE(window.faceUp(1));
  EXPECT_TRUE(window.faceUp(2));
  EXPECT_TRUE(window.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(WaitingTurns, DroppedTurns,
                         ::testing::Values(DroppedTurnCase{"TimeOutAfterOneTurn", 1, true},
                                           DroppedTurnCase{"TimeOutAfterTwoTurns", 2, true},
                                           DroppedTurnCase{"PlayAgainAfterOneTurn", 1, false},
                                           DroppedTurnCase{"PlayAgainAfterTwoTurns", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayTest, PlayAgainTurnsEveryCardDown) {
  deal();
  turn(1);
  turn(2);
  judge();
  runOut();
  playAgain();
  for (int p = 1; p <= kCardCount; ++p) EXPECT_TRUE(window.faceDown(p)) << p;
  EXPECT_EQ(enabledBackCount(), kCardCount);
  EXPECT_TRUE(window.command1.enabled);
  EXPECT_EQ(window.command1.focusGiven, 1) << "Space deals next";
  EXPECT_EQ(window.label3.text(), "");
  EXPECT_EQ(window.label4.text(), "0") << "the last time stays until the next deal's first tick";
  EXPECT_EQ(window.face(1).text(), "1") << "faces keep their numbers until the next deal";
}

// Play again is offered from the end of a game until it is pressed, and no longer: pressed
// during a countdown it could turn found pairs face down to be counted again, or start a new
// countdown on top of the old count.
TEST_F(PlayTest, PlayAgainIsOfferedOnlyFromTheEndOfAGameUntilPressed) {
  EXPECT_FALSE(window.command3.enabled) << "not before the first game ends";
  deal();
  runOut();
  ASSERT_TRUE(window.command3.enabled);
  playAgain();
  EXPECT_FALSE(window.command3.enabled);
  deal();
  turn(1);
  turn(2);
  judge();
  for (int second = 1; second < play::kSecondsPerGame; ++second) {
    tick();
    ASSERT_FALSE(window.command3.enabled) << "during the countdown, second " << second;
  }
  tick();
  EXPECT_TRUE(window.command3.enabled) << "offered again at the time-out";
}

// Each game counts its pairs from 0, however many the game before found.
TEST_F(PlayTest, EveryGameCountsFromZero) {
  deal();
  for (int v = 1; v <= 3; ++v) {
    turn(2 * v - 1);
    turn(2 * v);
    judge();
  }
  ASSERT_EQ(window.label3.text(), "3");
  runOut();
  playAgain();
  EXPECT_EQ(state.pairCount, 0);
  deal();
  turn(1);
  turn(2);
  judge();
  EXPECT_EQ(window.label3.text(), "1");
  playAgain();  // a direct call: mid-countdown the button is disabled
  EXPECT_EQ(state.pairCount, 0);
}

TEST_F(PlayTest, GameAfterGameHasNoDeadEnd) {
  for (int game = 0; game < 3; ++game) {
    deal();
    for (int v = 1; v <= 25; ++v) {
      turn(2 * v - 1);
      turn(2 * v);
      judge();
    }
    EXPECT_EQ(window.label3.text(), "25");
    ASSERT_TRUE(window.command3.enabled) << "the last pair ends the game";
    EXPECT_EQ(window.ends.size(), static_cast<std::size_t>(game) + 1) << "each game's end told";
    playAgain();
  }
}

}  // namespace
