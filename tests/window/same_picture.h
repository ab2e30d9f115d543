// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdlib>

// Two pictures of the window compared as a player sees them: the same but where Qt places a large
// glyph's outline a fraction of a pixel apart.
namespace same_picture {

// Qt draws glyphs of 64 device pixels and more as outlines, placed anew at each paint, to a
// fraction of a pixel that depends on the glyphs the font engine loaded last: a text drawn at two
// moments may differ at the edges of its glyphs, by less than 50 levels, and by a dozen more than
// a slight move explains. A stale control differs by far more: its old text, its old colour, a
// ring left behind, a line a pixel off.
inline constexpr int kOutlineJitter = 24;
inline constexpr int kLargestOutlineDifference = 96;

// Whether each channel of `a` at `at` lies within those of `b` around it, a pixel each way, give
// or take kOutlineJitter, and differs from `b` at `at` by no more than kLargestOutlineDifference.
inline bool withinNeighbours(const QImage& a, const QImage& b, QPoint at) {
  const QRgb pixel = a.pixel(at);
  int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
  for (int y = std::max(0, at.y() - 1); y <= std::min(b.height() - 1, at.y() + 1); ++y) {
    for (int x = std::max(0, at.x() - 1); x <= std::min(b.width() - 1, at.x() + 1); ++x) {
      const QRgb near = b.pixel(x, y);
      const int channels[3] = {qRed(near), qGreen(near), qBlue(near)};
      for (int c = 0; c < 3; ++c) {
        low[c] = std::min(low[c], channels[c]);
        high[c] = std::max(high[c], channels[c]);
      }
    }
  }
  const QRgb there = b.pixel(at);
  const int own[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
  const int same[3] = {qRed(there), qGreen(there), qBlue(there)};
  for (int c = 0; c < 3; ++c) {
    if (own[c] < low[c] - kOutlineJitter || own[c] > high[c] + kOutlineJitter) return false;
    if (std::abs(own[c] - same[c]) > kLargestOutlineDifference) return false;
  }
  return true;
}

// Where two pictures of the window differ by more than a text drawn a fraction of a pixel apart: a
// partial repaint could otherwise leave a control's old pixels.
inline QRect differing(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.rect() | b.rect();
  const QImage left = a.convertToFormat(QImage::Format_RGB32);
  const QImage right = b.convertToFormat(QImage::Format_RGB32);
  QRect differs;
  for (int y = 0; y < left.height(); ++y) {
    const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
    const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
    for (int x = 0; x < left.width(); ++x) {
      if (l[x] == r[x]) continue;
      const QPoint at(x, y);
      if (!withinNeighbours(left, right, at) || !withinNeighbours(right, left, at)) {
        differs |= QRect(at, QSize(1, 1));
      }
    }
  }
  return differs;
}

}  // namespace same_picture
