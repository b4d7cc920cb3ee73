// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "shell/outline/form_region.h"
#include "forms.h"
#include "base/region.h"
#include "wait_for.h"

namespace {

using FormRegionTest = TFormsTest;

// Points of the window and whether the outline holds them.
void ExpectTheOutline(const QRegion& mask) {
  struct Case {
    QPoint place;
    bool inside;
  };
  // Neighbouring points straddle an edge: at height 300, x = 115 is inside and x = 105 outside, so
  // the left edge must run between them. A changed outline needs new pairs here.
  const Case cases[] = {
      {{10, 10}, false},   {{0, 0}, false},    {{815, 591}, false}, {{400, 300}, true},
      {{115, 300}, true},  {{105, 300}, false}, {{703, 150}, true},  {{710, 150}, false},
      {{400, 65}, true},   {{400, 55}, false},  {{460, 496}, true},  {{460, 503}, false},
      {{345, 475}, true},  {{345, 495}, false},  // Button1 lies inside, the picture's surround outside
  };
  for (const Case& c : cases) EXPECT_EQ(mask.contains(c.place), c.inside) << c.place.x() << "," << c.place.y();
  // The minimise and close pictures lie wholly inside.
  for (const QRect box : {QRect(608, 59, 16, 16), QRect(632, 59, 16, 16)}) {
    // QRect's right and bottom are the last pixels inside: the first box ends at (623, 74), not
    // (624, 75).
    for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
      EXPECT_TRUE(mask.contains(corner)) << corner.x() << "," << corner.y();
  }
}

// Locks the table as a placement does, and keeps it locked: the timer would
// open it again after the motion.
void LockTheTable(TForm1& form) {
  // The deal must come first, so that the deck click has cards to place.
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  QTest::mouseClick(form.Image2, Qt::LeftButton);
  form.Timer1->stop();
  // A failed ASSERT leaves this helper only; the calling case goes on.
  ASSERT_TRUE(form.Panel1->testAttribute(Qt::WA_TransparentForMouseEvents));
}

}  // namespace

TEST_F(FormRegionTest, TheWindowIsClippedToTheOutlineBeforeItIsShown) {
  EXPECT_FALSE(form1.isVisible());
  ExpectTheOutline(form1.mask());
  EXPECT_EQ(form1.FormRegion1->Region, OutlineRegion);
  EXPECT_EQ(form1.CaptionRegion1->Region, BandRegion);
}

TEST_F(FormRegionTest, TheOutlineComesBackAfterASizeChange) {
  form1.show();
  // With the old mask gone, a non-empty one can only have been set again after the size change.
  form1.clearMask();
  form1.setFixedSize(900, 700);
  ASSERT_TRUE(WaitFor([&] { return form1.size() == QSize(900, 700) && !form1.mask().isEmpty(); }));
  // The same points are expected in the larger window, so the outline must not be stretched with
  // it.
  ExpectTheOutline(form1.mask());
}

TEST_F(FormRegionTest, AMalformedRegionTextFailsWhenTheComponentIsMade) {
  QWidget window;
  // Three numbers leave the second point without its y; the text below has three whole pairs but
  // no leading letter.
  EXPECT_THROW(TFormRegion(&window, "L10,10,20"), std::invalid_argument);
  EXPECT_THROW(TCaptionRegion(&window, "10,10,20,10,20,20"), std::invalid_argument);
}

TEST_F(FormRegionTest, TheBandAlwaysAndTheLockedTableDragTheWindow) {
  struct Case {
    const char* name;
    bool locked;
    QPoint press;
    QPoint move;
    bool drags;
  };
  const Case cases[] = {
      {"band, on the background", false, {400, 70}, {40, 30}, true},
      {"band, left end", false, {130, 75}, {-25, 12}, true},
      {"band, short of the drag distance", false, {400, 70}, {3, 2}, false},
      {"table below the band", false, {400, 300}, {40, 30}, false},
      {"minimise picture in the band", false, {615, 66}, {40, 30}, false},
      {"table, locked", true, {400, 300}, {40, 30}, true},
      {"band, locked", true, {400, 70}, {-20, 15}, true},
  };
  for (const Case& c : cases) {
    // A new window for each case, because a locked one stays locked once its timer is stopped.
    TForm1 form;
    form.show();
    if (c.locked) LockTheTable(form);
    form.move(50, 40);
    // The start must be settled before the press is turned into a screen place, or that place
    // would be wrong.
    ASSERT_TRUE(WaitFor([&] { return form.pos() == QPoint(50, 40); })) << c.name;
    // Events go to the native window, so Qt itself picks the widget under the mouse and a locked
    // table lets them through.
    QWindow* window = form.windowHandle();
    // The mouse goes to screen places; the window may move under it.
    const QPoint pressed = window->mapToGlobal(c.press);
    // Worked out anew at each call: once the window has followed the first half of (40, 30), by
    // (20, 15), the full move from (400, 70) lies at (420, 85) inside it.
    const auto to = [&](QPoint moved) { return window->mapFromGlobal(pressed + moved); };
    QTest::mousePress(window, Qt::LeftButton, {}, c.press);
    // Half-way first: the drag distance is crossed on the way.
    QTest::mouseMove(window, to(c.move / 2));
    QCoreApplication::processEvents();
    QTest::mouseMove(window, to(c.move));
    QTest::mouseRelease(window, Qt::LeftButton, {}, to(c.move));
    // A move of (40, 30) must end at (90, 70); without a drag the window stays at (50, 40).
    const QPoint expected = QPoint(50, 40) + (c.drags ? c.move : QPoint());
    EXPECT_TRUE(WaitFor([&] { return form.pos() == expected; }))
        << c.name << ": at " << form.x() << "," << form.y();
    // Matters for the press on the minimise picture: released away from it, it must not count as a
    // click.
    EXPECT_FALSE(form.isMinimized()) << c.name;
  }
}

TEST_F(FormRegionTest, TheMinimisePictureTakesTheHelpWindowAlong) {
  form1.show();
  QTest::mouseClick(form1.StaticText9, Qt::LeftButton);
  ASSERT_TRUE(form2.isVisible());
  // The middle of the minimise picture: (608 + 8, 59 + 8).
  QTest::mouseClick(form1.windowHandle(), Qt::LeftButton, {}, {616, 67});
  EXPECT_TRUE(form1.isMinimized());
  EXPECT_TRUE(form2.isMinimized());
  form1.showNormal();
  EXPECT_FALSE(form2.isMinimized());
  EXPECT_TRUE(form2.isVisible());
}

TEST_F(FormRegionTest, TheMinimisePictureTakesNoClickWhileTheTableIsLocked) {
  form1.show();
  LockTheTable(form1);
  // Sent through the window, since a click sent straight to the picture would bypass the lock.
  QTest::mouseClick(form1.windowHandle(), Qt::LeftButton, {}, {616, 67});
  EXPECT_FALSE(form1.isMinimized());
}
