#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "design.h"

class QWidget;

namespace window {

QString toQString(std::string_view utf8);
QColor toColor(Rgb rgb);

// Colours, transparency, alignment and font of `design` on `widget` (a label or a button).
void applyLook(QWidget& widget, const ControlDesign& design);

}  // namespace window
