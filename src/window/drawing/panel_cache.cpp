// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "panel_cache.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <tuple>

namespace window {

bool PanelCache::Look::operator<(const Look& other) const {
  return std::make_tuple(size.width(), size.height(), devicePixelRatio, state, direction, features,
                         palette) < std::make_tuple(other.size.width(), other.size.height(),
                                                    other.devicePixelRatio, other.state,
                                                    other.direction, other.features, other.palette);
}

void PanelCache::paint(QPainter& painter, const QStyleOptionButton& option, const DrawPanel& draw) {
  const bool upright = (painter.deviceTransform().type() | painter.worldTransform().type()) <=
                           QTransform::TxTranslate ||
                       painter.deviceTransform().type() == QTransform::TxScale;
  if (option.rect.isEmpty() || !upright) {
    draw(painter, option);
    return;
  }
  const Look look{
      option.rect.size(), painter.device()->devicePixelRatio(), static_cast<int>(option.state),
      option.direction,   static_cast<int>(option.features),    option.palette.cacheKey()};
  ++paints_;
  if (const QImage* kept = picture(look, option, draw)) {
    painter.drawImage(option.rect.topLeft(), *kept);
  } else {
    draw(painter, option);
  }
}

const QImage* PanelCache::picture(const Look& look, const QStyleOptionButton& option,
                                  const DrawPanel& draw) {
  auto found = panels_.find(look);
  if (found == panels_.end()) {
    if (!paintedBefore(look)) return nullptr;
    forgetLeastLately(panels_);
    QImage canvas(look.size * look.devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(look.devicePixelRatio);
    canvas.fill(Qt::transparent);
    QStyleOptionButton atOrigin(option);
    atOrigin.rect.moveTopLeft(QPoint(0, 0));
    {
      QPainter onCanvas(&canvas);
      draw(onCanvas, atOrigin);
    }
    // An image keeps the paint engine it was painted with, with its buffers; its copy has none,
    // and has its device pixel ratio.
    found = panels_.emplace(look, Panel{canvas.copy(), 0}).first;
  }
  found->second.drawn = paints_;
  return &found->second.image;
}

// A look seen for the first time is only noted: a window dragged through many sizes paints each
// size's looks once, and keeping their pictures would only churn the heap.
bool PanelCache::paintedBefore(const Look& look) {
  const auto seen = seen_.find(look);
  if (seen != seen_.end()) {
    seen_.erase(seen);
    return true;
  }
  forgetLeastLately(seen_);
  seen_.emplace(look, paints_);
  return false;
}

template <typename Map>
void PanelCache::forgetLeastLately(Map& looks) {
  if (looks.size() < kKept) return;
  looks.erase(std::min_element(looks.begin(), looks.end(), [](auto& a, auto& b) {
    return drawnAt(a.second) < drawnAt(b.second);
  }));
}

}  // namespace window
