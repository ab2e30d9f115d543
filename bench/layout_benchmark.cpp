// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a new window size costs: the re-layout alone (every control's place, font and border at
// the new zoom), and the re-layout with the frame painted, at a full-HD maximized window and at
// the restored size. Offscreen unless a display is set.
//   build/tests/bench/layout_benchmark
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>

#include "appearance.h"
#include "tovask.h"

namespace {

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

// Each step a new size: the one asked for and one a few pixels smaller, in turn.
QSize stepSize(const benchmark::State& state, std::int64_t step) {
  const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  return step % 2 ? size - QSize(8, 6) : size;
}

void BM_Relayout(benchmark::State& state) {
  tovask& window = gameWindow();
  std::int64_t step = 0;
  for (auto _ : state) window.resize(stepSize(state, step++));
  state.counters["zoom"] = window.zoom().factor();
}

void BM_RelayoutAndPaint(benchmark::State& state) {
  tovask& window = gameWindow();
  QImage frame(QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))),
               QImage::Format_ARGB32_Premultiplied);
  std::int64_t step = 0;
  for (auto _ : state) {
    window.resize(stepSize(state, step++));
    QPainter painter(&frame);
    window.render(&painter);
  }
  state.counters["zoom"] = window.zoom().factor();
}

void sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"width", "height"})->Args({1920, 1055})->Args({842, 618});
  benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Relayout)->Apply(sizes);
BENCHMARK(BM_RelayoutAndPaint)->Apply(sizes);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  window::installAppearance();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
