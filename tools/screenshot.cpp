// Renders the game's window to a PNG, as the README shows it: after a deal, with one pair found,
// one card turned and 17 seconds gone.
//   tovask-screenshot OUT.png [--fresh]    (--fresh: the window as it opens)
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimerEvent>
#include <QtTest/QTest>
#include <cstdio>
#include <memory>

#include "random_source.h"
#include "tovask.h"

namespace {

QLabel* card(tovask& window, const char* side, int position) {
  return window.findChild<QLabel*>(QStringLiteral("%1(%2)").arg(side).arg(position));
}

void click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton);
}

void tick(tovask& window) {
  auto* timer = window.findChild<QTimer*>(QStringLiteral("Timer1"));
  QTimerEvent event(timer->timerId());
  QCoreApplication::sendEvent(timer, &event);
}

void playALittle(tovask& window) {
  click(window.findChild<QPushButton*>(QStringLiteral("Command1")));
  const QString first = card(window, "Label1", 12)->text();
  int partner = 1;
  while (partner == 12 || card(window, "Label1", partner)->text() != first) ++partner;
  click(card(window, "Label2", 12));
  click(card(window, "Label2", partner));
  click(window.findChild<QPushButton*>(QStringLiteral("Command2")));
  click(card(window, "Label2", partner == 36 ? 37 : 36));
  for (int i = 0; i < 17; ++i) tick(window);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png [--fresh]\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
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
