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

// A key still kept off from the end before was let go where the button could not see it.
void LateKeyGuard::holdOff() {
  heldOffSince_ = clock_();
  keptOff_.clear();
}

bool LateKeyGuard::quiet() const {
  return clock_() - heldOffSince_ < kQuiet;
}

// Once the button has lost the focus, to another widget or with the window, the release of a key
// kept off goes elsewhere, or comes unpaired: the key is forgotten, so that its next press, on
// the button, is a press like any other.
bool LateKeyGuard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &button_) return QObject::eventFilter(watched, event);
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease)
    return keepOff(static_cast<const QKeyEvent&>(*event));
  if (type == QEvent::FocusOut) keptOff_.clear();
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
