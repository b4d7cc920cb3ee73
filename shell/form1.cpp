// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <QCloseEvent>
#include <QApplication>
#include <QImage>
#include <chrono>
#include <utility>

#include "shell/access/accessible_names.h"
#include "shell/access/accessible_widgets.h"
#include "shell/access/deck_counts.h"
#include "base/data_dir.h"
#include "shell/help/form2.h"
#include "shell/access/keyboard.h"
#include "shell/menu/options_menu.h"
#include "model/clock.h"
#include "model/texts.h"
#include "shell/pictures/stored_pictures.h"
#include "shell/story/story_window.h"
#include "table_notice.h"
#include "position.h"
#include "base/region.h"
#include "texts_qt.h"

namespace {

const QColor Maroon(128, 0, 0);
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);

// The card back comes keyed once, at its size, and all eight share it.
TPictureBox* CardPicture(QWidget* panel, TTablePoint place, const QImage& back, bool visible) {
  auto* picture = new TPictureBox(panel, QRect(place.Left, place.Top, 111, 152), TPictureBox::Stretch, TPictureBox::Transparent);
  picture->SetReadyPicture(back);
  picture->setVisible(visible);
  return picture;
}

// The clock the story of the game is timed by.
std::uint64_t SteadyMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void Show(TPictureBox* image, const TPicture& state) {
  if (image->pos() != QPoint(state.Left, state.Top)) image->move(state.Left, state.Top);
  if (image->isVisibleTo(image->parentWidget()) != state.Visible) image->setVisible(state.Visible);
}

}  // namespace

TForm1::TForm1()
    : Sound(MediaPlayer1, DataDir, &QApplication::beep, TimeOfDayMs),
      Person([this] { Button1->click(); },
             [this](TSide side, std::uint64_t score) {
               (side == TSide::Player ? w1 : w2)->SetText(QString::number(score));
             }),
      PlayingPerson(Person, AutoPlay),
      Table(Game, PlayingPerson, CardPictures, DataDir),
      Driver(Table, Game, AutoPlay) {
  Table.MusicStep = [this] { return Sound.MusicStep(); };
  Table.FinishStep = [this] { StoryMoved |= Story.Follow(Table, Game, SteadyMs(), Driver.Paused); };
  Person.NoticeLifetimeMs = [this] { return AutoPlay.NoticeLifetimeMs(); };
  Person.ShowTimedNotice = [this](const std::string& text, int lifetimeMs) { ShowNoticeOnTable(text, lifetimeMs); };
  // Told on the audio thread; the tick it brings runs on this one.
  MediaPlayer1.OnEnd = [this] { emit SoundEnded(); };
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(Q(AppTitle));
  setFixedSize(816, 592);
  setFont(GameFont(11));

  Timer1 = new QTimer(this);
  Timer1->setTimerType(Qt::PreciseTimer);
  // Before any control exists: a screen reader already listening asks about
  // each one as it is made, and Qt keeps the first answer.
  InstallAccessibleWidgets();
  BuildTable();
  // The buttons lie on the window above the table, outside its lock.
  Button1 = new QPushButton(Q(DealCaption), this);
  Button1->setGeometry(309, 463, 73, 25);
  Button4 = new QPushButton(Q(ResultsCaption), this);
  Button4->setGeometry(453, 463, 73, 25);
  setTabOrder(Button1, Button4);
  // The outline and the band act on the window once it is built.
  FormRegion1 = new TFormRegion(this, OutlineRegion);
  CaptionRegion1 = new TCaptionRegion(Image9, BandRegion);
  CardPictures.Attach(Image1, Image4);
  NameForScreenReaders(*this);
  PlayByKeyboard(*this);
  DeckCounts = std::make_unique<TDeckCounts>(*this, [this](const std::string& words) { ScreenReader.Tell(words); });
  // Last: its filter sees a press on the locked table before the drag takes it.
  Options = new TOptionsMenu(*this);
  BindEvents();
  ShowTable();
}

