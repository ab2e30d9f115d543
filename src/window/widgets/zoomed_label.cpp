// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoomed_label.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <cmath>

#include "colours.h"
#include "frame.h"
#include "to_qt.h"

namespace window {

ZoomedLabel::ZoomedLabel(const ControlDesign& design, QWidget* parent)
    : QLabel(toQString(design.text), parent),
      twips_(design.rect),
      border_(design.border),
      textFit_(design.font) {
  setObjectName(toQString(design.name));
  applyColours(*this, design);
  // A label without a background of its own shows what lies under it.
  setAutoFillBackground(design.background.has_value());
  const Qt::Alignment horizontal =
      design.align == TextAlign::Left ? Qt::AlignLeft : Qt::AlignHCenter;
  setAlignment(horizontal | Qt::AlignVCenter);
  applyZoom();
}

ZoomedLabel::ZoomedLabel(const ZoomedLabel& model, QWidget* parent)
    : QLabel(model.text(), parent),
      twips_(model.twips_),
      border_(model.border_),
      zoom_(model.zoom_),
      measuredRatio_(model.measuredRatio_),
      textFit_(model.textFit_) {
  setPalette(model.palette());
  setAutoFillBackground(model.autoFillBackground());
  setAlignment(model.alignment());
  setFont(model.font());
  setContentsMargins(model.contentsMargins());
  placeInPixels();
}

void ZoomedLabel::moveToTwips(double left, double top) {
  twips_.left = left;
  twips_.top = top;
  placeInPixels();
}

void ZoomedLabel::setZoom(const Zoom& zoom) {
  // A window that only grows the other way moves the game but draws it at the same size.
  const bool rescaled = zoom.factor() != zoom_.factor();
  zoom_ = zoom;
  if (rescaled) {
    applyZoom();
  } else {
    placeInPixels();
  }
}

void ZoomedLabel::applyZoom() {
  const int border = borderWidth();
  measuredRatio_ = devicePixelRatioF();
  setContentsMargins(border, border, border, border);
  placeInPixels();
  textFit_.apply(*this, zoom_, text(), textRoom());
}

int ZoomedLabel::borderWidth() const {
  if (!border_) return 0;
  const double ratio = devicePixelRatioF();
  return static_cast<int>(std::ceil(zoom_.lineWidth(kBorderDesignPixels, ratio) / ratio));
}

// The border's band takes whole device pixels, so the text's room depends on the device pixel ratio
// as well as on the zoom. The ratio a label is drawn at is known for sure only as it paints. Before
// its window exists a label has the primary screen's ratio, whatever screen the window then opens
// on (Qt 6.4 and 6.8 alike). A window moved to a screen of another scale, or whose screen's scale
// is set anew, keeps its size in the window's pixels, and so its zoom. Measuring again as it
// paints, whenever the ratio differs, holds on every Qt version, whatever Qt tells or does not tell
// of the change: Qt 6.4 tells a widget only of another screen, Qt 6.6 and later of another ratio.
bool ZoomedLabel::measuredAtCurrentRatio() const {
  return !border_ || measuredRatio_ == devicePixelRatioF();
}

void ZoomedLabel::showText(const QString& text) {
  setText(text);
  textFit_.apply(*this, zoom_, text, textRoom());
}

QSize ZoomedLabel::textRoom() const {
  return zoom_.pixelRect(twips_).size().shrunkBy(contentsMargins());
}

void ZoomedLabel::click() {
  if (isVisible() && isEnabled()) emit clicked();
}

void ZoomedLabel::placeInPixels() {
  setGeometry(zoom_.pixelRect(twips_));
}

// Qt repaints a widget whenever it is enabled or disabled. The second card of a pair locks all 50
// backs and the judgement unlocks them, yet a back looks the same either way: repainting them
// would redraw the whole grid, twice a pair, for nothing a player could see. Assistive technology
// still hears of the change, as Qt would tell it.
void ZoomedLabel::changeEvent(QEvent* event) {
  if (event->type() != QEvent::EnabledChange || !looksTheSameDisabled()) {
    QLabel::changeEvent(event);
    return;
  }
  QAccessible::State changed;
  changed.disabled = true;
  QAccessibleStateChangeEvent news(this, changed);
  QAccessible::updateAccessibility(&news);
}

// A style may draw disabled text etched or greyed, whatever its colours; without text only the
// background is left, and its colour may differ in the palette's disabled group.
bool ZoomedLabel::looksTheSameDisabled() const {
  if (!text().isEmpty()) return false;
  if (!autoFillBackground()) return true;
  const QPalette& colours = palette();
  const QBrush& disabled = colours.brush(QPalette::Disabled, backgroundRole());
  return colours.brush(QPalette::Active, backgroundRole()) == disabled &&
         colours.brush(QPalette::Inactive, backgroundRole()) == disabled;
}

void ZoomedLabel::paintEvent(QPaintEvent* event) {
  if (!measuredAtCurrentRatio()) applyZoom();
  textFit_.beforePaint(*this, zoom_, text(), textRoom());
  QLabel::paintEvent(event);
  if (!border_) return;
  QPainter painter(this);
  window::drawFrame(painter, rect(), zoom_, {{kBorderDesignPixels, Qt::black}});
}

void ZoomedLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  lastPress_ = Press{event->timestamp(), event->globalPosition()};
  event->accept();
}

void ZoomedLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  event->accept();
  if (!wasPressed || event->button() != Qt::LeftButton) return;
  if (!rect().contains(event->position().toPoint())) return;
  click();
}

// Qt turns a press that comes soon and close after the previous one into a double click, on
// whichever widget it lands. Only if that previous press was on this label, by Qt's own measure of
// time and distance, is it a double click on it, whose second press starts no click; a quick press
// that landed here after a press on the label next door is a press of its own.
void ZoomedLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (pairsWithLastPress(*event)) {
    pressed_ = false;
    lastPress_.reset();
    event->accept();
  } else {
    mousePressEvent(event);
  }
}

bool ZoomedLabel::pairsWithLastPress(const QMouseEvent& event) const {
  if (!lastPress_) return false;
  const QStyleHints* hints = QGuiApplication::styleHints();
  const QPointF apart = event.globalPosition() - lastPress_->global;
  const int distance = hints->mouseDoubleClickDistance();
  return event.timestamp() - lastPress_->timestamp <=
             static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
         qAbs(apart.x()) <= distance && qAbs(apart.y()) <= distance;
}

}  // namespace window
