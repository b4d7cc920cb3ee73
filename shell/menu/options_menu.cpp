// SPDX-License-Identifier: GPL-3.0-or-later
#include "options_menu.h"

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <span>

#include "model/texts.h"
#include "shell/form1.h"
#include "shell/texts_qt.h"

// An item of the menu with its key, in the menu's order. The one item with
// no action of its own is the pace's submenu.
struct TOptionItem {
  std::string_view Text;
  Qt::Key Key = Qt::Key_unknown;
  void (*Act)(TForm1&) = nullptr;
  bool (*Checked)(const TForm1&) = nullptr;  // a check item when set
};

namespace {

const TOptionItem Items[] = {
    {AutoPlayCaption, Qt::Key_A, [](TForm1& form) { form.AutoPlayClick(); },
     [](const TForm1& form) { return form.AutoPlay.On(); }},
    {PaceCaption},
    {PauseCaption, Qt::Key_P, [](TForm1& form) { form.PauseClick(); },
     [](const TForm1& form) { return form.Paused(); }},
    {MusicCaption, Qt::Key_M, [](TForm1& form) { form.MusicClick(); },
     [](const TForm1& form) { return form.Sound.Music(); }},
    {EffectsCaption, Qt::Key_S, [](TForm1& form) { form.EffectsClick(); },
     [](const TForm1& form) { return form.Sound.Effects(); }},
    {StoryCaption, Qt::Key_G, [](TForm1& form) { form.StoryClick(); }},
    {FinishCaption, Qt::Key_D, [](TForm1& form) { form.FinishClick(); }},
    {ShuffleWonCaption, Qt::Key_T, [](TForm1& form) { form.ShuffleWonClick(); }, [](const TForm1& form) { return form.ShufflesWon(); }},
};

// The pace's submenu: the three paces to choose from, then a key each way.
const std::pair<std::string_view, TPace> Paces[] = {
    {NormalPaceCaption, TPace::Normal}, {FastPaceCaption, TPace::Fast}, {VeryFastPaceCaption, TPace::VeryFast}};
const TOptionItem PaceKeys[] = {
    {FasterCaption, Qt::Key_Plus, [](TForm1& form) { form.PaceClick(Faster(form.Pace())); }},
    {SlowerCaption, Qt::Key_Minus, [](TForm1& form) { form.PaceClick(Slower(form.Pace())); }},
};

// The item a key press acts as, if any. Shift stays allowed: "+" needs it on
// many keyboards; a key held down acts once.
const TOptionItem* ItemOfKey(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return nullptr;
  for (const std::span<const TOptionItem> items : {std::span<const TOptionItem>(Items), std::span<const TOptionItem>(PaceKeys)})
    for (const TOptionItem& item : items)
      if (item.Act && item.Key == key.key()) return &item;
  return nullptr;
}

bool OpensMenu(const QKeyEvent& key) {
  return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

}  // namespace

TOptionsMenu::TOptionsMenu(TForm1& form) : QObject(&form), Form(form) { Watch(&form); }

void TOptionsMenu::Watch(QWidget* window) {
  Windows.push_back(window);
  window->installEventFilter(this);
}

bool TOptionsMenu::Watches(const QObject* watched) const {
  return std::find(Windows.begin(), Windows.end(), watched) != Windows.end();
}

QMenu* TOptionsMenu::Menu() {
  if (Built) return Built;
  Built = new QMenu(Q(OptionsMenuCaption), &Form);
  Built->setAccessibleName(Q(OptionsMenuCaption));
  Built->setWindowTitle(Q(OptionsMenuCaption));
  const auto add = [this](QMenu* menu, const TOptionItem& item) {
    QAction* action = menu->addAction(Q(item.Text));
    // Shown in the menu; the key itself is handled here, menu open or not.
    action->setShortcut(QKeySequence(QKeyCombination(item.Key)));
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setCheckable(item.Checked != nullptr);
    connect(action, &QAction::triggered, this, [this, &item] { item.Act(Form); });
    Actions.emplace_back(action, &item);
  };
  for (const TOptionItem& item : Items) {
    if (item.Act) {
      add(Built, item);
      continue;
    }
    QMenu* pace = Built->addMenu(Q(item.Text));
    auto* group = new QActionGroup(pace);
    for (const auto& [text, value] : Paces) {
      QAction* action = group->addAction(Q(text));
      action->setCheckable(true);
      connect(action, &QAction::triggered, this, [this, value] { Form.PaceClick(value); });
      PaceActions.emplace_back(action, value);
    }
    pace->addActions(group->actions());
    pace->addSeparator();
    for (const TOptionItem& key : PaceKeys) add(pace, key);
    connect(pace, &QMenu::aboutToShow, this, &TOptionsMenu::ShowState);
    pace->installEventFilter(this);
  }
  connect(Built, &QMenu::aboutToShow, this, &TOptionsMenu::ShowState);
  Built->installEventFilter(this);
  return Built;
}

void TOptionsMenu::ShowState() {
  const TPace pace = Form.Pace();
  for (const auto& [action, value] : PaceActions) action->setChecked(value == pace);
  for (const auto& [action, item] : Actions) {
    if (item->Checked) action->setChecked(item->Checked(Form));
    // No faster than the fastest pace, no slower than the normal one.
    if (item == &PaceKeys[0]) action->setEnabled(pace != Faster(pace));
    if (item == &PaceKeys[1]) action->setEnabled(pace != Slower(pace));
  }
}

// On the locked table a click falls through to the window. During auto-play
// the table is locked most of the time, so there the close and minimise
// marks still act, and the deck or the banner turns auto-play off, as they
// do at rest. Played by hand, the locked table keeps them all from a click.
bool TOptionsMenu::PressDuringAutoPlay(QPoint place) {
  if (Form.Image11->geometry().contains(place)) {
    Form.Image11Click();
    return true;
  }
  if (Form.Image10->geometry().contains(place)) {
    Form.Image10Click();
    return true;
  }
  if (Form.Image2->geometry().contains(place) ||
      (Form.Image12->isVisibleTo(Form.Panel1) && Form.Image12->geometry().contains(place)))
    Form.AutoPlayClick();
  return false;
}

void TOptionsMenu::Popup(QPoint global) {
  Menu()->popup(global);
}

bool TOptionsMenu::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (Watches(watched) && OpensMenu(*key)) {
        const auto* window = static_cast<const QWidget*>(watched);
        const QWidget* focused = QApplication::focusWidget();
        const QWidget* at = focused && focused->window() == window ? focused : window;
        Popup(at->mapToGlobal(at->rect().center()));
        return true;
      }
      const TOptionItem* item = ItemOfKey(*key);
      if (!item) return false;
      if (key->isAutoRepeat()) return true;
      // In the menu the key acts as its item's click: the menu closes.
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      item->Act(Form);
      return true;
    }
    case QEvent::ContextMenu:
      if (!Watches(watched)) return false;
      Popup(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (watched != &Form || mouse->button() != Qt::LeftButton || !Form.AutoPlay.On() ||
          !Form.Panel1->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
      return PressDuringAutoPlay(Form.Panel1->mapFrom(&Form, mouse->position().toPoint()));
    }
    default:
      return false;
  }
}
