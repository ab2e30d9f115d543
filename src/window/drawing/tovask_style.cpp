// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tovask_style.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "device_pixels.h"

namespace window {
namespace {

// Where the baseline of `text` starts so that `flags` place it in `rect`: centred by its ink, or
// against an edge by its advance and line. A centred text's ink starts on a whole pixel, so that
// the glyphs, which the engine draws from whole pixels, fill exactly the room that was measured.
QPointF baselineOrigin(const QFontMetricsF& metrics, const QRectF& rect, int flags,
                       const QString& text) {
  const QRectF ink = metrics.tightBoundingRect(text);
  const auto centred = [](double start, double room, double inkStart, double inkLength) {
    return std::floor(start + (room - inkLength) / 2) - inkStart;
  };
  double x = rect.left();
  if (flags & Qt::AlignHCenter) x = centred(rect.left(), rect.width(), ink.left(), ink.width());
  if (flags & Qt::AlignRight) x = rect.right() - metrics.horizontalAdvance(text);
  double y = rect.top() + metrics.ascent();
  if (flags & Qt::AlignVCenter) y = centred(rect.top(), rect.height(), ink.top(), ink.height());
  if (flags & Qt::AlignBottom) y = rect.bottom() - metrics.descent();
  return {x, y};
}

// `font` at `scale` times its size.
QFont scaled(QFont font, double scale, const QPaintDevice& device) {
  const double points =
      font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / device.logicalDpiY();
  font.setPointSizeF(points * scale);
  return font;
}

// Where a disabled text's light copy lies from the text, as the style draws it: a pixel down and
// to the right.
constexpr QPointF kEtching(1, 1);

void drawLine(QPainter& painter, QPointF origin, const QString& text, const QBrush& brush) {
  painter.setPen(QPen(brush, painter.pen().widthF()));
  painter.drawText(origin, text);
}

}  // namespace

TovaskStyle::TovaskStyle() : keepsPanels_(keepsPanelsOver(*baseStyle())) {}

TovaskStyle::TovaskStyle(QStyle* base)
    : QProxyStyle(base), keepsPanels_(keepsPanelsOver(*baseStyle())) {}

void TovaskStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                               const QPalette& palette, bool enabled, const QString& text,
                               QPalette::ColorRole textRole) const {
  const bool oneLine = !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('&')) &&
                       !(flags & Qt::TextWordWrap);
  const bool dithered = !enabled && proxy()->styleHint(SH_DitherDisabledText);
  if (text.isEmpty() || !oneLine || dithered) {
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    return;
  }
  const QBrush brush =
      textRole == QPalette::NoRole ? painter->pen().brush() : palette.brush(textRole);
  painter->save();
  // A label asks for the direction of its text's own script, whatever the window's.
  if (flags & Qt::TextForceLeftToRight) painter->setLayoutDirection(Qt::LeftToRight);
  if (flags & Qt::TextForceRightToLeft) painter->setLayoutDirection(Qt::RightToLeft);
  QRectF room = rect;
  if (const auto device = DevicePixels::of(*painter)) {
    room = device->map(room);
    // A font set anew costs the paint of a box's seconds half its time, even at its own size.
    if (device->devicePixelRatio() != 1) {
      painter->setFont(scaled(painter->font(), device->devicePixelRatio(), *painter->device()));
    }
    device->applyTo(*painter);
  }
  const QPointF origin =
      baselineOrigin(QFontMetricsF(painter->font(), painter->device()), room, flags, text);
  // Disabled text, as the style draws it: a light copy under it.
  if (!enabled && proxy()->styleHint(SH_EtchDisabledText)) {
    drawLine(*painter, origin + kEtching, text, palette.light());
  }
  drawLine(*painter, origin, text, brush);
  painter->restore();
}

// Qt 6.4 keeps the name of every picture its cache lets go, for as long as the program runs, some
// 190 bytes a name; Qt 6.8 lets the name go with the picture (both measured by inserting 100,000
// names into a cache with room for a few pictures), so the application gives Qt's cache no room
// (setUpDrawing): the style then keeps the panels whose looks it can copy, those of a style whose
// panel shows one look the same at every paint, with no fade from the look before.
bool TovaskStyle::keepsPanelsOver(const QStyle& base) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  const QString name = base.name().toLower();
  return name == QLatin1String("fusion") || name == QLatin1String("windows");
#else
  Q_UNUSED(base);
  return false;
#endif
}

void TovaskStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (element != PE_PanelButtonCommand || !button || !keepsPanels()) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  panelCache_.paint(*painter, *button, [&](QPainter& onPanel, const QStyleOptionButton& panel) {
    QProxyStyle::drawPrimitive(element, &panel, &onPanel, widget);
  });
}

TovaskStyle& installTovaskStyle() {
  auto* style = new TovaskStyle;
  QApplication::setStyle(style);
  return *style;
}

}  // namespace window
