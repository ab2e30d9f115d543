// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look.h"

#include <QLabel>

#include "to_qt.h"

namespace window {

// Colours the design leaves out stay as the widget has them.
void applyLook(QWidget& widget, const ControlDesign& design) {
  QPalette palette = widget.palette();
  if (design.background) palette.setColor(QPalette::Window, toColor(*design.background));
  if (design.foreground) {
    palette.setColor(QPalette::WindowText, toColor(*design.foreground));
    palette.setColor(QPalette::ButtonText, toColor(*design.foreground));
  }
  widget.setPalette(palette);
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    // Without a background of its own the label is not filled, and what lies behind it shows
    // through.
    label->setAutoFillBackground(design.background.has_value());
    // Every alignment other than Left is centred; vertically, all labels are centred.
    const Qt::Alignment horizontal =
        design.align == TextAlign::Left ? Qt::AlignLeft : Qt::AlignHCenter;
    label->setAlignment(horizontal | Qt::AlignVCenter);
  }
}

}  // namespace window
