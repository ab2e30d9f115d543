// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QSet>
#include <optional>
#include <string_view>
#include <vector>

#include "tovask.h"
#include "zoomed_label.h"

namespace {

// One row per control of the window, in pixels at 15 twips a pixel, as a player sees it.
struct ControlRow {
  const char* name;
  const char* text;
  QRect rect;
  std::optional<QColor> background;  // none: transparent, or a button
  std::optional<QColor> foreground;  // none: the default text colour
  bool border;
  Qt::Alignment align;
  double points;
  bool bold;
};

const QColor kBlue(0, 0, 255);
const QColor kPaleGreen(192, 255, 192);

// clang-format off
const ControlRow kRows[] = {
  {"Label1(0)", "",                 {0, 67, 65, 65},     kPaleGreen,          kBlue,             true,  Qt::AlignHCenter, 36,    true},
  // ArrangeCards moves the back template onto the face template's place.
  {"Label2(0)", "",                 {0, 67, 65, 65},     QColor(128,128,255), std::nullopt,      true,  Qt::AlignHCenter, 36,    true},
  {"Label7",   "神経衰弱",          {72, 400, 169, 49},  QColor(192,192,255), QColor(0,128,0),   true,  Qt::AlignHCenter, 27.75, true},
  {"Label8",   "混ぜ合わせを押して２枚めくり判定を押します。",
                                    {256, 416, 505, 25}, std::nullopt,        kBlue,             false, Qt::AlignLeft,    18,    true},
  {"Command1", "混ぜ合わせ",        {72, 464, 145, 41},  std::nullopt,        std::nullopt,      false, Qt::AlignHCenter, 18,    false},
  {"Command2", "判定",              {240, 464, 81, 41},  std::nullopt,        std::nullopt,      false, Qt::AlignHCenter, 18,    true},
  {"Label5",   "枚数(組)",          {360, 456, 105, 33}, std::nullopt,        std::nullopt,      false, Qt::AlignHCenter, 18,    true},
  {"Label3",   "",                  {464, 456, 73, 33},  kPaleGreen,          kBlue,             true,  Qt::AlignHCenter, 18,    true},
  {"Label6",   "残り時間",          {360, 504, 105, 33}, std::nullopt,        std::nullopt,      false, Qt::AlignHCenter, 18,    true},
  {"Label4",   "",                  {464, 504, 73, 33},  QColor(255,192,255), kBlue,             true,  Qt::AlignHCenter, 18,    true},
  {"Command3", "もう一度",          {576, 472, 121, 33}, std::nullopt,        std::nullopt,      false, Qt::AlignHCenter, 18,    true},
  {"Label14",  "© 2026",            {672, 520, 105, 33}, std::nullopt,        QColor(0,128,128), false, Qt::AlignHCenter, 18,    false},
};
// clang-format on

void PrintTo(const ControlRow& row, std::ostream* out) {
  *out << row.name;
}

class DesignTest : public ::testing::TestWithParam<ControlRow> {
 protected:
  tovask window;
};

TEST_P(DesignTest, ControlStandsAsDesigned) {
  const ControlRow& row = GetParam();
  auto* w = window.findChild<QWidget*>(row.name);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->geometry(), row.rect);

  const QFont font = w->font();
  EXPECT_EQ(font.family(), "ＭＳ Ｐゴシック");
  EXPECT_DOUBLE_EQ(font.pointSizeF(), row.points);
  EXPECT_EQ(font.bold(), row.bold);
  EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());

  if (auto* button = qobject_cast<QPushButton*>(w)) {
    EXPECT_EQ(button->text(), QString::fromUtf8(row.text));
    return;
  }
  auto* label = qobject_cast<window::ZoomedLabel*>(w);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QString::fromUtf8(row.text));
  EXPECT_EQ(label->autoFillBackground(), row.background.has_value()) << "transparency";
  if (row.background) {
    EXPECT_EQ(label->palette().color(QPalette::Window), *row.background);
  }
  const QColor text = row.foreground.value_or(QApplication::palette().color(QPalette::WindowText));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), text);
  EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, row.align);
  EXPECT_EQ(label->hasBorder(), row.border);
}

// What is drawn: a border is a closed black line one design pixel wide at every scale; inside is
// the background. Buttons are the style's.
class LabelPaintTest : public DesignTest {};

TEST_P(LabelPaintTest, LabelIsPaintedAsDesigned) {
  const ControlRow& row = GetParam();
  auto* label = window.findChild<window::ZoomedLabel*>(row.name);
  ASSERT_NE(label, nullptr);
  label->setVisible(true);
  const QImage image = label->grab().toImage();
  const int line = qRound(image.devicePixelRatio());
  const int right = image.width() - 1;
  const int bottom = image.height() - 1;
  // Each corner of the image, and the step that leads from it inwards along the diagonal.
  const struct {
    QPoint corner, inwards;
  } corners[] = {
      {{0, 0}, {1, 1}}, {{right, 0}, {-1, 1}}, {{0, bottom}, {1, -1}}, {{right, bottom}, {-1, -1}}};
  // A transparent label shows the window's light cyan through.
  const QColor background = row.background.value_or(QColor(192, 255, 255));
  for (const auto& [corner, inwards] : corners) {
    if (row.border) {
      for (int i = 0; i < line; ++i) {
        EXPECT_EQ(image.pixelColor(corner + inwards * i), QColor(Qt::black))
            << corner.x() << "," << corner.y();
      }
    }
    const int inside = row.border ? line : 1;
    EXPECT_EQ(image.pixelColor(corner + inwards * inside), background);
  }
}

std::string rowName(const ::testing::TestParamInfo<ControlRow>& info) {
  const std::string name = info.param.name;
  return name.substr(0, name.find('('));
}

