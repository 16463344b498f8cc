// Compresses audio to Ogg Vorbis.
#pragma once

#include <string>

#include "sound/samples.h"

namespace tavin::bake::sound {

// The bytes of a whole file, which decodes to exactly as many samples as went in.
std::string EncodeVorbis(const Channels& channels);

}  // namespace tavin::bake::sound
