// SPDX-License-Identifier: GPL-3.0-or-later
// The menu of the game's options. The window has no frame, so it keeps its
// menu as a context menu: a right-click anywhere on the table, the Menu key
// or Shift+F10 opens it. Each item shows its key, and the keys work without
// the menu, whatever control of the window has the focus. The menu itself is
// built when it is first opened.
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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Popup(QPoint global);
  // The checks and the pace shown as they are now: the keys change them
  // while the menu is closed.
  void ShowState();

  TForm1& Form;
  QMenu* Built = nullptr;
  std::vector<std::pair<QAction*, const TOptionItem*>> Actions;
  std::vector<std::pair<QAction*, TPace>> PaceActions;
};
