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

// The card at `p` as the grid offers it to assistive technology: the item of its side that is up.
QAccessibleInterface* cardItem(WindowDriver& w, int p) {
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(w.grid());
  return grid->tableInterface()->cellAt((p - 1) / 10, (p - 1) % 10);
}

// Whether a client that meets `widget` learns anything of it: its name, description or value.
bool silent(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible->text(QAccessible::Name).isEmpty() &&
         accessible->text(QAccessible::Description).isEmpty() &&
         accessible->text(QAccessible::Value).isEmpty();
}

class CardNameTest : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(CardNameTest, CardSaysItsPlaceFaceDownUntilTurnedThenItsNumber) {
  // A card's name gives its position and side, and once face up its number.
  const int p = GetParam();
  const QString place = QStringLiteral("%1番のカード").arg(p);
  EXPECT_EQ(cardItem(*this, p)->text(QAccessible::Name), place + "、裏向き");
  deal();
  EXPECT_EQ(cardItem(*this, p)->text(QAccessible::Name), place + "、裏向き")
      << "the deal turns nothing";
  turn(p);
  ASSERT_TRUE(faceUp(p));
  const QString number = face(p)->text();
  ASSERT_FALSE(number.isEmpty());
  EXPECT_EQ(cardItem(*this, p)->text(QAccessible::Name), place + "、表向き、" + number);
}

INSTANTIATE_TEST_SUITE_P(Positions, CardNameTest, ::testing::Values(1, 12, 40, 50));

class HiddenFaceTest : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(HiddenFaceTest, FaceTellsItsNumberOnlyWhileItIsUp) {
  // A face that lies down tells no client its number: not after the deal, not after it turned
  // back down at a mismatch. Its label, which only draws it, tells nothing at any time.
  const int p = GetParam();
  deal();
  EXPECT_TRUE(silent(face(p))) << "after the deal";
  int other = 1;  // a card that does not match p's, for a mismatch
  while (other == p || other == partnerOf(p)) ++other;
  turn(p);
  QAccessibleInterface* up = cardItem(*this, p);
  EXPECT_EQ(up->text(QAccessible::Name),
            QStringLiteral("%1番のカード、表向き、%2").arg(p).arg(face(p)->text()));
  EXPECT_TRUE(silent(face(p))) << "the label draws the face; the grid's item names it";
  turn(other);
  judge();
  ASSERT_TRUE(faceDown(p));
  EXPECT_TRUE(up->text(QAccessible::Name).isEmpty()) << "the face's item, after the mismatch";
  EXPECT_EQ(cardItem(*this, p)->text(QAccessible::Name),
            QStringLiteral("%1番のカード、裏向き").arg(p));
  EXPECT_TRUE(silent(face(p))) << "after the mismatch";
}

TEST_F(WindowTest, EachCardIsInTheTreeOnceAsAnItemOfTheGrid) {
  // A walk from the window meets the 50 cards as the grid's items, and no label that draws one.
  QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
  int cards = 0;
  std::vector<QAccessibleInterface*> open{top};
  while (!open.empty()) {
    QAccessibleInterface* node = open.back();
    open.pop_back();
    cards += node->text(QAccessible::Name).contains("番のカード");
    for (int i = 0; i < node->childCount(); ++i) {
      QAccessibleInterface* child = node->child(i);
      ASSERT_NE(child, nullptr);
      EXPECT_EQ(node->indexOfChild(child), i);
      EXPECT_EQ(child->parent(), node);
      if (auto* label = qobject_cast<QWidget*>(child->object())) {
        EXPECT_NE(label->objectName().left(7), "Label1(") << "a face's label is in the tree";
        EXPECT_NE(label->objectName().left(7), "Label2(") << "a back's label is in the tree";
      }
      open.push_back(child);
    }
  }
  EXPECT_EQ(cards, 50);
  EXPECT_EQ(top->indexOfChild(QAccessible::queryAccessibleInterface(back(1))), -1);
  EXPECT_GE(top->indexOfChild(QAccessible::queryAccessibleInterface(grid())), 0);
  EXPECT_EQ(top->childCount(),
            window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size() - 102)
      << "every control but the cards' 100 labels and the 2 they were copied from";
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
