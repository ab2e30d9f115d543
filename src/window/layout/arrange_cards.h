// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "card_layout.h"
#include "play_state.h"

namespace window {

// On the window's load, before it is shown: turns the two template labels into the grid of 50
// card faces (hidden, blank) and 50 card backs (shown), 5 rows by 10 columns, and disables the
// judge and play-again buttons.
void ArrangeCards(play::PlayState& state, LayoutOps& window);

}  // namespace window
