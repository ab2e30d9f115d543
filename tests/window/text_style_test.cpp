// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The style draws a text whose glyphs are outlines once and then copies it: the copy is the text as
// drawn afresh, bold or not, in any colour, at every place within a device pixel and at both scale
// factors, and the window keeps the copies of the zoom it shows, no others.
#include "text_style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cstdlib>

#include "fonts.h"
#include "window_fixture.h"

namespace {

struct Placement {
  const char* name;
  double scale;    // device pixels per logical pixel
  QPointF offset;  // of the text's box, in logical pixels
  QColor colour;
  bool bold = true;
};

void PrintTo(const Placement& row, std::ostream* out) {
  *out << row.name;
}

class DrawnTextTest : public ::testing::TestWithParam<Placement> {
 protected:
  // "判定" at the size of a 4K screen's captions, whose glyphs the font engine draws as outlines.
  QImage drawn(const QBrush& brush) {
    const Placement& row = GetParam();
    QImage image(QSize(220, 120) * row.scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(row.scale);
    image.fill(QColor(192, 255, 255));
    QPainter painter(&image);
    QFont font = window::designFont({18, row.bold});
    font.setPixelSize(83);
    painter.setFont(font);
    painter.translate(row.offset);
    QPalette palette;
    palette.setBrush(QPalette::WindowText, brush);
    QApplication::style()->drawItemText(&painter, QRect(0, 0, 200, 100), Qt::AlignCenter, palette,
                                        true, QStringLiteral("判定"), QPalette::WindowText);
    return image;
  }
  // The same colour as a gradient, which the style does not copy but draws every time.
  QBrush drawnAfresh() const {
    QLinearGradient same(0, 0, 1, 0);
    same.setColorAt(0, GetParam().colour);
    same.setColorAt(1, GetParam().colour);
    return same;
  }
};

int largestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return largest;
}

TEST_P(DrawnTextTest, CopyIsTheTextDrawnAfresh) {
  // A copy out of place by a fraction of a pixel, or drawn at the wrong scale, shades the glyphs'
  // edges tens of levels apart; the copy may differ from a drawing only by rounding.
  // Drawn in another colour first, the glyphs' cover is the same, the colour not.
  window::forgetDrawnTexts();
  drawn(Qt::gray);
  const QImage coloured = drawn(GetParam().colour);
  const QImage copied = drawn(GetParam().colour);
  const QImage afresh = drawn(drawnAfresh());
  ASSERT_EQ(copied.size(), afresh.size());
  EXPECT_EQ(copied, coloured) << "a copy is the same at every paint";
  EXPECT_LE(largestDifference(coloured, afresh), 2);
  EXPECT_LE(largestDifference(copied, afresh), 2);
  EXPECT_GT(window::drawnTextBytes(), 0) << "the text was kept";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Placements, DrawnTextTest, ::testing::Values(
    Placement{"OnWholePixels",          1, {0, 0},       Qt::black},
    Placement{"AQuarterAlong",          1, {0.25, 0.75}, Qt::blue},
    Placement{"HalfwayAtScaleTwo",      2, {0.5, 0.5},   Qt::black},
    Placement{"AThirdAlongAtScaleTwo",  2, {0.3, 0.6},   QColor(0, 128, 0)},
    Placement{"RegularAQuarterAlong",   1, {0.25, 0.75}, Qt::black, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(WindowTest, KeepsTheDrawnTextsOfTheZoomItShowsOnly) {
  // Smaller at full HD than at 4K, the texts kept are those of full HD alone once it shows.
  deal();
  turn(1);
  resizeTo({3840, 2100});
  window.grab();
  const qsizetype atFourK = window::drawnTextBytes();
  resizeTo({1920, 1055});
  window.grab();
  const qsizetype atFullHd = window::drawnTextBytes();
  EXPECT_GT(atFullHd, 0) << "the card's number at full HD";
  EXPECT_LT(atFullHd, atFourK) << "the texts of 4K are still kept";
}

}  // namespace
