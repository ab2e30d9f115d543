// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The style places a one-line text centred by its ink, in the device's own pixels, under Qt's
// Fusion and Windows styles and at every scale factor; a disabled text's light copy lies one
// device pixel down and to the right; a text that may wrap is wrapped, as Qt's styles wrap it.
#include "tovask_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <ostream>

#include "fonts.h"
#include "to_qt.h"

namespace {

// Wide enough for every text here at every scale factor, and whole pixels at each.
constexpr QSize kRoom{600, 240};

// `text` drawn by a TovaskStyle over `base`, black on white, into kRoom device pixels at `scale` to
// the painter's one, in `rect` of the painter's pixels.
QImage drawn(const char* base, double scale, const QString& text, const QRect& rect, int flags,
             bool enabled = true,
             QFont font = window::standInOnly(window::designFont({18 * 2.28, true}))) {
  window::TovaskStyle style(QStyleFactory::create(QString::fromLatin1(base)));
  QImage image(kRoom, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  QPainter painter(&image);
  font.setPointSizeF(font.pointSizeF() / scale);
  painter.setFont(font);
  QPalette palette(Qt::black, Qt::white);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::transparent);
  palette.setColor(QPalette::Light, Qt::black);
  // As a disabled widget hands its palette to the style.
  if (!enabled) palette.setCurrentColorGroup(QPalette::Disabled);
  style.drawItemText(&painter, rect, flags, palette, enabled, text, QPalette::WindowText);
  return image;
}

// The device pixels of `image` whose colour `is` takes.
template <typename Is>
QRect pixelsWhere(const QImage& image, Is is) {
  QRect found;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (is(image.pixel(x, y))) found |= QRect(x, y, 1, 1);
    }
  }
  return found;
}

QRect ink(const QImage& image) {
  return pixelsWhere(image, [](QRgb p) { return p != qRgb(255, 255, 255); });
}

struct Placement {
  const char* name;
  const char* base;
  double scale;
  const char* text;
};

void PrintTo(const Placement& row, std::ostream* out) {
  *out << row.name;
}

class CentredTextTest : public ::testing::TestWithParam<Placement> {};

TEST_P(CentredTextTest, InkIsCentredInTheBox) {
  // Centred by advance and line height, the Gothic's glyphs would lean to one side: a 1 leaves a
  // wide blank on its left, and the line reaches far below the kana.
  const Placement& row = GetParam();
  const QRect box(QPoint(60, 30) / row.scale, QSize(420, 180) / row.scale);
  const QRect onDevice(QPoint(60, 30), QSize(420, 180));
  const QRect found =
      ink(drawn(row.base, row.scale, QString::fromUtf8(row.text), box, Qt::AlignCenter, true));
  ASSERT_FALSE(found.isEmpty());
  // The font engine's measure of a made-up bold's ink may be a pixel or two wide on one side;
  // centred by their advance and line, these texts lie 5 to 7 pixels off.
  EXPECT_LE(std::abs((found.left() - onDevice.left()) - (onDevice.right() - found.right())), 3);
  EXPECT_LE(std::abs((found.top() - onDevice.top()) - (onDevice.bottom() - found.bottom())), 3);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, CentredTextTest, ::testing::Values(
    Placement{"CaptionUnderFusion",         "Fusion",  1,    "判定"},
    Placement{"ElevenUnderFusion",          "Fusion",  1,    "11"},
    Placement{"KanaUnderWindows",           "Windows", 1,    "もう一度"},
    Placement{"ElevenAtFiveQuarters",       "Fusion",  1.25, "11"},
    Placement{"CaptionAtThreeHalves",       "Windows", 1.5,  "判定"},
    Placement{"KanaAtTwice",                "Fusion",  2,    "もう一度"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

class EtchedTextTest : public ::testing::TestWithParam<double> {};

TEST_P(EtchedTextTest, LightCopyLiesOneDevicePixelDownAndRight) {
  // The Windows style etches a disabled text: under it lies a light copy one pixel down and to
  // the right, at scale factor 2 as at 1. The disabled text itself is drawn transparent here, so
  // that all of the copy shows.
  const double scale = GetParam();
  const QRect box(QPoint(60, 30) / scale, QSize(420, 180) / scale);
  const QString text = QStringLiteral("判定");
  const QRect copy = ink(drawn("Windows", scale, text, box, Qt::AlignCenter, false));
  const QRect enabled = ink(drawn("Windows", scale, text, box, Qt::AlignCenter, true));
  ASSERT_FALSE(copy.isEmpty()) << "no light copy";
  EXPECT_EQ(copy, enabled.translated(1, 1));
}

INSTANTIATE_TEST_SUITE_P(Scales, EtchedTextTest, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return info.param == 1 ? "One" : "Two"; });

TEST(WrappedTextTest, TextThatMayWrapIsWrapped) {
  // A message box's label may wrap its text; drawn on one line, a long prompt would run out of
  // its box.
  const QString text = QStringLiteral("もうめくれません。もうめくれません。もうめくれません。");
  const QRect box(20, 20, 200, 200);
  const QFont font = window::standInOnly(window::designFont({18, true}));
  const QRect oneLine =
      ink(drawn("Fusion", 1, text, box, Qt::AlignLeft | Qt::AlignTop, true, font));
  const QRect wrapped = ink(
      drawn("Fusion", 1, text, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, true, font));
  EXPECT_GT(oneLine.right(), box.right()) << "the text is long enough to wrap";
  EXPECT_LE(wrapped.right(), box.right());
  EXPECT_GT(wrapped.height(), 2 * oneLine.height());
}

}  // namespace
