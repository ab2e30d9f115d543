// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QKeyEvent>
#include <QKeySequence>
#include <QSignalSpy>
#include <QWindow>
#include <chrono>
#include <tuple>
#include <vector>

#include "window_fixture.h"

namespace {

// A keyboard player sees the window as its tab stops and the grid's cursor.
class KeyboardTest : public WindowTest {
 public:
  // Large enough for the whole grid, as the game opens maximized; grabs and hit-tests of the
  // window then reach every card.
  KeyboardTest() { window.resize(800, 600); }
  // A back that answered although it should not would have raised the warning of a third turn.
  void TearDown() override {
    for (const auto& message : messages())
      ADD_FAILURE() << "a warning was shown: " << message.prompt;
  }

  // Deals with Space on the deal button; the focus then moves on to the card grid by itself,
  // because the two buttons between are disabled.
  void dealByKey() {
    ASSERT_TRUE(tabTo("Command1"));
    press(Qt::Key_Space);
    ASSERT_EQ(focused(), "CardGrid");
  }
  void turnByKey(int p, Qt::Key key = Qt::Key_Space) {
    ASSERT_TRUE(tabTo("CardGrid"));
    arrowTo(p);
    ASSERT_EQ(grid()->position(), p);
    press(key);
  }
};

TEST_F(KeyboardTest, WindowOpensWithTheFocusOnTheDealButton) {
  // The first tab stop, Command1, has the focus as soon as the window is shown: a keyboard
  // player's first Space, typed at the window as the window system delivers keys, deals.
  EXPECT_EQ(focused(), "Command1");
  QTest::keyClick(window.windowHandle(), Qt::Key_Space);
  EXPECT_FALSE(button("Command1")->isEnabled());
  EXPECT_TRUE(timer()->isActive()) << "the countdown runs";
}

TEST_F(KeyboardTest, TabSkipsDisabledButtonsAndWrapsRound) {
  // Before the deal only Command1 and the grid are enabled stops; Tab alternates between them.
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), "CardGrid");
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), "Command1");
  press(Qt::Key_Backtab);
  EXPECT_EQ(focused(), "CardGrid");
}

struct CursorMove {
  const char* name;
  int from;
  Qt::Key key;
  int to;
};

void PrintTo(const CursorMove& move, std::ostream* out) {
  *out << move.name;
}

class CursorMoveTest : public KeyboardTest, public ::testing::WithParamInterface<CursorMove> {};

TEST_P(CursorMoveTest, ArrowMovesTheCursorAndStopsAtTheEdge) {
  // Left and Right step one column, Up and Down one row of ten; the edges hold the cursor.
  const CursorMove& move = GetParam();
  ASSERT_TRUE(tabTo("CardGrid"));
  arrowTo(move.from);
  ASSERT_EQ(grid()->position(), move.from);
  press(move.key);
  EXPECT_EQ(grid()->position(), move.to);
}

