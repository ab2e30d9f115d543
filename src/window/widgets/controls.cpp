// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include <stdexcept>
#include <string>

#include "zoomed_button.h"

namespace window {
namespace {

// An unknown name and a control of another type end alike: both leave the pointer null and throw
// std::out_of_range, so a returned reference always has the type asked for.
template <typename Widget>
Widget& find(const std::map<std::string_view, QWidget*>& byName, std::string_view name) {
  const auto it = byName.find(name);
  auto* widget = it == byName.end() ? nullptr : qobject_cast<Widget*>(it->second);
  if (!widget) throw std::out_of_range("no such control: " + std::string(name));
  return *widget;
}

}  // namespace

Controls::Controls(QWidget& window) {
  for (const ControlDesign& design : kControls) {
    QWidget* widget = nullptr;
    if (design.kind == ControlKind::Button) {
      widget = new ZoomedButton(design, &window);
    } else {
      widget = new ZoomedLabel(design, &window);
    }
    // The key views the name's characters without copying them, so the design's table must outlive
    // the map.
    byName_.emplace(design.name, widget);
  }
}

void Controls::setZoom(const Zoom& zoom) {
  for (const ControlDesign& design : kControls) {
    if (design.kind == ControlKind::Button) {
      // Asks for the ZoomedButton itself, since button() returns a QPushButton, which has no
      // setZoom.
      find<ZoomedButton>(byName_, design.name).setZoom(zoom);
    } else {
      label(design.name).setZoom(zoom);
    }
  }
}

ZoomedLabel& Controls::label(std::string_view name) const {
  return find<ZoomedLabel>(byName_, name);
}

QPushButton& Controls::button(std::string_view name) const {
  return find<QPushButton>(byName_, name);
}

}  // namespace window
