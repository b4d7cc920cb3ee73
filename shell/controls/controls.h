// SPDX-License-Identifier: GPL-3.0-or-later
// The plain controls of the main window, drawn by hand so that they look the
// same under every style and never grey out when the table is locked.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// A rectangle of one colour with a caption centred on it.
class TPanel : public QWidget {
 public:
  TPanel(QWidget* parent, const QRect& place, QColor colour, QColor textColour = Qt::black);
  void SetCaption(const QString& caption);
  QString Caption() const { return Text; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor Colour;
  QColor TextColour;
  QString Text;
};

// A text with its own background and a one-pixel black border.
class TStaticText : public QWidget {
  Q_OBJECT

 public:
  TStaticText(QWidget* parent, const QRect& place, QColor colour, QColor textColour, Qt::Alignment alignment);
  void SetText(const QString& text);
  QString Text() const { return Value; }

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QColor Colour;
  QColor TextColour;
  Qt::Alignment Alignment;
  QString Value;
  bool Pressed = false;
};

// A framed container with its caption on the top edge of the frame.
class TGroupBox : public QWidget {
 public:
  TGroupBox(QWidget* parent, const QRect& place, const QString& caption, QColor colour, QColor textColour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString Caption;
  QColor Colour;
  QColor TextColour;
};

// A text drawn over an opaque background in its parent's colour.
class TLabel : public QWidget {
 public:
  // Sized to its text in the given font.
  TLabel(QWidget* parent, QPoint place, const QString& text, const QFont& font, QColor colour, QColor textColour);
  QString Caption() const { return Text; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString Text;
  QColor Colour;
  QColor TextColour;
};

// The game's sans family at a character height in pixels.
QFont GameFont(int pixelHeight, bool bold = false);
