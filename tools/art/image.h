// Pixels in memory, and the files they are saved in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tavin::bake {

// The largest texture that every supported device can hold.
inline constexpr int kMaxTextureSide = 4096;

// Straight alpha: the colour is not multiplied by it.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

// Rows run from the top down.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels = std::vector<Pixel>(static_cast<std::size_t>(width) * height);

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Image&) const = default;
};

// Writes JPEG if the name ends in ".jpg", else PNG.
void SaveImage(const Image& image, const std::filesystem::path& file);

}  // namespace tavin::bake
