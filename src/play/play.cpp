// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play.h"

#include <limits>
#include <string>

namespace play {
namespace {

constexpr const char* kRefusalPrompt = "もうめくれません。";
constexpr const char* kRefusalTitle = "警告";

bool isCardPosition(int position) {
  return position >= 1 && position <= kCardCount;
}

void setBacksEnabled(WindowOps& window, bool enabled) {
  LabelArray& backs = window.Label2();
  for (int p = 1; p <= kCardCount; ++p) backs.element(p).setEnabled(enabled);
}

void showFace(WindowOps& window, int position) {
  window.Label2().element(position).setVisible(false);
  window.Label1().element(position).setVisible(true);
}

void showBack(WindowOps& window, int position) {
  window.Label2().element(position).setVisible(true);
  window.Label1().element(position).setVisible(false);
}

// v = integer part of (u * 25) + 1, worked in double precision from the single-precision u.
std::int16_t drawValue(RandomSource& random) {
  random.reseedFromClock();
  const double u = random.next();
  return static_cast<std::int16_t>(static_cast<int>(u * kValueCount) + 1);
}

// Fills deck[1..50] so that every value 1..25 lies under exactly two positions: each position
// draws until it gets a value that has fewer than two copies placed.
void fillDeck(PlayState& state, RandomSource& random) {
  for (int p = 1; p <= kCardCount; ++p) {
    std::int16_t v = drawValue(random);
    while (state.dealtCount[v] >= 2) v = drawValue(random);
    state.deck[p] = v;
    ++state.dealtCount[v];
  }
}

// The end of a game, at the time-out or with the last pair found. Label4 keeps the seconds that
// were left and Label3 the pairs found, for the player to read; play again is offered, with the
// keyboard focus on it. The window is told last, so that what it makes of the end follows the
// focus.
void endGame(PlayState& state, WindowOps& window, const GameEnd& end) {
  window.Command2().setEnabled(false);
  window.Command3().setEnabled(true);
  window.Timer1().setEnabled(false);
  window.Timer1().setInterval(0);
  state.timeLeft = 0;
  state.pairCount = 0;
  // A pair left waiting for its judgement is dropped, so the next game starts with a first turn.
  state.turnCount = 0;
  setBacksEnabled(window, false);
  window.Command3().setFocus();
  window.GameEnded(end);
}

}  // namespace

std::string decimalText(std::int16_t value) {
  return std::to_string(value);
}

void Deal(PlayState& state, WindowOps& window, RandomSource& random) {
  window.Command1().setEnabled(false);
  window.Timer1().setEnabled(true);
  window.Timer1().setInterval(kTickMilliseconds);
  state.timeLeft = kSecondsPerGame;
  LabelArray& faces = window.Label1();
  for (int p = 1; p <= kCardCount; ++p) {
    faces.element(p).setText({});
    state.deck[p] = 0;
    state.dealtCount[p] = 0;
  }
  fillDeck(state, random);
  for (int p = 1; p <= kCardCount; ++p) faces.element(p).setText(decimalText(state.deck[p]));
}

void TurnCard(PlayState& state, WindowOps& window, int position) {
  // The backs answer only while a countdown runs: before the first deal every face is blank, and
  // after play again the faces still hold the last game's numbers.
  if (state.timeLeft <= 0 || !isCardPosition(position)) return;
  if (state.turnCount < std::numeric_limits<std::int16_t>::max()) ++state.turnCount;
  if (state.turnCount == 1) {
    state.firstPos = static_cast<std::int16_t>(position);
    showFace(window, state.firstPos);
  } else if (state.turnCount == 2) {
    state.secondPos = static_cast<std::int16_t>(position);
    setBacksEnabled(window, false);
    showFace(window, state.secondPos);
    window.Command1().setEnabled(false);
    window.Command2().setEnabled(true);
  } else {
    window.MsgBox(kRefusalPrompt, kRefusalTitle);
  }
}

void Judge(PlayState& state, WindowOps& window) {
  // Only a second turn offers the judgement; without two turned cards there is nothing to compare.
  if (state.turnCount < 2) return;
  Label& first = window.Label1().element(state.firstPos);
  Label& second = window.Label1().element(state.secondPos);
  if (first.text() == second.text()) {
    ++state.pairCount;
    window.Label3().setText(decimalText(state.pairCount));
    showFace(window, state.firstPos);
    showFace(window, state.secondPos);
  } else {
    showBack(window, state.firstPos);
    showBack(window, state.secondPos);
  }
  window.Command1().setEnabled(false);
  window.Command2().setEnabled(false);
  state.turnCount = 0;
  // With every pair found there is nothing left to turn: the game ends now, not at the time-out.
  if (state.pairCount >= kValueCount) {
    endGame(state, window, {GameEnd::Reason::AllPairsFound, state.timeLeft});
  } else {
    setBacksEnabled(window, true);
  }
}

void Tick(PlayState& state, WindowOps& window) {
  if (state.timeLeft <= 0) return;  // the countdown has ended; a late tick changes nothing
  --state.timeLeft;
  window.Label4().setText(decimalText(state.timeLeft));
  if (state.timeLeft == 0) endGame(state, window, {GameEnd::Reason::TimeOut, 0});
}

void PlayAgain(PlayState& state, WindowOps& window) {
  window.Command1().setEnabled(true);
  window.Command1().setFocus();
  // Offered again only at the next end of a game, so that a game's pairs are counted once.
  window.Command3().setEnabled(false);
  window.Label3().setText("");
  state.pairCount = 0;
  // Every card goes face down, so a turned card can neither wait for judgement nor pair with
  // itself in the next game.
  state.turnCount = 0;
  window.Command2().setEnabled(false);
  for (int p = 1; p <= kCardCount; ++p) {
    showBack(window, p);
    window.Label2().element(p).setEnabled(true);
  }
}

}  // namespace play
