// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_end_reason.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace window {

GameEndReason::GameEndReason(QPushButton& playAgain, const QLabel& secondsLeft)
    : QObject(&playAgain), playAgain_(playAgain), secondsLeft_(secondsLeft) {
  playAgain_.installEventFilter(this);
}

QString GameEndReason::reason(const QString& secondsLeft) {
  if (secondsLeft == QLatin1String("0")) return QStringLiteral("時間切れ");
  return QStringLiteral("全部そろいました、残り時間 %1秒").arg(secondsLeft);
}

bool GameEndReason::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &playAgain_ && event->type() == QEvent::EnabledChange) {
    if (!playAgain_.isEnabled()) {
      playAgain_.setAccessibleDescription({});
    } else {
      // Enabled before it takes the focus, so the description is there when the reader speaks.
      playAgain_.setAccessibleDescription(reason(secondsLeft_.text()));
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace window
