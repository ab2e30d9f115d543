// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the game's window to a PNG, as the README shows it: maximized on a 1920 x 1080 screen,
// whose title bar leaves 1920 x 1055, after a deal, with one pair found, one card turned and 17
// seconds gone.
//   tovask-screenshot OUT.png [--fresh] [--size WIDTHxHEIGHT]
// --fresh: the window as it opens; --size: the window's size instead of 1920x1055.
#include <QApplication>
#include <QPushButton>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "drawing_setup.h"
#include "fonts.h"
#include "random_source.h"
#include "tovask.h"
#include "zoomed_label.h"

namespace {

window::ZoomedLabel* card(tovask& window, const char* side, int position) {
  return window.findChild<window::ZoomedLabel*>(QStringLiteral("%1(%2)").arg(side).arg(position));
}

void press(tovask& window, const char* button) {
  window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

// The clicks go through the same paths as the mouse's; the ticks are the timer's own signal.
void playALittle(tovask& window) {
  press(window, "Command1");
  const QString first = card(window, "Label1", 12)->text();
  int partner = 1;
  while (partner == 12 || card(window, "Label1", partner)->text() != first) ++partner;
  card(window, "Label2", 12)->click();
  card(window, "Label2", partner)->click();
  press(window, "Command2");
  card(window, "Label2", partner == 36 ? 37 : 36)->click();
  auto* timer = window.findChild<QTimer*>(QStringLiteral("Timer1"));
  for (int i = 0; i < 17; ++i) QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

struct Options {
  QString out;
  bool fresh = false;
  QSize size{1920, 1055};
};

bool parse(const QStringList& arguments, Options& options) {
  if (arguments.size() < 2) return false;
  options.out = arguments[1];
  for (int i = 2; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--fresh")) {
      options.fresh = true;
    } else if (arguments[i] == QLatin1String("--size") && i + 1 < arguments.size()) {
      const QStringList sides = arguments[++i].split(QLatin1Char('x'));
      if (sides.size() != 2) return false;
      options.size = QSize(sides[0].toInt(), sides[1].toInt());
      if (options.size.isEmpty()) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  window::setUpFontEngine();
  QApplication application(argc, argv);
  Options options;
  if (!parse(QApplication::arguments(), options)) {
    std::fprintf(stderr, "usage: %s OUT.png [--fresh] [--size WIDTHxHEIGHT]\n", argv[0]);
    return 2;
  }
  window::setUpDrawing();
  // A clock that stands still makes the same deal on every run.
  tovask window(std::make_unique<play::ClockSeededRandom>([] { return std::uint64_t{2026}; }));
  // Maximized, the window takes the size the screen gives it; the offscreen screen is a fixed one.
  window.showMaximized();
  QApplication::processEvents();
  window.resize(options.size);
  QApplication::processEvents();
  if (!options.fresh) playALittle(window);
  if (!window.grab().save(options.out)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
