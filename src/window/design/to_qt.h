#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "design.h"

namespace window {

// The design's plain values as Qt takes them.
QString toQString(std::string_view utf8);
QColor toColor(Rgb rgb);

}  // namespace window
