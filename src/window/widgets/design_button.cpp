// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design_button.h"

#include <QStyle>
#include <QStyleOptionButton>

#include "look.h"
#include "to_qt.h"

namespace window {

DesignButton::DesignButton(const ControlDesign& design, QWidget* parent)
    : QPushButton(toQString(design.text), parent), twips_(design.rect), textFit_(design.font) {
  setObjectName(toQString(design.name));
  applyLook(*this, design);
  setZoom(zoom_);
}

// The geometry goes first because textRoom() measures the button at its present size. The zoom is
// kept for paintEvent, which hands the same inputs to the text fit again before each painting.
void DesignButton::setZoom(const Zoom& zoom) {
  zoom_ = zoom;
  setGeometry(zoom_.pixelRect(twips_));
  textFit_.apply(*this, zoom_, text(), textRoom());
}

void DesignButton::paintEvent(QPaintEvent* event) {
  textFit_.beforePaint(*this, zoom_, text(), textRoom());
  QPushButton::paintEvent(event);
}

// The room is what the current style leaves for a push button's contents, so it changes with the
// style as well as the size.
QSize DesignButton::textRoom() const {
  QStyleOptionButton option;
  option.initFrom(this);
  option.text = text();
  return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).size();
}

}  // namespace window
