// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game with a board that a test knows before the deal: every pair lies side by side in its
// row, cards 1 and 2, 3 and 4, and so on, so that a player who knows it clears the board well
// within the countdown, and the game ends at its last pair. The window is the game's own; the
// process around it is the least that shows it, without the game's command line or its handling
// of signals.
#include <QApplication>
#include <memory>

#include "drawing_setup.h"
#include "fonts.h"
#include "random_source.h"
#include "tovask.h"

namespace {

// Each position draws once, as no number is drawn a third time: draw n of a deal gives the number
// n / 2 + 1.
class PairsSideBySide : public play::RandomSource {
 public:
  void reseedFromClock() override {}
  float next() override {
    const int draw = draws_++ % 50;
    return (static_cast<float>(draw / 2) + 0.5f) / 25.0f;
  }

 private:
  int draws_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  window::setUpFontEngine();
  QApplication application(argc, argv);
  window::setUpDrawing();
  tovask game(std::make_unique<PairsSideBySide>());
  game.showMaximized();
  return QApplication::exec();
}
