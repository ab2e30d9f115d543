// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "late_key_guard.h"

#include <QEvent>
#include <QWidget>

namespace window {

SteadyClock systemSteadyClock() {
  return [] { return std::chrono::steady_clock::now(); };
}

LateKeyGuard::LateKeyGuard(QWidget& button, SteadyClock clock)
    : QObject(&button),
      button_(button),
      clock_(std::move(clock)),
      availableSince_(clock_() - kQuiet) {
  button_.installEventFilter(this);
}

bool LateKeyGuard::quiet() const {
  return clock_() - availableSince_ < kQuiet;
}

// A release whose press was kept off does nothing on the button; it is kept off too, so that the
// button never sees half a key.
bool LateKeyGuard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &button_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::EnabledChange:
      if (button_.isEnabled()) availableSince_ = clock_();
      break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (quiet()) return true;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace window
