// Pixels in memory, and the picture files they come from and go to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

struct SDL_Surface;

namespace engine {

// Four bytes a pixel, red first and alpha last; top row first.
class Bitmap {
 public:
  static constexpr int kBytesPerPixel = 4;

  Bitmap(int width, int height);
  // Any thread may call it. A file that can't be decoded is logged.
  static std::optional<Bitmap> Load(const std::filesystem::path& file);

  int Width() const;
  int Height() const;
  std::span<std::uint8_t> Bytes() const;
  // False when the file it came from had no alpha channel.
  bool HasAlpha() const { return m_hasAlpha; }

  void Premultiply();
  void FlipRows();
  // The next smaller mipmap level, as GL would make it: half as wide and half as high, rounded down but at
  // least a pixel, each pixel a smooth look-up at its centre. Call it on premultiplied pixels.
  Bitmap Halved() const;
  // Throws std::runtime_error.
  void SavePng(const std::filesystem::path& file) const;

 private:
  Bitmap(SDL_Surface* surface, bool hasAlpha);

  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> m_surface;
  bool m_hasAlpha;
};

}  // namespace engine
