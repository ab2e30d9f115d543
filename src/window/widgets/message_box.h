// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <memory>
#include <string_view>

namespace window {

// Where the window's one message goes. The window takes it as a collaborator, so that it can be
// shown to the player, or recorded.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Returns once the message has been dealt with.
  virtual void show(std::string_view prompt, std::string_view title) = 0;
};

// Shows the message to the player and waits until the box is closed.
class ModalMessageBox : public MessageBox {
 public:
  explicit ModalMessageBox(QWidget* parent) : parent_(parent) {}
  void show(std::string_view prompt, std::string_view title) override;

 private:
  QWidget* parent_;
};

// The window's one kind of message: modal, a prompt and a title, a single OK button, no icon.
std::unique_ptr<QMessageBox> makeMessageBox(std::string_view prompt, std::string_view title,
                                            QWidget* parent);

}  // namespace window
