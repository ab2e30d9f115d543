// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "design.h"

class QWidget;

namespace window {

// The colours of `design` on `widget` (a label or a button): its background, where it has one, and
// its text's.
void applyColours(QWidget& widget, const ControlDesign& design);

}  // namespace window
