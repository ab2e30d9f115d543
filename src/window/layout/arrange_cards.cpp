// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrange_cards.h"

namespace window {
namespace {

// Steps each card of `cards` from the template by its own width and height. The template is read
// afresh for every card, and the sums are kept in double precision.
void placeGrid(const play::PlayState& state, PlacedLabelArray& cards, bool shown) {
  for (int row = 0; row < state.gridRows; ++row) {
    for (int col = 1; col <= state.gridCols; ++col) {
      PlacedLabel& card = cards.element(col + row * state.gridCols);
      card.setVisible(shown);
      const PlacedLabel& model = cards.element(0);
      card.setLeft(model.left() + model.width() * col);
      card.setTop(model.top() + model.height() * row);
    }
  }
}

}  // namespace

void ArrangeCards(play::PlayState& state, LayoutOps& window) {
  for (int i = 1; i <= play::kCardCount; ++i) {
    window.Label1().create(i);
    window.Label2().create(i);
  }
  PlacedLabel& faceModel = window.Label1().element(0);
  PlacedLabel& backModel = window.Label2().element(0);
  faceModel.setVisible(false);
  backModel.setTop(faceModel.top());
  backModel.setLeft(faceModel.left());
  backModel.setVisible(false);

  state.gridCols = 10;
  state.gridRows = 5;
  placeGrid(state, window.Label1(), false);
  placeGrid(state, window.Label2(), true);

  window.Command2().setEnabled(false);
  window.Command3().setEnabled(false);
}

}  // namespace window
