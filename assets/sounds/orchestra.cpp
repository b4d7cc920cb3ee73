// SPDX-License-Identifier: GPL-3.0-or-later
#include "orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// The values are sorting ranks for events on one sample. A note ends before the same key starts
// again, which would otherwise be cut off at once, and a controller is set before the note it
// shapes.
enum : int { NoteOff, ControlChange, NoteOn };

void Set(fluid_settings_t* settings, const char* name, double value) {
  if (fluid_settings_setnum(settings, name, value) != FLUID_OK) throw std::runtime_error(std::string("FluidSynth: ") + name);
}

// FluidSynth settings are typed, and the literal picks the overload: 1 sets an integer, 1.0 a
// number.
void Set(fluid_settings_t* settings, const char* name, int value) {
  if (fluid_settings_setint(settings, name, value) != FLUID_OK) throw std::runtime_error(std::string("FluidSynth: ") + name);
}

std::size_t SampleAt(double seconds) { return static_cast<std::size_t>(std::llround(seconds * SampleRate)); }

}  // namespace

struct TOrchestra::TFluid {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  int soundFont = -1;
  // The synthesiser uses the settings, so it goes first. The null checks serve a constructor that
  // threw halfway; TFluid is then still destroyed, as the fluid member was already complete.
  ~TFluid() {
    if (synth != nullptr) delete_fluid_synth(synth);
    if (settings != nullptr) delete_fluid_settings(settings);
  }
};

TOrchestra::TOrchestra(const std::string& soundFont) : fluid(std::make_unique<TFluid>()) {
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
  fluid->settings = new_fluid_settings();
  if (fluid->settings == nullptr) throw std::runtime_error("FluidSynth: no settings");
  fluid_settings_t* s = fluid->settings;
  Set(s, "synth.sample-rate", static_cast<double>(SampleRate));
  // One thread and no chorus: nothing in the sound depends on timing or on
  // a modulator's phase, so every render gives the same bytes.
  Set(s, "synth.cpu-cores", 1);
  Set(s, "synth.chorus.active", 0);
  Set(s, "synth.polyphony", 256);
  Set(s, "synth.gain", 0.3);
  // Only the samples of the chosen instruments are decoded, not the whole font.
  Set(s, "synth.dynamic-sample-loading", 1);
  Set(s, "synth.lock-memory", 0);
  // A large hall: long, fairly bright and wide.
  Set(s, "synth.reverb.active", 1);
  Set(s, "synth.reverb.room-size", 0.82);
  Set(s, "synth.reverb.damp", 0.35);
  Set(s, "synth.reverb.width", 1.0);
  Set(s, "synth.reverb.level", 0.7);
  // The synthesiser is created from these settings, so they are all set before this call.
  fluid->synth = new_fluid_synth(s);
  if (fluid->synth == nullptr) throw std::runtime_error("FluidSynth: cannot start the synthesiser");
  fluid->soundFont = fluid_synth_sfload(fluid->synth, soundFont.c_str(), 0);
  if (fluid->soundFont == FLUID_FAILED) throw std::runtime_error("FluidSynth: cannot read the SoundFont " + soundFont);
}

// Defined here because unique_ptr can delete TFluid only where its type is complete.
TOrchestra::~TOrchestra() = default;

// Takes effect at once, unlike Control and Note, which only queue events for Render.
void TOrchestra::Instrument(int channel, int bank, int program) {
  if (fluid_synth_program_select(fluid->synth, channel, fluid->soundFont, bank, program) != FLUID_OK)
    throw std::runtime_error("FluidSynth: no instrument " + std::to_string(bank) + ":" + std::to_string(program));
}

void TOrchestra::Control(double seconds, int channel, int controller, int value) {
  events.push_back({SampleAt(seconds), ControlChange, channel, controller, std::clamp(value, 0, 127)});
}

void TOrchestra::Note(double start, double seconds, int channel, int key, int velocity) {
  // At least 1, since a note-on with velocity 0 means note-off in MIDI.
  events.push_back({SampleAt(start), NoteOn, channel, key, std::clamp(velocity, 1, 127)});
  events.push_back({SampleAt(start + seconds), NoteOff, channel, key, 0});
}

void TOrchestra::Send(const TEvent& event) {
  switch (event.order) {
    case NoteOff: fluid_synth_noteoff(fluid->synth, event.channel, event.data1); break;
    case ControlChange: fluid_synth_cc(fluid->synth, event.channel, event.data1, event.data2); break;
    case NoteOn: fluid_synth_noteon(fluid->synth, event.channel, event.data1, event.data2); break;
  }
}

TStereo TOrchestra::Render(double seconds) {
  // Events with equal sample and rank keep the order in which they were queued.
  std::stable_sort(events.begin(), events.end(),
                   [](const TEvent& a, const TEvent& b) { return a.sample != b.sample ? a.sample < b.sample : a.order < b.order; });
  const std::size_t total = SampleAt(seconds);
  TStereo out{TBuffer(total, 0.0f), TBuffer(total, 0.0f)};
  std::size_t done = 0;
  auto next = events.begin();
  while (done < total) {
    // Sends everything due by now. The next event then lies beyond done, so each pass renders at
    // least one sample and the loop must end.
    for (; next != events.end() && next->sample <= done; ++next) Send(*next);
    // Rendering stops at each event so that it takes effect on its exact sample: with events at 0
    // and 22050 and a total of 44100, two blocks of 22050 are written. Events at or after the
    // total are not sent.
    const std::size_t until = next == events.end() ? total : std::min(total, next->sample);
    const int count = static_cast<int>(until - done);
    // Offset 0 and step 1 for each side fill two separate channels rather than one interleaved
    // buffer.
    if (fluid_synth_write_float(fluid->synth, count, out.left.data() + done, 0, 1, out.right.data() + done, 0, 1) !=
        FLUID_OK)
      throw std::runtime_error("FluidSynth: rendering failed");
    done = until;
  }
  return out;
}
