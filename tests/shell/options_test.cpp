// SPDX-License-Identifier: GPL-3.0-or-later
// The options menu and its keys on the real main window: built at its first
// opening, by a right-click or Shift+F10 (the Menu key is a real key's job:
// the end-to-end run presses it); Polish items showing
// their keys and their state; each key acting once, the menu open or not,
// whatever has the focus, also in the story window. Then auto-play, the
// pause and the notices as the window shows them, and the keys while a notice
// of auto-play waits on the table.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "dialog_watch.h"
#include "forms.h"
#include "model/texts.h"
#include "shell/story/story_window.h"
#include "shell/story/story_chart.h"
#include "table_notice.h"
#include "texts_qt.h"
#include "wait_for.h"

namespace {

class OptionsTest : public TShownFormsTest {
 protected:
  QMenu* Menu() const { return form1.findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly); }
  static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  bool OpenedByShiftF10() {
    QTest::keyClick(form1.Button1, Qt::Key_F10, Qt::ShiftModifier);
    return WaitFor([] { return OpenMenu() != nullptr; });
  }

  static void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  // Each item of a menu as "text key [x]", [x] for a checked item, [ ] for an
  // unchecked one; "Tempo >" for the submenu, "-" for a separator.
  static QStringList Items(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator()) {
        items << "-";
        continue;
      }
      QString item = action->text();
      if (action->menu()) item += " >";
      if (!action->shortcut().isEmpty()) item += " " + action->shortcut().toString();
      if (action->isCheckable()) item += action->isChecked() ? " [x]" : " [ ]";
      if (!action->isEnabled()) item += " (off)";
      items << item;
    }
    return items;
  }

  static QMenu* PaceMenu(const QMenu* menu) { return menu->actions().at(1)->menu(); }
};

TEST_F(OptionsTest, TheMenuIsBuiltAtItsFirstOpeningAndOpensByARightClickAndShiftF10) {
  EXPECT_EQ(Menu(), nullptr) << "built at start-up";
  struct TOpening {
    const char* Name;
    std::function<void()> Open;
  };
  const TOpening openings[] = {
      {"right-click on the table", [this] { QTest::mouseClick(form1.windowHandle(), Qt::RightButton, {}, {400, 200}); }},
      {"right-click on the locked table",
       [this] {
         form1.Button1->click();
         QTest::mouseClick(form1.Image2, Qt::LeftButton);
         ASSERT_TRUE(form1.Panel1->testAttribute(Qt::WA_TransparentForMouseEvents));
         QTest::mouseClick(form1.windowHandle(), Qt::RightButton, {}, {400, 200});
       }},
      {"Shift+F10", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier); }},
  };
  for (const TOpening& opening : openings) {
    opening.Open();
    ASSERT_TRUE(WaitFor([this] { return OpenMenu() == Menu() && OpenMenu(); })) << opening.Name;
    CloseMenus();
  }
  EXPECT_EQ(form1.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).size(), 1) << "built more than once";
}

