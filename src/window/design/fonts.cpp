// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QStringList>

#include "to_qt.h"

namespace window {

void installFontStandIns() {
  const QString family = toQString(kWindow.fontFamily);
  if (!QFont::substitutes(family).isEmpty()) return;
  QStringList standIns;
  for (const char* name : kFontStandIns) standIns << QString::fromUtf8(name);
  // Qt tries these in list order, so the order of kFontStandIns sets the preference.
  QFont::insertSubstitutions(family, standIns);
}

QFont designFont(FontDesign design) {
  QFont font(toQString(kWindow.fontFamily));
  font.setPointSizeF(design.points);
  font.setBold(design.bold);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

}  // namespace window
