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
  // what is open, and plays one of the nine fighting sounds instead.
  void DuelSound();
  // On each animation tick: once nothing plays, the music again from
  // MusicPosition, or from its beginning when it has played to its end.
  // False when the player failed.
  bool MusicStep();
  // When the main window closes.
  void StopAtClose();

private:
  std::string MusicFile() const;
  void OpenMusic();

  TMediaPlayer& player;
  std::function<std::string()> appDir;
  std::function<void()> beep;
  std::function<std::uint32_t()> clockMs;
  std::mt19937 random;
  // Whether the open sound is the music: only its position is the music's.
  bool musicOpen = false;
};
