// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board fills the window: at any size the game is drawn at one zoom, the largest that fits,
// centred, with every control where the design puts it, every text inside its control, clicks
// landing on the card drawn under them and the focus ring around its card.
#include <gmock/gmock.h>

#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fonts.h"
#include "text_fit.h"
#include "to_qt.h"
#include "window_fixture.h"

namespace {

// The game at the design's size, with its margins.
constexpr QSize kGame(842, 618);

struct WindowSize {
  const char* name;
  QSize size;  // empty: restored, at the least size it takes
};

void PrintTo(const WindowSize& row, std::ostream* out) {
  *out << row.name;
}

// clang-format off
const WindowSize kSizes[] = {
  {"RestoredMinimum", {}},
  {"FullHd",          {1920, 1055}},
  {"Netbook",         {1024, 568}},
  {"FourK",           {3840, 2100}},
  {"WideAndLow",      {2560, 600}},
  // Below half the game's size the game stops shrinking, and shows from its top-left corner.
  {"BelowHalf",       {400, 280}},
};

// The design's controls in twips, left, top, width and height, and their fonts' points.
const struct {
  const char* name;
  double left, top, width, height;
  double points;
} kControls[] = {
  {"Label7",   1080,  6000, 2535, 735, 27.75},
  {"Label8",   3840,  6240, 7575, 375, 18},
  {"Command1", 1080,  6960, 2175, 615, 18},
  {"Command2", 3600,  6960, 1215, 615, 18},
  {"Label5",   5400,  6840, 1575, 495, 18},
  {"Label3",   6960,  6840, 1095, 495, 18},
  {"Label6",   5400,  7560, 1575, 495, 18},
  {"Label4",   6960,  7560, 1095, 495, 18},
  {"Command3", 8640,  7080, 1815, 495, 18},
  {"Label14",  10080, 7800, 1575, 495, 18},
};
// clang-format on

class ZoomTest : public WindowTest, public ::testing::WithParamInterface<WindowSize> {
 protected:
  void SetUp() override {
    if (!GetParam().size.isEmpty()) resizeTo(GetParam().size);
  }

  // What the game must be drawn at: the largest zoom that fits, but no less than half.
  double expectedZoom() const {
    const QSize room = window.size();
    return std::max(0.5, std::min(double(room.width()) / kGame.width(),
                                  double(room.height()) / kGame.height()));
  }
  // The design's rectangle in twips, at the window's zoom, in the window's pixels.
  QRectF zoomed(double left, double top, double width, double height) const {
    const double z = window.zoom().factor() / 15;
    return QRectF(window.zoom().origin() + QPointF(left * z, top * z),
                  QSizeF(width * z, height * z));
  }
  QPoint cardCentre(int p) { return back(p)->geometry().center(); }
  // A line `designPixels` wide at the design's size, at the window's zoom, in whole pixels of a
  // device of `ratio` pixels to the window's one, never thinner than one.
  int devicePixels(int designPixels, double ratio) const {
    return std::max(1, int(std::lround(designPixels * window.zoom().factor() * ratio)));
  }
};

// A game with every pair found: every face shows its number, the boxes 25 pairs and the seconds.
void findEveryPair(WindowDriver& game) {
  game.deal();
  game.tick();
  for (int p = 1; p <= 50; ++p) {
    if (game.faceDown(p)) {
      game.turn(p);
      game.turn(game.partnerOf(p));
      game.judge();
    }
  }
}

// Every edge within a pixel of where the design, zoomed, puts it.
void expectWithinAPixel(const QRect& actual, const QRectF& expected, const std::string& what) {
  EXPECT_LE(std::abs(actual.left() - expected.left()), 1) << what;
  EXPECT_LE(std::abs(actual.top() - expected.top()), 1) << what;
  EXPECT_LE(std::abs(actual.x() + actual.width() - expected.right()), 1) << what;
  EXPECT_LE(std::abs(actual.y() + actual.height() - expected.bottom()), 1) << what;
}

// Where the style draws the ink of `text` in `room` of `widget`, with nothing clipped: onto a
// canvas with a margin around the widget, at the widget's own resolution. In device pixels of the
// widget.
QRect inkAsDrawn(const QWidget& widget, const QString& text, const QRect& room, int flags) {
  constexpr int kMargin = 20;
  const qreal ratio = widget.devicePixelRatioF();
  QImage canvas((widget.size() + QSize(2 * kMargin, 2 * kMargin)) * ratio, QImage::Format_RGB32);
  canvas.setDevicePixelRatio(ratio);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  painter.setFont(widget.font());
  painter.setPen(Qt::black);
  widget.style()->drawItemText(&painter, room.translated(kMargin, kMargin), flags,
                               QPalette(Qt::black, Qt::white), widget.isEnabled(), text);
  painter.end();
  QRect ink;
  const QRgb white = qRgb(255, 255, 255);
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    const auto* end = line + canvas.width();
    const auto* first = std::find_if(line, end, [white](QRgb p) { return p != white; });
    if (first == end) continue;
    const auto last =
        std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first),
                     [white](QRgb p) { return p != white; });
    ink |= QRect(QPoint(int(first - line), y), QPoint(int(last.base() - 1 - line), y));
  }
  return ink.translated(-QPoint(kMargin, kMargin) * ratio);
}

