// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window looks at every scale factor a desktop sets, 1.25, 1.5 and 2, as it looks at 1 on a
// screen of as many pixels: bold texts as bold, and frame lines as wide, to the pixel. Each case
// is drawn into an image of that many device pixels to one of the painter's, as Qt draws the
// window for a screen of that scale factor, so every factor is compared with 1 in one run.
#include <QPainter>
#include <QStyle>
#include <ostream>
#include <vector>

#include "fonts.h"
#include "to_qt.h"
#include "window_fixture.h"

namespace {

constexpr double kScaleFactors[] = {1, 1.25, 1.5, 2};

// What is drawn into an image of `devicePixels`, at `scale` device pixels to the painter's one.
template <typename Draw>
QImage drawnAt(QSize devicePixels, double scale, Draw draw) {
  QImage image(devicePixels, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  QPainter painter(&image);
  draw(painter);
  return image;
}

// How much ink a text leaves on white, in pixels: each pixel counts as far as it is dark.
double ink(const QImage& image) {
  double inked = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) inked += (255 - qGray(line[x])) / 255.0;
  }
  return inked;
}

struct BoldText {
  const char* name;
  const char* text;
  double points;  // at the design's size
  double zoom;    // in device pixels, that of a screen 1920 or 3840 pixels wide
};

struct ScaleFactor {
  double value;
};

void PrintTo(const BoldText& row, std::ostream* out) {
  *out << row.name;
}

class BoldTextTest : public ::testing::TestWithParam<std::tuple<BoldText, ScaleFactor>> {
 protected:
  // Divides by every scale factor into whole pixels.
  static constexpr QSize kRoom{720, 360};

  // The text drawn by the application's style, centred in the room, as a widget at `scale` draws
  // it: in the design's font at the zoom that, times the scale, makes the one in device pixels.
  double inkAt(double scale, bool bold) const {
    const BoldText& row = std::get<0>(GetParam());
    const QFont font =
        window::standInOnly(window::designFont({row.points * row.zoom / scale, bold}));
    return ink(drawnAt(kRoom, scale, [&](QPainter& painter) {
      painter.setFont(font);
      QApplication::style()->drawItemText(&painter, QRect(QPoint(), kRoom / scale), Qt::AlignCenter,
                                          QPalette(Qt::black, Qt::white), true,
                                          QString::fromUtf8(row.text), QPalette::WindowText);
    }));
  }
};

TEST_P(BoldTextTest, InksAsAtScaleFactorOne) {
  // A bold text drawn at a scale factor inks what it inks at 1 at the same size in device pixels,
  // neither thickened twice nor thickened by its size before the scale; and bold inks clearly
  // more than regular, but less than twice as much.
  const double scale = std::get<1>(GetParam()).value;
  const double atOne = inkAt(1, true);
  const double bold = inkAt(scale, true);
  ASSERT_GT(atOne, 0);
  if (scale != 1) {
    EXPECT_NEAR(bold / atOne, 1, 0.03) << "at scale " << scale;
  }
  const double regular = inkAt(scale, false);
  EXPECT_GT(bold, 1.15 * regular);
  EXPECT_LT(bold, 1.8 * regular);
}

// clang-format off
const BoldText kBoldTexts[] = {
  {"CaptionFullHd",    "判定",     18,    1920.0 / 842},
  {"CaptionFourK",     "判定",     18,    3840.0 / 842},
  {"CardNumberFullHd", "25",       36,    1920.0 / 842},
  {"CardNumberFourK",  "25",       36,    3840.0 / 842},
  {"TitleFullHd",      "神経衰弱", 27.75, 1920.0 / 842},
  {"TitleFourK",       "神経衰弱", 27.75, 3840.0 / 842},
};
// clang-format on

std::string scaleName(double scale) {
  return "Scale" + std::to_string(static_cast<int>(scale * 100));
}

INSTANTIATE_TEST_SUITE_P(Texts, BoldTextTest,
                         ::testing::Combine(::testing::ValuesIn(kBoldTexts),
                                            ::testing::Values(ScaleFactor{1}, ScaleFactor{1.25},
                                                              ScaleFactor{1.5}, ScaleFactor{2})),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  scaleName(std::get<1>(info.param).value);
                         });

