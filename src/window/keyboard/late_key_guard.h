// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSet>
#include <chrono>
#include <functional>

class QKeyEvent;
class QWidget;

namespace window {

// The time now, on a clock that never goes back.
using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;
SteadyClock systemSteadyClock();

// Keeps the keys off a button for a moment after a game ends. The play-again button takes the
// focus as the game ends, while a player racing the countdown has a key on its way to the board:
// a Space would start a new board, and an arrow or Tab would take the focus away, before the
// player could have heard that the game ended. Such a key does nothing, and neither does the rest
// of it: its auto-repeats and its release, however long it is held, while the button keeps the
// focus; once the focus leaves it, the key is forgotten. The mouse, which aims at the button, is
// left alone. Made by the window, which tells it of each end; lives as the button's
// child.
class LateKeyGuard : public QObject {
  Q_OBJECT

 public:
  // Longer than a screen reader takes to start speaking the end, shorter than a player takes to
  // hear it and answer.
  static constexpr std::chrono::milliseconds kQuiet{1000};

  LateKeyGuard(QWidget& button, SteadyClock clock);

  // The game has ended now: the keys wait.
  void holdOff();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool quiet() const;
  bool keepOff(const QKeyEvent& key);

  QWidget& button_;
  SteadyClock clock_;
  std::chrono::steady_clock::time_point heldOffSince_;
  QSet<int> keptOff_;  // the keys pressed in the quiet and not yet released on the button
};

}  // namespace window
