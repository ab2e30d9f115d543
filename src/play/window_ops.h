// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace play {

// What the rules need of the window's controls. Texts are UTF-8. The window binds these to its
// toolkit; tests bind them to recording fakes.

class Label {
 public:
  virtual ~Label() = default;
  virtual void setText(std::string_view text) = 0;
  virtual std::string text() const = 0;
  // A hidden or disabled label delivers no click.
  virtual void setVisible(bool visible) = 0;
  virtual void setEnabled(bool enabled) = 0;
};

// An indexed array of labels whose element 0 is the template of the others.
class LabelArray {
 public:
  virtual ~LabelArray() = default;
  virtual Label& element(int index) = 0;
};

class PushButton {
 public:
  virtual ~PushButton() = default;
  virtual void setEnabled(bool enabled) = 0;
  // Gives the button the keyboard focus, so that Space presses it next.
  virtual void setFocus() = 0;
};

// Ticks every interval while enabled with a non-zero interval; with interval 0 it never ticks.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual void setEnabled(bool enabled) = 0;
  virtual void setInterval(int milliseconds) = 0;
};

// Why a game ended: its countdown ran out, or its last pair was found with seconds to spare.
struct GameEnd {
  enum class Reason { TimeOut, AllPairsFound };
  Reason reason;
  int secondsLeft;  // 0 at the time-out
};

inline bool operator==(const GameEnd& a, const GameEnd& b) {
  return a.reason == b.reason && a.secondsLeft == b.secondsLeft;
}

class WindowOps {
 public:
  virtual ~WindowOps() = default;
  virtual LabelArray& Label1() = 0;  // card faces
  virtual LabelArray& Label2() = 0;  // card backs
  virtual Label& Label3() = 0;       // pair count
  virtual Label& Label4() = 0;       // seconds left
  virtual PushButton& Command1() = 0;
  virtual PushButton& Command2() = 0;
  virtual PushButton& Command3() = 0;
  virtual Timer& Timer1() = 0;
  // Modal: a prompt and a title with a single OK button and no icon; returns once closed.
  virtual void MsgBox(const std::string& prompt, const std::string& title) = 0;
  // Told once as each game ends, when the controls already stand as the end leaves them: the
  // window learns here, and nowhere else, that a game is over and why.
  virtual void GameEnded(const GameEnd& end) = 0;
};

}  // namespace play
