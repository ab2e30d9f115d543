#pragma once

#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "design_label.h"
#include "window_ops.h"

namespace window {

// An indexed array of design labels. Element 0 is the label of the design; the others are created
// as its copies, beside it, and report their clicks with their index.
class DesignLabelArray : public QObject, public play::LabelArray {
  Q_OBJECT

 public:
  explicit DesignLabelArray(DesignLabel& model);

  DesignLabel& element(int index) override;
  void create(int index) override;
  int size() const { return static_cast<int>(labels_.size()); }
  // "Label2(7)" for element 7 of Label2.
  QString elementName(int index) const;

 signals:
  void clicked(int index);

 private:
  QString name_;
  std::vector<DesignLabel*> labels_;  // owned by the window; null where not yet created
};

class ButtonBinding : public play::PushButton {
 public:
  explicit ButtonBinding(QPushButton& button) : button_(button) {}
  void setEnabled(bool enabled) override { button_.setEnabled(enabled); }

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
