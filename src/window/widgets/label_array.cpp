// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "label_array.h"

#include <stdexcept>
#include <string>

namespace window {

// Takes the model's name before renaming it: a model called Label2 gives the array that name and
// itself becomes Label2(0).
ZoomedLabelArray::ZoomedLabelArray(ZoomedLabel& model)
    : QObject(model.parentWidget()), name_(model.objectName()), labels_{{0, &model}} {
  setObjectName(name_);
  model.setObjectName(elementName(0));
}

QString ZoomedLabelArray::elementName(int index) const {
  return name_ + QStringLiteral("(%1)").arg(index);
}

ZoomedLabel& ZoomedLabelArray::element(int index) const {
  return *labels_.at(index);
}

void ZoomedLabelArray::setZoom(const Zoom& zoom) {
  for (const auto& entry : labels_) entry.second->setZoom(zoom);
}

ZoomedLabel& ZoomedLabelArray::create(int index) {
  // Index 0 is present from the constructor on, so the model can never be replaced. The check
  // comes before the label is made, so a refused index leaves nothing behind.
  if (index < 1 || labels_.count(index)) {
    throw std::invalid_argument(elementName(index).toStdString() + " cannot be created");
  }
  const ZoomedLabel& model = element(0);
  auto* label = new ZoomedLabel(model, model.parentWidget());
  label->setObjectName(elementName(index));
  // The lambda keeps its own copy of the index, so each label reports its own position.
  connect(label, &ZoomedLabel::clicked, this, [this, index] { emit clicked(index); });
  labels_.emplace(index, label);
  return *label;
}

}  // namespace window
