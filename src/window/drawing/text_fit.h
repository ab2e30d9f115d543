// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

#include "design.h"
#include "zoom.h"

class QWidget;

namespace window {

// The font a control of the design draws its text in: the design's, at the zoomed size, from the
// stand-in alone, made smaller only where the text would not fit its room. Measuring a text loads
// its glyphs at that size; a control not shown yet, as all are before the window opens maximized at
// another zoom, takes the font unmeasured and is measured when it is first painted.
class TextFit {
 public:
  explicit TextFit(FontDesign design) : design_(design) {}

  // Gives `control` its font at `zoom` for `text` in `room`.
  void apply(QWidget& control, const Zoom& zoom, const QString& text, QSize room);
  // Before `control` paints: measures the font it was given unmeasured.
  void beforePaint(QWidget& control, const Zoom& zoom, const QString& text, QSize room);

 private:
  void fit(QWidget& control, const Zoom& zoom, const QString& text, QSize room);

  FontDesign design_;
  bool measured_ = false;
};

}  // namespace window
