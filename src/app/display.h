// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace app {

// Empty when the toolkit has a display to open the window on; otherwise one line saying what is
// missing.
std::string missingDisplay();

}  // namespace app
