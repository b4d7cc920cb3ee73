// SPDX-License-Identifier: GPL-3.0-or-later
// The one media player the game plays all its sounds through: one open sound
// at a time, addressed by file name, with a position in milliseconds.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

// Every failure of the player; the game shows none of them, it only beeps.
class EMCIDeviceError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// What Play, Stop and Position set throw while no sound is open.
inline constexpr const char* NotOpenText = "No MCI device open";

// The game asks only whether a sound is playing.
enum class TMPModes { NotReady, Stopped, Playing };

class TMediaPlayer {
public:
  virtual ~TMediaPlayer() = default;

  // The file the next Open opens.
  std::string FileName;
  // A Play that starts at the end of the sound goes back to its beginning first.
  bool AutoRewind = true;
  // The most bytes the next Open accepts, on disk or decoded: a larger file
  // is no sound of this game and fails to open.
  std::uint64_t SizeLimit = std::uint64_t{64} << 20;
  // Told when a playing sound reaches its end, so that no one has to keep
  // asking; never for a Stop, a SetPosition or an Open. It may come on the
  // player's own thread: it must be quick and must not call the player. Set it
  // before the first Open.
  std::function<void()> OnEnd;

  // Closes the open sound, playing or not, then opens FileName stopped at its
  // beginning. Throws EMCIDeviceError with the system's text; no sound is open
  // after a failure.
  virtual void Open() = 0;
  // Plays from the position to the end and returns at once.
  virtual void Play() = 0;
  // Stops where the sound is.
  virtual void Stop() = 0;
  // Milliseconds into the open sound; 0 with none open.
  virtual std::int32_t Position() const = 0;
  // Moves the open sound there, stopped; beyond the end means the end.
  virtual void SetPosition(std::int32_t ms) = 0;
  // Playing from Play until the end, a Stop or a close.
  virtual TMPModes Mode() const = 0;

protected:
  TMediaPlayer() = default;
  TMediaPlayer(const TMediaPlayer&) = delete;
  TMediaPlayer& operator=(const TMediaPlayer&) = delete;
};
