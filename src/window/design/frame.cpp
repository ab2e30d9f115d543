// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame.h"

#include <QPainter>

namespace window {

void drawFrame(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
  // The side bands stop short of the top and bottom ones, so a translucent colour never doubles at
  // the corners.
  const int inner = rect.height() - 2 * width;
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
  // QRect::bottom() is top + height - 1: from top 0, height 20 and width 2 start at 18.
  painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
  painter.fillRect(QRect(rect.left(), rect.top() + width, width, inner), colour);
  painter.fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, inner), colour);
}

}  // namespace window
