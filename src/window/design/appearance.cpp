// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appearance.h"

#include "fonts.h"
#include "text_style.h"

namespace window {

void installAppearance() {
  installFontStandIns();
  setUpFontEngine();
  installTextStyle();
}

}  // namespace window
