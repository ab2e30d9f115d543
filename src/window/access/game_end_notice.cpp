// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_end_notice.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPushButton>

#include "accessible_offers.h"

namespace window {
namespace {

// Orca speaks a notification as it shows, by its role, then what its labels say (Orca 43, in its
// default script's onShowingChanged) or its name and its labels (Orca 48 and later), wherever the
// focus is, and keeps it in its list of notifications. Its braille flash, and what the list keeps,
// Orca 43 takes from the labels alone, those that show and name other than the notice: the
// notice has no name of its own.
QAccessibleInterface* notification(QObject& notice) {
  return new QAccessibleWidget(static_cast<QWidget*>(&notice), QAccessible::Notification);
}

// It tells, and shows nothing: no area of the window, and no stop of the tab chain.
QWidget* makeNotice(QWidget& window) {
  auto* notice = new QWidget(&window);
  notice->setObjectName(QStringLiteral("GameEnd"));
  notice->setGeometry(0, 0, 0, 0);
  notice->setFocusPolicy(Qt::NoFocus);
  notice->hide();
  offerInterface(*notice, notification);
  return notice;
}

// What the notice says, as a label that draws nothing.
QWidget* makeText(QWidget& notice) {
  auto* text = new QWidget(&notice);
  text->setGeometry(0, 0, 0, 0);
  text->setFocusPolicy(Qt::NoFocus);
  offerInterface(*text, [](QObject& object) {
    return new QAccessibleWidget(static_cast<QWidget*>(&object), QAccessible::StaticText);
  });
  return text;
}

}  // namespace

GameEndNotice::GameEndNotice(QWidget& window, QPushButton& playAgain)
    : QObject(&playAgain),
      playAgain_(playAgain),
      notice_(makeNotice(window)),
      text_(makeText(*notice_)),
      leastShown_(this) {
  playAgain_.installEventFilter(this);
  leastShown_.setObjectName(QStringLiteral("GameEndShown"));
  leastShown_.setSingleShot(true);
  leastShown_.setInterval(kLeastShown);
  connect(&leastShown_, &QTimer::timeout, this, &GameEndNotice::hideIfWithdrawn);
}

// A notice that still shows is hidden first, so that a reader is told of this end as it shows.
void GameEndNotice::tell(const QString& reason) {
  notice_->hide();
  reason_ = reason;
  withdrawn_ = false;
  text_->setAccessibleName(reason);
  notice_->show();
  leastShown_.start();
}

void GameEndNotice::playedAgain() {
  reason_.clear();
  playAgain_.setAccessibleDescription({});
}

void GameEndNotice::withdraw() {
  playedAgain();
  withdrawn_ = true;
  hideIfWithdrawn();
}

void GameEndNotice::hideIfWithdrawn() {
  if (withdrawn_ && !leastShown_.isActive()) notice_->hide();
}

// A screen reader speaks a new description of what has the focus, and play again still has it as
// the focus leaves: the description follows once the focus has gone.
bool GameEndNotice::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &playAgain_ && event->type() == QEvent::FocusOut && !reason_.isEmpty())
    QMetaObject::invokeMethod(this, &GameEndNotice::describePlayAgain, Qt::QueuedConnection);
  return QObject::eventFilter(watched, event);
}

void GameEndNotice::describePlayAgain() {
  if (reason_.isEmpty() || playAgain_.hasFocus()) return;
  if (playAgain_.accessibleDescription() != reason_) playAgain_.setAccessibleDescription(reason_);
}

}  // namespace window
