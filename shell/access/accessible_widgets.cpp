// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_widgets.h"

#include <QAccessibleWidget>

#include "announcer.h"
#include "shell/controls/controls.h"
#include "keyboard.h"
#include "shell/controls/picture.h"
#include "shell/story/story_chart.h"

namespace {

// A control is a button when a click on it does something: the keys reach
// those, and so do the face-up cards, which place a card like the decks.
bool Pressable(const QWidget* widget) {
  if (widget->focusPolicy() & Qt::TabFocus) return true;
  const auto* picture = qobject_cast<const TPictureBox*>(widget);
  return picture && picture->TakesClicks();
}

class TPressableAccessible : public QAccessibleWidget {
 public:
  TPressableAccessible(QWidget* widget, QAccessible::Role otherwise)
      : QAccessibleWidget(widget, otherwise), Otherwise(otherwise) {}

  QAccessible::Role role() const override { return Pressable(widget()) ? QAccessible::Button : Otherwise; }
  QStringList actionNames() const override {
    return Pressable(widget()) ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && Pressable(widget())) PressControl(widget());
  }

 private:
  QAccessible::Role Otherwise;
};

// A text shown on the table, readable as text: the outcome and the scores.
class TShownTextAccessible : public TPressableAccessible, public QAccessibleTextInterface {
 public:
  TShownTextAccessible(QWidget* widget, std::function<QString()> shown)
      : TPressableAccessible(widget, QAccessible::StaticText), Shown(std::move(shown)) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return TPressableAccessible::interface_cast(type);
  }
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return Shown();
    return TPressableAccessible::text(type);
  }
  // Never hidden to a screen reader: a hidden text has no place on the
  // screen, which keeps it out of a reader's review all the same. A reader
  // keeps the visible state it first read, and Qt tells it when the results
  // panel is shown but not of the scores in it: scores first read while the
  // panel was hidden would stay hidden to it for good.
  QAccessible::State state() const override {
    QAccessible::State state = TPressableAccessible::state();
    state.invisible = false;
    return state;
  }

  // Read only, with neither caret nor selection.
  QString text(int startOffset, int endOffset) const override {
    return Shown().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    return {};
  }

 private:
  std::function<QString()> Shown;
};

// Asked once per class of an object's ancestry, most derived first: the
// classes without a meta-object of their own come as "QWidget".
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* announcer = qobject_cast<TAnnouncer*>(object)) return new QAccessibleWidget(announcer, QAccessible::StatusBar);
  if (auto* shown = qobject_cast<TAnnouncement*>(object)) return new QAccessibleWidget(shown, QAccessible::Notification);
  if (auto* picture = qobject_cast<TPictureBox*>(object)) return new TPressableAccessible(picture, QAccessible::Graphic);
  if (auto* chart = qobject_cast<TStoryChart*>(object)) return new QAccessibleWidget(chart, QAccessible::Chart);
  if (auto* text = qobject_cast<TStaticText*>(object))
    return new TShownTextAccessible(text, [text] { return text->Text(); });
  if (auto* panel = dynamic_cast<TPanel*>(object))
    return new TShownTextAccessible(panel, [panel] { return panel->Caption(); });
  return nullptr;
}

}  // namespace

void InstallAccessibleWidgets() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}
