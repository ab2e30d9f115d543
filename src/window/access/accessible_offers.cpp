// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_offers.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace window {
namespace {

struct Offer {
  InterfaceMaker make;
  bool drawing = false;
  const QMetaObject* type = nullptr;  // what the object was as it was offered
};

QHash<const QObject*, Offer>& offers() {
  static QHash<const QObject*, Offer> byObject;
  return byObject;
}

// Asked once for each class name of the object, most derived first; answers on the first, and
// only while the object is what it was as it was offered: a widget being destroyed, which Qt may
// still ask about as it gives up the focus, is only a QWidget by then.
QAccessibleInterface* offeredInterface(const QString& className, QObject* object) {
  if (!object) return nullptr;
  const auto offer = offers().constFind(object);
  if (offer == offers().constEnd() || object->metaObject() != offer->type ||
      className != QLatin1String(offer->type->className()))
    return nullptr;
  return offer->make(*object);
}

QAccessible::UpdateHandler passedOnTo = nullptr;

// Qt tells every client of what each widget does: a label shown, hidden, enabled or given a
// text. A drawing is no part of the tree, and an event that named one would send a client to an
// object it cannot place, 100 of them as the board locks. Qt hands events to the platform's
// bridge only while no handler is installed, so this one steps aside for each event it passes.
void passOnAllButDrawings(QAccessibleEvent* event) {
  if (isDrawing(event->object())) return;
  if (passedOnTo) return passedOnTo(event);
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(passOnAllButDrawings);
}

void installOnce() {
  static const bool installed = [] {
    QAccessible::installFactory(offeredInterface);
    passedOnTo = QAccessible::installUpdateHandler(passOnAllButDrawings);
    return true;
  }();
  Q_UNUSED(installed);
}

// A drawing's interface, for a client in the process that asks for one: it names nothing.
class Drawing : public QAccessibleWidget {
 public:
  explicit Drawing(QWidget& widget) : QAccessibleWidget(&widget, QAccessible::StaticText) {}

  QString text(QAccessible::Text) const override { return {}; }
};

class WindowWithoutDrawings : public QAccessibleWidget {
 public:
  explicit WindowWithoutDrawings(QWidget& window) : QAccessibleWidget(&window) {}

  int childCount() const override { return static_cast<int>(children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> kept = children();
    if (index < 0 || index >= kept.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(kept.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> children() const {
    QList<QWidget*> kept;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child && !child->isWindow() && !isDrawing(child)) kept.append(child);
    }
    return kept;
  }
};

QWidget& widgetOf(QObject& object) {
  return static_cast<QWidget&>(object);
}

void offer(QObject& object, Offer offer) {
  installOnce();
  offer.type = object.metaObject();
  offers().insert(&object, std::move(offer));
  QObject::connect(&object, &QObject::destroyed, [](QObject* gone) { offers().remove(gone); });
}

}  // namespace

void offerInterface(QObject& object, InterfaceMaker make) {
  offer(object, {std::move(make)});
}

void offerAsDrawing(QWidget& widget) {
  offer(widget, {[](QObject& object) { return new Drawing(widgetOf(object)); }, true});
}

bool isDrawing(const QObject* object) {
  const auto offer = offers().constFind(object);
  return offer != offers().constEnd() && offer->drawing;
}

void offerWindow(QWidget& window) {
  offerInterface(window,
                 [](QObject& object) { return new WindowWithoutDrawings(widgetOf(object)); });
}

}  // namespace window
