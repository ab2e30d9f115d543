// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QRegularExpression>
#include <QSet>
#include <climits>
#include <functional>

#include "accessible_names.h"
#include "window_fixture.h"

namespace {

// The card grid as assistive technology reads it, in process; the out-of-process client in
// tests/a11y reads the same through AT-SPI, and scripts/orca-game.sh hears what Orca makes of it.
class CardPaneTest : public WindowTest {
 protected:
  QAccessibleInterface* pane() { return QAccessible::queryAccessibleInterface(grid()); }
  QAccessibleInterface* cell(int p) {
    return pane()->tableInterface()->cellAt((p - 1) / 10, (p - 1) % 10);
  }
  QString name(int p) { return cell(p)->text(QAccessible::Name); }
  QAccessible::State state(int p) { return cell(p)->state(); }
};

TEST_F(CardPaneTest, GridIsAPaneOfFiftyItemsThatClientsReachByRowAndColumn) {
  // No table and no cell, whose rows Orca reads whole; yet every card by row and column.
  ASSERT_EQ(pane()->role(), QAccessible::LayeredPane);
  QAccessibleTableInterface* cards = pane()->tableInterface();
  ASSERT_NE(cards, nullptr);
  EXPECT_EQ(cards->rowCount(), 5);
  EXPECT_EQ(cards->columnCount(), 10);
  EXPECT_EQ(pane()->childCount(), 51) << "the cards, then the ring's layer";
  for (int p = 1; p <= 50; ++p) {
    QAccessibleInterface* c = cell(p);
    ASSERT_NE(c, nullptr) << p;
    EXPECT_EQ(c->role(), QAccessible::ListItem);
    EXPECT_EQ(c->text(QAccessible::Name), QStringLiteral("%1番のカード、裏向き").arg(p));
    EXPECT_EQ(c->tableCellInterface()->rowIndex(), (p - 1) / 10);
    EXPECT_EQ(c->tableCellInterface()->columnIndex(), (p - 1) % 10);
    EXPECT_EQ(pane()->indexOfChild(c), p - 1);
    EXPECT_EQ(c->parent(), pane());
  }
}

TEST_F(CardPaneTest, PaneHoldsACanvasSoThatNoReaderCallsItEmpty) {
  // Orca 48 says "0 items" of a layered pane unless a child is an icon or a canvas, whatever
  // else it holds; Orca 43, unless a child shows. Both read it as the focus enters the grid.
  int canvases = 0, shown = 0;
  for (int i = 0; i < pane()->childCount(); ++i) {
    QAccessibleInterface* child = pane()->child(i);
    ASSERT_NE(child, nullptr) << i;
    canvases += child->role() == QAccessible::Canvas;
    shown += !child->state().invisible;
  }
  EXPECT_EQ(canvases, 1);
  EXPECT_EQ(shown, 50);
  // The canvas is the layer the ring is drawn on, after the cards: it shows to no reader, names
  // nothing, and is never what lies under a point.
  QAccessibleInterface* layer = pane()->child(50);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->role(), QAccessible::Canvas);
  EXPECT_TRUE(layer->state().invisible);
  EXPECT_FALSE(layer->state().focusable);
  EXPECT_TRUE(layer->text(QAccessible::Name).isEmpty());
  EXPECT_TRUE(layer->rect().isEmpty()) << "it covers no part of the screen";
  EXPECT_EQ(layer->parent(), pane());
  EXPECT_EQ(pane()->indexOfChild(layer), 50);
  EXPECT_EQ(pane()->childAt(cell(1)->rect().center().x(), cell(1)->rect().center().y()), cell(1));
  EXPECT_EQ(pane()->child(51), nullptr);
}

struct GridPlace {
  const char* name;
  int row, column;
  int position;  // 0: no card lies there
};

void PrintTo(const GridPlace& place, std::ostream* out) {
  *out << place.name;
}

class CellAtTest : public CardPaneTest, public ::testing::WithParamInterface<GridPlace> {};

