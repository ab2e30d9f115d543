// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

class QPushButton;
class QWidget;

namespace window {

// The end of a game, told once to a player who cannot see the board. As the game ends, a notice
// in the window, a notification of no area that a screen reader tells as it shows, wherever the
// focus is, holds the reason in a label of its own, which draws nothing: Orca speaks it and puts
// it in braille and in its list of notifications. It stays shown past play again, until the next
// deal, and for kLeastShown at least: a reader on a slow machine takes the notice's showing late,
// after a key pressed past the quiet of play again may have played again and dealt, and Orca tells
// only the labels of a notice that still shows. Play again, which has the focus as the game ends,
// says nothing more then, so that the reason is not heard twice; once the focus has left it, and
// until it is pressed, its description holds the reason, for a player who comes back to it. Made
// by the window, which tells it of each end; lives as the play-again button's child.
class GameEndNotice : public QObject {
  Q_OBJECT

 public:
  // Far longer than a reader several times slower than the quiet of play again takes to come to
  // the notice; short enough that it has gone a few seconds into the next game.
  static constexpr std::chrono::milliseconds kLeastShown{10000};

  GameEndNotice(QWidget& window, QPushButton& playAgain);

  // The game has ended, for `reason`.
  void tell(const QString& reason);
  // Play again: もう一度 no longer offers itself for that end; the notice still tells it.
  void playedAgain();
  // The next deal: the end no longer stands, and the notice goes once it has shown kLeastShown.
  void withdraw();

  // The notice: a child of the window, shown from an end until it is withdrawn and has shown long
  // enough.
  QWidget& notice() const { return *notice_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void describePlayAgain();
  void hideIfWithdrawn();

  QPushButton& playAgain_;
  QWidget* notice_;
  QWidget* text_;           // the notice's child
  QString reason_;          // what play again is described by once left; empty once pressed
  QTimer leastShown_;       // runs from the end for kLeastShown
  bool withdrawn_ = false;  // dealt again since the end
};

}  // namespace window
