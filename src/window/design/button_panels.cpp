// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "button_panels.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <tuple>

namespace window {

// Orders the keys of the picture map. Each field that changes how a panel looks has to take part,
// or two different looks would share one picture.
bool ButtonPanels::Look::operator<(const Look& other) const {
  return std::make_tuple(size.width(), size.height(), pixelRatio, state, direction, features,
                         palette) < std::make_tuple(other.size.width(), other.size.height(),
                                                    other.pixelRatio, other.state, other.direction,
                                                    other.features, other.palette);
}

void ButtonPanels::paint(QPainter& painter, const QStyleOptionButton& option,
                         const DrawPanel& draw) {
  // QTransform numbers a translation 1, a scale 2 and a rotation 4, so a combined value of at most
  // 1 means the painter only moves. A rotated painter gives 4, fails both tests and is drawn
  // directly, without a stored picture.
  const bool upright = (painter.deviceTransform().type() | painter.worldTransform().type()) <=
                           QTransform::TxTranslate ||
                       painter.deviceTransform().type() == QTransform::TxScale;
  if (option.rect.isEmpty() || !upright) {
    draw(painter, option);
    return;
  }
  // The text and icon are not part of the key, so `draw` must paint only what these fields decide.
  const Look look{
      option.rect.size(), painter.device()->devicePixelRatio(), static_cast<int>(option.state),
      option.direction,   static_cast<int>(option.features),    option.palette.cacheKey()};
  painter.drawImage(option.rect.topLeft(), picture(look, option, draw));
}

// The reference points into the map and holds only until that panel is dropped, so paint uses it
// at once.
const QImage& ButtonPanels::picture(const Look& look, const QStyleOptionButton& option,
                                    const DrawPanel& draw) {
  ++paints_;
  auto found = panels_.find(look);
  if (found == panels_.end()) {
    // Makes room before adding. The paint count serves as a clock, so the smallest `drawn` marks
    // the panel unused for longest.
    if (panels_.size() >= kKept) {
      panels_.erase(std::min_element(panels_.begin(), panels_.end(), [](auto& a, auto& b) {
        return a.second.drawn < b.second.drawn;
      }));
    }
    // The canvas is sized in device pixels: a 100 x 30 button at ratio 2 gets 200 x 60.
    QImage canvas(look.size * look.pixelRatio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(look.pixelRatio);
    canvas.fill(Qt::transparent);
    QStyleOptionButton atOrigin(option);
    atOrigin.rect.moveTopLeft(QPoint(0, 0));
    {
      // The block ends the painter before the canvas is copied.
      QPainter onCanvas(&canvas);
      draw(onCanvas, atOrigin);
    }
    // An image keeps the paint engine it was painted with, with its buffers; its copy has none.
    QImage kept = canvas.copy();
    kept.setDevicePixelRatio(look.pixelRatio);
    found = panels_.emplace(look, Panel{kept, 0}).first;
  }
  found->second.drawn = paints_;
  return found->second.image;
}

}  // namespace window
