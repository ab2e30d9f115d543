// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "command_line.h"

namespace app {

// Watches the start of the window system inside QApplication's constructor. When no platform can
// start, Qt prints several lines of its own, the last one a fatal message, and aborts, which may
// leave a core dump. While a PlatformStart watches, Qt's messages are held back; a fatal one
// becomes one line on standard error, saying what is wrong and what to do, and the process exits
// with status 1. started() ends the watch and passes the held-back messages on to the handler that
// was there before: after a successful start they tell of a fallback, for example to X11 when the
// Wayland plugin is missing, which the player may want to know about. Only one may exist at a time;
// a second one throws. The command line's `choice` of plugin and display is the player's, so the
// line names it, and its advice points there rather than at the environment.
class PlatformStart {
 public:
  explicit PlatformStart(DisplayChoice choice);
  ~PlatformStart();
  PlatformStart(const PlatformStart&) = delete;
  PlatformStart& operator=(const PlatformStart&) = delete;

  void started();

 private:
  bool watching_ = true;
};

// The line for a start that failed: `messages` are what Qt said before its fatal message `fatal`.
// Reads the command line's `choice`, and DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM, to tell
// which display the player meant.
std::string platformFailureLine(const std::vector<std::string>& messages, const std::string& fatal,
                                const DisplayChoice& choice);

}  // namespace app
