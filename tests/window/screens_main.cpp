// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on screens of different scale, side by side as a laptop's built-in screen beside a
// monitor: Qt's offscreen platform is given, before Qt starts, screens of one size in the
// window's pixels at the device pixel ratios of kScreenRatios. Qt's scaling takes a screen's ratio
// from its dots per inch over 96, as on X11; the offscreen screens' own "dpr" Qt reports, but draws
// no window at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstdio>

#include "drawing_setup.h"
#include "fonts.h"
#include "screens.h"

int main(int argc, char** argv) {
  QTemporaryDir folder;
  const QString config = folder.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(QJsonDocument(screensSideBySide()).toJson()) < 0) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(config));
    return 1;
  }
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  // The ratios are the screens' own; a scale factor of Qt's would multiply them.
  qunsetenv("QT_SCALE_FACTOR");
  ::testing::InitGoogleTest(&argc, argv);
  window::setUpFontEngine();
  QApplication application(argc, argv);
  window::setUpDrawing();
  return RUN_ALL_TESTS();
}
