// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace app {

// Watches the start of the window system inside QApplication's constructor. When no platform can
// start, Qt prints several lines of its own, the last one a fatal message, and aborts, which may
// leave a core dump. While a PlatformStart watches, Qt's messages are held back; a fatal one
// becomes one line on standard error, saying what is wrong and what to do, and the process exits
// with status 1. started() ends the watch and passes the held-back messages on to the handler that
// was there before: after a successful start they tell of a fallback, for example to X11 when the
// Wayland plugin is missing, which the player may want to know about. Only one may exist at a time;
// a second one throws.
class PlatformStart {
 public:
  PlatformStart();
  ~PlatformStart();
  PlatformStart(const PlatformStart&) = delete;
  PlatformStart& operator=(const PlatformStart&) = delete;

  void started();

 private:
  bool watching_ = true;
};

// The line for a start that failed: `messages` are what Qt said before its fatal message `fatal`.
// Reads DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM to tell which display the player meant.
std::string platformFailureLine(const std::vector<std::string>& messages, const std::string& fatal);

}  // namespace app
