// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_style.h"

#include <QApplication>
#include <QCache>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace window {
namespace {

// Glyphs this large and larger, in device pixels, the font engine draws as outlines rather than
// from its cache of rendered glyphs; Qt reads the same setting.
double largestCachedGlyph() {
  static const int size = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
  return size > 0 ? size : 64;
}

// Whether the family the font resolves to has a bold face, or the engine makes one up. Asked on
// every paint of a large bold text; the answer is the same for a family while the program runs.
bool hasOwnBold(const QFont& font) {
  static QHash<QString, bool> known;
  const QString family = QFontInfo(font).family();
  const auto found = known.constFind(family);
  if (found != known.constEnd()) return *found;
  bool bold = false;
  for (const QString& style : QFontDatabase::styles(family)) {
    bold = bold || QFontDatabase::weight(family, style) >= QFont::DemiBold;
  }
  known.insert(family, bold);
  return bold;
}

// Whether the font engine draws the painter's glyphs as outlines, as it does at this size and
// larger, rather than from its cache of rendered glyphs.
bool drawnAsOutlines(const QPainter& painter) {
  const QFont& font = painter.font();
  const double pixels = font.pixelSize() > 0
                            ? font.pixelSize()
                            : font.pointSizeF() * painter.device()->logicalDpiY() / 72;
  const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
  return pixels * scale >= largestCachedGlyph();
}

bool losesItsBold(const QPainter& painter) {
  return painter.font().bold() && drawnAsOutlines(painter) && !hasOwnBold(painter.font());
}

// Where the baseline of `text` starts so that `flags` place it in `rect`: centred by its ink, or
// against an edge by its advance and line. A centred text starts on a whole pixel, so that the
// glyphs, which the engine draws from whole pixels, fill exactly the room that was measured.
QPointF baselineOrigin(const QFont& font, const QRect& rect, int flags, const QString& text) {
  const QFontMetricsF metrics(font);
  const QRectF ink = metrics.tightBoundingRect(text);
  const auto centred = [](int start, int room, double inkStart, double inkLength) {
    return start + std::floor((room - inkLength) / 2) - inkStart;
  };
  double x = rect.left();
  if (flags & Qt::AlignHCenter) x = centred(rect.left(), rect.width(), ink.left(), ink.width());
  if (flags & Qt::AlignRight) x = rect.left() + rect.width() - metrics.horizontalAdvance(text);
  double y = rect.top() + metrics.ascent();
  if (flags & Qt::AlignVCenter) y = centred(rect.top(), rect.height(), ink.top(), ink.height());
  if (flags & Qt::AlignBottom) y = rect.top() + rect.height() - metrics.descent();
  return {x, y};
}

// The engine thickens a made-up bold by a 24th of the glyphs' size, half on each side.
double thickening(const QFont& font) {
  return QFontInfo(font).pixelSize() / 24.0;
}

// The glyphs' outlines filled, as the engine fills them at this size, and thickened where the
// engine would have made the bold up.
void drawOutline(QPainter& painter, QPointF origin, const QString& text, const QBrush& brush) {
  QPainterPath outline;
  outline.addText(origin, painter.font(), text);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(outline, brush);
  if (!losesItsBold(painter)) return;
  painter.strokePath(
      outline, QPen(brush, thickening(painter.font()), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A copy of a picture painted on `canvas`, to keep and copy from at `scale`. An image keeps the
// paint engine it was painted with, with all its buffers, for as long as it lives; its copy has
// none. Its scale is set once here, since setting it on a shared image copies the pixels.
QImage kept(const QImage& canvas, double scale) {
  QImage copy = canvas.copy();
  copy.setDevicePixelRatio(scale);
  return copy;
}

// A text's outline, drawn in device pixels, and where its top-left pixel lies from the device
// pixel that holds the text's origin.
struct Picture {
  QImage image;
  QPoint offset;
};

// Filling an outline costs the painter some ten times what copying it does, and stroking one a
// hundred times: 0.4 ms for the two glyphs of 判定 at a 4K screen's zoom. Each text is drawn once
// for each font and place within a device pixel, then copied, and so looks the same at every
// paint. The share of each pixel that its glyphs cover is kept beside it, so that the same text in
// another colour, a caption that turns from grey to black, is only filled in, some ten times
// quicker than drawn. The window forgets them all when its zoom changes, so that they hold only
// what the current size shows.
class DrawnTexts {
 public:
  // Null for a picture too large to keep.
  const Picture* picture(const QString& text, const QFont& font, const QColor& colour, double scale,
                         QPointF fraction) {
    const QString shapeKey = QStringLiteral("%1\x1f%2\x1f%3\x1f%4\x1f%5")
                                 .arg(text, font.key())
                                 .arg(scale)
                                 .arg(fraction.x())
                                 .arg(fraction.y());
    const QString key = shapeKey + QLatin1Char('\x1f') + colour.name(QColor::HexArgb);
    if (const Picture* known = pictures_.object(key)) return known;
    Picture* drawn;
    if (const Picture* cover = covers_.object(shapeKey)) {
      drawn = new Picture{filledIn(cover->image, colour, scale), cover->offset};
    } else {
      drawn = new Picture(draw(text, font, colour, scale, fraction));
      // In an opaque colour, the picture's alpha is the glyphs' cover.
      if (colour.alpha() == 255) {
        auto* cover =
            new Picture{drawn->image.convertToFormat(QImage::Format_Alpha8), drawn->offset};
        covers_.insert(shapeKey, cover, cover->image.sizeInBytes());
      }
    }
    return pictures_.insert(key, drawn, drawn->image.sizeInBytes()) ? drawn : nullptr;
  }
  void forget() {
    pictures_.clear();
    covers_.clear();
  }
  qsizetype bytes() const { return pictures_.totalCost() + covers_.totalCost(); }

 private:
  static Picture draw(const QString& text, const QFont& font, const QColor& colour, double scale,
                      QPointF fraction) {
    QPainterPath outline;
    outline.addText(QPointF(), font, text);
    const double margin = thickening(font) / 2 + 1;
    const QRectF reach = outline.boundingRect().adjusted(-margin, -margin, margin, margin);
    const QRectF inDevice(reach.topLeft() * scale + fraction, reach.size() * scale);
    const QPoint topLeft(std::floor(inDevice.left()), std::floor(inDevice.top()));
    const QPoint bottomRight(std::ceil(inDevice.right()), std::ceil(inDevice.bottom()));
    QImage canvas(QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
      QPainter painter(&canvas);
      painter.translate(fraction - QPointF(topLeft));
      painter.scale(scale, scale);
      painter.setFont(font);
      drawOutline(painter, QPointF(), text, colour);
    }
    return {kept(canvas, scale), topLeft};
  }

  // `colour` where `cover` says, each pixel as much as it is covered. A painter's composition
  // would take four times as long as this table of the 256 shades.
  static QImage filledIn(const QImage& cover, const QColor& colour, double scale) {
    const QRgb full = qPremultiply(colour.rgba());
    const auto share = [](uint channel, uint alpha) {
      const uint product = channel * alpha + 128;
      return (product + (product >> 8)) >> 8;
    };
    QRgb shades[256];
    for (uint alpha = 0; alpha < 256; ++alpha) {
      shades[alpha] = qRgba(share(qRed(full), alpha), share(qGreen(full), alpha),
                            share(qBlue(full), alpha), share(qAlpha(full), alpha));
    }
    QImage filled(cover.size(), QImage::Format_ARGB32_Premultiplied);
    const int width = cover.width();
    for (int y = 0; y < cover.height(); ++y) {
      const uchar* alpha = cover.constScanLine(y);
      auto* pixel = reinterpret_cast<QRgb*>(filled.scanLine(y));
      for (int x = 0; x < width; ++x) pixel[x] = shades[alpha[x]];
    }
    filled.setDevicePixelRatio(scale);
    return filled;
  }

  // A 4K screen's texts of a whole game take some 5 MB, a third of them the seconds, each shown
  // once a game: the least lately drawn go first. Their covers take a quarter of that.
  QCache<QString, Picture> pictures_{4 * 1024 * 1024};
  QCache<QString, Picture> covers_{1024 * 1024};
};

DrawnTexts& drawnTexts() {
  static DrawnTexts texts;
  return texts;
}

// Copies the outline drawn before where the painter maps the origin onto whole device pixels by
// a scale alone, as it paints a widget; draws it anew under any other transform or brush.
void drawOutlineOnce(QPainter& painter, QPointF origin, const QString& text, const QBrush& brush) {
  const QTransform device = painter.deviceTransform();
  if (brush.style() != Qt::SolidPattern || device.type() > QTransform::TxScale ||
      device.m11() != device.m22()) {
    drawOutline(painter, origin, text, brush);
    return;
  }
  const QPointF at = device.map(origin);
  const QPoint whole(std::floor(at.x()), std::floor(at.y()));
  const Picture* picture =
      drawnTexts().picture(text, painter.font(), brush.color(), device.m11(), at - whole);
  if (!picture) {
    drawOutline(painter, origin, text, brush);
    return;
  }
  painter.drawImage(device.inverted().map(QPointF(whole + picture->offset)), picture->image);
}

// One line of `text`, from `origin`, bold as the font says whatever its size.
void drawLine(QPainter& painter, QPointF origin, const QString& text, const QBrush& brush) {
  painter.save();
  if (drawnAsOutlines(painter)) {
    drawOutlineOnce(painter, origin, text, brush);
  } else {
    painter.setPen(QPen(brush, painter.pen().widthF()));
    painter.drawText(origin, text);
  }
  painter.restore();
}

// What a button's panel shows: all that Qt's style names its own pictures of panels by.
struct PanelLook {
  QSize size;
  qreal pixelRatio;
  int state, direction, features;
  qint64 palette;

  bool operator<(const PanelLook& other) const {
    return std::make_tuple(size.width(), size.height(), pixelRatio, state, direction, features,
                           palette) <
           std::make_tuple(other.size.width(), other.size.height(), other.pixelRatio, other.state,
                           other.direction, other.features, other.palette);
  }
};

// The pictures of the panels last drawn, at most kKeptButtonPanels; the least lately drawn goes.
class ButtonPanels {
 public:
  // The picture of `look`, drawn by `draw` on a painter at its top-left corner unless kept.
  template <typename Draw>
  const QImage& picture(const PanelLook& look, Draw draw) {
    ++draws_;
    auto found = panels_.find(look);
    if (found == panels_.end()) {
      if (panels_.size() >= kKeptButtonPanels) {
        panels_.erase(std::min_element(panels_.begin(), panels_.end(), [](auto& a, auto& b) {
          return a.second.drawn < b.second.drawn;
        }));
      }
      QImage canvas(look.size * look.pixelRatio, QImage::Format_ARGB32_Premultiplied);
      canvas.setDevicePixelRatio(look.pixelRatio);
      canvas.fill(Qt::transparent);
      QPainter painter(&canvas);
      draw(painter);
      painter.end();
      found = panels_.emplace(look, Panel{kept(canvas, look.pixelRatio), 0}).first;
    }
    found->second.drawn = draws_;
    return found->second.image;
  }
  void forget() { panels_.clear(); }
  int count() const { return static_cast<int>(panels_.size()); }

 private:
  struct Panel {
    QImage image;
    quint64 drawn;  // when last, counted in panels drawn
  };

  std::map<PanelLook, Panel> panels_;
  quint64 draws_ = 0;
};

ButtonPanels& buttonPanels() {
  static ButtonPanels panels;
  return panels;
}

}  // namespace

TextStyle::~TextStyle() {
  forgetDrawnTexts();
  forgetButtonPanels();
}

void TextStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                             const QPalette& palette, bool enabled, const QString& text,
                             QPalette::ColorRole textRole) const {
  const bool oneLine = !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('&'));
  const bool dithered = !enabled && proxy()->styleHint(SH_DitherDisabledText);
  if (text.isEmpty() || !oneLine || dithered) {
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    return;
  }
  const QBrush brush =
      textRole == QPalette::NoRole ? painter->pen().brush() : palette.brush(textRole);
  const QPointF origin = baselineOrigin(painter->font(), rect, flags, text);
  painter->save();
  // A label asks for the direction of its text's own script, whatever the window's.
  if (flags & Qt::TextForceLeftToRight) painter->setLayoutDirection(Qt::LeftToRight);
  if (flags & Qt::TextForceRightToLeft) painter->setLayoutDirection(Qt::RightToLeft);
  // Disabled text, as the style draws it: a light copy a pixel down and to the right, under it.
  if (!enabled && proxy()->styleHint(SH_EtchDisabledText)) {
    drawLine(*painter, origin + QPointF(1, 1), text, palette.light());
  }
  drawLine(*painter, origin, text, brush);
  painter->restore();
}

void TextStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  // Qt's style keeps pictures only where the painter moves, or scales to the device; elsewhere it
  // draws the panel itself, and so does this.
  const bool upright = (painter->deviceTransform().type() | painter->worldTransform().type()) <=
                           QTransform::TxTranslate ||
                       painter->deviceTransform().type() == QTransform::TxScale;
  if (element != PE_PanelButtonCommand || !button || option->rect.isEmpty() || !upright) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const PanelLook look{
      option->rect.size(), painter->device()->devicePixelRatio(), static_cast<int>(option->state),
      option->direction,   static_cast<int>(button->features),    option->palette.cacheKey()};
  QStyleOptionButton atOrigin(*button);
  atOrigin.rect.moveTopLeft(QPoint(0, 0));
  painter->drawImage(option->rect.topLeft(), buttonPanels().picture(look, [&](QPainter& onPanel) {
    QProxyStyle::drawPrimitive(element, &atOrigin, &onPanel, widget);
  }));
}

void installTextStyle() {
  QApplication::setStyle(new TextStyle);
  QPixmapCache::setCacheLimit(0);
}

void forgetDrawnTexts() {
  drawnTexts().forget();
}

qsizetype drawnTextBytes() {
  return drawnTexts().bytes();
}

void forgetButtonPanels() {
  buttonPanels().forget();
}

int keptButtonPanels() {
  return buttonPanels().count();
}

}  // namespace window
