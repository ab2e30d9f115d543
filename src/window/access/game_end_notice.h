// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QPushButton;
class QWidget;

namespace window {

// The end of a game, told once to a player who cannot see the board. As the game ends, a notice
// in the window, a notification of no area that a screen reader tells as it shows, wherever the
// focus is, holds the reason in a label of its own, which draws nothing: Orca speaks it and puts
// it in braille and in its list of notifications. It stays shown until play again. Play again,
// which has the focus by then, says nothing more as the game ends, so that the reason is not heard
// twice; once the focus has left it, its description holds the reason, for a player who comes back
// to it. Made by the window, which tells it of each end; lives as the play-again button's child.
class GameEndNotice : public QObject {
  Q_OBJECT

 public:
  GameEndNotice(QWidget& window, QPushButton& playAgain);

  // The game has ended, for `reason`.
  void tell(const QString& reason);
  // Play again: the end no longer stands.
  void withdraw();

  // The notice: a child of the window, shown while an end stands.
  QWidget& notice() const { return *notice_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void describePlayAgain();

  QPushButton& playAgain_;
  QWidget* notice_;
  QWidget* text_;   // the notice's child
  QString reason_;  // empty while no end stands
};

}  // namespace window
