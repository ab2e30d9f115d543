// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

#include "to_qt.h"

namespace window {

void installFontStandIns() {
  const QString family = toQString(kWindow.fontFamily);
  if (!QFont::substitutes(family).isEmpty()) return;
  QStringList standIns;
  for (const char* name : kFontStandIns) standIns << QString::fromUtf8(name);
  QFont::insertSubstitutions(family, standIns);
}

QFont standInOnly(QFont font) {
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

namespace {

void setUnlessSet(const char* name, const char* value) {
  if (!qEnvironmentVariableIsSet(name)) qputenv(name, value);
}

}  // namespace

// Qt's FreeType engine, 6.4's and 6.8's alike, makes up a bold only for fonts under 64 pixels
// unless told otherwise: a card number at a 4K screen's zoom would lose its bold. Qt's own setting
// for the size of the glyphs it keeps, QT_MAX_CACHED_GLYPH_SIZE, is no help for the larger ones:
// raised, the painter of Qt 6.4 and of 6.8 alike asks that engine for glyphs it will not draw
// over 64 pixels, and draws nothing.
void setUpFontEngine() {
  setUnlessSet("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
}

namespace {

// How much `text` in `font` must shrink so that its ink, with a pixel to spare for the edges that
// antialiasing softens, fits `room`, from the left or centred: 1 where it fits.
double overflow(const QFont& font, const QString& text, QSize room) {
  const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
  const double wide = (std::max(ink.right(), ink.width()) + 1) / std::max(1, room.width());
  const double tall = (ink.height() + 1) / std::max(1, room.height());
  return std::max({1.0, wide, tall});
}

// Whether `text` in `font` fits `room` by its advance and line alone, with room to spare for a
// made-up bold's thickening, a 24th of the font's size: then its ink, which lies within them,
// fits too, and no glyph need be loaded to measure it.
bool fitsByLine(const QFont& font, const QString& text, QSize room) {
  const QFontMetricsF metrics(font);
  const double thickening = metrics.height() / 24;
  return metrics.horizontalAdvance(text) + thickening + 1 <= room.width() &&
         metrics.height() + 1 <= room.height();
}

}  // namespace

QFont fitText(QFont font, const QString& text, QSize room) {
  if (text.isEmpty() || fitsByLine(font, text, room)) return font;
  // Hinting keeps a glyph's size from following the point size exactly: a few steps settle it.
  for (int step = 0; step < 8; ++step) {
    const double ratio = overflow(font, text, room);
    if (ratio <= 1) break;
    font.setPointSizeF(font.pointSizeF() / ratio * 0.98);
  }
  return font;
}

}  // namespace window
