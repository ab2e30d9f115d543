// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <map>
#include <string_view>

#include "zoom.h"
#include "zoomed_label.h"

namespace window {

// Every control of the design, built on `window` in the order of the design's table.
class Controls {
 public:
  explicit Controls(QWidget& window);

  ZoomedLabel& label(std::string_view name) const;
  QPushButton& button(std::string_view name) const;

  // Every control takes its place, size and font at `zoom`.
  void setZoom(const Zoom& zoom);

 private:
  std::map<std::string_view, QWidget*> byName_;
};

}  // namespace window
