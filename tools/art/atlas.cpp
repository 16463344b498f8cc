#include "art/atlas.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include "art/cutting.h"
#include "art/packer.h"
#include "support.h"

namespace tavin::bake {
namespace {

// Atlases whose frames are often shown far smaller than they are baked.
constexpr std::array<std::string_view, 2> kMipmappedAtlases{"OBJ_LIST", "FieldMob114"};

// A frame's cell is a multiple of its padding, so with 4 the first two mipmap levels never mix neighbours.
constexpr int kPadding = 1;
constexpr int kMipmapPadding = 4;

// A frame of this many pixels is stored as tiles, so that its clear and repeated parts cost nothing.
// Mipmaps would mix a tile with the strangers beside it, so those atlases keep their frames whole.
constexpr std::size_t kSmallestMosaic = 60'000;

// The images that a texture is packed from, each held once.
class Cells {
 public:
  std::size_t Add(Image image) {
    std::string bytes(reinterpret_cast<const char*>(image.pixels.data()),
                      image.pixels.size() * sizeof(Pixel));
    const auto [known, isNew] = m_indices.try_emplace({image.width, std::move(bytes)}, m_images.size());
    if (isNew) m_images.push_back(std::move(image));
    return known->second;
  }

  Packing Arrange() const {
    std::vector<Box> boxes;
    for (const Image& image : m_images) boxes.push_back({0, 0, image.width, image.height});
    return Pack(boxes, kMaxTextureSide);
  }

  Image Paint(const Packing& packing) const {
    Image texture{packing.width, packing.height};
    for (std::size_t i = 0; i < m_images.size(); ++i) {
      const Box& box = packing.boxes[i];
      for (int y = 0; y < box.height; ++y)
        std::copy_n(&m_images[i].At(0, y), box.width, &texture.At(box.x, box.y + y));
    }
    return texture;
  }

 private:
  std::vector<Image> m_images;
  std::map<std::pair<int, std::string>, std::size_t> m_indices;
};

// How a frame is stored: whole in one cell, or as tiles.
struct Storage {
  struct StoredTile {
    std::size_t cell;
    Box place;
  };

  Box kept;  // The part of the image that trimming left.
  std::size_t cell = 0;
  int padding = 0;
  std::vector<StoredTile> tiles = {};
};

Storage Store(const Image& whole, bool mipmaps, Cells& cells) {
  Storage storage{.kept = VisibleBox(whole), .padding = mipmaps ? kMipmapPadding : kPadding};
  const Image image = Window(whole, storage.kept);
  if (!mipmaps && image.pixels.size() >= kSmallestMosaic) {
    for (Tile& tile : CutIntoTiles(image))
      storage.tiles.push_back({cells.Add(std::move(tile.cell)), tile.place});
  } else {
    const int padding = storage.padding;
    const auto padded = [&](int side) { return (side + padding - 1) / padding * padding + 2 * padding; };
    storage.cell = cells.Add(Window(image, {-padding, -padding, padded(image.width), padded(image.height)}));
  }
  return storage;
}

std::string TileList(const Storage& storage, std::span<const Box> cells) {
  std::string list;
  for (const auto& [index, place] : storage.tiles) {
    const Box& cell = cells[index];
    list += fmt::format("\n{} {} {} {} {} {} {}", cell.x + kTileBorder, cell.y + kTileBorder,
                        cell.width - 2 * kTileBorder, place.height, place.x, place.y, place.width);
  }
  return list;
}

pugi::xml_node AddEntry(pugi::xml_node dict, const std::string& key, const char* type) {
  dict.append_child("key").text() = key.c_str();
  return dict.append_child(type);
}

void Describe(const Frame& frame, const Storage& storage, std::span<const Box> cells, pugi::xml_node entry) {
  const Box& kept = storage.kept;
  if (storage.tiles.empty()) {
    AddEntry(entry, "x", "integer").text() = cells[storage.cell].x + storage.padding;
    AddEntry(entry, "y", "integer").text() = cells[storage.cell].y + storage.padding;
  } else {
    AddEntry(entry, "tiles", "string").text() = TileList(storage, cells).c_str();
  }
  AddEntry(entry, "width", "integer").text() = kept.width;
  AddEntry(entry, "height", "integer").text() = kept.height;

  const auto addLength = [&](const char* key, double units) {
    if (units > 0) AddEntry(entry, key, "real").text() = fmt::format("{:g}", units).c_str();
  };
  const double across = frame.drawing.width / frame.image.width;
  const double down = frame.drawing.height / frame.image.height;
  addLength("designWidth", frame.drawing.width);
  addLength("designHeight", frame.drawing.height);
  addLength("marginLeft", kept.x * across);
  addLength("marginRight", (frame.image.width - kept.Right()) * across);
  addLength("marginTop", kept.y * down);
  addLength("marginBottom", (frame.image.height - kept.Bottom()) * down);
}

std::string PropertyList(const std::string& texture, bool mipmaps, std::span<const Frame> frames,
                         std::span<const Storage> storages, std::span<const Box> cells) {
  pugi::xml_document document;
  auto plist = document.append_child("plist");
  plist.append_attribute("version") = "1.0";
  const auto root = plist.append_child("dict");
  AddEntry(root, "texture", "string").text() = texture.c_str();
  AddEntry(root, "mipmaps", mipmaps ? "true" : "false");
  const auto list = AddEntry(root, "frames", "dict");
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Describe(frames[i], storages[i], cells, AddEntry(list, frames[i].name, "dict"));
  }
  std::ostringstream text;
  document.save(text, " ");
  return std::move(text).str();
}

}  // namespace

Atlas BuildAtlas(const std::string& name, std::span<const Frame> frames) {
  const bool mipmaps = std::ranges::find(kMipmappedAtlases, name) != kMipmappedAtlases.end();
  Cells cells;
  std::vector<Storage> storages;
  for (const Frame& frame : frames) storages.push_back(Store(frame.image, mipmaps, cells));
  const Packing packing = cells.Arrange();
  return {cells.Paint(packing), PropertyList(name + ".png", mipmaps, frames, storages, packing.boxes)};
}

Atlas BuildPicture(const Frame& frame) {
  const Storage storage{VisibleBox(frame.image)};
  const Box cell{0, 0, storage.kept.width, storage.kept.height};
  return {Window(frame.image, storage.kept),
          PropertyList(frame.name, false, {&frame, 1}, {&storage, 1}, {&cell, 1})};
}

}  // namespace tavin::bake
