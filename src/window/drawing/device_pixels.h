// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <optional>

class QPainter;

namespace window {

// The device's own pixels under a painter that maps its coordinates onto them by one scale and a
// move, as it does when it paints a widget at any scale factor a desktop sets. Text and lines laid
// out on them look at a scale factor of 1.25, 1.5 or 2 as they look at 1 on a screen of as many
// pixels: the font engine sees the same font, and a line the same whole pixels.
class DevicePixels {
 public:
  // None where the painter turns, shears, or stretches one way more than the other.
  static std::optional<DevicePixels> of(const QPainter& painter);

  // How many device pixels make one of the painter's, across and down: the device's pixel ratio
  // where a widget paints itself.
  double devicePixelRatio() const { return toDevice_.m11(); }
  QPointF map(const QPointF& point) const { return toDevice_.map(point); }
  QRectF map(const QRectF& rect) const { return toDevice_.mapRect(rect); }
  // `rect` with each edge on the device pixel nearest to it, as the painter fills a rectangle:
  // rectangles that touch still touch, with no pixel between them and none shared.
  QRect snapped(const QRectF& rect) const;

  // Makes `painter` draw in device pixels, until it is restored.
  void applyTo(QPainter& painter) const;

 private:
  explicit DevicePixels(const QTransform& toDevice) : toDevice_(toDevice) {}

  QTransform toDevice_;
};

}  // namespace window
