// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_region.h"

#include <QEvent>
#include <QPolygon>
#include <QWidget>

#include "base/region.h"
#include "window_drag.h"

namespace {

QRegion PolygonRegion(std::string_view text) {
  QPolygon polygon;
  for (const TPoint& point : ParseRegion(text)) polygon << QPoint(point.X, point.Y);
  return QRegion(polygon, Qt::OddEvenFill);
}

}  // namespace

TFormRegion::TFormRegion(QWidget* window, std::string_view region)
    : QObject(window), Region(region), Outline(PolygonRegion(region)), Window(window) {
  Apply();
  window->installEventFilter(this);
  // Client drag: a press that reaches the window itself (the whole table while
  // it is locked) drags it.
  new TWindowDrag(window, [](QPoint) { return true; });
}

bool TFormRegion::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Window && event->type() == QEvent::Resize) Apply();
  return false;
}

// The coordinates are fixed: the shape stays in place at any size.
void TFormRegion::Apply() { Window->setMask(Outline); }

TCaptionRegion::TCaptionRegion(QWidget* surface, std::string_view region)
    : QObject(surface->window()), Region(region), Band(PolygonRegion(region)) {
  new TWindowDrag(surface, [this](QPoint place) { return Band.contains(place); });
}
