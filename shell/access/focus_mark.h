// SPDX-License-Identifier: GPL-3.0-or-later
// A thin gold outline drawn around the control that has the keyboard focus,
// following the art: the rounded corners of a card, the edges of the banner
// and of the small pictures. It lies above the table and takes no clicks.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <span>

class TFocusMark : public QWidget {
 public:
  // Marks any of `controls` while it has the focus.
  TFocusMark(QWidget* window, std::span<QWidget* const> controls);

  static constexpr QColor Gold{255, 204, 51};
  // The outline lies this far outside the control, so it covers none of it.
  static constexpr int Gap = 2;
  static constexpr int Width = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Follow(QWidget* focused);

  QList<QWidget*> Controls;
  QPointer<QWidget> Marked;
};
