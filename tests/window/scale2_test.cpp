// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks that hold only at scale factor 2; the places and the borders are checked by the design's
// and the card grid's own tests, which this executable runs at that scale as well.
#include "window_fixture.h"

namespace {

// The run at scale factor 2 (see tests/CMakeLists.txt) is the one these are for.
class ScaleTwoTest : public WindowTest {
 protected:
  void SetUp() override {
    if (qEnvironmentVariable("QT_SCALE_FACTOR") != QLatin1String("2")) {
      GTEST_SKIP() << "runs with QT_SCALE_FACTOR=2";
    }
  }
};

TEST_F(ScaleTwoTest, WindowRendersAtTwiceItsSizeInDevicePixels) {
  // Qt draws the window at the screen's resolution, not at the design's pixels stretched.
  ASSERT_EQ(window.devicePixelRatio(), 2) << "QT_SCALE_FACTOR=2 took no effect";
  EXPECT_EQ(window.size(), QSize(842, 618)) << "the size stays in device-independent pixels";
  const QImage image = window.grab().toImage();
  EXPECT_EQ(image.devicePixelRatio(), 2);
  EXPECT_EQ(image.size(), QSize(1684, 1236));
}

// True if the image is made of 2x2 blocks of one colour each, as a picture drawn at half the
// resolution and stretched would be.
bool isStretchedFromHalfResolution(const QImage& image) {
  for (int y = 0; y + 1 < image.height(); y += 2) {
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb pixel = image.pixel(x, y);
      if (image.pixel(x + 1, y) != pixel || image.pixel(x, y + 1) != pixel ||
          image.pixel(x + 1, y + 1) != pixel) {
        return false;
      }
    }
  }
  return true;
}

struct TextControl {
  const char* name;
};

void PrintTo(const TextControl& row, std::ostream* out) {
  *out << row.name;
}

class SharpTextTest : public ScaleTwoTest, public ::testing::WithParamInterface<TextControl> {};

TEST_P(SharpTextTest, TextIsDrawnAtDeviceResolution) {
  // Glyphs are drawn at the device's resolution, so their edges fall inside the design's pixels.
  deal();
  tick();
  auto* widget = window.findChild<QWidget*>(GetParam().name);
  ASSERT_NE(widget, nullptr);
  widget->setVisible(true);
  const QImage image = widget->grab().toImage();
  ASSERT_EQ(image.devicePixelRatio(), 2);
  EXPECT_FALSE(isStretchedFromHalfResolution(image));
}

INSTANTIATE_TEST_SUITE_P(Texts, SharpTextTest,
                         ::testing::Values(TextControl{"Label7"}, TextControl{"Label8"},
                                           TextControl{"Label4"}, TextControl{"Label1(1)"},
                                           TextControl{"Command1"}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           return name.substr(0, name.find('('));
                         });

TEST_F(ScaleTwoTest, FocusMarkIsTwoDevicePixelsPerDesignPixel) {
  // The focus ring's black and yellow bands are each 2 design pixels, so 4 device pixels, wide.
  window.resize(800, 600);
  press(Qt::Key_Tab);
  ASSERT_EQ(focused(), "CardGrid");
  const QImage image = window.grab().toImage();
  const QPoint corner = back(1)->geometry().topLeft() * 2;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(image.pixelColor(corner + QPoint(i, i)), QColor(Qt::black)) << i;
    EXPECT_EQ(image.pixelColor(corner + QPoint(4 + i, 4 + i)), QColor(Qt::yellow)) << i;
  }
  EXPECT_EQ(image.pixelColor(corner + QPoint(8, 8)), back(1)->palette().color(QPalette::Window));
}

}  // namespace