// The lengths of the runs of black along one line of `image`, from `from` in steps of `step`,
// `count` pixels: the frame lines that the line crosses.
std::vector<int> blackRuns(const QImage& image, QPoint from, QPoint step, int count) {
  std::vector<int> runs;
  int run = 0;
  for (int i = 0; i < count; ++i) {
    const bool black = image.pixel(from + step * i) == qRgb(0, 0, 0);
    if (black) ++run;
    if (run > 0 && (!black || i + 1 == count)) {
      runs.push_back(run);
      run = 0;
    }
  }
  return runs;
}

struct Screen {
  const char* name;
  QSize devicePixels;
};

void PrintTo(const Screen& row, std::ostream* out) {
  *out << row.name;
}

// The frame lines a player sees: across and down the card grid, through the first card, and
// across and down the box of the seconds.
struct FrameLines {
  std::vector<int> acrossGrid, downGrid, acrossBox, downBox;
};

class FrameLinesTest : public WindowTest,
                       public ::testing::WithParamInterface<std::tuple<Screen, ScaleFactor>> {
 protected:
  // The window filling `devicePixels` at `scale`, as Qt draws it for such a screen.
  FrameLines linesAt(QSize devicePixels, double scale) {
    resizeTo((QSizeF(devicePixels) / scale).toSize());
    const QImage image =
        drawnAt(devicePixels, scale, [&](QPainter& painter) { window.render(&painter); });
    const QRect cards = grid()->geometry();
    const QPoint firstCard = back(1)->geometry().center();
    const QRect box = single("Label4")->geometry();
    const auto across = [&](int y, int left, int right) {
      return blackRuns(image, QPoint(qRound((left - 2) * scale), qRound(y * scale)), {1, 0},
                       qRound((right - left + 4) * scale));
    };
    const auto down = [&](int x, int top, int bottom) {
      return blackRuns(image, QPoint(qRound(x * scale), qRound((top - 2) * scale)), {0, 1},
                       qRound((bottom - top + 4) * scale));
    };
    return {across(firstCard.y(), cards.left(), cards.right()),
            down(firstCard.x(), cards.top(), cards.bottom()),
            across(box.center().y(), box.left(), box.right()),
            down(box.center().x(), box.top(), box.bottom())};
  }
};

TEST_P(FrameLinesTest, AsWideAsAtScaleFactorOne) {
  // Each line as many device pixels wide as at scale factor 1 on a screen of as many pixels:
  // laid out on the painter's pixels and then scaled, lines come out a third too thin or too
  // thick, and where two cards meet, a band of 2 beside one of 3.
  const QSize screen = std::get<0>(GetParam()).devicePixels;
  const double scale = std::get<1>(GetParam()).value;
  const FrameLines atOne = linesAt(screen, 1);
  ASSERT_EQ(atOne.acrossGrid.size(), 11u) << "the outer lines and 9 where two cards meet";
  ASSERT_EQ(atOne.downGrid.size(), 6u);
  ASSERT_EQ(atOne.acrossBox.size(), 2u);
  const FrameLines atScale = linesAt(screen, scale);
  EXPECT_EQ(atScale.acrossGrid, atOne.acrossGrid);
  EXPECT_EQ(atScale.downGrid, atOne.downGrid);
  EXPECT_EQ(atScale.acrossBox, atOne.acrossBox);
  EXPECT_EQ(atScale.downBox, atOne.downBox);
}

// clang-format off
const Screen kScreens[] = {
  {"Screen2400x1350", {2400, 1350}},
  {"Screen2880x1620", {2880, 1620}},
  {"Screen3840x2160", {3840, 2160}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Screens, FrameLinesTest,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::Values(ScaleFactor{1.25}, ScaleFactor{1.5},
                                                              ScaleFactor{2})),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  scaleName(std::get<1>(info.param).value);
                         });

}  // namespace
