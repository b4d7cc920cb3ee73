// SPDX-License-Identifier: GPL-3.0-or-later
// A notice of the hand checks shown on the table while auto-play runs, in
// place of a box. It takes neither the keyboard nor the focus, so the game's
// keys go on acting while it is shown and nothing of the game comes forward
// over another program. It waits as a box does, in an event loop of its own
// where the ticks go on: for its time, which the pause holds, or until its OK
// is clicked. Built at the first notice.
#pragma once

#include <QFrame>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

class QEventLoop;
class QLabel;
class TNoticeTime;

class TTableNotice : public QFrame {
  Q_OBJECT

 public:
  // `nowMs` reads a steady clock.
  TTableNotice(QWidget* window, std::function<std::uint64_t()> nowMs);

  // Shows the text on the table and returns once the notice has closed.
  void Wait(const QString& text, int lifetimeMs, bool paused);
  // The game's pause went on or off while the notice waits.
  void Hold(bool paused);

  QLabel* Text;

 private:
  // The last notice waiting, on the table with its time running.
  void Show();
  void Arm();
  void TimeUp();

  // The notices waiting, the one shown last: a notice that comes inside
  // another's wait is shown over it until it closes.
  struct TWaiting {
    TNoticeTime* Time;
    QEventLoop* Loop;
    QString Text;
  };
  std::vector<TWaiting> Waiting;
  QTimer Timer;
  std::function<std::uint64_t()> NowMs;
};
