/*
 * Decodes UTF-8 text by its length, needing no terminator, and makes opaque Qt colours.
 */
#include "to_qt.h"

namespace window {

QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QColor toColor(Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace window