TEST_P(CellAtTest, TableAnswersWithTheCardAtARowAndColumnAndNothingOutsideTheGrid) {
  // A client that asks the table for a place outside its 5 rows and 10 columns gets no card,
  // neither the ring's layer after the last card nor a card of the next row; on Qt 6.4, whose
  // bridge uses the cell it asks for unchecked and ends the game on none, an object of no place.
  const GridPlace& place = GetParam();
  QAccessibleInterface* found = pane()->tableInterface()->cellAt(place.row, place.column);
  if (!place.position) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    ASSERT_NE(found, nullptr) << "Qt 6.4's bridge would read a null cell";
    EXPECT_EQ(pane()->indexOfChild(found), -1);
    for (int i = 0; i < pane()->childCount(); ++i) EXPECT_NE(pane()->child(i), found) << i;
    EXPECT_TRUE(found->text(QAccessible::Name).isEmpty());
    QAccessibleTableCellInterface* none = found->tableCellInterface();
    ASSERT_NE(none, nullptr) << "the bridge reads its extents and whether it is selected";
    EXPECT_EQ(none->rowIndex(), -1);
    EXPECT_EQ(none->columnIndex(), -1);
    EXPECT_EQ(none->rowExtent(), 0);
    EXPECT_EQ(none->columnExtent(), 0);
    EXPECT_FALSE(none->isSelected());
#else
    EXPECT_EQ(found, nullptr);
#endif
    return;
  }
  EXPECT_EQ(found, pane()->child(place.position - 1));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->text(QAccessible::Name),
            QStringLiteral("%1番のカード、裏向き").arg(place.position));
}

