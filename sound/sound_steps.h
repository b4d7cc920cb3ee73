// SPDX-License-Identifier: GPL-3.0-or-later
// What the game does with its one media player: music from the deal on, a
// fighting sound at each duel, the music back where it was once that ends.
// A failing player never stops the game: the steps beep (or report false)
// instead of letting the error through.
#pragma once

#include "sound/media_player.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>

class TSoundSteps {
public:
  // appDir: the executable's directory, ending in "/"; clockMs: the time of
  // day in milliseconds, which seeds the draw of each fighting sound.
  TSoundSteps(TMediaPlayer& player, std::function<std::string()> appDir,
              std::function<void()> beep, std::function<std::uint32_t()> clockMs);

  // Where the music was when the last duel interrupted it.
  std::int32_t MusicPosition = 0;

  // Right after the deal: the music from its beginning.
  void MusicStart();
  // At the click on the duel banner: keeps the music's place, if the music is
  // what is open, and plays one of the nine fighting sounds instead, whether
  // the music plays or failed.
  void DuelSound();
  // On each animation tick: once nothing plays, the music again from
  // MusicPosition, or from its beginning when it has played to its end.
  // False when the player failed.
  bool MusicStep();
  // When the main window closes. A player who switched both sounds off has
  // nothing open and is not beeped at.
  void StopAtClose();

  // The player's switches, both on at start. Off, that sound is not played at
  // all and no device is opened for it; the music stops where it is and,
  // switched on again, goes on from there. A fighting sound switched off is
  // over: the music takes its place.
  bool Music() const { return musicOn; }
  bool Effects() const { return effectsOn; }
  void SetMusic(bool on);
  void SetEffects(bool on);
  // The table's pause: the sound that plays stops where it is and, the pause
  // over, goes on from the same sample. Nothing starts a sound meanwhile.
  void SetPaused(bool paused);
  // At a pace faster than the normal one a duel lasts less than a fighting
  // sound: each would cut the one before and keep the music away for good.
  // The banner then plays none, and the music plays on through the duels.
  bool FastPace = false;

private:
  std::string MusicFile() const;
  void OpenMusic();
  bool Playing() const { return player.Mode() == TMPModes::Playing; }
  void StopWhatIsOpen();
  // Stops the sound that plays where it is, to go on later.
  void Hold();
  void Resume();

  TMediaPlayer& player;
  std::function<std::string()> appDir;
  std::function<void()> beep;
  std::function<std::uint32_t()> clockMs;
  std::mt19937 random;
  // Whether the open sound is the music: only its position is the music's.
  bool musicOpen = false;
  bool musicOn = true;
  bool effectsOn = true;
  bool paused = false;
  // The music has been started by a deal: switched on, it may play.
  bool dealt = false;
  // The open sound was stopped in mid-play by the pause or a switch, and goes
  // on from there once both allow it.
  bool held = false;
};