TEST_F(OptionsTest, ItemsShowTheirKeysAndTheStateOfEachOptionAsTheKeysLeftIt) {
  ASSERT_TRUE(OpenedByShiftF10());
  EXPECT_EQ(Items(Menu()), (QStringList{"Graj sam A [ ]", "Tempo >", "Pauza P [ ]", "Muzyka M [x]",
                                        "Odgłosy walki S [x]", "Przebieg gry G", "Dokończ grę D",
                                        "Tasuj zebrane karty T [ ]"}));
  EXPECT_EQ(Items(PaceMenu(Menu())), (QStringList{"Zwykłe [x]", "Szybkie [ ]", "Bardzo szybkie [ ]", "-",
                                                  "Szybciej +", "Wolniej - (off)"}));
  CloseMenus();

  // The keys turn every option, with the focus on a button, a picture or the help mark.
  QWidget* const focus[] = {form1.Button4, form1.StaticText9, form1.Image2, form1.Button1};
  const Qt::Key keys[] = {Qt::Key_A, Qt::Key_P, Qt::Key_M, Qt::Key_S, Qt::Key_T, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus};
  for (std::size_t i = 0; i < std::size(keys); ++i) QTest::keyClick(focus[i % std::size(focus)], keys[i]);
  EXPECT_TRUE(form1.AutoPlay.On());
  EXPECT_TRUE(form1.Paused());
  EXPECT_FALSE(form1.Sound.Music());
  EXPECT_FALSE(form1.Sound.Effects());
  EXPECT_TRUE(form1.ShufflesWon());
  EXPECT_EQ(form1.Pace(), TPace::VeryFast) << "+ three times: the fastest pace, and no further";
  EXPECT_TRUE(form1.Sound.FastPace);

  QTest::mouseClick(form1.windowHandle(), Qt::RightButton, {}, {400, 200});
  ASSERT_TRUE(WaitFor([] { return OpenMenu() != nullptr; }));
  EXPECT_EQ(Items(Menu()), (QStringList{"Graj sam A [x]", "Tempo >", "Pauza P [x]", "Muzyka M [ ]",
                                        "Odgłosy walki S [ ]", "Przebieg gry G", "Dokończ grę D",
                                        "Tasuj zebrane karty T [x]"}));
  EXPECT_EQ(Items(PaceMenu(Menu())), (QStringList{"Zwykłe [ ]", "Szybkie [ ]", "Bardzo szybkie [x]", "-",
                                                  "Szybciej + (off)", "Wolniej -"}));
  CloseMenus();
  QTest::keyClick(form1.Button1, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(form1.Pace(), TPace::Fast) << "the keypad's minus";
  EXPECT_TRUE(form1.Sound.FastPace);
}

TEST_F(OptionsTest, AKeyActsOnceMenuOpenOrNotHeldOrNotAndNotWithCtrlOrAlt) {
  ASSERT_TRUE(OpenedByShiftF10());
  QTest::keyClick(OpenMenu(), Qt::Key_P);
  EXPECT_TRUE(form1.Paused()) << "P in the open menu";
  EXPECT_EQ(OpenMenu(), nullptr) << "the menu stays open after its item acted";

  QTest::keyPress(form1.Button4, Qt::Key_P);
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, "p", true);
  QApplication::sendEvent(form1.Button4, &repeat);
  QTest::keyRelease(form1.Button4, Qt::Key_P);
  EXPECT_FALSE(form1.Paused()) << "a held P acts once";

  QTest::keyClick(form1.Button4, Qt::Key_M, Qt::ControlModifier);
  QTest::keyClick(form1.Button4, Qt::Key_M, Qt::AltModifier);
  EXPECT_TRUE(form1.Sound.Music());
}

TEST_F(OptionsTest, TheItemsActAsTheirKeysAndTheTempoItemsSetThePace) {
  ASSERT_TRUE(OpenedByShiftF10());
  Menu()->actions().at(2)->trigger();
  EXPECT_TRUE(form1.Paused());
  QMenu* pace = PaceMenu(Menu());
  pace->actions().at(2)->trigger();
  EXPECT_EQ(form1.Pace(), TPace::VeryFast);
  pace->actions().at(0)->trigger();
  EXPECT_EQ(form1.Pace(), TPace::Normal);
  EXPECT_FALSE(form1.Sound.FastPace);
  CloseMenus();
}

TEST_F(OptionsTest, AScreenReaderFindsAMenuWithItsItemsAndTheirCheckedState) {
  QTest::keyClick(form1.Button1, Qt::Key_M);
  ASSERT_TRUE(OpenedByShiftF10());
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(Menu());
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
  EXPECT_EQ(menu->text(QAccessible::Name), "Opcje gry");
  QStringList items;
  for (int i = 0; i < menu->childCount(); ++i) {
    QAccessibleInterface* item = menu->child(i);
    const QAccessible::State state = item->state();
    items << item->text(QAccessible::Name) + (state.checkable ? (state.checked ? " [x]" : " [ ]") : "");
  }
  EXPECT_EQ(items, (QStringList{"Graj sam [ ]", "Tempo", "Pauza [ ]", "Muzyka [ ]", "Odgłosy walki [x]",
                                "Przebieg gry", "Dokończ grę", "Tasuj zebrane karty [ ]"}));
  CloseMenus();
}

// Auto-play fights duel after duel with no click; a click on the deck only
// turns it off, and the table then comes to rest where a player would be.
TEST_F(OptionsTest, AutoPlayFightsByItselfAndAClickOnTheDeckOnlyTurnsItOff) {
  QTest::keyClick(form1.Button1, Qt::Key_Return);
  QTest::keyClick(form1.Button1, Qt::Key_A);
  ASSERT_TRUE(WaitFor([this] { return form1.Game.PlayerWon.size() + form1.Game.ComputerWon.size() >= 6; }))
      << "three duels without a click";
  ASSERT_TRUE(form1.AutoPlay.On());
  const std::size_t inHand = form1.Game.PlayerHand.size();
  QTest::mouseClick(form1.windowHandle(), Qt::LeftButton, {}, form1.Image2->geometry().center());
  EXPECT_FALSE(form1.AutoPlay.On());
  ASSERT_TRUE(WaitFor([this] { return !form1.Timer1->isActive(); })) << "the table never came to rest";
  EXPECT_EQ(form1.Game.PlayerHand.size(), inHand) << "the click or auto-play went on fighting";
  const bool bothOut = form1.Image12->isVisible();
  const QPoint card = form1.Image1->pos();
  EXPECT_TRUE(bothOut ? card == QPoint(PlayerSpot.Left, PlayerSpot.Top) : card.y() > 577 || card == QPoint(PlayerDeck.Left, PlayerDeck.Top))
      << "the player's card rests half-way, at " << card.x() << ", " << card.y();
}

