// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window drawn for the device pixel ratio of the screen it is on: opened there, or moved there
// from a screen of another scale, as the windowing system tells Qt of a move.
#include <qpa/qplatformnativeinterface.h>

#include <QBackingStore>
#include <ostream>
#include <string>

#include "same_picture.h"
#include "screens.h"
#include "window_fixture.h"

QT_BEGIN_NAMESPACE
// The offscreen platform's native interface, as the platform declares it.
class QOffscreenPlatformNativeInterface;
QT_END_NAMESPACE

namespace {

// What the screen shows of `window`: its backing store, once every pending paint is done.
QImage shown(tovask& window) {
  QCoreApplication::processEvents();
  const auto* stored = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
  return stored ? stored->copy() : QImage();
}

// A game under way, in which every kind of control shows a text: a pair found, a card turned
// face up and three seconds gone.
void playSome(WindowDriver& game) {
  game.deal();
  game.turn(1);
  game.turn(game.partnerOf(1));
  game.judge();
  game.turn(2);
  for (int second = 0; second < 3; ++second) game.tick();
}

// Moves `window` onto `screen`: the windowing system tells Qt of the new place, and Qt finds the
// screen there.
void moveTo(tovask& window, QScreen* screen) {
  window.move(screen->geometry().topLeft());
  QCoreApplication::processEvents();
  ASSERT_EQ(window.screen(), screen);
}

// Where two pictures differ beyond a large glyph's outline placed a fraction of a pixel apart.
std::string difference(const QImage& one, const QImage& other) {
  const QRect where = same_picture::differing(one, other);
  if (where.isEmpty()) return "none";
  return std::to_string(where.width()) + " x " + std::to_string(where.height()) + " pixels at (" +
         std::to_string(where.x()) + ", " + std::to_string(where.y()) + ")";
}

std::string ratioName(double ratio) {
  std::string name = QString::number(ratio).toStdString();
  for (char& c : name) {
    if (c == '.') c = '_';
  }
  return name;
}

struct WindowSize {
  const char* name;
  QSize size;
};

// clang-format off
const WindowSize kWindowSizes[] = {
  {"DesignSize", {842, 618}},  // zoom 1
  {"ScreenSize", kScreenSize},  // the zoom of a maximized window, 1.46
  {"WideScreenSize", {1440, 810}},  // 1.31, a maximized window on a laptop's 2880 x 1620 at 2
};
// clang-format on

// Where the black band that starts at or after `x` on line `y` ends: the first pixel after it.
int bandEnd(const QImage& image, int x, int y) {
  while (x < image.width() && image.pixelColor(x, y) != Qt::black) ++x;
  while (x < image.width() && image.pixelColor(x, y) == Qt::black) ++x;
  return x;
}

// The room of each bordered label that shows a text starts past its border's band, in the device
// pixels of the screen the window shows on; card 1 lies face up.
void expectTextClearOfBands(WindowDriver& game, double ratio) {
  const QImage image = shown(game.window);
  ASSERT_EQ(image.devicePixelRatio(), ratio);
  for (const char* name : {"Label3", "Label4", "Label7", "Label1(1)"}) {
    const auto* label = game.window.findChild<window::ZoomedLabel*>(name);
    ASSERT_TRUE(label->hasBorder());
    const QRect place = label->geometry();
    const int y = qRound((place.top() + place.height() / 2) * ratio);
    const int band = bandEnd(image, qFloor(place.left() * ratio), y);
    const double room = (place.left() + label->contentsMargins().left()) * ratio;
    EXPECT_LE(band, room) << name << " at ratio " << ratio;
  }
}

struct Move {
  double from, to;
};

class ScreenMoveTest : public ::testing::TestWithParam<std::tuple<Move, WindowSize>> {};

TEST_P(ScreenMoveTest, LooksAsAWindowOpenedThere) {
  // A window moved to a screen of another scale keeps its size in the window's pixels, and so its
  // zoom, but its borders' bands take whole device pixels of the new screen: the boxes' texts
  // must keep clear of them as in a window opened there. Fault this guards: the bordered labels
  // measured their text room only when the zoom changed.
  const Move move = std::get<0>(GetParam());
  const QSize size = std::get<1>(GetParam()).size;
  QScreen* from = screenOfRatio(move.from);
  QScreen* to = screenOfRatio(move.to);
  ASSERT_TRUE(from && to) << "the offscreen platform has no screens of these ratios";

  WindowDriver moved(from);
  moved.window.resize(size);
  playSome(moved);
  ASSERT_EQ(shown(moved.window).devicePixelRatio(), move.from);
  moveTo(moved.window, to);

  WindowDriver opened(to);
  opened.window.resize(size);
  playSome(opened);

  const QImage after = shown(moved.window);
  const QImage there = shown(opened.window);
  ASSERT_EQ(after.devicePixelRatio(), move.to);
  ASSERT_EQ(after.size(), there.size());
  EXPECT_EQ(difference(after, there), "none");
  expectTextClearOfBands(moved, move.to);
}

INSTANTIATE_TEST_SUITE_P(Moves, ScreenMoveTest,
                         ::testing::Combine(::testing::Values(Move{2, 1}, Move{1, 2}, Move{1.5, 1},
                                                              Move{1, 1.5}, Move{2, 1.25}),
                                            ::testing::ValuesIn(kWindowSizes)),
                         [](const auto& info) {
                           const Move move = std::get<0>(info.param);
                           return "Ratio" + ratioName(move.from) + "To" + ratioName(move.to) +
                                  std::get<1>(info.param).name;
                         });

class BorderBandTest : public ::testing::TestWithParam<std::tuple<double, WindowSize>> {};

TEST_P(BorderBandTest, TextRoomKeepsClearOfTheBand) {
  // A bordered label's text starts past its border's band in device pixels, on a screen of any
  // scale: the band of zoom 1 takes two device pixels at ratio 1.5, which a room measured for a
  // ratio of 1 would overlap by half of one.
  const double ratio = std::get<0>(GetParam());
  QScreen* screen = screenOfRatio(ratio);
  ASSERT_TRUE(screen);
  WindowDriver game(screen);
  game.window.resize(std::get<1>(GetParam()).size);
  game.deal();
  game.turn(1);
  expectTextClearOfBands(game, ratio);
}

INSTANTIATE_TEST_SUITE_P(Screens, BorderBandTest,
                         ::testing::Combine(::testing::Values(1, 1.25, 1.5, 2),
                                            ::testing::ValuesIn(kWindowSizes)),
                         [](const auto& info) {
                           return "Ratio" + ratioName(std::get<0>(info.param)) +
                                  std::get<1>(info.param).name;
                         });

// Gives the offscreen platform `screens` in place of those it has, as a desktop whose settings
// change: Qt hears of each change as from a windowing system. The platform hands out its function
// by name, untyped; it is called through a pointer of its own type, taking the platform's own
// native interface, which derives from QPlatformNativeInterface alone.
void setScreens(const QJsonObject& configuration) {
  QPlatformNativeInterface* platform = QGuiApplication::platformNativeInterface();
  using SetConfiguration = void (*)(const QJsonObject&, QOffscreenPlatformNativeInterface*);
  const auto set = reinterpret_cast<SetConfiguration>(
      platform->nativeResourceForIntegration("setConfiguration"));
  ASSERT_TRUE(set) << "the offscreen platform takes no new configuration";
  set(configuration, reinterpret_cast<QOffscreenPlatformNativeInterface*>(platform));
  QCoreApplication::processEvents();
}

class ScaleChangeTest : public ::testing::TestWithParam<WindowSize> {
 protected:
  void SetUp() override {
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    GTEST_SKIP() << "Qt " << qVersion() << " keeps each screen's scale factor from its start: a "
                 << "scale set anew reaches no window (Qt 6.6 brought the news of a new ratio)";
#endif
  }
  // The screens as the test program set them up.
  void TearDown() override {
    setScreens(screensSideBySide());
  }
};

TEST_P(ScaleChangeTest, LooksAsAWindowOpenedAtTheNewScale) {
  // A screen's scale set anew while the game runs, as in a desktop's display settings: the window
  // stays on its screen, at its size and zoom, and is drawn as one opened at that scale.
  const QSize size = GetParam().size;
  WindowDriver changed(screenOfRatio(1));
  changed.window.resize(size);
  playSome(changed);
  shown(changed.window);

  setScreens(screensSideBySide(1.5));
  ASSERT_EQ(changed.window.devicePixelRatioF(), 1.5);

  WindowDriver opened(screenOfRatio(1.5));
  opened.window.resize(size);
  playSome(opened);
  const QImage after = shown(changed.window);
  const QImage there = shown(opened.window);
  ASSERT_EQ(after.devicePixelRatio(), 1.5);
  ASSERT_EQ(after.size(), there.size());
  EXPECT_EQ(difference(after, there), "none");
  expectTextClearOfBands(changed, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScaleChangeTest, ::testing::ValuesIn(kWindowSizes),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen other than the primary, of the primary's ratio.
QScreen* besidePrimary() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  QScreen* primary = QGuiApplication::primaryScreen();
  for (QScreen* screen : screens) {
    if (screen != primary && screen->devicePixelRatio() == primary->devicePixelRatio()) {
      return screen;
    }
  }
  return nullptr;
}

TEST(PrimaryScreenTest, OpenedBelowTheHighestRatioLooksAsOnAnotherScreen) {
  // A window opened on the primary screen is told of no new screen: whatever ratio its labels
  // were first measured at, they must be drawn for the primary's, below the application's highest.
  // At the design's size, zoom 1, a bordered label's band takes two device pixels at ratio 1.5 and
  // one pixel of the window's at 1 and 2: a label measured for ratio 2 on the primary at 1.5 lets
  // its text into the band. Run with --primary-ratio, beside the screens of kScreenRatios.
  QScreen* primary = QGuiApplication::primaryScreen();
  QScreen* other = besidePrimary();
  ASSERT_TRUE(other) << "run with --primary-ratio: no other screen has the primary's ratio";
  const double ratio = primary->devicePixelRatio();
  ASSERT_LT(ratio, qApp->devicePixelRatio()) << "the primary is the screen of the highest ratio";

  WindowDriver onPrimary(primary);
  playSome(onPrimary);
  ASSERT_EQ(onPrimary.window.zoom().factor(), 1);
  WindowDriver onOther(other);
  playSome(onOther);

  const QImage first = shown(onPrimary.window);
  const QImage second = shown(onOther.window);
  ASSERT_EQ(first.devicePixelRatio(), ratio);
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(difference(first, second), "none");
  expectTextClearOfBands(onPrimary, ratio);
}

}  // namespace