// How many pixels the style inks for `text` in `font`, drawn as `widget` draws.
int inkedPixels(const QWidget& widget, const QFont& font, const QString& text) {
  const qreal ratio = widget.devicePixelRatioF();
  QImage canvas(widget.size() * ratio, QImage::Format_RGB32);
  canvas.setDevicePixelRatio(ratio);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  painter.setFont(font);
  widget.style()->drawItemText(&painter, widget.rect(), Qt::AlignCenter,
                               QPalette(Qt::black, Qt::white), widget.isEnabled(), text,
                               QPalette::WindowText);
  painter.end();
  int inked = 0;
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    inked += int(std::count_if(line, line + canvas.width(), [](QRgb p) { return qGray(p) < 128; }));
  }
  return inked;
}

// The room a button's style leaves for its text.
QRect textRoom(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

// Each text of the window that reaches outside its control: a label's outside the label, a
// button's outside the room its style gives the text. Counts the texts it looked at in `texts`.
std::vector<std::string> overflowingTexts(tovask& window, int& texts) {
  std::vector<std::string> overflowing;
  const auto check = [&](const QWidget& widget, const QString& text, const QRect& room,
                         const QRect& bounds, int flags) {
    const QRect ink = inkAsDrawn(widget, text, room, flags);
    const QRect device(bounds.topLeft() * widget.devicePixelRatioF(),
                       bounds.size() * widget.devicePixelRatioF());
    ++texts;
    if (device.contains(ink)) return;
    std::ostringstream out;
    out << widget.objectName().toStdString() << " '" << text.toStdString() << "': ink " << ink.x()
        << "," << ink.y() << " " << ink.width() << "x" << ink.height() << " out of " << device.x()
        << "," << device.y() << " " << device.width() << "x" << device.height();
    overflowing.push_back(out.str());
  };
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    check(*label, label->text(), label->contentsRect(), label->rect(), int(label->alignment()));
  }
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    const QRect room = textRoom(*button);
    check(*button, button->text(), room, room, Qt::AlignCenter);
  }
  return overflowing;
}

TEST_P(ZoomTest, GameIsZoomedToFitAndCentred) {
  // One zoom, the largest at which the whole game fits, and the game in the middle of the window.
  if (GetParam().size.isEmpty()) {
    ASSERT_EQ(window.size(), kGame) << "restored at its least size";
    EXPECT_EQ(window.zoom().factor(), 1.0) << "exactly the design's size";
    EXPECT_EQ(window.zoom().origin(), QPoint(0, 0));
    return;
  }
  ASSERT_EQ(window.size(), GetParam().size);
  EXPECT_DOUBLE_EQ(window.zoom().factor(), expectedZoom());
  const QSizeF game = QSizeF(kGame) * window.zoom().factor();
  const auto centredAt = [](double room, double length) {
    return std::max(0.0, (room - length) / 2);
  };
  EXPECT_LE(std::abs(window.zoom().origin().x() - centredAt(window.width(), game.width())), 0.5);
  EXPECT_LE(std::abs(window.zoom().origin().y() - centredAt(window.height(), game.height())), 0.5);
}

