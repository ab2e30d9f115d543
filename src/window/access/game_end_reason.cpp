// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_end_reason.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace window {
namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
constexpr const char* kNoticeName = "GameEnd";

// Orca 43 speaks a notification as it shows, by its role and name, wherever the focus is (its
// default script's onShowingChanged); Qt's bridge before 6.8 sends nothing else that Orca speaks
// without the focus.
QAccessibleInterface* noticeFactory(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || className != QLatin1String("QWidget") ||
      widget->objectName() != QLatin1String(kNoticeName))
    return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Notification);
}

QWidget* makeNotice(QWidget& window) {
  static const bool factoryInstalled = (QAccessible::installFactory(noticeFactory), true);
  Q_UNUSED(factoryInstalled);
  auto* notice = new QWidget(&window);
  notice->setObjectName(QLatin1String(kNoticeName));
  // It tells, and shows nothing: no area of the window, and no stop of the tab chain.
  notice->setGeometry(0, 0, 0, 0);
  notice->setFocusPolicy(Qt::NoFocus);
  notice->hide();
  return notice;
}
#endif

}  // namespace

GameEndReason::GameEndReason(QPushButton& playAgain, const QLabel& secondsLeft)
    : QObject(&playAgain), playAgain_(playAgain), secondsLeft_(secondsLeft) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  notice_ = makeNotice(*playAgain_.window());
#endif
  playAgain_.installEventFilter(this);
}

QString GameEndReason::reason(const QString& secondsLeft) {
  if (secondsLeft == QLatin1String("0")) return QStringLiteral("時間切れ");
  return QStringLiteral("全部そろいました、残り時間 %1秒").arg(secondsLeft);
}

bool GameEndReason::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &playAgain_ && event->type() == QEvent::EnabledChange) {
    if (playAgain_.isEnabled()) {
      // Described before it takes the focus, so the description is there when the reader speaks.
      playAgain_.setAccessibleDescription(reason(secondsLeft_.text()));
      // Told once the end's other events are done, the focus moving to this button among them,
      // so that the reason is the last thing a reader hears of the end.
      QMetaObject::invokeMethod(this, &GameEndReason::announce, Qt::QueuedConnection);
    } else {
      playAgain_.setAccessibleDescription({});
      withdraw();
    }
  }
  return QObject::eventFilter(watched, event);
}

// Qt 6.8 announces text to screen readers (Orca 48 speaks it as it comes); before it, the notice
// shows. Either reaches the reader whatever has the focus, and however soon it moves on.
void GameEndReason::announce() {
  if (!playAgain_.isEnabled()) return;  // played again before the end was told
  const QString why = playAgain_.accessibleDescription();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(&playAgain_, why);
  announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
  QAccessible::updateAccessibility(&announcement);
#else
  notice_->setAccessibleName(why);
  notice_->show();
#endif
}

void GameEndReason::withdraw() {
  if (notice_) notice_->hide();
}

}  // namespace window
