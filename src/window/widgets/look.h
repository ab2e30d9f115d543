// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "design.h"

class QWidget;

namespace window {

// Colours, transparency and alignment of `design` on `widget` (a label or a button). The font
// follows the zoom, and is the control's own business.
void applyLook(QWidget& widget, const ControlDesign& design);

}  // namespace window
