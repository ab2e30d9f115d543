#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <memory>
#include <string_view>

#include "design.h"

class QLabel;
class QMessageBox;
class QPainter;
class QRect;
class QWidget;

namespace window {

QColor toColor(Rgb rgb);
QString toQString(std::string_view utf8);

// The design's font family, which no Linux desktop has, stands for a Japanese proportional
// Gothic; these are asked for in its place, in this order.
inline constexpr const char* kFontStandIns[] = {
    "MS PGothic", "IPAPGothic", "IPA Pゴシック", "Noto Sans CJK JP", "VL PGothic", "TakaoPGothic",
};

// Makes the design's font family resolve to the first stand-in the system has.
void installFontStandIns();

QFont designFont(FontDesign font);

// Colours, transparency, alignment and font of `design` on `widget` (a label or a button).
void applyLook(QWidget& widget, const ControlDesign& design);

// A frame `width` pixels wide just inside `rect`, filled as four bands rather than stroked: the
// bands' edges fall on whole device pixels at scale factors 1 and 2, so the line stays sharp and
// every corner closed.
void drawFrame(QPainter& painter, const QRect& rect, int width, const QColor& colour);

void drawSingleBorder(QPainter& painter, const QRect& rect);

// The window's one kind of message: modal, a prompt and a title, a single OK button, no icon.
std::unique_ptr<QMessageBox> makeMessageBox(std::string_view prompt, std::string_view title,
                                            QWidget* parent);

}  // namespace window
