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

// Packs the frames of the atlas `name`, each trimmed of its clear margins and surrounded by copies of its
// edge pixels.
Atlas BuildAtlas(const std::string& name, std::span<const Frame> frames);

// A picture file: the trimmed frame is the whole texture.
Atlas BuildPicture(const Frame& frame);

}  // namespace tavin::bake
