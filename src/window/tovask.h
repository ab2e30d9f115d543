// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "card_grid_accessible.h"
#include "card_grid_focus.h"
#include "controls.h"
#include "game_end_notice.h"
#include "label_array.h"
#include "late_key_guard.h"
#include "message_box.h"
#include "play_state.h"
#include "random_source.h"
#include "window_binding.h"
#include "zoom.h"

// The game's one window: builds its controls from the design, arranges the cards as it loads and
// hands each event to its play operation.
class tovask : public QWidget {
  Q_OBJECT

 public:
  // `random` is the deal's random source, by default re-seeded from the steady clock; `messages`
  // takes the warning, by default shown to the player in a modal box; `clock` times the moment
  // after the end of a game in which もう一度 takes no key, by default the system's steady clock.
  explicit tovask(std::unique_ptr<play::RandomSource> random = nullptr,
                  std::unique_ptr<window::MessageBox> messages = nullptr,
                  window::SteadyClock clock = window::systemSteadyClock(),
                  QWidget* parent = nullptr);
  ~tovask() override;

  const play::PlayState& playState() const { return state_; }
  // How large the game is drawn in the window now.
  const window::Zoom& zoom() const { return zoom_; }
  // The game's size at the design's zoom, with its margins: the restored window's least size.
  QSize gameSize() const { return gameSize_; }

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void applyWindowDesign();
  void nameForScreenReaders();
  void setUpKeyboard(window::SteadyClock clock);
  void measureGame();
  void keepEveryControlInView();
  void offerFullScreen();
  void connectEvents();
  void applyZoom(const window::Zoom& zoom);
  void gameEnded(const play::GameEnd& end);

  play::PlayState state_;
  std::unique_ptr<play::RandomSource> random_;
  std::unique_ptr<window::MessageBox> messages_;
  window::Controls controls_;
  window::ZoomedLabelArray label1_;
  window::ZoomedLabelArray label2_;
  QTimer timer1_;
  window::GameWidgets widgets_;  // each looked up once, here
  window::WindowBinding binding_;
  window::CardGridFocus* cardGrid_ = nullptr;  // owned by this window; made after the cards
  window::CardGridAccessibility* cardGridAccess_ = nullptr;  // a child of the grid
  window::LateKeyGuard* lateKeys_ = nullptr;                 // a child of もう一度
  window::GameEndNotice* endNotice_ = nullptr;               // a child of もう一度
  QSize gameSize_;  // what holds every control, with its margins
  window::Zoom zoom_;
};
