// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <cstdio>

#include "command_line.h"
#include "display.h"
#include "drawing_setup.h"
#include "fonts.h"
#include "platform_start.h"
#include "termination.h"
#include "tovask.h"

int main(int argc, char* argv[]) {
  const app::CommandLine commandLine = app::readCommandLine(argc, argv);
  if (!commandLine.startsGame) return app::answer(commandLine);
  if (const std::string missing = app::missingDisplay(commandLine.choice); !missing.empty()) {
    std::fprintf(stderr, "%s\n", missing.c_str());
    return 1;
  }
  app::PlatformStart platformStart(commandLine.choice);
  window::setUpFontEngine();
  QApplication application(argc, argv);
  platformStart.started();
  app::Termination termination;
  window::setUpDrawing();
  // Lets the desktop match the window to its launcher, and so show the launcher's icon and name.
  QGuiApplication::setDesktopFileName(QStringLiteral(TOVASK_APP_ID));
  tovask window;
  window.showMaximized();
  return QApplication::exec();
}
