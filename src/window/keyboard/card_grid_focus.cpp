// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_grid_focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "frame.h"

namespace window {
namespace {

// A black ring with a yellow ring inside it stands out on the blue backs, the green faces and the
// window's cyan alike. Each is this wide at the design's size.
constexpr int kRingDesignPixels = 2;

void drawFocusRing(QPainter& painter, const QRect& card, const Zoom& zoom) {
  drawFrame(painter, card, zoom, {{kRingDesignPixels, Qt::black}, {kRingDesignPixels, Qt::yellow}});
}

}  // namespace

CardGridFocus::CardGridFocus(ZoomedLabelArray& faces, ZoomedLabelArray& backs, int columns,
                             int rows, QWidget* parent)
    : QWidget(parent), faces_(faces), backs_(backs), columns_(columns), rows_(rows) {
  setObjectName(QStringLiteral("CardGrid"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::TabFocus);
  coverCards();
  qApp->installEventFilter(this);
}

// Faces and backs step by slightly different widths, so the grid covers the union of both.
void CardGridFocus::coverCards() {
  QRect cards;
  for (int p = 1; p <= columns_ * rows_; ++p) {
    cards |= faces_.element(p).geometry() | backs_.element(p).geometry();
  }
  setGeometry(cards);
}

void CardGridFocus::setZoom(const Zoom& zoom) {
  zoom_ = zoom;
  coverCards();
  update();
}

void CardGridFocus::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      return moveBy(-1, 0);
    case Qt::Key_Right:
      return moveBy(1, 0);
    case Qt::Key_Up:
      return moveBy(0, -1);
    case Qt::Key_Down:
      return moveBy(0, 1);
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A held key would otherwise click again and again.
      if (!event->isAutoRepeat()) clickCursorCard();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

// The cursor stops at the grid's edges rather than wrapping, so that a player who cannot see it
// always knows where it is after pressing towards an edge.
void CardGridFocus::moveBy(int columns, int rows) {
  const QRect before = ring();
  column_ = std::clamp(column_ + columns, 1, columns_);
  row_ = std::clamp(row_ + rows, 0, rows_ - 1);
  repaintRing(before);
  emit cursorMoved();
}

void CardGridFocus::clickCursorCard() {
  const QRect before = ring();
  backs_.element(position()).click();
  repaintRing(before);
}

bool CardGridFocus::faceUp(int position) const {
  return !back(position).isVisibleTo(parentWidget());
}

const ZoomedLabel& CardGridFocus::shownCard() const {
  return faceUp(position()) ? face(position()) : back(position());
}

// Only notes which device the player used last; every event goes on as it came.
bool CardGridFocus::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
    const bool byKey = type == QEvent::KeyPress;
    if (byKey != keyboardInUse_) {
      const QRect before = ring();
      keyboardInUse_ = byKey;
      repaintRing(before);
    }
  }
  return QWidget::eventFilter(watched, event);
}

QRect CardGridFocus::cursorCard() const {
  return shownCard().geometry().translated(-pos());
}

QRect CardGridFocus::ring() const {
  return hasFocus() && keyboardInUse_ ? cursorCard() : QRect();
}

// The grid lies over all the cards and lets them show through: repainting all of it would redraw
// every card under it. Only the card the ring left and the card it marks now are drawn again.
void CardGridFocus::repaintRing(const QRect& before) {
  const QRect after = ring();
  if (after == before) return;
  update(before);
  update(after);
}

void CardGridFocus::paintEvent(QPaintEvent*) {
  const QRect card = ring();
  if (card.isEmpty()) return;
  QPainter painter(this);
  drawFocusRing(painter, card, zoom_);
}

// The ring shows with the focus, on whichever side of the card is up by then. Qt would repaint the
// whole grid as the focus comes and goes.
void CardGridFocus::focusInEvent(QFocusEvent*) {
  if (keyboardInUse_) update(ring());
}

void CardGridFocus::focusOutEvent(QFocusEvent*) {
  if (keyboardInUse_) update(cursorCard());
}

}  // namespace window
