// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

#include "design.h"

namespace window {

// The design's font family, which no Linux desktop has, stands for a Japanese proportional
// Gothic; these are asked for in its place, in this order.
inline constexpr const char* kFontStandIns[] = {
    "MS PGothic", "IPAPGothic", "IPA Pゴシック", "Noto Sans CJK JP", "VL PGothic", "TakaoPGothic",
};

// Makes the design's font family resolve to the first stand-in the system has, for the whole
// application. Call it once the application exists and before the window is built.
void installFontStandIns();

// `font`, drawn by the stand-in alone. The stand-in draws every character of the window's texts:
// looking for other fonts to draw missing ones would only cost the start-up its longest wait on the
// font configuration.
QFont standInOnly(QFont font);

// Has the font engine make up the bold that the stand-in lacks at every size of font, where the
// player has not set it otherwise. It is set in the environment, which Qt's own threads read: call
// it first in main(), while the program has one thread, before the application exists.
void setUpFontEngine();

// `font`, made smaller only where `text` would not fit `room`: then its ink, with a pixel to spare
// across and down for the edges that antialiasing softens, fits the room. The design's boxes are
// tight, and a desktop set to more dots per inch than the design's 96 draws its points larger.
QFont fitText(QFont font, const QString& text, QSize room);

}  // namespace window
