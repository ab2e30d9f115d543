// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_grid_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QWindow>
#include <QtGlobal>
#include <array>
#include <vector>

#include "accessible_names.h"
#include "accessible_offers.h"
#include "card_grid_focus.h"

namespace window {
namespace {

enum class Side { Back, Face };

QLabel& labelOf(const CardGridFocus& grid, int position, Side side) {
  return side == Side::Back ? grid.back(position) : grid.face(position);
}

Side sideUp(const CardGridFocus& grid, int position) {
  return grid.faceUp(position) ? Side::Face : Side::Back;
}

// What a sighted player reads off the card's side, or nothing while that side is not up: a face
// that lies down must not tell its number.
QString shownName(const CardGridFocus& grid, int position, Side side) {
  if (sideUp(grid, position) != side) return {};
  return side == Side::Back ? faceDownCardName(position)
                            : faceUpCardName(position, grid.face(position).text());
}

QRect globalRect(const QWidget& widget) {
  return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// A child of the card pane with no children of its own, whose text no client sets: the grid's
// parts that have no widget.
class PaneChild : public QAccessibleInterface {
 public:
  explicit PaneChild(CardGridFocus& grid) : widget_(&grid) {}

  bool isValid() const override { return grid() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return isValid() ? grid()->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return isValid() ? QAccessible::queryAccessibleInterface(grid()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  // The grid while it is whole. As it is destroyed, Qt 6.11 tells the platform's bridge that its
  // cells go, and the bridge asks them for their parent, when the grid is only a QWidget: a
  // pointer of the grid's own class would then cast it down to what it no longer is.
  CardGridFocus* grid() const { return qobject_cast<CardGridFocus*>(widget_.data()); }

 private:
  QPointer<QWidget> widget_;
};

// One side of one card: an item of the grid that a reader speaks alone, by its name.
//
// It is no table cell, which is the obvious role: as the focus enters another row of a table
// outside a document, Orca 43 reads the whole row (its readFullRowInGUITable, on by default), ten
// cards for every Up or Down and after every judgement. Orca speaks a list item by its name alone,
// with no role word, and a client still finds its row and column through the grid's table
// interface.
class CardCell : public PaneChild,
                 public QAccessibleTableCellInterface,
                 public QAccessibleActionInterface {
 public:
  CardCell(CardGridFocus& grid, int position, Side side)
      : PaneChild(grid), position_(position), side_(side) {}

  // Asked of a cell whose grid is being destroyed, it has nothing left to tell.
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? shownName(*grid(), position_, side_) : QString();
  }
  QRect rect() const override {
    return isValid() ? globalRect(labelOf(*grid(), position_, side_)) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }

  QAccessible::State state() const override {
    QAccessible::State state;
    const CardGridFocus* cards = grid();
    if (!cards) {
      state.invalid = true;
      state.invisible = true;
      return state;
    }
    const bool up = sideUp(*cards, position_) == side_;
    state.invisible = !up || !cards->isVisible();
    state.offscreen = state.invisible;
    state.focusable = up;
    state.focused = up && cards->hasFocus() && cards->position() == position_;
    // A locked back cannot turn; a face has nothing to turn.
    state.disabled = side_ == Side::Back && !cards->back(position_).isEnabled();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return isValid() ? (position_ - 1) % grid()->columns() : -1; }
  int rowIndex() const override { return isValid() ? (position_ - 1) / grid()->columns() : -1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  QStringList actionNames() const override { return {pressAction()}; }
  QString localizedActionName(const QString& name) const override {
    return name == pressAction() ? QStringLiteral("めくる") : QString();
  }
  QString localizedActionDescription(const QString& name) const override {
    return name == pressAction() ? QStringLiteral("カードをめくります") : QString();
  }
  // The back's own click, which a hidden or locked back ignores, as it ignores the mouse.
  void doAction(const QString& name) override {
    if (name == pressAction() && isValid()) grid()->back(position_).click();
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    return name == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList();
  }

 private:
  int position_;
  Side side_;
};

// The layer over the cards that the grid draws its focus ring on, as the pane's last child. It
// tells nothing that the focus does not: it shows to no reader, has no name and no extents, and is
// never what lies under a point.
//
// It is there for Orca 48, whose speech generator (_generate_number_of_children) says "0 items" of
// a layered pane that holds no icon or canvas, whatever else it holds, each time the focus enters
// the grid. The cards cannot be icons, the role of a grid's items in GTK: Qt has no such role. Orca
// 43 asked only that some child show.
class RingLayer : public PaneChild {
 public:
  using PaneChild::PaneChild;

  QString text(QAccessible::Text) const override { return {}; }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Canvas; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = true;
    state.offscreen = true;
    return state;
  }
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// What the table answers for a row and column outside the grid, where Qt 6.4's bridge cannot take
// "no cell": for a row's or a column's extent, whether the place is selected and where the child of
// an index lies (GetRowExtentAt, GetColumnExtentAt, IsSelected, GetRowColumnExtentsAtIndex,
// GetRowHeader), it uses the cell it asks for without checking it, and a null one ends the game.
// Qt 6.8's bridge checks it. No card lies there: it spans no row and no column, at no place, and
// no child of the pane is it.
class NoCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  QString text(QAccessible::Text) const override { return {}; }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = true;
    state.offscreen = true;
    return state;
  }
  QAccessibleInterface* parent() const override { return nullptr; }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return -1; }
  int rowIndex() const override { return -1; }
  int columnExtent() const override { return 0; }
  int rowExtent() const override { return 0; }
  QAccessibleInterface* table() const override { return nullptr; }
};
#endif

// The grid as a pane of the cards' sides that are up, which clients may also address by row and
// column, and the layer of its ring.
//
// A layered pane is the role of a grid of icons in GTK, and Orca speaks one, as the focus enters
// it, by its name alone: no role word and no size, so the name says where the player is. As a
// table, Orca would read its cells' rows whole; as a list, add "list with 50 items".
class CardPane : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit CardPane(CardGridFocus& grid)
      : QAccessibleWidget(&grid, QAccessible::LayeredPane),
        columns_(grid.columns()),
        rows_(grid.rows()),
        cellIds_(static_cast<std::size_t>(grid.columns() * grid.rows() + 1)) {}

