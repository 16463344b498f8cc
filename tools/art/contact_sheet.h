// Contact sheets: pages that show frames side by side with their names and sizes, for judging the art.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "art/catalogue.h"

namespace tavin::bake {

// Writes `<name>-1.png`, `<name>-2.png`... in place of any older pages, and returns how many. A frame is
// shown at `zoom` times its baked size, or smaller if it would not fit a page.
int WriteContactSheets(const std::filesystem::path& folder, const std::string& name,
                       std::span<const Frame> frames, double zoom);

}  // namespace tavin::bake
