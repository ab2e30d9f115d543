// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bindings.h"

#include <algorithm>

#include "to_qt.h"

namespace window {

void LabelBinding::setText(std::string_view text) {
  label_.showText(toQString(text));
}

std::string LabelBinding::text() const {
  return label_.text().toStdString();
}

// Element 0 is bound here, so it can be asked for before any call to create.
LabelArrayBinding::LabelArrayBinding(ZoomedLabelArray& labels)
    : labels_(labels), bindings_{{0, LabelBinding(labels.element(0))}} {}

void LabelArrayBinding::create(int index) {
  bindings_.emplace(index, LabelBinding(labels_.create(index)));
}

void TimerBinding::setEnabled(bool enabled) {
  // Repeating the current state must not reach apply, since starting a running QTimer again would
  // restart its period.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  apply();
}

void TimerBinding::setInterval(int milliseconds) {
  // A negative interval is stored as 0, which apply takes as a stop: setInterval(-5) halts the
  // timer even while enabled.
  interval_ = std::max(0, milliseconds);
  apply();
}

void TimerBinding::apply() {
  if (enabled_ && interval_ > 0) {
    timer_.start(interval_);
  } else {
    timer_.stop();
  }
}

}  // namespace window
