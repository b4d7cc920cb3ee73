/*
 * Turns a mono buffer into its reverberation by running each sample through damped combs side by
 * side, then through all-passes in series. The combs make the decaying echoes and the all-passes
 * thicken them. Both keep their past in ring buffers, so samples must go through in order.
 */
#include "reverb.h"

#include <cmath>

namespace {

// Parallel damped combs into series all-passes; delays in samples at 22050 Hz,
// mutually prime so the echoes do not pile up on one pitch.
constexpr int CombDelays[] = {653, 797, 907, 1031, 1129, 1237};
constexpr int AllPassDelays[] = {223, 79};

class TComb {
public:
  TComb(int delay, float feedback) : line(delay, 0.0f), feedback(feedback) {}
  float Process(float x) {
    const float out = line[index];
    // A one-pole low-pass inside the loop: high frequencies lose more on each trip round and die
    // sooner than low ones.
    damped += 0.35f * (out - damped);
    line[index] = x + damped * feedback;
    index = (index + 1) % line.size();
    return out;
  }

private:
  std::vector<float> line;
  float feedback;
  float damped = 0;
  std::size_t index = 0;
};

class TAllPass {
public:
  explicit TAllPass(int delay) : line(delay, 0.0f) {}
  float Process(float x) {
    const float delayed = line[index];
    const float out = delayed - 0.6f * x;
    // The same 0.6 as above with the opposite sign; unequal values would colour the tone.
    line[index] = x + 0.6f * delayed;
    index = (index + 1) % line.size();
    return out;
  }

private:
  std::vector<float> line;
  std::size_t index = 0;
};

}  // namespace

TBuffer Reverb(const TBuffer& input, double decaySeconds) {
  std::vector<TComb> combs;
  for (const int delay : CombDelays) {
    // Each comb loses 60 dB over decaySeconds.
    const double loops = decaySeconds * SampleRate / delay;
    // If 30 loops fit in the decay, each keeps 10^-0.1, about 0.794, and 0.794^30 is 0.001.
    combs.emplace_back(delay, static_cast<float>(std::pow(10.0, -3.0 / loops)));
  }
  std::vector<TAllPass> allPasses;
  for (const int delay : AllPassDelays) allPasses.emplace_back(delay);

  TBuffer output(input.size() + At(decaySeconds), 0.0f);
  for (std::size_t i = 0; i < output.size(); ++i) {
    // Past the input's end silence is fed in, letting the stored echoes ring out.
    const float x = i < input.size() ? input[i] : 0.0f;
    float sum = 0;
    for (auto& comb : combs) sum += comb.Process(x);
    float y = sum / static_cast<float>(combs.size());
    for (auto& allPass : allPasses) y = allPass.Process(y);
    output[i] = y;
  }
  return output;
}