INSTANTIATE_TEST_SUITE_P(
    Places, CellAtTest,
    ::testing::Values(GridPlace{"TopLeft", 0, 0, 1}, GridPlace{"LastColumn", 0, 9, 10},
                      GridPlace{"LastRow", 4, 0, 41}, GridPlace{"BottomRight", 4, 9, 50},
                      GridPlace{"RowAbove", -1, 0, 0}, GridPlace{"ColumnLeftOfIt", 0, -1, 0},
                      GridPlace{"RowBelow", 5, 0, 0}, GridPlace{"ColumnRightOfIt", 0, 10, 0},
                      GridPlace{"PastBothEnds", 5, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardPaneTest, SelectingByRowOrColumnTurnsNoCardAndSelectsNone) {
  // A client's selection of rows or columns, which the cards do not have, turns or locks no card
  // and leaves every card unselected, as each tells in its state and as a cell.
  deal();
  turn(3);
  QStringList before;
  for (int p = 1; p <= 50; ++p) before << name(p);
  QAccessibleTableInterface* cards = pane()->tableInterface();
  for (int row = -1; row <= 5; ++row) {
    EXPECT_FALSE(cards->selectRow(row)) << row;
    EXPECT_FALSE(cards->unselectRow(row)) << row;
  }
  for (int column = -1; column <= 10; ++column) {
    EXPECT_FALSE(cards->selectColumn(column)) << column;
    EXPECT_FALSE(cards->unselectColumn(column)) << column;
  }
  for (int p = 1; p <= 50; ++p) {
    EXPECT_EQ(name(p), before[p - 1]) << p;
    EXPECT_FALSE(state(p).selected) << p;
    EXPECT_FALSE(state(p).disabled) << p;
    EXPECT_FALSE(cell(p)->tableCellInterface()->isSelected()) << p;
    EXPECT_FALSE(cards->isRowSelected((p - 1) / 10)) << p;
    EXPECT_FALSE(cards->isColumnSelected((p - 1) % 10)) << p;
  }
  EXPECT_EQ(cards->selectedCellCount(), cards->selectedCells().size());
  EXPECT_EQ(cards->selectedRowCount(), cards->selectedRows().size());
  EXPECT_EQ(cards->selectedColumnCount(), cards->selectedColumns().size());
  EXPECT_EQ(cards->selectedCellCount(), 0);
}

// An object the game hands a client, and the children it says it has.
struct Handed {
  const char* name;
  std::function<QAccessibleInterface*(WindowDriver&)> find;
};

void PrintTo(const Handed& handed, std::ostream* out) {
  *out << handed.name;
}

QAccessibleInterface* paneOf(WindowDriver& w) {
  return QAccessible::queryAccessibleInterface(w.grid());
}

class ChildBoundsTest : public WindowTest, public ::testing::WithParamInterface<Handed> {};

TEST_P(ChildBoundsTest, EveryIndexOutsideTheChildrenIsNone) {
  // A client may ask any object for its child by any index: one outside its children gets none,
  // never an object read from past the end of a list, and each child inside is where it says.
  deal();
  turn(7);
  QAccessibleInterface* handed = GetParam().find(*this);
  ASSERT_NE(handed, nullptr);
  const int count = handed->childCount();
  for (const int outside : {-1, -2, INT_MIN, count, count + 1, INT_MAX})
    EXPECT_EQ(handed->child(outside), nullptr) << outside << " of " << count;
  for (int i = 0; i < count; ++i) {
    QAccessibleInterface* child = handed->child(i);
    ASSERT_NE(child, nullptr) << i;
    EXPECT_EQ(handed->indexOfChild(child), i);
  }
  EXPECT_EQ(handed->indexOfChild(nullptr), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Objects, ChildBoundsTest,
    ::testing::Values(Handed{"Window",
                             [](WindowDriver& w) {
                               return QAccessible::queryAccessibleInterface(&w.window);
                             }},
                      Handed{"Pane", paneOf},
                      Handed{"FaceDownCard", [](WindowDriver& w) { return paneOf(w)->child(0); }},
                      Handed{"FaceUpCard", [](WindowDriver& w) { return paneOf(w)->child(6); }},
                      Handed{"RingLayer", [](WindowDriver& w) { return paneOf(w)->child(50); }},
                      Handed{"EndNotice",
                             [](WindowDriver& w) {
                               return QAccessible::queryAccessibleInterface(w.endNotice());
                             }},
                      Handed{"EndNoticeText",
                             [](WindowDriver& w) {
                               return QAccessible::queryAccessibleInterface(w.endNoticeText());
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CardPaneLifetimeTest, NoInterfaceReadsTheGridWhileItIsDestroyed) {
  // As the window goes, Qt may ask the pane and its cards while the grid is only a QWidget: they
  // answer that they have nothing, and read nothing of a grid that is no longer one.
  auto driver = std::make_unique<WindowDriver>();
  driver->deal();
  driver->turn(4);
  QAccessibleInterface* pane = paneOf(*driver);
  std::vector<QAccessibleInterface*> cells;
  for (int i = 0; i <= 50; ++i) cells.push_back(pane->child(i));
  bool asked = false;
  // The grid gives up the focus as it is destroyed, after its class's part has gone.
  QWidget* grid = driver->grid();
  grid->setFocus();
  ASSERT_TRUE(grid->hasFocus());
  QObject::connect(qApp, &QApplication::focusChanged, grid, [&](QWidget* old, QWidget*) {
    if (old != grid || qobject_cast<window::CardGridFocus*>(old)) return;
    asked = true;
    EXPECT_EQ(pane->childCount(), 0);
    EXPECT_EQ(pane->child(0), nullptr);
    EXPECT_EQ(pane->focusChild(), nullptr);
    EXPECT_EQ(pane->childAt(0, 0), nullptr);
    EXPECT_EQ(pane->tableInterface()->rowCount(), 0);
    QAccessibleInterface* at = pane->tableInterface()->cellAt(0, 0);
    EXPECT_TRUE(!at || at->tableCellInterface()->rowIndex() == -1) << "no card lies anywhere";
    for (QAccessibleInterface* cell : cells) {
      EXPECT_FALSE(cell->isValid());
      EXPECT_TRUE(cell->text(QAccessible::Name).isEmpty());
      EXPECT_TRUE(cell->rect().isEmpty());
      EXPECT_TRUE(cell->state().invisible);
      EXPECT_EQ(cell->parent(), nullptr);
      if (QAccessibleTableCellInterface* place = cell->tableCellInterface()) {
        EXPECT_EQ(place->rowIndex(), -1);
        EXPECT_EQ(place->columnIndex(), -1);
      }
      if (QAccessibleActionInterface* action = cell->actionInterface())
        action->doAction(QAccessibleActionInterface::pressAction());
    }
  });
  driver.reset();
  EXPECT_TRUE(asked);
}

TEST_F(CardPaneTest, FocusedItemFollowsTheCursorOntoTheTurnedSide) {
  // The focused item is the card under the cursor; a turn puts the face's item there, a new
  // object, whose focus a reader speaks.
  ASSERT_EQ(focused(), "Command1");
  EXPECT_EQ(pane()->focusChild(), nullptr) << "no item has the focus while the grid lacks it";
  deal();
  ASSERT_TRUE(tabTo("CardGrid"));
  arrowTo(12);
  QAccessibleInterface* down = pane()->focusChild();
  ASSERT_NE(down, nullptr);
  EXPECT_EQ(down->text(QAccessible::Name), "12番のカード、裏向き");
  EXPECT_TRUE(down->state().focused);
  EXPECT_FALSE(state(13).focused);
  press(Qt::Key_Space);
  QAccessibleInterface* up = pane()->focusChild();
  EXPECT_NE(up, down);
  EXPECT_EQ(up->text(QAccessible::Name), "12番のカード、表向き、" + face(12)->text());
  EXPECT_TRUE(up->state().focused);
  EXPECT_TRUE(down->state().invisible) << "the back's item is no longer shown";
  EXPECT_TRUE(down->text(QAccessible::Name).isEmpty());
  press(Qt::Key_Right);
  EXPECT_EQ(pane()->focusChild()->text(QAccessible::Name), "13番のカード、裏向き");
}

TEST_F(CardPaneTest, NoItemTellsTheNumberOfAFaceDownCard) {
  // After a deal every item, and every label of the window, names only what shows.
  deal();
  turn(5);
  const QString number = face(5)->text();
  for (int p = 1; p <= 50; ++p) {
    EXPECT_EQ(name(p), p == 5 ? "5番のカード、表向き、" + number
                              : QStringLiteral("%1番のカード、裏向き").arg(p));
  }
  // The numbers under the cards that lie face down; the partner of card 5 shows its number.
  QSet<QString> hidden;
  for (int p = 1; p <= 50; ++p) {
    if (face(p)->text() != number) hidden.insert(face(p)->text());
  }
  ASSERT_EQ(hidden.size(), 24);
  // Every number a text tells but a card's place ("13番") and the grid's shape ("5行10列"), which a
  // label may tell only as it shows it itself: the time left, the pairs found.
  static const QRegularExpression told(QStringLiteral("\\d+(?![\\d番行列])"));
  const auto check = [&](QAccessibleInterface* accessible, const QString& shown) {
    for (const QAccessible::Text t :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
      const QString text = accessible->text(t);
      for (auto match = told.globalMatch(text); match.hasNext();) {
        const QString n = match.next().captured();
        EXPECT_FALSE(hidden.contains(n) && !shown.contains(n))
            << text.toStdString() << " tells " << n.toStdString();
      }
    }
  };
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    auto* label = qobject_cast<QLabel*>(widget);
    const bool cardFace = widget->objectName().startsWith(QStringLiteral("Label1("));
    check(QAccessible::queryAccessibleInterface(widget),
          label && !cardFace && label->isVisible() ? label->text() : QString());
  }
  for (int i = 0; i < pane()->childCount(); ++i) check(pane()->child(i), {});
}

TEST_F(CardPaneTest, BacksLockedByTwoTurnsOrTheTimeOutAreDisabled) {
  // A back that cannot turn reads as disabled, and enabled again once judged or played again.
  deal();
  EXPECT_FALSE(state(3).disabled);
  EXPECT_TRUE(state(3).focusable);
  turn(1);
  turn(2);
  EXPECT_TRUE(state(3).disabled);
  EXPECT_FALSE(state(1).disabled) << "a face has nothing to lock";
  judge();
  EXPECT_FALSE(state(3).disabled);
  runOut();
  EXPECT_TRUE(state(3).disabled);
  playAgain();
  EXPECT_FALSE(state(3).disabled);
}

struct Press {
  const char* name;
  void (*setUp)(WindowDriver&);
  bool turns;
};

void PrintTo(const Press& press, std::ostream* out) {
  *out << press.name;
}

class PressActionTest : public CardPaneTest, public ::testing::WithParamInterface<Press> {};

TEST_P(PressActionTest, PressActsAsAClickOnTheBack) {
  // The item's press action clicks the back, so it turns exactly what a click turns.
  GetParam().setUp(*this);
  const bool wasDown = faceDown(20);
  QAccessibleActionInterface* action = cell(20)->actionInterface();
  ASSERT_NE(action, nullptr);
  ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
  action->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(wasDown && faceUp(20), GetParam().turns);
  EXPECT_TRUE(messages().empty()) << "a locked back raised the warning of a third turn";
}

INSTANTIATE_TEST_SUITE_P(Moments, PressActionTest,
                         ::testing::Values(Press{"BeforeTheDeal", [](WindowDriver&) {}, false},
                                           Press{"AfterTheDeal", [](WindowDriver& w) { w.deal(); },
                                                 true},
                                           Press{"OnItsOwnFace",
                                                 [](WindowDriver& w) {
                                                   w.deal();
                                                   w.turn(20);
                                                 },
                                                 false},
                                           Press{"WhileTwoWait",
                                                 [](WindowDriver& w) {
                                                   w.deal();
                                                   w.turn(1);
                                                   w.turn(2);
                                                 },
                                                 false},
                                           Press{"AfterTheTimeOut",
                                                 [](WindowDriver& w) {
                                                   w.deal();
                                                   w.runOut();
                                                 },
                                                 false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EndTold {
  const char* name;
  void (*endGame)(WindowDriver&);
  const char* reason;
};

void PrintTo(const EndTold& row, std::ostream* out) {
  *out << row.name;
}

// The end of a game is told once, by a notice that a screen reader tells as it shows, whatever
// has the focus: the Orca games of tests/a11y/orca_game.py fail unless Orca speaks it, once, and
// shows it in braille.
class EndNoticeTest : public CardPaneTest, public ::testing::WithParamInterface<EndTold> {
 protected:
  QAccessibleInterface* told() { return QAccessible::queryAccessibleInterface(endNotice()); }
  QAccessibleInterface* text() { return QAccessible::queryAccessibleInterface(endNoticeText()); }
};

void timeOut(WindowDriver& w) {
  w.runOut();
}

// Every pair found by mouse, with 38 seconds left.
void lastPair(WindowDriver& w) {
  for (int tick = 0; tick < 22; ++tick) w.tick();
  for (int p = 1; p <= 50; ++p) {
    if (w.faceUp(p)) continue;
    w.turn(p);
    w.turn(w.partnerOf(p));
    w.judge();
  }
}

TEST_P(EndNoticeTest, EndShowsANoticeOfTheReason) {
  // However the game ends, a notice shows as the focus reaches もう一度: a notification with no
  // name of its own, which Orca 43 would put in braille in place of its label, and one label that
  // says why, which Orca 43 takes only if it shows and names nothing else. It outlives play again
  // (game_end_notice_test.cpp).
  const EndTold& row = GetParam();
  deal();
  ASSERT_TRUE(tabTo("CardGrid"));
  EXPECT_FALSE(endNotice()->isVisible());
  row.endGame(*this);
  EXPECT_EQ(focused(), "Command3");
  ASSERT_TRUE(endNotice()->isVisible());
  EXPECT_EQ(told()->role(), QAccessible::Notification);
  EXPECT_TRUE(told()->text(QAccessible::Name).isEmpty());
  EXPECT_FALSE(told()->state().invisible);
  EXPECT_FALSE(told()->state().focusable);
  EXPECT_GE(told()->parent()->indexOfChild(told()), 0) << "a client finds it in the window";
  ASSERT_EQ(told()->childCount(), 1);
  EXPECT_EQ(told()->child(0), text());
  EXPECT_EQ(text()->text(QAccessible::Name), QString::fromUtf8(row.reason));
  EXPECT_FALSE(text()->state().invisible);
  EXPECT_TRUE(text()->relations().isEmpty()) << "Orca 43 skips a label that labels something";

  afterTheEndIsHeard();
  press(Qt::Key_Space);
  EXPECT_TRUE(endNotice()->isVisible()) << "for a reader that has not yet come to it";
}

TEST_P(EndNoticeTest, NoticeAndItsTextHaveNoExtents) {
  // The notice tells, and shows nothing: neither it nor its text covers any part of the window,
  // where a sighted player would see the reason drawn, or a click would land on it.
  deal();
  GetParam().endGame(*this);
  ASSERT_TRUE(endNotice()->isVisible());
  EXPECT_TRUE(endNotice()->geometry().isEmpty());
  EXPECT_TRUE(told()->rect().isEmpty());
  EXPECT_TRUE(endNoticeText()->geometry().isEmpty());
  EXPECT_TRUE(text()->rect().isEmpty());
}

TEST_P(EndNoticeTest, PlayAgainSaysWhyOnlyOnceTheFocusHasLeftIt) {
  // もう一度 takes the focus as the game ends with nothing to say but its name, for the notice
  // tells why; once the focus has left it, its description holds the reason, for a player who
  // comes back to it, until play again.
  deal();
  GetParam().endGame(*this);
  ASSERT_EQ(focused(), "Command3");
  QCoreApplication::processEvents();
  EXPECT_TRUE(button("Command3")->accessibleDescription().isEmpty());
  afterTheEndIsHeard();
  press(Qt::Key_Tab);
  ASSERT_NE(focused(), "Command3");
  EXPECT_TRUE(button("Command3")->accessibleDescription().isEmpty())
      << "described only once the focus has gone, which a reader would speak as it leaves";
  QCoreApplication::processEvents();
  EXPECT_EQ(button("Command3")->accessibleDescription(), QString::fromUtf8(GetParam().reason));
  ASSERT_TRUE(tabTo("Command3"));
  press(Qt::Key_Space);
  EXPECT_TRUE(button("Command3")->accessibleDescription().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ends, EndNoticeTest,
                         ::testing::Values(EndTold{"TimeOutInTheGrid", timeOut, "時間切れ"},
                                           EndTold{"TimeOutWithTwoCardsWaiting",
                                                   [](WindowDriver& w) {
                                                     w.turn(1);
                                                     w.turn(w.mismatchOf(1));
                                                     w.runOut();
                                                   },
                                                   "時間切れ"},
                                           EndTold{"LastPairByMouse", lastPair,
                                                   "全部そろいました、残り時間 38秒"}),
                         [](const auto& info) { return std::string(info.param.name); });

class GameEndReasonTest : public ::testing::TestWithParam<int> {};

TEST_P(GameEndReasonTest, ClearedBoardTellsItsOwnSecondsAndNoTimeOut) {
  // A board cleared with any seconds left tells those seconds, no other number, and never that
  // the time ran out; a time-out tells no number at all.
  using Reason = play::GameEnd::Reason;
  const int left = GetParam();
  const QString cleared = window::gameEndReason({Reason::AllPairsFound, left});
  static const QRegularExpression numbers(QStringLiteral("\\d+"));
  QStringList told;
  for (auto match = numbers.globalMatch(cleared); match.hasNext();) told << match.next().captured();
  EXPECT_EQ(told, QStringList{QString::number(left)}) << cleared.toStdString();
  EXPECT_FALSE(cleared.contains(QStringLiteral("時間切れ"))) << cleared.toStdString();
  const QString timeOut = window::gameEndReason({Reason::TimeOut, 0});
  EXPECT_FALSE(numbers.match(timeOut).hasMatch()) << timeOut.toStdString();
  EXPECT_NE(timeOut, cleared);
}

INSTANTIATE_TEST_SUITE_P(SecondsLeft, GameEndReasonTest, ::testing::Values(1, 9, 10, 17, 59, 60));

}  // namespace
