// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display.h"

#include <cstdlib>

namespace app {
namespace {

// A variable set to an empty string counts as unset, so an empty DISPLAY alone still makes
// missingDisplay report a missing display.
bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

std::string missingDisplay(const DisplayChoice& choice) {
  // A plugin or display from the command line settles it before the environment is read.
  if (!choice.platform.empty() || !choice.display.empty()) return {};
  if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM")) return {};
  return "tovask: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY nor "
         "QT_QPA_PLATFORM is set, nor the option -platform or -display given";
}

}  // namespace app
