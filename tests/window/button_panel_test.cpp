// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A button's panel drawn from the picture the style keeps is, pixel for pixel, the panel Qt's
// style draws, whatever look was drawn before it at that size, and at twice the pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <ostream>

#include "text_style.h"

namespace {

struct PanelRow {
  const char* name;
  QStyle::State state;
  QStyleOptionButton::ButtonFeatures features;
  qreal pixelRatio;
  QStyle::State drawnBefore;  // a look drawn first at the same size, kept as a picture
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

class ButtonPanelTest : public ::testing::TestWithParam<PanelRow> {};

// A panel drawn from the style's picture, after another look at its size, is Qt's own.
TEST_P(ButtonPanelTest, PanelFromThePictureIsQtsOwn) {
  const PanelRow& row = GetParam();
  const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  window::forgetButtonPanels();
  QStyleOptionButton option;
  option.rect = QRect(7, 5, 133, 41);
  option.palette = style->standardPalette();
  option.features = row.features;
  if (row.drawnBefore != row.state) {
    option.state = row.drawnBefore;
    panelImage(*style, option, row.pixelRatio);
  }
  option.state = row.state;
  const QImage kept = panelImage(*style, option, row.pixelRatio);
  EXPECT_EQ(window::keptButtonPanels(), row.drawnBefore != row.state ? 2 : 1);
  EXPECT_EQ(kept, panelImage(*style, option, row.pixelRatio))
      << "the second time, from the picture";
  EXPECT_EQ(kept, panelImage(*style->baseStyle(), option, row.pixelRatio));
}

constexpr QStyle::State kEnabled = QStyle::State_Enabled | QStyle::State_Active;

INSTANTIATE_TEST_SUITE_P(
    Looks, ButtonPanelTest,
    ::testing::Values(
        PanelRow{"Enabled", kEnabled, {}, 1, kEnabled},
        PanelRow{"PressedAfterRaised", kEnabled | QStyle::State_Sunken, {}, 1, kEnabled},
        PanelRow{"DisabledAfterEnabled", QStyle::State_Active, {}, 1, kEnabled},
        PanelRow{"FocusedAfterNot",
                 kEnabled | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange,
                 {},
                 1,
                 kEnabled},
        PanelRow{"DefaultAfterNot", kEnabled, QStyleOptionButton::DefaultButton, 1, kEnabled},
        PanelRow{"TwiceThePixels", kEnabled, {}, 2, kEnabled}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
