// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QStyleOptionButton>
#include <functional>
#include <map>

class QPainter;

namespace window {

// A cache of pictures of the buttons' panels last drawn, so that a button painted again in a look
// it has shown is copied, as Qt's styles copy it from Qt's cache of pictures when that has room:
// drawn anew, a panel's rounded and shaded frame costs a full-HD zoom some 0.2 ms at each paint. A
// look is kept from its second paint on. Each picture is drawn at the painter's device pixels and
// copied to the panel's top-left corner, as Qt's styles do. It keeps enough looks for the window's
// three buttons in a game, enabled or not, with the focus, pressed or under the mouse, and for the
// message box's; the least lately drawn goes first, and a look it let go is drawn again.
class PanelCache {
 public:
  static constexpr int kKept = 12;

  using DrawPanel = std::function<void(QPainter&, const QStyleOptionButton&)>;
  // The panel of `option` on `painter`, copied from its picture, which `draw` draws unless kept.
  // Where the painter turns or shears, `draw` draws the panel on it, as Qt's styles do.
  void paint(QPainter& painter, const QStyleOptionButton& option, const DrawPanel& draw);

  int count() const { return static_cast<int>(panels_.size()); }

 private:
  // What a panel shows: all that Qt's styles name their own pictures of panels by.
  struct Look {
    QSize size;
    qreal devicePixelRatio;
    int state, direction, features;
    qint64 palette;
    bool operator<(const Look& other) const;
  };
  struct Panel {
    QImage image;
    quint64 drawn;  // when last, counted in panels painted
  };

  // The picture of `look`, drawn by `draw` if seen before; null for a look seen the first time.
  const QImage* picture(const Look& look, const QStyleOptionButton& option, const DrawPanel& draw);
  // Whether `look`, not kept, was painted before, and so is to be kept from now on. A look painted
  // for the first time is noted as seen; one painted before is no longer noted, for it is kept.
  bool paintedBefore(const Look& look);
  // Makes room for one more look, where `looks` holds kKept.
  template <typename Map>
  static void forgetLeastLately(Map& looks);
  static quint64 drawnAt(const Panel& panel) { return panel.drawn; }
  static quint64 drawnAt(quint64 seen) { return seen; }

  std::map<Look, Panel> panels_;
  std::map<Look, quint64> seen_;  // looks painted once, not kept, and when
  quint64 paints_ = 0;
};

}  // namespace window
