// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Timer1 runs, as Qt's real timer, only while it is enabled with an interval above 0: a disabled
// timer never ticks, whatever its interval, and an interval of 0 never fires on every pass of the
// event loop, as a QTimer of interval 0 would.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <ostream>

#include "bindings.h"

namespace {

struct TimerCase {
  const char* name;
  std::function<void(play::Timer&)> settings;
  bool runs;
  int interval;  // the real timer's, where it runs
};

void PrintTo(const TimerCase& row, std::ostream* out) {
  *out << row.name;
}

class TimerBindingTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerBindingTest, RealTimerRunsOnlyWhileEnabledWithAnInterval) {
  QTimer timer;
  window::TimerBinding timer1(timer);
  GetParam().settings(timer1);
  EXPECT_EQ(timer.isActive(), GetParam().runs);
  if (GetParam().runs) {
    EXPECT_EQ(timer.interval(), GetParam().interval);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Settings, TimerBindingTest, ::testing::Values(
    TimerCase{"GivenAnInterval",                 [](play::Timer& t) { t.setInterval(1000); },                   true,  1000},
    TimerCase{"DisabledWithItsInterval",         [](play::Timer& t) { t.setInterval(1000); t.setEnabled(false); }, false, 0},
    TimerCase{"GivenAnIntervalWhileDisabled",    [](play::Timer& t) { t.setEnabled(false); t.setInterval(1000); }, false, 0},
    TimerCase{"EnabledAgainWithItsInterval",
              [](play::Timer& t) { t.setEnabled(false); t.setInterval(1000); t.setEnabled(true); },    true,  1000},
    TimerCase{"IntervalBackToZero",              [](play::Timer& t) { t.setInterval(1000); t.setInterval(0); }, false, 0},
    TimerCase{"NegativeIntervalAsZero",          [](play::Timer& t) { t.setInterval(-5); },                     false, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
