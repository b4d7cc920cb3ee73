// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game by keyboard: the Tab ring, Space and Enter acting as the
// click of each control, the table's lock against keys, and the gold focus
// mark drawn around the art instead of over it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "shell/access/focus_mark.h"
#include "forms.h"
#include "wait_for.h"

namespace {

class KeyboardTest : public TShownFormsTest {
 protected:
  // A key as the player presses it: to whatever has the focus.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    QTest::keyClick(focused, key, modifiers);
  }

  void DealAndPlaceUntilTheBannerShows() {
    form1.Button1->click();
    QTest::keyClick(form1.Image2, Qt::Key_Space);
    ASSERT_TRUE(WaitFor([this] { return form1.Image12->isVisible(); }));
  }

  // The signal each control's click sends, which its handler hangs on.
  static const char* ClickSignal(QWidget* control) {
    return qobject_cast<QPushButton*>(control) ? SIGNAL(clicked()) : SIGNAL(Clicked());
  }
};

TEST_F(KeyboardTest, TabWalksTheControlsInTheOrderOfPlayAndShiftTabWalksBack) {
  EXPECT_EQ(QApplication::focusWidget(), form1.Button1) << "the start-up focus";
  // No banner yet: the ring skips it.
  const std::vector<QWidget*> ring = {form1.Button4, form1.StaticText9, form1.Image10, form1.Image11,
                                      form1.Image2,  form1.Button1};
  for (QWidget* next : ring) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
  }
  DealAndPlaceUntilTheBannerShows();
  form1.Button1->setFocus();
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form1.Image12) << "the banner, while it shows";
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), form1.Image2);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form1.Button1);
  // Nothing else on the table takes the focus.
  for (QWidget* other : {static_cast<QWidget*>(form1.Image1), static_cast<QWidget*>(form1.Image4),
                         static_cast<QWidget*>(form1.Button2), static_cast<QWidget*>(form1.w1)})
    EXPECT_FALSE(other->focusPolicy() & Qt::TabFocus);
}

