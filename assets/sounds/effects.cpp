// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects.h"

#include "levels.h"
#include "percussion.h"
#include "wavetable.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

using TKind = TBiquad::TKind;
constexpr double TwoPi = 2 * std::numbers::pi;

// Cut to length and made dense by saturation. The length leaves the rings
// time to die away by themselves; the fade at the end is long and only takes
// the last of the tail, and the one at the start only keeps it from clicking.
TBuffer Finish(TBuffer sound, double seconds, double drive) {
  sound.resize(At(seconds), 0.0f);
  RemoveRumble(sound, 30);
  NormalizePeak(sound, 0);
  Saturate(sound, drive);
  FadeEdges(sound, 0.0015, 0.2);
  return sound;
}

// Two blades meeting: a crack, a short scrape, then inharmonic ringing steel.
void AddClash(TBuffer& out, double start, double pitch, double gain, TNoise& noise) {
  AddNoiseBurst(out, start, {TKind::HighPass, 2500, 0.7, 0.006, 1.0 * gain}, noise);
  AddNoiseBurst(out, start, {TKind::BandPass, 4200, 1.5, 0.06, 0.6 * gain}, noise);
  const double f = 1180 * pitch;
  AddModes(out, start,
           {{f, 0.34, 0.35 * gain},
            {f * 1.0081, 0.32, 0.3 * gain},
            {f * 2.31, 0.24, 0.3 * gain},
            {f * 2.93, 0.18, 0.25 * gain},
            {f * 3.86, 0.14, 0.2 * gain},
            {f * 5.12, 0.1, 0.15 * gain},
            {f * 6.37, 0.07, 0.1 * gain}});
}

TBuffer BladeClash() {
  TNoise noise(101);
  TBuffer out;
  AddClash(out, 0, 1.0, 1.0, noise);
  return Finish(out, 1.3, 2.5);
}

TBuffer HeavyBlow() {
  TNoise noise(202);
  TBuffer out;
  AddThump(out, 0, {120, 38, 0.05, 0.22, 1.0});
  AddNoiseBurst(out, 0, {TKind::LowPass, 350, 0.7, 0.1, 1.2}, noise);
  AddNoiseBurst(out, 0, {TKind::BandPass, 1200, 1.0, 0.025, 0.6}, noise);
  return Finish(out, 0.9, 2.5);
}

TBuffer ShieldHit() {
  TNoise noise(303);
  TBuffer out;
  AddModes(out, 0,
           {{180, 0.32, 0.5}, {297, 0.25, 0.4}, {441, 0.2, 0.35}, {612, 0.14, 0.3}, {845, 0.1, 0.25}, {1190, 0.07, 0.2}});
  AddNoiseBurst(out, 0, {TKind::BandPass, 900, 0.8, 0.03, 0.9}, noise);
  AddThump(out, 0, {90, 60, 0.02, 0.08, 0.6});
  // The rim rattles once against the arm.
  AddNoiseBurst(out, 0.045, {TKind::BandPass, 1600, 1.2, 0.02, 0.3}, noise);
  return Finish(out, 1.0, 2.5);
}

// A blade through the air: band-passed noise whose pitch and loudness swell
// and fall together.
TBuffer Whoosh() {
  TNoise noise(404);
  const double seconds = 0.6;
  TBuffer out(At(seconds), 0.0f);
  TBiquad low(TKind::BandPass, 300, 3.0);
  TBiquad high(TKind::BandPass, 600, 4.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(out.size());
    const double swell = std::pow(std::sin(std::numbers::pi * std::pow(x, 0.8)), 2);
    low.Tune(250 + 1100 * swell);
    high.Tune(500 + 2000 * swell);
    const float n = noise.Next();
    out[i] = static_cast<float>(swell * (low.Process(n) + 0.4 * high.Process(n)));
  }
  return Finish(out, seconds, 1.3);
}

