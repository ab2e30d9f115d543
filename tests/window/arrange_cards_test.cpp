// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_fixture.h"

namespace {

// Checks where the fifty cards lie and how they look once the window has loaded, reading the
// labels of the control arrays Label1 (faces) and Label2 (backs) by object name, as in
// "Label2(10)". The corner cases pin absolute places; the tiling test then ties each card to its
// neighbours, so together they fix the whole grid. Index 0 of each array is the template: it stays
// hidden, and the copies must match it. The window comes from the fixture, and only the last test
// plays a game.
class CardLayoutTest : public WindowTest {};

// ArrangeCards steps the faces by 980 twips and the backs by 975 twips from (0, 1000).
struct CardPlace {
  // Becomes the suffix of the test's name, so it must be unique within the suite and hold only
  // letters, digits and underscores.
  const char* name;
  const char* array;
  // Counts from 1, row by row with ten to a row: face 50 is in column 10 of row 5, so left = 10 *
  // 980 = 9800 and top = 1000 + 4 * 980 = 4920.
  int position;
  double left, top;  // twips
};

// GoogleTest finds this by argument lookup and prints the name where a case fails, instead of the
// struct's raw bytes.
void PrintTo(const CardPlace& place, std::ostream* out) {
  *out << place.name;
}

class CardPlaceTest : public WindowTest, public ::testing::WithParamInterface<CardPlace> {};

TEST_P(CardPlaceTest, CardLiesOnTheGrid) {
  const CardPlace& c = GetParam();
  auto* card =
      window.findChild<window::ZoomedLabel*>(QStringLiteral("%1(%2)").arg(c.array).arg(c.position));
  ASSERT_NE(card, nullptr);
  EXPECT_DOUBLE_EQ(card->twips().left, c.left);
  EXPECT_DOUBLE_EQ(card->twips().top, c.top);
  // At 15 twips to the pixel a place may fall between pixels and is rounded to the nearest: 1000 /
  // 15 = 66.67 gives 67, 980 / 15 = 65.33 gives 65.
  EXPECT_EQ(card->pos(), QPoint(qRound(c.left / 15), qRound(c.top / 15)));
}

INSTANTIATE_TEST_SUITE_P(Corners, CardPlaceTest,
                         ::testing::Values(CardPlace{"BackOf1", "Label2", 1, 975, 1000},
                                           CardPlace{"BackOf10", "Label2", 10, 9750, 1000},
                                           CardPlace{"BackOf41", "Label2", 41, 975, 4900},
                                           CardPlace{"BackOf50", "Label2", 50, 9750, 4900},
                                           CardPlace{"FaceOf1", "Label1", 1, 980, 1000},
                                           CardPlace{"FaceOf50", "Label1", 50, 9800, 4920}),
                         [](const auto& info) { return std::string(info.param.name); });

class CardTilingTest : public CardLayoutTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CardTilingTest, CardsTileTheGridRowByRow) {
  // Beside the corners above: position p + 1 lies one card width to the right of p within a row,
  // p + 10 one card height below it, and neighbours touch in pixels too, without gap or overlap.
  const auto card = [this](int p) {
    return window.findChild<window::ZoomedLabel*>(QStringLiteral("%1(%2)").arg(GetParam()).arg(p));
  };
  for (int p = 1; p <= 50; ++p) {
    const window::TwipsRect here = card(p)->twips();
    // The last column has no right neighbour: 11 follows 10 at the start of the next row.
    if (p % 10 != 0) {
      EXPECT_DOUBLE_EQ(card(p + 1)->twips().left, here.left + here.width) << p;
      EXPECT_DOUBLE_EQ(card(p + 1)->twips().top, here.top) << p;
      // QRect::right() is the last pixel inside the rectangle, hence the + 1. Faces are 65.33
      // pixels wide, so with rounded edges at 65, 131 and 196 their pixel widths must vary between
      // 66 and 65 to touch.
      EXPECT_EQ(card(p + 1)->geometry().left(), card(p)->geometry().right() + 1) << p;
    }
    // Row 5, cards 41 to 50, has nothing below it; the bound also keeps p + 10 within the last
    // card.
    if (p <= 40) {
      EXPECT_DOUBLE_EQ(card(p + 10)->twips().top, here.top + here.height) << p;
      EXPECT_DOUBLE_EQ(card(p + 10)->twips().left, here.left) << p;
      EXPECT_EQ(card(p + 10)->geometry().top(), card(p)->geometry().bottom() + 1) << p;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Arrays, CardTilingTest, ::testing::Values("Label1", "Label2"));

TEST_F(CardLayoutTest, AfterLoadEveryBackIsShownAndEnabledAndEveryFaceHiddenAndBlank) {
  for (int p = 1; p <= 50; ++p) {
    EXPECT_TRUE(back(p)->isVisible()) << p;
    EXPECT_TRUE(back(p)->isEnabled()) << p;
    // 975 twips / 15 = 65 pixels each way, with no remainder, so every back has the same size.
    EXPECT_EQ(back(p)->size(), QSize(65, 65)) << p;
    EXPECT_FALSE(face(p)->isVisible()) << p;
    EXPECT_EQ(face(p)->text(), "") << p;
  }
  EXPECT_FALSE(face(0)->isVisible());
  EXPECT_FALSE(back(0)->isVisible());
  EXPECT_EQ(face(51), nullptr) << "exactly 50 cards";
  EXPECT_TRUE(button("Command1")->isEnabled());
  EXPECT_FALSE(button("Command2")->isEnabled());
  EXPECT_FALSE(button("Command3")->isEnabled());
  EXPECT_FALSE(timer()->isActive());
  EXPECT_EQ(window.playState().gridCols, 10);
  EXPECT_EQ(window.playState().gridRows, 5);
}

TEST_F(CardLayoutTest, CardsAreCopiesOfTheirTemplates) {
  for (const char* array : {"Label1", "Label2"}) {
    auto* model = window.findChild<window::ZoomedLabel*>(QStringLiteral("%1(0)").arg(array));
    auto* copy = window.findChild<window::ZoomedLabel*>(QStringLiteral("%1(33)").arg(array));
    EXPECT_EQ(copy->font(), model->font()) << array;
    EXPECT_EQ(copy->palette().color(QPalette::Window), model->palette().color(QPalette::Window));
    EXPECT_EQ(copy->palette().color(QPalette::WindowText),
              model->palette().color(QPalette::WindowText));
    EXPECT_EQ(copy->alignment(), model->alignment());
    EXPECT_EQ(copy->hasBorder(), model->hasBorder());
    EXPECT_EQ(copy->autoFillBackground(), model->autoFillBackground());
    // Compared in twips because pixels would hide a small difference: 975 and 980 both round to
    // 65.
    EXPECT_DOUBLE_EQ(copy->twips().width, model->twips().width);
    EXPECT_DOUBLE_EQ(copy->twips().height, model->twips().height);
  }
}

TEST_F(CardLayoutTest, TemplatesStayHiddenThroughAGame) {
  deal();
  turn(1);
  turn(2);
  judge();
  runOut();
  playAgain();
  EXPECT_FALSE(face(0)->isVisible());
  EXPECT_FALSE(back(0)->isVisible());
}

}  // namespace
