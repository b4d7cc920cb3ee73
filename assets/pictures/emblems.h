// The ornaments above the letter on the court cards: the king's crown, the
// queen's tiara and the jack's crossed swords.
#pragma once

#include <QPainter>
#include <QPointF>

// Each emblem is drawn about 30 pixels wide, centred on `centre`.
void DrawCrown(QPainter& painter, QPointF centre);
void DrawTiara(QPainter& painter, QPointF centre);
void DrawSwords(QPainter& painter, QPointF centre);