std::vector<ControlRow> labelRows() {
  std::vector<ControlRow> rows;
  for (const ControlRow& row : kRows) {
    if (std::string_view(row.name).rfind("Command", 0) != 0) rows.push_back(row);
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Controls, DesignTest, ::testing::ValuesIn(kRows), rowName);
INSTANTIATE_TEST_SUITE_P(Labels, LabelPaintTest, ::testing::ValuesIn(labelRows()), rowName);

TEST(WindowDesign, CaptionBackgroundFontAndRestoredSize) {
  tovask window;
  EXPECT_EQ(window.windowTitle(), "Form1");
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(192, 255, 255));
  EXPECT_TRUE(window.autoFillBackground());
  // The design's restored size, 4680 x 3195 twips (312 x 213 pixels), would cut off most of the
  // game: the window never becomes smaller than the controls, which reach 777 x 553, with a
  // margin as wide as the 65 pixels left of the cards.
  EXPECT_EQ(window.minimumSize(), QSize(777 + 65, 553 + 65));
  window.resize(312, 213);
  EXPECT_EQ(window.size(), window.minimumSize());
  // Maximized, it takes what the screen gives, even less than the game; restored, the game again.
  window.setWindowState(Qt::WindowMaximized);
  EXPECT_EQ(window.minimumSize(), QSize(0, 0));
  window.setWindowState(Qt::WindowNoState);
  EXPECT_EQ(window.minimumSize(), QSize(842, 618));
  // Every control lies inside the window but the notice that tells a screen reader how a game
  // ended, and its text, which have no area at all.
  const QWidget& notice = window.findChild<window::GameEndNotice*>()->notice();
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    const bool told = child == &notice || notice.isAncestorOf(child);
    EXPECT_TRUE(told ? child->geometry().isEmpty() : window.rect().contains(child->geometry()))
        << child->objectName().toStdString();
  }
  EXPECT_EQ(notice.findChildren<QWidget*>().size(), 1) << "the notice holds its text alone";
  EXPECT_EQ(window.font().family(), "ＭＳ Ｐゴシック");
  EXPECT_DOUBLE_EQ(window.font().pointSizeF(), 18);
  EXPECT_TRUE(window.font().bold());
}

// The window's icon is a group of three images, 32 x 32 in 2 colours, 32 x 32 in 16 colours and
// 16 x 16 in 16 colours; the window offers both sizes to the desktop, and 64, 128 and 256 beside.
TEST(WindowDesign, WindowIconHoldsTheThreeImages) {
  tovask window;
  const QList<QSize> sizes = window.windowIcon().availableSizes();
  const QSize offered[] = {{16, 16}, {32, 32}, {64, 64}, {128, 128}, {256, 256}};
  for (const QSize& size : offered) {
    EXPECT_TRUE(sizes.contains(size))
        << size.width() << " x " << size.height() << " is not offered";
  }

  QImageReader reader(QStringLiteral(":/tovask.ico"));
  ASSERT_EQ(reader.imageCount(), 3);
  // The fewest colours tell the 16-colour images from a 2-colour one.
  const struct {
    QSize size;
    int colours, fewest;
  } images[] = {{{32, 32}, 2, 2}, {{32, 32}, 16, 3}, {{16, 16}, 16, 3}};
  for (const auto& expected : images) {
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), expected.size);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // The transparency mask is no colour of the image's own.
        if (qAlpha(image.pixel(x, y)) != 0) colours.insert(image.pixel(x, y));
      }
    }
    EXPECT_LE(colours.size(), expected.colours) << expected.colours << "-colour image";
    EXPECT_GE(colours.size(), expected.fewest) << expected.colours << "-colour image";
    reader.jumpToNextImage();
  }
}

TEST(WindowDesign, TabOrderRunsThroughTheThreeButtonsThenTheCardGrid) {
  // Tab visits the buttons in the design's order, then the card grid as one more stop.
  tovask window;
  QStringList tabStops;
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
    if (w->focusPolicy() & Qt::TabFocus) tabStops << w->objectName();
  }
  EXPECT_EQ(tabStops, QStringList({"Command1", "Command2", "Command3", "CardGrid"}));
}

// No Linux desktop has the design's font: the family that stands in must draw every text of the
// window, so that nothing shows as empty boxes, and alone, so that no other font is looked for.
TEST(WindowDesign, StandInFontDrawsEveryText) {
  tovask window;
  const QFontInfo resolved(window.font());
  EXPECT_NE(resolved.family(), "ＭＳ Ｐゴシック") << "resolved to a real family";
  for (auto* w : window.findChildren<QWidget*>()) {
    EXPECT_TRUE(w->font().styleStrategy() & QFont::NoFontMerging)
        << w->objectName().toStdString() << " would look for other fonts";
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    if (auto* button = qobject_cast<QPushButton*>(w)) text = button->text();
    const QFontMetrics metrics(w->font());
    for (const uint ucs4 : text.toUcs4()) {
      EXPECT_TRUE(metrics.inFontUcs4(ucs4))
          << w->objectName().toStdString() << ": U+" << std::hex << ucs4 << " not in "
          << QFontInfo(w->font()).family().toStdString();
    }
  }
  const QFontMetrics titleFont(window.findChild<QLabel*>("Label7")->font());
  for (const uint ucs4 : QStringLiteral("神経衰弱").toUcs4())
    EXPECT_TRUE(titleFont.inFontUcs4(ucs4));
  for (const uint ucs4 : QStringLiteral("0123456789").toUcs4()) {
    EXPECT_TRUE(QFontMetrics(window.findChild<QLabel*>("Label1(1)")->font()).inFontUcs4(ucs4));
  }
}

}  // namespace
