// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace window {

// Sets up how the whole application draws: the font that stands in for the design's, the style
// that places every text inside its box, and Qt's cache of pictures. The widgets fit their texts
// by them, so every program that shows the window, the tests and tools among them, sets them up
// together, with the font engine's settings (setUpFontEngine, before the application exists).
// Call it once the application exists and before the window is built.
void setUpDrawing();

}  // namespace window
