// SPDX-License-Identifier: GPL-3.0-or-later
// The menu of the game's options. The window has no frame, so it keeps its
// menu as a context menu: a right-click anywhere on the table, the Menu key
// or Shift+F10 opens it. Each item shows its key, and the keys work without
// the menu, whatever control of the window has the focus, and in the other
// windows it is given to watch. The menu itself is built when it is first
// opened.
#pragma once

#include <QObject>
#include <QPoint>
#include <utility>
#include <vector>

#include "table/pace.h"

class QAction;
class QMenu;
class TForm1;
struct TOptionItem;

class TOptionsMenu : public QObject {
 public:
  explicit TOptionsMenu(TForm1& form);

  // Built at the first call.
  QMenu* Menu();
  // The keys and the menu act in this window of the game too.
  void Watch(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Popup(QPoint global);
  // A window whose keys and right-clicks are the menu's.
  bool Watches(const QObject* watched) const;
  // A press on the locked table during auto-play: true when it closed or
  // minimised the game.
  bool PressDuringAutoPlay(QPoint place);
  // The checks and the pace shown as they are now: the keys change them
  // while the menu is closed.
  void ShowState();

  TForm1& Form;
  std::vector<QWidget*> Windows;
  QMenu* Built = nullptr;
  std::vector<std::pair<QAction*, const TOptionItem*>> Actions;
  std::vector<std::pair<QAction*, TPace>> PaceActions;
};
