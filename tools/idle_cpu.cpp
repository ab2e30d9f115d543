// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures what the running countdown costs: deals, lets the real event loop run for 10 seconds
// and prints the process's CPU time over them.
//   tovask-idle-cpu [SECONDS]
#include <sys/resource.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "display_or_offscreen.h"
#include "drawing_setup.h"
#include "fonts.h"
#include "tovask.h"

namespace {

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char* argv[]) {
  useOffscreenUnlessADisplayIsSet();
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  if (seconds < 1) {
    std::fprintf(stderr, "usage: %s [SECONDS]  (a whole number above 0)\n", argv[0]);
    return 2;
  }
  window::setUpFontEngine();
  QApplication application(argc, argv);
  window::setUpDrawing();
  tovask window;
  window.showMaximized();
  window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  QApplication::processEvents();

  const double start = cpuSeconds();
  QTimer::singleShot(seconds * 1000, &application, &QCoreApplication::quit);
  QApplication::exec();
  const double used = cpuSeconds() - start;
  std::printf("countdown running for %d s: %.1f ms of CPU, %.3f%% of one core\n", seconds,
              used * 1000, used / seconds * 100);
  return 0;
}
