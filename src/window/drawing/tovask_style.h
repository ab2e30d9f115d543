// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

#include "panel_cache.h"

namespace window {

// The application's style, over Qt's style: it places the window's one-line texts so that they
// stay inside the design's tight boxes at every zoom, and look the same at every scale factor, and
// it copies the buttons' panels it has drawn:
// - a text centred in its box is centred by its ink, not by its advance and line height, which
//   in the Japanese Gothic the design uses reach past the glyphs on one side;
// - the text is drawn by Qt in the font at its size in the device's pixels, on a painter that
//   does not scale them, so that the font engine draws, at a scale factor of 2, the font it draws
//   at 1 on a screen of as many pixels, and makes up a missing bold face just as thick;
// - where it keeps the buttons' panels in place of Qt's cache of pictures (keepsPanels()), it
//   copies each panel from the picture of that look in its PanelCache; elsewhere the base
//   style draws each panel, through Qt's cache where it uses one, as it does everything else.
class TovaskStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Over the platform's style, or over `base`, which the style then owns.
  TovaskStyle();
  explicit TovaskStyle(QStyle* base);

  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text,
                    QPalette::ColorRole textRole = QPalette::NoRole) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

  // Whether the style keeps pictures of the buttons' panels itself, so that Qt's cache of pictures
  // need keep none: before Qt 6.8, under a base style whose buttons do not fade from one look to
  // the next, Qt's own Fusion and Windows.
  bool keepsPanels() const { return keepsPanels_; }
  // How many pictures of buttons' panels the style keeps.
  int keptPanels() const { return panelCache_.count(); }

 private:
  // Decided once, as the style is made over its base style, which the game never changes.
  static bool keepsPanelsOver(const QStyle& base);

  const bool keepsPanels_;
  mutable PanelCache panelCache_;
};

// Makes TovaskStyle the application's style, which the application owns. Call it once the
// application exists and before the window is built.
TovaskStyle& installTovaskStyle();

}  // namespace window
