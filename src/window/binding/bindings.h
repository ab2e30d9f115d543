// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QTimer>
#include <map>

#include "card_layout.h"
#include "label_array.h"
#include "zoomed_label.h"

namespace window {

// The controls the rules and the card layout drive, each bound to the widget it holds.

class LabelBinding : public PlacedLabel {
 public:
  explicit LabelBinding(ZoomedLabel& label) : label_(label) {}
  void setText(std::string_view text) override;
  std::string text() const override;
  void setVisible(bool visible) override { label_.setVisible(visible); }
  void setEnabled(bool enabled) override { label_.setEnabled(enabled); }
  void setLeft(double twips) override { label_.moveToTwips(twips, top()); }
  void setTop(double twips) override { label_.moveToTwips(left(), twips); }
  double left() const override { return label_.twips().left; }
  double top() const override { return label_.twips().top; }
  double width() const override { return label_.twips().width; }
  double height() const override { return label_.twips().height; }

 private:
  ZoomedLabel& label_;
};

class LabelArrayBinding : public PlacedLabelArray {
 public:
  explicit LabelArrayBinding(ZoomedLabelArray& labels);
  // Throws std::out_of_range for an element not created.
  LabelBinding& element(int index) override { return bindings_.at(index); }
  void create(int index) override;

 private:
  ZoomedLabelArray& labels_;
  std::map<int, LabelBinding> bindings_;
};

class ButtonBinding : public play::PushButton {
 public:
  explicit ButtonBinding(QPushButton& button) : button_(button) {}
  void setEnabled(bool enabled) override { button_.setEnabled(enabled); }
  void setFocus() override { button_.setFocus(); }

 private:
  QPushButton& button_;
};

// A QTimer with interval 0 would fire on every pass of the event loop; this one runs only while
// enabled with a non-zero interval. Setting the interval restarts the period.
class TimerBinding : public play::Timer {
 public:
  explicit TimerBinding(QTimer& timer) : timer_(timer) {}
  void setEnabled(bool enabled) override;
  void setInterval(int milliseconds) override;

 private:
  void apply();

  QTimer& timer_;
  bool enabled_ = true;
  int interval_ = 0;
};

}  // namespace window
