// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <functional>

#include "bindings.h"
#include "card_layout.h"
#include "label_array.h"
#include "message_box.h"
#include "zoomed_label.h"

namespace window {

// The widgets that the rules and the card layout drive, as the window has them.
struct GameWidgets {
  ZoomedLabelArray& label1;
  ZoomedLabelArray& label2;
  ZoomedLabel& label3;
  ZoomedLabel& label4;
  QPushButton& command1;
  QPushButton& command2;
  QPushButton& command3;
  QTimer& timer1;
};

// What the window does as a game ends, for the reason the rules give.
using GameEndHandler = std::function<void(const play::GameEnd&)>;

// The window's controls as the rules and the card layout see them: one binding over each widget,
// and the window's own answer to the end of a game.
class WindowBinding : public LayoutOps {
 public:
  WindowBinding(const GameWidgets& widgets, MessageBox& messages, GameEndHandler gameEnded);

  LabelArrayBinding& Label1() override { return label1_; }
  LabelArrayBinding& Label2() override { return label2_; }
  LabelBinding& Label3() override { return label3_; }
  LabelBinding& Label4() override { return label4_; }
  ButtonBinding& Command1() override { return command1_; }
  ButtonBinding& Command2() override { return command2_; }
  ButtonBinding& Command3() override { return command3_; }
  TimerBinding& Timer1() override { return timer1_; }
  void MsgBox(const std::string& prompt, const std::string& title) override;
  void GameEnded(const play::GameEnd& end) override { gameEnded_(end); }

 private:
  LabelArrayBinding label1_, label2_;
  LabelBinding label3_, label4_;
  ButtonBinding command1_, command2_, command3_;
  TimerBinding timer1_;
  MessageBox& messages_;
  GameEndHandler gameEnded_;
};

}  // namespace window