INSTANTIATE_TEST_SUITE_P(Moves, CursorMoveTest,
                         ::testing::Values(CursorMove{"RightFrom1", 1, Qt::Key_Right, 2},
                                           CursorMove{"DownFrom1", 1, Qt::Key_Down, 11},
                                           CursorMove{"LeftFrom1", 1, Qt::Key_Left, 1},
                                           CursorMove{"UpFrom1", 1, Qt::Key_Up, 1},
                                           CursorMove{"RightFrom10", 10, Qt::Key_Right, 10},
                                           CursorMove{"LeftFrom11", 11, Qt::Key_Left, 11},
                                           CursorMove{"UpFrom45", 45, Qt::Key_Up, 35},
                                           CursorMove{"LeftFrom45", 45, Qt::Key_Left, 44},
                                           CursorMove{"DownFrom50", 50, Qt::Key_Down, 50},
                                           CursorMove{"RightFrom50", 50, Qt::Key_Right, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

class TurnKeyTest : public KeyboardTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(TurnKeyTest, KeyOnABackIsTheMouseClickOnIt) {
  // Space, Return and keypad Enter emit the backs' clicked(position), the signal a mouse click
  // emits, and so turn the card through the same handler.
  dealByKey();
  QSignalSpy clicks(backs(), &window::ZoomedLabelArray::clicked);
  turn(5);
  turnByKey(27, GetParam());
  ASSERT_EQ(clicks.count(), 2);
  EXPECT_EQ(clicks.at(0).at(0).toInt(), 5);
  EXPECT_EQ(clicks.at(1).at(0).toInt(), 27);
  EXPECT_TRUE(faceUp(27));
  EXPECT_EQ(window.playState().secondPos, 27);
}

INSTANTIATE_TEST_SUITE_P(Keys, TurnKeyTest,
                         ::testing::Values(Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter));

// A key on a back that cannot turn clicks nothing: a back hidden by its turn, every back locked
// while two cards wait for the judgement, and every back locked by the time-out.
struct DeadKey {
  const char* name;
  void (*prepare)(KeyboardTest&);
  int position;
  Qt::Key key;
};

void PrintTo(const DeadKey& row, std::ostream* out) {
  *out << row.name;
}

class DeadKeyTest : public KeyboardTest, public ::testing::WithParamInterface<DeadKey> {};

TEST_P(DeadKeyTest, KeyOnABackThatCannotTurnDoesNothing) {
  const DeadKey& row = GetParam();
  dealByKey();
  row.prepare(*this);
  const int turnsBefore = window.playState().turnCount;
  const bool faceUpBefore = faceUp(row.position);
  QSignalSpy clicks(backs(), &window::ZoomedLabelArray::clicked);
  turnByKey(row.position, row.key);
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(faceUp(row.position), faceUpBefore);
  EXPECT_EQ(window.playState().turnCount, turnsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Backs, DeadKeyTest,
    ::testing::Values(DeadKey{"HiddenByItsTurnSpace", [](KeyboardTest& t) { t.turnByKey(14); }, 14,
                              Qt::Key_Space},
                      DeadKey{"HiddenByItsTurnReturn", [](KeyboardTest& t) { t.turnByKey(14); }, 14,
                              Qt::Key_Return},
                      DeadKey{"LockedByTwoTurnedCards",
                              [](KeyboardTest& t) {
                                t.turnByKey(1);
                                t.turnByKey(2);
                              },
                              3, Qt::Key_Space},
                      DeadKey{"LockedByTheTimeOut",
                              [](KeyboardTest& t) {
                                t.runOut();
                                t.afterTheEndIsHeard();
                              },
                              8, Qt::Key_Return}),
    [](const auto& info) { return std::string(info.param.name); });

// The colour of the point 3 pixels inside the top left corner of `card`, where the focus mark's
// yellow ring lies and otherwise the card's own colour.
QColor markPoint(QWidget& window, QWidget& card) {
  return window.grab().toImage().pixelColor(card.geometry().topLeft() + QPoint(3, 3));
}

TEST_F(KeyboardTest, FocusMarkShowsOnTheCursorCardOnlyWhileTheGridHasTheFocus) {
  // The mark is drawn over the card under the cursor, follows the arrows, and goes with the focus.
  const QColor backColour = back(1)->palette().color(QPalette::Window);
  EXPECT_EQ(markPoint(window, *back(1)), backColour) << "no mark before the grid has the focus";
  ASSERT_TRUE(tabTo("CardGrid"));
  EXPECT_EQ(markPoint(window, *back(1)), QColor(Qt::yellow));
  press(Qt::Key_Right);
  EXPECT_EQ(markPoint(window, *back(1)), backColour);
  EXPECT_EQ(markPoint(window, *back(2)), QColor(Qt::yellow));
  ASSERT_TRUE(tabTo("Command1"));
  EXPECT_EQ(markPoint(window, *back(2)), backColour);
}

TEST_F(KeyboardTest, FocusMarkStaysHiddenForAMousePlayer) {
  // A mouse press on the deal button hands the focus on to the grid; no mark shows until a key.
  click(button("Command1"));
  ASSERT_EQ(focused(), "CardGrid");
  EXPECT_EQ(markPoint(window, *back(1)), back(1)->palette().color(QPalette::Window));
  press(Qt::Key_Right);
  EXPECT_EQ(markPoint(window, *back(2)), QColor(Qt::yellow));
  click(back(30));
  EXPECT_EQ(markPoint(window, *back(2)), back(2)->palette().color(QPalette::Window));
}

TEST_F(KeyboardTest, FocusMarkFollowsATurnedCardOntoItsFace) {
  // After a turn the mark surrounds the face that now shows at the cursor.
  dealByKey();
  turnByKey(33);
  EXPECT_EQ(markPoint(window, *face(33)), QColor(Qt::yellow));
}

class MouseThroughGridTest : public KeyboardTest, public ::testing::WithParamInterface<int> {};

TEST_P(MouseThroughGridTest, ClickOnTheWindowReachesTheBackUnderTheGrid) {
  // The grid's stop lies over the cards but lets the mouse through: a click delivered to the
  // window at a back's centre, and hit-tested there, turns that back.
  const int p = GetParam();
  deal();
  ASSERT_TRUE(tabTo("CardGrid")) << "the mark is painted, so the grid is on top";
  const QPoint centre = back(p)->geometry().center();
  ASSERT_TRUE(grid()->geometry().contains(centre));
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
  EXPECT_TRUE(faceUp(p));
  EXPECT_EQ(window.playState().firstPos, p);
}

INSTANTIATE_TEST_SUITE_P(Corners, MouseThroughGridTest, ::testing::Values(1, 10, 23, 41, 50));

// A matched pair stays face up until play again: neither the mouse nor the keyboard turns either
// card of it again, so it can never be counted twice.
class MatchedPairTest : public KeyboardTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MatchedPairTest, CannotBeTurnedAgain) {
  const bool byKey = GetParam();
  dealByKey();
  const int partner = partnerOf(1);
  turn(1);
  turn(partner);
  judge();
  ASSERT_EQ(single("Label3")->text(), "1");
  QSignalSpy clicks(backs(), &window::ZoomedLabelArray::clicked);
  for (const int p : {1, partner}) {
    if (byKey) {
      turnByKey(p);
    } else {
      QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, face(p)->geometry().center());
    }
  }
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(window.playState().turnCount, 0);
  EXPECT_TRUE(faceUp(1));
  EXPECT_TRUE(faceUp(partner));
  EXPECT_FALSE(button("Command2")->isEnabled()) << "nothing waits for a judgement";
}

INSTANTIATE_TEST_SUITE_P(Inputs, MatchedPairTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ByKey" : "ByMouse"; });

// How a game comes to its end, with the focus in the grid and a key on its way.
struct GameEnd {
  const char* name;
  void (*endGame)(KeyboardTest&);
};

void PrintTo(const GameEnd& end, std::ostream* out) {
  *out << end.name;
}

// A key on its way as the game ends. Return and Enter press no button outside a dialog, the guard
// or none; they are here because a player turns cards with them.
struct LateKey {
  const char* name;
  Qt::Key key;
};

void PrintTo(const LateKey& key, std::ostream* out) {
  *out << key.name;
}

class LateKeyTest : public KeyboardTest,
                    public ::testing::WithParamInterface<std::tuple<GameEnd, LateKey>> {
 protected:
  // Every card's side, and whether a new game could start: what a late key must not change.
  std::vector<bool> board() {
    std::vector<bool> sides;
    for (int p = 1; p <= 50; ++p) sides.push_back(faceUp(p));
    sides.push_back(button("Command3")->isEnabled());
    sides.push_back(button("Command1")->isEnabled());
    return sides;
  }
  // A key as the window system delivers it to the window, wherever the focus is by then.
  void typed(Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }
};

void endByTimeOut(KeyboardTest& t) {
  t.dealByKey();
  t.turnByKey(7);
  t.runOut();
}

// Every pair found by key, the last judged with Space on 判定, so the game ends on a key.
void endByLastPair(KeyboardTest& t) {
  t.dealByKey();
  for (int p = 1; p <= 50; ++p) {
    if (t.faceUp(p)) continue;
    t.turnByKey(p);
    t.turnByKey(t.partnerOf(p));
    ASSERT_TRUE(t.tabTo("Command2"));
    t.press(Qt::Key_Space);
  }
}

TEST_P(LateKeyTest, KeyOnItsWayAsTheGameEndsChangesNothingUntilTheEndCanBeHeard) {
  // A key that arrives as the game ends was meant for the board: it neither presses もう一度
  // nor takes the focus from it, so the board stays as it ended and a reader can speak the end.
  const auto [end, late] = GetParam();
  end.endGame(*this);
  ASSERT_EQ(focused(), "Command3");
  const std::vector<bool> ended = board();
  typed(late.key);
  EXPECT_EQ(board(), ended);
  EXPECT_EQ(focused(), "Command3");
  later(window::LateKeyGuard::kQuiet - std::chrono::milliseconds(1));
  typed(late.key);
  EXPECT_EQ(board(), ended);
  EXPECT_EQ(focused(), "Command3") << "a key in the last moment of the quiet";

  later(std::chrono::milliseconds(1));
  typed(Qt::Key_Space);
  EXPECT_FALSE(button("Command3")->isEnabled()) << "once the end can be heard, Space plays again";
  for (int p = 1; p <= 50; ++p) EXPECT_TRUE(faceDown(p)) << p;
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LateKeyTest,
    ::testing::Combine(
        ::testing::Values(GameEnd{"TimeOut", endByTimeOut}, GameEnd{"LastPair", endByLastPair}),
        ::testing::Values(LateKey{"Space", Qt::Key_Space}, LateKey{"Return", Qt::Key_Return},
                          LateKey{"Enter", Qt::Key_Enter}, LateKey{"Right", Qt::Key_Right},
                          LateKey{"Down", Qt::Key_Down}, LateKey{"Left", Qt::Key_Left},
                          LateKey{"Tab", Qt::Key_Tab}, LateKey{"Backtab", Qt::Key_Backtab})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// A key held down as the game ends, for `repeats` of the window system's repeats, half a quiet
// apart, so that the last comes long after the quiet.
struct HeldKey {
  const char* name;
  Qt::Key key;
  int repeats;
};

void PrintTo(const HeldKey& row, std::ostream* out) {
  *out << row.name;
}

class KeyDownUpTest : public KeyboardTest {
 public:
  // A key as the window system delivers it: a press or a release, a repeat or not.
  void key(Qt::Key key, bool press, bool repeat) {
    QTest::simulateEvent(window.windowHandle(), press, key, Qt::NoModifier, QString(), repeat);
  }
};

class HeldKeyTest : public KeyDownUpTest, public ::testing::WithParamInterface<HeldKey> {};

TEST_P(HeldKeyTest, KeyHeldThroughTheEndStaysOffUntilReleased) {
  // A key pressed as the game ends does nothing however long it is held: its repeats, which come
  // as a release and a press each, neither move the focus off もう一度 nor play again, nor does its
  // release. Once let go, the same key acts again.
  const HeldKey& row = GetParam();
  endByTimeOut(*this);
  ASSERT_EQ(focused(), "Command3");
  key(row.key, true, false);
  for (int repeat = 1; repeat <= row.repeats; ++repeat) {
    later(window::LateKeyGuard::kQuiet / 2);
    key(row.key, false, true);
    key(row.key, true, true);
    ASSERT_EQ(focused(), "Command3") << "repeat " << repeat;
    ASSERT_TRUE(button("Command3")->isEnabled()) << "repeat " << repeat;
  }
  key(row.key, false, false);
  EXPECT_EQ(focused(), "Command3");
  EXPECT_TRUE(button("Command3")->isEnabled());
  EXPECT_TRUE(faceUp(7));
  afterTheEndIsHeard();
  QTest::keyClick(window.windowHandle(), row.key);
  EXPECT_NE(focused(), "Command3") << "pressed again once let go, the key acts";
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyTest,
                         ::testing::Values(HeldKey{"Tab", Qt::Key_Tab, 4},
                                           HeldKey{"Right", Qt::Key_Right, 4},
                                           HeldKey{"Left", Qt::Key_Left, 12},
                                           HeldKey{"Space", Qt::Key_Space, 4},
                                           HeldKey{"SpaceLetGoAtOnce", Qt::Key_Space, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the release of a key held through the end goes, other than もう一度: the window system
// delivers it wherever the keyboard is by then.
class ReleaseElsewhereTest;
struct ReleaseElsewhere {
  const char* name;
  void (*goElsewhere)(ReleaseElsewhereTest&);  // once the quiet is over, the key still down
  void (*comeBack)(ReleaseElsewhereTest&);  // back on もう一度 of an ended game, the quiet over
};

void PrintTo(const ReleaseElsewhere& row, std::ostream* out) {
  *out << row.name;
}

class ReleaseElsewhereTest : public KeyDownUpTest,
                             public ::testing::WithParamInterface<ReleaseElsewhere> {
 public:
  // Another application's window, which the window manager makes active in the game's place.
  QWidget other;
};

TEST_P(ReleaseElsewhereTest, KeyReleasedAwayFromPlayAgainActsOnItAgain) {
  // A key pressed in the quiet and let go where もう一度 cannot see it, once the focus has left
  // it, the window has gone inactive or another game has ended, is pressed anew next time: a
  // Space that reaches もう一度 later plays again, however long after.
  const ReleaseElsewhere& row = GetParam();
  endByTimeOut(*this);
  ASSERT_EQ(focused(), "Command3");
  key(Qt::Key_Space, true, false);
  afterTheEndIsHeard();
  row.goElsewhere(*this);
  row.comeBack(*this);
  ASSERT_EQ(focused(), "Command3");
  ASSERT_TRUE(button("Command3")->isEnabled());
  key(Qt::Key_Space, true, false);
  key(Qt::Key_Space, false, false);
  EXPECT_FALSE(button("Command3")->isEnabled()) << "Space on もう一度 played again";
  EXPECT_TRUE(faceDown(7));
}

INSTANTIATE_TEST_SUITE_P(Releases, ReleaseElsewhereTest,
                         ::testing::Values(ReleaseElsewhere{"TabMovesTheFocus",
                                                            [](ReleaseElsewhereTest& t) {
                                                              t.key(Qt::Key_Tab, true, false);
                                                              t.key(Qt::Key_Tab, false, false);
                                                              ASSERT_EQ(t.focused(), "CardGrid");
                                                              t.key(Qt::Key_Space, false, false);
                                                            },
                                                            [](ReleaseElsewhereTest& t) {
                                                              ASSERT_TRUE(t.tabTo("Command3"));
                                                            }},
                                           ReleaseElsewhere{
                                               "WindowDeactivates",
                                               [](ReleaseElsewhereTest& t) {
                                                 t.other.show();
                                                 t.other.activateWindow();
                                                 QCoreApplication::processEvents();
                                                 ASSERT_FALSE(t.window.isActiveWindow());
                                                 QTest::simulateEvent(t.other.windowHandle(), false,
                                                                      Qt::Key_Space, Qt::NoModifier,
                                                                      QString(), false);
                                               },
                                               [](ReleaseElsewhereTest& t) {
                                                 t.window.activateWindow();
                                                 QCoreApplication::processEvents();
                                                 ASSERT_TRUE(t.window.isActiveWindow());
                                               }},
                                           ReleaseElsewhere{"NextGameEnds",
                                                            [](ReleaseElsewhereTest& t) {
                                                              t.playAgain();
                                                              ASSERT_EQ(t.focused(), "Command1");
                                                              t.key(Qt::Key_Space, false, false);
                                                            },
                                                            [](ReleaseElsewhereTest& t) {
                                                              t.deal();
                                                              t.runOut();
                                                              t.afterTheEndIsHeard();
                                                            }}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a widget behind the guard is given of each key.
class KeyRecorder : public QWidget {
 public:
  std::vector<std::string> seen;

 protected:
  void keyPressEvent(QKeyEvent* event) override { note("press", event); }
  void keyReleaseEvent(QKeyEvent* event) override { note("release", event); }

 private:
  void note(const char* what, QKeyEvent* event) {
    seen.push_back(QKeySequence(event->key()).toString().toStdString() + " " + what +
                   (event->isAutoRepeat() ? " repeat" : ""));
  }
};

class LateKeyGuardTest : public ::testing::Test {
 public:
  void send(Qt::Key key, QEvent::Type type, bool repeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(&button, &event);
  }
  void hold(Qt::Key key, int repeats) {
    send(key, QEvent::KeyPress);
    for (int repeat = 0; repeat < repeats; ++repeat) {
      now += window::LateKeyGuard::kQuiet;
      send(key, QEvent::KeyRelease, true);
      send(key, QEvent::KeyPress, true);
    }
  }

  std::chrono::steady_clock::time_point now{};
  KeyRecorder button;
  window::LateKeyGuard* guard = new window::LateKeyGuard(button, [this] { return now; });
};

TEST_F(LateKeyGuardTest, ButtonSeesNoPartOfAKeyPressedInTheQuiet) {
  // The press, each repeat and the release of a key pressed in the quiet are all kept off, so
  // that the button never sees half a key; the next press of it, once let go, goes through whole.
  guard->holdOff();
  hold(Qt::Key_Tab, 3);
  send(Qt::Key_Tab, QEvent::KeyRelease);
  EXPECT_TRUE(button.seen.empty()) << button.seen.front();
  send(Qt::Key_Tab, QEvent::KeyPress);
  send(Qt::Key_Tab, QEvent::KeyRelease);
  EXPECT_EQ(button.seen, (std::vector<std::string>{"Tab press", "Tab release"}));
}

TEST_F(LateKeyGuardTest, OtherKeyGoesThroughOnceTheQuietIsOver) {
  // A key held from the quiet keeps only itself off: another pressed after the quiet, while the
  // first is still down, reaches the button.
  guard->holdOff();
  hold(Qt::Key_Right, 1);
  send(Qt::Key_Space, QEvent::KeyPress);
  send(Qt::Key_Space, QEvent::KeyRelease);
  send(Qt::Key_Right, QEvent::KeyRelease, true);
  send(Qt::Key_Right, QEvent::KeyPress, true);
  EXPECT_EQ(button.seen, (std::vector<std::string>{"Space press", "Space release"}));
}

TEST_F(LateKeyGuardTest, KeysGoThroughUntilTheGameEnds) {
  // Before the first end, and once the quiet after an end is over, every key reaches the button.
  send(Qt::Key_Space, QEvent::KeyPress);
  send(Qt::Key_Space, QEvent::KeyRelease);
  guard->holdOff();
  now += window::LateKeyGuard::kQuiet;
  send(Qt::Key_Tab, QEvent::KeyPress);
  send(Qt::Key_Tab, QEvent::KeyRelease);
  EXPECT_EQ(button.seen,
            (std::vector<std::string>{"Space press", "Space release", "Tab press", "Tab release"}));
}

// What tells the guard that a key kept off will not be let go on the button.
struct Forgetting {
  const char* name;
  void (*forget)(LateKeyGuardTest&);
};

void PrintTo(const Forgetting& row, std::ostream* out) {
  *out << row.name;
}

class ForgetTest : public LateKeyGuardTest, public ::testing::WithParamInterface<Forgetting> {};

TEST_P(ForgetTest, KeyKeptOffIsForgottenOnceItCannotBeReleasedOnTheButton) {
  // A key kept off whose release the button never got, as the focus left it or before the next
  // end, reaches the button whole when it is pressed again after the quiet.
  guard->holdOff();
  send(Qt::Key_Space, QEvent::KeyPress);
  GetParam().forget(*this);
  now += window::LateKeyGuard::kQuiet;
  send(Qt::Key_Space, QEvent::KeyPress);
  send(Qt::Key_Space, QEvent::KeyRelease);
  EXPECT_EQ(button.seen, (std::vector<std::string>{"Space press", "Space release"}));
}

INSTANTIATE_TEST_SUITE_P(Ways, ForgetTest,
                         ::testing::Values(Forgetting{"FocusLeaves",
                                                      [](LateKeyGuardTest& t) {
                                                        QFocusEvent out(QEvent::FocusOut);
                                                        QApplication::sendEvent(&t.button, &out);
                                                      }},
                                           Forgetting{"NextEnd",
                                                      [](LateKeyGuardTest& t) {
                                                        t.now += window::LateKeyGuard::kQuiet;
                                                        t.guard->holdOff();
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, MouseOnPlayAgainIsNotKeptWaiting) {
  // Only keys wait: a click aims at the button, and plays again at once.
  endByTimeOut(*this);
  clickAt(button("Command3")->geometry().center());
  EXPECT_FALSE(button("Command3")->isEnabled());
  EXPECT_TRUE(faceDown(7));
}

TEST_F(KeyboardTest, WholeGameIsPlayedWithTheKeyboardAlone) {
  // Deal, turn, judge, time-out and play again, each reached and pressed by keys only.
  ASSERT_EQ(focused(), "Command1");
  dealByKey();
  ASSERT_TRUE(timer()->isActive());

  int other = 2;
  while (other == partnerOf(1)) ++other;
  turnByKey(1);
  turnByKey(other, Qt::Key_Enter);
  ASSERT_TRUE(tabTo("Command2"));
  press(Qt::Key_Space);
  EXPECT_TRUE(faceDown(1));
  EXPECT_TRUE(faceDown(other));
  EXPECT_EQ(focused(), "CardGrid") << "the judged button is disabled and hands the focus on";

  const Qt::Key turnKeys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
  int found = 0;
  for (int p = 1; p <= 50; ++p) {
    if (faceUp(p)) continue;
    turnByKey(p, turnKeys[found % 3]);
    turnByKey(partnerOf(p), turnKeys[(found + 1) % 3]);
    ASSERT_TRUE(tabTo("Command2"));
    press(Qt::Key_Space);
    EXPECT_EQ(single("Label3")->text(), QString::number(++found));
    tick();
  }
  EXPECT_EQ(found, 25);
  for (int p = 1; p <= 50; ++p) EXPECT_TRUE(faceUp(p)) << p;

  ASSERT_EQ(focused(), "Command3") << "the last pair ends the game; Space plays again";
  afterTheEndIsHeard();
  press(Qt::Key_Space);
  for (int p = 1; p <= 50; ++p) EXPECT_TRUE(faceDown(p)) << p;

  ASSERT_EQ(focused(), "Command1") << "and Space deals next";
  press(Qt::Key_Space);
  EXPECT_TRUE(timer()->isActive()) << "the next game is dealt";
  turnByKey(50);
  EXPECT_TRUE(faceUp(50));
}

}  // namespace
