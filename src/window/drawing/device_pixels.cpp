// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "device_pixels.h"

#include <QPainter>
#include <cmath>

namespace window {

std::optional<DevicePixels> DevicePixels::of(const QPainter& painter) {
  const QTransform toDevice = painter.deviceTransform();
  if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 ||
      !qFuzzyCompare(toDevice.m11(), toDevice.m22())) {
    return std::nullopt;
  }
  return DevicePixels(toDevice);
}

QRect DevicePixels::snapped(const QRectF& rect) const {
  const QRectF onDevice = map(rect);
  // Halves go up, as the painter's own rounding has them.
  const auto nearest = [](double edge) { return static_cast<int>(std::floor(edge + 0.5)); };
  const int left = nearest(onDevice.left());
  const int top = nearest(onDevice.top());
  return QRect(left, top, nearest(onDevice.right()) - left, nearest(onDevice.bottom()) - top);
}

// The painter's transform becomes the one that, followed by what maps its world onto the device,
// maps nothing at all.
void DevicePixels::applyTo(QPainter& painter) const {
  painter.setWorldTransform(toDevice_.inverted() * painter.worldTransform());
}

}  // namespace window
