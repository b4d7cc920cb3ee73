// SPDX-License-Identifier: GPL-3.0-or-later
// "Przebieg gry": the story of the current game and of the sitting, beside
// the table and not in its way. Built at its first showing; it follows the
// game while it is shown, once for each duel, and runs no timer of its own.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class TStory;
class TStoryChart;

class TStoryWindow : public QWidget {
  Q_OBJECT

 public:
  // `nowMs` reads the clock the story is followed by.
  TStoryWindow(const TStory& story, std::function<std::uint64_t()> nowMs, QWidget* parent);

  // Shown in front, with the keys on the chart, whose text a screen reader
  // then reads.
  void Open();
  // Shows what the story holds now; nothing while the window is hidden.
  void Refresh();

  TStoryChart* Chart;
  QPushButton* CloseButton;  // "Zamknij"

 protected:
  void showEvent(QShowEvent* event) override;
  // Return and Escape close it, as they close the help window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const TStory& Story;
  std::function<std::uint64_t()> NowMs;
  std::vector<QLabel*> GameLines;
  std::vector<QLabel*> SittingLines;
};
