// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QLabel;
class QPushButton;

namespace window {

// The end of a game, told to a player who cannot see the board: when the play-again button is
// enabled, the game is over, and the button's description says why, read off the seconds box:
// 時間切れ when it shows 0, otherwise every pair was found with those seconds left, until the
// button is disabled, as pressing it does. The rules then give the button the focus, so that a
// screen reader speaks it with its description at once. Made by the window; lives as the button's
// child.
class GameEndReason : public QObject {
  Q_OBJECT

 public:
  GameEndReason(QPushButton& playAgain, const QLabel& secondsLeft);

  // 時間切れ for "0"; otherwise all pairs found, with `secondsLeft` seconds to spare.
  static QString reason(const QString& secondsLeft);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton& playAgain_;
  const QLabel& secondsLeft_;
};

}  // namespace window
