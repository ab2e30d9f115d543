// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <set>

#include "window_fixture.h"

namespace {

// A whole game through the real widgets: the player finds every pair, which ends the game, and
// play again prepares the next game.
TEST_F(WindowTest, WholeGameIsPlayedAndReadOffTheWidgets) {
  deal();
  EXPECT_FALSE(button("Command1")->isEnabled());
  std::set<QString> values;
  for (int p = 1; p <= 50; ++p) values.insert(face(p)->text());
  EXPECT_EQ(values.size(), 25u);

  ASSERT_TRUE(tick());
  EXPECT_EQ(single("Label4")->text(), "59");

  // A mismatch first: position 1 with a card that does not match it.
  int other = 2;
  while (other == partnerOf(1)) ++other;
  turn(1);
  turn(other);
  EXPECT_TRUE(button("Command2")->isEnabled());
  judge();
  EXPECT_TRUE(faceDown(1));
  EXPECT_TRUE(faceDown(other));
  EXPECT_EQ(single("Label3")->text(), "");

  int found = 0;
  for (int p = 1; p <= 50; ++p) {
    if (faceUp(p)) continue;
    turn(p);
    turn(partnerOf(p));
    judge();
    ++found;
    EXPECT_EQ(single("Label3")->text(), QString::number(found));
    tick();
  }
  EXPECT_EQ(found, 25);
  for (int p = 1; p <= 50; ++p) EXPECT_TRUE(faceUp(p)) << p;
  // The last pair ended the game at once: the clock stopped with the seconds left, the score.
  EXPECT_FALSE(timer()->isActive());
  EXPECT_EQ(single("Label4")->text(), "35");
  EXPECT_TRUE(button("Command3")->isEnabled());
  EXPECT_EQ(focused(), "Command3");
  EXPECT_TRUE(endNotice()->isVisible());
  EXPECT_EQ(endNoticeText()->accessibleName(), "全部そろいました、残り時間 35秒");
  EXPECT_FALSE(button("Command2")->isEnabled());
  EXPECT_EQ(single("Label3")->text(), "25") << "the last count stays until play again";

  playAgain();
  for (int p = 1; p <= 50; ++p) EXPECT_TRUE(faceDown(p)) << p;
  EXPECT_EQ(single("Label3")->text(), "");
  EXPECT_TRUE(button("Command1")->isEnabled());

  turn(1);
  EXPECT_TRUE(faceDown(1)) << "no turn before the next deal";
  deal();
  turn(1);
  EXPECT_TRUE(faceUp(1));
}

// On a touchscreen a tap is a click: taps deal, turn a pair and judge it.
TEST_F(WindowTest, TapsPlayAsClicksDo) {
  tap(button("Command1"));
  ASSERT_TRUE(timer()->isActive()) << "a tap on 混ぜ合わせ deals";
  const int partner = partnerOf(1);
  tap(back(1));
  tap(back(partner));
  EXPECT_TRUE(faceUp(1));
  EXPECT_TRUE(faceUp(partner));
  tap(button("Command2"));
  EXPECT_EQ(single("Label3")->text(), "1");
}

TEST_F(WindowTest, TimeOutLocksTheCardsWhereTheyLie) {
  deal();
  turn(4);
  runOut();
  EXPECT_TRUE(faceUp(4));
  EXPECT_EQ(focused(), "Command3") << "Space plays again";
  for (int p = 1; p <= 50; ++p) EXPECT_FALSE(back(p)->isEnabled()) << p;
  turn(5);
  EXPECT_TRUE(faceDown(5));
  playAgain();
  EXPECT_TRUE(faceDown(4));
  deal();
  turn(4);
  turn(partnerOf(4));
  EXPECT_TRUE(button("Command2")->isEnabled()) << "a new pair, not one carried over";
  judge();
  EXPECT_EQ(single("Label3")->text(), "1");
}

// After the first game, play again is no longer there to press in the middle of the next one: a
// found pair stays face up and counted once, and the clock cannot be started over.
TEST_F(WindowTest, PlayAgainCannotBePressedMidGame) {
  deal();
  runOut();
  playAgain();
  deal();
  for (int i = 0; i < 10; ++i) tick();
  turn(1);
  turn(partnerOf(1));
  judge();
  ASSERT_EQ(single("Label3")->text(), "1");
  EXPECT_FALSE(button("Command3")->isEnabled());
  playAgain();
  EXPECT_TRUE(faceUp(1)) << "the found pair stays face up";
  EXPECT_FALSE(button("Command1")->isEnabled()) << "no new deal, no new countdown";
  tick();
  EXPECT_EQ(single("Label4")->text(), "49");
  EXPECT_EQ(single("Label3")->text(), "1");
}

// The real timer, once: a deal and a little over a second of the real event loop show 59.
TEST_F(WindowTest, RealTimerTicksOnceASecond) {
  deal();
  EXPECT_TRUE(QTest::qWaitFor([this] { return !single("Label4")->text().isEmpty(); }, 5000));
  EXPECT_EQ(single("Label4")->text(), "59");
}

}  // namespace
