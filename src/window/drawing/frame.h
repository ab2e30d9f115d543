// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>
#include <initializer_list>

#include "zoom.h"

class QPainter;

namespace window {

// One band of a frame: a line `designPixels` wide at the design's size, in one colour.
struct FrameBand {
  int designPixels;
  QColor colour;
};

// A frame just inside `rect`, its bands from the edge inwards, each filled as four strips rather
// than stroked, and each as wide as the design's line at `zoom` (Zoom::lineWidth). Where the
// painter maps onto the device by one scale, as it paints a widget, the bands lie on the device's
// own pixels, as wide as at a scale factor of 1 for the same size in device pixels, and frames that
// touch meet as one even line.
void drawFrame(QPainter& painter, const QRect& rect, const Zoom& zoom,
               std::initializer_list<FrameBand> bands);

}  // namespace window
