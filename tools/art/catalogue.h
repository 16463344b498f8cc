// Finds the atlases and picture files that the art folder describes, and reads their frames.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "art/flatten.h"
#include "art/image.h"

namespace tavin::bake {

// The folder whose frames each become a picture file of their own.
inline constexpr std::string_view kPicturesFolder = "pictures";

struct Frame {
  std::string name;
  std::string origin;
  FlatDrawing drawing;
  Image image;  // Empty until the drawing is rasterized.
};

class Catalogue {
 public:
  // Reads the palette and the part libraries.
  explicit Catalogue(std::filesystem::path artFolder);

  // The names of the atlases, and kPicturesFolder if it exists.
  std::vector<std::string> Folders() const;

  // A folder's frames in natural order ("2.png" before "10.png"). Fails if two share a name.
  std::vector<Frame> ReadFrames(const std::string& folder) const;

 private:
  std::filesystem::path m_artFolder;
  ColourScope m_palette;
  PartLibrary m_parts;
};

}  // namespace tavin::bake
