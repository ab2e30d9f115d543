// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace window {

// The application's style, which draws the window's one-line texts so that they stay inside the
// design's tight boxes at every zoom, and bold at every size:
// - a text centred in its box is centred by its ink, not by its advance and line height, which
//   in the Japanese Gothic the design uses reach past the glyphs on one side;
// - that Gothic has no bold face of its own, so the font engine draws its bold thicker; but
//   glyphs 64 device pixels and larger (card numbers at twice the design's size, or on a high-DPI
//   screen) it draws as outlines, without the thickening. Those outlines get the same thickening
//   here: still vector shapes at the screen's resolution, drawn once and then copied.
class TextStyle : public QProxyStyle {
  Q_OBJECT

 public:
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text,
                    QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

// Lets go of the large texts TextStyle has drawn and keeps to copy: those of a zoom the window
// no longer shows.
void forgetDrawnTexts();
// What the drawn texts TextStyle keeps hold, in bytes.
qsizetype drawnTextBytes();

// Makes TextStyle the application's style. Call it once the application exists and before the
// window is built.
void installTextStyle();

}  // namespace window
