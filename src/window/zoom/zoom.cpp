// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoom.h"

#include <algorithm>
#include <cmath>

#include "to_qt.h"

namespace window {

// Reduces a window size to one factor and one origin; rectangles use both, fonts and line widths
// the factor alone.
Zoom Zoom::fitting(QSize game, QSize room) {
  if (game.isEmpty()) return {};
  const double across = static_cast<double>(room.width()) / game.width();
  const double down = static_cast<double>(room.height()) / game.height();
  // An 800x600 game in 1200x750 gets min(1.5, 1.25) = 1.25, with margins 100 and 0.
  const double factor = std::max(kSmallest, std::min(across, down));
  const auto margin = [factor](int roomLength, int gameLength) {
    return std::max(0, static_cast<int>(std::lround((roomLength - gameLength * factor) / 2)));
  };
  return Zoom(factor,
              QPoint(margin(room.width(), game.width()), margin(room.height(), game.height())));
}

QRect Zoom::pixelRect(const TwipsRect& twips) const {
  const auto px = [this](double t) {
    return static_cast<int>(std::lround(t * factor_ / kTwipsPerPixel));
  };
  const int left = px(twips.left);
  const int top = px(twips.top);
  // At factor 1, left 20 and width 20 twips span pixels 1 to 3, meeting a neighbour at 40.
  return QRect(origin_.x() + left, origin_.y() + top, px(twips.left + twips.width) - left,
               px(twips.top + twips.height) - top);
}

QFont Zoom::font(FontDesign design) const {
  return designFont({design.points * factor_, design.bold});
}

int Zoom::lineWidth(int designPixels, double devicePixelRatio) const {
  // A 1 pixel line at factor 1.25 and ratio 2 rounds 2.5 up to 3.
  return std::max(1, static_cast<int>(std::lround(designPixels * factor_ * devicePixelRatio)));
}

}  // namespace window
