// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace window {

// The application's style, which draws bold text bold at every size. The Japanese Gothic that
// stands in for the design's font has no bold face of its own, so its bold is drawn thicker by the
// font engine; but glyphs 64 device pixels and larger (card numbers at twice the design's size,
// or on a high-DPI screen) are drawn as outlines that leave the thickening out. This draws those
// outlines with the same thickening: still vector shapes at the screen's resolution.
class TextStyle : public QProxyStyle {
  Q_OBJECT

 public:
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text,
                    QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

// Makes TextStyle the application's style. Call it once the application exists and before the
// window is built.
void installTextStyle();

}  // namespace window
