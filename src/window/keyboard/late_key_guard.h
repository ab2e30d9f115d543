// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <chrono>
#include <functional>

class QWidget;

namespace window {

// The time now, on a clock that never goes back.
using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;
SteadyClock systemSteadyClock();

// Keeps the keys off a button for a moment after it becomes available. The play-again button
// becomes available as a game ends and takes the focus at once, while a player racing the
// countdown has a key on its way to the board: a Space would start a new board, and an arrow or
// Tab would take the focus away, before the player could have heard that the game ended. Such a
// key does nothing. The mouse, which aims at the button, is left alone. Made by the window; lives
// as the button's child.
class LateKeyGuard : public QObject {
  Q_OBJECT

 public:
  // Longer than a screen reader takes to start speaking the end, shorter than a player takes to
  // hear it and answer.
  static constexpr std::chrono::milliseconds kQuiet{1000};

  LateKeyGuard(QWidget& button, SteadyClock clock);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool quiet() const;

  QWidget& button_;
  SteadyClock clock_;
  std::chrono::steady_clock::time_point availableSince_;
};

}  // namespace window
