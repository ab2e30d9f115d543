// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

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

class HiddenFaceTest : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(HiddenFaceTest, FaceTellsItsNumberOnlyWhileItIsUp) {
  // A face that lies down tells no client its number: not after the deal, not after it turned
  // back down at a mismatch.
  const int p = GetParam();
  deal();
  const auto silent = [this, p] {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(face(p));
    return accessible->text(QAccessible::Name).isEmpty() &&
           accessible->text(QAccessible::Description).isEmpty() &&
           accessible->text(QAccessible::Value).isEmpty();
  };
  EXPECT_TRUE(silent()) << "after the deal";
  int other = 1;  // a card that does not match p's, for a mismatch
  while (other == p || other == partnerOf(p)) ++other;
  turn(p);
  EXPECT_EQ(spokenName(face(p)),
            QStringLiteral("%1番のカード、表向き、%2").arg(p).arg(face(p)->text()));
  turn(other);
  judge();
  ASSERT_TRUE(faceDown(p));
  EXPECT_TRUE(silent()) << "after the mismatch";
}

INSTANTIATE_TEST_SUITE_P(Positions, HiddenFaceTest, ::testing::Values(1, 12, 50));

// The verdict of a judgement reaches a player who cannot see the pair: the focus comes back to the
// card grid, whose name carries it in place of the grid's shape until the next key.
class VerdictTest : public WindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VerdictTest, GridNameTellsTheJudgementUntilTheNextKey) {
  const bool pair = GetParam();
  deal();
  ASSERT_TRUE(tabTo("CardGrid"));
  EXPECT_EQ(spokenName(grid()), "カード、5行10列");
  int other = pair ? partnerOf(1) : 2;
  if (!pair && other == partnerOf(1)) other = 3;
  for (const int p : {1, other}) {
    arrowTo(p);
    press(Qt::Key_Space);
  }
  ASSERT_TRUE(tabTo("Command2"));
  press(Qt::Key_Space);
  ASSERT_EQ(focused(), "CardGrid");
  EXPECT_EQ(spokenName(grid()), pair ? "カード、そろいました" : "カード、はずれ");
  press(Qt::Key_Down);
  EXPECT_EQ(spokenName(grid()), "カード、5行10列");
}

INSTANTIATE_TEST_SUITE_P(Judgements, VerdictTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Pair" : "NoPair"; });

TEST_F(WindowTest, BoxesAreLabelledByTheirCaptionsAndNamedByTheirText) {
  // Each box is labelled by its caption; an empty box takes the caption's name, so a reader that
  // drops a name equal to the label says the caption once.
  QLabel* box = single("Label4");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  const auto labels = accessible->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.first().first->object(), single("Label6"));
  EXPECT_EQ(spokenName(box), "残り時間");
  deal();
  tick();
  EXPECT_EQ(spokenName(box), "59");
  turn(1);
  turn(partnerOf(1));
  judge();
  EXPECT_EQ(spokenName(single("Label3")), "1");
  runOut();
  playAgain();
  EXPECT_EQ(spokenName(single("Label3")), "枚数(組)");
  ASSERT_EQ(
      QAccessible::queryAccessibleInterface(single("Label3"))->relations(QAccessible::Label).size(),
      1);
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
