// Finds the atlases and picture files that the art folder describes, and reads their frames.
#pragma once

#include <filesystem>
#include <map>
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
  // Reads the palette, the part libraries and the drawings. Fails if two frames of a folder share a name.
  explicit Catalogue(const std::filesystem::path& artFolder);

  // The names of the atlases, and kPicturesFolder if it exists.
  std::vector<std::string> Folders() const;

  // A folder's frames in natural order ("2.png" before "10.png").
  std::vector<Frame> ReadFrames(const std::string& folder) const;

 private:
  struct Drawing {
    std::string frame;
    const SvgSource* source;
  };

  ColourScope m_palette;
  PartLibrary m_parts;
  std::map<std::string, std::vector<Drawing>> m_folders;
};

}  // namespace tavin::bake
