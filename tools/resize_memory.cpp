// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether memory grows with the sizes the window passes through: resizes the real window, shown
// and painted, through COUNT sizes from half the game's size to 4K, every one a new zoom and so
// new font sizes, five times over, each time with sizes of its own, and prints the process's
// memory before and after each pass, with the window back at a full-HD size, since the picture
// the window keeps of itself grows with its size: at once, and once kept still as long as a
// player who lets go of its edge, until Qt's font cache has let go of the fonts of the other
// sizes, as it does on a timer of its own, by halves ten seconds apart. Under each line, the
// large blocks the C library maps on their own, outside the heap; the threshold for those rises
// with the largest block freed, so a window's picture may move from there into the heap. On the
// display that is set, or offscreen.
//   tovask-resize-memory [COUNT]
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "display_or_offscreen.h"
#include "drawing_setup.h"
#include "fonts.h"
#include "tovask.h"

namespace {

// Resident memory, from the kernel's own account, in KiB.
long residentKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
  }
  return -1;
}

void report(const char* when) {
  const struct mallinfo2 heap = mallinfo2();
  std::printf("%-28s resident %7ld KiB   heap in use %7zu KiB\n", when, residentKiB(),
              heap.uordblks / 1024);
  std::printf("%-28s mapped apart from the heap %7zu KiB\n", "", heap.hblkhd / 1024);
  std::fflush(stdout);
}

// Lets the window paint what it was given, as it would between a player's drags.
void settle() {
  QElapsedTimer wait;
  wait.start();
  while (wait.elapsed() < 5) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Lets the application run, the window kept at one size, for `seconds`, waiting for its events
// as a player's idle window does.
void keepStill(int seconds) {
  QEventLoop still;
  QTimer::singleShot(std::chrono::seconds(seconds), &still, &QEventLoop::quit);
  still.exec();
}

// Long enough for Qt's font cache to have let go of every font no window shows.
constexpr int kFontCacheSeconds = 30;

// The `i`th of `count` sizes, spread from 421 x 309 to 3840 x 2160 and back.
QSize sizeAt(int i, int count, int shift) {
  const double along = 2.0 * std::abs(i - count / 2) / count;
  return QSize(421 + int(along * (3840 - 421)), 309 + shift + int(along * (2160 - 309)));
}

// `shift` moves every size down a pixel or more, so that each pass meets sizes of its own.
void resizeThrough(tovask& window, int count, int shift) {
  for (int i = 0; i < count; ++i) {
    window.resize(sizeAt(i, count, shift));
    settle();
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  useOffscreenUnlessADisplayIsSet();
  const int count = argc > 1 ? std::atoi(argv[1]) : 300;
  if (count < 2) {
    std::fprintf(stderr, "usage: %s [COUNT]  (a whole number above 1)\n", argv[0]);
    return 2;
  }
  window::setUpFontEngine();
  QApplication application(argc, argv);
  window::setUpDrawing();
  tovask window;
  window.showMaximized();
  settle();
  window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  const QSize home(1920, 1055);
  window.resize(home);
  settle();
  keepStill(kFontCacheSeconds);
  report("before, at 1920 x 1055");
  for (int pass = 1; pass <= 5; ++pass) {
    resizeThrough(window, count, pass);
    window.resize(home);
    settle();
    report(qPrintable(QStringLiteral("after %1 sizes, at once").arg(pass * count)));
    keepStill(kFontCacheSeconds);
    report(qPrintable(QStringLiteral("%1 s later").arg(kFontCacheSeconds)));
  }
  return 0;
}
