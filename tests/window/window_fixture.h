#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest/QTest>
#include <memory>

#include "card_grid_focus.h"
#include "design_label.h"
#include "random_source.h"
#include "tovask.h"

// The real window, shown offscreen and active, with a deal that depends on nothing but a clock
// that stands still at `clockReading`. Clicks and key presses go through QTest; ticks are
// delivered by the test, never by waiting.
class WindowDriver {
 public:
  explicit WindowDriver(std::uint64_t clockReading = 7)
      : window(std::make_unique<play::ClockSeededRandom>([clockReading] { return clockReading; })) {
    window.show();
    QApplication::setActiveWindow(&window);
  }

  window::DesignLabel* face(int p) { return label("Label1", p); }
  window::DesignLabel* back(int p) { return label("Label2", p); }
  QPushButton* button(const char* name) { return window.findChild<QPushButton*>(name); }
  QLabel* single(const char* name) { return window.findChild<QLabel*>(name); }
  QTimer* timer() { return window.findChild<QTimer*>("Timer1"); }

  void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  void doubleClick(QWidget* widget) {
    // What a double click delivers: press, release, double-click press, release.
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);  // the double-click press alone
    QTest::mouseRelease(widget, Qt::LeftButton);
  }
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
  // A tick at any moment: a stopped timer's id is -1, like this event's, so it ticks too.
  void lateTick() {
    QTimerEvent event(timer()->timerId());
    QCoreApplication::sendEvent(timer(), &event);
  }
  void runOut() {
    while (tick()) {
    }
  }

  window::CardGridFocus* grid() { return window.findChild<window::CardGridFocus*>("CardGrid"); }
  window::DesignLabelArray* backs() {
    return window.findChild<window::DesignLabelArray*>("Label2");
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
      if (q != p && face(q)->QLabel::text() == face(p)->QLabel::text()) return q;
    }
    return 0;
  }

  tovask window;

 private:
  window::DesignLabel* label(const char* array, int p) {
    return window.findChild<window::DesignLabel*>(QStringLiteral("%1(%2)").arg(array).arg(p));
  }
};

class WindowTest : public ::testing::Test, public WindowDriver {};