  // The cells belong to Qt's cache of interfaces, which frees only what it is told to.
  ~CardPane() override {
    for (const auto& ids : cellIds_) {
      for (const QAccessible::Id id : ids) {
        if (id) QAccessible::deleteAccessibleInterface(id);
      }
    }
    for (const QAccessible::Id id : {layerId_, noCellId_}) {
      if (id) QAccessible::deleteAccessibleInterface(id);
    }
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The cards by position, then the ring's layer; none once the grid is being destroyed.
  int childCount() const override { return grid() ? cardCount() + 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    const CardGridFocus* cards = grid();
    if (!cards || index < 0 || index > cardCount()) return nullptr;
    if (index == cardCount()) return layer();
    const int position = index + 1;
    return cell(position, sideUp(*cards, position));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const CardGridFocus* cards = grid();
    if (!cards || !child) return -1;
    if (layerId_ && QAccessible::accessibleInterface(layerId_) == child) return cardCount();
    for (int position = 1; position <= cardCount(); ++position) {
      const QAccessible::Id id = cellId(position, sideUp(*cards, position));
      if (id && QAccessible::accessibleInterface(id) == child) return position - 1;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const CardGridFocus* cards = grid();
    if (!cards) return nullptr;
    for (int position = 1; position <= cardCount(); ++position) {
      const Side side = sideUp(*cards, position);
      if (globalRect(labelOf(*cards, position, side)).contains(x, y)) return cell(position, side);
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const CardGridFocus* cards = grid();
    return cards && cards->hasFocus() ? child(cards->position() - 1) : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return noCell();
    return child(row * columnCount() + column);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return grid() ? columns_ : 0; }
  int rowCount() const override { return grid() ? rows_ : 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // Null while the grid is being destroyed, when it is only a QWidget.
  CardGridFocus* grid() const { return qobject_cast<CardGridFocus*>(object()); }

  QAccessibleInterface* cell(int position, Side side) const {
    CardGridFocus* cards = grid();
    if (!cards) return nullptr;
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(position)][side == Side::Face];
    if (!id) id = QAccessible::registerAccessibleInterface(new CardCell(*cards, position, side));
    return QAccessible::accessibleInterface(id);
  }

 private:
  int cardCount() const { return columns_ * rows_; }
  QAccessible::Id cellId(int position, Side side) const {
    return cellIds_[static_cast<std::size_t>(position)][side == Side::Face];
  }
  QAccessibleInterface* layer() const {
    if (!layerId_) layerId_ = QAccessible::registerAccessibleInterface(new RingLayer(*grid()));
    return QAccessible::accessibleInterface(layerId_);
  }
  QAccessibleInterface* noCell() const {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (!noCellId_) noCellId_ = QAccessible::registerAccessibleInterface(new NoCell);
    return QAccessible::accessibleInterface(noCellId_);
#else
    return nullptr;
#endif
  }

  // The grid's shape, which never changes, so that a client still learns it while the grid goes.
  const int columns_;
  const int rows_;
  // Made when first asked for, by position and side; 0 where not yet made.
  mutable std::vector<std::array<QAccessible::Id, 2>> cellIds_;
  mutable QAccessible::Id layerId_ = 0;
  mutable QAccessible::Id noCellId_ = 0;
};

CardPane* paneOf(CardGridFocus& grid) {
  return dynamic_cast<CardPane*>(QAccessible::queryAccessibleInterface(&grid));
}

}  // namespace

CardGridAccessibility::CardGridAccessibility(CardGridFocus& grid)
    : QObject(&grid),
      grid_(grid),
      toldLocked_(static_cast<std::size_t>(grid.columns() * grid.rows() + 1)) {
  offerInterface(grid_,
                 [](QObject& object) { return new CardPane(static_cast<CardGridFocus&>(object)); });
  grid_.setAccessibleName(gridName());
  grid_.setAccessibleDescription(
      QStringLiteral("矢印キーでカードを選び、スペースかEnterでめくります"));
  grid_.installEventFilter(this);
  // The two labels 0, which the cards were copied from, draw nothing, and say nothing either.
  for (int position = 0; position <= grid_.columns() * grid_.rows(); ++position) {
    for (QLabel* label : {&grid_.back(position), &grid_.face(position)}) {
      offerAsDrawing(*label);
      if (position) label->installEventFilter(this);
    }
    if (position) backPositions_.insert(&grid_.back(position), position);
  }
  connect(&grid_, &CardGridFocus::cursorMoved, this, &CardGridAccessibility::announceCursorLater);
}

bool CardGridAccessibility::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == &grid_) {
    if (type == QEvent::FocusIn) announceCursorLater();
    // The news of a judgement lasts until the player moves on.
    if (type == QEvent::KeyPress || type == QEvent::FocusOut) renameGrid(gridName());
  } else if (type == QEvent::Show || type == QEvent::Hide) {
    announceCursorLater();
  } else if (type == QEvent::EnabledChange) {
    // The board locks or unlocks all at once: a reader hears of the card it is on, once the turn
    // that locked it, if any, is done, and of any other card as it comes to it.
    if (backPositions_.value(watched) == grid_.position() && grid_.hasFocus()) {
      QMetaObject::invokeMethod(this, &CardGridAccessibility::tellCursorLock, Qt::QueuedConnection);
    }
  }
  return QObject::eventFilter(watched, event);
}

void CardGridAccessibility::tellOnFocus(const QString& news) {
  if (grid_.hasFocus()) renameGrid(cardGridNews(news));
}

QString CardGridAccessibility::gridName() const {
  return cardGridName(grid_.rows(), grid_.columns());
}

// Qt tells screen readers of every new name, even one equal to the old.
void CardGridAccessibility::renameGrid(const QString& name) {
  if (grid_.accessibleName() != name) grid_.setAccessibleName(name);
}

void CardGridAccessibility::announceCursorLater() {
  if (announcing_) return;
  announcing_ = true;
  QMetaObject::invokeMethod(this, &CardGridAccessibility::announceCursor, Qt::QueuedConnection);
}

void CardGridAccessibility::announceCursor() {
  announcing_ = false;
  if (!grid_.hasFocus() || !QAccessible::isActive()) return;
  CardPane* pane = paneOf(grid_);
  if (!pane) return;
  const int position = grid_.position();
  tellLock(position);
  QAccessibleEvent focus(pane->cell(position, sideUp(grid_, position)), QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

void CardGridAccessibility::tellCursorLock() {
  if (grid_.hasFocus()) tellLock(grid_.position());
}

// A client keeps what it learnt of a card until it is told otherwise; it learns that a back
// locked or unlocked before the card has the focus again, and then only if it did.
void CardGridAccessibility::tellLock(int position) {
  if (sideUp(grid_, position) != Side::Back || !QAccessible::isActive()) return;
  const bool locked = !grid_.back(position).isEnabled();
  const auto index = static_cast<std::size_t>(position);
  if (toldLocked_[index] == locked) return;
  CardPane* pane = paneOf(grid_);
  if (!pane) return;
  toldLocked_[index] = locked;
  QAccessible::State changed;
  changed.disabled = true;
  QAccessibleStateChangeEvent lock(pane->cell(position, Side::Back), changed);
  QAccessible::updateAccessibility(&lock);
}

}  // namespace window
