// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <map>

#include "zoomed_label.h"

namespace window {

// An indexed array of zoomed labels. Element 0 is the label of the design; the others are created
// as its copies, beside it, and report their clicks with their index. It holds only the elements
// that exist; the window owns the labels.
class ZoomedLabelArray : public QObject {
  Q_OBJECT

 public:
  explicit ZoomedLabelArray(ZoomedLabel& model);

  // Throws std::out_of_range for an element not created.
  ZoomedLabel& element(int index) const;
  // Creates element `index` (1 or more, not yet present) as a copy of element 0; throws
  // std::invalid_argument for any other index.
  ZoomedLabel& create(int index);
  // "Label2(7)" for element 7 of Label2.
  QString elementName(int index) const;
  // Every element, the design's label too, takes its place, size and font at `zoom`.
  void setZoom(const Zoom& zoom);

 signals:
  void clicked(int index);

 private:
  QString name_;
  std::map<int, ZoomedLabel*> labels_;
};

}  // namespace window
