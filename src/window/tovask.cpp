#include "tovask.h"

#include <QIcon>
#include <QMessageBox>

#include "arrange_cards.h"
#include "design.h"
#include "game_end_focus.h"
#include "play.h"
#include "style.h"

namespace {

std::unique_ptr<play::RandomSource> orClockSeeded(std::unique_ptr<play::RandomSource> random) {
  return random ? std::move(random) : std::make_unique<play::ClockSeededRandom>();
}

}  // namespace

tovask::tovask(std::unique_ptr<play::RandomSource> random, QWidget* parent)
    : QWidget(parent),
      random_(orClockSeeded(std::move(random))),
      controls_(*this),
      label1_(controls_.label("Label1")),
      label2_(controls_.label("Label2")),
      command1_(controls_.button("Command1")),
      command2_(controls_.button("Command2")),
      command3_(controls_.button("Command3")),
      timer1_(this),
      timer1Binding_(timer1_) {
  applyWindowDesign();
  window::ArrangeCards(state_, *this);
  nameForScreenReaders();
  setUpKeyboard();
  connectEvents();
}

tovask::~tovask() = default;

void tovask::applyWindowDesign() {
  const window::WindowDesign& design = window::kWindow;
  setObjectName(QStringLiteral("tovask"));
  setWindowTitle(window::toQString(design.caption));
  setWindowIcon(QIcon(QStringLiteral(":/tovask.ico")));
  QPalette background = palette();
  background.setColor(QPalette::Window, window::toColor(design.background));
  setPalette(background);
  setAutoFillBackground(true);
  setFont(window::designFont(design.font));
  resize(window::pixelRect({0, 0, design.clientWidth, design.clientHeight}).size());
  timer1_.setObjectName(QStringLiteral("Timer1"));
}

// The cards are named by the card grid, which knows which side is up. Each box is labelled by
// the caption beside it: a screen reader speaks the caption, then the box's text, and an empty
// box by its caption alone, once.
void tovask::nameForScreenReaders() {
  controls_.label("Label5").setBuddy(&controls_.label("Label3"));
  controls_.label("Label6").setBuddy(&controls_.label("Label4"));
  new window::GameEndFocus(controls_.button("Command3"), controls_.label("Label4"));
}

// The tab chain runs through the three buttons and then the card grid, and the window opens with
// the focus on the first button.
void tovask::setUpKeyboard() {
  cardGrid_ = new window::CardGridFocus(label1_, label2_, state_.gridCols, state_.gridRows, this);
  setTabOrder(&controls_.button("Command1"), &controls_.button("Command2"));
  setTabOrder(&controls_.button("Command2"), &controls_.button("Command3"));
  setTabOrder(&controls_.button("Command3"), cardGrid_);
  controls_.button("Command1").setFocus();
}

void tovask::connectEvents() {
  connect(&controls_.button("Command1"), &QPushButton::clicked, this,
          [this] { play::Deal(state_, *this, *random_); });
  connect(&label2_, &window::DesignLabelArray::clicked, this,
          [this](int position) { play::TurnCard(state_, *this, position); });
  connect(&controls_.button("Command2"), &QPushButton::clicked, this,
          [this] { play::Judge(state_, *this); });
  connect(&timer1_, &QTimer::timeout, this, [this] { play::Tick(state_, *this); });
  connect(&controls_.button("Command3"), &QPushButton::clicked, this,
          [this] { play::PlayAgain(state_, *this); });
}

void tovask::MsgBox(const std::string& prompt, const std::string& title) {
  window::makeMessageBox(prompt, title, this)->exec();
}