TEST_P(ZoomTest, EveryControlStandsWhereTheZoomedDesignPutsIt) {
  // Places, sizes and fonts scale together: each control, and each of the 100 cards, is the
  // design's rectangle times the zoom, within a pixel, in its font at the design's points times
  // the zoom, and inside the window wherever the game fits it.
  const bool fits = window.zoom().factor() > 0.5;
  for (const auto& control : kControls) {
    auto* widget = window.findChild<QWidget*>(control.name);
    ASSERT_NE(widget, nullptr) << control.name;
    expectWithinAPixel(widget->geometry(),
                       zoomed(control.left, control.top, control.width, control.height),
                       control.name);
    // A text that would leave its box at the full size takes a size a little smaller.
    const double points = control.points * window.zoom().factor();
    EXPECT_LE(widget->font().pointSizeF(), points + 1e-9) << control.name;
    EXPECT_GE(widget->font().pointSizeF(), 0.9 * points) << control.name;
    if (fits) {
      EXPECT_TRUE(window.rect().contains(widget->geometry())) << control.name;
    }
  }
  for (int p = 1; p <= 50; ++p) {
    const int column = (p - 1) % 10 + 1, row = (p - 1) / 10;
    expectWithinAPixel(back(p)->geometry(), zoomed(975 * column, 1000 + 975 * row, 975, 975),
                       "back " + std::to_string(p));
    expectWithinAPixel(face(p)->geometry(), zoomed(980 * column, 1000 + 980 * row, 980, 980),
                       "face " + std::to_string(p));
  }
}

TEST_P(ZoomTest, EveryTextLiesInsideItsControl) {
  // The tight texts: the instruction line, the title, two-digit numbers on the cards and in the
  // boxes. A whole game found: every face has its number, the boxes show 25 pairs and the seconds.
  findEveryPair(*this);
  ASSERT_EQ(single("Label3")->text(), "25");
  int texts = 0;
  EXPECT_THAT(overflowingTexts(window, texts), ::testing::IsEmpty());
  EXPECT_EQ(texts, 50 + 7 + 3) << "the faces, seven labels with text and the three buttons";
}

TEST_P(ZoomTest, ClickTurnsTheCardDrawnUnderIt) {
  // A click where the window shows a back turns that card and no other, also in the strip where
  // the face to its left, slightly larger, lies under it.
  deal();
  clickAt(cardCentre(9));
  ASSERT_TRUE(faceUp(9));
  const QRect face9 = face(9)->geometry();
  const QRect back10 = back(10)->geometry();
  ASSERT_GT(face9.right(), back10.left()) << "the face of 9 reaches under the back of 10";
  clickAt(QPoint((face9.right() + back10.left()) / 2, back10.center().y()));
  EXPECT_TRUE(faceUp(10));
  judge();
  clickAt(cardCentre(23));
  clickAt(cardCentre(50));
  for (int p = 1; p <= 50; ++p) {
    const bool keptAsPair = (p == 9 || p == 10) && face(9)->text() == face(10)->text();
    const bool turned = p == 23 || p == 50 || keptAsPair;
    EXPECT_EQ(faceUp(p), turned) << p;
  }
}

TEST_P(ZoomTest, BorderIsWholePixelsAsWideAsTheZoomedLine) {
  // A box's single-line border is the zoomed line in whole device pixels, at least one, all round.
  auto* box = single("Label4");
  const QImage image = box->grab().toImage();
  const int line = devicePixels(1, image.devicePixelRatio());
  const QPoint corners[] = {{0, 0}, {image.width() - 1, image.height() - 1}};
  const QPoint inwards[] = {{1, 1}, {-1, -1}};
  for (int c = 0; c < 2; ++c) {
    for (int i = 0; i < line; ++i) {
      EXPECT_EQ(image.pixelColor(corners[c] + inwards[c] * i), QColor(Qt::black)) << c << ":" << i;
    }
    EXPECT_EQ(image.pixelColor(corners[c] + inwards[c] * line), QColor(255, 192, 255)) << c;
  }
}

