// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <vector>

namespace window {

class CardGridFocus;

// What assistive technology sees of the card grid: a pane of rows x columns items, one per card,
// which a client may also address by row and column, each named as a sighted player sees the card,
// so that no client can read the number of a card that lies face down. The card labels that draw
// the cards are drawings (offerAsDrawing): each card is in the tree once, and no event names a
// label. A screen reader speaks one card for each key: the one under the cursor, which has the
// focus. A back that cannot turn reads as disabled; as the board locks or unlocks, a client hears
// of the card under the cursor, and of any other as the focus comes to it, not of 50 at once.
//
// Each card has two items, one per side, and the pane holds the one whose side is up. A turn
// therefore puts a new item under the cursor, and its focus event makes a screen reader speak the
// turned card: readers ignore a second focus event for the object that already has the focus, and
// Qt 6.4 sends a name change without the new name.
//
// It also names the grid with its shape, and describes how to play it. Made by the window over the
// grid; it lives as the grid's child.
class CardGridAccessibility : public QObject {
  Q_OBJECT

 public:
  explicit CardGridAccessibility(CardGridFocus& grid);

  // Adds `news` to the grid's name while the grid has the focus, until the next key in the grid or
  // the focus leaves it: a screen reader asks for the name as the focus arrives. Without the focus
  // the news is dropped, so that it cannot be heard later and out of date.
  void tellOnFocus(const QString& news);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Gives the focus to the cell under the cursor once the events in hand are done, so that it
  // follows the grid's own focus event and both sides of a turn.
  void announceCursorLater();
  void announceCursor();
  // Tells a client that the back at `position`, while it is up, locked or unlocked, unless it was
  // told so last; the card under the cursor, while the grid has the focus.
  void tellLock(int position);
  void tellCursorLock();
  void renameGrid(const QString& name);
  QString gridName() const;

  CardGridFocus& grid_;
  // Each card's back, by position: the second card of a pair locks all 50 at once, and telling
  // each back apart by searching the window took longer than the rest of the turn.
  QHash<const QObject*, int> backPositions_;
  // Whether each back was last told locked, by position: every back starts unlocked.
  std::vector<bool> toldLocked_;
  bool announcing_ = false;
};

}  // namespace window
