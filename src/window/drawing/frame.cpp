// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame.h"

#include <QPainter>

#include "device_pixels.h"

namespace window {
namespace {

// Draws a frame as nested rings of plain rectangles. drawFrame goes through the bands from the
// edge inwards, and fillBand paints each as four strips that meet without overlapping, since the
// side strips leave out the top and bottom ones.
void fillBand(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
  const int inner = rect.height() - 2 * width;
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
  // QRect::bottom() is the last row inside: from top 0 and height 10 it is 9, so a width of 2
  // starts at 8.
  painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
  painter.fillRect(QRect(rect.left(), rect.top() + width, width, inner), colour);
  painter.fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, inner), colour);
}

}  // namespace

void drawFrame(QPainter& painter, const QRect& rect, const Zoom& zoom,
               std::initializer_list<FrameBand> bands) {
  painter.save();
  QRect band = rect;
  double devicePixelRatio = 1;
  if (const auto device = DevicePixels::of(painter)) {
    band = device->snapped(rect);
    devicePixelRatio = device->devicePixelRatio();
    device->applyTo(painter);
  }
  for (const FrameBand& each : bands) {
    const int width = zoom.lineWidth(each.designPixels, devicePixelRatio);
    fillBand(painter, band, width, each.colour);
    // The next band starts where this one ended.
    band.adjust(width, width, -width, -width);
  }
  painter.restore();
}

}  // namespace window
