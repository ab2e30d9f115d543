// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window_ops.h"

namespace window {

// What laying out the cards needs of the window beside what the rules need: labels placed in
// twips (1/1440 inch), and label arrays that grow. Like the rules' interface, it has no toolkit in
// it.

class PlacedLabel : public play::Label {
 public:
  virtual void setLeft(double twips) = 0;
  virtual void setTop(double twips) = 0;
  virtual double left() const = 0;
  virtual double top() const = 0;
  virtual double width() const = 0;
  virtual double height() const = 0;
};

class PlacedLabelArray : public play::LabelArray {
 public:
  PlacedLabel& element(int index) override = 0;
  // Creates element `index`, not yet present, as a copy of element 0's size, colours, border,
  // alignment, font and text.
  virtual void create(int index) = 0;
};

class LayoutOps : public play::WindowOps {
 public:
  PlacedLabelArray& Label1() override = 0;
  PlacedLabelArray& Label2() override = 0;
};

}  // namespace window
