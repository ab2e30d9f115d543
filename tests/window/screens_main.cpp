// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on screens of different scale, side by side as a laptop's built-in screen beside a
// monitor: Qt's offscreen platform is given, before Qt starts, screens of one size in the
// window's pixels at the device pixel ratios of kScreenRatios. Qt's scaling takes a screen's ratio
// from its dots per inch over 96, as on X11; the offscreen screens' own "dpr" Qt reports, but draws
// no window at.
//   screen_tests [--primary-ratio=RATIO] [GTEST_OPTION...]
// With --primary-ratio, a primary screen at RATIO comes first, before those of kScreenRatios: a
// window opened there opens on the screen Qt starts on, and is told of no other.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <optional>

#include "drawing_setup.h"
#include "fonts.h"
#include "screens.h"

namespace {

constexpr char kPrimaryRatio[] = "--primary-ratio=";

// The screens that the command line asks for; none where it asks for something else.
std::optional<QJsonObject> screensAsked(int argc, char** argv) {
  QJsonObject screens = screensSideBySide();
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kPrimaryRatio, std::strlen(kPrimaryRatio)) != 0) return std::nullopt;
    bool number = false;
    const double ratio = QByteArray(argv[i] + std::strlen(kPrimaryRatio)).toDouble(&number);
    if (!number || ratio <= 0) return std::nullopt;
    screens = screensAfterPrimary(ratio);
  }
  return screens;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const std::optional<QJsonObject> screens = screensAsked(argc, argv);
  if (!screens) {
    std::fprintf(stderr, "usage: %s [%sRATIO] [GTEST_OPTION...]\n", argv[0], kPrimaryRatio);
    return 2;
  }
  QTemporaryDir folder;
  const QString config = folder.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(*screens).toJson()) < 0) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(config));
    return 1;
  }
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
  // The ratios are the screens' own; a scale factor of Qt's would multiply them.
  qunsetenv("QT_SCALE_FACTOR");
  window::setUpFontEngine();
  QApplication application(argc, argv);
  window::setUpDrawing();
  return RUN_ALL_TESTS();
}
