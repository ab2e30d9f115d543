// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "play.h"
#include "window_ops.h"

namespace fake {

struct Label : play::Label {
  std::string label_text;
  bool visible = true;
  bool enabled = true;

  void setText(std::string_view t) override { label_text = t; }
  std::string text() const override { return label_text; }
  void setVisible(bool v) override { visible = v; }
  void setEnabled(bool e) override { enabled = e; }
};

struct LabelArray : play::LabelArray {
  std::array<Label, play::kCardCount + 1> labels;
  Label& element(int index) override { return labels.at(static_cast<std::size_t>(index)); }
};

struct Button : play::PushButton {
  bool enabled = true;
  int focusGiven = 0;  // how often the rules gave it the keyboard focus
  void setEnabled(bool e) override { enabled = e; }
  void setFocus() override { ++focusGiven; }
};

struct Timer : play::Timer {
  bool enabled = true;
  int interval = 0;
  void setEnabled(bool e) override { enabled = e; }
  void setInterval(int ms) override { interval = ms; }
  bool ticking() const { return enabled && interval > 0; }
};

struct Message {
  std::string prompt, title;
};

// An end of a game as the window was told it, with play again as it stood then.
struct ToldEnd {
  play::GameEnd end;
  bool playAgainOffered;
  int playAgainFocused;  // how often play again had been given the focus by then
};

// The window's controls as plain data, as they stand once the window has loaded: every back
// shown and enabled, every face hidden and blank, only Command1 enabled, the timer idle.
struct Window : play::WindowOps {
  LabelArray faces, backs;
  Label label3, label4;
  Button command1, command2, command3;
  Timer timer1;
  std::vector<Message> messages;
  std::vector<ToldEnd> ends;

  Window() {
    for (int p = 1; p <= play::kCardCount; ++p) face(p).visible = false;
    command2.enabled = false;
    command3.enabled = false;
  }

  play::LabelArray& Label1() override { return faces; }
  play::LabelArray& Label2() override { return backs; }
  play::Label& Label3() override { return label3; }
  play::Label& Label4() override { return label4; }
  play::PushButton& Command1() override { return command1; }
  play::PushButton& Command2() override { return command2; }
  play::PushButton& Command3() override { return command3; }
  play::Timer& Timer1() override { return timer1; }
  void MsgBox(const std::string& prompt, const std::string& title) override {
    messages.push_back({prompt, title});
  }
  void GameEnded(const play::GameEnd& end) override {
    ends.push_back({end, command3.enabled, command3.focusGiven});
  }

  Label& face(int p) { return faces.element(p); }
  Label& back(int p) { return backs.element(p); }
  bool faceUp(int p) { return face(p).visible && !back(p).visible; }
  bool faceDown(int p) { return !face(p).visible && back(p).visible; }
};

// Yields the given values in turn, over and over; counts the re-seeds.
class ScriptedRandom : public play::RandomSource {
 public:
  explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
  void reseedFromClock() override { ++reseeds; }
  float next() override { return values_[next_++ % values_.size()]; }
  int reseeds = 0;

 private:
  std::vector<float> values_;
  std::size_t next_ = 0;
};

// u for card value v (1..25): the middle of its band.
inline float uFor(int v) {
  return (static_cast<float>(v) - 0.5f) / play::kValueCount;
}

// A random source that deals value 1 to positions 1 and 2, 2 to 3 and 4, and so on.
inline ScriptedRandom inOrder() {
  std::vector<float> values;
  for (int p = 1; p <= play::kCardCount; ++p) values.push_back(uFor((p + 1) / 2));
  return ScriptedRandom(values);
}

}  // namespace fake
