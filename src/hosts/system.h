// What every host asks of the machine: the time, and where the assets are.
#pragma once

#include <cstdint>
#include <filesystem>

namespace tavin {

std::int64_t UnixMillisecondsNow();

// The folder "assets" beside the running executable.
std::filesystem::path DefaultAssetDir();

}  // namespace tavin
