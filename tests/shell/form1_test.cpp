// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include "forms.h"
#include "wait_for.h"

using Form1Test = TFormsTest;

// Checks the main window as it is built, as it is drawn, and as it reacts to clicks. The cases
// share one route: "Rozdaj" deals, a click on the player's deck starts a placement, the banner
// appears when the cards lie still, and a click on it fights the duel, whose end is seen as an
// empty Panel2 caption. The timer is watched along this route, since it should run during motion
// and rest in between.
TEST_F(Form1Test, StartsWithEveryControlInPlace) {
  struct Case {
    const char* name;
    QWidget* widget;
    QRect place;
    bool visible;
  };
  const Case cases[] = {
      {"Panel1", form1.Panel1, {-1, -1, 799, 577}, true},
      {"Image9", form1.Image9, {1, 1, 799, 577}, true},
      {"Image6", form1.Image6, {ComputerSpot.Left, ComputerSpot.Top, 111, 152}, false},
      {"Image5", form1.Image5, {PlayerSpot.Left, PlayerSpot.Top, 111, 152}, false},
      {"Image1", form1.Image1, {PlayerDeck.Left, PlayerDeck.Top, 111, 152}, true},
      {"Image4", form1.Image4, {ComputerDeck.Left, ComputerDeck.Top, 111, 152}, true},
      {"Image2", form1.Image2, {PlayerDeck.Left, PlayerDeck.Top, 111, 152}, true},
      {"Image3", form1.Image3, {ComputerDeck.Left, ComputerDeck.Top, 111, 152}, true},
      {"Image7", form1.Image7, {PlayerSpot.Left, PlayerSpot.Top, 111, 152}, false},
      {"Image8", form1.Image8, {ComputerSpot.Left, ComputerSpot.Top, 111, 152}, false},
      {"Image10", form1.Image10, {610, 60, 16, 16}, true},
      {"Image11", form1.Image11, {634, 60, 16, 16}, true},
      {"Image12", form1.Image12, {292, 328, 240, 40}, false},
      {"Panel2", form1.Panel2, {322, 82, 185, 34}, true},
      {"GroupBox2", form1.GroupBox2, {306, 379, 217, 73}, false},
      {"GroupBox3", form1.GroupBox3, {8, 16, 97, 49}, true},
      {"GroupBox4", form1.GroupBox4, {112, 16, 97, 49}, true},
      {"w1", form1.w1, {40, 28, 49, 17}, true},
      {"w2", form1.w2, {40, 28, 49, 17}, true},
      {"Button2", form1.Button2, {130, 299, 71, 25}, false},
      {"Button1", form1.Button1, {309, 463, 73, 25}, true},
      {"Button4", form1.Button4, {453, 463, 73, 25}, true},
  };
  for (const Case& c : cases) {
    // geometry() is relative to the parent widget, so w1 and w2 can have the same numbers and
    // still stand apart on the screen.
    EXPECT_EQ(c.widget->geometry(), c.place) << c.name;
    // The window has not been shown here, so isVisible() would be false for every widget;
    // isVisibleTo() tells whether the widget would appear along with its parent.
    EXPECT_EQ(c.widget->isVisibleTo(c.widget->parentWidget()), c.visible) << c.name;
  }
  EXPECT_EQ(form1.size(), QSize(816, 592));
  EXPECT_TRUE(form1.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form1.StaticText9->pos(), QPoint(640, 424));
  EXPECT_EQ(form1.Panel2->Caption(), QString());
  EXPECT_EQ(form1.w1->Text(), "0");
  EXPECT_EQ(form1.w2->Text(), "0");
  EXPECT_EQ(form1.Button1->text(), "Rozdaj");
  EXPECT_EQ(form1.Button4->text(), "Wyniki");
  EXPECT_FALSE(form2.isVisible());
  EXPECT_EQ(form2.windowTitle(), "Pomoc i informacje");
}

TEST_F(Form1Test, PicturesStackUnderTheWindowedControls) {
  // Bottom to top: the background, the face-down pair, the face-up cards under
  // their decks, the war cards in motion, the window pictures, the banner.
  const QWidget* order[] = {form1.Image9, form1.Image6, form1.Image5, form1.Image1,  form1.Image4,  form1.Image2,
                            form1.Image3, form1.Image7, form1.Image8, form1.Image10, form1.Image11, form1.Image12,
                            form1.Panel2, form1.GroupBox2, form1.StaticText9};
  // Qt paints sibling widgets in the order of this list, later ones on top, so a rising index
  // means a higher place in the stack.
  const QObjectList& children = form1.Panel1->children();
  int last = -1;
  for (const QWidget* widget : order) {
    // A widget that is not a direct child gives -1, which can never exceed last, so a wrong parent
    // fails here too.
    const int index = static_cast<int>(children.indexOf(const_cast<QWidget*>(widget)));
    EXPECT_GT(index, last) << widget->metaObject()->className();
    last = index;
  }
}

