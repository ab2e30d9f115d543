// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace app {

// Where the command line puts the window; empty for an option not given. In Qt, -platform wins
// over QT_QPA_PLATFORM and -display over DISPLAY.
struct DisplayChoice {
  std::string platform;  // -platform: the Qt platform plugin
  std::string display;   // -display: the X display
};

// What the program's arguments ask of it, read before any window system is touched, so that
// --help, --version and a mistyped option need no display. Qt's own options (-platform,
// -display, -style and the others the toolkit reads from argv itself) are accepted, with their
// values, and left in argv for QApplication.
struct CommandLine {
  bool startsGame = true;  // false: print `output` and `errors`, then exit with `status`
  int status = 0;
  std::string output;  // for standard output: the help or the version
  std::string errors;  // for standard error: what is wrong, and where to read more
  DisplayChoice choice;
};

// The exit status of a command line the program cannot follow, as most programs use it.
constexpr int kUsageStatus = 2;

// Reads the arguments as main() gets them: argv[0] is the program itself.
CommandLine readCommandLine(int argc, const char* const argv[]);

// Prints what a command line that does not start the game answers, and returns its exit status.
int answer(const CommandLine& commandLine);

}  // namespace app
