// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colours.h"

#include <QWidget>

#include "to_qt.h"

namespace window {

// Starts from the widget's present palette, so a colour the design leaves out keeps its value.
// Auto-fill is not touched here, though a plain child widget needs it to show its Window colour.
void applyColours(QWidget& widget, const ControlDesign& design) {
  QPalette palette = widget.palette();
  if (design.background) palette.setColor(QPalette::Window, toColor(*design.background));
  if (design.foreground) {
    palette.setColor(QPalette::WindowText, toColor(*design.foreground));
    palette.setColor(QPalette::ButtonText, toColor(*design.foreground));
  }
  widget.setPalette(palette);
}

}  // namespace window
