// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string_view>

#include "design.h"

namespace window {

// The design's plain values as Qt takes them.
QString toQString(std::string_view utf8);
QColor toColor(Rgb rgb);
// The design's family at the size and weight of `design`, without italic, underline or strike-out.
QFont designFont(FontDesign design);

}  // namespace window
