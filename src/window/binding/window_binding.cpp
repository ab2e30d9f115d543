// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_binding.h"

namespace window {

// The references are taken out of `widgets`, so that struct may be a temporary, but the widgets
// and `messages` must outlive this object. The handler must not be empty, because GameEnded calls
// it without a check.
WindowBinding::WindowBinding(const GameWidgets& widgets, MessageBox& messages,
                             GameEndHandler gameEnded)
    : label1_(widgets.label1),
      label2_(widgets.label2),
      label3_(widgets.label3),
      label4_(widgets.label4),
      command1_(widgets.command1),
      command2_(widgets.command2),
      command3_(widgets.command3),
      timer1_(widgets.timer1),
      messages_(messages),
      gameEnded_(std::move(gameEnded)) {}

void WindowBinding::MsgBox(const std::string& prompt, const std::string& title) {
  messages_.show(prompt, title);
}

}  // namespace window
