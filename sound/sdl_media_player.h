// SPDX-License-Identifier: GPL-3.0-or-later
// The media player on SDL's audio device. The sound stays decoded at the
// file's own format and SDL converts it in small chunks for the device, so a
// long music file costs no more memory than its WAV. Decoded sounds are kept
// while their files are unchanged: reopening one reads nothing.
//
// Every call into SDL's audio, and every decoding of a new file, runs on the
// player's own audio thread: a sound server that hangs never holds the game's
// thread longer than AnswerWithin. Play, Stop and the position act at once on
// what the device is fed; while no device takes the sound, its position stands.
#pragma once

#include "sound/media_player.h"

#include <chrono>
#include <memory>

class TAudioThread;

// Gives the sound stream the role "game" on PulseAudio and on PipeWire's
// PulseAudio server, for the desktop's ducking, corking and per-role volume:
// they take it from the process's environment, as SDL passes its role hint
// on to neither. A role the user set stands. Call before any thread starts.
void MarkStreamAsGame();

class TSdlMediaPlayer final : public TMediaPlayer {
public:
  TSdlMediaPlayer();
  // Stops the sound at once and closes the device, waiting for that no more
  // than a moment: a hanging sound server must not keep the program alive.
  ~TSdlMediaPlayer() override;

  // How long Open waits for the audio thread to decode a new file and make
  // the device ready. Within it a failure throws as usual; after it Open
  // returns, the sound stands open, and a failure that comes later leaves
  // nothing open, as a failed Open does.
  std::chrono::milliseconds AnswerWithin{25};

  void Open() override;
  void Play() override;
  void Stop() override;
  std::int32_t Position() const override;
  void SetPosition(std::int32_t ms) override;
  TMPModes Mode() const override;

private:
  std::shared_ptr<TAudioThread> audio;
};
