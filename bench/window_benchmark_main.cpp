// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The benchmarks of the real window start here: with the application, its appearance as the game
// has it, and the window on the display that is set, or offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "appearance.h"
#include "display_or_offscreen.h"
#include "fonts.h"

int main(int argc, char** argv) {
  useOffscreenUnlessADisplayIsSet();
  window::setUpFontEngine();
  QApplication application(argc, argv);
  window::installAppearance();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
