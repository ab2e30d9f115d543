// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace window {
namespace {

// The font engine draws glyphs this large, in device pixels, as outlines rather than from its
// cache of rendered glyphs.
constexpr double kLargestCachedGlyph = 64;

// Whether the family the font resolves to has a bold face, or the engine makes one up.
bool hasOwnBold(const QFont& font) {
  const QString family = QFontInfo(font).family();
  for (const QString& style : QFontDatabase::styles(family)) {
    if (QFontDatabase::weight(family, style) >= QFont::DemiBold) return true;
  }
  return false;
}

bool loosesItsBold(const QPainter& painter) {
  const QFont& font = painter.font();
  if (!font.bold() || hasOwnBold(font)) return false;
  const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
  return QFontInfo(font).pixelSize() * scale >= kLargestCachedGlyph;
}

// One line of `text` as the outline of its glyphs, placed in `rect` by `flags` as drawText
// places it.
QPainterPath textOutline(const QFont& font, const QRect& rect, int flags, const QString& text) {
  const QFontMetricsF metrics(font);
  const QRectF box = metrics.boundingRect(QRectF(rect), flags, text);
  QPainterPath outline;
  outline.addText(QPointF(box.left(), box.top() + metrics.ascent()), font, text);
  return outline;
}

}  // namespace

void TextStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                             const QPalette& palette, bool enabled, const QString& text,
                             QPalette::ColorRole textRole) const {
  if (text.isEmpty() || text.contains(QLatin1Char('\n')) || !loosesItsBold(*painter)) {
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    return;
  }
  const QBrush brush =
      textRole == QPalette::NoRole ? painter->pen().brush() : palette.brush(textRole);
  const QPainterPath outline = textOutline(painter->font(), rect, flags, text);
  // The font engine thickens a made-up bold by a 24th of the glyphs' size, half on each side.
  const double thickening = QFontInfo(painter->font()).pixelSize() / 24.0;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->fillPath(outline, brush);
  painter->strokePath(outline, QPen(brush, thickening, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter->restore();
}

void installTextStyle() {
  QApplication::setStyle(new TextStyle);
}

}  // namespace window
