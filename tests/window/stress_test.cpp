// Seeded random play on the real window: every input a player has, in any order, with the game's
// invariants checked after every event. A failure prints its seed and the shortest sequence of
// events found that still breaks the invariant, ready to replay.
#include <QApplication>
#include <QMessageBox>
#include <QTimerEvent>
#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "play.h"
#include "window_fixture.h"

namespace {

enum class Kind { ClickFace, ClickBack, DoubleClickFace, DoubleClickBack, ClickButton, Tick };

struct Event {
  Kind kind;
  int index;  // card position 0..50, or button 1..3
};

std::string describe(const Event& e) {
  switch (e.kind) {
    case Kind::ClickFace:
      return "click Label1(" + std::to_string(e.index) + ")";
    case Kind::ClickBack:
      return "click Label2(" + std::to_string(e.index) + ")";
    case Kind::DoubleClickFace:
      return "double-click Label1(" + std::to_string(e.index) + ")";
    case Kind::DoubleClickBack:
      return "double-click Label2(" + std::to_string(e.index) + ")";
    case Kind::ClickButton:
      return "click Command" + std::to_string(e.index);
    case Kind::Tick:
      return "tick";
  }
  return "?";
}

// Closes any message box at once and counts it; the game should never need to show one.
class MessageBoxCloser : public QObject {
 public:
  MessageBoxCloser() { qApp->installEventFilter(this); }
  ~MessageBoxCloser() override { qApp->removeEventFilter(this); }
  int shown = 0;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(object)) {
        ++shown;
        QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
      }
    }
    return false;
  }
};

// One game window driven event by event, with what the checker remembers between events.
class Session {
 public:
  Session() : window_(std::make_unique<play::ClockSeededRandom>([] { return std::uint64_t{99}; })) {
    window_.show();
  }

  void apply(const Event& e) {
    before_ = window_.playState();
    lastEvent_ = e;
    switch (e.kind) {
      case Kind::ClickFace:
        QTest::mouseClick(card("Label1", e.index), Qt::LeftButton);
        break;
      case Kind::ClickBack:
        QTest::mouseClick(card("Label2", e.index), Qt::LeftButton);
        break;
      case Kind::DoubleClickFace:
        doubleClick(card("Label1", e.index));
        break;
      case Kind::DoubleClickBack:
        doubleClick(card("Label2", e.index));
        break;
      case Kind::ClickButton:
        QTest::mouseClick(button(e.index), Qt::LeftButton);
        break;
      case Kind::Tick:
        tick();
        break;
    }
    followCounts();
  }

  // Empty when every invariant holds; otherwise what broke.
  std::string violation() {
    const play::PlayState& s = window_.playState();
    if (closer_.shown > 0) return "a warning box was shown";
    if (card("Label1", 0)->isVisible() || card("Label2", 0)->isVisible()) return "template shown";
    int unjudged = 0;
    for (int p = 1; p <= 50; ++p) {
      const bool face = card("Label1", p)->isVisible();
      if (face && card("Label2", p)->isVisible()) return "back and face of " + str(p) + " shown";
      if (face && !counted_.count(p)) ++unjudged;
    }
    if (unjudged > 2) return str(unjudged) + " face-up cards outside counted pairs";
    if (!pairError_.empty()) return pairError_;
    if (label("Label3") != shownCount_) return "Label3 shows '" + label("Label3") + "'";
    if (button(2)->isEnabled() != (s.turnCount >= 2)) return "Command2 out of step with turns";
    if (s.timeLeft < 0) return "countdown below 0";
    if (timer()->isActive() != (s.timeLeft > 0)) return "timer running without a countdown";
    return {};
  }

  // The partner of the single face-up unjudged card, if there is one: a click that finds a pair.
  int partnerOfTurnedCard() {
    const play::PlayState& s = window_.playState();
    if (s.turnCount != 1) return 0;
    const QString value = card("Label1", s.firstPos)->QLabel::text();
    for (int p = 1; p <= 50; ++p) {
      if (p != s.firstPos && card("Label1", p)->QLabel::text() == value) return p;
    }
    return 0;
  }
  bool counting() const { return window_.playState().timeLeft > 0; }
  void flushPaints() { QCoreApplication::processEvents(); }

 private:
  static std::string str(int n) { return std::to_string(n); }

