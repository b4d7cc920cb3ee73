// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_steps.h"

#include <utility>

namespace {

// Well above the sounds the game ships (the music is about 17 MB, a fighting
// sound a quarter of one): anything larger is no sound of this game, and
// would hold the window while it is read.
constexpr std::uint64_t MusicLimit = std::uint64_t{64} << 20;
constexpr std::uint64_t FightingSoundLimit = std::uint64_t{8} << 20;

}  // namespace

TSoundSteps::TSoundSteps(TMediaPlayer& mediaPlayer, std::function<std::string()> gameDir,
                         std::function<void()> beeper, std::function<std::uint32_t()> clock)
    : player(mediaPlayer), appDir(std::move(gameDir)), beep(std::move(beeper)), clockMs(std::move(clock)) {}

void TSoundSteps::MusicStart() {
  dealt = true;
  if (!musicOn) return;
  try {
    player.AutoRewind = true;
    OpenMusic();
    player.Play();
  } catch (const EMCIDeviceError&) {
    beep();
  }
}

void TSoundSteps::DuelSound() {
  if (!effectsOn || FastPace) return;
  try {
    random.seed(clockMs());
    // A fighting sound's position would send the music back near its start;
    // a music that failed after it was opened has none.
    if (musicOpen && player.Mode() != TMPModes::NotReady) MusicPosition = player.Position();
    StopWhatIsOpen();
    const int number = std::uniform_int_distribution<int>(0, 8)(random) + 1;
    player.FileName = appDir() + "sound/" + std::to_string(number) + ".wav";
    musicOpen = false;
    held = false;
    player.SizeLimit = FightingSoundLimit;
    player.Open();
    player.Play();
  } catch (const EMCIDeviceError&) {
    beep();
  }
}

bool TSoundSteps::MusicStep() {
  const TMPModes mode = player.Mode();
  if (mode == TMPModes::Playing || !musicOn || paused) return true;
  try {
    // The music that has played to its end comes round to its beginning; the
    // place it was left at belongs to the stretch already heard. One that
    // failed after it was opened (nothing is open) goes back to its place.
    if (musicOpen && mode == TMPModes::Stopped) MusicPosition = 0;
    OpenMusic();
    player.SetPosition(MusicPosition);
    player.Play();
    return true;
  } catch (const EMCIDeviceError&) {
    return false;
  }
}

void TSoundSteps::StopAtClose() {
  try {
    player.Stop();
  } catch (const EMCIDeviceError&) {
    if (musicOn || effectsOn) beep();
  }
}

void TSoundSteps::StopWhatIsOpen() {
  try {
    player.Stop();
  } catch (const EMCIDeviceError&) {
    // Nothing is open: the music was switched off from the deal on, or it is
    // missing or refused. That is no failure of the fighting sound, which
    // plays all the same; only a sound that itself fails beeps.
  }
}

void TSoundSteps::Hold() {
  if (!Playing()) return;
  player.Stop();  // a sound that plays is open: Stop cannot fail
  held = true;
}

void TSoundSteps::Resume() {
  held = false;
  try {
    player.Play();
  } catch (const EMCIDeviceError&) {
  }
}

void TSoundSteps::SetMusic(bool on) {
  if (musicOn == on) return;
  musicOn = on;
  if (!on) {
    if (musicOpen) Hold();  // a fighting sound plays on
    return;
  }
  // Before the first deal the music has not begun; paused, the pause's end
  // brings it.
  if (!dealt || paused) return;
  if (held && musicOpen)
    Resume();
  else
    MusicStep();
}

void TSoundSteps::SetEffects(bool on) {
  effectsOn = on;
  if (on || musicOpen || !(Playing() || held)) return;
  // The fighting sound is over; the music comes back where the duel left it,
  // at once or when the pause ends.
  held = false;
  try {
    player.Stop();
    if (!musicOn) return;
    OpenMusic();
    player.SetPosition(MusicPosition);
    if (paused)
      held = true;
    else
      player.Play();
  } catch (const EMCIDeviceError&) {
  }
}

void TSoundSteps::SetPaused(bool pause) {
  if (paused == pause) return;
  paused = pause;
  if (pause) {
    Hold();
    return;
  }
  // What the switches now forbid stays held for them.
  if (held && (musicOpen ? musicOn : effectsOn)) Resume();
}

void TSoundSteps::OpenMusic() {
  player.FileName = MusicFile();
  player.SizeLimit = MusicLimit;
  // Open closes what was open even when it fails.
  musicOpen = false;
  held = false;
  player.Open();
  musicOpen = true;
}

std::string TSoundSteps::MusicFile() const { return appDir() + "sound/music.wav"; }
