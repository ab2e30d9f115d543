// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QMessageBox>
#include <QSignalSpy>

#include "message_box.h"
#include "window_fixture.h"

namespace {

// The timer is created enabled with interval 0 and must not tick: a bare QTimer with interval 0
// would fire on every pass of the event loop.
TEST_F(WindowTest, TimerWithIntervalZeroNeverTicks) {
  QSignalSpy ticks(timer(), &QTimer::timeout);
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
  EXPECT_FALSE(timer()->isActive());
  EXPECT_EQ(ticks.count(), 0);
  EXPECT_EQ(single("Label4")->text(), "");
}

TEST_F(WindowTest, DealArmsTheTimerForOneTickASecondAndTheTimeOutStopsIt) {
  deal();
  EXPECT_TRUE(timer()->isActive());
  EXPECT_EQ(timer()->interval(), 1000);
  runOut();
  EXPECT_FALSE(timer()->isActive());
  EXPECT_EQ(timer()->interval(), 1000) << "the QTimer keeps its last period; it is stopped";
  QSignalSpy ticks(timer(), &QTimer::timeout);
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
  EXPECT_EQ(ticks.count(), 0);
}

// A mouse gesture on a back during a countdown: only a left click, or the first click of a double
// click, on a back that is shown and enabled reaches the handler, with the back's position.
struct Gesture {
  const char* name;
  void (*prepare)(WindowDriver&);
  void (*gesture)(WindowDriver&, QWidget* back);
  int position;
  int turnCount;  // after the gesture
  bool faceUp;    // the card at `position`, after the gesture
};

void PrintTo(const Gesture& row, std::ostream* out) {
  *out << row.name;
}

void leftClick(WindowDriver& driver, QWidget* back) {
  driver.click(back);
}

class GestureTest : public WindowTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(GestureTest, OnlyAClickOnAShownEnabledBackTurnsIt) {
  const Gesture& row = GetParam();
  deal();
  row.prepare(*this);
  row.gesture(*this, back(row.position));
  EXPECT_EQ(window.playState().turnCount, row.turnCount);
  EXPECT_EQ(faceUp(row.position), row.faceUp);
  if (row.turnCount == 1 && row.faceUp) {
    EXPECT_EQ(window.playState().firstPos, row.position);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Backs, GestureTest,
    ::testing::Values(
        Gesture{"ClickOnAShownBack", [](WindowDriver&) {}, leftClick, 37, 1, true},
        Gesture{"TapOnAShownBack", [](WindowDriver&) {},
                [](WindowDriver& d, QWidget* back) { d.tap(back); }, 37, 1, true},
        Gesture{"ClickOnABackLockedByTwoTurns",
                [](WindowDriver& d) {
                  d.turn(1);
                  d.turn(3);
                },
                leftClick, 5, 2, false},
        // A click that lands where the hidden back lay goes to no back.
        Gesture{"ClickOnAHiddenBack", [](WindowDriver& d) { d.turn(9); }, leftClick, 9, 1, true},
        Gesture{"DoubleClickOnABack", [](WindowDriver&) {},
                [](WindowDriver& d, QWidget* back) { d.doubleClick(back); }, 20, 1, true},
        Gesture{"PressOnABackAndReleaseElsewhere", [](WindowDriver&) {},
                [](WindowDriver&, QWidget* back) {
                  QTest::mousePress(back, Qt::LeftButton);
                  QTest::mouseRelease(back, Qt::LeftButton, {}, QPoint(-5, -5));
                },
                20, 0, false},
        Gesture{"RightClick", [](WindowDriver&) {},
                [](WindowDriver&, QWidget* back) { QTest::mouseClick(back, Qt::RightButton); }, 20,
                0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A back that stays shown through a double click delivers one click, not two: the press that
// starts the double click is no new click.
TEST_F(WindowTest, DoubleClickDeliversOneClickFromAShownBack) {
  QSignalSpy clicks(back(20), &window::ZoomedLabel::clicked);
  doubleClick(back(20));
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_TRUE(faceDown(20)) << "before the first deal the click turns nothing";
}

// Two quick clicks close together, within Qt's double-click time and distance, as the windowing
// system delivers them: on one back they are one turn; across the edge between two backs they
// turn both, although Qt reports the second press as a double click. Quick taps turn the same.
struct FastClicks {
  const char* name;
  int firstCard, secondCard;
  int turned;
  void (WindowDriver::*presses)(std::initializer_list<QPoint>) = &WindowDriver::clickFast;
};

void PrintTo(const FastClicks& row, std::ostream* out) {
  *out << row.name;
}

// A point of `card` a pixel in from its edge towards `other`; its middle if they are one.
QPoint besideEdge(const QRect& card, const QRect& other) {
  QPoint at = card.center();
  if (other.left() > card.right()) at.setX(card.right() - 1);
  if (other.right() < card.left()) at.setX(card.left() + 1);
  if (other.top() > card.bottom()) at.setY(card.bottom() - 1);
  if (other.bottom() < card.top()) at.setY(card.top() + 1);
  return at;
}

class FastClicksTest : public WindowTest, public ::testing::WithParamInterface<FastClicks> {};

TEST_P(FastClicksTest, TurnTheCardsTheyLandOn) {
  const FastClicks& row = GetParam();
  deal();
  const QRect first = back(row.firstCard)->geometry();
  const QRect second = back(row.secondCard)->geometry();
  const QPoint a = besideEdge(first, second);
  const QPoint b = besideEdge(second, first);
  ASSERT_LE((b - a).manhattanLength(), QGuiApplication::styleHints()->mouseDoubleClickDistance())
      << "close enough for Qt to see a double click";
  (this->*row.presses)({a, b});
  EXPECT_EQ(window.playState().turnCount, row.turned);
  EXPECT_TRUE(faceUp(row.firstCard));
  EXPECT_TRUE(faceUp(row.secondCard));
}

INSTANTIATE_TEST_SUITE_P(
    Backs, FastClicksTest,
    ::testing::Values(FastClicks{"OnOneBack", 33, 33, 1},
                      FastClicks{"OnNeighbouringBacks", 33, 34, 2},
                      FastClicks{"OnBacksOneAboveTheOther", 23, 33, 2},
                      FastClicks{"TapsOnOneBack", 33, 33, 1, &WindowDriver::tapFast},
                      FastClicks{"TapsOnNeighbouringBacks", 33, 34, 2, &WindowDriver::tapFast}),
    [](const auto& info) { return std::string(info.param.name); });

// Each back is made after the face of the same card, so it lies above the face to its left, which
// reaches a few pixels into it: a click on that strip, with the face turned up, turns the back.
class StackingTest : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(StackingTest, BackLiesOverTheFaceToItsLeft) {
  const int p = GetParam();
  deal();
  turn(p);
  const QRect strip = face(p)->geometry() & back(p + 1)->geometry();
  ASSERT_FALSE(strip.isEmpty()) << "face " << p << " reaches into back " << p + 1;
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, strip.center());
  EXPECT_TRUE(faceUp(p + 1));
  EXPECT_EQ(window.playState().secondPos, p + 1);
}

INSTANTIATE_TEST_SUITE_P(Faces, StackingTest, ::testing::Values(1, 9, 45));

TEST_F(WindowTest, DisabledButtonDeliversNoClick) {
  deal();
  for (const char* name : {"Command1", "Command2", "Command3"}) {
    QSignalSpy clicks(button(name), &QPushButton::clicked);
    ASSERT_FALSE(button(name)->isEnabled()) << name;
    click(button(name));
    EXPECT_EQ(clicks.count(), 0) << name;
  }
}

}  // namespace

namespace {

// Closing the window is the way out of the program: the application quits on it.
TEST_F(WindowTest, ClosingTheWindowEndsTheProgram) {
  QTimer::singleShot(0, &window, [this] { window.close(); });
  // Only if the close failed to end the loop does this one end it, with a status of its own.
  QTimer failSafe;
  failSafe.setSingleShot(true);
  QObject::connect(&failSafe, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  failSafe.start(10000);
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace

namespace {

// The warning is modal, with its prompt and title, a single OK button and no icon.
TEST_F(WindowTest, WarningBoxHasOneOkButtonAndNoIcon) {
  const auto box = window::makeMessageBox("もうめくれません。", "警告", &window);
  EXPECT_EQ(box->text(), "もうめくれません。");
  EXPECT_EQ(box->windowTitle(), "警告");
  EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
  EXPECT_EQ(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
  EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
}

}  // namespace
