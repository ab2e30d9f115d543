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

TEST_F(PlayTest, TimeOutLocksTheGameAndOffersPlayAgain) {
  deal();
  turn(1);
  turn(2);
  judge();
  turn(5);
  turn(7);
  ASSERT_TRUE(window.command2.enabled) << "two cards wait for the judgement";
  runOut();
  EXPECT_EQ(enabledBackCount(), 0);
  EXPECT_FALSE(window.command2.enabled) << "the judgement is no longer offered";
  EXPECT_TRUE(window.command3.enabled);
  EXPECT_EQ(state.pairCount, 0);
  EXPECT_EQ(window.label3.text(), "1") << "the last count stays shown until play again";
  EXPECT_TRUE(window.faceUp(1));
  EXPECT_TRUE(window.faceUp(5)) << "the time-out leaves every card as it lies";
  EXPECT_TRUE(window.faceUp(7));
}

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
  EXPECT_TRUE(window.command3.enabled) << "play again stays available";
  EXPECT_EQ(window.label3.text(), "");
  EXPECT_EQ(window.label4.text(), "0") << "the last time stays until the next deal's first tick";
  EXPECT_EQ(window.face(1).text(), "1") << "faces keep their numbers until the next deal";
}

TEST_F(PlayTest, PlayAgainDuringTheCountdownKeepsTheClockAndTheCount) {
  deal();
  turn(1);
  turn(2);
  judge();
  tick(10);
  playAgain();
  EXPECT_TRUE(window.timer1.ticking());
  EXPECT_EQ(state.timeLeft, 50);
  EXPECT_EQ(state.pairCount, 1);
  EXPECT_TRUE(window.faceDown(1));
  turn(3);
  turn(4);
  judge();
  EXPECT_EQ(window.label3.text(), "2") << "the next match counts on";
  tick();
  EXPECT_EQ(window.label4.text(), "49");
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
    runOut();
    playAgain();
  }
}

}  // namespace
