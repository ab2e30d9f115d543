// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one action costs until its frame is painted and handed to the screen: the action, and the
// paint of the region it left to repaint, at the zoom of the design's size (1), of a full-HD screen
// (1.71) and of a 4K screen (3.46). Offscreen unless a display is set.
//   build/tests/bench/paint_benchmark
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <functional>
#include <utility>

#include "tovask.h"
#include "zoomed_label.h"

namespace {

// The window of a game under way, maximized so that it may take any size.
class Game {
 public:
  Game() {
    window_.showMaximized();
    QApplication::processEvents();
  }

  void resize(QSize size) {
    window_.resize(size);
    QApplication::processEvents();
  }
  double zoom() const { return window_.zoom().factor(); }

  // A fresh game: dealt, every card face down and a full minute on the clock.
  void startOver() {
    if (!button("Command1")->isEnabled()) {
      while (secondsLeft() > 0) tick();
      button("Command3")->click();
    }
    button("Command1")->click();
    QApplication::processEvents();
  }
  // Two face-down cards whose numbers differ, so that judging them turns both down again; a
  // different pair each time.
  std::pair<int, int> mismatch() {
    const int first = next_;
    next_ = next_ % 50 + 1;
    int second = next_;
    while (card("Label1", second).text() == card("Label1", first).text()) second = second % 50 + 1;
    return {first, second};
  }
  void turn(int position) { card("Label2", position).click(); }
  void judge() { button("Command2")->click(); }
  void tick() {
    QMetaObject::invokeMethod(window_.findChild<QTimer*>(QStringLiteral("Timer1")), "timeout");
  }
  int secondsLeft() const { return window_.playState().timeLeft; }

 private:
  window::ZoomedLabel& card(const char* side, int position) {
    return *window_.findChild<window::ZoomedLabel*>(
        QStringLiteral("%1(%2)").arg(side).arg(position));
  }
  QPushButton* button(const char* name) {
    return window_.findChild<QPushButton*>(QString::fromLatin1(name));
  }

  tovask window_;
  int next_ = 1;
};

Game& game() {
  static Game* shown = new Game;
  return *shown;
}

// The time from `act` until the window has painted what it changed.
double paintedWithin(const std::function<void()>& act) {
  const auto start = std::chrono::steady_clock::now();
  act();
  QApplication::processEvents();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

enum Action { kFirstTurn, kSecondTurn, kJudge, kTick };

// One pair turned and judged each iteration, and one second ticked away; only `timed` is counted.
void BM_PaintAction(benchmark::State& state) {
  Game& playing = game();
  playing.resize(QSize(static_cast<int>(state.range(1)), static_cast<int>(state.range(2))));
  playing.startOver();
  const auto timed = static_cast<Action>(state.range(0));
  for (auto _ : state) {
    if (playing.secondsLeft() <= 1) playing.startOver();
    const auto [first, second] = playing.mismatch();
    const double times[] = {
        paintedWithin([&] { playing.turn(first); }), paintedWithin([&] { playing.turn(second); }),
        paintedWithin([&] { playing.judge(); }), paintedWithin([&] { playing.tick(); })};
    state.SetIterationTime(times[timed]);
  }
  state.counters["zoom"] = playing.zoom();
}

void actionsAndZooms(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"action", "width", "height"});
  for (const int action : {kFirstTurn, kSecondTurn, kJudge, kTick}) {
    benchmark->Args({action, 842, 618})->Args({action, 1920, 1055})->Args({action, 3840, 2136});
  }
  benchmark->UseManualTime()->Iterations(100)->Repetitions(3)->ReportAggregatesOnly(true);
  benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_PaintAction)->Apply(actionsAndZooms);

}  // namespace
