// SPDX-License-Identifier: GPL-3.0-or-later
// A whole table as the shell drives it: the game, the person at the screen,
// the pictures, the table, auto-play and the driver of the timer's shots.
// Auto-play's commands run as the shell runs them, right after the shot that
// found one due.
#pragma once

#include <functional>
#include <string>

#include "fakes.h"
#include "table/driver.h"

struct TTableRun {
  TTableRun() { person.Table = &table; }

  void Shot() {
    if (driver.Shot()) Run(driver.TakeCommand());
  }

  void Run(TAutoCommand command) {
    switch (command) {
      case TAutoCommand::None:
        break;
      case TAutoCommand::Deal:
        person.ClickDealButton();
        break;
      case TAutoCommand::PlaceCard:
        table.Image1DblClick(TImage::Image2);
        break;
      case TAutoCommand::Duel:
        ++Duels;
        table.Button2Click();
        break;
    }
  }

  TGame game;
  TFakePerson person{game};
  TFakePictures pictures;
  TAutoPlay autoPlay;
  TAutoPlayPerson playingPerson{person, autoPlay};
  TTable table{game, playingPerson, pictures, [] { return std::string("/opt/wojna/"); }};
  TTableDriver driver{table, game, autoPlay};
  int Duels = 0;  // fought by auto-play
};
