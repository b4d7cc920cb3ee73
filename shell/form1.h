// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the planet table with its decks, cards, outcome box,
// duel banner, results panel and help mark, and the deal and results buttons.
#pragma once

#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "shell/access/screen_reader.h"
#include "shell/pictures/card_pictures.h"
#include "shell/controls/controls.h"
#include "dialogs.h"
#include "shell/outline/form_region.h"
#include "model/game.h"
#include "shell/controls/picture.h"
#include "sound/sdl_media_player.h"
#include "sound/sound_steps.h"
#include "table/driver.h"
#include "table/story/story.h"
#include "table/table.h"

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  TForm1();
  ~TForm1() override;

  // The controls keep the names the game's rules give them (the README says
  // why); what each one is on the screen:

  QWidget* Panel1;           // the table panel; locked while a card is placed
  TPictureBox* Image9;       // the planet background, with the caption band
  TPictureBox* Image6;       // the computer's face-down war card on its table spot
  TPictureBox* Image5;       // the player's face-down war card on its table spot
  TPictureBox* Image1;       // the player's face-up card; at rest under the deck
  TPictureBox* Image4;       // the computer's face-up card; at rest under its deck
  TPictureBox* Image2;       // the player's deck: a click places the player's card
  TPictureBox* Image3;       // the computer's deck; takes no clicks
  TPictureBox* Image7;       // the player's war card in motion
  TPictureBox* Image8;       // the computer's war card in motion
  TPictureBox* Image10;      // the minimise picture in the band
  TPictureBox* Image11;      // the close picture in the band: ends the game at once
  TPictureBox* Image12;      // the duel banner "POJEDYNEK": a click fights the duel
  TPanel* Panel2;            // the outcome of the last duel, above the table
  TStaticText* StaticText9;  // the help mark "?": shows the help window
  TGroupBox* GroupBox2;      // the results panel, hidden until "Wyniki"
  TGroupBox* GroupBox3;      // the player's score box in it
  TGroupBox* GroupBox4;      // the computer's score box in it
  TLabel* Label2;            // the player's score caption
  TLabel* Label3;            // the computer's score caption
  TStaticText* w1;           // the player's score
  TStaticText* w2;           // the computer's score
  QPushButton* Button2;      // hidden: its click is the duel, raised by the banner
  QPushButton* Button1;      // "Rozdaj": deals a new game
  QPushButton* Button4;      // "Wyniki": shows or hides the results panel
  TFormRegion* FormRegion1;        // clips the window to the planet's outline
  TCaptionRegion* CaptionRegion1;  // makes the band drag the window
  QTimer* Timer1;            // the tick that moves the cards and runs the music step
  // The timer's interval in ms while cards move; resting under a dialog, the
  // table ticks at three times this. Each timer event is one step of a motion:
  // a late tick delays the cards instead of making them jump, and the motion
  // keeps every one of its positions. Tests set 0 to run the motions as fast
  // as they can.
  int TickInterval = 16;
  // The help window: given by whoever made it (a test), else built at the
  // first "?" and owned here.
  class TForm2* Form2 = nullptr;

  TGame Game;                   // the six piles and both scores
  TSdlMediaPlayer MediaPlayer1;  // the one media player, music and fighting sounds
  TSoundSteps Sound;            // the music start, duel sound, music step and stop, and the sound switches
  TAutoPlay AutoPlay;           // "Graj sam": the game plays itself
  TStory Story;                 // the duels and figures of the game and the sitting

  // The handlers, named after their control and event as the rules name them.
  void Button1Click();                  // the deal: a clean game, and the music
  void Timer1Timer();                   // one tick of the card animation
  void Image1DblClick(TImage sender);   // placing a card: Image1/2 the player's, Image3/4 the computer's
  void Button2Click();                  // the duel of the two cards on the table
  void Button4Click();                  // the results panel shown or hidden
  void Image12Click();                  // the banner: the fighting sound, then the duel
  void Image10Click();                  // minimise, the help window along
  void Image11Click();                  // close at once, without the close query
  void StaticText9Click();              // the help window shown

  // The options of the game's menu, each also a key; a choice lasts until
  // the game is closed.
  void AutoPlayClick();                 // "Graj sam" on or off
  void PaceClick(TPace pace);           // "Tempo"
  void PauseClick();                    // "Pauza" on or off
  void MusicClick();                    // "Muzyka" on or off
  void EffectsClick();                  // "Odgłosy walki" on or off
  void StoryClick();                    // "Przebieg gry" shown
  void FinishClick();                   // "Dokończ grę": the rest of the game at once
  void ShuffleWonClick();               // "Tasuj zebrane karty" on or off
  bool ShufflesWon() const { return Table.ShufflesWon(); }
  TPace Pace() const { return Driver.Pace; }
  bool Paused() const { return Driver.Paused; }

 signals:
  // The media player played a sound to its end; emitted on its own thread.
  void SoundEnded();

 protected:
  bool event(QEvent* event) override;
  // The close query: never refuses.
  void closeEvent(QCloseEvent* event) override;
  // Restoring the window restores the help window minimised with it.
  void changeEvent(QEvent* event) override;

 private:
  void BuildTable();
  void BuildResults();
  void BindEvents();
  // Brings the screen in line with the table after every command and tick,
  // and lets the timer sleep while a tick would do nothing or only run the
  // music step.
  void ShowTable();
  // An error box is about to open: auto-play stops, so that the player
  // decides what comes after it, and the screen follows the table.
  void BeforeErrorBox();
  // The timer's tick, guarded; the screen follows it.
  void Tick();
  // The fighting sound, then the duel: the banner's click and auto-play's.
  void FightDuel();
  // Auto-play's command, when one is due; run as a click runs, outside the
  // timer's handler.
  void AutoPlayStep();
  // A notice of auto-play, on the table for its time, told to a screen reader.
  void ShowNoticeOnTable(const std::string& text, int lifetimeMs);
  // A box of the game waits, or no more: under it the table's ticks run as
  // they always did, so a sleeping timer wakes for as long as it is shown.
  void BoxWaits(bool waits);

  TDialogPerson Person;
  TAutoPlayPerson PlayingPerson;  // the same person, with auto-play stopped at the last question
  TWidgetCardPictures CardPictures;
  TTable Table;
  TTableDriver Driver;  // the ticks at the chosen pace, the pause, auto-play's commands
  bool HelpMinimised = false;
  bool Blocked = false;   // a box of the game waits
  bool Sleeping = false;  // the timer stopped only because the table rests
  bool StoryMoved = false;  // followed in a finish, not yet shown
  TScreenReader ScreenReader{*this};  // tells a screen reader the table as it changes
  std::unique_ptr<class TForm2> OwnHelpWindow;  // the one built here, if any
  class TStoryWindow* StoryWindow = nullptr;     // built at the first "Przebieg gry"
  class TTableNotice* Notice = nullptr;          // built at the first notice of auto-play
  class TOptionsMenu* Options = nullptr;         // the menu and its keys
  std::unique_ptr<class TDeckCounts> DeckCounts;  // each deck's tooltip
};
