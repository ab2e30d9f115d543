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

bool losesItsBold(const QPainter& painter) {
  const QFont& font = painter.font();
  if (!font.bold()) return false;
  const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
  return QFontInfo(font).pixelSize() * scale >= kLargestCachedGlyph && !hasOwnBold(font);
}

// Where the baseline of `text` starts so that `flags` place it in `rect`: centred by its ink, or
// against an edge by its advance and line. A centred text starts on a whole pixel, so that the
// glyphs, which the engine draws from whole pixels, fill exactly the room that was measured.
QPointF baselineOrigin(const QFont& font, const QRect& rect, int flags, const QString& text) {
  const QFontMetricsF metrics(font);
  const QRectF ink = metrics.tightBoundingRect(text);
  const auto centred = [](int start, int room, double inkStart, double inkLength) {
    return start + std::floor((room - inkLength) / 2) - inkStart;
  };
  double x = rect.left();
  if (flags & Qt::AlignHCenter) x = centred(rect.left(), rect.width(), ink.left(), ink.width());
  if (flags & Qt::AlignRight) x = rect.left() + rect.width() - metrics.horizontalAdvance(text);
  double y = rect.top() + metrics.ascent();
  if (flags & Qt::AlignVCenter) y = centred(rect.top(), rect.height(), ink.top(), ink.height());
  if (flags & Qt::AlignBottom) y = rect.top() + rect.height() - metrics.descent();
  return {x, y};
}

// The engine thickens a made-up bold by a 24th of the glyphs' size, half on each side.
void drawThickenedOutline(QPainter& painter, QPointF origin, const QString& text,
                          const QBrush& brush) {
  QPainterPath outline;
  outline.addText(origin, painter.font(), text);
  const double thickening = QFontInfo(painter.font()).pixelSize() / 24.0;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(outline, brush);
  painter.strokePath(outline, QPen(brush, thickening, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

}  // namespace

void TextStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                             const QPalette& palette, bool enabled, const QString& text,
                             QPalette::ColorRole textRole) const {
  const bool oneLine = !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('&'));
  const bool etched = !enabled && proxy()->styleHint(SH_EtchDisabledText);
  if (text.isEmpty() || !oneLine || etched) {
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    return;
  }
  const QBrush brush =
      textRole == QPalette::NoRole ? painter->pen().brush() : palette.brush(textRole);
  const QPointF origin = baselineOrigin(painter->font(), rect, flags, text);
  painter->save();
  if (losesItsBold(*painter)) {
    drawThickenedOutline(*painter, origin, text, brush);
  } else {
    painter->setPen(QPen(brush, painter->pen().widthF()));
    painter->drawText(origin, text);
  }
  painter->restore();
}

void installTextStyle() {
  QApplication::setStyle(new TextStyle);
}

}  // namespace window
