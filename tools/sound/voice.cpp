/*
 * Renders one voice sample by sample and adds it to a buffer. Each sample starts in the oscillator
 * at the swept and wobbled pitch, passes through whichever filters are in use, then the soft
 * clipping, and last gain and envelope. Oscillator and filters carry state from one sample to the
 * next, so samples must be made in order, with fresh objects for each voice.
 */
#include "sound/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavin::bake::sound {
namespace {

constexpr double kPi = std::numbers::pi;
// 19845 Hz, kept below half the sample rate, where the tangent in the filter would run to
// infinity.
constexpr double kHighestHertz = 0.45 * kSampleRate;

// Glides by equal ratios: for 200 to 800, progress 0.5 gives 200 * 4^0.5 = 400. The sweep must not
// be empty.
double ValueAt(const Sweep& sweep, double progress) {
  const double position = progress * static_cast<double>(sweep.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  // Progress 1, or a sweep of one value, has no next point to glide to.
  if (index + 1 >= sweep.size()) return sweep.back();
  return sweep[index] * std::pow(sweep[index + 1] / sweep[index], position - static_cast<double>(index));
}

double Sine(double cycles) { return std::sin(2 * kPi * cycles); }
double Fraction(double value) { return value - std::floor(value); }

// From 0 to 1 with no corner at either end, since a corner is heard as a click.
double Ease(double progress) {
  const double x = std::clamp(progress, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// The jump is rounded over a sample on either side, which keeps high notes from aliasing.
double Saw(double phase, double step) {
  const double ramp = 2 * phase - 1;
  // At phase 0 the ramp is -1 and the correction 1; towards phase 1 they are 1 and -1. Both sides
  // of the jump so meet at 0.
  if (phase < step) return ramp + std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
  return ramp;
}

class Oscillator {
 public:
  // Xorshift can never leave zero, so the lowest bit is set whatever the seed. The voice is held
  // by reference and must outlive the oscillator.
  Oscillator(const Voice& voice, std::uint32_t seed) : m_voice(voice), m_noise((seed * 2654435761u) | 1u) {}

  double Next(double hertz) {
    const double step = std::min(hertz, kHighestHertz) / kSampleRate;
    m_cycles += step;
    // The modulator runs at a multiple of the note's own pitch, and its depth is in radians of
    // phase.
    const double bend = m_voice.fm.depth > 0 ? m_voice.fm.depth * Sine(m_cycles * m_voice.fm.rate) : 0;
    const double phase = Fraction(m_cycles + bend / (2 * kPi));
    switch (m_voice.wave) {
      case Wave::kSine: return Sine(phase);
      // The shift makes the triangle start at 0 and rise, as the sine does: phase 0.25 gives 1,
      // phase 0.75 gives -1.
      case Wave::kTriangle: return 4 * std::abs(Fraction(phase + 0.75) - 0.5) - 1;
      case Wave::kSaw: return Saw(phase, step);
      // The ramps of two saws half a cycle apart cancel, which leaves -1, then 1, with both jumps
      // still rounded.
      case Wave::kSquare: return Saw(phase, step) - Saw(Fraction(phase + 0.5), step);
      case Wave::kNoise: return Random();
      case Wave::kCrackle: return Crackle(step);
    }
    return 0;
  }

 private:
  // Xorshift, from -1 to 1: the standard distributions differ from one library to the next.
  double Random() {
    m_noise ^= m_noise << 13;
    m_noise ^= m_noise >> 17;
    m_noise ^= m_noise << 5;
    return m_noise / 2147483648.0 - 1;
  }

  // Bursts of noise, a few milliseconds each, at random moments.
  double Crackle(double chance) {
    // The chance is cycles per sample, so a pitch of 20 starts about 20 bursts a second. Each
    // halves in about 99 samples, or 2.2 ms.
    m_burst = std::abs(Random()) < chance ? std::abs(Random()) : m_burst * 0.993;
    return m_burst * Random();
  }

  const Voice& m_voice;
  std::uint32_t m_noise;
  double m_cycles = 0;
  double m_burst = 0;
};

// A two-pole state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
 public:
  struct Output {
    double low, band, high;
  };

  explicit Filter(double resonance) : m_damping(1 / resonance) {}

  Output Next(double input, double cutoff) {
    const double g = std::tan(kPi * std::min(cutoff, kHighestHertz) / kSampleRate);
    const double high = (input - (m_damping + g) * m_band - m_low) / (1 + g * (m_damping + g));
    const double band = g * high + m_band;
    const double low = g * band + m_low;
    m_band = band + g * high;
    m_low = low + g * band;
    // The band output peaks at the resonance; multiplying by its inverse brings that peak back to
    // 1.
    return {low, band * m_damping, high};
  }

 private:
  double m_damping;
  double m_band = 0;
  double m_low = 0;
};

double Envelope(const Voice& voice, double time, double hold) {
  double level = Ease(time / voice.attack) * (1 - Ease((time - hold) / voice.release));
  // Falls to a thousandth of full level over the decay time, counted from the end of the attack.
  if (voice.decay) level *= std::pow(0.001, std::max(0.0, time - voice.attack) / *voice.decay);
  if (voice.tremolo.depth > 0) level *= 1 - voice.tremolo.depth * (1 - Sine(voice.tremolo.rate * time)) / 2;
  return level;
}

}  // namespace

void AddVoice(const Voice& voice, double hertz, double seconds, std::uint32_t seed, Samples& out) {
  // Without a hold of its own, a decaying voice ignores the note's length and lasts until it has
  // died away.
  const double hold = voice.hold.value_or(voice.decay ? voice.attack + *voice.decay : seconds);
  const double glide = voice.glide.value_or(hold + voice.release);
  const std::size_t first = ToSamples(voice.at);
  const std::size_t count = ToSamples(hold + voice.release);
  // Only ever grows, so voices already in the buffer keep their tails.
  out.resize(std::max(out.size(), first + count));

  Oscillator oscillator(voice, seed);
  Filter lowpass(voice.resonance), highpass(voice.resonance), bandpass(voice.resonance);
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double progress = std::min(time / glide, 1.0);
    double pitch = hertz * ValueAt(voice.pitch, progress);
    // Depth is in semitones: 12 would swing the pitch an octave each way.
    if (voice.vibrato.depth > 0)
      pitch *= std::exp2(voice.vibrato.depth / 12 * Sine(voice.vibrato.rate * time));

    double value = oscillator.Next(pitch);
    if (!voice.lowpass.empty()) value = lowpass.Next(value, ValueAt(voice.lowpass, progress)).low;
    if (!voice.highpass.empty()) value = highpass.Next(value, ValueAt(voice.highpass, progress)).high;
    if (!voice.bandpass.empty()) value = bandpass.Next(value, ValueAt(voice.bandpass, progress)).band;
    if (voice.drive > 0) value = std::tanh(value * voice.drive);
    out[first + i] += static_cast<float>(value * voice.gain * Envelope(voice, time, hold));
  }
}

}  // namespace tavin::bake::sound
