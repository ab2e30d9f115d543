#include "style.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QStringList>

namespace window {
QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

QColor toColor(Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

void installFontStandIns() {
  const QString family = toQString(kWindow.fontFamily);
  // A family that already has substitutes is left alone, so repeated calls from designFont do not
  // add the list again.
  if (!QFont::substitutes(family).isEmpty()) return;
  QStringList standIns;
  for (const char* name : kFontStandIns) standIns << QString::fromUtf8(name);
  QFont::insertSubstitutions(family, standIns);
}

QFont designFont(FontDesign design) {
  installFontStandIns();
  QFont font(toQString(kWindow.fontFamily));
  font.setPointSizeF(design.points);
  font.setBold(design.bold);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  return font;
}

void applyLook(QWidget& widget, const ControlDesign& design) {
  QPalette palette = widget.palette();
  if (design.background) palette.setColor(QPalette::Window, toColor(*design.background));
  if (design.foreground) {
    palette.setColor(QPalette::WindowText, toColor(*design.foreground));
    palette.setColor(QPalette::ButtonText, toColor(*design.foreground));
  }
  widget.setPalette(palette);
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    label->setAutoFillBackground(design.background.has_value());
    const Qt::Alignment horizontal =
        design.align == TextAlign::Left ? Qt::AlignLeft : Qt::AlignHCenter;
    label->setAlignment(horizontal | Qt::AlignVCenter);
  }
  widget.setFont(designFont(design.font));
}

void drawFrame(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
  // The side bands fill only the height between the top and bottom bands, so corners are not
  // painted twice, which would show in a translucent colour.
  const int inner = rect.height() - 2 * width;
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
  // QRect::bottom() is the last row inside: with top 0, height 10 and width 2 it is 9, and the
  // band starts at 9 - 2 + 1 = 8.
  painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
  painter.fillRect(QRect(rect.left(), rect.top() + width, width, inner), colour);
  painter.fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, inner), colour);
}

void drawSingleBorder(QPainter& painter, const QRect& rect) {
  drawFrame(painter, rect, 1, Qt::black);
}

std::unique_ptr<QMessageBox> makeMessageBox(std::string_view prompt, std::string_view title,
                                            QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, toQString(title), toQString(prompt),
                                           QMessageBox::Ok, parent);
  box->setWindowModality(Qt::ApplicationModal);
  return box;
}

}  // namespace window