TEST_F(Form1Test, TheDecksAndTheOutcomeBoxShowWhereThePlayerLooks) {
  form1.show();
  const QImage screen = form1.grab().toImage();
  // A doubled screen shows the pictures drawn at twice the size, pixel for pixel.
  const int scale = qRound(screen.devicePixelRatio());
  const QImage back = StoredForScale("card_back", scale);
  ASSERT_EQ(back.size(), QSize(111, 152) * scale);
  // The bottom left pixel holds the colour that stands for "not drawn"; pixels of that colour are
  // left out of the comparison below.
  const QRgb key = back.pixel(0, back.height() - 1);
  // Window place = table place - 1; each deck shows the whole card back.
  for (QPoint deck : {QPoint(159, 89), QPoint(549, 89)}) {
    // Counts the differing pixels, so a bad deck gives one failure instead of thousands. Places
    // are scaled before the picture offset is added: at scale 2 the deck at (159, 89) starts at
    // pixel (318, 178).
    int differing = 0;
    for (int y = 0; y < back.height(); ++y)
      for (int x = 0; x < back.width(); ++x)
        differing += back.pixel(x, y) != key && screen.pixel(deck * scale + QPoint(x, y)) != back.pixel(x, y);
    EXPECT_EQ(differing, 0) << "deck at " << deck.x() << "," << deck.y();
  }
  // A corner of the card back is left out: the background shows there.
  const QImage background = StoredForScale("background", scale);
  // The background starts at the window's own corner (1 - 1 = 0 on both axes), so the same
  // coordinates serve for the screen and for the stored picture.
  EXPECT_EQ(screen.pixel(QPoint(159, 89) * scale), background.pixel(QPoint(159, 89) * scale));
  // The middle of Panel2: its table place (322, 82) is (321, 81) in the window, and half of 185 by
  // 34 is 92 and 17.
  EXPECT_EQ(screen.pixel(QPoint(321 + 92, 81 + 17) * scale), qRgb(0, 0, 0));
}