TEST_P(ZoomTest, BoldTextStaysBold) {
  // Bold text is bold at every size, also where the font engine draws large glyphs as outlines:
  // bold inks clearly more than regular, and less than twice as much, as a bold thickened twice
  // would. The card numbers, and a disabled button's caption, which the style draws in its own way.
  deal();
  ASSERT_FALSE(button("Command2")->isEnabled());
  const std::pair<const QWidget*, QString> texts[] = {{face(1), QStringLiteral("88")},
                                                      {button("Command2"), QStringLiteral("判定")}};
  for (const auto& [widget, text] : texts) {
    QFont regular = widget->font();
    regular.setBold(false);
    ASSERT_TRUE(widget->font().bold());
    const int bold = inkedPixels(*widget, widget->font(), text);
    const int notBold = inkedPixels(*widget, regular, text);
    EXPECT_GT(bold, 1.15 * notBold) << widget->objectName().toStdString();
    EXPECT_LT(bold, 1.8 * notBold) << widget->objectName().toStdString();
  }
}

TEST_P(ZoomTest, FocusRingSurroundsTheFocusedCard) {
  // The ring's black and yellow bands, each twice the design's pixel times the zoom, in whole
  // device pixels, lie just inside the card under the cursor, whose edges fall on the device
  // pixels nearest to them.
  ASSERT_TRUE(tabTo("CardGrid"));
  arrowTo(27);
  const QImage image = window.grab().toImage();
  const double ratio = image.devicePixelRatio();
  const int band = devicePixels(2, ratio);
  const QRect card = back(27)->geometry();
  const auto onDevice = [ratio](int edge) { return int(std::floor(edge * ratio + 0.5)); };
  const QPoint corners[] = {
      {onDevice(card.left()), onDevice(card.top())},
      QPoint(onDevice(card.right() + 1), onDevice(card.bottom() + 1)) - QPoint(1, 1)};
  const QPoint inwards[] = {{1, 1}, {-1, -1}};
  for (int c = 0; c < 2; ++c) {
    for (int i = 0; i < band; ++i) {
      EXPECT_EQ(image.pixelColor(corners[c] + inwards[c] * i), QColor(Qt::black)) << c << ":" << i;
      EXPECT_EQ(image.pixelColor(corners[c] + inwards[c] * (band + i)), QColor(Qt::yellow))
          << c << ":" << i;
    }
    EXPECT_EQ(image.pixelColor(corners[c] + inwards[c] * 2 * band),
              back(27)->palette().color(QPalette::Window));
  }
}

TEST_F(WindowTest, TextFitsAtEveryZoomFromHalfToFour) {
  // Glyph sizes do not follow the point size exactly: at no zoom may a text leave its control.
  findEveryPair(*this);
  for (double zoom = 0.5; zoom <= 4.0; zoom += 0.05) {
    resizeTo((QSizeF(kGame) * zoom).toSize());
    int texts = 0;
    EXPECT_THAT(overflowingTexts(window, texts), ::testing::IsEmpty()) << "zoom " << zoom;
  }
}

struct FitCase {
  const char* name;
  const char* text;
  double points;
  QSize room;
};

void PrintTo(const FitCase& row, std::ostream* out) {
  *out << row.name;
}

class FitTextTest : public ::testing::TestWithParam<FitCase> {};

// How far the ink of a text drawn from the left edge of its room reaches into it: to its right
// edge, past the blank its first glyph leaves on its left, and no less than its width.
double reach(const QRectF& ink) {
  return std::max(ink.right(), ink.width());
}

