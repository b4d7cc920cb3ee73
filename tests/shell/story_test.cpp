// SPDX-License-Identifier: GPL-3.0-or-later
// "Przebieg gry" on the real main window: built at its first G, following
// auto-play while shown and not while hidden, its figures and its chart's
// text equal to the piles of the game; the chart drawn sharp at this
// screen's scale (the whole set runs again doubled); and each deck's
// tooltip telling its hand and won pile.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include "dialog_watch.h"
#include "forms.h"
#include "model/deal.h"
#include "model/plural.h"
#include "shell/story/story_chart.h"
#include "shell/story/story_window.h"
#include "wait_for.h"

namespace {

class StoryTest : public TShownFormsTest {
 protected:
  TStoryWindow* Window() const { return form1.findChild<TStoryWindow*>(); }

  // The text of the window's line that starts with `name`.
  QString Line(const QString& name) const {
    for (const QLabel* label : Window()->findChildren<QLabel*>())
      if (label->text().startsWith(name + ": ")) return label->text().mid(name.size() + 2);
    return {};
  }

  // Each side's cards as the piles hold them, hand and won pile.
  std::pair<std::size_t, std::size_t> Counts() const {
    return {form1.Game.PlayerHand.size() + form1.Game.PlayerWon.size(),
            form1.Game.ComputerHand.size() + form1.Game.ComputerWon.size()};
  }

  // Auto-play on until `duels` have been fought in all, then off, the table at rest.
  void PlayUntil(std::size_t duels) {
    if (!form1.AutoPlay.On()) QTest::keyClick(form1.Button1, Qt::Key_A);
    ASSERT_TRUE(WaitFor([&] { return form1.Story.Duels().size() >= duels; }));
    QTest::keyClick(form1.Button1, Qt::Key_A);
    ASSERT_TRUE(WaitFor([this] { return !form1.Timer1->isActive(); })) << "the table never came to rest";
  }

