// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The benchmarks of the real window start here: with the application, its drawing set up as the
// game sets it up, and the window on the display that is set, or offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "display_or_offscreen.h"
#include "drawing_setup.h"
#include "fonts.h"

int main(int argc, char** argv) {
  useOffscreenUnlessADisplayIsSet();
  window::setUpFontEngine();
  QApplication application(argc, argv);
  window::setUpDrawing();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
