// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoomed_button.h"

#include <QStyle>
#include <QStyleOptionButton>

#include "colours.h"
#include "to_qt.h"

namespace window {

// Derives pixel geometry and caption font afresh from the stored twips at each zoom, so rounding
// errors never add up over repeated resizes.
ZoomedButton::ZoomedButton(const ControlDesign& design, QWidget* parent)
    : QPushButton(toQString(design.text), parent), twips_(design.rect), textFit_(design.font) {
  setObjectName(toQString(design.name));
  applyColours(*this, design);
  setZoom(zoom_);
}

void ZoomedButton::setZoom(const Zoom& zoom) {
  zoom_ = zoom;
  // Must come before the font: textRoom() measures the widget's current rectangle, which
  // initFrom() copies.
  setGeometry(zoom_.pixelRect(twips_));
  textFit_.apply(*this, zoom_, text(), textRoom());
}

void ZoomedButton::paintEvent(QPaintEvent* event) {
  textFit_.beforePaint(*this, zoom_, text(), textRoom());
  QPushButton::paintEvent(event);
}

QSize ZoomedButton::textRoom() const {
  QStyleOptionButton option;
  option.initFrom(this);
  // initFrom() fills in only the general widget state, not the caption.
  option.text = text();
  return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).size();
}

}  // namespace window