  // The pixels of the chart at this screen's scale, as the screen shows them.
  static QImage Shown(QWidget* chart) { return chart->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(StoryTest, BuiltAtTheFirstGItFollowsTheGameWhileShownWithTheEnginesFigures) {
  QTest::keyClick(form1.Button1, Qt::Key_Return);
  QTest::keyClick(form1.Button1, Qt::Key_Plus);
  QTest::keyClick(form1.Button1, Qt::Key_Plus);
  PlayUntil(4);
  EXPECT_EQ(Window(), nullptr) << "built before it was asked for";

  QTest::keyClick(form1.Button1, Qt::Key_G);
  ASSERT_NE(Window(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
  const auto check = [this](const char* when) {
    SCOPED_TRACE(when);
    const std::size_t duels = form1.Story.Duels().size();
    const auto [player, computer] = Counts();
    EXPECT_EQ(Line("Pojedynki"), QString::number(duels));
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(Window()->Chart);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    const QString summary = QStringLiteral("Pojedynek %1: Ty %2, komputer %3; ")
                                .arg(duels)
                                .arg(QString::fromStdString(CardCount(player)))
                                .arg(computer);
    EXPECT_TRUE(chart->text(QAccessible::Name).startsWith(summary)) << chart->text(QAccessible::Name).toStdString();
    EXPECT_TRUE(chart->text(QAccessible::Description).startsWith(QStringLiteral("Pojedynki: %1. Wojny: ").arg(duels)))
        << chart->text(QAccessible::Description).toStdString();
  };
  check("opened at rest");
  EXPECT_TRUE(Window()->Chart->hasFocus()) << "a screen reader reads the chart first";

  // Open, it follows auto-play; hidden, it is left alone until shown again.
  PlayUntil(form1.Story.Duels().size() + 3);
  check("after three more duels while shown");
  QTest::keyClick(Window()->Chart, Qt::Key_Escape);
  EXPECT_FALSE(Window()->isVisible());
  const QString hidden = Line("Pojedynki");
  PlayUntil(form1.Story.Duels().size() + 2);
  EXPECT_EQ(Line("Pojedynki"), hidden) << "a hidden window was kept up to date";
  form1.activateWindow();
  QTest::keyClick(form1.Button1, Qt::Key_G);
  check("shown again");
  EXPECT_EQ(form1.findChildren<TStoryWindow*>().size(), 1) << "built twice";
}

TEST_F(StoryTest, TheChartDrawsItsRulesSharpAndEachSidesLineInItsColour) {
  QTest::keyClick(form1.Button1, Qt::Key_G);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
  QWidget* chart = Window()->Chart;
  // Before a deal: the ground and the three rules, each whole rows of pixels.
  const QImage empty = Shown(chart);
  const int scale = qRound(chart->devicePixelRatioF());
  const int column = empty.width() - 13 * scale;
  int ruled = 0;
  for (int y = 22 * scale; y < empty.height() - 20 * scale; ++y) {
    const QColor pixel = empty.pixelColor(column, y);
    if (pixel == TStoryChart::RuleColour)
      ++ruled;
    else
      ASSERT_EQ(pixel, TStoryChart::Ground) << "a blurred rule at row " << y;
  }
  EXPECT_EQ(ruled, 3 * scale) << "three rules, each one pixel of the screen's scale thick";

  form1.activateWindow();
  QTest::keyClick(form1.Button1, Qt::Key_Return);
  PlayUntil(12);
  const QImage played = Shown(chart);
  // Inside the plot: the legend above it and the counts around it are left out.
  const auto has = [&played, scale](QColor colour) {
    for (int y = 23 * scale; y < played.height() - 20 * scale; ++y)
      for (int x = 29 * scale; x < played.width() - 10 * scale; ++x)
        if (played.pixelColor(x, y) == colour) return true;
    return false;
  };
  EXPECT_TRUE(has(TStoryChart::PlayerColour));
  EXPECT_TRUE(has(TStoryChart::ComputerColour));
  bool war = false;
  for (const TDuelRecord& duel : form1.Story.Duels()) war = war || duel.Outcome == TSide::Tie;
  EXPECT_EQ(has(TStoryChart::WarColour), war) << "a war's mark exactly when there was a war";
}

// K 5 against 3 7: the fifth duel is the first again.
TEST_F(StoryTest, DFinishesAGameThatGoesRoundTheChartMarksTheRoundAndTTellsTheHouseRule) {
  QStringList shown;
  AnswerDialogs([&shown](QMessageBox& box) {
    shown << box.text();
    return box.button(QMessageBox::Yes) ? QMessageBox::No : QMessageBox::Ok;
  });
  form1.Button1->click();
  const TTalia deck = FreshDeck();
  form1.Game.PlayerHand = {deck[0], deck[5]};
  form1.Game.ComputerHand = {deck[3], deck[7]};
  QTest::keyClick(form1.Button1, Qt::Key_G);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
  const auto round = [this] {
    const QImage chart = Shown(Window()->Chart);
    const int scale = qRound(Window()->Chart->devicePixelRatioF());
    for (int y = 23 * scale; y < chart.height() - 20 * scale; ++y)
      for (int x = 29 * scale; x < chart.width() - 10 * scale; ++x)
        if (chart.pixelColor(x, y) == TStoryChart::LoopColour) return true;
    return false;
  };
  EXPECT_FALSE(round());
  EXPECT_EQ(Line("Pętla"), "nie znaleziono");

  form1.activateWindow();
  QTest::keyClick(form1.Button1, Qt::Key_D);
  EXPECT_EQ(shown.join('|').toStdString(),
            QStringList({"Rozegrano 5 pojedynków. Wygrane karty brałeś do ręki 2 razy i zarobiłeś 4 punkty, "
                                "komputer 2 razy i zarobił 4 punkty.",
                                "Ta gra nie ma końca: od pojedynku 2 wszystko powtarza się co 4 pojedynki. "
                                "Rozdać nowe karty?"}).join('|').toStdString());
  EXPECT_EQ(form1.Story.Duels().size(), 5u) << "every duel of the finish";
  EXPECT_EQ(Line("Pojedynki"), "5");
  EXPECT_EQ(Line("Pętla"), "od pojedynku 2 wszystko powtarza się co 4 pojedynki");
  EXPECT_EQ(form1.w1->Text(), "4") << "the refills' points in the score fields";
  EXPECT_TRUE(round()) << "the round's marks on the chart";
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(Window()->Chart);
  EXPECT_TRUE(chart->text(QAccessible::Description).contains("Pętla: od pojedynku 2 wszystko powtarza się co 4 pojedynki."));

  QTest::keyClick(form1.Button1, Qt::Key_T);
  EXPECT_EQ(Line("Pętla"), "nie szukam, bo zebrane karty są tasowane");
  EXPECT_FALSE(round());
}

TEST_F(StoryTest, EachDecksTooltipTellsItsHandAndWonPile) {
  form1.Button1->click();
  PlayUntil(3);
  // Asked where Qt asks it: of whatever takes the mouse at the deck's middle.
  const auto shownOver = [this](QWidget* deck) {
    const QPoint middle = deck->mapTo(&form1, deck->rect().center());
    QWidget* under = form1.childAt(middle);
    if (!under) return QString();
    QHelpEvent help(QEvent::ToolTip, under->mapFrom(&form1, middle), form1.mapToGlobal(middle));
    QApplication::sendEvent(under, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  const auto words = [](const char* deck, const TTalia& hand, const TTalia& won) {
    return QStringLiteral("%1: %2, wygrane: %3")
        .arg(QString::fromUtf8(deck), QString::fromStdString(CardCount(hand.size())))
        .arg(won.size());
  };
  const TGame& game = form1.Game;
  EXPECT_EQ(shownOver(form1.Image2), words("Twoja talia", game.PlayerHand, game.PlayerWon));
  EXPECT_EQ(shownOver(form1.Image3), words("Talia komputera", game.ComputerHand, game.ComputerWon));
  QToolTip::hideText();
  ASSERT_TRUE(WaitFor([] { return !QToolTip::isVisible(); }));

  // Reached by Shift+Tab from "Rozdaj" (past the banner if it shows), the
  // player's deck shows it too.
  form1.Button1->setFocus();
  // The key's release comes to where the press left the focus, as X sends it.
  for (int i = 0; i < 2 && !form1.Image2->hasFocus(); ++i) {
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  }
  ASSERT_TRUE(form1.Image2->hasFocus());
  ASSERT_TRUE(WaitFor([] { return QToolTip::isVisible(); }));
  EXPECT_EQ(QToolTip::text(), words("Twoja talia", game.PlayerHand, game.PlayerWon));
}

}  // namespace
