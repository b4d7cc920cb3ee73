// The main window: the planet table with its decks, cards, outcome box,
// duel banner, results panel and help mark, and the deal and results buttons.
#pragma once

#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "card_pictures.h"
#include "controls.h"
#include "dialogs.h"
#include "form_region.h"
#include "model/game.h"
#include "picture.h"
#include "sound/sdl_media_player.h"
#include "sound/sound_steps.h"
#include "table/table.h"

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  TForm1();
  ~TForm1() override;

  QPushButton* Button1;
  QTimer* Timer1;
  // The timer's interval in ms while cards move; resting under a dialog, the
  // table ticks at three times this. Each timer event is one step of a motion:
  // a late tick delays the cards instead of making them jump, and the motion
  // keeps every one of its positions. Tests set 0 to run the motions as fast
  // as they can.
  int TickInterval = 16;
  QWidget* Panel1;
  TPictureBox* Image1;
  TPictureBox* Image2;
  TPictureBox* Image3;
  TPictureBox* Image4;
  QPushButton* Button2;
  TPanel* Panel2;
  TPictureBox* Image5;
  TPictureBox* Image6;
  TPictureBox* Image7;
  TPictureBox* Image8;
  TGroupBox* GroupBox2;
  TGroupBox* GroupBox3;
  TGroupBox* GroupBox4;
  TLabel* Label2;
  TLabel* Label3;
  TStaticText* w1;
  TStaticText* w2;
  QPushButton* Button4;
  TPictureBox* Image9;
  TFormRegion* FormRegion1;
  TPictureBox* Image10;
  TPictureBox* Image11;
  TCaptionRegion* CaptionRegion1;
  TPictureBox* Image12;
  TStaticText* StaticText9;

  TGame Game;
  TSdlMediaPlayer MediaPlayer1;
  TSoundSteps Sound;

  void Button1Click();
  void Timer1Timer();
  void Image1DblClick(TImage sender);
  void Button2Click();
  void Button4Click();
  void Image12Click();
  void Image10Click();
  void Image11Click();
  void StaticText9Click();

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

  TDialogPerson Person;
  TWidgetCardPictures CardPictures;
  TTable Table;
  bool HelpMinimised = false;
  bool Blocked = false;   // a modal dialog is shown
  bool Sleeping = false;  // the timer stopped only because the table rests
  std::unique_ptr<class TForm2> HelpWindow;
};

extern TForm1* Form1;
