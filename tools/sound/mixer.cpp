/*
 * Turns a recipe's notes into one buffer of samples per channel. Mix sizes the buffers and
 * PlayNotes adds the notes to them; then each channel by itself gets echo, reverb and a high-pass,
 * and ends in a wrapped tail or a fade. SetLoudness comes last and looks at all channels together,
 * so that one shared gain keeps the balance between the sides. Every step changes the samples in
 * place, so the order of the calls in Mix shapes the sound.
 */
#include "sound/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace tavin::bake::sound {
namespace {

constexpr double kPi = std::numbers::pi;
// Leaves room for the overshoot that lossy encoding adds.
constexpr double kHighestPeak = 0.8;
// Extra room behind a loop in which notes, echo and reverb ring on until WrapTail folds it back.
// What would ring longer is lost.
constexpr double kLoopTailSeconds = 8;
constexpr double kFadeSeconds = 0.04;

// Adds every note to the channels, cutting off what runs past their end.
void PlayNotes(const Recipe& recipe, Channels& channels) {
  // Music repeats itself, so each distinct note is synthesised only once.
  std::map<std::tuple<std::size_t, double, double>, Samples> rendered;
  // Counts up with each voice rendered, so every AddVoice call has its own seed and the same
  // recipe gets the same seeds in each bake.
  std::uint32_t seed = 0;
  for (const Note& note : recipe.notes) {
    // Start, gain and pan are not in the key, because they are applied below while the shared
    // samples are added.
    const auto [entry, isNew] = rendered.try_emplace({note.instrument, note.hertz, note.seconds});
    Samples& samples = entry->second;
    if (isNew) {
      for (const Voice& voice : recipe.instruments[note.instrument]) {
        AddVoice(voice, note.hertz, note.seconds, ++seed, samples);
      }
    }
    const std::size_t first = ToSamples(note.start);
    // Maps pan from -1..1 to 0..pi/2. The squares of cosine and sine add up to 1, so the power
    // stays the same across the room: in the middle each side gets 0.707.
    const double angle = (note.pan + 1) * kPi / 4;
    for (std::size_t side = 0; side < channels.size(); ++side) {
      const double share = !recipe.stereo ? 1 : side == 0 ? std::cos(angle) : std::sin(angle);
      const auto gain = static_cast<float>(note.gain * share);
      Samples& out = channels[side];
      for (std::size_t i = 0; i < samples.size() && first + i < out.size(); ++i) {
        out[first + i] += samples[i] * gain;
      }
    }
  }
}

void AddEcho(const Echo& echo, Samples& samples) {
  const std::size_t delay = ToSamples(echo.delay);
  const auto feedback = static_cast<float>(echo.feedback);
  // Runs forward over samples that already hold echoes, so echoes repeat: a feedback of 0.3 gives
  // 0.3, 0.09, 0.027 and so on.
  for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += samples[i - delay] * feedback;
}

// Damped combs side by side, then all-passes that smear their echoes. The delays differ a little from
// side to side, which makes the room wide.
void AddReverb(const Reverb& reverb, std::size_t side, Samples& samples) {
  constexpr std::array<std::size_t, 8> kCombDelays{1051, 1213, 1361, 1499, 1657, 1801, 1973, 2143};
  constexpr std::array<std::size_t, 3> kAllPassDelays{521, 293, 127};
  constexpr float kBrightness = 0.55f;
  constexpr float kSmear = 0.6f;

  Samples wet(samples.size());
  for (const std::size_t delay : kCombDelays) {
    Samples line(delay + side * 38);
    const double tripSeconds = static_cast<double>(line.size()) / kSampleRate;
    // Makes every line fall to a thousandth, or -60 dB, in reverb.decay seconds before damping,
    // whatever its length. With a trip of 0.025 s and a decay of 1 s the feedback is 0.841, and 40
    // trips multiply to 0.001.
    const auto feedback = static_cast<float>(std::pow(0.001, tripSeconds / reverb.decay));
    float damped = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      float& cell = line[i % line.size()];
      // The cell still holds what was written one trip ago. Smoothing it inside the loop makes
      // high tones die sooner than low ones.
      damped += (cell - damped) * kBrightness;
      cell = samples[i] + damped * feedback;
      wet[i] += damped;
    }
  }
  for (const std::size_t delay : kAllPassDelays) {
    Samples line(delay + side * 14);
    for (std::size_t i = 0; i < wet.size(); ++i) {
      float& cell = line[i % line.size()];
      const float fed = wet[i] + cell * kSmear;
      wet[i] = cell - fed * kSmear;
      cell = fed;
    }
  }
  // The combs ring out of step, so their sum grows roughly with the square root of their number.
  const auto gain = static_cast<float>(reverb.mix / std::sqrt(kCombDelays.size()));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * gain;
}

