#pragma once

#include <QObject>

namespace window {

class CardGridFocus;

// What assistive technology sees of the card grid: a table of rows x columns cells, one per card,
// named as a sighted player sees the card, and the card labels themselves named only while shown,
// so that no client can read the number of a card that lies face down.
//
// Each card has two cells, one per side, and the table holds the one whose side is up. A turn
// therefore puts a new cell under the cursor, and its focus event makes a screen reader speak the
// turned card: readers ignore a second focus event for the object that already has the focus, and
// Qt 6.4 sends a name change without the new name.
//
// Made by the grid itself; it lives as the grid's child.
class CardGridAccessibility : public QObject {
  Q_OBJECT

 public:
  explicit CardGridAccessibility(CardGridFocus& grid);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Gives the focus to the cell under the cursor once the events in hand are done, so that it
  // follows the grid's own focus event and both sides of a turn.
  void announceCursorLater();
  void announceCursor();
  void announceLock(int position);

  CardGridFocus& grid_;
  bool announcing_ = false;
};

}  // namespace window
