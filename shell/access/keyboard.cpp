// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard.h"

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <xcb/xcb.h>

#include "focus_mark.h"
#include "shell/form1.h"

namespace {

bool ActingKey(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
}

// A held key is one press, as a held mouse button is one click, in the game
// and in its boxes alike. X repeats a held key as a release and a press that
// carry one timestamp, and Qt marks the pair as a repeat only when the press
// has already arrived with the release; under a busy or virtual X server it
// often has not. The timestamps are read off the X events themselves: a
// screen reader's bridge holds each key event back for the reader and hands
// on a copy without its time. The repeated press of an acting key is dropped
// there, before anyone (the reader's key echo included) sees it.
class THeldKeys : public QObject, public QAbstractNativeEventFilter {
 public:
  using QObject::QObject;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t kind = event->response_type & 0x7f;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    // A release has the same layout as a press.
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    if (!ActingCodes.contains(key->detail)) return false;
    if (kind == XCB_KEY_RELEASE) {
      Released = {key->detail, key->time};
      return false;
    }
    return Released == std::pair<quint32, quint32>{key->detail, key->time};
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!ActingKey(key)) return false;
    // Learnt at the first press, which is never a repeat.
    ActingCodes.insert(key->nativeScanCode());
    // Where the repeat is marked (Wayland, or X telling repeats apart).
    return key->isAutoRepeat();
  }

 private:
  QSet<quint32> ActingCodes;
  std::pair<quint32, quint32> Released{0, 0};
};

// When the banner goes from under the focus, the focus goes to the deck, the
// next thing to press, so that the same key plays on; left to Qt it would
// move on to "Rozdaj", where one more press deals a new game.
class TBannerFocus : public QObject {
 public:
  TBannerFocus(QWidget* banner, QWidget* deck) : QObject(banner), Deck(deck) { banner->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Sent before Qt looks for a new focus. The window's own focus counts,
    // also while a box or another program has the keyboard: it is where the
    // keys go when the player comes back.
    const auto* banner = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Hide && banner->window()->focusWidget() == banner && Deck)
      Deck->setFocus(Qt::OtherFocusReason);
    return false;
  }

 private:
  QPointer<QWidget> Deck;
};

// The keys that act as a click on the focused control. A push button takes
// Space by itself (pressed on the key's press, clicked on its release), so
// here it gets Enter only.
class TKeyClicks : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool space = key->key() == Qt::Key_Space;
    if (!ActingKey(key)) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // Keypad Enter is a screen reader's "where am I". Qt's bridge holds each
    // key back for the reader and hands it on to the game when the reader
    // answers late, so with a reader listening the game leaves it alone.
    if (key->key() == Qt::Key_Enter && QAccessible::isActive()) return false;
    auto* control = static_cast<QWidget*>(watched);
    if (space && qobject_cast<QPushButton*>(control)) return false;
    PressControl(control);
    return true;
  }
};

}  // namespace

bool PressControl(QWidget* control) {
  // The lock makes the table transparent to the mouse; what the mouse cannot
  // reach, the keys cannot either.
  for (const QWidget* w = control; w; w = w->parentWidget())
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents)) return false;
  if (auto* button = qobject_cast<QPushButton*>(control)) {
    button->click();
  } else if (auto* picture = qobject_cast<TPictureBox*>(control)) {
    emit picture->Clicked();
  } else if (auto* text = qobject_cast<TStaticText*>(control)) {
    emit text->Clicked();
  } else {
    return false;
  }
  return true;
}

void PlayByKeyboard(TForm1& form) {
  // The order of play: the deck, the banner, then the buttons and the window's
  // own marks. The chain is a ring, so Shift+Tab from "Rozdaj" reaches the
  // banner (or the deck while no banner shows).
  QWidget* const ring[] = {form.Image2, form.Image12, form.Button1, form.Button4,
                           form.StaticText9, form.Image10, form.Image11};
  auto* clicks = new TKeyClicks(&form);
  for (QWidget* control : ring) {
    // Tab only: a click must not move the focus to a picture and mark it.
    if (!qobject_cast<QPushButton*>(control)) control->setFocusPolicy(Qt::TabFocus);
    control->installEventFilter(clicks);
  }
  for (std::size_t i = 0; i + 1 < std::size(ring); ++i) QWidget::setTabOrder(ring[i], ring[i + 1]);
  // The duel button is only ever clicked from code.
  form.Button2->setFocusPolicy(Qt::NoFocus);
  new TFocusMark(&form, ring);
  new TBannerFocus(form.Image12, form.Image2);
  auto* held = new THeldKeys(&form);
  qApp->installEventFilter(held);
  qApp->installNativeEventFilter(held);
}
