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

// A hidden or a disabled back delivers no click; a shown and enabled one delivers its position.
TEST_F(WindowTest, ClickReachesTheHandlerWithItsPosition) {
  deal();
  turn(37);
  EXPECT_EQ(window.playState().firstPos, 37);
  EXPECT_EQ(window.playState().turnCount, 1);
}

TEST_F(WindowTest, DisabledBackDeliversNoClick) {
  deal();
  turn(1);
  turn(3);
  ASSERT_FALSE(back(5)->isEnabled());
  turn(5);
  EXPECT_EQ(window.playState().turnCount, 2);
  EXPECT_TRUE(faceDown(5));
}

TEST_F(WindowTest, HiddenBackDeliversNoClick) {
  deal();
  turn(9);
  // A click that lands where the hidden back lay goes to no back.
  QTest::mouseClick(back(9), Qt::LeftButton);
  EXPECT_EQ(window.playState().turnCount, 1);
}

TEST_F(WindowTest, DoubleClickOnABackCountsAsOneClick) {
  deal();
  doubleClick(back(20));
  EXPECT_EQ(window.playState().turnCount, 1);
  EXPECT_TRUE(faceUp(20));
}

// A back that stays shown through a double click delivers one click, not two: the press that
// starts the double click is no new click.
TEST_F(WindowTest, DoubleClickDeliversOneClickFromAShownBack) {
  QSignalSpy clicks(back(20), &window::DesignLabel::clicked);
  doubleClick(back(20));
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_TRUE(faceDown(20)) << "before the first deal the click turns nothing";
}

TEST_F(WindowTest, PressOnOneBackAndReleaseElsewhereIsNoClick) {
  deal();
  QTest::mousePress(back(20), Qt::LeftButton);
  QTest::mouseRelease(back(20), Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_EQ(window.playState().turnCount, 0);
}

TEST_F(WindowTest, RightClickTurnsNothing) {
  deal();
  QTest::mouseClick(back(20), Qt::RightButton);
  EXPECT_EQ(window.playState().turnCount, 0);
}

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
