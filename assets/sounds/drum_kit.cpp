/*
 * Builds each drum from a few layers added at the same start time: noise bursts, thumps and
 * ringing modes. Velocity scales one figure in every layer, so the balance between the layers
 * stays the same from soft to loud. The noise layers all draw on the kit's one noise member.
 */
#include "drum_kit.h"

#include "percussion.h"

using TKind = TBiquad::TKind;

void TDrumKit::Kick(TBuffer& out, double start, double velocity) {
  AddThump(out, start, {140, 48, 0.03, 0.16, 0.9 * velocity});
  AddNoiseBurst(out, start, {TKind::LowPass, 2500, 0.7, 0.004, 0.25 * velocity}, noise);
}

void TDrumKit::Snare(TBuffer& out, double start, double velocity) {
  AddNoiseBurst(out, start, {TKind::BandPass, 2200, 0.6, 0.075, 0.9 * velocity}, noise);
  AddNoiseBurst(out, start, {TKind::HighPass, 5000, 0.7, 0.03, 0.25 * velocity}, noise);
  AddModes(out, start, {{185, 0.05, 0.45 * velocity}, {330, 0.035, 0.25 * velocity}});
}

void TDrumKit::Hat(TBuffer& out, double start, double velocity) {
  AddNoiseBurst(out, start, {TKind::HighPass, 7000, 0.8, 0.022, 0.35 * velocity}, noise);
}

void TDrumKit::Crash(TBuffer& out, double start, double velocity) {
  AddNoiseBurst(out, start, {TKind::HighPass, 3500, 0.6, 0.55, 0.3 * velocity, 0.002}, noise);
  AddNoiseBurst(out, start, {TKind::BandPass, 6000, 1.2, 0.3, 0.2 * velocity, 0.002}, noise);
}

// The modes and the thump follow freq, so the drum can be tuned: 110 Hz puts the second mode at
// about 165 Hz. The noise of the stroke stays at 900 whatever the note.
void TDrumKit::Timpani(TBuffer& out, double start, double freq, double velocity) {
  // The modes of a kettle drum lie near 1, 1.5, 2 and 2.5 times its note.
  AddModes(out, start,
           {{freq, 0.55, 0.8 * velocity},
            {freq * 1.504, 0.35, 0.35 * velocity},
            {freq * 1.742, 0.25, 0.15 * velocity},
            {freq * 2.0, 0.25, 0.2 * velocity},
            {freq * 2.44, 0.18, 0.1 * velocity}});
  AddThump(out, start, {freq * 1.6, freq, 0.02, 0.08, 0.4 * velocity});
  AddNoiseBurst(out, start, {TKind::BandPass, 900, 0.8, 0.01, 0.3 * velocity}, noise);
}
