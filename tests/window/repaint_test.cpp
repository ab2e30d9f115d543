// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each action repaints only the controls whose pixels it changed, at the design's size and at a 4K
// screen's zoom alike, and the screen then shows exactly what a whole repaint would draw.
#include <QBackingStore>
#include <QPaintEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "same_picture.h"
#include "tovask_style.h"
#include "window_fixture.h"

namespace {

// The region of the window that its widgets paint, in the window's coordinates: what the next
// frame sends to the screen.
class PaintedRegion : public QObject {
 public:
  explicit PaintedRegion(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintedRegion() override { qApp->removeEventFilter(this); }

  const QRegion& region() const { return painted_; }
  void clear() { painted_ = QRegion(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget && widget->window() == &window_) {
      const QPoint offset = widget == &window_ ? QPoint() : widget->mapTo(&window_, QPoint());
      painted_ += static_cast<QPaintEvent*>(event)->region().translated(offset);
    }
    return false;
  }

 private:
  QWidget& window_;
  QRegion painted_;
};

// Paints what is pending, then records what `act` makes `window` paint.
QRegion paintedBy(QWidget& window, const std::function<void()>& act) {
  QCoreApplication::processEvents();
  PaintedRegion painted(window);
  act();
  QCoreApplication::processEvents();
  return painted.region();
}

class RepaintTest;

struct Action {
  const char* name;
  std::function<void(RepaintTest&)> prepare;
  std::function<void(RepaintTest&)> act;
  // The controls whose pixels the action changes.
  std::function<std::vector<QWidget*>(RepaintTest&)> changed;
};

struct Zoomed {
  const char* name;
  QSize window;  // empty: restored, at the design's size
};

void PrintTo(const Action& action, std::ostream* out) {
  *out << action.name;
}
void PrintTo(const Zoomed& zoom, std::ostream* out) {
  *out << zoom.name;
}

class RepaintTest : public WindowTest,
                    public ::testing::WithParamInterface<std::tuple<Action, Zoomed>> {
 public:
  void SetUp() override {
    const QSize size = std::get<1>(GetParam()).window;
    if (!size.isEmpty()) resizeTo(size);
  }

  QRegion regionOf(const std::vector<QWidget*>& widgets) {
    QRegion region;
    for (QWidget* widget : widgets)
      region += QRect(widget->mapTo(&window, QPoint()), widget->size());
    return region;
  }

  // What the window painted for the screen, in device pixels: its backing store, which the
  // offscreen platform keeps as an image.
  QImage onScreen() {
    const auto* stored = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    return stored ? *stored : QImage();
  }
  QImage drawnAfresh() { return window.grab().toImage(); }

  std::vector<QWidget*> card(int p) { return {back(p), face(p)}; }
  QWidget* cursorCard() { return back(grid()->position()); }
  void keyboardOnTheGrid() {
    deal();
    ASSERT_TRUE(tabTo("CardGrid"));
  }
};

std::vector<QWidget*> operator+(std::vector<QWidget*> a, const std::vector<QWidget*>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void nothing(RepaintTest&) {}

std::string described(const QRect& rect) {
  return QStringLiteral("%1x%2 at %3,%4")
      .arg(rect.width())
      .arg(rect.height())
      .arg(rect.x())
      .arg(rect.y())
      .toStdString();
}

// clang-format off
const Action kActions[] = {
  {"Deal", nothing,
   [](RepaintTest& t) { t.deal(); },
   [](RepaintTest& t) { return std::vector<QWidget*>{t.button("Command1")}; }},
  {"FirstTurn", [](RepaintTest& t) { t.deal(); },
   [](RepaintTest& t) { t.turn(12); },
   [](RepaintTest& t) { return t.card(12); }},
  // The second turn locks all 50 backs, which look the same locked.
  {"SecondTurn", [](RepaintTest& t) { t.deal(); t.turn(12); },
   [](RepaintTest& t) { t.turn(t.mismatchOf(12)); },
   [](RepaintTest& t) { return t.card(t.mismatchOf(12)) + std::vector<QWidget*>{t.button("Command2")}; }},
  {"JudgeMismatch", [](RepaintTest& t) { t.deal(); t.turn(12); t.turn(t.mismatchOf(12)); },
   [](RepaintTest& t) { t.judge(); },
   [](RepaintTest& t) {
     return t.card(12) + t.card(t.mismatchOf(12)) + std::vector<QWidget*>{t.button("Command2")};
   }},
  {"JudgeMatch", [](RepaintTest& t) { t.deal(); t.turn(12); t.turn(t.partnerOf(12)); },
   [](RepaintTest& t) { t.judge(); },
   [](RepaintTest& t) { return std::vector<QWidget*>{t.single("Label3"), t.button("Command2")}; }},
  {"Tick", [](RepaintTest& t) { t.deal(); },
   [](RepaintTest& t) { t.tick(); },
   [](RepaintTest& t) { return std::vector<QWidget*>{t.single("Label4")}; }},
  // The time-out locks the backs too, and sends the focus to もう一度.
  {"TimeOut", [](RepaintTest& t) { t.deal(); t.turn(12); for (int s = 0; s < 59; ++s) t.tick(); },
   [](RepaintTest& t) { t.tick(); },
   [](RepaintTest& t) { return std::vector<QWidget*>{t.single("Label4"), t.button("Command3")}; }},
  // もう一度 is drawn pressed, then released.
  {"PlayAgain",
   [](RepaintTest& t) { t.deal(); t.turn(12); t.turn(t.partnerOf(12)); t.judge(); t.runOut(); },
   [](RepaintTest& t) { t.playAgain(); },
   [](RepaintTest& t) {
     return t.card(12) + t.card(t.partnerOf(12)) +
            std::vector<QWidget*>{t.single("Label3"), t.button("Command1"), t.button("Command3")};
   }},
  // The ring comes with the first key, and moves from card to card.
  {"KeyShowsTheRing", [](RepaintTest& t) { t.deal(); },
   [](RepaintTest& t) { t.press(Qt::Key_Shift); },
   [](RepaintTest& t) { return std::vector<QWidget*>{t.cursorCard()}; }},
  {"ArrowMovesTheRing", [](RepaintTest& t) { t.keyboardOnTheGrid(); t.arrowTo(12); },
   [](RepaintTest& t) { t.press(Qt::Key_Right); },
   [](RepaintTest& t) { return t.card(12) + t.card(13); }},
  {"SpaceTurnsTheCardUnderTheRing", [](RepaintTest& t) { t.keyboardOnTheGrid(); t.arrowTo(12); },
   [](RepaintTest& t) { t.press(Qt::Key_Space); },
   [](RepaintTest& t) { return t.card(12); }},
  // A mouse press elsewhere hides the ring.
  {"MouseHidesTheRing", [](RepaintTest& t) { t.keyboardOnTheGrid(); t.arrowTo(12); },
   [](RepaintTest& t) { t.click(t.single("Label7")); },
   [](RepaintTest& t) { return t.card(12); }},
};

const Zoomed kZooms[] = {
  {"DesignSize", {}},
  {"FourK",      {3840, 2100}},
};
// clang-format on

TEST_P(RepaintTest, PaintsOnlyWhatChanged) {
  // Nothing outside the changed controls is painted, each of them is, and nothing is left stale.
  const Action& action = std::get<0>(GetParam());
  action.prepare(*this);
  const QRegion painted = paintedBy(window, [&] { action.act(*this); });
  const QRegion changed = regionOf(action.changed(*this));

  const QRegion needless = painted - changed;
  EXPECT_TRUE(needless.isEmpty()) << "painted outside the changed controls, within "
                                  << described(needless.boundingRect());
  for (QWidget* control : action.changed(*this)) {
    const QPoint middle = control->mapTo(&window, control->rect().center());
    EXPECT_TRUE(painted.contains(middle))
        << control->objectName().toStdString() << " changed unseen";
  }
  const QRect stale = same_picture::differing(onScreen(), drawnAfresh());
  EXPECT_TRUE(stale.isEmpty()) << "the screen differs from a whole repaint within "
                               << described(stale);
}

INSTANTIATE_TEST_SUITE_P(Actions, RepaintTest,
                         ::testing::Combine(::testing::ValuesIn(kActions),
                                            ::testing::ValuesIn(kZooms)),
                         [](const ::testing::TestParamInfo<std::tuple<Action, Zoomed>>& info) {
                           return std::string(std::get<0>(info.param).name) + "At" +
                                  std::get<1>(info.param).name;
                         });

// Disabling a label repaints it unless it is drawn the same either way: a label drawn otherwise
// when disabled must never keep its enabled pixels on the screen. Whether a style etches disabled
// text is its own choice (Qt's Fusion does in Qt 6.4 and 6.8, and not in 6.11), so each case
// names the style's choice.
struct Disabled {
  const char* name;
  const char* label;
  const char* text;
  bool styleEtches;
  bool looksTheSame;
};

void PrintTo(const Disabled& row, std::ostream* out) {
  *out << row.name;
}

// The application's style over Fusion, with disabled text etched or not.
class EtchingStyle : public QProxyStyle {
 public:
  explicit EtchingStyle(bool etches)
      : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), etches_(etches) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_EtchDisabledText) return etches_;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

