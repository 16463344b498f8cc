// Lays rasterized frames out as a texture, with the property list that tells the game where each lies.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "art/catalogue.h"

namespace tavin::bake {

struct Atlas {
  struct Page {
    std::string file;
    Image image;
  };
  std::vector<Page> pages;  // Most atlases are one page.
  std::string propertyList;
};

// A page of an atlas that is baked in pages holds about this many pixels at most; a group of frames first
// used together that is larger is shared among pages, which the game decodes side by side. A page this size
// takes software GL some 2 ms to upload.
inline constexpr std::size_t kLargestPage = 450'000;

// Packs the frames of the atlas `name`, trimmed of what is clear and holding what is equal only once. An
// atlas baked in pages has pages of at most `largestPage` pixels, or of its own size.
Atlas BuildAtlas(const std::string& name, std::span<const Frame> frames,
                 std::optional<std::size_t> largestPage = std::nullopt);

// A picture file: the trimmed frame is the whole texture.
Atlas BuildPicture(const Frame& frame);

}  // namespace tavin::bake
