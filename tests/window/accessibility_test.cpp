#include <QAccessible>

#include "window_fixture.h"

namespace {

// What a screen reader is told a widget is called.
QString spokenName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("(none)");
}

class CardNameTest : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(CardNameTest, BackSaysItsPlaceFaceDownUntilTurnedThenTheFaceSaysItsNumber) {
  // A card's name gives its position and side, and once face up its number.
  const int p = GetParam();
  const QString place = QStringLiteral("%1番のカード").arg(p);
  EXPECT_EQ(spokenName(back(p)), place + "、裏向き");
  deal();
  EXPECT_EQ(spokenName(back(p)), place + "、裏向き") << "the deal turns nothing";
  turn(p);
  ASSERT_TRUE(faceUp(p));
  const QString number = face(p)->text();
  ASSERT_FALSE(number.isEmpty());
  EXPECT_EQ(spokenName(face(p)), place + "、表向き、" + number);
}

INSTANTIATE_TEST_SUITE_P(Positions, CardNameTest, ::testing::Values(1, 12, 40, 50));

TEST_F(WindowTest, FaceNameFollowsTheNumberOfEachDeal) {
  // The face's name is rebuilt whenever the deal writes a new number under it.
  deal();
  const QString first = face(7)->text();
  EXPECT_EQ(spokenName(face(7)), "7番のカード、表向き、" + first);
  for (int deals = 0; deals < 20 && face(7)->text() == first; ++deals) {
    runOut();
    playAgain();
    deal();
  }
  ASSERT_NE(face(7)->text(), first) << "no deal in twenty moved another number here";
  EXPECT_EQ(spokenName(face(7)), "7番のカード、表向き、" + face(7)->text());
}

TEST_F(WindowTest, CardGridSaysTheCardUnderItsCursorBeforeAndAfterATurn) {
  // A keyboard player hears the card the grid's cursor is on, and hears it turn.
  deal();
  ASSERT_TRUE(tabTo("CardGrid"));
  arrowTo(12);
  EXPECT_EQ(spokenName(grid()), "12番のカード、裏向き");
  press(Qt::Key_Space);
  EXPECT_EQ(spokenName(grid()), "12番のカード、表向き、" + face(12)->text());
  press(Qt::Key_Right);
  EXPECT_EQ(spokenName(grid()), "13番のカード、裏向き");
}

TEST_F(WindowTest, CardGridSaysTheCardAgainWhenTheFocusComesBack) {
  // The card under the cursor may turn while the focus is elsewhere; coming back, the grid says
  // it as it lies now.
  deal();
  ASSERT_TRUE(tabTo("CardGrid"));
  arrowTo(12);
  ASSERT_EQ(spokenName(grid()), "12番のカード、裏向き");
  turn(12);  // the mouse turns the pair, and the focus goes to the judge button and back
  turn(partnerOf(12));
  ASSERT_TRUE(tabTo("Command2"));
  press(Qt::Key_Space);
  ASSERT_EQ(focused(), "CardGrid");
  EXPECT_EQ(spokenName(grid()), "12番のカード、表向き、" + face(12)->text());
}

TEST_F(WindowTest, BoxesSayWhatTheyCountAndFollowTheirText) {
  // The time and pair-count boxes are named by the label beside them and their current text.
  EXPECT_EQ(spokenName(single("Label4")), "残り時間");
  EXPECT_EQ(spokenName(single("Label3")), "枚数(組)");
  deal();
  tick();
  EXPECT_EQ(spokenName(single("Label4")), "残り時間 59");
  turn(1);
  turn(partnerOf(1));
  judge();
  EXPECT_EQ(spokenName(single("Label3")), "枚数(組) 1");
  runOut();
  EXPECT_EQ(spokenName(single("Label4")), "残り時間 0");
  playAgain();
  EXPECT_EQ(spokenName(single("Label3")), "枚数(組)");
}

struct SpokenText {
  const char* control;
  const char* name;
};

void PrintTo(const SpokenText& row, std::ostream* out) {
  *out << row.control;
}

class SpokenTextTest : public WindowTest, public ::testing::WithParamInterface<SpokenText> {};

TEST_P(SpokenTextTest, ControlIsNamedByItsText) {
  // Buttons and captions are read out with the text they show.
  const SpokenText& row = GetParam();
  EXPECT_EQ(spokenName(window.findChild<QWidget*>(row.control)), QString::fromUtf8(row.name));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, SpokenTextTest,
    ::testing::Values(SpokenText{"Command1", "混ぜ合わせ"}, SpokenText{"Command2", "判定"},
                      SpokenText{"Command3", "もう一度"}, SpokenText{"Label5", "枚数(組)"},
                      SpokenText{"Label6", "残り時間"}, SpokenText{"Label7", "神経衰弱"}),
    [](const auto& info) { return std::string(info.param.control); });

}  // namespace
