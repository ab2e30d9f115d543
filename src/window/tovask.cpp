#include "tovask.h"

#include <QIcon>
#include <QMessageBox>

#include "accessible_names.h"
#include "arrange_cards.h"
#include "design.h"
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

// The backs and the faces say where they lie and which side is up; the two boxes say what they
// count, which only the label beside them shows.
void tovask::nameForScreenReaders() {
  for (int p = 1; p <= play::kCardCount; ++p) {
    label2_.element(p).setAccessibleNaming(
        [p](const QString&) { return window::faceDownCardName(p); });
    label1_.element(p).setAccessibleNaming(
        [p](const QString& number) { return window::faceUpCardName(p, number); });
  }
  const auto nameBoxBy = [this](const char* box, const char* caption) {
    controls_.label(box).setAccessibleNaming(
        [caption = window::toQString(window::control(caption).text)](const QString& text) {
          return window::boxName(caption, text);
        });
  };
  nameBoxBy("Label3", "Label5");
  nameBoxBy("Label4", "Label6");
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
