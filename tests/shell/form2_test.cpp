// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "forms.h"
#include "model/texts.h"
#include "texts_qt.h"

namespace {

using Form2Test = TFormsTest;

// Checks the help window: its layout, pictures and read-only text, and how the main window's "?"
// opens it. HelpText turns the model's lines into the list that the memo is compared with, both
// when fresh and after typing or hiding. Most cases use the fixture's ready-made help window; the
// on-demand case makes a main window without one, to see it built and later destroyed. Closing
// only hides the window, so a later "?" must bring back the same window, place and text.
QStringList HelpText() {
  QStringList lines;
  for (const std::string_view line : HelpLines) lines << Q(line);
  return lines;
}

}  // namespace

TEST_F(Form2Test, TheControlsStandInPlace) {
  struct Case {
    const char* name;
    QWidget* widget;
    QRect place;
  };
  const Case cases[] = {
      {"Image1", form2.Image1, {0, 0, 129, 65}},
      {"Image2", form2.Image2, {136, 16, 129, 49}},
      {"Memo1", form2.Memo1, {0, 72, 265, 297}},
      {"Button1", form2.Button1, {96, 376, 75, 25}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.widget->geometry(), c.place) << c.name;
  EXPECT_EQ(form2.Label1->pos(), QPoint(136, 0));
  EXPECT_EQ(form2.Label1->Caption(), "Dla magazynu: ");
  EXPECT_EQ(form2.Button1->text(), "Zamknij");
  EXPECT_EQ(form2.windowTitle(), "Pomoc i informacje");
  EXPECT_EQ(form2.size(), QSize(274, 430)) << "no frame here: the outer size is the client's";
  EXPECT_EQ(form2.font().family(), "Liberation Sans");
  EXPECT_EQ(form2.font().pixelSize(), 11);
  EXPECT_FALSE(form2.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(form2.isModal());
  EXPECT_TRUE(form2.Memo1->isReadOnly());
  EXPECT_EQ(form2.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(form2.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(form2.Memo1->frameShadow(), QFrame::Sunken);
}

TEST_F(Form2Test, TheLogosDrawAsStored) {
  form2.show();
  const QImage screen = form2.grab().toImage();
  // A doubled screen shows the logos drawn at twice the size.
  const int s = qRound(screen.devicePixelRatio());
  const QImage maker = StoredForScale("fonderka", s);
  const QImage magazine = StoredForScale("magazine", s);
  // A picture that fails to load has size 0 by 0, so it stops here and not in the pixel reads
  // below.
  ASSERT_EQ(maker.size(), QSize(128, 64) * s);
  ASSERT_EQ(magazine.size(), QSize(111, 39) * s);
  // The maker's logo at its natural size; the control's last column stays undrawn.
  for (const QPoint p : {QPoint(0, 0), QPoint(64, 32) * s, QPoint(128, 64) * s - QPoint(1, 1)})
    EXPECT_EQ(screen.pixel(p), maker.pixel(p));
  EXPECT_EQ(QColor(screen.pixel(QPoint(128, 30) * s)), form2.palette().color(QPalette::Window));
  // The magazine's logo stretched to the whole control: its corners at the control's corners.
  EXPECT_EQ(screen.pixel(QPoint(136, 16) * s), magazine.pixel(0, 0));
  // One pixel is taken off after scaling: at scale 2 this gives (529, 129), the last pixel drawn.
  // Taken off before scaling it would give (528, 128).
  EXPECT_EQ(screen.pixel(QPoint(136 + 129, 16 + 49) * s - QPoint(1, 1)),
            magazine.pixel(magazine.width() - 1, magazine.height() - 1));
}

TEST_F(Form2Test, TheMemoHoldsTheHelpTextAndShowsEveryLine) {
  // Shown first, so that wrapping is judged at the memo's real width.
  form2.show();
  // toPlainText() puts one line break between blocks, so a lost or added empty line changes the
  // list and fails as well.
  EXPECT_EQ(form2.Memo1->toPlainText().split('\n'), HelpText());
  QTextDocument* document = form2.Memo1->document();
  ASSERT_EQ(document->blockCount(), 22);
  // The lines were written to fit: none wraps, so the last one is in sight.
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
  // The rectangle is in viewport coordinates, so its bottom can be compared with the viewport's
  // height directly. The scroll bars are off, so a line below that edge would give no sign of
  // being there.
  const QRectF last = form2.Memo1->cursorRect(QTextCursor(document->lastBlock()));
  EXPECT_LE(last.bottom(), form2.Memo1->viewport()->height());
}

TEST_F(Form2Test, TypingChangesNothingAndTheTextCanBeSelected) {
  form2.show();
  // Qt reports a focus widget only for the active window, so the focus checks must wait for this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form2));
  QPlainTextEdit* memo = form2.Memo1;
  EXPECT_EQ(QApplication::focusWidget(), memo) << "the memo is first in the keyboard order";
  QTest::keyClicks(memo, "abc");
  // Return is left out: it closes the window, as it closes a box.
  for (const int key : {Qt::Key_Backspace, Qt::Key_Delete}) QTest::keyClick(memo, Qt::Key(key));
  QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
  // Only the lengths are compared: selectedText() separates lines with a paragraph separator where
  // toPlainText() has a line break, one character in either case.
  EXPECT_EQ(memo->textCursor().selectedText().size(), memo->toPlainText().size());
  // Cut and Delete meet the whole text selected, so a memo that took edits would be left empty.
  QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_Delete);
  EXPECT_EQ(memo->toPlainText().split('\n'), HelpText());
  // Tab must move on to the button and not be typed into the text.
  QTest::keyClick(memo, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form2.Button1);
}

TEST_F(Form2Test, TheHelpMarkShowsItCentredOnItsFirstShowAndLeavesTheMainWindowUsable) {
  // The expected place below holds for a screen of 800 by 800 alone, so another size stops the
  // case here.
  ASSERT_EQ(QGuiApplication::primaryScreen()->virtualSize(), QSize(800, 800));
  form1.show();
  QTest::mouseClick(form1.StaticText9, Qt::LeftButton);
  ASSERT_TRUE(form2.isVisible());
  EXPECT_EQ(form2.pos(), QPoint(263, 185)) << "(800 - 274) / 2, (800 - 430) / 2";
  EXPECT_FALSE(QApplication::activeModalWidget());
  QTest::mouseClick(form1.Button4, Qt::LeftButton);
  EXPECT_TRUE(form1.GroupBox2->isVisible()) << "the main window goes on working";
}

// Start-up builds no help window; the first "?" builds it, later ones reuse it.
TEST(Form2OnDemand, TheFirstHelpMarkBuildsTheHelpWindowAndTheMainWindowTakesItAlong) {
  // A QPointer turns null when its object is destroyed. It is declared outside the block so that
  // it can still be asked after form1 has gone.
  QPointer<TForm2> built;
  {
    TForm1 form1;
    form1.show();
    ASSERT_EQ(form1.Form2, nullptr) << "none at start-up";
    QTest::mouseClick(form1.StaticText9, Qt::LeftButton);
    ASSERT_NE(form1.Form2, nullptr);
    built = form1.Form2;
    EXPECT_TRUE(built->isVisible());
    EXPECT_EQ(built->windowTitle(), "Pomoc i informacje");
    // Hides the window without destroying it, so the next "?" has an existing window to show
    // again.
    built->Button1Click();
    QTest::mouseClick(form1.StaticText9, Qt::LeftButton);
    EXPECT_EQ(form1.Form2, built) << "built once";
    EXPECT_TRUE(built->isVisible());
  }
  EXPECT_TRUE(built.isNull()) << "gone with the main window";
}

TEST_F(Form2Test, ASecondHelpMarkChangesNothing) {
  form1.show();
  QTest::mouseClick(form1.StaticText9, Qt::LeftButton);
  // Away from the centred place, so that centring it a second time would be noticed.
  form2.move(40, 50);
  form1.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
  QTest::mouseClick(form1.StaticText9, Qt::LeftButton);
  // Lets pending window events run, so that a late move or activation shows up in the checks.
  QCoreApplication::processEvents();
  EXPECT_EQ(form2.pos(), QPoint(40, 50));
  EXPECT_EQ(QApplication::activeWindow(), &form1) << "not brought to the front";
}

TEST_F(Form2Test, HiddenByZamknijTheCloseBoxReturnOrEscapeItComesBackAsItWasLeft) {
  struct Case {
    const char* name;
    std::function<void(TForm2&)> hide;
  };
  const Case cases[] = {
      {"Zamknij", [](TForm2& form) { QTest::mouseClick(form.Button1, Qt::LeftButton); }},
      {"close box", [](TForm2& form) { EXPECT_FALSE(form.close()) << "the window is not closed, only hidden"; }},
      // The keys close it from the text and from the button, as they close a box.
      {"Return in the text", [](TForm2& form) { QTest::keyClick(form.Memo1, Qt::Key_Return); }},
      {"Escape in the text", [](TForm2& form) { QTest::keyClick(form.Memo1, Qt::Key_Escape); }},
      {"keypad Enter on Zamknij",
       [](TForm2& form) { QTest::keyClick(form.Button1, Qt::Key_Enter, Qt::KeypadModifier); }},
      {"Escape on Zamknij", [](TForm2& form) { QTest::keyClick(form.Button1, Qt::Key_Escape); }},
  };
  form1.show();
  // Opens the window for the first round; each round then ends by opening it again for the next.
  QTest::mouseClick(form1.StaticText9, Qt::LeftButton);
  int shift = 0;
  for (const Case& c : cases) {
    ASSERT_TRUE(form2.isVisible()) << c.name;
    // Every round has its own rectangle, so one remembered from an earlier round cannot pass. The
    // first is at (40, 50) with size 310 by 450, the sixth at (90, 100) with size 360 by 450.
    shift += 10;
    const QRect left(QPoint(30 + shift, 40 + shift), QSize(300 + shift, 450));
    form2.move(left.topLeft());
    form2.resize(left.size());
    c.hide(form2);
    EXPECT_FALSE(form2.isVisible()) << c.name;
    QTest::mouseClick(form1.StaticText9, Qt::LeftButton);
    EXPECT_TRUE(form2.isVisible()) << c.name;
    // pos() and size() match what move() and resize() set; with a window frame, geometry() would
    // give a different corner.
    EXPECT_EQ(QRect(form2.pos(), form2.size()), left) << c.name;
    EXPECT_EQ(form2.Memo1->toPlainText().split('\n'), HelpText()) << c.name;
  }
}
