// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a screen reader's user follows it: the news of the table told
// as it happens, the values each control reads when asked, and each control's
// hint said only until the player has been on it once. With no screen reader
// listening it costs one comparison a tick and makes nothing.
#pragma once

#include <QMetaObject>
#include <QSet>
#include <string>

#include "table/table_news.h"

class QWidget;
class TAnnouncer;
class TForm1;

class TScreenReader {
 public:
  explicit TScreenReader(TForm1& form);
  ~TScreenReader();
  // After every command and tick, once the screen shows what they did.
  void Follow(const TTable& table, const TGame& game);
  // Tells a listening screen reader these words, as news.
  void Tell(const std::string& words);

 private:
  void Reached(QWidget* control);
  void DescribeDeck();

  TForm1& Form;
  TTableNews News;
  TTableReading Shown;          // what the controls read now
  TAnnouncer* Announcer = nullptr;  // built with the first news a reader hears
  QSet<QWidget*> HintSaid;
  bool FocusFromBanner = false;  // since the last Follow
  // Cut as this goes: the window's controls still move the focus as they go.
  QMetaObject::Connection FocusMoves;
};
