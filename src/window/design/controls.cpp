// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <stdexcept>
#include <string>

#include "fonts.h"
#include "look.h"
#include "to_qt.h"

namespace window {
namespace {

QPushButton* makeButton(const ControlDesign& design, QWidget& window) {
  auto* button = new QPushButton(&window);
  button->setObjectName(toQString(design.name));
  button->setText(toQString(design.text));
  applyLook(*button, design);
  return button;
}

// Where the style draws a button's text.
QSize textRoom(const QPushButton& button) {
  // The option takes the button's present rectangle and state, so the geometry must be set before
  // this is asked.
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).size();
}

void zoomButton(QPushButton& button, const ControlDesign& design, const Zoom& zoom) {
  button.setGeometry(zoom.pixelRect(design.rect));
  // Fitting starts from the design's font at this zoom, not from the font the button has now, so a
  // text shrunk at a small zoom grows back at a larger one.
  button.setFont(fitText(zoom.font(design.font), button.text(), textRoom(button)));
}

// Throws std::out_of_range both for an unknown name and for a control of another type, since
// qobject_cast gives null for the latter: asking for a button by a label's name fails too.
template <typename Widget>
Widget& find(const std::map<std::string_view, QWidget*>& byName, std::string_view name) {
  const auto it = byName.find(name);
  auto* widget = it == byName.end() ? nullptr : qobject_cast<Widget*>(it->second);
  if (!widget) throw std::out_of_range("no such control: " + std::string(name));
  return *widget;
}

}  // namespace

// The window owns the widgets as their parent; the map only finds them by name.
Controls::Controls(QWidget& window) {
  for (const ControlDesign& design : kControls) {
    QWidget* widget = nullptr;
    if (design.kind == ControlKind::Button) {
      widget = makeButton(design, window);
    } else {
      widget = new DesignLabel(design, &window);
    }
    byName_.emplace(design.name, widget);
  }
  // Has to follow the loop, because setZoom looks up each control of the design by name and would
  // throw for one not yet in the map.
  setZoom(Zoom());
}

void Controls::setZoom(const Zoom& zoom) {
  for (const ControlDesign& design : kControls) {
    if (design.kind == ControlKind::Button) {
      zoomButton(button(design.name), design, zoom);
    } else {
      label(design.name).setZoom(zoom);
    }
  }
}

DesignLabel& Controls::label(std::string_view name) const {
  return find<DesignLabel>(byName_, name);
}

QPushButton& Controls::button(std::string_view name) const {
  return find<QPushButton>(byName_, name);
}

}  // namespace window
