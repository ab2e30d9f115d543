#pragma once

#include <QLabel>
#include <functional>

#include "design.h"
#include "window_ops.h"

namespace window {

// A label placed in twips, as the design gives it. It delivers a click (press and release of the
// left button inside it) only while shown and enabled; a double click adds no second click.
class DesignLabel : public QLabel, public play::Label {
  Q_OBJECT

 public:
  DesignLabel(const ControlDesign& design, QWidget* parent);
  // A copy of `model`'s size, colours, border, alignment, font and text, at `model`'s place.
  DesignLabel(const DesignLabel& model, QWidget* parent);

  void setText(std::string_view text) override;
  std::string text() const override;
  void setVisible(bool visible) override;
  void setEnabled(bool enabled) override;
  void setLeft(double twips) override;
  void setTop(double twips) override;
  // In twips, as the design places the label; these hide QWidget's pixel width() and height(),
  // so pixel code asks for geometry() or size().
  double left() const override { return left_; }
  double top() const override { return top_; }
  double width() const override { return width_; }
  double height() const override { return height_; }

  bool hasBorder() const { return border_; }

  // Emits clicked() when the label is shown and enabled. The mouse and the keyboard both click
  // through here, so neither can make a hidden or disabled label answer.
  void click();

  // Names the label for screen readers from its text, now and after every change of the text.
  void setAccessibleNaming(std::function<QString(const QString& text)> naming);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void placeInPixels();
  void applyAccessibleName();

  double left_, top_, width_, height_;
  bool border_;
  bool pressed_ = false;
  std::function<QString(const QString& text)> naming_;
};

// Pixel rectangle of a twips rectangle. Each edge is rounded on its own, so labels that touch in
// twips touch in pixels.
QRect pixelRect(const TwipsRect& twips);

}  // namespace window
