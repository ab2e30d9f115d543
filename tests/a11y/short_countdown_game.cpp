// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game with a countdown that a test has moved on at the deal: as the window's timer starts, it
// is handed at once the ticks of all but the last TOVASK_SECONDS_LEFT seconds, so that a game that
// runs out of time ends within seconds and not a minute, and the last seconds tick in real time, as
// a player racing the countdown hears them. The window, its deal and its rules are the game's own;
// the process around it is the least that shows it, without the game's command line or its
// handling of signals.
//   short_countdown_game
#include <QApplication>
#include <QMetaObject>
#include <QTimer>
#include <cstdio>

#include "drawing_setup.h"
#include "fonts.h"
#include "play_state.h"
#include "tovask.h"

namespace {

// How often the countdown's timer is looked at: a deal's first tick is then at most this late.
constexpr int kWatchMilliseconds = 5;

}  // namespace

int main(int argc, char* argv[]) {
  window::setUpFontEngine();
  QApplication application(argc, argv);
  window::setUpDrawing();
  tovask game;
  auto* countdown = game.findChild<QTimer*>(QStringLiteral("Timer1"));
  if (countdown == nullptr) {
    std::fprintf(stderr, "short_countdown_game: the window has no timer Timer1\n");
    return 1;
  }
  // Each time the countdown starts, as a deal starts it: the ticks it skips, each as the timer's
  // own timeout.
  QTimer watch;
  bool running = false;
  QObject::connect(&watch, &QTimer::timeout, [countdown, &running] {
    const bool started = countdown->isActive() && !running;
    running = countdown->isActive();
    if (!started) return;
    for (int tick = 0; tick < play::kSecondsPerGame - TOVASK_SECONDS_LEFT; ++tick) {
      QMetaObject::invokeMethod(countdown, "timeout", Qt::DirectConnection);
    }
  });
  watch.start(kWatchMilliseconds);
  game.showMaximized();
  return QApplication::exec();
}