  void followCounts() {
    const play::PlayState& s = window_.playState();
    const bool judged = lastEvent_.kind == Kind::ClickButton && lastEvent_.index == 2;
    const bool playAgain = lastEvent_.kind == Kind::ClickButton && lastEvent_.index == 3;
    if (playAgain && button(3)->isEnabled()) {
      counted_.clear();
      shownCount_.clear();
    }
    if (s.pairCount == before_.pairCount) return;
    if (s.pairCount == 0 && before_.timeLeft == 1 && s.timeLeft == 0) return;  // the time-out
    if (!judged || s.pairCount != before_.pairCount + 1) {
      pairError_ = "pair count went from " + str(before_.pairCount) + " to " + str(s.pairCount);
      return;
    }
    const int a = before_.firstPos, b = before_.secondPos;
    if (a == b || a < 1 || b < 1 || a > 50 || b > 50) {
      pairError_ = "counted a pair of positions " + str(a) + " and " + str(b);
    } else if (card("Label1", a)->QLabel::text() != card("Label1", b)->QLabel::text()) {
      pairError_ = "counted unequal faces at " + str(a) + " and " + str(b);
    }
    counted_.insert({a, b});
    shownCount_ = play::decimalText(s.pairCount);
  }

  window::DesignLabel* card(const char* array, int p) {
    return window_.findChild<window::DesignLabel*>(QStringLiteral("%1(%2)").arg(array).arg(p));
  }
  QPushButton* button(int n) {
    return window_.findChild<QPushButton*>(QStringLiteral("Command%1").arg(n));
  }
  std::string label(const char* name) {
    return window_.findChild<QLabel*>(name)->text().toStdString();
  }
  QTimer* timer() { return window_.findChild<QTimer*>("Timer1"); }
  void doubleClick(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);  // the double-click press alone
    QTest::mouseRelease(w, Qt::LeftButton);
  }
  // A tick at any moment: a stopped timer's id is -1, like this event's, so it ticks too and the
  // game must take a late tick as well as a timely one.
  void tick() {
    QTimerEvent event(timer()->timerId());
    QCoreApplication::sendEvent(timer(), &event);
  }

  MessageBoxCloser closer_;
  tovask window_;
  play::PlayState before_;
  Event lastEvent_{Kind::Tick, 0};
  std::set<int> counted_;
  std::string shownCount_;
  std::string pairError_;
};

// A player's next input: mostly cards, often the partner of a turned card so that pairs are
// found, with buttons and ticks at any moment.
Event nextEvent(std::mt19937& random, Session& session) {
  std::uniform_int_distribution<int> percent(0, 99), position(0, 50), buttonNo(1, 3);
  const int roll = percent(random);
  if (roll < 30) return {Kind::ClickBack, position(random)};
  if (roll < 40) {
    const int partner = session.partnerOfTurnedCard();
    return {Kind::ClickBack, partner ? partner : position(random)};
  }
  if (roll < 45) return {Kind::ClickFace, position(random)};
  if (roll < 50) return {Kind::DoubleClickBack, position(random)};
  if (roll < 53) return {Kind::DoubleClickFace, position(random)};
  if (roll < 70) return {Kind::ClickButton, buttonNo(random)};
  return {Kind::Tick, 0};
}

// Replays `events` on a fresh window; the index of the first event after which an invariant
// breaks, or -1.
int firstViolation(const std::vector<Event>& events, std::string* what = nullptr) {
  Session session;
  for (std::size_t i = 0; i < events.size(); ++i) {
    session.apply(events[i]);
    if (std::string broken = session.violation(); !broken.empty()) {
      if (what) *what = broken;
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Drops chunks of events, then single events, while the sequence still breaks an invariant.
std::vector<Event> shrink(std::vector<Event> events) {
  for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
    for (std::size_t start = 0; start + chunk <= events.size();) {
      std::vector<Event> shorter(events.begin(), events.begin() + start);
      shorter.insert(shorter.end(), events.begin() + start + chunk, events.end());
      const int broken = firstViolation(shorter);
      if (broken >= 0) {
        shorter.resize(static_cast<std::size_t>(broken) + 1);
        events = shorter;
      } else {
        start += chunk;
      }
    }
  }
  return events;
}

std::string report(unsigned seed, const std::vector<Event>& events) {
  std::string what;
  firstViolation(events, &what);
  std::ostringstream out;
  out << "seed " << seed << ": " << what << " after " << events.size() << " events:\n";
  for (const Event& e : events) out << "  " << describe(e) << "\n";
  return out.str();
}

constexpr unsigned kSeeds = 50;
constexpr int kEventsPerSeed = 2000;

TEST(Stress, RandomPlayKeepsEveryInvariant) {
  long events = 0, deals = 0;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    std::mt19937 random(seed);
    Session session;
    std::vector<Event> played;
    for (int i = 0; i < kEventsPerSeed; ++i) {
      const bool wasCounting = session.counting();
      played.push_back(nextEvent(random, session));
      session.apply(played.back());
      ++events;
      deals += !wasCounting && session.counting();
      if (!session.violation().empty()) FAIL() << report(seed, shrink(played));
      if (i % 500 == 0) session.flushPaints();
    }
  }
  std::printf("stress: %ld events, %ld games dealt\n", events, deals);
  EXPECT_GE(deals, 100) << "the random play should reach many games";
}

}  // namespace
