#pragma once

#include <QTimer>
#include <QWidget>
#include <memory>

#include "bindings.h"
#include "card_grid_focus.h"
#include "controls.h"
#include "play_state.h"
#include "random_source.h"
#include "window_ops.h"

// The game's one window: builds its controls from the design, arranges the cards as it loads and
// hands each event to its play operation.
class tovask : public QWidget, private play::WindowOps {
  Q_OBJECT

 public:
  // `random` is the deal's random source; without one the deal re-seeds from the steady clock.
  explicit tovask(std::unique_ptr<play::RandomSource> random = nullptr, QWidget* parent = nullptr);
  ~tovask() override;

  const play::PlayState& playState() const { return state_; }

 private:
  play::LabelArray& Label1() override { return label1_; }
  play::LabelArray& Label2() override { return label2_; }
  play::Label& Label3() override { return controls_.label("Label3"); }
  play::Label& Label4() override { return controls_.label("Label4"); }
  play::PushButton& Command1() override { return command1_; }
  play::PushButton& Command2() override { return command2_; }
  play::PushButton& Command3() override { return command3_; }
  play::Timer& Timer1() override { return timer1Binding_; }
  void MsgBox(const std::string& prompt, const std::string& title) override;

  void applyWindowDesign();
  void nameForScreenReaders();
  void setUpKeyboard();
  void connectEvents();

  play::PlayState state_;
  std::unique_ptr<play::RandomSource> random_;
  window::Controls controls_;
  window::DesignLabelArray label1_;
  window::DesignLabelArray label2_;
  window::ButtonBinding command1_;
  window::ButtonBinding command2_;
  window::ButtonBinding command3_;
  QTimer timer1_;
  window::TimerBinding timer1Binding_;
  window::CardGridFocus* cardGrid_ = nullptr;  // owned by this window; made after the cards
};
