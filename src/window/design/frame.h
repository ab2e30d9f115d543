// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace window {

// A frame `width` pixels wide just inside `rect`, filled as four bands rather than stroked: the
// bands' edges fall on whole device pixels at scale factors 1 and 2, so the line stays sharp and
// every corner closed.
void drawFrame(QPainter& painter, const QRect& rect, int width, const QColor& colour);

}  // namespace window
