#pragma once

#include <QObject>

class QLabel;
class QPushButton;

namespace window {

// The end of a game, told to a player who cannot see the board: when the play-again button is
// enabled, the game is over; the button takes the keyboard focus, so that a screen reader speaks
// it at once, and its description says why, read off the seconds box: 時間切れ when it shows 0,
// otherwise every pair was found with those seconds left, until the button is pressed or
// disabled. Made by the window; lives as the button's child.
class GameEndFocus : public QObject {
  Q_OBJECT

 public:
  GameEndFocus(QPushButton& playAgain, const QLabel& secondsLeft);

  // 時間切れ for "0"; otherwise all pairs found, with `secondsLeft` seconds to spare.
  static QString reason(const QString& secondsLeft);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton& playAgain_;
  const QLabel& secondsLeft_;
};

}  // namespace window
