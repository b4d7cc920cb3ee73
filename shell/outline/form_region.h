// SPDX-License-Identifier: GPL-3.0-or-later
// The two region components of the main window: FormRegion1 clips the window
// to the planet's outline and lets its own surface drag it; CaptionRegion1
// makes the blue band along the planet's top answer as the title bar. Both
// read their polygon text when they are made, so a malformed text throws
// std::invalid_argument there and then.
#pragma once

#include <QObject>
#include <QRegion>
#include <string_view>

class QWidget;

class TFormRegion : public QObject {
 public:
  TFormRegion(QWidget* window, std::string_view region);

  const std::string_view Region;
  // The outline in window coordinates: the window's mask.
  const QRegion Outline;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply();

  QWidget* Window;
};

class TCaptionRegion : public QObject {
 public:
  // surface: the control that lies over the band and takes presses itself.
  TCaptionRegion(QWidget* surface, std::string_view region);

  const std::string_view Region;
  // The band in window coordinates.
  const QRegion Band;
};