// Each click on "Wyniki" flips the results box: shown, hidden, then shown again while a placement
// is under way.
TEST_F(Form1Test, WynikiTogglesTheResultsAlsoWhileTheTableIsLocked) {
  form1.show();
  QTest::mouseClick(form1.Button4, Qt::LeftButton);
  EXPECT_TRUE(form1.GroupBox2->isVisible());
  EXPECT_EQ(form1.w1->Text(), "0");
  QTest::mouseClick(form1.Button4, Qt::LeftButton);
  EXPECT_FALSE(form1.GroupBox2->isVisible());

  QTest::mouseClick(form1.Button1, Qt::LeftButton);
  EXPECT_EQ(form1.Game.PlayerHand.size(), 26u);
  EXPECT_EQ(form1.Game.ComputerHand.size(), 26u);
  QTest::mouseClick(form1.Image2, Qt::LeftButton);
  ASSERT_TRUE(form1.Panel1->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the placement locks the table";
  QTest::mouseClick(form1.Button4, Qt::LeftButton);
  EXPECT_TRUE(form1.GroupBox2->isVisible());
  QTest::mouseClick(form1.Button1, Qt::LeftButton);
  EXPECT_EQ(form1.Game.PlayerHand.size(), 26u);
}

// Between duels a tick only runs the music step: the timer sleeps and the end
// of the sound wakes the table. A click that sets cards moving must bring the
// normal pace back at once.
TEST_F(Form1Test, TheTimerSleepsWhileTheTableRestsAndEveryClickThatMovesCardsWakesIt) {
  // With 2 the interval checks can recognise the moving pace; the resting pace for this same
  // setting is 6, as the dialog case below measures.
  form1.TickInterval = 2;
  form1.show();
  QTest::mouseClick(form1.Button1, Qt::LeftButton);
  EXPECT_FALSE(form1.Timer1->isActive()) << "nothing to do before the first placement";
  QTest::mouseClick(form1.Image2, Qt::LeftButton);
  EXPECT_EQ(form1.Timer1->interval(), 2) << "the placement";
  EXPECT_TRUE(form1.Timer1->isActive());
  ASSERT_TRUE(WaitFor([this] { return form1.Image12->isVisible(); }));
  EXPECT_FALSE(form1.Timer1->isActive()) << "resting before the duel";

  QTest::mouseClick(form1.Image12, Qt::LeftButton);
  EXPECT_EQ(form1.Timer1->interval(), 2) << "the duel";
  EXPECT_TRUE(form1.Timer1->isActive());
  // The caption empties when the duel is over, and by then the timer must already be off.
  ASSERT_TRUE(WaitFor([this] { return form1.Panel2->Caption().isEmpty(); }));
  EXPECT_FALSE(form1.Timer1->isActive()) << "resting after the duel";
  QTest::mouseClick(form1.Image2, Qt::LeftButton);
  EXPECT_EQ(form1.Timer1->interval(), 2) << "the next placement";
  EXPECT_TRUE(form1.Timer1->isActive());
}

// The fighting sound plays on after the cards have gone; its end, told by the
// player, brings the music back where the duel stopped it, with no timer.
TEST_F(Form1Test, TheEndOfTheFightingSoundBringsTheMusicBackWhereItStopped) {
  form1.TickInterval = 1;
  form1.show();
  QTest::mouseClick(form1.Button1, Qt::LeftButton);
  QTest::mouseClick(form1.Image2, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([this] { return form1.Image12->isVisible(); }));
  QTest::mouseClick(form1.Image12, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([this] { return form1.Panel2->Caption().isEmpty(); }));
  // If the music were back already, the wait below would end at once and prove nothing, so the
  // case stops here.
  ASSERT_TRUE(form1.MediaPlayer1.FileName.ends_with(".wav") && !form1.MediaPlayer1.FileName.ends_with("music.wav"))
      << "the fighting sound outlasts the cards' flight";
  ASSERT_EQ(form1.MediaPlayer1.Mode(), TMPModes::Playing);
  bool ticked = false;
  // Connected only now, with the duel's motion over, so that its ticks are not counted.
  QObject::connect(form1.Timer1, &QTimer::timeout, [&] { ticked = true; });
  ASSERT_TRUE(WaitFor([this] { return form1.MediaPlayer1.FileName.ends_with("music.wav"); }));
  EXPECT_FALSE(ticked) << "no timer tick while the table rests";
  EXPECT_EQ(form1.MediaPlayer1.Mode(), TMPModes::Playing);
  // A position at or past the remembered one shows that the music was resumed there, not started
  // again from the beginning.
  EXPECT_GE(form1.MediaPlayer1.Position(), form1.Sound.MusicPosition);
  EXPECT_FALSE(form1.Timer1->isActive());
}

// A modal dialog lets the timer tick as it always did, resting or not: the
// table's rules rely on the ticks that run under it.
TEST_F(Form1Test, UnderADialogTheRestingTableTicksAgain) {
  form1.TickInterval = 2;
  form1.show();
  QTest::mouseClick(form1.Button1, Qt::LeftButton);
  QTest::mouseClick(form1.Image2, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([this] { return form1.Image12->isVisible(); }));
  // The timer has to be asleep before the dialog opens, or the ticks counted below could be left
  // over from the placement.
  ASSERT_FALSE(form1.Timer1->isActive());
  int ticksUnder = 0;
  int interval = 0;
  QObject::connect(form1.Timer1, &QTimer::timeout, [&] {
    // Adds 1 only while a modal widget is active, so ticks before or after the dialog do not
    // count.
    ticksUnder += QApplication::activeModalWidget() != nullptr;
    interval = form1.Timer1->interval();
  });
  QDialog dialog;
  QTimer close;
  // Waits for three ticks, so a single stray one cannot pass for a running timer. This separate
  // timer closes the dialog, because exec() blocks the test until then.
  QObject::connect(&close, &QTimer::timeout, [&] { if (ticksUnder >= 3) dialog.accept(); });
  close.start(1);
  QTimer::singleShot(5000, &dialog, &QDialog::reject);  // no ticks must fail, not hang
  EXPECT_EQ(dialog.exec(), QDialog::Accepted) << "no ticks under the dialog";
  // Three times the TickInterval of 2 set above: the dialog wakes the timer, but not at the pace
  // of moving cards.
  EXPECT_EQ(interval, 6) << "the resting pace";
  // The timer may still be running when exec() returns, so its falling asleep is waited for.
  ASSERT_TRUE(WaitFor([this] { return !form1.Timer1->isActive(); })) << "asleep again after the dialog";
}

TEST_F(Form1Test, AScreenReaderHearsPolishNamesAndTheScoresAsTheyChange) {
  const std::pair<QWidget*, const char*> named[] = {
      {form1.Image2, "Twoja talia"}, {form1.Image12, "Pojedynek"}, {form1.StaticText9, "Pomoc"},
      {form1.Button1, "Rozdaj"},     {form1.w1, "Punkty gracza"}, {form1.w2, "Punkty komputera"},
  };
  for (const auto& [widget, name] : named) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // Qt returns null for a widget it has no interface for; stopping here keeps the next line from
    // using it.
    ASSERT_TRUE(face) << name;
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(name));
  }
  form1.w1->SetText("7");
  // The name stays a fixed label and the score is read from the description, so a change of score
  // must reach the description.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form1.w1)->text(QAccessible::Description), "7");
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(form1.Image2)->text(QAccessible::Description).isEmpty());
}
