// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QEvent>

#include "window_fixture.h"

namespace {

// Counts the times `widget` is shown, each a showing that a screen reader tells.
class ShowCounter : public QObject {
 public:
  explicit ShowCounter(QWidget& widget) { widget.installEventFilter(this); }
  int shows = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    shows += event->type() == QEvent::Show;
    return QObject::eventFilter(watched, event);
  }
};

// The notice of a game's end through the moments after it, driven by the test: play again by key
// or mouse, the next deal, the ticks of the next game, the notice's least time running out, and
// the next end.
class NoticeLifetimeTest : public WindowTest {
 public:
  // The notice's least time, as its single-shot timer delivers it: a stopped timer delivers none.
  void leastTimeIsUp() {
    auto* timer = window.findChild<QTimer*>("GameEndShown");
    if (!timer->isActive()) return;
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
  }
  void timeOut() {
    deal();
    runOut();
  }
  void playAgainByKey() {
    afterTheEndIsHeard();
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
  }
  bool told() {
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(endNotice());
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(endNoticeText());
    return endNotice()->isVisible() && !notice->state().invisible && !text->state().invisible;
  }
  QString reason() { return endNoticeText()->accessibleName(); }
};

struct Moment {
  const char* name;
  void (*after)(NoticeLifetimeTest&);  // what happens after a time-out
  bool shown;                          // the notice still tells the time-out
};

void PrintTo(const Moment& row, std::ostream* out) {
  *out << row.name;
}

class NoticeMomentTest : public NoticeLifetimeTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(NoticeMomentTest, NoticeTellsTheEndUntilTheNextDealAndItsLeastTimeHavePassed) {
  // A reader slower than the quiet of play again comes to the notice after a key has played
  // again, or dealt: it still shows, and says why, until both the next deal and the notice's
  // least time have come; neither alone takes it away.
  const Moment& row = GetParam();
  timeOut();
  ASSERT_TRUE(told());
  row.after(*this);
  EXPECT_EQ(told(), row.shown);
  if (row.shown) {
    EXPECT_EQ(reason(), "時間切れ");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, NoticeMomentTest,
    ::testing::Values(
        Moment{"AtTheEnd", [](NoticeLifetimeTest&) {}, true},
        Moment{"PlayAgainByKey", [](NoticeLifetimeTest& t) { t.playAgainByKey(); }, true},
        Moment{"PlayAgainByMouse", [](NoticeLifetimeTest& t) { t.playAgain(); }, true},
        Moment{"LeastTimeUpWithoutADeal",
               [](NoticeLifetimeTest& t) {
                 t.playAgain();
                 t.leastTimeIsUp();
               },
               true},
        Moment{"DealWithinTheLeastTime",
               [](NoticeLifetimeTest& t) {
                 t.playAgainByKey();
                 t.press(Qt::Key_Space);
               },
               true},
        Moment{"TicksOfTheNextCountdownWithinTheLeastTime",
               [](NoticeLifetimeTest& t) {
                 t.playAgain();
                 t.deal();
                 for (int tick = 0; tick < 5; ++tick) t.tick();
               },
               true},
        Moment{"LeastTimeUpAfterTheDeal",
               [](NoticeLifetimeTest& t) {
                 t.playAgain();
                 t.deal();
                 t.tick();
                 t.leastTimeIsUp();
               },
               false},
        Moment{"DealAfterTheLeastTime",
               [](NoticeLifetimeTest& t) {
                 t.playAgain();
                 t.leastTimeIsUp();
                 t.deal();
               },
               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoticeLifetimeTest, PlayAgainIsDescribedUntilPressedAndNotAfter) {
  // The reason lies in もう一度's description only while it stands for the end: once pressed, the
  // button, now disabled, says nothing more, though the notice still tells the end.
  timeOut();
  afterTheEndIsHeard();
  press(Qt::Key_Tab);
  QCoreApplication::processEvents();
  ASSERT_EQ(button("Command3")->accessibleDescription(), "時間切れ");
  playAgain();
  QCoreApplication::processEvents();
  EXPECT_TRUE(button("Command3")->accessibleDescription().isEmpty());
  EXPECT_TRUE(told());
}

struct NextEnd {
  const char* name;
  bool leastTimeUp;  // before the next deal
};

void PrintTo(const NextEnd& row, std::ostream* out) {
  *out << row.name;
}

class NextEndTest : public NoticeLifetimeTest, public ::testing::WithParamInterface<NextEnd> {};

TEST_P(NextEndTest, NextEndShowsTheNoticeAnewWithItsOwnReason) {
  // Each end is told as the notice shows, the one before gone or not: a notice that still shows
  // as the next game ends is hidden and shown again, with the new reason.
  timeOut();
  playAgain();
  if (GetParam().leastTimeUp) leastTimeIsUp();
  deal();
  ShowCounter counter(*endNotice());
  for (int second = 0; second < 22; ++second) tick();
  for (int p = 1; p <= 50; ++p) {
    if (faceUp(p)) continue;
    turn(p);
    turn(partnerOf(p));
    judge();
  }
  EXPECT_TRUE(told());
  EXPECT_EQ(counter.shows, 1);
  EXPECT_EQ(reason(), "全部そろいました、残り時間 38秒");
}

INSTANTIATE_TEST_SUITE_P(Ends, NextEndTest,
                         ::testing::Values(NextEnd{"NoticeGoneBefore", true},
                                           NextEnd{"NoticeStillShown", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
