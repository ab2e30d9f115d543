// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "label_array.h"
#include "zoom.h"

namespace window {

// The card grid's stop in the tab chain. It lies over the cards, transparent to the mouse, and
// keeps a cursor on one of the grid's positions (column + row * columns, 1 at the top left). While
// it has the focus, and the player's last input was a key rather than the mouse, it marks the
// card under the cursor; the arrow keys move the cursor, and Space or Enter clicks the back there
// exactly as the mouse would. It knows nothing of the game: what a
// click does is up to whoever listens to the backs.
class CardGridFocus : public QWidget {
  Q_OBJECT

 public:
  // `faces` and `backs` hold the cards 1..columns*rows, already placed; they must outlive this.
  CardGridFocus(ZoomedLabelArray& faces, ZoomedLabelArray& backs, int columns, int rows,
                QWidget* parent);

  int position() const { return column_ + row_ * columns_; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  // The labels of the card at `position`, 1..columns*rows.
  ZoomedLabel& back(int position) const { return backs_.element(position); }
  ZoomedLabel& face(int position) const { return faces_.element(position); }
  // Whether the player sees the face at `position`: its back is hidden.
  bool faceUp(int position) const;
  // Covers the cards again where they lie now, and draws the ring at `zoom`.
  void setZoom(const Zoom& zoom);

 signals:
  // The arrow keys moved the cursor, or pressed it against an edge.
  void cursorMoved();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void coverCards();
  void moveBy(int columns, int rows);
  void clickCursorCard();
  // The label a player sees at the cursor: the back while it is shown, otherwise the face.
  const ZoomedLabel& shownCard() const;
  // The card a player sees at the cursor, in the grid's coordinates.
  QRect cursorCard() const;
  // Where the ring is drawn; empty while it does not show.
  QRect ring() const;
  // Repaints where the ring was, `before` a change, and where it is now, if it moved.
  void repaintRing(const QRect& before);

  ZoomedLabelArray& faces_;
  ZoomedLabelArray& backs_;
  int columns_, rows_;
  int column_ = 1;  // 1..columns_
  int row_ = 0;     // 0..rows_-1
  Zoom zoom_;       // the ring's width follows it
  // A button pressed with the mouse hands the focus on to the grid once it is disabled; a mouse
  // player then sees the cards as designed, without a mark.
  bool keyboardInUse_ = false;
};

}  // namespace window
