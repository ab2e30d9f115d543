// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A button's panel drawn from the picture the style keeps is, pixel for pixel, the panel Qt's
// style draws, whatever look was drawn before it at that size, at the scale factor of the
// application's screen; a look is kept from its second paint on; pictures are
// kept only before Qt 6.8 and under a base style whose panels do not fade; the least lately drawn
// goes first, among the pictures and among the looks noted as seen; a look at another device pixel
// ratio is a look of its own, and its picture is copied at that ratio.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCommonStyle>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <cstdio>
#include <ostream>
#include <vector>

#include "panel_cache.h"
#include "tovask_style.h"

namespace {

struct PanelRow {
  const char* name;
  const char* baseStyle;  // as QStyleFactory names it; empty: a style of its own, not Qt's
  QStyle::State state;
  QStyleOptionButton::ButtonFeatures features;
  qreal devicePixelRatio;     // 0: the application's, as a window on its screen paints
  QStyle::State drawnBefore;  // a look drawn first at the same size, kept as a picture
  int kept;                   // pictures the style keeps after both looks
};

void PrintTo(const PanelRow& row, std::ostream* out) {
  *out << row.name;
}

// The panel where `option` puts it, in an image with room around it.
QImage panelImage(const QStyle& style, const QStyleOptionButton& option, qreal ratio) {
  const QPoint room = option.rect.bottomRight() + QPoint(9, 9);
  QImage image(QSize(room.x(), room.y()) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
  return image;
}

// A style of its own whose panels might fade from one look to the next: its name is not Qt's.
class FadingStyle : public QCommonStyle {};

QStyle* baseStyle(const char* name) {
  return *name ? QStyleFactory::create(QString::fromLatin1(name)) : new FadingStyle;
}

class ButtonPanelTest : public ::testing::TestWithParam<PanelRow> {};

TEST_P(ButtonPanelTest, PanelFromThePictureIsTheBaseStylesOwn) {
  const PanelRow& row = GetParam();
  const qreal ratio = row.devicePixelRatio > 0 ? row.devicePixelRatio : qApp->devicePixelRatio();
  window::TovaskStyle style(baseStyle(row.baseStyle));
  QStyleOptionButton option;
  option.rect = QRect(7, 5, 133, 41);
  option.palette = style.standardPalette();
  option.features = row.features;
  // Each look painted twice, as a button painted again in a look it has shown.
  if (row.drawnBefore != row.state) {
    option.state = row.drawnBefore;
    panelImage(style, option, ratio);
    panelImage(style, option, ratio);
  }
  option.state = row.state;
  const QImage first = panelImage(style, option, ratio);
  const QImage kept = panelImage(style, option, ratio);
  // Qt 6.8 and later keep the panels in their own cache of pictures (see keepsPanels()).
  EXPECT_EQ(style.keptPanels(), style.keepsPanels() ? row.kept : 0);
  EXPECT_EQ(panelImage(style, option, ratio), kept) << "copied from the picture";
  EXPECT_EQ(kept, first);
  EXPECT_EQ(kept, panelImage(*style.baseStyle(), option, ratio));
}

TEST(PanelKeepingTest, OnlyBeforeQt6_8UnderStylesThatDoNotFade) {
  // Qt 6.4's cache of pictures keeps the name of every picture it lets go, so the style keeps the
  // panels it can copy in its place, and Qt's cache gets no room; Qt 6.8's lets the names go, and
  // keeps the panels itself, as it does for every style.
  constexpr bool kQtCacheKeepsNames = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);
  std::printf("Qt %s: the style keeps panels %s\n", qVersion(),
              kQtCacheKeepsNames ? "under Fusion and Windows" : "under no style");
  for (const char* name : {"Fusion", "Windows", ""}) {
    const window::TovaskStyle style(baseStyle(name));
    EXPECT_EQ(style.keepsPanels(), kQtCacheKeepsNames && *name) << "base style: " << name;
  }
  const auto* application = qobject_cast<const window::TovaskStyle*>(QApplication::style());
  ASSERT_TRUE(application);
  EXPECT_EQ(QPixmapCache::cacheLimit() == 0, application->keepsPanels());
}

constexpr QStyle::State kEnabled = QStyle::State_Enabled | QStyle::State_Active;

INSTANTIATE_TEST_SUITE_P(
    Looks, ButtonPanelTest,
    ::testing::Values(
        PanelRow{"Enabled", "Fusion", kEnabled, {}, 1, kEnabled, 1},
        PanelRow{
            "PressedAfterRaised", "Fusion", kEnabled | QStyle::State_Sunken, {}, 1, kEnabled, 2},
        PanelRow{"DisabledAfterEnabled", "Fusion", QStyle::State_Active, {}, 1, kEnabled, 2},
        PanelRow{"FocusedAfterNot",
                 "Fusion",
                 kEnabled | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange,
                 {},
                 1,
                 kEnabled,
                 2},
        PanelRow{"Default", "Fusion", kEnabled, QStyleOptionButton::DefaultButton, 1, kEnabled, 1},
        // ctest runs these at scale factors 1.25 and 2 as well.
        PanelRow{"AtTheApplicationsScale",
                 "Fusion",
                 kEnabled | QStyle::State_Sunken,
                 {},
                 0,
                 kEnabled,
                 2},
        PanelRow{"WindowsStyle", "Windows", kEnabled | QStyle::State_Sunken, {}, 1, kEnabled, 2},
        // Breeze or Kvantum fade from the look under the mouse to the next: a picture would
        // show the end of the fade at once.
        PanelRow{"StyleThatMayFade", "", kEnabled | QStyle::State_Sunken, {}, 1, kEnabled, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Paints panels of one look each width through PanelCache, counting those it draws.
class PanelPainter {
 public:
  void paintAtWidth(int width) {
    QStyleOptionButton option;
    option.rect = QRect(0, 0, width, 30);
    panels.paint(painter_, option, [this](QPainter&, const QStyleOptionButton&) { ++drawn; });
  }

  window::PanelCache panels;
  int drawn = 0;

 private:
  QImage device_{400, 400, QImage::Format_ARGB32_Premultiplied};
  QPainter painter_{&device_};
};

constexpr int kKept = window::PanelCache::kKept;

TEST(PanelCacheTest, LookIsKeptFromItsSecondPaintTheLeastLatelyDrawnGoingFirst) {
  // The looks the buttons show now stay among the pictures kept, whatever came before.
  PanelPainter painted;
  for (int width = 100; width < 100 + kKept; ++width) {
    painted.paintAtWidth(width);
    painted.paintAtWidth(width);
  }
  ASSERT_EQ(painted.drawn, 2 * kKept)
      << "drawn at the first paint and into its picture at the next";
  ASSERT_EQ(painted.panels.count(), kKept);
  painted.paintAtWidth(100);  // the first look, copied, is now the latest
  EXPECT_EQ(painted.drawn, 2 * kKept) << "copied, not drawn";
  painted.paintAtWidth(300);  // one look too many
  painted.paintAtWidth(300);
  painted.paintAtWidth(100);
  EXPECT_EQ(painted.drawn, 2 * kKept + 2) << "the first look stayed";
  painted.paintAtWidth(101);
  EXPECT_EQ(painted.drawn, 2 * kKept + 3) << "the least lately drawn went";
  EXPECT_EQ(painted.panels.count(), kKept);
}

TEST(PanelCacheTest, LookAtAnotherDevicePixelRatioIsDrawnForIt) {
  // A window moved to a screen of another scale paints its buttons at the new ratio: a picture
  // kept at the old one would show the panel at another size.
  window::PanelCache panels;
  QStyleOptionButton option;
  option.rect = QRect(0, 0, 120, 30);
  std::vector<qreal> drawnAt;
  const auto paintAt = [&](qreal ratio) {
    QImage device(QSize(200, 50) * ratio, QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(ratio);
    QPainter painter(&device);
    panels.paint(painter, option, [&](QPainter& onPanel, const QStyleOptionButton&) {
      drawnAt.push_back(onPanel.device()->devicePixelRatio());
    });
  };
  for (const qreal ratio : {1.0, 1.0, 1.0, 2.0, 2.0, 2.0}) paintAt(ratio);
  EXPECT_EQ(drawnAt, (std::vector<qreal>{1, 1, 2, 2}))
      << "each ratio's look drawn at its first paint and into its picture at the next";
}

TEST(PanelCacheTest, DragThroughManySizesKeepsNoPicture) {
  // Each size of a drag paints each look once: keeping the pictures would only churn the heap,
  // and however long the drag, no more looks stay noted as seen than the kKept pictures it may
  // keep, the least lately drawn going first.
  PanelPainter painted;
  for (int width = 100; width < 100 + 3 * kKept; ++width) painted.paintAtWidth(width);
  EXPECT_EQ(painted.drawn, 3 * kKept);
  EXPECT_EQ(painted.panels.count(), 0);
  painted.paintAtWidth(100 + 2 * kKept);
  EXPECT_EQ(painted.panels.count(), 1) << "the earliest of the last kKept sizes is still noted";
  painted.paintAtWidth(100 + 2 * kKept - 1);
  EXPECT_EQ(painted.panels.count(), 1) << "the size before them was forgotten as seen";
}

TEST(PanelCacheTest, PictureIsCopiedAtTheRatioItWasDrawnAt) {
  // At a scale factor of 2, the panel copied from its picture covers the panel's rectangle as the
  // one drawn did, not twice its size.
  window::PanelCache cache;
  QStyleOptionButton option;
  option.rect = QRect(10, 5, 60, 20);
  const auto paintOnce = [&] {
    QImage device(QSize(100, 40) * 2, QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(2);
    device.fill(Qt::white);
    QPainter painter(&device);
    cache.paint(painter, option, [](QPainter& onPanel, const QStyleOptionButton& panel) {
      onPanel.fillRect(panel.rect, Qt::darkBlue);
      onPanel.fillRect(QRectF(panel.rect).adjusted(0.5, 0.5, -0.5, -0.5), Qt::yellow);
    });
    return device;
  };
  const QImage drawn = paintOnce();
  paintOnce();  // drawn into its picture
  ASSERT_EQ(cache.count(), 1);
  const QImage copied = paintOnce();
  EXPECT_TRUE(copied == drawn) << "the panel copied from its picture differs from the one drawn";
}

}  // namespace
