// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "window_ops.h"

namespace window {

// What a screen reader says for the controls whose text alone would not tell a player enough.

// "12番のカード、裏向き": the back of the card at `position`.
QString faceDownCardName(int position);

// "12番のカード、表向き、7": the face of the card at `position`, showing `number`; before the
// first deal a face has no number, and its name stops after 表向き.
QString faceUpCardName(int position, const QString& number);

// "カード、5行10列": the card grid, with its shape, so that a player who hears only a card's
// position, counted in reading order, can tell its row and column.
QString cardGridName(int rows, int columns);

// "カード、はずれ": the card grid with `news` for the player, which the grid's name carries in
// place of its shape until the player moves on.
QString cardGridNews(const QString& news);

// What a judgement found: "そろいました" for a pair, "はずれ" for two different numbers.
QString judgementNews(bool foundAPair);

// Why a game ended: "時間切れ" when the countdown ran out, "全部そろいました、残り時間 14秒" when
// the last pair was found with 14 seconds left.
QString gameEndReason(const play::GameEnd& end);

}  // namespace window
