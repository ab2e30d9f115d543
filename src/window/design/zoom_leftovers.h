// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>

namespace window {

// Each zoom draws every text and button at sizes of its own, and what was made for them is kept:
// by Qt, a font engine with its rendered glyphs for each size of each font; by the style, the
// pictures of the buttons last drawn. A window dragged through hundreds of sizes holds some two
// hundred engines until Qt's own timer trims them, tens of seconds later, and the C library the
// memory they leave, though the window draws at one size only.
// The style's large texts of the old zoom go at once, since each is of one zoom only. One change
// of zoom, as the window opens, is maximized or restored, leaves little else. After two or more,
// once the zoom has kept still a second, the style's pictures of the buttons, Qt's fonts and the
// freed memory are let go.
class ZoomLeftovers {
 public:
  // The timer that waits for the zoom to keep still is a child of `window`, named "ZoomSettling".
  explicit ZoomLeftovers(QObject& window);
  ZoomLeftovers(const ZoomLeftovers&) = delete;
  ZoomLeftovers& operator=(const ZoomLeftovers&) = delete;

  // The window draws at a zoom of another factor than before.
  void zoomChanged();

 private:
  void letGo();

  QTimer settling_;
  int changesSinceLetGo_ = 0;
};

}  // namespace window
