// Lays rasterized frames out as a texture, with the property list that tells the game where each lies.
#pragma once

#include <span>
#include <string>

#include "art/catalogue.h"

namespace tavin::bake {

struct Atlas {
  Image texture;
  std::string propertyList;
};

// Packs the frames of the atlas `name`, trimmed of what is clear and holding what is equal only once.
Atlas BuildAtlas(const std::string& name, std::span<const Frame> frames);

// A picture file: the trimmed frame is the whole texture.
Atlas BuildPicture(const Frame& frame);

}  // namespace tavin::bake
