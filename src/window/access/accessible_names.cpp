// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_names.h"

namespace window {
namespace {

// Composes the Japanese phrases by joining fragments with "、"; both card names start from this
// one, so a card's position is heard before its side.
QString cardName(int position) {
  return QStringLiteral("%1番のカード").arg(position);
}

}  // namespace

QString faceDownCardName(int position) {
  return cardName(position) + QStringLiteral("、裏向き");
}

QString faceUpCardName(int position, const QString& number) {
  const QString faceUp = cardName(position) + QStringLiteral("、表向き");
  // An empty number adds no separator, so the name never ends in a dangling "、".
  return number.isEmpty() ? faceUp : faceUp + QStringLiteral("、") + number;
}

QString cardGridName(int rows, int columns) {
  // Each arg() fills the lowest marker left, so rows must come before columns.
  return cardGridNews(QStringLiteral("%1行%2列").arg(rows).arg(columns));
}

QString cardGridNews(const QString& news) {
  return QStringLiteral("カード、") + news;
}

QString judgementNews(bool foundAPair) {
  return foundAPair ? QStringLiteral("そろいました") : QStringLiteral("はずれ");
}

QString gameEndReason(const play::GameEnd& end) {
  if (end.reason == play::GameEnd::Reason::TimeOut) return QStringLiteral("時間切れ");
  // Reached for every reason but TimeOut.
  return QStringLiteral("全部そろいました、残り時間 %1秒").arg(end.secondsLeft);
}

}  // namespace window
