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

void drawFocusRing(QPainter& painter, const QRect& card, int width) {
  drawFrame(painter, card, width, Qt::black);
  drawFrame(painter, card.adjusted(width, width, -width, -width), width, Qt::yellow);
}

}  // namespace

CardGridFocus::CardGridFocus(DesignLabelArray& faces, DesignLabelArray& backs, int columns,
                             int rows, QWidget* parent)
    : QWidget(parent),
      faces_(faces),
      backs_(backs),
      columns_(columns),
      rows_(rows),
      ringWidth_(Zoom().lineWidth(kRingDesignPixels)) {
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
  ringWidth_ = zoom.lineWidth(kRingDesignPixels);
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
  column_ = std::clamp(column_ + columns, 1, columns_);
  row_ = std::clamp(row_ + rows, 0, rows_ - 1);
  update();
  emit cursorMoved();
}

void CardGridFocus::clickCursorCard() {
  backs_.element(position()).click();
  update();
}

bool CardGridFocus::faceUp(int position) const {
  return !back(position).isVisibleTo(parentWidget());
}

const DesignLabel& CardGridFocus::shownCard() const {
  return faceUp(position()) ? face(position()) : back(position());
}

// Only notes which device the player used last; every event goes on as it came.
bool CardGridFocus::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
    const bool byKey = type == QEvent::KeyPress;
    if (byKey != keyboardInUse_) {
      keyboardInUse_ = byKey;
      update();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CardGridFocus::paintEvent(QPaintEvent*) {
  if (!hasFocus() || !keyboardInUse_) return;
  QPainter painter(this);
  drawFocusRing(painter, shownCard().geometry().translated(-pos()), ringWidth_);
}

// The ring shows with the focus, on whichever side of the card is up by then.
void CardGridFocus::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void CardGridFocus::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

}  // namespace window
