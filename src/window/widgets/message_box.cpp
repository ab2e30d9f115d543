// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "message_box.h"

#include "to_qt.h"

namespace window {

// Runs each message in a nested event loop on a box built afresh by makeMessageBox; the temporary
// pointer deletes it once exec() returns.
void ModalMessageBox::show(std::string_view prompt, std::string_view title) {
  makeMessageBox(prompt, title, parent_)->exec();
}

std::unique_ptr<QMessageBox> makeMessageBox(std::string_view prompt, std::string_view title,
                                            QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, toQString(title), toQString(prompt),
                                           QMessageBox::Ok, parent);
  // Makes the box modal even for a caller that uses show() instead of exec().
  box->setWindowModality(Qt::ApplicationModal);
  return box;
}

}  // namespace window