TEST_F(OptionsTest, PausedTheCardsStopWhereTheyAreAndGoOnFromThere) {
  form1.Button1->click();
  QTest::mouseClick(form1.Image2, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([this] { return form1.Image1->pos().x() > PlayerDeck.Left + 20; }));
  QTest::keyClick(form1.Button1, Qt::Key_P);
  const QPoint stopped = form1.Image1->pos();
  EXPECT_FALSE(form1.Timer1->isActive());
  QTest::qWait(50);
  EXPECT_EQ(form1.Image1->pos(), stopped);
  QTest::keyClick(form1.Button1, Qt::Key_P);
  ASSERT_TRUE(WaitFor([this] { return form1.Image12->isVisible(); })) << "the placement did not go on";

  // Paused, the banner takes no click.
  QTest::keyClick(form1.Button1, Qt::Key_P);
  QTest::mouseClick(form1.Image12, Qt::LeftButton);
  EXPECT_TRUE(form1.Panel2->Caption().isEmpty()) << "a duel was fought while paused";
  QTest::keyClick(form1.Button1, Qt::Key_P);
  QTest::mouseClick(form1.Image12, Qt::LeftButton);
  EXPECT_FALSE(form1.Panel2->Caption().isEmpty());
}

// Auto-play with both hands about to run out: the player's card wins, and
// the next placement finds both hands empty. The player takes up the two won
// cards (two notices), the computer has nothing left (a notice, then the
// question at the game's end). What is on the table and in boxes is recorded
// from the event loops the notices wait in, where the game stands meanwhile.
class AutoPlayNoticesTest : public OptionsTest {
 public:
  void SetUp() override {
    OptionsTest::SetUp();
    form1.Button1->click();
    form1.Game.PlayerHand = {form1.Game.PlayerHand.front()};
    form1.Game.ComputerHand = {form1.Game.ComputerHand.front()};
    form1.Game.PlayerHand.front().Rank = 13;
    form1.Game.ComputerHand.front().Rank = 1;
    // Boxes: OK, and Tak to the question.
    AnswerDialogs([this](QMessageBox& box) {
      if (!box.property("seen").toBool()) {
        box.setProperty("seen", true);
        Boxes << box.text();
      }
      return box.button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    QObject::connect(&Look, &QTimer::timeout, [this] {
      const TTableNotice* notice = form1.findChild<TTableNotice*>();
      const bool shown = notice && notice->isVisible();
      if (shown && (!WasShown || OnTable.back() != notice->Text->text())) {
        OnTable << notice->Text->text();
        FocusUnderNotices << QApplication::focusWidget();
        BoxUnderNotices |= QApplication::activeModalWidget() != nullptr;
        if (OnTable.size() == 1 && AtFirstNotice) AtFirstNotice();
      }
      WasShown = shown;
    });
    Look.start(1);
  }

  static std::string Lines(const QStringList& texts) { return texts.join('\n').toStdString(); }

  // Auto-play by its key; true once the question has been answered Tak.
  bool PlayedToTheNewDeal() {
    QTest::keyClick(form1.Button1, Qt::Key_A);
    return WaitFor([this] { return form1.Game.PlayerHand.size() == 26; });
  }

  const QStringList Player = {Q(PlayerTexts.EmptyHand), "Tutaj były karty - zarobiłeś 2 punktów i grasz dalej."};
  const QStringList Computer = {Q(ComputerTexts.EmptyHand)};
  std::function<void()> AtFirstNotice;
  QStringList OnTable;  // the notices shown on the table, in order
  QStringList Boxes;    // the texts of the boxes, in order
  QList<QWidget*> FocusUnderNotices;
  bool BoxUnderNotices = false;
  bool WasShown = false;
  QTimer Look;
};

// The notices close themselves on the table, with the keyboard and the focus
// where they were; the question waits in a box, and neither Escape nor its
// close box answers it.
TEST_F(AutoPlayNoticesTest, NoticesCloseThemselvesOnTheTableAndTheLastQuestionWaitsForItsButtons) {
  bool autoPlayAtQuestion = true;
  bool stayed = false;
  AnswerDialogs([&](QMessageBox& box) {
    if (!box.property("seen").toBool()) {
      box.setProperty("seen", true);
      Boxes << box.text();
      autoPlayAtQuestion = form1.AutoPlay.On();
      QTest::keyClick(&box, Qt::Key_Escape);
      box.close();
      return QMessageBox::NoButton;
    }
    stayed = box.isVisible();
    return QMessageBox::Yes;
  });
  ASSERT_TRUE(PlayedToTheNewDeal()) << "no Tak to a question dealt: " << Boxes.join(" | ").toStdString();
  EXPECT_EQ(Lines(OnTable), Lines(Player + Computer));
  EXPECT_EQ(Lines(Boxes), Q(ComputerTexts.Lost).toStdString());
  EXPECT_TRUE(stayed) << "Escape or the close box answered the question";
  EXPECT_EQ(FocusUnderNotices, QList<QWidget*>(3, form1.Button1)) << "a notice took the focus";
  EXPECT_FALSE(BoxUnderNotices);
  EXPECT_FALSE(autoPlayAtQuestion) << "auto-play was on when the question came";
  EXPECT_FALSE(form1.AutoPlay.On());
}

// While a notice waits on the table, the game's keys act as at rest; the
// clicks that would start a command in the midst of the hand check do not.
struct TKeyAtNoticeCase {
  const char* Name;
  std::function<void(AutoPlayNoticesTest&, TForm1&)> Press;
  bool NoticesGoOnOnTable;  // auto-play still on: the rest on the table, else in boxes
  std::function<bool(TForm1&)> Took;  // what the key did, looked at once the game is dealt anew
};

void PrintTo(const TKeyAtNoticeCase& c, std::ostream* os) { *os << c.Name; }

class KeyAtNoticeTest : public AutoPlayNoticesTest, public ::testing::WithParamInterface<TKeyAtNoticeCase> {};

TEST_P(KeyAtNoticeTest, TakesEffectAndTheHandCheckGoesOnUnbroken) {
  const TKeyAtNoticeCase& c = GetParam();
  AtFirstNotice = [this, &c] { c.Press(*this, form1); };
  ASSERT_TRUE(PlayedToTheNewDeal()) << Boxes.join(" | ").toStdString();
  // A deal or a placement inside the check would have asked the player's
  // question or shown the notices again.
  EXPECT_EQ(Lines(OnTable + Boxes), Lines(Player + Computer + QStringList{Q(ComputerTexts.Lost)}));
  EXPECT_EQ(OnTable.size(), c.NoticesGoOnOnTable ? 3 : 1);
  EXPECT_TRUE(c.Took(form1));
}

INSTANTIATE_TEST_SUITE_P(
    Options, KeyAtNoticeTest,
    ::testing::Values(
        TKeyAtNoticeCase{"AStopsAutoPlayAndRozdajAndTheDeckWaitForTheCheck",
                         [](AutoPlayNoticesTest&, TForm1& form) {
                           QTest::keyClick(form.Button1, Qt::Key_A);
                           QTest::mouseClick(form.Button1, Qt::LeftButton);
                           QTest::mouseClick(form.Image2, Qt::LeftButton);
                         },
                         false, [](TForm1& form) { return !form.AutoPlay.On(); }},
        TKeyAtNoticeCase{"PHoldsTheNoticeUntilPAgain",
                         [](AutoPlayNoticesTest& test, TForm1& form) {
                           QTest::keyClick(form.Button1, Qt::Key_P);
                           QTest::qWait(2 * TAutoPlay::NoticeMs);
                           EXPECT_EQ(test.OnTable.size(), 1) << "the notice closed while paused";
                           EXPECT_TRUE(form.findChild<TTableNotice*>()->isVisible());
                           QTest::keyClick(form.Button1, Qt::Key_P);
                         },
                         true, [](TForm1& form) { return !form.Paused(); }},
        TKeyAtNoticeCase{"GOpensTheStoryWindowWhereTheKeysActToo",
                         [](AutoPlayNoticesTest&, TForm1& form) {
                           QTest::keyClick(form.Button1, Qt::Key_G);
                           auto* story = form.findChild<TStoryWindow*>();
                           ASSERT_TRUE(story && story->isVisible());
                           QTest::keyClick(story->Chart, Qt::Key_Plus);
                           QTest::keyClick(story->Chart, Qt::Key_M);
                         },
                         true,
                         [](TForm1& form) {
                           return form.findChild<TStoryWindow*>()->isVisible() && form.Pace() == TPace::Fast &&
                                  !form.Sound.Music();
                         }}),
    [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
