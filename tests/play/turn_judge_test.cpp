// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <limits>

#include "play_fixture.h"

namespace {

using play::kCardCount;

// Exercises turning and judging cards through the fixture, checking both the play state and the
// fake window's labels and buttons. A typical test deals, turns two positions and judges, since a
// judgement needs two turned cards and sets the turn count back to 0. The fixture's deal is in
// order, so position p holds (p + 1) / 2, and the tests pick pairs and mismatches by position
// alone. Other cases cover clicks without a countdown, a third turn, positions off the grid and a
// judgement asked for too early.
TEST_F(PlayTest, FirstTurnShowsOneFaceAndKeepsTheOtherBacksOpen) {
  deal();
  turn(7);
  EXPECT_TRUE(window.faceUp(7));
  EXPECT_EQ(faceUpCount(), 1);
  EXPECT_EQ(state.firstPos, 7);
  EXPECT_EQ(enabledBackCount(), kCardCount);
  EXPECT_FALSE(window.command2.enabled);
}

TEST_F(PlayTest, SecondTurnLocksEveryBackAndOffersTheJudgement) {
  deal();
  turn(7);
  // The deal has disabled the deal button already; the second turn must disable it itself.
  window.command1.enabled = true;
  turn(30);
  EXPECT_TRUE(window.faceUp(7));
  EXPECT_TRUE(window.faceUp(30));
  EXPECT_EQ(state.secondPos, 30);
  EXPECT_EQ(enabledBackCount(), 0);
  EXPECT_FALSE(window.command1.enabled);
  EXPECT_TRUE(window.command2.enabled);
}

// Judging keeps a pair of equal faces up and counts it, turns any other pair down, and opens the
// backs again for the next pair.
struct JudgeCase {
  // Becomes the suffix of the test's name, so it must be unique in the list and made of letters
  // and digits.
  const char* name;
  int first, second;
  // Follows from the in-order deal: 50 and 49 both hold 25, while 10 holds 5 and 41 holds 21.
  bool match;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// JudgeCase.
void PrintTo(const JudgeCase& c, std::ostream* out) {
  *out << c.name;
}

class JudgeTest : public PlayTest, public ::testing::WithParamInterface<JudgeCase> {};

TEST_P(JudgeTest, KeepsOrTurnsBackThePair) {
  const JudgeCase& c = GetParam();
  deal();
  turn(c.first);
  turn(c.second);
  judge();
  EXPECT_EQ(window.faceUp(c.first), c.match);
  EXPECT_EQ(window.faceUp(c.second), c.match);
  // Not implied by the checks above: a card with both labels shown, or both hidden, is neither
  // face up nor face down.
  EXPECT_EQ(window.faceDown(c.first), !c.match);
  EXPECT_EQ(window.faceDown(c.second), !c.match);
  EXPECT_EQ(state.pairCount, c.match ? 1 : 0);
  // The label stays blank, not "0", until the first match.
  EXPECT_EQ(window.label3.text(), c.match ? "1" : "");
  EXPECT_EQ(state.turnCount, 0);
  EXPECT_EQ(enabledBackCount(), kCardCount);
  EXPECT_FALSE(window.command1.enabled);
  EXPECT_FALSE(window.command2.enabled);
}

INSTANTIATE_TEST_SUITE_P(Pairs, JudgeTest,
                         ::testing::Values(JudgeCase{"Match", 1, 2, true},
                                           JudgeCase{"MatchTurnedInReverse", 50, 49, true},
                                           JudgeCase{"Mismatch", 1, 3, false},
                                           JudgeCase{"MismatchAcrossTheGrid", 10, 41, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayTest, PairCountShowsEveryNewMatch) {
  deal();
  for (int v = 1; v <= 3; ++v) {
    turn(2 * v - 1);
    turn(2 * v);
    judge();
    EXPECT_EQ(window.label3.text(), std::to_string(v));
  }
  // Positions 7 and 9 hold 4 and 5.
  turn(7);
  turn(9);
  judge();
  EXPECT_EQ(window.label3.text(), "3") << "a mismatch leaves the count shown";
}

TEST_F(PlayTest, JudgeComparesTheFacesNotTheDeck) {
  deal();
  // Position 3 was dealt a 2, and state.deck still says so; only the label now matches position 1.
  window.face(3).label_text = "1";
  turn(1);
  turn(3);
  judge();
  EXPECT_EQ(state.pairCount, 1);
}

// Backs answer clicks only while a countdown runs: before the first deal every face is blank, and
// after play again the faces still hold the last game's numbers.
struct IdleCase {
  const char* name;
  // Takes the fixture as an argument because the cases are built before any fixture exists; a
  // plain function pointer is enough for lambdas that capture nothing.
  void (*prepare)(PlayTest&);
};

void PrintTo(const IdleCase& c, std::ostream* out) {
  *out << c.name;
}

class IdleTurn : public PlayTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdleTurn, ChangesNothing) {
  GetParam().prepare(*this);
  // Copied after the preparation, so that only the effect of the two turns is compared.
  const play::PlayState before = state;
  const int faceUpBefore = faceUpCount();
  turn(5);
  turn(6);
  EXPECT_EQ(state.turnCount, before.turnCount);
  EXPECT_EQ(faceUpCount(), faceUpBefore);
  EXPECT_FALSE(window.command2.enabled);
  EXPECT_TRUE(window.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(NoCountdown, IdleTurn,
                         ::testing::Values(IdleCase{"BeforeTheFirstDeal", [](PlayTest&) {}},
                                           IdleCase{"AfterTheTimeOut",
                                                    [](PlayTest& t) {
                                                      t.deal();
                                                      // Ticks as often as timeLeft says at the call, which
                                                      // is 60 right after a deal.
                                                      t.runOut();
                                                    }},
                                           IdleCase{"AfterPlayAgainFollowingTheTimeOut",
                                                    [](PlayTest& t) {
                                                      t.deal();
                                                      t.runOut();
                                                      t.playAgain();
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayTest, BeforeTheFirstDealTheDealButtonStaysAvailable) {
  turn(1);
  turn(2);
  EXPECT_TRUE(window.command1.enabled);
  deal();
  turn(1);
  turn(2);
  judge();
  EXPECT_EQ(window.label3.text(), "1");
}

TEST_F(PlayTest, AThirdTurnIsRefusedWithTheWarning) {
  deal();
  turn(1);
  turn(3);
  // Only play again can open the backs here; a direct call stands for a click that slips through.
  window.back(5).enabled = true;
  turn(5);
  // Must stop the test on failure, since the lines below index the first message.
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].prompt, "もうめくれません。");
  EXPECT_EQ(window.messages[0].title, "警告");
  EXPECT_TRUE(window.faceDown(5));
  EXPECT_TRUE(window.command2.enabled);
  judge();
  EXPECT_TRUE(window.faceDown(1)) << "the judgement still follows";
  EXPECT_EQ(state.turnCount, 0);
}

TEST_F(PlayTest, RefusedTurnsNeverOverflowTheTurnCount) {
  deal();
  turn(1);
  turn(3);
  // Starts one below the limit: the first refused turn reaches 32767 and the next two must leave
  // it there, each still giving its warning.
  state.turnCount = std::numeric_limits<std::int16_t>::max() - 1;
  for (int i = 0; i < 3; ++i) turn(5);
  EXPECT_EQ(state.turnCount, std::numeric_limits<std::int16_t>::max());
  EXPECT_EQ(window.messages.size(), 3u);
  judge();
  EXPECT_EQ(state.turnCount, 0);
}

// A position outside 1..50 names no card.
class OutsideTheGrid : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(OutsideTheGrid, TurnsNothing) {
  deal();
  turn(GetParam());
  EXPECT_EQ(state.turnCount, 0);
  EXPECT_EQ(faceUpCount(), 0);
}

// 0 and 51 are the nearest misses. The fake has an unused label at index 0, so a wrongly accepted
// 0 would not throw, and faceUpCount() skips it; the turn count has to show it.
INSTANTIATE_TEST_SUITE_P(Positions, OutsideTheGrid, ::testing::Values(-1, 0, 51, 32767));

TEST_F(PlayTest, JudgeWithoutTwoTurnedCardsChangesNothing) {
  deal();
  turn(4);
  judge();
  // The lone card stays turned and counted, as the first of a pair still to be completed.
  EXPECT_EQ(state.turnCount, 1);
  EXPECT_TRUE(window.faceUp(4));
  EXPECT_EQ(window.label3.text(), "");
}

}  // namespace
