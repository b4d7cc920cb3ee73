// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_mark.h"

#include <QApplication>
#include <QPainter>

namespace {

// The card pictures' corners are cut round with this radius.
constexpr qreal CardCornerRadius = 5.5;
// Only a control of exactly this size is taken for a card and gets a rounded outline.
const QSize CardSize(111, 152);

}  // namespace

TFocusMark::TFocusMark(QWidget* window, std::span<QWidget* const> controls)
    : QWidget(window), Controls(controls.begin(), controls.end()) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

// Runs at every focus change in the application. When no widget has the focus, the null pointer is
// not in the list, so the mark hides.
void TFocusMark::Follow(QWidget* focused) {
  if (!Controls.contains(focused) || focused->window() != window()) {
    Marked = nullptr;
    hide();
    return;
  }
  Marked = focused;
  // The margin is 2 + 2 = 4, so a 111 by 152 card gets a 119 by 160 mark.
  const int margin = Gap + Width;
  setGeometry(QRect(focused->mapTo(window(), QPoint(0, 0)), focused->size())
                  .adjusted(-margin, -margin, margin, margin));
  raise();
  show();
  update();
}

void TFocusMark::paintEvent(QPaintEvent*) {
  if (!Marked) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Gold, Width));
  painter.setBrush(Qt::NoBrush);
  // The pen's middle runs half its width inside the mark's edge.
  const QRectF line = QRectF(rect()).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0);
  // The pen's middle runs 3 pixels outside the card, so 5.5 + 2 + 1 = 8.5 keeps both curves
  // concentric.
  const qreal radius = Marked->size() == CardSize ? CardCornerRadius + Gap + Width / 2.0 : 0;
  painter.drawRoundedRect(line, radius, radius);
}
