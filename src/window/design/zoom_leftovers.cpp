// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoom_leftovers.h"

#include <QFont>
#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace window {

ZoomLeftovers::ZoomLeftovers(QObject& window) : settling_(&window) {
  settling_.setObjectName(QStringLiteral("ZoomSettling"));
  settling_.setSingleShot(true);
  settling_.setInterval(std::chrono::seconds(1));
  QObject::connect(&settling_, &QTimer::timeout, &settling_, [this] { letGo(); });
}

void ZoomLeftovers::zoomChanged() {
  if (++changesSinceLetGo_ >= 2) settling_.start();
}

void ZoomLeftovers::letGo() {
  changesSinceLetGo_ = 0;
  // Qt's font cache lets go of engines no font uses on a timer of its own, by halves ten seconds
  // apart. QFont::cleanup() empties it now; each font the window shows loads its engine again when
  // next drawn, about half a millisecond, and draws its glyphs once more.
  QFont::cleanup();
#ifdef __GLIBC__
  // The C library keeps freed memory for its next allocations, and gives back the top of its heap
  // only past a threshold that rises with the largest block freed, tens of megabytes at 4K.
  malloc_trim(0);
#endif
}

}  // namespace window
