// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "to_qt.h"

namespace window {

// Turns the design's plain values into Qt's; designFont takes the family from kWindow, whichever
// control the font is for.
QString toQString(std::string_view text) {
  // The length is passed because a string_view need not end in a null.
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QColor toColor(Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QFont designFont(FontDesign design) {
  QFont font(toQString(kWindow.fontFamily));
  font.setPointSizeF(design.points);
  font.setBold(design.bold);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

}  // namespace window