TEST_F(KeyboardTest, SpaceEnterAndKeypadEnterEachActAsTheControlsClick) {
  // The close picture ends the program: here its click is only counted.
  QObject::disconnect(form1.Image11, nullptr, &form1, nullptr);
  struct Case {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
  };
  const Case keys[] = {{Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier},
                       {Qt::Key_Enter, Qt::KeypadModifier}};
  QWidget* const controls[] = {form1.Button1, form1.Button4, form1.StaticText9, form1.Image10, form1.Image11};
  for (QWidget* control : controls) {
    for (const Case& key : keys) {
      QSignalSpy clicks(control, ClickSignal(control));
      QTest::keyClick(control, key.Key, key.Modifiers);
      EXPECT_EQ(clicks.count(), 1) << control->accessibleName().toStdString() << " key " << key.Key;
      if (form1.isMinimized()) form1.showNormal();
    }
  }
  // A key held down is one click, as a held mouse button is.
  QSignalSpy held(form1.Button4, SIGNAL(clicked()));
  QTest::keyPress(form1.Button4, Qt::Key_Return);
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(form1.Button4, &repeat);
  QTest::keyRelease(form1.Button4, Qt::Key_Return);
  EXPECT_EQ(held.count(), 1);
  // The keys a click has nothing to do with are left alone.
  QSignalSpy other(form1.Image10, SIGNAL(Clicked()));
  QTest::keyClick(form1.Image10, Qt::Key_A);
  QTest::keyClick(form1.Image10, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(other.count(), 0);
}

TEST_F(KeyboardTest, TheDeckAndTheBannerPlayADuelByKeys) {
  QTest::keyClick(form1.Button1, Qt::Key_Return);
  ASSERT_EQ(form1.Game.PlayerHand.size(), 26u) << "Enter deals";
  QTest::keyClick(form1.Image2, Qt::Key_Space);
  EXPECT_TRUE(form1.Panel1->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the placement started";
  ASSERT_TRUE(WaitFor([this] { return form1.Image12->isVisible(); }));
  form1.Image12->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form1.Image12, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(form1.Panel2->Caption().isEmpty()) << "the duel was fought";
  // The banner went from under the focus: the deck has it, not "Rozdaj", so
  // the same key again places the next card and never deals.
  EXPECT_EQ(QApplication::focusWidget(), form1.Image2);
  const std::size_t hand = form1.Game.PlayerHand.size();
  Press(Qt::Key_Space);
  EXPECT_EQ(form1.Game.PlayerHand.size(), hand) << "no new deal";
  EXPECT_TRUE(form1.Panel1->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the next placement started";
}

// The banner can go while another window has the keys: a box of the game,
// or another program while auto-play fights. The window's own focus goes to
// the deck all the same: left on the banner, it would move on to "Rozdaj"
// when the player comes back.
TEST_F(KeyboardTest, TheBannerGoneWhileAnotherWindowHadTheKeysLeavesThemOnTheDeck) {
  DealAndPlaceUntilTheBannerShows();
  form1.Image12->setFocus(Qt::TabFocusReason);
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  emit form1.Image12->Clicked();
  ASSERT_FALSE(form1.Image12->isVisible()) << "no duel was fought";
  other.hide();
  form1.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
  EXPECT_EQ(QApplication::focusWidget(), form1.Image2);
}

TEST_F(KeyboardTest, TheLockRefusesKeysAsItRefusesClicks) {
  form1.Button1->click();
  QTest::keyClick(form1.Image2, Qt::Key_Space);
  ASSERT_TRUE(form1.Panel1->testAttribute(Qt::WA_TransparentForMouseEvents));
  QObject::disconnect(form1.Image11, nullptr, &form1, nullptr);
  for (QWidget* locked : {static_cast<QWidget*>(form1.Image2), static_cast<QWidget*>(form1.StaticText9),
                          static_cast<QWidget*>(form1.Image10), static_cast<QWidget*>(form1.Image11)}) {
    QSignalSpy clicks(locked, SIGNAL(Clicked()));
    QTest::keyClick(locked, Qt::Key_Space);
    QTest::keyClick(locked, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0) << locked->accessibleName().toStdString();
  }
  EXPECT_FALSE(form1.isMinimized());
  EXPECT_FALSE(form2.isVisible());
  // The buttons lie outside the lock, for keys as for the mouse.
  QTest::keyClick(form1.Button4, Qt::Key_Return);
  EXPECT_TRUE(form1.GroupBox2->isVisible());
}

TEST_F(KeyboardTest, TheFocusedControlHasAGoldOutlineAroundItsArtAndNothingOverIt) {
  const QImage before = form1.grab().toImage();
  const int scale = qRound(before.devicePixelRatio());
  form1.Image2->setFocus(Qt::TabFocusReason);
  const QImage marked = form1.grab().toImage();
  const QRgb gold = TFocusMark::Gold.rgb();
  // The deck's picture lies at (159, 89) of the window, 111 x 152.
  const QRect deck(159, 89, 111, 152);
  const int outer = TFocusMark::Gap + TFocusMark::Width;
  const auto at = [scale](const QImage& image, int x, int y) { return image.pixel(x * scale, y * scale); };
  EXPECT_EQ(at(marked, deck.left() - outer, deck.center().y()), gold) << "left of the deck";
  EXPECT_EQ(at(marked, deck.right() + outer, deck.center().y()), gold) << "right of the deck";
  EXPECT_EQ(at(marked, deck.center().x(), deck.top() - outer + 1), gold) << "above the deck";
  EXPECT_EQ(at(marked, deck.center().x(), deck.bottom() + outer), gold) << "below the deck";
  // The gap stays clear and the picture itself is untouched: no rectangle over the art.
  EXPECT_EQ(at(marked, deck.left() - 1, deck.center().y()), at(before, deck.left() - 1, deck.center().y()));
  // The outline's rounded corners may shade the card's cut-away corners, where
  // the table shows through; the card's own pixels stay as they were.
  const int corner = 6 * scale;
  const QRect inner(deck.topLeft() * scale, deck.size() * scale);
  int differing = 0;
  for (int y = inner.top(); y <= inner.bottom(); ++y)
    for (int x = inner.left(); x <= inner.right(); ++x) {
      const bool inCorner = (x - inner.left() < corner || inner.right() - x < corner) &&
                            (y - inner.top() < corner || inner.bottom() - y < corner);
      differing += !inCorner && marked.pixel(x, y) != before.pixel(x, y);
    }
  EXPECT_EQ(differing, 0) << "pixels of the deck changed by the focus";
  // The corner follows the card's rounded cut: its very corner pixel is not gold.
  EXPECT_NE(at(marked, deck.left() - outer, deck.top() - outer), gold);

  form1.Button1->setFocus(Qt::TabFocusReason);
  const QImage moved = form1.grab().toImage();
  EXPECT_EQ(at(moved, deck.left() - outer, deck.center().y()), at(before, deck.left() - outer, deck.center().y()))
      << "the mark left the deck with the focus";
  const QRect deal(309, 463, 73, 25);
  EXPECT_EQ(at(moved, deal.left() - outer, deal.center().y()), gold) << "and went round Rozdaj";
}

}  // namespace
