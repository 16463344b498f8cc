/*
 * Parses, mixes and encodes a recipe wholly in memory before it touches the output, so a faulty
 * recipe leaves an earlier file as it was.
 */
#include "sound/sound_baker.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "sound/mixer.h"
#include "sound/recipe.h"
#include "sound/vorbis_encoder.h"

namespace tavin::bake {

void BakeSound(const std::filesystem::path& recipe, const std::filesystem::path& out) {
  std::ifstream source(recipe);
  if (!source) throw std::runtime_error(fmt::format("{}: cannot be read", recipe.string()));
  const std::string bytes = sound::EncodeVorbis(sound::Mix(sound::ParseRecipe(source, recipe.string())));

  if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
  std::ofstream file(out, std::ios::binary);
  file << bytes;
  // Closing flushes what is still buffered, so the check below also catches a write that fails
  // late.
  file.close();
  if (!file) throw std::runtime_error(fmt::format("{}: cannot be written", out.string()));
}

}  // namespace tavin::bake
