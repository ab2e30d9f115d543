// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QSocketNotifier;

namespace app {

// Ends the program as closing its window does when it gets SIGTERM, SIGINT or SIGHUP: the window
// closes and the event loop returns, so the process exits with status 0. The signal handler only
// writes to a pipe; the closing happens on the window's thread. Only one may exist at a time;
// a second one, or one that cannot make its pipe, throws.
class Termination : public QObject {
  Q_OBJECT

 public:
  explicit Termination(QObject* parent = nullptr);
  ~Termination() override;

 private:
  void closeWindows();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace app
