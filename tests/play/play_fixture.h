// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include "fake_window.h"
#include "play.h"

// A window just loaded, its play state, and a deal that puts value v under positions 2v-1 and 2v,
// so that (1, 2) is a pair and (1, 3) is not.
class PlayTest : public ::testing::Test {
 public:
  void deal() { play::Deal(state, window, random); }
  void turn(int p) { play::TurnCard(state, window, p); }
  void judge() { play::Judge(state, window); }
  void tick(int times = 1) {
    for (int i = 0; i < times; ++i) play::Tick(state, window);
  }
  void playAgain() { play::PlayAgain(state, window); }
  void runOut() { tick(state.timeLeft); }

  int faceUpCount() {
    int count = 0;
    for (int p = 1; p <= play::kCardCount; ++p) count += window.faceUp(p) ? 1 : 0;
    return count;
  }
  int enabledBackCount() {
    int count = 0;
    for (int p = 1; p <= play::kCardCount; ++p) count += window.back(p).enabled ? 1 : 0;
    return count;
  }

  play::PlayState state;
  fake::Window window;
  fake::ScriptedRandom random = fake::inOrder();
};