void TForm1::BuildTable() {
  // The panel sits one pixel up and left, so that the background picture's
  // pixels are window coordinates: the outline is traced in those.
  Panel1 = new QWidget(this);
  Panel1->setGeometry(-1, -1, 799, 577);
  Panel1->setAutoFillBackground(true);
  QPalette maroon = Panel1->palette();
  maroon.setColor(QPalette::Window, Maroon);
  Panel1->setPalette(maroon);

  // Pictures first, bottom to top; every windowed control lies above them.
  Image9 = new TPictureBox(Panel1, QRect(1, 1, 799, 577), TPictureBox::Natural, TPictureBox::Opaque);
  Image9->SetPicture(StoredPicture(QStringLiteral("background")));
  const QImage back = StoredPicture(QStringLiteral("card_back"));
  Image6 = CardPicture(Panel1, ComputerSpot, back, false);
  Image5 = CardPicture(Panel1, PlayerSpot, back, false);
  Image1 = CardPicture(Panel1, PlayerDeck, back, true);
  Image4 = CardPicture(Panel1, ComputerDeck, back, true);
  Image2 = CardPicture(Panel1, PlayerDeck, back, true);
  Image3 = CardPicture(Panel1, ComputerDeck, back, true);
  Image7 = CardPicture(Panel1, PlayerSpot, back, false);
  Image8 = CardPicture(Panel1, ComputerSpot, back, false);
  Image3->SetClickable(false);
  Image4->SetClickable(false);
  Image10 = new TPictureBox(Panel1, QRect(610, 60, 16, 16), TPictureBox::Natural, TPictureBox::Opaque);
  Image10->SetPicture(StoredPicture(QStringLiteral("minimise")));
  Image10->setCursor(Qt::PointingHandCursor);
  Image11 = new TPictureBox(Panel1, QRect(634, 60, 16, 16), TPictureBox::Natural, TPictureBox::Opaque);
  Image11->SetPicture(StoredPicture(QStringLiteral("close")));
  Image11->setCursor(Qt::PointingHandCursor);
  Image12 = new TPictureBox(Panel1, QRect(292, 328, 240, 40), TPictureBox::Natural, TPictureBox::Opaque);
  Image12->SetPicture(StoredPicture(QStringLiteral("banner")));
  Image12->setCursor(Qt::PointingHandCursor);
  Image12->hide();

  Panel2 = new TPanel(Panel1, QRect(322, 82, 185, 34), Qt::black, Red);
  Panel2->setFont(GameFont(19, true));
  BuildResults();
  Button2 = new QPushButton(Q(DuelCaption), Panel1);
  Button2->setGeometry(130, 299, 71, 25);
  Button2->hide();

  const QFont mark = GameFont(32, true);
  const QFontMetrics metrics(mark);
  StaticText9 = new TStaticText(
      Panel1, QRect(640, 424, metrics.horizontalAdvance(Q(HelpMark)) + 4, metrics.height() + 4), Qt::black,
      Maroon, Qt::AlignLeft | Qt::AlignTop);
  StaticText9->setFont(mark);
  StaticText9->SetText(Q(HelpMark));
  StaticText9->setCursor(Qt::WhatsThisCursor);
}

void TForm1::BuildResults() {
  GroupBox2 = new TGroupBox(Panel1, QRect(306, 379, 217, 73), Q(ResultsCaption), Maroon, Qt::white);
  GroupBox2->setFont(GameFont(11, true));
  GroupBox3 = new TGroupBox(GroupBox2, QRect(8, 16, 97, 49), Q(PlayerCaption), Maroon, Qt::white);
  GroupBox4 = new TGroupBox(GroupBox2, QRect(112, 16, 97, 49), Q(ComputerCaption), Maroon, Qt::white);
  const QFont regular = GameFont(11);
  const QFont bold = GameFont(11, true);
  TStaticText** scores[] = {&w1, &w2};
  TLabel** labels[] = {&Label2, &Label3};
  TGroupBox* boxes[] = {GroupBox3, GroupBox4};
  for (int i = 0; i < 2; ++i) {
    boxes[i]->setFont(regular);
    *labels[i] = new TLabel(boxes[i], {8, 16}, Q(PointsCaption), regular, Maroon, Qt::white);
    // Wide enough for seven digits: a long evening's score stays readable.
    *scores[i] = new TStaticText(boxes[i], QRect(40, 28, 49, 17), Yellow, Maroon, Qt::AlignLeft | Qt::AlignVCenter);
    (*scores[i])->setFont(bold);
    (*scores[i])->SetText(QStringLiteral("0"));
  }
  GroupBox2->hide();
}

