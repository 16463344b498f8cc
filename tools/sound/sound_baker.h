// Turns a sound recipe (docs/sound.md) into an Ogg Vorbis file.
#pragma once

#include <filesystem>

namespace tavin::bake {

// The same recipe always gives the same bytes, and several calls may run at once. Creates the folder
// of `out` if need be. Throws std::runtime_error; for a faulty recipe it begins with "file:line:".
void BakeSound(const std::filesystem::path& recipe, const std::filesystem::path& out);

}  // namespace tavin::bake
