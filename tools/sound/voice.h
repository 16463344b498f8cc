// One oscillator or noise source with its envelope and filters: what every sound is built from.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sound/samples.h"

namespace tavin::bake::sound {

enum class Wave { kSine, kTriangle, kSaw, kSquare, kNoise, kCrackle };

// Positive values, evenly spaced in time and joined by exponential glides. Empty means unused.
using Sweep = std::vector<double>;

struct Wobble {
  double rate = 0;
  double depth = 0;
};

// Times are in seconds. docs/sound.md describes each field under its recipe name.
struct Voice {
  Wave wave = Wave::kSine;
  Sweep pitch{1};
  double gain = 1;
  double drive = 0;

  double at = 0;
  double attack = 0.003;
  std::optional<double> hold;
  std::optional<double> decay;
  double release = 0.03;
  std::optional<double> glide;

  Wobble vibrato;
  Wobble tremolo;
  Wobble fm;

  Sweep lowpass;
  Sweep highpass;
  Sweep bandpass;
  double resonance = 0.707;
};

// Adds the voice, playing a note of `hertz` for `seconds`, to `out`, which grows to fit. What is added
// starts and ends at zero. `seed` picks the noise.
void AddVoice(const Voice& voice, double hertz, double seconds, std::uint32_t seed, Samples& out);

}  // namespace tavin::bake::sound