void TForm1::BindEvents() {
  // Every event runs guarded, and the screen follows the table afterwards.
  const auto bind = [this](auto* sender, auto signal, auto handler) {
    connect(sender, signal, this, [this, handler] {
      Guarded([this, handler] { (this->*handler)(); }, [this] { BeforeErrorBox(); });
      ShowTable();
    });
  };
  bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
  bind(Button4, &QPushButton::clicked, &TForm1::Button4Click);
  bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Tick);
  // A resting table sleeps until its sound ends, then takes the tick that
  // brings the music back, as the timer would have.
  connect(this, &TForm1::SoundEnded, this, [this] {
    if (Driver.Resting() && !Timer1->isActive()) Tick();
  }, Qt::QueuedConnection);
  bind(Image12, &TPictureBox::Clicked, &TForm1::Image12Click);
  bind(Image10, &TPictureBox::Clicked, &TForm1::Image10Click);
  bind(Image11, &TPictureBox::Clicked, &TForm1::Image11Click);
  bind(StaticText9, &TStaticText::Clicked, &TForm1::StaticText9Click);
  const std::pair<TPictureBox*, TImage> cards[] = {
      {Image1, TImage::Image1}, {Image2, TImage::Image2}, {Image3, TImage::Image3}, {Image4, TImage::Image4}};
  for (const auto& [image, sender] : cards) {
    const auto place = [this, sender = sender] {
      Guarded([this, sender] { Image1DblClick(sender); }, [this] { BeforeErrorBox(); });
      ShowTable();
    };
    connect(image, &TPictureBox::Clicked, this, place);
    connect(image, &TPictureBox::DoubleClicked, this, place);
  }
}

void TForm1::ShowTable() {
  const TTableView& view = Table.View;
  Show(Image1, view.Image1);
  Show(Image4, view.Image4);
  Show(Image5, view.Image5);
  Show(Image6, view.Image6);
  Show(Image7, view.Image7);
  Show(Image8, view.Image8);
  Show(Image12, view.Image12);
  // A locked table lets no click reach any control on it and changes nothing
  // on the screen; presses fall through to the window itself.
  Panel1->setAttribute(Qt::WA_TransparentForMouseEvents, !view.Panel1Enabled);
  Panel2->SetCaption(QString::fromStdString(view.Panel2Caption));
  ScreenReader.Follow(Table, Game);
  // A finish asked for while a notice waited, now that the command under it is over.
  if (Driver.FinishDue()) QMetaObject::invokeMethod(this, &TForm1::FinishClick, Qt::QueuedConnection);
  if ((Story.Follow(Table, Game, SteadyMs(), Driver.Paused) || std::exchange(StoryMoved, false)) && StoryWindow)
    StoryWindow->Refresh();
  if (!Driver.Ticking()) {
    Timer1->stop();
    return;
  }
  // A running timer restarts on a new interval, so a click that sets cards
  // moving gets its first tick at the normal pace, not after a slow one.
  const int interval = Driver.Resting() ? 3 * TickInterval : TickInterval;
  if (Timer1->interval() != interval) Timer1->setInterval(interval);
  // Resting, a tick only sees to the music, and the end of the sound brings
  // that tick itself; under a dialog the slow ticks run on as they always did.
  Sleeping = Driver.Resting() && !Blocked;
  if (Sleeping)
    Timer1->stop();
  else if (!Timer1->isActive())
    Timer1->start();
}

void TForm1::BeforeErrorBox() {
  AutoPlay.Stop();
  ShowTable();
}

// A new game is not paused: the music starts from its beginning, and the
// sound the pause held is over.
void TForm1::Button1Click() {
  if (!Driver.TakesDeal()) return;
  Table.Button1Click(TimeOfDayMs);
  Sound.MusicStart();
  Driver.Paused = false;
  Sound.SetPaused(false);
}

// The error of a tick (the computer's card face) is shown from a queued
// call: a box opened inside the timer's handler would stop the very ticks
// that must go on under it, and would cover a box already open.
void TForm1::Tick() {
  if (const std::optional<QString> error = Attempt([this] { Timer1Timer(); })) {
    BeforeErrorBox();
    QMetaObject::invokeMethod(this, [message = *error] { ShowErrorBox(message); }, Qt::QueuedConnection);
  }
  ShowTable();
}

void TForm1::Timer1Timer() {
  if (Driver.Shot()) QMetaObject::invokeMethod(this, &TForm1::AutoPlayStep, Qt::QueuedConnection);
}

