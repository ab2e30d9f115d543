// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QtGlobal>

class QLabel;
class QPushButton;
class QWidget;

namespace window {

// The end of a game, told to a player who cannot see the board. When the play-again button is
// enabled, the game is over: a screen reader is told why at once, whatever has the focus then, and
// the button's description says why until the button is disabled, as pressing it does. The reason
// is read off the seconds box: 時間切れ when it shows 0, otherwise every pair was found with those
// seconds left. The rules also give the button the focus, so that a screen reader speaks it with
// its description. Made by the window; lives as the button's child.
class GameEndReason : public QObject {
  Q_OBJECT

 public:
  GameEndReason(QPushButton& playAgain, const QLabel& secondsLeft);

  // 時間切れ for "0"; otherwise all pairs found, with `secondsLeft` seconds to spare.
  static QString reason(const QString& secondsLeft);

  // What tells a screen reader of the end where Qt has no announcement (before 6.8): a notice in
  // the window, shown from the end of a game until play again. Null where Qt announces.
  QWidget* notice() const { return notice_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void announce();
  void withdraw();

  QPushButton& playAgain_;
  const QLabel& secondsLeft_;
  QWidget* notice_ = nullptr;  // a child of the window
};

}  // namespace window
