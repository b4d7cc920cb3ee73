#include "keyboard.h"

#include <QKeyEvent>

#include "focus_mark.h"
#include "shell/form1.h"

namespace {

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
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool space = key->key() == Qt::Key_Space;
    if (!enter && !space) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* control = static_cast<QWidget*>(watched);
    if (space && qobject_cast<QPushButton*>(control)) return false;
    // A held key is one click, as a held mouse button is.
    if (!key->isAutoRepeat()) PressControl(control);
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
}
