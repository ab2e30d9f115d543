// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_fit.h"

#include <QWidget>

#include "fonts.h"

namespace window {

// Chooses between measuring a control's text now and putting it off: a hidden control gets the
// unshrunk font, and beforePaint then fits it once.
void TextFit::apply(QWidget& control, const Zoom& zoom, const QString& text, QSize room) {
  if (control.isVisible()) {
    fit(control, zoom, text, room);
  } else {
    control.setFont(standInOnly(zoom.font(design_)));
    // An earlier fit may have been for another zoom or text, so it no longer counts.
    measured_ = false;
  }
}

void TextFit::beforePaint(QWidget& control, const Zoom& zoom, const QString& text, QSize room) {
  if (!measured_) fit(control, zoom, text, room);
}

void TextFit::fit(QWidget& control, const Zoom& zoom, const QString& text, QSize room) {
  control.setFont(fitText(standInOnly(zoom.font(design_)), text, room));
  measured_ = true;
}

}  // namespace window
