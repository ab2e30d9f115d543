// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

#include "design.h"
#include "text_fit.h"
#include "zoom.h"

namespace window {

// A push button placed in twips, as the design gives it, and drawn at the window's zoom.
class ZoomedButton : public QPushButton {
  Q_OBJECT

 public:
  ZoomedButton(const ControlDesign& design, QWidget* parent);

  // Place, size and font follow `zoom` from now on.
  void setZoom(const Zoom& zoom);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the style draws the caption.
  QSize textRoom() const;

  TwipsRect twips_;
  Zoom zoom_;
  TextFit textFit_;
};

}  // namespace window
