// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QSize>

// The screens the window moves between: each of one size in the window's pixels, as Wayland
// outputs of one logical size are, at its own device pixel ratio.
inline constexpr double kScreenRatios[] = {1, 1.25, 1.5, 2};
inline constexpr QSize kScreenSize{1440, 900};

// The offscreen platform's screen `index` at `ratio`, in its device pixels: each lies right of
// the one before, clear of it, at 96 dots per inch times its ratio.
inline QJsonObject screenOfScale(int index, double ratio) {
  const QSize devicePixels = kScreenSize * ratio;
  return {{"name", QStringLiteral("screen %1").arg(index)},
          {"x", index * 3 * kScreenSize.width()},
          {"y", 0},
          {"width", devicePixels.width()},
          {"height", devicePixels.height()},
          {"logicalDpi", qRound(96 * ratio)}};
}

// The offscreen platform's configuration of `screens`, with no frames around its windows.
inline QJsonObject offscreenConfiguration(const QJsonArray& screens) {
  return {{"screens", screens}, {"windowFrameMargins", false}};
}

// The offscreen platform's configuration: the screens side by side at kScreenRatios, but the first
// at `firstRatio`.
inline QJsonObject screensSideBySide(double firstRatio = kScreenRatios[0]) {
  QJsonArray screens;
  for (const double ratio : kScreenRatios) {
    screens.append(screenOfScale(screens.size(), screens.isEmpty() ? firstRatio : ratio));
  }
  return offscreenConfiguration(screens);
}

// The screens side by side at kScreenRatios, after a primary screen at `primaryRatio`: beside each
// of them, and beside another screen of its own ratio.
inline QJsonObject screensAfterPrimary(double primaryRatio) {
  QJsonArray screens{screenOfScale(0, primaryRatio)};
  for (const double ratio : kScreenRatios) screens.append(screenOfScale(screens.size(), ratio));
  return offscreenConfiguration(screens);
}

inline QScreen* screenOfRatio(double ratio) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->devicePixelRatio() == ratio) return screen;
  }
  return nullptr;
}