void HighPass(double hertz, Samples& samples) {
  const double rate = 1 - std::exp(-2 * kPi * hertz / kSampleRate);
  double low = 0;
  for (float& sample : samples) {
    low += (sample - low) * rate;
    sample -= static_cast<float>(low);
  }
}

void WrapTail(std::size_t length, Samples& samples) {
  // The remainder folds even a tail longer than the loop: with a length of 3, sample 7 lands on
  // sample 1.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void FadeOut(Samples& samples) {
  const std::size_t count = std::min(ToSamples(kFadeSeconds), samples.size() / 2);
  for (std::size_t i = 0; i < count; ++i) {
    const double progress = static_cast<double>(i) / static_cast<double>(count);
    // Counts back from the end, so the last sample is multiplied by exactly 0.
    samples[samples.size() - 1 - i] *= static_cast<float>((1 - std::cos(kPi * progress)) / 2);
  }
}

// The RMS of the loudest tenth of a second. Deep bass counts for less, as it does to the ear.
double Loudness(Samples samples) {
  // Works on the copy taken by value, so the sound itself keeps its bass.
  HighPass(150, samples);
  const std::size_t window = ToSamples(0.1);
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Keeps `energy` a running sum over the last `window` samples. A sound shorter than that is
    // still divided by the whole window, and so counts as quieter.
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / static_cast<double>(window));
}

void SetLoudness(double decibels, Channels& channels) {
  double loudness = 0, peak = 0;
  for (const Samples& samples : channels) {
    loudness = std::max(loudness, Loudness(samples));
    for (const float sample : samples) peak = std::max<double>(peak, std::abs(sample));
  }
  // Silence has no loudness to divide by and stays as it is.
  if (loudness == 0) return;
  // At -17 dB the target is 0.141. A loudness of 0.05 asks for a gain of 2.83, but a peak of 0.4
  // allows only 2, so the smaller one wins.
  const auto gain = static_cast<float>(std::min(std::pow(10, decibels / 20) / loudness, kHighestPeak / peak));
  for (Samples& samples : channels) {
    for (float& sample : samples) sample *= gain;
  }
}

}  // namespace

Channels Mix(const Recipe& recipe) {
  const std::size_t length = ToSamples(recipe.seconds);
  Channels channels(recipe.stereo ? 2 : 1, Samples(length + (recipe.loop ? ToSamples(kLoopTailSeconds) : 0)));
  PlayNotes(recipe, channels);
  for (std::size_t side = 0; side < channels.size(); ++side) {
    Samples& samples = channels[side];
    if (recipe.echo) AddEcho(*recipe.echo, samples);
    if (recipe.reverb) AddReverb(*recipe.reverb, side, samples);
    HighPass(20, samples);  // an offset would thump when the sound is stopped
    if (recipe.loop) {
      WrapTail(length, samples);
    } else {
      FadeOut(samples);
    }
  }
  SetLoudness(recipe.loudness, channels);
  return channels;
}

}  // namespace tavin::bake::sound
