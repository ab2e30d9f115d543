// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "design.h"

namespace window {

// How large the game is drawn: the design's pixels (15 twips each) times one factor, with the
// game's top-left corner at an origin in the window. Every place, size, font and line of the
// window follows it, so the board fills a window of any size and stays sharp: nothing is a
// stretched picture.
class Zoom {
 public:
  // Below this the text would be too small to read; a smaller window shows part of the game.
  static constexpr double kSmallest = 0.5;

  // The design's own size, at the window's top-left corner.
  Zoom() = default;
  Zoom(double factor, QPoint origin) : factor_(factor), origin_(origin) {}

  // The largest zoom at which a game of `game` pixels at the design's size fits `room`, centred
  // in it; never below kSmallest, and then from the top-left corner.
  static Zoom fitting(QSize game, QSize room);

  double factor() const { return factor_; }
  QPoint origin() const { return origin_; }

  // Each edge is rounded on its own, so that controls that touch in twips touch in pixels.
  QRect pixelRect(const TwipsRect& twips) const;
  // The design's font at the zoomed size.
  QFont font(FontDesign design) const;
  // A line `designPixels` wide at the design's size, in whole pixels of a device with
  // `devicePixelRatio` of its pixels to one of the window's, never thinner than one.
  int lineWidth(int designPixels, double devicePixelRatio) const;

  bool operator==(const Zoom& other) const {
    return factor_ == other.factor_ && origin_ == other.origin_;
  }
  bool operator!=(const Zoom& other) const { return !(*this == other); }

 private:
  double factor_ = 1;
  QPoint origin_;
};

}  // namespace window
