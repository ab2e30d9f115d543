// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "card_grid_focus.h"
#include "game_end_notice.h"
#include "late_key_guard.h"
#include "message_box.h"
#include "random_source.h"
#include "tovask.h"
#include "zoomed_label.h"

// Takes the window's messages down instead of showing them, so that no test can block on a box.
class RecordedMessages : public window::MessageBox {
 public:
  struct Message {
    std::string prompt, title;
  };
  void show(std::string_view prompt, std::string_view title) override {
    messages->push_back({std::string(prompt), std::string(title)});
  }
  // Shared with the test, which reads what the window, owning the recorder, took down.
  std::shared_ptr<std::vector<Message>> messages = std::make_shared<std::vector<Message>>();
};

// The real window, shown offscreen and active, with a deal that depends on nothing but a clock
// that stands still at `clockReading`, a steady clock that moves only with `later`, and its
// messages recorded. Clicks and key presses go
// through QTest; ticks are delivered by the test, never by waiting.
class WindowDriver {
  // Declared before the window, which takes the recorder and the clock, so that they are set first.
  std::shared_ptr<std::vector<RecordedMessages::Message>> messages_;
  // The window's steady clock, which moves only when the test says so.
  std::shared_ptr<std::chrono::steady_clock::time_point> now_ =
      std::make_shared<std::chrono::steady_clock::time_point>();

 public:
  explicit WindowDriver(std::uint64_t clockReading = 7)
      : WindowDriver(clockReading, std::make_unique<RecordedMessages>(), nullptr) {}
  // The window opened on `screen`, as a desktop opens it there.
  explicit WindowDriver(QScreen* screen)
      : WindowDriver(7, std::make_unique<RecordedMessages>(), screen) {}

  window::ZoomedLabel* face(int p) { return label("Label1", p); }
  window::ZoomedLabel* back(int p) { return label("Label2", p); }
  QPushButton* button(const char* name) { return window.findChild<QPushButton*>(name); }
  QLabel* single(const char* name) { return window.findChild<QLabel*>(name); }
  QTimer* timer() { return window.findChild<QTimer*>("Timer1"); }

  void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  // A double click at the middle of `widget`, wherever it lies, as the windowing system reports it.
  void doubleClick(QWidget* widget) { clickFast({middleOf(widget), middleOf(widget)}); }
  // Left clicks at `points` of the window, each press 50 ms after the one before, delivered as the
  // windowing system delivers them, so that Qt's own double-click detection sees them.
  void clickFast(std::initializer_list<QPoint> points) {
    QWindow* handle = window.windowHandle();
    for (const QPoint& at : points) {
      const QPointF global = handle->mapToGlobal(at);
      QTest::lastMouseTimestamp += 50;
      qt_handleMouseEvent(handle, at, global, Qt::LeftButton, Qt::LeftButton,
                          QEvent::MouseButtonPress, {}, QTest::lastMouseTimestamp);
      qt_handleMouseEvent(handle, at, global, Qt::NoButton, Qt::LeftButton,
                          QEvent::MouseButtonRelease, {}, ++QTest::lastMouseTimestamp);
    }
    // Whatever comes next is no part of a double click.
    QTest::lastMouseTimestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
    QCoreApplication::processEvents();
  }
  // Taps of one finger at `points` of the window, one right after the other, as a touchscreen
  // delivers them through the windowing system. No widget of the window takes touch events, so Qt
  // makes each tap a left click, and two quick taps on one spot a double click.
  void tapFast(std::initializer_list<QPoint> points) {
    QWindow* handle = window.windowHandle();
    for (const QPoint& at : points) {
      QTest::touchEvent(handle, touchScreen()).press(0, at, handle);
      QTest::touchEvent(handle, touchScreen()).release(0, at, handle);
    }
  }
  void tap(QWidget* widget) { tapFast({middleOf(widget)}); }
  // The window at `size`, maximized as the game opens, so that it may be smaller than the game.
  void resizeTo(QSize size) {
    window.setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    window.resize(size);
    QCoreApplication::processEvents();
  }
  // A left click at `at` in the window's coordinates, as the windowing system delivers it.
  void clickAt(QPoint at) { clickFast({at}); }

