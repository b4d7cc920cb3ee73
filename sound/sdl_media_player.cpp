// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sdl_media_player.h"

#include "sound/audio_thread.h"

#include <cstdlib>

void MarkStreamAsGame() { setenv("PULSE_PROP_media.role", "game", 0); }

namespace {

// Closing the device waits for the sound server; the program ends without it
// if the server does not answer in this time.
constexpr std::chrono::milliseconds CloseWithin{200};

[[noreturn]] void ThrowNotOpen() { throw EMCIDeviceError(NotOpenText); }

}  // namespace

TSdlMediaPlayer::TSdlMediaPlayer() : audio(std::make_shared<TAudioThread>()) {}

TSdlMediaPlayer::~TSdlMediaPlayer() {
  audio->Feed.SetOnEnd(nullptr);  // nobody left to tell
  audio->Feed.Close();
  TAudioThread::Finish(std::move(audio), CloseWithin);
}

void TSdlMediaPlayer::Open() {
  audio->Feed.Close();  // even when the new sound fails
  audio->Feed.SetOnEnd(OnEnd);
  std::shared_ptr<const TDecodedSound> known = audio->Cache.Find(FileName, SizeLimit);
  const std::uint64_t opening = audio->Feed.Open(known);
  audio->Ask({opening, FileName, SizeLimit, std::move(known)}, AnswerWithin);
}

void TSdlMediaPlayer::Play() {
  if (!audio->Feed.Play(AutoRewind)) ThrowNotOpen();
}

void TSdlMediaPlayer::Stop() {
  if (!audio->Feed.Stop()) ThrowNotOpen();
}

std::int32_t TSdlMediaPlayer::Position() const { return audio->Feed.PositionMs(); }

void TSdlMediaPlayer::SetPosition(std::int32_t ms) {
  if (!audio->Feed.SetPositionMs(ms)) ThrowNotOpen();
}

TMPModes TSdlMediaPlayer::Mode() const { return audio->Feed.Mode(); }
