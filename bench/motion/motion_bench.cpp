// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one card motion tick by tick in the real main window, offscreen, with
// each tick's drawing done before the next: under
//   valgrind --tool=callgrind --toggle-collect='*MeasuredTicks*'
// callgrind counts exactly the measured ticks and the drawing they cause. Also counts
// how much of the table's background each tick repaints: a motion should
// repaint only where the cards were and are.
// Usage: bench_motion player-out|computer-out|player-takes|computer-takes|war-out|idle
// Prints: "<motion> <ticks> <background pixels repainted per tick>"
#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "form1.h"
#include "shell/help/form2.h"
#include "model/deal.h"

namespace {

// The background picture's repainted area, summed.
class TPaintCount : public QObject {
 public:
  explicit TPaintCount(QWidget* background) : Background(background) { background->installEventFilter(this); }
  long long Pixels = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == Background && event->type() == QEvent::Paint)
      for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) Pixels += rect.width() * rect.height();
    return false;
  }

 private:
  QWidget* Background;
};

// Each tick as the timer gives it, then the drawing it asked for.
void RunTicks(TForm1& form, int ticks) {
  for (int i = 0; i < ticks; ++i) {
    QMetaObject::invokeMethod(form.Timer1, "timeout");
    QCoreApplication::sendPostedEvents();
  }
}

// The ticks that callgrind counts; the ones that lead up to them it does not.
__attribute__((noinline)) void MeasuredTicks(TForm1& form, int ticks) { RunTicks(form, ticks); }

void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// Ranks in the order they are played: the first card of each hand decides.
void Hands(TForm1& form, int playerRank, int computerRank) {
  const TTalia deck = FreshDeck();
  form.Game.PlayerHand = {deck[playerRank], deck[13 + 5], deck[13 + 6]};
  form.Game.ComputerHand = {deck[26 + computerRank], deck[39 + 5], deck[39 + 6]};
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");
  const std::map<std::string, int> motions = {{"player-out", 21},  {"computer-out", 21}, {"player-takes", 31},
                                              {"computer-takes", 41}, {"war-out", 41},      {"idle", 60}};
  if (argc != 2 || !motions.count(argv[1])) {
    std::fprintf(stderr, "usage: %s player-out|computer-out|player-takes|computer-takes|war-out|idle\n", argv[0]);
    return 2;
  }
  const std::string motion = argv[1];
  QApplication application(argc, argv);
  TForm1 form1;
  TForm2 form2;
  form1.Form2 = &form2;
  form1.TickInterval = 24 * 3600 * 1000;  // the ticks come from RunTicks alone
  form1.show();
  Settle();

  QTest::mouseClick(form1.Button1, Qt::LeftButton);
  const bool war = motion == "war-out";
  Hands(form1, motion == "computer-takes" ? 2 : 9, war ? 9 : motion == "computer-takes" ? 9 : 2);
  QTest::mouseClick(form1.Image2, Qt::LeftButton);
  Settle();
  if (motion != "player-out") {
    RunTicks(form1, 21);
    if (motion != "computer-out") {
      RunTicks(form1, 21);
      QTest::mouseClick(form1.Image12, Qt::LeftButton);
      Settle();
      if (motion == "idle") RunTicks(form1, 31);
    }
  }
  TPaintCount paints(form1.Image9);
  const int ticks = motions.at(motion);
  MeasuredTicks(form1, ticks);
  std::printf("%s %d %lld\n", motion.c_str(), ticks, paints.Pixels / ticks);
  return 0;
}
