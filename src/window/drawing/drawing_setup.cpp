// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing_setup.h"

#include <QPixmapCache>

#include "fonts.h"
#include "tovask_style.h"

namespace window {

void setUpDrawing() {
  installFontStandIns();
  // Qt's styles keep a picture of each button's panel they draw, at each size, in Qt's cache of
  // pictures: a window dragged through many sizes fills all its 10 MB, and Qt 6.4 keeps the name
  // of every picture the cache lets go, some hundred bytes for each size, for as long as the
  // program runs. Where the application's style keeps the panels itself, Qt's cache gets no room;
  // under styles that draw through it, Breeze or Kvantum, Qt 6.4 keeps those names.
  if (installTovaskStyle().keepsPanels()) QPixmapCache::setCacheLimit(0);
}

}  // namespace window
