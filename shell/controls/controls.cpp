// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

// Sized in pixels, not points, so the screen's font DPI does not change the text's size.
QFont GameFont(int pixelHeight, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

TPanel::TPanel(QWidget* parent, const QRect& place, QColor colour, QColor textColour)
    : QWidget(parent), Colour(colour), TextColour(textColour) {
  setGeometry(place);
  // Qt no longer clears the background, so paintEvent must fill the whole rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::SetCaption(const QString& caption) {
  if (caption == Text) return;
  Text = caption;
  update();
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Colour);
  if (Text.isEmpty()) return;
  painter.setFont(font());
  painter.setPen(TextColour);
  painter.drawText(rect(), Qt::AlignCenter, Text);
}

TStaticText::TStaticText(QWidget* parent, const QRect& place, QColor colour, QColor textColour,
                         Qt::Alignment alignment)
    : QWidget(parent), Colour(colour), TextColour(textColour), Alignment(alignment) {
  setGeometry(place);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TStaticText::SetText(const QString& text) {
  if (text == Value) return;
  Value = text;
  // The text is only painted, so assistive tools can read it only from here.
  setAccessibleDescription(text);
  update();
}

void TStaticText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Colour);
  painter.setPen(Qt::black);
  // A one-pixel pen reaches one pixel past the rectangle's size: at width 100, drawing 99 wide
  // covers columns 0 to 99 and keeps the right edge visible.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setFont(font());
  painter.setPen(TextColour);
  painter.drawText(rect().adjusted(2, 1, -2, -1), Alignment, Value);
}

void TStaticText::mousePressEvent(QMouseEvent* event) { Pressed = event->button() == Qt::LeftButton; }

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs the left button pressed and released inside the control; dragging off before
  // letting go cancels it.
  const bool click = Pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Cleared before the signal, so a slot that runs a nested event loop finds no press pending.
  Pressed = false;
  if (click) emit Clicked();
}

TGroupBox::TGroupBox(QWidget* parent, const QRect& place, const QString& caption, QColor colour,
                     QColor textColour)
    : QWidget(parent), Caption(caption), Colour(colour), TextColour(textColour) {
  setGeometry(place);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Colour);
  painter.setFont(font());
  const QFontMetrics metrics(font());
  // Half the caption's height, so the frame's top line runs through the middle of the caption.
  const int top = metrics.height() / 2;
  // An etched frame: a dark line with a light one beside it.
  const QRect frame = rect().adjusted(0, top, -2, -2);
  painter.setPen(Colour.darker(170));
  painter.drawRect(frame);
  painter.setPen(Colour.lighter(170));
  painter.drawRect(frame.translated(1, 1));
  const QRect title(8, 0, metrics.horizontalAdvance(Caption) + 2, metrics.height());
  // Wipes the frame's line behind the caption, so it must come after both frames and before the
  // text.
  painter.fillRect(title, Colour);
  painter.setPen(TextColour);
  painter.drawText(title, Qt::AlignCenter, Caption);
}

TLabel::TLabel(QWidget* parent, QPoint place, const QString& text, const QFont& font, QColor colour,
               QColor textColour)
    : QWidget(parent), Text(text), Colour(colour), TextColour(textColour) {
  // Kept as the widget's font, so paintEvent draws with the one measured here; a different font
  // set later would not resize the label.
  setFont(font);
  const QFontMetrics metrics(font);
  setGeometry(QRect(place, QSize(metrics.horizontalAdvance(text), metrics.height())));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Colour);
  painter.setFont(font());
  painter.setPen(TextColour);
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, Text);
}
