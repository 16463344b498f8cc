// Uncompressed audio, as it passes from the synthesiser to the encoder.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace tavin::bake::sound {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;
// One channel, or left and right of equal length.
using Channels = std::vector<Samples>;

inline std::size_t ToSamples(double seconds) { return std::llround(seconds * kSampleRate); }

}  // namespace tavin::bake::sound
