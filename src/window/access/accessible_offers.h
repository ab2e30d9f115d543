// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>
#include <functional>

class QObject;
class QWidget;

namespace window {

// What screen readers are told the game's own objects are. Qt asks one factory, once, for the
// accessible interface of each object it meets: an object offered here gets the interface it was
// offered, any other Qt's own. The offer holds while the object is what it was as it was offered,
// and not while it is being destroyed.
using InterfaceMaker = std::function<QAccessibleInterface*(QObject&)>;
void offerInterface(QObject& object, InterfaceMaker make);

// `widget` draws what an object offered elsewhere tells, a card's side: it is no part of the
// tree, it names nothing, and no event names it, so that a client meets each card once, and
// never a face that lies down.
void offerAsDrawing(QWidget& widget);
bool isDrawing(const QObject* object);

// The window's interface: its child widgets that are no drawings, in the order Qt keeps them.
void offerWindow(QWidget& window);

}  // namespace window
