// SPDX-License-Identifier: GPL-3.0-or-later
// A media player without sound or time, for testing what the game does with
// one. It keeps the same rules as the real player: one open sound, Open
// closes the previous one even when it fails, the same errors. Time passes
// only through Advance and PlayToEnd.
#pragma once

#include "sound/media_player.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TFakeMediaPlayer final : public TMediaPlayer {
public:
  // A sound file that opens, lengthMs long.
  void AddFile(const std::string& name, std::int32_t lengthMs) {
    files[name] = lengthMs;
    failures.erase(name);
  }
  // A file whose Open fails with this text (no WAV, no device ...). A name
  // never added fails as a missing file.
  void FailOpen(const std::string& name, const std::string& text) { failures[name] = text; }

  // Time passes: a playing sound moves on, stopping at its end, which it tells.
  void Advance(std::int32_t ms) {
    if (!playing) return;
    position = std::min(position + ms, length);
    playing = position < length;
    if (!playing && OnEnd) OnEnd();
  }
  void PlayToEnd() { Advance(length); }
  // What a player that learns of a failure after Open has returned does (a
  // sound server that hangs, a file still being decoded): the sound it
  // opened is closed, as a failed Open leaves it.
  void FailLate() { Close(); }

  // The file of the open sound; empty when none is open.
  const std::string& OpenName() const { return openName; }
  // The file name of every Open, failed ones too, in order.
  std::vector<std::string> Opened;

  void Open() override {
    Close();
    Opened.push_back(FileName);
    if (const auto failure = failures.find(FileName); failure != failures.end())
      throw EMCIDeviceError(failure->second);
    const auto file = files.find(FileName);
    if (file == files.end()) throw EMCIDeviceError("Couldn't open " + FileName);
    openName = FileName;
    length = file->second;
  }
  void Play() override {
    RequireOpen();
    if (AutoRewind && position >= length) position = 0;
    playing = position < length;
  }
  void Stop() override {
    RequireOpen();
    playing = false;
  }
  std::int32_t Position() const override { return position; }
  void SetPosition(std::int32_t ms) override {
    RequireOpen();
    playing = false;
    position = std::clamp(ms, 0, length);
  }
  TMPModes Mode() const override {
    if (playing) return TMPModes::Playing;
    return openName.empty() ? TMPModes::NotReady : TMPModes::Stopped;
  }

private:
  void Close() {
    openName.clear();
    length = 0;
    position = 0;
    playing = false;
  }
  void RequireOpen() const {
    if (openName.empty()) throw EMCIDeviceError(NotOpenText);
  }

  std::map<std::string, std::int32_t> files;
  std::map<std::string, std::string> failures;
  std::string openName;
  std::int32_t length = 0;
  std::int32_t position = 0;
  bool playing = false;
};
