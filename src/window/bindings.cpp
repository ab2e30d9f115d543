/*
 * Keeps an array of labels that grows by copying one design label, and runs a timer only while it
 * is enabled with an interval above zero. Clicks on the copies leave the array as one signal
 * carrying the index. An element must be created before it is asked for.
 */
#include "bindings.h"

#include <algorithm>

namespace window {

DesignLabelArray::DesignLabelArray(DesignLabel& model)
    : QObject(model.parentWidget()),
      name_(model.objectName()),
      labels_{&model} {
  setObjectName(name_);
  model.setObjectName(elementName(0));
}

QString DesignLabelArray::elementName(int index) const {
  return name_ + QStringLiteral("(%1)").arg(index);
}

DesignLabel& DesignLabelArray::element(int index) {
  return *labels_.at(index);
}

void DesignLabelArray::create(int index) {
  if (index < 1) return;
  // Skipped slots stay null: create(3) on a fresh array makes its size 4, with 1 and 2 empty.
  if (static_cast<int>(labels_.size()) <= index) labels_.resize(index + 1, nullptr);
  if (labels_[index]) return;
  auto* label = new DesignLabel(*labels_[0], labels_[0]->parentWidget());
  label->setObjectName(elementName(index));
  connect(label, &DesignLabel::clicked, this, [this, index] { emit clicked(index); });
  labels_[index] = label;
}

void TimerBinding::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  apply();
}

void TimerBinding::setInterval(int milliseconds) {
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
