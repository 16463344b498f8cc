#include "art/atlas.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "art/packer.h"
#include "support.h"

namespace tavin::bake {
namespace {

// Atlases whose frames are often shown far smaller than they are baked.
constexpr std::array<std::string_view, 2> kMipmappedAtlases{"OBJ_LIST", "FieldMob114"};

// A frame's cell is a multiple of its padding, so with 4 the first two mipmap levels never mix neighbours.
constexpr int kPadding = 2;
constexpr int kMipmapPadding = 4;

// Clear pixels beside a shape take its colour, or filtering would give the shape a dark fringe.
Pixel BledPixel(const Image& image, int x, int y) {
  if (image.At(x, y).a > 0) return image.At(x, y);
  Pixel strongest;
  for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, image.height - 1); ++nearY) {
    for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, image.width - 1); ++nearX) {
      if (image.At(nearX, nearY).a > strongest.a) strongest = image.At(nearX, nearY);
    }
  }
  strongest.a = 0;
  return strongest;
}

// Copies `image` to `place` and repeats its edges out to the borders of `cell`.
void Blit(const Image& image, const Box& place, const Box& cell, Image& texture) {
  for (int y = cell.y; y < cell.Bottom(); ++y) {
    for (int x = cell.x; x < cell.Right(); ++x) {
      texture.At(x, y) = BledPixel(image, std::clamp(x - place.x, 0, image.width - 1),
                                   std::clamp(y - place.y, 0, image.height - 1));
    }
  }
}

pugi::xml_node AddEntry(pugi::xml_node dict, const std::string& key, const char* type) {
  dict.append_child("key").text() = key.c_str();
  return dict.append_child(type);
}

std::string PropertyList(const std::string& texture, bool mipmaps, std::span<const Frame> frames,
                         std::span<const Box> places) {
  pugi::xml_document document;
  auto plist = document.append_child("plist");
  plist.append_attribute("version") = "1.0";
  const auto root = plist.append_child("dict");
  AddEntry(root, "texture", "string").text() = texture.c_str();
  AddEntry(root, "mipmaps", mipmaps ? "true" : "false");
  const auto list = AddEntry(root, "frames", "dict");
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const auto entry = AddEntry(list, frames[i].name, "dict");
    AddEntry(entry, "x", "integer").text() = places[i].x;
    AddEntry(entry, "y", "integer").text() = places[i].y;
    AddEntry(entry, "width", "integer").text() = places[i].width;
    AddEntry(entry, "height", "integer").text() = places[i].height;
    AddEntry(entry, "designWidth", "real").text() = fmt::to_string(frames[i].drawing.width).c_str();
    AddEntry(entry, "designHeight", "real").text() = fmt::to_string(frames[i].drawing.height).c_str();
  }
  std::ostringstream text;
  document.save(text, " ");
  return std::move(text).str();
}

}  // namespace

Atlas BuildAtlas(const std::string& name, std::span<const Frame> frames) {
  const bool mipmaps = std::ranges::find(kMipmappedAtlases, name) != kMipmappedAtlases.end();
  const int padding = mipmaps ? kMipmapPadding : kPadding;
  const auto padded = [&](int side) { return (side + padding - 1) / padding * padding + 2 * padding; };

  std::vector<Box> cells;
  for (const Frame& frame : frames)
    cells.push_back({0, 0, padded(frame.image.width), padded(frame.image.height)});
  const Packing packing = Pack(cells, kMaxTextureSide);

  Image texture{packing.width, packing.height};
  std::vector<Box> places;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Box& cell = packing.boxes[i];
    const Image& image = frames[i].image;
    places.push_back({cell.x + padding, cell.y + padding, image.width, image.height});
    Blit(image, places.back(), cell, texture);
  }
  return {std::move(texture), PropertyList(name + ".png", mipmaps, frames, places)};
}

Atlas BuildPicture(const Frame& frame) {
  const Box whole{0, 0, frame.image.width, frame.image.height};
  Image texture{whole.width, whole.height};
  Blit(frame.image, whole, whole, texture);
  return {std::move(texture), PropertyList(frame.name, false, {&frame, 1}, {&whole, 1})};
}

}  // namespace tavin::bake
