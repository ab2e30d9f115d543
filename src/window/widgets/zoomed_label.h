// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPointF>
#include <optional>

#include "design.h"
#include "text_fit.h"
#include "zoom.h"

namespace window {

// A label placed in twips, as the design gives it, and drawn at the window's zoom. It delivers a
// click (press and release of the left button inside it) only while shown and enabled; a double
// click on it adds no second click.
class ZoomedLabel : public QLabel {
  Q_OBJECT

 public:
  ZoomedLabel(const ControlDesign& design, QWidget* parent);
  // A copy of `model`'s size, colours, border, alignment, font and text, at `model`'s place.
  ZoomedLabel(const ZoomedLabel& model, QWidget* parent);

  // The place and size in twips; the pixel geometry follows them.
  const TwipsRect& twips() const { return twips_; }
  void moveToTwips(double left, double top);

  // Place, size, font and border follow `zoom` from now on.
  void setZoom(const Zoom& zoom);
  // Sets the text, in the zoomed font, smaller only where the text would not fit.
  void showText(const QString& text);

  bool hasBorder() const { return border_; }

  // Emits clicked() when the label is shown and enabled. The mouse and the keyboard both click
  // through here, so neither can make a hidden or disabled label answer.
  void click();

 signals:
  void clicked();

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  struct Press {
    quint64 timestamp;
    QPointF global;
  };

  void placeInPixels();
  // The design's single-line border is one pixel wide at its size.
  static constexpr int kBorderDesignPixels = 1;
  // How far the text keeps from the edges: clear of the border's band, which takes whole device
  // pixels, in whole pixels of the label's own.
  int borderWidth() const;
  // Sets the border's margins, the place and the font for the zoom and for the device pixel ratio
  // the label has now.
  void applyZoom();
  // Whether the margins were set for the device pixel ratio the label is drawn at now.
  bool measuredAtCurrentRatio() const;
  // Whether the label is drawn the same enabled and disabled, as a card back is.
  bool looksTheSameDisabled() const;
  // Where the text is drawn: inside the border.
  QSize textRoom() const;
  // Whether `event`, which Qt calls a double click, is the second press of a pair whose first
  // press was on this label.
  bool pairsWithLastPress(const QMouseEvent& event) const;

  TwipsRect twips_;
  bool border_;
  Zoom zoom_;
  // The device pixel ratio the border's margins were set for.
  qreal measuredRatio_ = 0;
  TextFit textFit_;
  bool pressed_ = false;
  std::optional<Press> lastPress_;
};

}  // namespace window
