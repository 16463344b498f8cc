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

// A trimmed frame keeps a clear rim this wide, for filtering to fade its edge into.
constexpr int kRim = 2;

// The part of a frame's image that is kept, and where it lies in the texture.
struct Placement {
  Box kept;
  int x = 0, y = 0;
};

// The smallest box that holds all that can be seen, with its rim. Of a clear image one pixel is kept.
Box VisibleBox(const Image& image) {
  int left = image.width, top = image.height, right = 0, bottom = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y).a == 0) continue;
      left = std::min(left, x - kRim);
      top = std::min(top, y - kRim);
      right = std::max(right, x + 1 + kRim);
      bottom = std::max(bottom, y + 1 + kRim);
    }
  }
  if (right == 0) return {0, 0, 1, 1};
  left = std::max(left, 0);
  top = std::max(top, 0);
  return {left, top, std::min(right, image.width) - left, std::min(bottom, image.height) - top};
}

Image Crop(const Image& image, const Box& box) {
  Image part{box.width, box.height};
  for (int y = 0; y < box.height; ++y) std::copy_n(&image.At(box.x, box.y + y), box.width, &part.At(0, y));
  return part;
}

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

// Copies `image` into `cell`, `padding` from its corner, and repeats its edges out to the cell's borders.
void Blit(const Image& image, const Box& cell, int padding, Image& texture) {
  for (int y = cell.y; y < cell.Bottom(); ++y) {
    for (int x = cell.x; x < cell.Right(); ++x) {
      texture.At(x, y) = BledPixel(image, std::clamp(x - cell.x - padding, 0, image.width - 1),
                                   std::clamp(y - cell.y - padding, 0, image.height - 1));
    }
  }
}

pugi::xml_node AddEntry(pugi::xml_node dict, const std::string& key, const char* type) {
  dict.append_child("key").text() = key.c_str();
  return dict.append_child(type);
}

void Describe(const Frame& frame, const Placement& place, pugi::xml_node entry) {
  const Box& kept = place.kept;
  AddEntry(entry, "x", "integer").text() = place.x;
  AddEntry(entry, "y", "integer").text() = place.y;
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
                         std::span<const Placement> places) {
  pugi::xml_document document;
  auto plist = document.append_child("plist");
  plist.append_attribute("version") = "1.0";
  const auto root = plist.append_child("dict");
  AddEntry(root, "texture", "string").text() = texture.c_str();
  AddEntry(root, "mipmaps", mipmaps ? "true" : "false");
  const auto list = AddEntry(root, "frames", "dict");
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Describe(frames[i], places[i], AddEntry(list, frames[i].name, "dict"));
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

  // Frames that look the same once trimmed share one image.
  std::vector<Image> images;
  std::vector<std::size_t> imageOf;
  std::vector<Placement> places;
  for (const Frame& frame : frames) {
    places.push_back({VisibleBox(frame.image)});
    Image image = Crop(frame.image, places.back().kept);
    imageOf.push_back(std::ranges::find(images, image) - images.begin());
    if (imageOf.back() == images.size()) images.push_back(std::move(image));
  }

  std::vector<Box> cells;
  for (const Image& image : images) cells.push_back({0, 0, padded(image.width), padded(image.height)});
  const Packing packing = Pack(cells, kMaxTextureSide);

  Image texture{packing.width, packing.height};
  for (std::size_t i = 0; i < images.size(); ++i) Blit(images[i], packing.boxes[i], padding, texture);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    places[i].x = packing.boxes[imageOf[i]].x + padding;
    places[i].y = packing.boxes[imageOf[i]].y + padding;
  }
  return {std::move(texture), PropertyList(name + ".png", mipmaps, frames, places)};
}

Atlas BuildPicture(const Frame& frame) {
  const Placement place{VisibleBox(frame.image)};
  Image texture{place.kept.width, place.kept.height};
  Blit(Crop(frame.image, place.kept), {0, 0, texture.width, texture.height}, 0, texture);
  return {std::move(texture), PropertyList(frame.name, false, {&frame, 1}, {&place, 1})};
}

}  // namespace tavin::bake
