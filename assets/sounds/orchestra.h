// SPDX-License-Identifier: GPL-3.0-or-later
// Real instruments for the music: a General MIDI SoundFont played by
// FluidSynth offline, with no audio device and no clock but the samples it
// writes. The events are collected first and rendered in one pass, so the
// same events and SoundFont give the same samples.
#pragma once

#include "dsp.h"

#include <memory>
#include <string>
#include <vector>

class TOrchestra {
public:
  // Throws std::runtime_error when FluidSynth cannot start or read the SoundFont.
  explicit TOrchestra(const std::string& soundFont);
  ~TOrchestra();
  TOrchestra(const TOrchestra&) = delete;
  TOrchestra& operator=(const TOrchestra&) = delete;

  // Chooses the instrument of a channel (0..15) before anything sounds.
  void Instrument(int channel, int bank, int program);
  // A controller change (volume, pan, expression, reverb send) at a time in seconds.
  void Control(double seconds, int channel, int controller, int value);
  void Note(double start, double seconds, int channel, int key, int velocity);
  // Everything from 0 to `seconds`, the hall's reverb included.
  TStereo Render(double seconds);

private:
  struct TEvent {
    std::size_t sample;
    int order;  // at the same sample: releases, then controls, then new notes
    int channel;
    int data1;
    int data2;
  };
  void Send(const TEvent& event);

  struct TFluid;
  std::unique_ptr<TFluid> fluid;
  std::vector<TEvent> events;
};

// Controller numbers of General MIDI.
inline constexpr int CcVolume = 7;
inline constexpr int CcPan = 10;
inline constexpr int CcExpression = 11;
inline constexpr int CcReverb = 91;
