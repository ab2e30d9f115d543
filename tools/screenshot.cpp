// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the game's window to a PNG, as the README shows it: after a deal, with one pair found,
// one card turned and 17 seconds gone.
//   tovask-screenshot OUT.png [--fresh]    (--fresh: the window as it opens)
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "design_label.h"
#include "fonts.h"
#include "random_source.h"
#include "tovask.h"

namespace {

window::DesignLabel* card(tovask& window, const char* side, int position) {
  return window.findChild<window::DesignLabel*>(QStringLiteral("%1(%2)").arg(side).arg(position));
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

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png [--fresh]\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  window::installFontStandIns();
  // A clock that stands still makes the same deal on every run.
  tovask window(std::make_unique<play::ClockSeededRandom>([] { return std::uint64_t{2026}; }));
  window.showMaximized();
  QApplication::processEvents();
  if (argc < 3 || QString::fromUtf8(argv[2]) != QStringLiteral("--fresh")) playALittle(window);
  if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