void TForm1::AutoPlayStep() {
  Guarded(
      [this] {
        switch (Driver.TakeCommand()) {
          case TAutoCommand::None:
            break;
          case TAutoCommand::Deal:
            Button1->click();
            break;
          case TAutoCommand::PlaceCard:
            Table.Image1DblClick(TImage::Image2);
            break;
          case TAutoCommand::Duel:
            FightDuel();
            break;
        }
      },
      [this] { BeforeErrorBox(); });
  ShowTable();
}

// During auto-play a click on the deck only turns it off; a paused table
// takes none.
void TForm1::Image1DblClick(TImage sender) {
  if (Driver.TakesClick()) Table.Image1DblClick(sender);
}

void TForm1::Button2Click() { Table.Button2Click(); }

void TForm1::Button4Click() { GroupBox2->setVisible(!GroupBox2->isVisibleTo(Panel1)); }

void TForm1::Image12Click() {
  if (Driver.TakesClick()) FightDuel();
}

// The fighting sound first; the duel runs whatever the sound did.
void TForm1::FightDuel() {
  Sound.DuelSound();
  Button2->click();
}

void TForm1::AutoPlayClick() {
  if (AutoPlay.On())
    AutoPlay.Stop();
  else
    AutoPlay.Start();
  ShowTable();
}

void TForm1::PaceClick(TPace pace) {
  Driver.Pace = pace;
  Sound.FastPace = pace != TPace::Normal;
}

void TForm1::PauseClick() {
  Driver.Paused = !Driver.Paused;
  Sound.SetPaused(Driver.Paused);
  if (Notice) Notice->Hold(Driver.Paused);
  ShowTable();
}

void TForm1::MusicClick() { Sound.SetMusic(!Sound.Music()); }

void TForm1::EffectsClick() { Sound.SetEffects(!Sound.Effects()); }

// The story window is built when it is first asked for.
void TForm1::StoryClick() {
  if (!StoryWindow) {
    StoryWindow = new TStoryWindow(Story, SteadyMs, this);
    // The game's keys and its menu act there as they do on the table.
    Options->Watch(StoryWindow);
  }
  StoryWindow->Open();
}

void TForm1::FinishClick() {
  if (Driver.TakesFinish()) Guarded([this] { Driver.Finish(); }, [this] { BeforeErrorBox(); });
  ShowTable();
}

// Its generator is seeded from the clock when it is first switched on.
void TForm1::ShuffleWonClick() {
  Table.ShuffleWon(!Table.ShufflesWon(), TimeOfDayMs);
  ScreenReader.Tell(std::string(Table.ShufflesWon() ? ShuffleWonOnSpoken : ShuffleWonOffSpoken));
  ShowTable();
}

// The whole program leaves the screen, the help window with it.
void TForm1::Image10Click() {
  HelpMinimised = Form2 && Form2->isVisible() && !Form2->isMinimized();
  if (HelpMinimised) Form2->showMinimized();
  showMinimized();
}

// Ends the program at once, without the close query.
void TForm1::Image11Click() { QCoreApplication::exit(0); }

// The help window is built when it is first asked for.
void TForm1::StaticText9Click() {
  if (!Form2) {
    OwnHelpWindow = std::make_unique<TForm2>();
    Form2 = OwnHelpWindow.get();
  }
  PlaceOnFirstShow(Form2);
  if (Form2->isVisible()) return;
  Form2->showNormal();
  Form2->activateWindow();
}

TForm1::~TForm1() = default;

void TForm1::closeEvent(QCloseEvent* event) {
  Sound.StopAtClose();
  event->accept();
}

void TForm1::BoxWaits(bool waits) {
  Blocked = waits;
  if (waits && Sleeping) Timer1->start();
  Sleeping = Sleeping && !waits;
}

void TForm1::ShowNoticeOnTable(const std::string& text, int lifetimeMs) {
  if (!Notice) Notice = new TTableNotice(this, SteadyMs);
  ScreenReader.Tell(text);
  const bool blocked = Blocked;
  BoxWaits(true);
  Notice->Wait(QString::fromStdString(text), lifetimeMs, Driver.Paused);
  BoxWaits(blocked);
}

// A modal dialog blocks the window.
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked)
    BoxWaits(true);
  else if (event->type() == QEvent::WindowUnblocked)
    BoxWaits(false);
  return QWidget::event(event);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && !isMinimized() && HelpMinimised) {
    HelpMinimised = false;
    if (Form2) {
      Form2->showNormal();
      // The window manager gives the keyboard to the help window it maps;
      // the player restored the game, and the game's keys must work.
      activateWindow();
    }
  }
  QWidget::changeEvent(event);
}