  void deal() { click(button("Command1")); }
  void judge() { click(button("Command2")); }
  void playAgain() { click(button("Command3")); }
  void turn(int p) { click(back(p)); }

  // A tick as the running timer delivers it; a stopped timer delivers none.
  bool tick() {
    if (!timer()->isActive()) return false;
    lateTick();
    return true;
  }
  // A tick at any moment, running timer or not: the timer's own signal, emitted now.
  void lateTick() { QMetaObject::invokeMethod(timer(), "timeout", Qt::DirectConnection); }
  void runOut() {
    while (tick()) {
    }
  }
  // Time passes on the window's steady clock, as it does while a player listens.
  void later(std::chrono::milliseconds time) { *now_ += time; }
  // Long enough after the end of a game for a player to have heard it.
  void afterTheEndIsHeard() { later(window::LateKeyGuard::kQuiet); }

  window::CardGridFocus* grid() { return window.findChild<window::CardGridFocus*>("CardGrid"); }
  // The notice that tells screen readers why the game ended, and its text.
  QWidget* endNotice() { return &window.findChild<window::GameEndNotice*>()->notice(); }
  QWidget* endNoticeText() { return endNotice()->findChild<QWidget*>(); }
  window::ZoomedLabelArray* backs() {
    return window.findChild<window::ZoomedLabelArray*>("Label2");
  }

  // A key pressed and released where the keyboard focus is, as a player types it.
  void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  QString focused() {
    QWidget* widget = QApplication::focusWidget();
    return widget ? widget->objectName() : QString();
  }
  // Presses Tab until the focus reaches the stop `name`; false if a whole round misses it.
  bool tabTo(const QString& name) {
    for (int presses = 0; presses < 8 && focused() != name; ++presses) press(Qt::Key_Tab);
    return focused() == name;
  }
  // Moves the grid's cursor to `p` with the arrow keys, the grid having the focus.
  void arrowTo(int p) {
    const auto column = [](int q) { return (q - 1) % 10; };
    const auto row = [](int q) { return (q - 1) / 10; };
    while (column(grid()->position()) < column(p)) press(Qt::Key_Right);
    while (column(grid()->position()) > column(p)) press(Qt::Key_Left);
    while (row(grid()->position()) < row(p)) press(Qt::Key_Down);
    while (row(grid()->position()) > row(p)) press(Qt::Key_Up);
  }

  bool faceUp(int p) { return face(p)->isVisible() && !back(p)->isVisible(); }
  bool faceDown(int p) { return !face(p)->isVisible() && back(p)->isVisible(); }
  // The other position holding the same number as `p`, read off the faces.
  int partnerOf(int p) {
    for (int q = 1; q <= 50; ++q) {
      if (q != p && face(q)->text() == face(p)->text()) return q;
    }
    return 0;
  }
  // A position whose number differs from the one at `p`.
  int mismatchOf(int p) {
    int other = p % 50 + 1;
    while (other == partnerOf(p)) other = other % 50 + 1;
    return other;
  }

  const std::vector<RecordedMessages::Message>& messages() const { return *messages_; }

 private:
  WindowDriver(std::uint64_t clockReading, std::unique_ptr<RecordedMessages> recorder,
               QScreen* screen)
      : messages_(recorder->messages),
        window(std::make_unique<play::ClockSeededRandom>([clockReading] { return clockReading; }),
               std::move(recorder), [now = now_] { return *now; }) {
    if (screen) {
      window.setScreen(screen);
      window.move(screen->geometry().topLeft());
    }
    window.show();
    // Asked of the platform, as a window manager is asked: the offscreen platform grants it at
    // once, and Qt learns of it from the window system's events, which the next pass delivers.
    window.activateWindow();
    QCoreApplication::processEvents();
    if (!window.isActiveWindow()) ADD_FAILURE() << "the window did not become active";
  }

 public:
  tovask window;

 private:
  QPoint middleOf(QWidget* widget) { return widget->mapTo(&window, widget->rect().center()); }
  // Registered with Qt once, as a touchscreen is when the program starts.
  static QPointingDevice* touchScreen() {
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
  }
  window::ZoomedLabel* label(const char* array, int p) {
    return window.findChild<window::ZoomedLabel*>(QStringLiteral("%1(%2)").arg(array).arg(p));
  }
};

class WindowTest : public ::testing::Test, public WindowDriver {};
