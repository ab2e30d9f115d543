// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "label_array.h"

#include <stdexcept>
#include <string>

namespace window {

DesignLabelArray::DesignLabelArray(DesignLabel& model)
    : QObject(model.parentWidget()), name_(model.objectName()), labels_{{0, &model}} {
  setObjectName(name_);
  model.setObjectName(elementName(0));
}

QString DesignLabelArray::elementName(int index) const {
  return name_ + QStringLiteral("(%1)").arg(index);
}

DesignLabel& DesignLabelArray::element(int index) const {
  return *labels_.at(index);
}

void DesignLabelArray::setZoom(const Zoom& zoom) {
  for (const auto& entry : labels_) entry.second->setZoom(zoom);
}

DesignLabel& DesignLabelArray::create(int index) {
  if (index < 1 || labels_.count(index)) {
    throw std::invalid_argument(elementName(index).toStdString() + " cannot be created");
  }
  const DesignLabel& model = element(0);
  auto* label = new DesignLabel(model, model.parentWidget());
  label->setObjectName(elementName(index));
  connect(label, &DesignLabel::clicked, this, [this, index] { emit clicked(index); });
  labels_.emplace(index, label);
  return *label;
}

}  // namespace window