 private:
  bool etches_;
};

// Gives `widget` a style of its own for as long as it lives, which a widget does not own.
class OwnStyle {
 public:
  OwnStyle(QWidget& widget, bool etches) : widget_(widget), style_(new EtchingStyle(etches)) {
    widget_.setStyle(&style_);
  }
  ~OwnStyle() { widget_.setStyle(nullptr); }

 private:
  QWidget& widget_;
  window::TovaskStyle style_;
};

class DisabledLabelTest : public WindowTest, public ::testing::WithParamInterface<Disabled> {};

// clang-format off
const Disabled kDisabled[] = {
  {"CardBack",                       "Label2(7)", "",         true,  true},
  {"EmptyBox",                       "Label4",    "",         true,  true},
  {"BoxWithSecondsEtched",           "Label4",    "59",       true,  false},
  {"CaptionWithDefaultColour",       "Label5",    "枚数(組)", false, false},
};
// clang-format on

TEST_P(DisabledLabelTest, RepaintsUnlessItLooksTheSame) {
  auto* label = window.findChild<window::ZoomedLabel*>(GetParam().label);
  ASSERT_TRUE(label);
  const OwnStyle style(*label, GetParam().styleEtches);
  label->showText(QString::fromUtf8(GetParam().text));
  QCoreApplication::processEvents();
  const QImage enabled = label->grab().toImage();
  const QRegion painted = paintedBy(window, [label] { label->setEnabled(false); });

  EXPECT_EQ(label->grab().toImage() == enabled, GetParam().looksTheSame);
  EXPECT_EQ(painted.isEmpty(), GetParam().looksTheSame);
}

INSTANTIATE_TEST_SUITE_P(Labels, DisabledLabelTest, ::testing::ValuesIn(kDisabled),
                         [](const ::testing::TestParamInfo<Disabled>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
