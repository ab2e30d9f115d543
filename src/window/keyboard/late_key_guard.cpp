// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "late_key_guard.h"

#include <QKeyEvent>
#include <QWidget>

namespace window {

SteadyClock systemSteadyClock() {
  return [] { return std::chrono::steady_clock::now(); };
}

LateKeyGuard::LateKeyGuard(QWidget& button, SteadyClock clock)
    : QObject(&button),
      button_(button),
      clock_(std::move(clock)),
      heldOffSince_(clock_() - kQuiet) {
  button_.installEventFilter(this);
}

void LateKeyGuard::holdOff() {
  heldOffSince_ = clock_();
}

bool LateKeyGuard::quiet() const {
  return clock_() - heldOffSince_ < kQuiet;
}

bool LateKeyGuard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == &button_ && (type == QEvent::KeyPress || type == QEvent::KeyRelease))
    return keepOff(static_cast<const QKeyEvent&>(*event));
  return QObject::eventFilter(watched, event);
}

// A key pressed in the quiet stays off until it is let go: a held key repeats its press, each
// with a release of its own that the window system marks as a repeat, for as long as it is held.
// Its last release is kept off too, so that the button never sees half a key.
bool LateKeyGuard::keepOff(const QKeyEvent& key) {
  const bool held = keptOff_.contains(key.key());
  if (key.type() == QEvent::KeyRelease) {
    if (held && !key.isAutoRepeat()) keptOff_.remove(key.key());
    return held;
  }
  if (held) return true;
  if (!quiet()) return false;
  keptOff_.insert(key.key());
  return true;
}

}  // namespace window