TEST_P(FitTextTest, InkFitsTheRoomAtTheLargestSizeBelowTheDesigns) {
  // A text too large for its box shrinks until its ink fits, from the left, with a pixel to spare
  // for the edges that antialiasing softens, and only then.
  const FitCase& row = GetParam();
  const QString text = QString::fromUtf8(row.text);
  const QFont design = window::standInOnly(window::designFont({row.points, true}));
  const QFont fitted = window::fitText(design, text, row.room);
  const QRectF ink = QFontMetricsF(fitted).tightBoundingRect(text);
  EXPECT_LE(reach(ink) + 1, row.room.width());
  EXPECT_LE(ink.height() + 1, row.room.height());
  EXPECT_LE(fitted.pointSizeF(), row.points);
  const QRectF designInk = QFontMetricsF(design).tightBoundingRect(text);
  if (reach(designInk) + 1 <= row.room.width() && designInk.height() + 1 <= row.room.height()) {
    EXPECT_EQ(fitted.pointSizeF(), row.points) << "it fitted as it was";
  } else {
    EXPECT_GT(fitted.pointSizeF(), 0.8 * row.points *
                                       std::min(row.room.width() / reach(designInk),
                                                row.room.height() / designInk.height()))
        << "no smaller than it must be";
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, FitTextTest, ::testing::Values(
    FitCase{"FitsAsItIs",      "判定",                                         18, {100, 40}},
    FitCase{"TooWide",         "混ぜ合わせを押して２枚めくり判定を押します。", 18, {300, 40}},
    FitCase{"TooTall",         "25",                                           36, {100, 30}},
    // A 1 leaves a wide blank on its left: its ink, narrow enough, would reach past the room.
    FitCase{"WideLeftBearing", "11",                                           36, {50, 60}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(FitTextRoomsTest, InkKeepsAPixelToSpareInEveryRoomFrom12To60Pixels) {
  // Hinting moves a glyph's edges to whole pixels, so that a fit short of its pixel to spare shows
  // only in some rooms: every width and every height of room from 12 to 60 pixels, most of which
  // the 36-point text must shrink for.
  const QFont design = window::standInOnly(window::designFont({36, true}));
  const QString wide = QStringLiteral("11");
  const QString tall = QStringLiteral("25");
  std::vector<std::string> tight;
  for (int side = 12; side <= 60; ++side) {
    const QRectF acrossInk =
        QFontMetricsF(window::fitText(design, wide, {side, 60})).tightBoundingRect(wide);
    if (reach(acrossInk) + 1 > side) tight.push_back("11 in " + std::to_string(side) + " wide");
    const QRectF downInk =
        QFontMetricsF(window::fitText(design, tall, {100, side})).tightBoundingRect(tall);
    if (downInk.height() + 1 > side) tight.push_back("25 in " + std::to_string(side) + " tall");
  }
  EXPECT_THAT(tight, ::testing::IsEmpty());
}

TEST(TextFitFontTest, ControlDrawsFromTheStandInAlone) {
  // Measured or not, a control's font looks for no other font than the stand-in: that search
  // would cost the start-up its longest wait. The labels have no parent to take it from.
  for (const bool shown : {false, true}) {
    QLabel control;
    if (shown) control.show();
    window::TextFit fit({18, true});
    fit.apply(control, window::Zoom(), QStringLiteral("判定"), {100, 40});
    EXPECT_TRUE(control.font().styleStrategy() & QFont::NoFontMerging)
        << (shown ? "measured" : "unmeasured");
  }
}

// The ink of `label`'s text, as drawn, cut to its bounding box.
QImage textInk(QLabel& label) {
  const QImage image = label.grab().toImage();
  const QColor background = image.pixelColor(0, 0);
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != background) ink |= QRect(x, y, 1, 1);
    }
  }
  return image.copy(ink);
}

TEST_F(WindowTest, TextKeepsItsOwnDirectionInARightToLeftWindow) {
  // Japanese reads left to right in a window laid out from right to left (Qt's -reverse): the
  // full stop stays at the end of the instruction line.
  QLabel& line = *single("Label8");
  const QImage leftToRight = textInk(line);
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  const QImage inRightToLeft = textInk(line);
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  ASSERT_FALSE(leftToRight.isNull());
  EXPECT_EQ(inRightToLeft, leftToRight);
}

TEST_F(WindowTest, F11TogglesFullScreenAndTheBoardFitsIt) {
  // F11, typed at the window as the windowing system delivers keys, fills the screen and back.
  resizeTo(QSize(1000, 700));
  const Qt::WindowStates before = window.windowState();
  QTest::keyClick(window.windowHandle(), Qt::Key_F11);
  QCoreApplication::processEvents();
  ASSERT_TRUE(window.isFullScreen());
  EXPECT_EQ(window.size(), window.screen()->geometry().size());
  EXPECT_EQ(window.zoom().factor(),
            std::max(0.5, std::min(double(window.width()) / kGame.width(),
                                   double(window.height()) / kGame.height())));
  QTest::keyClick(window.windowHandle(), Qt::Key_F11);
  QCoreApplication::processEvents();
  EXPECT_FALSE(window.isFullScreen());
  EXPECT_EQ(window.windowState(), before) << "back to the state it left";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZoomTest, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
