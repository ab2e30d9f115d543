// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tovask.h"

#include <QEvent>
#include <QIcon>
#include <QShortcut>

#include "accessible_names.h"
#include "accessible_offers.h"
#include "arrange_cards.h"
#include "design.h"
#include "fonts.h"
#include "play.h"
#include "to_qt.h"

namespace {

std::unique_ptr<play::RandomSource> orClockSeeded(std::unique_ptr<play::RandomSource> random) {
  return random ? std::move(random) : std::make_unique<play::ClockSeededRandom>();
}

std::unique_ptr<window::MessageBox> orModal(std::unique_ptr<window::MessageBox> messages,
                                            QWidget* window) {
  return messages ? std::move(messages) : std::make_unique<window::ModalMessageBox>(window);
}

}  // namespace

tovask::tovask(std::unique_ptr<play::RandomSource> random,
               std::unique_ptr<window::MessageBox> messages, window::SteadyClock clock,
               QWidget* parent)
    : QWidget(parent),
      random_(orClockSeeded(std::move(random))),
      messages_(orModal(std::move(messages), this)),
      controls_(*this),
      label1_(controls_.label("Label1")),
      label2_(controls_.label("Label2")),
      timer1_(this),
      widgets_{label1_,
               label2_,
               controls_.label("Label3"),
               controls_.label("Label4"),
               controls_.button("Command1"),
               controls_.button("Command2"),
               controls_.button("Command3"),
               timer1_},
      binding_(widgets_, *messages_, [this](const play::GameEnd& end) { gameEnded(end); }) {
  // Qt 6.8 makes the window's accessible interface as the window is given its title, and keeps
  // it; Qt 6.4 and 6.11 wait until it is asked for. The window offers its own first.
  window::offerWindow(*this);
  applyWindowDesign();
  window::ArrangeCards(state_, binding_);
  setUpKeyboard(std::move(clock));
  nameForScreenReaders();
  measureGame();
  keepEveryControlInView();
  offerFullScreen();
  connectEvents();
}

// The grid and what screen readers see of it refer to the label arrays, which as members go
// before QWidget deletes the children: the grid goes first. Before it, what screen readers see of
// it, which watches the grid's focus, and would otherwise see the focus leave a grid half gone.
tovask::~tovask() {
  delete cardGridAccess_;
  delete cardGrid_;
}

void tovask::applyWindowDesign() {
  const window::WindowDesign& design = window::kWindow;
  setObjectName(QStringLiteral("tovask"));
  setWindowTitle(window::toQString(design.caption));
  // The design's .ico holds only 16 and 32 pixels: a desktop that shows the window's icon larger,
  // in a task switcher or a dock, gets the same drawing made at its size, not the 32 scaled up.
  QIcon icon(QStringLiteral(":/tovask.ico"));
  for (const int size : {64, 128, 256}) icon.addFile(QStringLiteral(":/tovask-%1.png").arg(size));
  setWindowIcon(icon);
  QPalette background = palette();
  background.setColor(QPalette::Window, window::toColor(design.background));
  setPalette(background);
  setAutoFillBackground(true);
  setFont(window::standInOnly(window::designFont(design.font)));
  resize(zoom_.pixelRect({0, 0, design.clientWidth, design.clientHeight}).size());
  timer1_.setObjectName(QStringLiteral("Timer1"));
}

// The card grid offers screen readers one item per card, named by the side that is up, and the
// labels that draw the cards as drawings, which the window does not list. Each box is labelled by
// the caption beside it: a screen reader speaks the caption, then the box's text, and an empty box
// by its caption alone, once.
void tovask::nameForScreenReaders() {
  cardGridAccess_ = new window::CardGridAccessibility(*cardGrid_);
  controls_.label("Label5").setBuddy(&widgets_.label3);
  controls_.label("Label6").setBuddy(&widgets_.label4);
  endNotice_ = new window::GameEndNotice(*this, widgets_.command3);
}

// The tab chain runs through the three buttons and then the card grid. The window opens with the
// focus on the first button: Qt gives a window that has none, once it is active, to the first
// stop of its chain, which is 混ぜ合わせ, the first control made that takes the focus. As a game
// ends, もう一度 takes the focus, but no key for a moment.
void tovask::setUpKeyboard(window::SteadyClock clock) {
  cardGrid_ = new window::CardGridFocus(label1_, label2_, state_.gridCols, state_.gridRows, this);
  setTabOrder(&widgets_.command1, &widgets_.command2);
  setTabOrder(&widgets_.command2, &widgets_.command3);
  setTabOrder(&widgets_.command3, cardGrid_);
  lateKeys_ = new window::LateKeyGuard(widgets_.command3, std::move(clock));
}

// The window opens maximized, but restored, its design's size would cut off most of the game.
// Restored, it never becomes smaller than what holds every control, with a margin on the right and
// at the bottom as wide as the space left of the cards.
void tovask::measureGame() {
  const QRect controls = childrenRect();
  const int margin = cardGrid_->geometry().left();
  gameSize_ = QSize(controls.right() + 1 + margin, controls.bottom() + 1 + margin);
}

// Maximized or full screen, the window takes the size the screen gives it, even where that is
// smaller than the game: a Wayland compositor ends the connection of a window that will not fit
// the size it set.
void tovask::keepEveryControlInView() {
  const bool screenSized = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  setMinimumSize(screenSized ? QSize(0, 0) : gameSize_);
}

void tovask::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) keepEveryControlInView();
  QWidget::changeEvent(event);
}

// The game fills the window, whatever its size: a resize comes before the window is painted at
// that size, so the player never sees the board at another.
void tovask::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  applyZoom(window::Zoom::fitting(gameSize_, size()));
}

void tovask::applyZoom(const window::Zoom& zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  controls_.setZoom(zoom);
  label1_.setZoom(zoom);
  label2_.setZoom(zoom);
  cardGrid_->setZoom(zoom);
}

// F11 puts the window in full screen and back, as in other desktop games; the board fits either.
void tovask::offerFullScreen() {
  auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
  connect(fullScreen, &QShortcut::activated, this,
          [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
}

void tovask::connectEvents() {
  // The end of the game before stands until the next is dealt: see GameEndNotice.
  connect(&widgets_.command1, &QPushButton::clicked, this, [this] {
    play::Deal(state_, binding_, *random_);
    endNotice_->withdraw();
  });
  connect(&label2_, &window::ZoomedLabelArray::clicked, this,
          [this](int position) { play::TurnCard(state_, binding_, position); });
  connect(&widgets_.command2, &QPushButton::clicked, this, [this] {
    const std::int16_t pairsBefore = state_.pairCount;
    play::Judge(state_, binding_);
    // The focus has gone on to the card grid; a player who cannot see the pair hears the verdict
    // there. (The last pair ends the game and sends the focus to もう一度 instead.)
    cardGridAccess_->tellOnFocus(window::judgementNews(state_.pairCount != pairsBefore));
  });
  connect(&timer1_, &QTimer::timeout, this, [this] { play::Tick(state_, binding_); });
  connect(&widgets_.command3, &QPushButton::clicked, this, [this] {
    play::PlayAgain(state_, binding_);
    endNotice_->playedAgain();
  });
}

// The rules tell the window once that a game ended, and why, with もう一度 already offered and
// focused: it takes no key for a moment, and screen readers are told why, once.
void tovask::gameEnded(const play::GameEnd& end) {
  lateKeys_->holdOff();
  endNotice_->tell(window::gameEndReason(end));
}
