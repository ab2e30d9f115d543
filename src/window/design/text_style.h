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
//   here: still vector shapes at the screen's resolution;
// - every text drawn as outlines, bold or not, is drawn once for the zoom and then copied, which
//   costs far less, and looks the same at every paint.
//
// It also keeps the pictures of the buttons' panels itself, the few last drawn. Qt's style keeps
// them in Qt's cache of pictures, where every size the window is dragged through leaves its own,
// up to 10 MB, and where Qt 6.4 keeps the name of each picture it lets go.
class TextStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Lets go of what the style keeps, while the application that painted it still exists.
  ~TextStyle() override;

  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text,
                    QPalette::ColorRole textRole = QPalette::NoRole) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Lets go of the large texts TextStyle has drawn and keeps to copy: those of a zoom the window
// no longer shows.
void forgetDrawnTexts();
// What the drawn texts TextStyle keeps hold, in bytes.
qsizetype drawnTextBytes();

// The most pictures of buttons' panels TextStyle keeps: the looks the window's three buttons take
// in a game, enabled or not, with the focus, pressed or under the mouse, and the message box's.
inline constexpr int kKeptButtonPanels = 12;
// Lets go of the pictures of buttons' panels TextStyle keeps: some may be of zooms the window has
// left, and the buttons draw theirs again when next painted.
void forgetButtonPanels();
// How many pictures of buttons' panels TextStyle keeps.
int keptButtonPanels();

// Makes TextStyle the application's style, and leaves Qt's cache of pictures no room: the style's
// pictures were all it held. Call it once the application exists and before the window is built.
void installTextStyle();

}  // namespace window
