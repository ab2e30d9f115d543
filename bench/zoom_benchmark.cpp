// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a new window size costs: the new zoom alone (every control's place, font and border at that
// zoom), and with the frame painted, at a full-HD maximized window and at the restored size.
// Offscreen unless a display is set.
//   build/tests/bench/zoom_benchmark
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include "tovask.h"

namespace {

constexpr int kSteps = 200;

// The window of a game under way, shown maximized so that it may take any size.
tovask& gameWindow() {
  static tovask* window = [] {
    auto* shown = new tovask;
    shown->showMaximized();
    QApplication::processEvents();
    shown->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    return shown;
  }();
  return *window;
}

// Each step a size the window has not had before, and so a zoom of its own, with fonts of new
// sizes, as a player's drag brings them: a pixel wider and taller than the step before, through
// the size asked for. The fixed number of iterations keeps every step of the first repetition new;
// the later ones meet the same sizes again.
QSize stepSize(const benchmark::State& state, int step) {
  const int offset = step - kSteps / 2;
  return QSize(static_cast<int>(state.range(0)) + offset,
               static_cast<int>(state.range(1)) + offset);
}

void BM_NewZoom(benchmark::State& state) {
  tovask& window = gameWindow();
  int step = 0;
  for (auto _ : state) window.resize(stepSize(state, step++));
  state.counters["zoom"] = window.zoom().factor();
}

void BM_NewZoomAndPaint(benchmark::State& state) {
  tovask& window = gameWindow();
  QImage frame(stepSize(state, kSteps), QImage::Format_ARGB32_Premultiplied);
  int step = 0;
  for (auto _ : state) {
    window.resize(stepSize(state, step++));
    QPainter painter(&frame);
    window.render(&painter);
  }
  state.counters["zoom"] = window.zoom().factor();
}

void sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"width", "height"})->Args({1920, 1055})->Args({842, 618});
  benchmark->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_NewZoom)->Apply(sizes);
BENCHMARK(BM_NewZoomAndPaint)->Apply(sizes);

}  // namespace
