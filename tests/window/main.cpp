// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Widget tests run headless: the offscreen platform is chosen here, before Qt starts. ctest runs
// some of them again with QT_SCALE_FACTOR at 2 and at 1.25 in the environment, as high-DPI
// desktops have it.
#include <gtest/gtest.h>

#include <QApplication>

#include "drawing_setup.h"
#include "fonts.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  window::setUpFontEngine();
  QApplication application(argc, argv);
  window::setUpDrawing();
  return RUN_ALL_TESTS();
}
