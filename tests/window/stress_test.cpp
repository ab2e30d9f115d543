// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Seeded random play on the real window: every input a player has, resizes of the window among
// them, in any order, with the game's invariants checked after every event. A failure prints its
// seed and the shortest sequence of events found that still breaks the invariant, ready to replay.
#include <QApplication>
#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "play.h"
#include "window_fixture.h"

namespace {

enum class Kind {
  ClickFace,
  ClickBack,
  DoubleClickFace,
  DoubleClickBack,
  ClickButton,
  Tick,
  Resize
};

struct Event {
  Kind kind;
  int index;     // card position 0..50, or button 1..3
  QSize size{};  // of a resize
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
    case Kind::Resize:
      return "resize to " + std::to_string(e.size.width()) + "x" + std::to_string(e.size.height());
  }
  return "?";
}

// One game window driven event by event, with what the checker remembers between events.
class Session {
 public:
  Session() : driver_(99) {}

  void apply(const Event& e) {
    before_ = driver_.window.playState();
    judgeOffered_ = button(2)->isEnabled();
    playAgainOffered_ = button(3)->isEnabled();
    lastEvent_ = e;
    switch (e.kind) {
      case Kind::ClickFace:
        driver_.click(driver_.face(e.index));
        break;
      case Kind::ClickBack:
        driver_.click(driver_.back(e.index));
        break;
      case Kind::DoubleClickFace:
        driver_.doubleClick(driver_.face(e.index));
        break;
      case Kind::DoubleClickBack:
        driver_.doubleClick(driver_.back(e.index));
        break;
      case Kind::ClickButton:
        driver_.click(button(e.index));
        break;
      case Kind::Tick:
        driver_.lateTick();
        break;
      case Kind::Resize:
        driver_.resizeTo(e.size);
        break;
    }
    followCounts();
  }

  // Empty when every invariant holds; otherwise what broke.
  std::string violation() {
    const play::PlayState& s = driver_.window.playState();
    if (!driver_.messages().empty()) return "a warning was shown";
    if (driver_.face(0)->isVisible() || driver_.back(0)->isVisible()) return "template shown";
    int unjudged = 0;
    for (int p = 1; p <= 50; ++p) {
      const bool face = driver_.face(p)->isVisible();
      if (face && driver_.back(p)->isVisible()) return "back and face of " + str(p) + " shown";
      if (face && !counted_.count(p)) ++unjudged;
    }
    if (unjudged > 2) return str(unjudged) + " face-up cards outside counted pairs";
    if (!pairError_.empty()) return pairError_;
    const std::string label3 = driver_.single("Label3")->text().toStdString();
    if (label3 != shownCount_) return "Label3 shows '" + label3 + "'";
    if (button(2)->isEnabled() != (s.turnCount >= 2)) return "Command2 out of step with turns";
    if (s.timeLeft < 0) return "countdown below 0";
    if (driver_.timer()->isActive() != (s.timeLeft > 0)) return "timer running without a countdown";
    return layoutViolation();
  }

  // The partner of the single face-up unjudged card, if there is one: a click that finds a pair.
  int partnerOfTurnedCard() {
    const play::PlayState& s = driver_.window.playState();
    return s.turnCount == 1 ? driver_.partnerOf(s.firstPos) : 0;
  }
  bool counting() const { return driver_.window.playState().timeLeft > 0; }
  void flushPaints() { QCoreApplication::processEvents(); }

 private:
  static std::string str(int n) { return std::to_string(n); }

  // The count grows by one only when a judgement finds a pair not counted before in this game,
  // never beyond 25, and goes back to 0 only when a game ends or play again is pressed.
  void followCounts() {
    const play::PlayState& s = driver_.window.playState();
    const bool judged = isClickOn(2) && judgeOffered_;
    const bool playedAgain = isClickOn(3) && playAgainOffered_;
    const bool ended = !playAgainOffered_ && button(3)->isEnabled();
    if (playedAgain) {
      counted_.clear();
      shownCount_.clear();
    }
    int expected = before_.pairCount;
    if (judged && foundAPair()) {
      const int a = before_.firstPos, b = before_.secondPos;
      if (counted_.count(a) || counted_.count(b)) {
        return fail("counted the pair at " + str(a) + " and " + str(b) + " again");
      }
      counted_.insert({a, b});
      shownCount_ = str(static_cast<int>(counted_.size() / 2));
      expected = before_.pairCount + 1;
    }
    if (ended || playedAgain) expected = 0;
    if (ended && judged && counted_.size() != 50) return fail("a judgement ended the game early");
    if (s.pairCount > 25) return fail("pair count " + str(s.pairCount) + " above 25");
    if (s.pairCount != expected) {
      fail("pair count went from " + str(before_.pairCount) + " to " + str(s.pairCount));
    }
  }

  // The two cards just judged show the same number on two different positions.
  bool foundAPair() {
    const int a = before_.firstPos, b = before_.secondPos;
    if (a == b || a < 1 || b < 1 || a > 50 || b > 50) return false;
    return driver_.face(a)->text() == driver_.face(b)->text();
  }
  bool isClickOn(int button) const {
    return lastEvent_.kind == Kind::ClickButton && lastEvent_.index == button;
  }
  void fail(const std::string& what) {
    if (pairError_.empty()) pairError_ = what;
  }

  QPushButton* button(int n) { return driver_.button(("Command" + str(n)).c_str()); }

  // The zoom is the largest at which the game fits the window, and every control lies inside it.
  std::string layoutViolation() {
    const tovask& window = driver_.window;
    const QSize game = window.gameSize();
    const double fits =
        std::min(double(window.width()) / game.width(), double(window.height()) / game.height());
    if (window.zoom().factor() != std::max(0.5, fits)) return "the zoom does not fit the window";
    const QWidget* notice = driver_.endNotice();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
      if (control->isWindow() || control->isHidden()) continue;
      // The notice of a game's end to screen readers, and its text, have no area.
      if (control == notice || notice->isAncestorOf(control)) {
        if (!control->geometry().isEmpty()) return "the end's notice has an area";
        continue;
      }
      if (!window.rect().contains(control->geometry())) {
        return control->objectName().toStdString() + " outside the window";
      }
    }
    return {};
  }

  WindowDriver driver_;
  play::PlayState before_;
  Event lastEvent_{Kind::Tick, 0};
  bool judgeOffered_ = false;      // before the last event
  bool playAgainOffered_ = false;  // before the last event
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
  if (roll < 71) {
    // From half the game's size, where the game still fits at the smallest zoom, to a large screen.
    std::uniform_int_distribution<int> width(421, 1920), height(309, 1200);
    return {Kind::Resize, 0, QSize(width(random), height(random))};
  }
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
