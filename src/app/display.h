// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "command_line.h"

namespace app {

// Empty when the toolkit has a display to open the window on, from the environment or from the
// command line's `choice`; otherwise one line saying what is missing.
std::string missingDisplay(const DisplayChoice& choice);

}  // namespace app
