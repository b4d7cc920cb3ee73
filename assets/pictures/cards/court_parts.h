// SPDX-License-Identifier: GPL-3.0-or-later
// The parts every court figure is built from: the suit's clothes, the
// drawing helpers, the body, the face and the crown. The half figure is drawn
// about the card's centre, upward: x from -30 to 30, y from about -50 (the
// frame's top) to 0 (the line between the two halves).
#pragma once

#include "court_figure.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

struct Dress {
  QColor cloth, clothShade;    // robe or tunic
  QColor trim, trimShade;      // borders, crown and sceptre metal
  QColor jewel;                // stones in the crown, the rose
  QColor hair, hairShade;
};

inline const QColor Ink(52, 36, 28);
inline const QColor Skin(248, 222, 196);
inline const QColor SkinShade(222, 176, 146);
// Lips and cheeks keep their green well up, so a spade card stays free of red ink.
inline const QColor Lips(186, 100, 96);
inline const QColor Linen(250, 248, 240);
inline const QColor LinenShade(200, 200, 204);
inline const QColor Eye(44, 38, 40);

// Where the face's centre sits.
inline constexpr double HeadY = -30.5;

Dress DressOf(Suit suit, Court court);

QBrush Shaded(const QColor& light, const QColor& dark, QPointF from, QPointF to);
void Fill(QPainter& painter, const QPainterPath& path, const QBrush& brush, double line = 0.6);
void Stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, double width);
QPainterPath Line(QPointF a, QPointF b);
QPainterPath Curve(QPointF a, QPointF control, QPointF b);
QPainterPath Ellipse(QPointF centre, double rx, double ry);

// Robe over the shoulders, down to the middle line, and the neck.
void DrawBody(QPainter& painter, const Dress& dress);
// A forearm raised from the side of the body, its cuff and the hand closed
// round a shaft.
void DrawArm(QPainter& painter, const Dress& dress, QPointF elbow, QPointF hand);
// Face at HeadY; a queen's eyes get lashes.
void DrawFace(QPainter& painter, bool lashes);
// A crown band on the brow with `points` spikes, each tipped with a pearl.
void DrawCrown(QPainter& painter, const Dress& dress, double baseY, double height, double halfWidth, int points);
