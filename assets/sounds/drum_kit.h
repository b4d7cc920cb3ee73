// The drums of the music. Velocity 0..1; start in seconds.
#pragma once

#include "dsp.h"

class TDrumKit {
public:
  void Kick(TBuffer& out, double start, double velocity);
  void Snare(TBuffer& out, double start, double velocity);
  void Hat(TBuffer& out, double start, double velocity);
  void Crash(TBuffer& out, double start, double velocity);
  // A tuned kettle drum for the intro and the ending.
  void Timpani(TBuffer& out, double start, double freq, double velocity);

private:
  TNoise noise{1914};
};