// Drawn from the scabbard with a rising scrape, then a long ring.
TBuffer SwordRing() {
  TNoise noise(505);
  const double draw = 0.28;
  TBuffer out(At(draw), 0.0f);
  TBiquad scrape(TKind::BandPass, 2500, 3.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(out.size());
    scrape.Tune(2500 + 3000 * x);
    out[i] = static_cast<float>(0.5 * x * x * scrape.Process(noise.Next()));
  }
  AddNoiseBurst(out, draw, {TKind::HighPass, 3000, 0.7, 0.004, 0.6}, noise);
  AddModes(out, draw,
           {{2637, 0.36, 0.3}, {2649, 0.34, 0.25}, {3952, 0.26, 0.2}, {5274, 0.2, 0.15}, {6583, 0.15, 0.1}, {7905, 0.12, 0.08}});
  return Finish(out, 1.4, 2.0);
}

TBuffer Punch() {
  TNoise noise(606);
  TBuffer out;
  AddThump(out, 0, {95, 50, 0.02, 0.07, 1.0});
  AddModes(out, 0, {{240, 0.04, 0.4}});
  AddNoiseBurst(out, 0, {TKind::HighPass, 1500, 0.7, 0.012, 0.7}, noise);
  return Finish(out, 0.5, 3.0);
}

// Three voices shouting on a fifth chord: saws sliding up into the note,
// shaped by the formants of an open "ah".
TBuffer BattleCry() {
  TNoise noise(707);
  const double seconds = 1.2;
  TBuffer out(At(seconds), 0.0f);
  const double pitches[] = {196.0, 293.7, 392.0};
  std::vector<TWavetable> voices;
  for (const double p : pitches) voices.emplace_back(p, [](int k) { return 1.0 / k; });
  double phases[] = {0.0, 0.33, 0.61};
  TBiquad formants[] = {{TKind::BandPass, 730, 6}, {TKind::BandPass, 1090, 8}, {TKind::BandPass, 2440, 16}};
  const double formantGains[] = {1.0, 0.6, 0.3};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double slide = std::pow(2.0, -5.0 / 12 * std::exp(-t / 0.08));
    const double vibrato = 1 + 0.018 * std::min(1.0, t / 0.5) * std::sin(TwoPi * 6 * t);
    double voice = 0;
    for (std::size_t v = 0; v < voices.size(); ++v) {
      phases[v] += pitches[v] * slide * vibrato * (1 + 0.004 * v) / SampleRate;
      voice += voices[v].At(phases[v]);
    }
    voice += 0.3 * noise.Next();
    double shaped = 0;
    for (std::size_t f = 0; f < std::size(formants); ++f)
      shaped += formantGains[f] * formants[f].Process(static_cast<float>(voice));
    const double level = std::min(1.0, t / 0.06) * std::min(1.0, (seconds - t) / 0.35);
    out[i] = static_cast<float>(level * shaped);
  }
  return Finish(out, seconds, 2.0);
}

TBuffer Explosion() {
  TNoise noise(808);
  const double seconds = 1.5;
  TBuffer out(At(seconds), 0.0f);
  TOnePole lowPass(3000);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    lowPass.Tune(120 + 2900 * std::exp(-t / 0.15));
    const double level = std::min(1.0, t / 0.003) * std::exp(-t / 0.45);
    out[i] = static_cast<float>(level * lowPass.Process(noise.Next()) * 2.5);
  }
  AddThump(out, 0, {70, 28, 0.08, 0.5, 1.2});
  // Debris crackling in the first moments.
  TNoise scatter(809);
  for (int k = 0; k < 14; ++k) {
    const double when = 0.02 + 0.4 * (0.5 + 0.5 * scatter.Next());
    AddNoiseBurst(out, when, {TKind::HighPass, 3000, 0.7, 0.004, 0.25 * std::exp(-when / 0.3)}, noise);
  }
  return Finish(out, seconds, 2.5);
}

TBuffer DoubleClash() {
  TNoise noise(909);
  TBuffer out;
  AddClash(out, 0, 1.0, 0.8, noise);
  AddClash(out, 0.17, 1.26, 1.0, noise);
  return Finish(out, 1.4, 2.5);
}

}  // namespace

TBuffer ComposeEffect(int number) {
  switch (number) {
    case 1: return BladeClash();
    case 2: return HeavyBlow();
    case 3: return ShieldHit();
    case 4: return Whoosh();
    case 5: return SwordRing();
    case 6: return Punch();
    case 7: return BattleCry();
    case 8: return Explosion();
    case 9: return DoubleClash();
    default: throw std::out_of_range("no fighting sound " + std::to_string(number));
  }
}
