// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "termination.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace app {
namespace {

// Carries a signal to the event loop: onSignal writes to end 1, and the notifier watches end 0 and
// calls closeWindows. While no instance owns the pair both ends are -1, which the constructor
// checks.
int signalPipe[2] = {-1, -1};

void onSignal(int) {
  // The interrupted code may be about to read errno, which write can change.
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  errno = savedErrno;
}

}  // namespace

// The signal handler can only reach a file-static pipe, so one instance owns it at a time.
Termination::Termination(QObject* parent) : QObject(parent) {
  if (signalPipe[0] >= 0) throw std::logic_error("a Termination already handles the signals");
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) {
    throw std::system_error(errno, std::generic_category(), "socketpair for the signal handler");
  }
  notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &Termination::closeWindows);
  // The handlers go in last, once the pair they write to exists.
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

Termination::~Termination() {
  // The default actions return before the ends close, so a later signal does not write to a closed
  // descriptor.
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
  for (int& fd : signalPipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

void Termination::closeWindows() {
  char bytes[16];
  // Unread bytes would make the notifier fire again. The socket does not block, so read returns -1
  // once it is empty.
  while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
  }
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

}  // namespace app
