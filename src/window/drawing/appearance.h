// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace window {

// How the whole application draws the design: the font that stands in for the design's, and the
// style that keeps every text inside its box and bold at every size. The widgets fit their texts
// by both, so every program that shows the window, the tests and tools among them, installs them
// together. Call it once the application exists and before the window is built.
void installAppearance();

}  // namespace window
