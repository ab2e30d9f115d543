// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "play_state.h"
#include "random_source.h"
#include "window_ops.h"

namespace play {

// Each operation handles exactly one event of the window and works only on the play state and the
// window's controls.

// Click on Command1: starts the countdown and places the 25 pairs of values under the cards.
void Deal(PlayState& state, WindowOps& window, RandomSource& random);

// Click on the back of card `position`: turns it face up, the first or the second of a pair.
void TurnCard(PlayState& state, WindowOps& window, int position);

// Click on Command2: keeps a matching pair face up and counts it, or turns the pair face down.
void Judge(PlayState& state, WindowOps& window);

// Tick of Timer1: counts the seconds down and ends the game at 0.
void Tick(PlayState& state, WindowOps& window);

// Click on Command3: turns every card face down for the next deal.
void PlayAgain(PlayState& state, WindowOps& window);

// A 16-bit integer as the controls show it: plain decimal digits, "-" only when negative.
std::string decimalText(std::int16_t value);

}  // namespace play
